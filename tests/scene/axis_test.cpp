// The value axes: the scale dialog, the exchange record, the setters' comparisons and marks,
// the derived-scale page and the attribute set's axis blocks.
#include "scene/scale_axis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/attr_axis_block.h"
#include "parts_fixture.h"
#include "scene/axis_attr_access.h"
#include "scene/text_element.h"
#include "util/code_tables.h"

namespace scene {
namespace {

// Drives the value axes through their dialogs, exchange records, setters and attribute blocks, and
// checks both the stored values and the state marks of the axis record. SetUp gives the record a
// linear scale from 0 to 100 and puts all its states at 2, so that a change shows up as a state of
// 1 or 3. Values travel from the record into a request or exchange record, are changed there, and
// come back through an apply or set call. Axes of other kinds are built on further records of the
// same chart to show where they differ.
class AxisTest : public testing::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        MakePartsChart();
        render::ScaleAxisRec& a = Rec();
        a.smin = 0;
        a.smax = 100;
        a.sinc = 10;
        a.scaletype = kScaleLinear;
        a.qgrid = a.qticks = a.qlabels = a.qaxline = 1;
        a.laborient = 1;
        a.labfmt2 = 1;
        a.scalefactor = 1;
        SetStates(a, 2);
    }
    static void SetStates(render::ScaleAxisRec& a, int32_t s) {
        // Every part of the axis has a state of its own, so a test can see which part a setter
        // marked and which it left at 2.
        for (int32_t* state : {&a.ttlstate, &a.rangestate, &a.typestate, &a.axlstate, &a.labstate, &a.tickvalstate,
                               &a.labvalstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate,
                               &a.refstate, &a.derivstate})
            *state = s;
    }
    render::ScaleAxisRec& Rec() { return *Context().scaleAxis; }
    ScaleAxis& Axis() { return *chart->valueAxis; }
};

TEST_F(AxisTest, CancellingTheScaleDialogLeavesRecordMarkAndPictureAsTheyWere) {
    // The box gives the chart's segment some content, so that comparing the two dumps means
    // something.
    DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    const std::string before = Dump(ChartPath());
    render::ScaleAxisRec copy = Rec();
    runner.Script(kScaleAxisDialog, 0, [](DialogRequest& r) {
        auto& scale = static_cast<ScaleAxisDialogRequest&>(r).scale;
        EXPECT_EQ(scale.scaleMax, 100.0f);
        // The axis line is on in the record too, but it has no flag here: the flags cover just
        // ticks, grid and labels.
        EXPECT_EQ(scale.flags, kAxisFlagMajorTicks | kAxisFlagMajorGrid | kAxisFlagLabels);
        scale.scaleMax = 20;
    });
    // The result is 1 although the dialog was cancelled: it tells that a dialog ran, not that
    // something changed.
    EXPECT_EQ(Axis().EditAxis(), 1);
    EXPECT_EQ(std::memcmp(&copy, &Rec(), sizeof copy), 0);
    EXPECT_EQ(chart->IsModified(), 0);
    EXPECT_EQ(Dump(ChartPath()), before);
}

TEST_F(AxisTest, OkAppliesTheScaleDialogsValues) {
    runner.Script(kScaleAxisDialog, 1, [](DialogRequest& r) {
        auto& scale = static_cast<ScaleAxisDialogRequest&>(r).scale;
        scale.scaleMax = 20;
        scale.majorIncrement = 5;
        scale.flags = kAxisFlagLabels | kAxisFlagMajorTicks;
        std::strcpy(scale.title, "Sales");
    });
    // The chart finds the axis to edit through the selected element, so one of its elements is
    // selected first.
    chart->Select(Axis().GetLabelElement());
    chart->EditAxis();
    EXPECT_EQ(Rec().smax, 20.0f);
    EXPECT_EQ(Rec().sinc, 5.0f);
    // The new flags lack the major grid, so the grid goes off and gets state 1, while the changed
    // range gets state 3.
    EXPECT_EQ(Rec().qgrid, 0);
    EXPECT_EQ(Rec().rangestate, 3);
    EXPECT_EQ(Rec().gridstate, 1);
    EXPECT_STREQ(Rec().ttltext, "Sales");
    EXPECT_EQ(chart->IsModified(), 1);
    // Several parts changed, yet the chart is drawn just once for the whole dialog.
    EXPECT_EQ(chart->draws, 1);
}

// The ends that count are those in the axis's own record, set after the exchange record was taken.
// Zero has no logarithm, so 0 to 100 stays linear just as -10 to -1 does, and 1 to 100 becomes
// logarithmic.
TEST_F(AxisTest, SetRecordTakesALogarithmicScaleOnlyWhenBothEndsArePositive) {
    ScaleAxisExchangeRec record;
    Axis().GetRecord(record);
    record.scaleType = 1;  // logarithmic
    struct Case {
        float min, max;
        int32_t type;
    } cases[] = {{-10, -1, kScaleLinear}, {0, 100, kScaleLinear}, {1, 100, kScaleLogarithmic}};
    for (const Case& c : cases) {
        Rec().smin = c.min;
        Rec().smax = c.max;
        // The type goes back to linear for each case, so a result cannot be left over from the one
        // before.
        Rec().scaletype = kScaleLinear;
        Axis().SetRecord(record);
        EXPECT_EQ(Rec().scaletype, c.type) << c.min << " to " << c.max;
    }
}

TEST_F(AxisTest, SetRecordLeavesAbsentGroupsAloneAndTakesTheOrientationAlways) {
    ScaleAxisExchangeRec record;
    Axis().GetRecord(record);
    // With the present flag at 0 the group is skipped, even though the fields in it ask for minor
    // ticks. The label orientation has no such flag and is taken each time.
    record.minorPresent = 0;
    record.minorTicks.callerWord = 1;
    record.refLinePresent = 0;
    record.refLine.callerWord = 1;
    record.singleRefValue = 50;
    record.labelOrientation = 2;
    Axis().SetRecord(record);
    EXPECT_EQ(Rec().qminticks, 0);
    EXPECT_EQ(Rec().refflag, 0);
    EXPECT_EQ(Rec().manualvalue, 0.0f);
    EXPECT_EQ(Axis().GetLabelOrientation(), util::AxisLabelOrientToStored(2, nullptr));
}

TEST_F(AxisTest, StyleDefaultsWithBitZeroClearHideTheMajorGrid) {
    StyleDefaultsRec defaults{0, 1, 0};
    // SetUp turned the major grid on, so the check below sees a real change.
    Axis().ApplyStyleDefaults(defaults);
    EXPECT_EQ(Axis().IsMajorGridShown(), 0);
}

TEST_F(AxisTest, SettersCompareFirstAndMarkTheirPart) {
    Axis().SetScaleMax(50);
    EXPECT_EQ(Rec().rangestate, 3);
    // The state is put back to 2 by hand; if setting 50 a second time marked the range again, it
    // would show as 3.
    Rec().rangestate = 2;
    Axis().SetScaleMax(50);
    EXPECT_EQ(Rec().rangestate, 2);
    Axis().SetScaleMin(0);
    EXPECT_EQ(Rec().rangestate, 2);

    // A zero character is stored as a blank, and the label values are marked for the change.
    Axis().SetLeadingChar('\0');
    EXPECT_EQ(Axis().GetLeadingChar(), ' ');
    EXPECT_EQ(Rec().labvalstate, 3);

    Axis().ShowSecondLine(2);
    EXPECT_EQ(Axis().IsSecondLineShown(), 2);
    Rec().refflag = 0;
    // Setting the value is enough to turn the line on: the flag was cleared just before and is set
    // again here.
    Axis().SetSingleRefValue(30);
    EXPECT_EQ(Axis().IsSingleRefShown(), 1);
    EXPECT_EQ(Rec().refstate, 1);
}

TEST_F(AxisTest, TheTitleLengthFollowsTheShownFlag) {
    Axis().ShowTitle(0);
    // A length of -1 stands for a hidden title. A text set meanwhile is stored and marks the
    // title, but does not bring it back.
    EXPECT_EQ(Rec().ttllen, -1);
    Axis().SetTitleText("Hidden");
    EXPECT_EQ(Rec().ttllen, -1);
    EXPECT_EQ(Rec().ttlstate, 1);
    // The same text again returns 0, meaning that nothing changed.
    EXPECT_EQ(Axis().SetTitleText("Hidden"), 0);

    ScaleAxis2 second(chart, Context().horizAxis, 0, 0);
    second.ShowTitle(0);
    second.ShowTitle(1);
    // Showing the title again gives this axis a length of 0, and 0 still counts as shown.
    EXPECT_EQ(Context().horizAxis->ttllen, 0);
    EXPECT_EQ(second.IsTitleShown(), 1);
}

TEST_F(AxisTest, TheSecondScaleAxisKeepsItsSingleLineFlagAndHasNoSecondLine) {
    render::HorizAxisRec& h = *Context().horizAxis;
    ScaleAxis2 second(chart, &h, 0, 0);
    // On this axis the value and its mark are stored but the shown flag stays 0, unlike ScaleAxis,
    // where the same call turns the line on.
    second.SetSingleRefValue(3);
    EXPECT_EQ(h.manualvalue, 3.0f);
    EXPECT_EQ(h.refstate, 1);
    EXPECT_EQ(second.IsSingleRefShown(), 0);
    second.ShowSecondLine(2);
    EXPECT_EQ(second.IsSecondLineShown(), 0);
    // There is no element for a second line here, so callers must be ready for a null pointer.
    EXPECT_EQ(second.GetSecondLineElement(), nullptr);
}

TEST_F(AxisTest, TheDerivedPageMarksStateThreeAndItsFlagsLeaveTheGridAlone) {
    ScaleAxisKind1 derived(chart, &Context().axes3d[1]);
    render::ScaleAxisRec& d = Context().axes3d[1];
    d.qgrid = d.qticks = d.qminticks = d.qlabels = 1;
    d.derived[0] = d.derived[1] = 1.0;
    d.derivstate = 2;
    DerivedScaleRec page;
    derived.GetDerivedScaleRecord(page);
    EXPECT_EQ(page.flags, kAxisFlagMajorTicks | kAxisFlagMinorTicks | kAxisFlagLabels);
    // The page goes back unchanged and the state still becomes 3: this call marks without
    // comparing, unlike the setters.
    derived.ApplyCategoryScaleRecord(&page);
    EXPECT_EQ(d.derivstate, 3);
    // Clearing the flags turns off labels and both kinds of ticks. The page carries no grid flag,
    // so the grid stays on.
    page.flags = 0;
    page.valueUnit = 2.5;
    derived.ApplyCategoryScaleRecord(&page);
    EXPECT_EQ(d.qlabels, 0);
    EXPECT_EQ(d.qticks, 0);
    EXPECT_EQ(d.qminticks, 0);
    EXPECT_EQ(d.qgrid, 1);
    EXPECT_EQ(derived.GetDerivedValue1(), 2.5);
    d.derivstate = 2;
    // A null page means that there is nothing to apply: neither the state nor the values change.
    derived.ApplyCategoryScaleRecord(nullptr);
    EXPECT_EQ(d.derivstate, 2);
    EXPECT_EQ(derived.GetDerivedValue1(), 2.5);
    // A chart without an axis dialog of its own: the call comes back and ends there.
    EXPECT_EQ(derived.EditAxis(), 0);
    chart->Select(derived.GetLabelElement());
    EXPECT_EQ(derived.EditAxis(), 0);
    // The selected element belongs to the local axis, so the selection is dropped before that axis
    // goes out of scope.
    chart->Select(nullptr);
}

TEST_F(AxisTest, TheScaleDialogCarriesTheDerivedPageOfTheCategoryChart) {
    ScaleAxisKind1 derived(chart, &Context().axes3d[1]);
    Context().axes3d[1].derived[0] = 1.0;
    ScaleAxisDialogRec main;
    Axis().GetCategoryScaleRecord(main);
    DerivedScaleRec page;
    derived.GetDerivedScaleRecord(page);
    ScaleAxisDialogRequest request(chart->GetChartWindow(), main, &page);
    runner.Script(kScaleAxisDialog, 1, [](DialogRequest& r) {
        auto& scale = static_cast<ScaleAxisDialogRequest&>(r);
        // A failed ASSERT in here leaves only this lambda; the test itself goes on.
        ASSERT_TRUE(scale.hasDerived);
        EXPECT_EQ(scale.derived.valueUnit, 1.0);
        scale.derived.derivedUnit = 2.54;
        scale.scale.scaleMax = 40;
    });
    ASSERT_EQ(RunDialog(request), 1);
    // The request holds its own copies, so the edited values are taken from it and not from main
    // and page. Each of the two axes gets its own part.
    Axis().ApplyScaleDialog(request.scale);
    derived.ApplyCategoryScaleRecord(&request.derived);
    EXPECT_EQ(Rec().smax, 40.0f);
    EXPECT_EQ(derived.GetDerivedValue2(), 2.54);
    EXPECT_EQ(Context().axes3d[1].derivstate, 3);
}

TEST_F(AxisTest, AxisBlocksCopyOneRealAxisOntoAnotherAndCutLongTitles) {
    Axis().SetTitleText("Revenue");
    Axis().SetScaleMax(80);
    Axis().SetDecimalPlaces(2);
    Axis().GetLabelElement()->SetColor(3);
    // The second axis lives on another record of the chart, so what it shows afterwards can only
    // have come through the block.
    ScaleAxis other(chart, &Context().axes3d[0], 0, 0);
    ScaleAxisAttrAccess from(Axis()), to(other);
    model::AxisBlockRec block;
    model::AxisBlockFromScaleAxis(block, from);
    model::AxisBlockToScaleAxis(block, to);
    char title[kAxisTitleField];
    other.GetTitleText(title);
    EXPECT_STREQ(title, "Revenue");
    EXPECT_EQ(other.GetScaleMax(), 80.0f);
    EXPECT_EQ(other.GetDecimalPlaces(), 2);
    EXPECT_EQ(other.GetLabelElement()->GetColor(), 3);
    EXPECT_EQ(other.IsMajorGridShown(), 1);

    // The block takes a title of 200 characters, but the axis ends up with the first 72.
    const std::string longTitle(200, 'T');
    block.title.Assign(longTitle.c_str());
    model::AxisBlockToScaleAxis(block, to);
    other.GetTitleText(title);
    EXPECT_EQ(std::string(title), std::string(72, 'T'));
}

TEST_F(AxisTest, ScaleSettingsSurviveARespecification) {
    Axis().SetTitleText("Kept");
    Axis().SetScaleMax(60);
    AxisScaleSettingsRec kept;
    Axis().GetScaleRecord(kept);
    // Both settings are overwritten after the capture, which shows that the kept record has a copy
    // of the title and not a pointer to the axis's text.
    Axis().SetTitleText("Lost");
    Axis().SetScaleMax(5);
    Axis().ApplyScaleRecord(kept);
    EXPECT_STREQ(Rec().ttltext, "Kept");
    EXPECT_EQ(Rec().smax, 60.0f);
}

}  // namespace
}  // namespace scene
