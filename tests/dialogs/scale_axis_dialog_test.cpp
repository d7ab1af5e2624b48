// The scale axis dialog (7115) with its number format (7116) and derived scale (7114) dialogs,
// run by the scripted user on the shipped templates, and through the engine's runner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "controls/dialog_fixture.h"
#include "dialogs/derived_scale_check_internal.h"
#include "dialogs/derived_scale_dialog.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/number_format_sample_internal.h"
#include "dialogs/scale_axis_dialog.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/window_model.h"
#include "render/axis_scaling.h"
#include "scene/dialog_runner.h"
#include "util/number_locale.h"

namespace {

using support::ShippedDialogTest;

// The sample axis: 0 to 10 over data 0.5 to 9.5, major 2, minor 1, minor tick marks on, an
// origin line available but hidden.
scene::ScaleAxisDialogRec SampleAxis() {
    // These values pass the checks as they stand: 10 is a whole number of major steps of 2, and 2
    // is a whole number of minor steps of 1. A test can therefore change one thing and know which
    // check answers.
    scene::ScaleAxisDialogRec r;
    r.axisLineShown = 1;
    std::strcpy(r.title, "Sales");
    r.scaleMin = 0.0f;
    r.scaleMax = 10.0f;
    r.dataMin = 0.5f;
    r.dataMax = 9.5f;
    r.majorIncrement = 2.0f;
    r.minorIncrement = 1.0f;
    // The sum is 21. Setting flags to 1 alone turns the minor steps off, and the runner test adds
    // 2 and 8 to reach 31.
    r.flags = 1 | 4 | 16;
    r.originApplies = 1;
    r.originValue = 5.0f;
    return r;
}

// The trace lines of the fields a check selected.
std::vector<std::string> Selected() {
    // Matches the prefix only and keeps the order, so a check that selects more than one field is
    // noticed.
    std::vector<std::string> lines;
    for (const std::string& l : hostsvc::TraceLines())
        if (l.rfind("selected", 0) == 0) lines.push_back(l);
    return lines;
}

class ScaleAxis : public ShippedDialogTest {
protected:
    // Runs 7115 on the record with the script; answers the result.
    int16_t RunScale(const scene::ScaleAxisDialogRec& rec, const std::string& script,
                     scene::DerivedScaleRec* derived = nullptr) {
        // Messages and trace are cleared for each run, but script failures are not: they add up
        // until a test clears them or checks them at its end.
        messages_.messages.clear();
        hostsvc::ClearTrace();
        Script(7115, script);
        dialog_ = std::make_unique<dialogs::ScaleAxisDialog>(nullptr, rec, derived);
        dialog_->Run();
        // Called whatever the result is, so after a cancelled run back_ must not be taken for
        // accepted values.
        dialog_->ReadBack(&back_);
        return dialog_->Result();
    }
    std::unique_ptr<dialogs::ScaleAxisDialog> dialog_;
    scene::ScaleAxisDialogRec back_;
};

// The minor checks come before the one for the range. In the fourth case 3 is not a multiple of 2,
// and 10 is not a multiple of 3 either, yet only 7104 is given. The origin 20 is refused because
// it lies outside 0 to 10, and it is tested with the origin shown.
TEST_F(ScaleAxis, EachCheckGivesItsMessageAndSelectsItsField) {
    scene::ScaleAxisDialogRec originShown = SampleAxis();
    originShown.originShown = 1;
    scene::ScaleAxisDialogRec minorOff = SampleAxis();
    minorOff.flags = 1;
    const struct {
        // Null stands for the plain sample axis.
        const scene::ScaleAxisDialogRec* rec;
        const char* script;
        std::vector<int32_t> messages;
        const char* selected;
    } cases[] = {
        {nullptr, "type 131 \"10\"\ntype 133 \"0\"\nclick 1\nclick 2\n", {7101}, "selected 131"},
        {nullptr, "type 141 \"0\"\nclick 1\nclick 2\n", {7102}, "selected 141"},
        {nullptr, "type 145 \"5\"\nclick 1\nclick 2\n", {7103}, "selected 145"},
        {nullptr, "type 141 \"3\"\ntype 145 \"2\"\nclick 1\nclick 2\n", {7104}, "selected 145"},
        {nullptr, "type 145 \"0.001\"\nclick 1\nclick 2\n", {7112}, "selected 145"},
        {&originShown, "type 151 \"20\"\nclick 1\nclick 2\n", {7129}, "selected 151"},
        {nullptr, "type 133 \"\"\nclick 1\nclick 2\n", {7171}, "selected 133"},
        {nullptr, "type 145 \"\"\nclick 1\nclick 2\n", {7171}, "selected 145"},
        // Without minor ticks and grid the minor increment is the major one: 5 over 2 passes.
        {&minorOff, "type 145 \"5\"\nclick 1\n", {}, nullptr},
        {nullptr, "click 1\n", {}, nullptr},
    };
    const scene::ScaleAxisDialogRec sample = SampleAxis();
    for (const auto& c : cases) {
        const int16_t result = RunScale(c.rec ? *c.rec : sample, c.script);
        // A case without messages must end by its OK. One with a message stays open after OK and
        // is ended by "click 2", which gives 0.
        EXPECT_EQ(result, c.messages.empty() ? 1 : 0) << c.script;
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
        if (c.selected) {
            EXPECT_EQ(Selected(), std::vector<std::string>{c.selected}) << c.script;
        }
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

// The expected ranges come from the same render function, so the float comparisons can be exact.
// The count 3 is the 10 of the range over the typed increment 3, cut to a whole number.
TEST_F(ScaleAxis, ARangeOffTheIncrementsOffersTheNiceRangeOfTheData) {
    render::FloatRange nice3{}, nice5{};
    const float step3 = render::ScaleNiceRangeN(&nice3, 0.5f, 9.5f, 3);
    const float step5 = render::ScaleNiceRangeN(&nice5, 0.5f, 9.5f, 5);

    // Refused: the major increment is selected and the dialog stays open.
    messages_.answer = 0;
    // Answer 0 turns the offer down. The message has to name the step count, here 3.
    EXPECT_EQ(RunScale(SampleAxis(), "type 141 \"3\"\nclick 1\nclick 2\n"), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7106});
    EXPECT_NE(messages_.messages[0].text.find(" 3 "), std::string::npos) << messages_.messages[0].text;
    EXPECT_EQ(Selected(), std::vector<std::string>{"selected 141"});

    // Answer 5 takes the offer. Both ends of the range are replaced and both increments become the
    // offered step, so the typed 3 and the minor 1 are gone.
    messages_.answer = 5;
    EXPECT_EQ(RunScale(SampleAxis(), "type 141 \"3\"\nclick 1\n"), 1);
    EXPECT_EQ(back_.scaleMin, nice3.lo);
    EXPECT_EQ(back_.scaleMax, nice3.hi);
    EXPECT_EQ(back_.majorIncrement, step3);
    EXPECT_EQ(back_.minorIncrement, step3);

    // After a change of type the step count is 5.
    scene::ScaleAxisDialogRec log = SampleAxis();
    // Starts logarithmic, so that clicking 120 is a real change to linear. The question is then
    // 7105 with 5 steps, although 10 over 3 would still give 3.
    log.scaleType = 1;
    log.scaleMin = 1.0f;
    EXPECT_EQ(RunScale(log, "click 120\ntype 131 \"0\"\ntype 141 \"3\"\nclick 1\n"), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7105});
    EXPECT_NE(messages_.messages[0].text.find(" 5 "), std::string::npos);
    EXPECT_EQ(back_.scaleType, 0);
    EXPECT_EQ(back_.scaleMin, nice5.lo);
    EXPECT_EQ(back_.scaleMax, nice5.hi);
    EXPECT_EQ(back_.majorIncrement, step5);
}

TEST_F(ScaleAxis, StepCountIsClampedToSixteenBits) {
    // The fraction is dropped: 3.33 becomes 3. Quotients beyond the 16-bit range stop at its ends,
    // and 0 over 0 gives 0, since converting a NaN to an integer is undefined in C++.
    EXPECT_EQ(dialogs::ScaleStepCount(10.0, 3.0), 3);
    EXPECT_EQ(dialogs::ScaleStepCount(1e9, 1.0), 32767);
    EXPECT_EQ(dialogs::ScaleStepCount(-1e9, 1.0), -32768);
    EXPECT_EQ(dialogs::ScaleStepCount(0.0, 0.0), 0);
}

TEST_F(ScaleAxis, LogarithmicRangesAreRoundedOnRequest) {
    scene::ScaleAxisDialogRec log = SampleAxis();
    log.scaleType = 1;
    log.scaleMin = 1.0f;
    messages_.answer = 5;
    // The type unchanged: 7108 rounds the typed range.
    render::FloatRange typed{}, data{};
    // The two questions round different ranges: the typed 1.5 to 10 when the type is unchanged,
    // and the data's 0.5 to 9.5 after a change to logarithmic.
    render::ScaleRoundLeadingDigit(&typed, 1.5f, 10.0f);
    render::ScaleRoundLeadingDigit(&data, 0.5f, 9.5f);
    EXPECT_EQ(RunScale(log, "type 131 \"1.5\"\nclick 1\n"), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7108});
    EXPECT_EQ(back_.scaleMin, typed.lo);
    EXPECT_EQ(back_.scaleMax, typed.hi);
    // A change to logarithmic: 7107 rounds the data range; the increments are skipped.
    EXPECT_EQ(RunScale(SampleAxis(), "click 121\nclick 1\n"), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7107});
    EXPECT_EQ(back_.scaleType, 1);
    EXPECT_EQ(back_.scaleMin, data.lo);
    EXPECT_EQ(back_.scaleMax, data.hi);
    EXPECT_EQ(back_.majorIncrement, 2.0f);
    // Another answer keeps the dialog open without a message.
    messages_.answer = 0;
    EXPECT_EQ(RunScale(log, "type 131 \"1.5\"\nclick 1\nclick 2\n"), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7108});
    EXPECT_TRUE(Selected().empty());
    // The increment fields of a logarithmic scale cannot be typed into.
    toolkit::ClearDialogScripts();
    // The one failure is the refused typing into 141; the result of this run is of no interest.
    RunScale(log, "type 141 \"0\"\n");
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
}

TEST_F(ScaleAxis, TheLogarithmicChoiceNeedsPositiveDataAndAChartThatAllowsIt) {
    // Looks at the real control without a script: once the base class has set the dialog up, the
    // probe notes whether 121 is enabled and ends the dialog at once.
    struct Probe : dialogs::ScaleAxisDialog {
        using ScaleAxisDialog::ScaleAxisDialog;
        void OnCreate() override {
            // Has to come first, because the enabled state that is read next is only settled by
            // the base class.
            ScaleAxisDialog::OnCreate();
            logEnabled = toolkit::FindWindow(toolkit::GetControlWindow(Window(), 121))->enabled;
            EndDialog(0);
        }
        bool logEnabled = false;
    };
    // Zero is the boundary: data with a maximum of exactly 0 already rules the logarithmic choice
    // out. In the last case the data would do, and the chart alone refuses.
    const struct {
        float dataMax;
        int16_t refused;
        bool enabled;
    } cases[] = {{9.5f, 0, true}, {0.0f, 0, false}, {-1.0f, 0, false}, {9.5f, 1, false}};
    for (const auto& c : cases) {
        scene::ScaleAxisDialogRec r = SampleAxis();
        r.dataMax = c.dataMax;
        r.chartOption = c.refused;
        Probe p(nullptr, r, nullptr);
        p.Run();
        EXPECT_EQ(p.logEnabled, c.enabled) << c.dataMax << " " << c.refused;
    }
}

// The second click on 150 hides the origin again, so the typed 7 is discarded and the 5 from the
// record stays. Left shown, the 7 is taken.
TEST_F(ScaleAxis, AnOriginTypedWhileHiddenIsDropped) {
    EXPECT_EQ(RunScale(SampleAxis(), "click 150\ntype 151 \"7\"\nclick 150\nclick 1\n"), 1);
    EXPECT_EQ(back_.originShown, 0);
    EXPECT_EQ(back_.originValue, 5.0f);
    EXPECT_EQ(RunScale(SampleAxis(), "click 150\ntype 151 \"7\"\nclick 1\n"), 1);
    EXPECT_EQ(back_.originShown, 1);
    EXPECT_EQ(back_.originValue, 7.0f);
}

TEST(NumberFormatSample, LeadingThousandsDecimalsAndTrailing) {
    // The separators are shared state, so they are set explicitly before the comparisons and put
    // back at the end for tests that run later.
    util::NumberLocaleSet('.', ',');
    EXPECT_EQ(dialogs::NumberFormatSample(1, 2, '$', '%'), "$1,234.00%");
    EXPECT_EQ(dialogs::NumberFormatSample(1, 12, '$', '%'), "$1,234.0000...%");
    // Without a leading character a space takes its place, while a missing trailing one adds
    // nothing. Seven decimals are written out in full; 12 and 25 are shortened to four zeros and
    // dots.
    EXPECT_EQ(dialogs::NumberFormatSample(0, 0, 0, 0), " 1234");
    EXPECT_EQ(dialogs::NumberFormatSample(0, 7, 0, 0), " 1234.0000000");
    EXPECT_EQ(dialogs::NumberFormatSample(0, 25, 0, 0), " 1234.0000...");
    util::NumberLocaleSet(',', '.');
    EXPECT_EQ(dialogs::NumberFormatSample(1, 2, '$', '%'), "$1.234,00%");
    util::NumberLocaleSet('.', ',');
}

// 7116 comes up from inside 7115 through "click 161", so both scripts are queued before the outer
// dialog runs. In the refused cases each of the two dialogs is cancelled by its own "click 2".
TEST_F(ShippedDialogTest, NumberFormatChecksAndHandsItsValuesBack) {
    const struct {
        const char* script;
        std::vector<int32_t> messages;
        const char* selected;
    } cases[] = {
        {"type 201 \"20\"\nclick 1\nclick 2\n", {7127}, "selected 201"},
        {"type 212 \"0\"\nclick 1\nclick 2\n", {7126}, "selected 212"},
        {"type 212 \"\"\nclick 1\nclick 2\n", {7171}, "selected 212"},
    };
    for (const auto& c : cases) {
        messages_.messages.clear();
        hostsvc::ClearTrace();
        Script(7115, "click 161\nclick 2\n");
        Script(7116, c.script);
        dialogs::ScaleAxisDialog d(nullptr, SampleAxis(), nullptr);
        d.Run();
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
        EXPECT_EQ(Selected(), std::vector<std::string>{c.selected}) << c.script;
    }
    // Both dialogs are closed with OK here. The values pass from the format dialog to the axis
    // dialog and come out only through its ReadBack.
    Script(7115, "click 161\nclick 1\n");
    Script(7116, "type 201 \"2\"\ntype 202 \"$\"\nclick 204\ntype 212 \"1000\"\nclick 1\n");
    dialogs::ScaleAxisDialog d(nullptr, SampleAxis(), nullptr);
    d.Run();
    scene::ScaleAxisDialogRec back;
    d.ReadBack(&back);
    EXPECT_EQ(back.decimals, 2);
    EXPECT_EQ(back.leadingChar, '$');
    EXPECT_EQ(back.thousandsSep, 1);
    EXPECT_EQ(back.scaleFactor, 1000.0f);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

// One value unit equals 2.54 derived units, so the axis from 0 to 100 spans 254. Steps of 10 make
// 25.4 intervals, far below the limit of 3000.
scene::DerivedScaleRec InchesToCentimetres() {
    scene::DerivedScaleRec d;
    d.axisLineShown = 1;
    d.valueUnit = 1.0;
    d.derivedUnit = 2.54;
    d.majorIncrement = 10.0f;
    d.minorIncrement = 10.0f;
    d.flags = 1 | 16;
    d.axisMin = 0.0;
    d.axisMax = 100.0;
    return d;
}

TEST(DerivedScaleCheck, TheSpanNeedsAtMost3000IntervalsOfFiniteNonZeroSteps) {
    scene::DerivedScaleRec d = InchesToCentimetres();
    EXPECT_EQ(dialogs::DerivedScaleCheck(d), 1);  // 25.4 intervals
    // 254 over 0.03 is about 8467 intervals, which is over the limit.
    d.majorIncrement = d.minorIncrement = 0.03f;
    EXPECT_EQ(dialogs::DerivedScaleCheck(d), 0);
    d = InchesToCentimetres();
    d.derivedUnit = -2.54;
    // Only the size of the span counts: -254 in steps of 10 is again 25.4 intervals.
    EXPECT_EQ(dialogs::DerivedScaleCheck(d), 1);
    // A negative unit with a large span no longer slips past the guard.
    d.majorIncrement = d.minorIncrement = 0.03f;
    EXPECT_EQ(dialogs::DerivedScaleCheck(d), 0);
    // A record never set: zero units and increments fail instead of passing on NaN.
    EXPECT_EQ(dialogs::DerivedScaleCheck(scene::DerivedScaleRec{}), 0);
}

// The dialog reports the span check as 7208 and selects the major increment, while a zero in
// either unit field gives 7207 and selects that field. A negative unit is allowed. Typing 0.03 for
// both increments repeats the roughly 8467 intervals of the check above.
TEST_F(ShippedDialogTest, DerivedScaleDialogChecksUnitsAndSpan) {
    const struct {
        const char* script;
        std::vector<int32_t> messages;
        const char* selected;
    } cases[] = {
        {"click 1\n", {}, nullptr},
        {"type 120 \"0.03\"\ntype 121 \"0.03\"\nclick 1\nclick 2\n", {7208}, "selected 120"},
        {"type 101 \"0\"\nclick 1\nclick 2\n", {7207}, "selected 101"},
        {"type 100 \"0\"\nclick 1\nclick 2\n", {7207}, "selected 100"},
        {"type 101 \"-2.54\"\nclick 1\n", {}, nullptr},
        {"type 141 \"20\"\nclick 1\nclick 2\n", {7127}, "selected 141"},
    };
    for (const auto& c : cases) {
        messages_.messages.clear();
        hostsvc::ClearTrace();
        Script(7114, c.script);
        dialogs::DerivedScaleDialog d(nullptr, InchesToCentimetres());
        d.Run();
        EXPECT_EQ(d.Result(), c.messages.empty() ? 1 : 0) << c.script;
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
        if (c.selected) {
            EXPECT_EQ(Selected(), std::vector<std::string>{c.selected}) << c.script;
        }
    }
    // A logarithmic axis skips the increments.
    scene::DerivedScaleRec log = InchesToCentimetres();
    log.scaleType = 1;
    log.majorIncrement = log.minorIncrement = 0.0f;
    Script(7114, "click 1\n");
    dialogs::DerivedScaleDialog d(nullptr, log);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
}

// OK in 7115 also checks the derived record that was passed in. When it fails, the selection goes
// to 131 in the scale dialog itself, because the derived fields belong to another dialog.
TEST_F(ScaleAxis, TheScaleOkChecksTheDerivedScale) {
    scene::ScaleAxisDialogRec rec = SampleAxis();
    rec.orientationChoice = 1;      // the derived scale can be shown
    rec.orientationChangeable = 1;  // and is
    scene::DerivedScaleRec unset;   // increments and units 0
    EXPECT_EQ(RunScale(rec, "click 1\nclick 2\n", &unset), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7208});
    EXPECT_EQ(Selected(), std::vector<std::string>{"selected 131"});
    scene::DerivedScaleRec inches = InchesToCentimetres();
    // Maximum 100 with a major increment of 10 satisfies the scale's own checks, and 100 times
    // 2.54 over 10 is 25.4 intervals for the derived one.
    EXPECT_EQ(RunScale(rec, "type 133 \"100\"\ntype 141 \"10\"\nclick 1\n", &inches), 1);
    EXPECT_EQ(inches.axisMax, 100.0);
}

// The typed values have to pass the checks together: 2 to 12 spans 10, which is two major steps of
// 5, each made of two minor steps of 2.5. The script leads into 7114 near its end, so that script
// is queued as well before RunDialog.
TEST_F(ShippedDialogTest, TheRunnerWritesBackEveryFieldOnOkAndNothingOnCancel) {
    dialogs::InstallDialogRunner();
    scene::ScaleAxisDialogRec rec = SampleAxis();
    rec.orientationChoice = 1;
    scene::DerivedScaleRec page = InchesToCentimetres();
    scene::ScaleAxisDialogRequest r(0, rec, &page);
    Script(7115,
           "click 100\ntype 110 \"Units\"\nselect 112 2\ntype 131 \"2\"\ntype 133 \"12\"\ntype 141 \"5\"\n"
           "type 145 \"2.5\"\nclick 143\nclick 147\nclick 150\ntype 151 \"4\"\nclick 170\nclick 171\nclick 1\n");
    Script(7114, "type 101 \"10\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(r), 1);
    EXPECT_EQ(r.scale.axisLineShown, 0);
    EXPECT_STREQ(r.scale.title, "Units");
    EXPECT_EQ(r.scale.titleJustify, 2);
    EXPECT_EQ(r.scale.scaleMin, 2.0f);
    EXPECT_EQ(r.scale.scaleMax, 12.0f);
    EXPECT_EQ(r.scale.majorIncrement, 5.0f);
    EXPECT_EQ(r.scale.minorIncrement, 2.5f);
    // The sample's 21 gains 2 and 8 from the clicks on 143 and 147, which makes 31.
    EXPECT_EQ(r.scale.flags, 1 | 2 | 4 | 8 | 16);
    EXPECT_EQ(r.scale.originShown, 1);
    EXPECT_EQ(r.scale.originValue, 4.0f);
    EXPECT_EQ(r.scale.orientationChangeable, 1);
    EXPECT_EQ(r.derived.derivedUnit, 10.0);
    // The derived page came in with 0 to 100 and its script types only the unit. Its range of 2 to
    // 12 is therefore taken over from the scale fields.
    EXPECT_EQ(r.derived.axisMin, 2.0);
    EXPECT_EQ(r.derived.axisMax, 12.0);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());

    // Copied because the same request is used again. It now starts at minimum 2, so a leaked edit
    // would show as the typed 1.
    const scene::ScaleAxisDialogRec before = r.scale;
    Script(7115, "type 131 \"1\"\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(r), 0);
    EXPECT_EQ(r.scale.scaleMin, before.scaleMin);
    EXPECT_STREQ(r.scale.title, before.title);
    dialogs::RemoveDialogRunner();
}

}  // namespace
