// The scatterplot matrix's axis dialog 7134 and its scale dialog 7135 by the scripted user, and
// through the runner.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/smatrix_axis_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "render/axis_scaling.h"
#include "scene/scatter_dialog_requests.h"

namespace {

class SmatrixAxis : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        for (int k = 0; k < 2; ++k) {
            scene::AxisSettingsRec& r = records_[k];
            std::snprintf(r.variable, sizeof r.variable, "v%d", k);
            r.scaleMax = 10.0f;
            r.dataMin = 0.5f;
            r.dataMax = 9.5f;
            r.majorIncrement = 2.0f;
            pointers_.push_back(&r);
        }
    }
    // Opens 7134 with the flags, edits the first variable with the script, then OK.
    std::unique_ptr<dialogs::SmatrixAxisDialog> Edit(const std::string& script, int16_t flags = 256) {
        Script(7134, "click 131\nclick 1\n");
        Script(7135, script);
        auto d = std::make_unique<dialogs::SmatrixAxisDialog>(nullptr, pointers_, flags);
        d->Run();
        return d;
    }
    scene::AxisSettingsRec records_[2];
    std::vector<scene::AxisSettingsRec*> pointers_;
};

TEST_F(SmatrixAxis, AVariableWithoutPositiveDataKeepsItsScaleType) {
    records_[0].dataMax = 0.0f;
    records_[0].scaleType = 1;
    support::DialogPeek peek{220, 221, 241};
    auto d = Edit("click 2\n");
    ASSERT_TRUE(peek.taken);
    EXPECT_FALSE(peek.enabled[0]);
    EXPECT_FALSE(peek.enabled[1]);
    EXPECT_TRUE(peek.checked[1]);
    EXPECT_FALSE(peek.enabled[2]);  // a logarithmic scale has no increment
    EXPECT_EQ(d->Records()[0].scaleType, 1);
}

TEST_F(SmatrixAxis, TheLabelFormatIsCheckedAndWrittenEvenWhenDisabled) {
    support::DialogPeek peek{251, 263};
    auto refused = Edit("click 1\nclick 2\n", 0);
    EXPECT_FALSE(peek.enabled[0]);
    EXPECT_FALSE(peek.enabled[1]);
    EXPECT_TRUE(MessageIds().empty());
    // The disabled fields still hold what they opened with; a value the check refuses is refused.
    records_[0].scaleFactor = 0.0f;
    messages_.messages.clear();
    Edit("click 1\nclick 2\n", 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7126});
    records_[0].scaleFactor = 1.0f;
    records_[0].decimals = 3;
    auto written = Edit("type 211 \"Weight\"\nclick 1\n", 0);
    EXPECT_EQ(written->Records()[0].decimals, 3);
    EXPECT_STREQ(written->Records()[0].title, "Weight");
}

TEST_F(SmatrixAxis, TheScaleChecksAskAndCorrect) {
    // Linear to logarithmic off the powers of ten asks 7107 and rounds the data range.
    messages_.answer = 5;
    auto log = Edit("click 221\nclick 1\n");
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7107});
    render::FloatRange rounded{};
    render::ScaleRoundLeadingDigit(&rounded, 0.5f, 9.5f);
    EXPECT_EQ(log->Records()[0].scaleType, 1);
    EXPECT_EQ(log->Records()[0].scaleMin, rounded.lo);
    EXPECT_EQ(log->Records()[0].scaleMax, rounded.hi);

    // A range off the increment offers the nice range of the data in 3 steps.
    messages_.messages.clear();
    auto nice = Edit("type 241 \"3\"\nclick 1\n");
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7106});
    render::FloatRange range{};
    const float step = render::ScaleNiceRangeN(&range, 0.5f, 9.5f, 3);
    EXPECT_EQ(nice->Records()[0].majorIncrement, step);
    EXPECT_EQ(nice->Records()[0].scaleMin, range.lo);

    // Messages without a question keep the dialog open; its cancel writes nothing.
    const struct {
        const char* script;
        int32_t message;
    } cases[] = {{"type 231 \"10\"\ntype 233 \"0\"\nclick 1\nclick 2\n", 7101},
                 {"type 241 \"0\"\nclick 1\nclick 2\n", 7102},
                 {"type 241 \"\"\nclick 1\nclick 2\n", 7171},
                 {"type 251 \"20\"\nclick 1\nclick 2\n", 7127}};
    for (const auto& c : cases) {
        messages_.messages.clear();
        auto d = Edit(c.script);
        EXPECT_EQ(MessageIds(), std::vector<int32_t>{c.message}) << c.script;
        EXPECT_EQ(d->Records()[0].scaleMax, 10.0f) << c.script;
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(SmatrixAxis, TheRunnerWritesTheFlagsAndRecordsOnlyOnOk) {
    dialogs::InstallDialogRunner();
    scene::SmatrixAxisDialogRequest request(0);
    for (scene::AxisSettingsRec* r : pointers_) request.axes.push_back(new scene::AxisSettingsRec(*r));
    request.flags = 1 | 256;
    Script(7134, "click 112\nclick 101\nselect 130 1\nclick 131\nclick 1\n");
    Script(7135, "type 211 \"Height\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_EQ(request.flags, 8 | 256);
    EXPECT_STREQ(request.axes[1]->title, "Height");
    EXPECT_STREQ(request.axes[0]->title, "");
    Script(7134, "click 131\nclick 2\n");
    Script(7135, "type 211 \"Width\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 0);
    EXPECT_STREQ(request.axes[0]->title, "");
    EXPECT_EQ(request.flags, 8 | 256);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
