// The prepare pass: stacking and kind changes, the percent scale and its restore, the second
// axis, style groups, the origin line, the label column and the projection.
#include "charts/category/prepare_pass_internal.h"

#include "category_fixture.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/pass_driver.h"

namespace charts::category::testing {
namespace {

// Compute must run before Prepare, because it builds the populations and the scale that the
// prepare pass changes. Prepare goes through the pass code as the driver does. A failed assertion
// in Compute leaves only this helper, so the test body goes on.
class PrepareTest : public CategoryChartTest {
protected:
    void Compute(render::ChartType kind) {
        H().chartType = kind;
        PassCategoryCompute(C());
        ASSERT_EQ(H().errorCode, 0);
    }
    void Prepare() {
        H().passCode = render::kPassPrepare;
        PassCategoryRun(C());
    }
};

// Three prepare passes: the first settles the ordinary scale, the second replaces it with percent,
// the third must bring back the very same numbers. The stacks are 8, 5 and 4, so an axis up to 100
// cannot come from the data.
TEST_F(PrepareTest, PercentScaleRunsFromZeroToHundredByTenAndIsRestored) {
    Load(Table({{"a", 23, {5, 1, 2}}, {"b", 23, {3, 4, 2}}}));
    Compute(render::ChartType::StackedBars);
    Prepare();
    // Copies, not references, since the next pass overwrites the scale.
    const float lo = Scale().smin, hi = Scale().smax, inc = Scale().sinc, minor = Scale().sminor;
    B().scaleToPercent = 1;
    // The flag says what is wanted and the state asks for the work. The pass moves the state on to
    // kStateToDraw when it has handled the change.
    B().percentState = render::kStateRecompute;
    Prepare();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(Scale().smin, 0);
    EXPECT_EQ(Scale().smax, 100);
    EXPECT_EQ(Scale().sinc, 10);
    EXPECT_EQ(Scale().sminor, 10);
    EXPECT_EQ(B().scaleRangeMode, 2);
    EXPECT_EQ(B().percentState, render::kStateToDraw);

    B().scaleToPercent = 0;
    B().percentState = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(Scale().smin, lo);
    EXPECT_EQ(Scale().smax, hi);
    EXPECT_EQ(Scale().sinc, inc);
    EXPECT_EQ(Scale().sminor, minor);
}

// The percent axis starts at 0, which has no logarithm, so the scale type must change from 2 to 1
// along with the range.
TEST_F(PrepareTest, PercentScaleMakesALogarithmicAxisLinear) {
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {3, 4}}}));
    Compute(render::ChartType::StackedBars);
    Scale().scaletype = 2;
    B().scaleToPercent = 1;
    B().percentState = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(Scale().scaletype, 1);
    EXPECT_EQ(Scale().smax, 100);
}

// Side-by-side bars have no total to take a share of, so the pass clears both percent flags
// instead of reporting an error, and the axis stays fitted to the data.
TEST_F(PrepareTest, PercentScaleWithoutStackedBarsOrAreasIsSwitchedOff) {
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {3, 4}}}));
    Compute(render::ChartType::Bars);
    B().scaleToPercent = 1;
    B().percentFlag2 = 1;
    B().percentState = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(B().scaleToPercent, 0);
    EXPECT_EQ(B().percentFlag2, 0);
    EXPECT_NE(Scale().smax, 100);
}

// The flag drives the kind, the bar mode and the display types together, here from 6 to 7 and
// back. The scale has to follow: the largest single value is 5, but the first stack is 5 + 3 = 8.
TEST_F(PrepareTest, StackedFlagTurnsSideBySideBarsIntoStackedBarsAndBack) {
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {3, 4}}}));
    Compute(render::ChartType::Bars);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{6, 6}));
    B().stackedFlag = 1;
    B().blockState = render::kStateRecompute;
    Prepare();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().chartType, render::ChartType::StackedBars);
    EXPECT_EQ(B().barMode, kBarModeStacked);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{7, 7}));
    EXPECT_GE(Scale().smax, 8);  // the stacks 8 and 5
    EXPECT_EQ(B().blockState, render::kStateToDraw);

    B().stackedFlag = 0;
    B().blockState = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(H().chartType, render::ChartType::Bars);
    EXPECT_EQ(B().barMode, kBarModeSideBySide);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{6, 6}));
}

// The first category holds 5 and -3, which cannot share a stack. Side by side they are fine, so
// the compute pass succeeds and the error appears only when the prepare pass starts stacking.
TEST_F(PrepareTest, MixedSignsFoundWhenStackingInThePrepareGiveErrorTen) {
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {-3, 4}}}));
    Compute(render::ChartType::Bars);
    B().stackedFlag = 1;
    B().blockState = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(H().errorCode, kErrorNoData);
    EXPECT_EQ(H().noticeCode, kWarnMixedSignStack);
}

// Axis code 17 puts the second series on the second axis. The orientation changes after the
// compute pass, so the prepare pass must move the population to scale 1 and clear the axis line,
// labels, ticks and title, then mark the labels to be drawn again.
TEST_F(PrepareTest, HorizontalChartMovesPopulationsOffTheSecondAxis) {
    TableSpec t = Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}});
    t.series[1].axis = 17;
    Load(t);
    Compute(render::ChartType::Bars);
    render::HorizAxisRec& second = *C().horizAxis;
    second.qaxline = second.qlabels = second.qticks = 1;
    second.ttllen = 5;
    H().orientation = 1;
    Prepare();
    EXPECT_EQ(Pop(1).sclnum, 1);
    EXPECT_EQ(second.qaxline, 0);
    EXPECT_EQ(second.qlabels, 0);
    EXPECT_EQ(second.qticks, 0);
    EXPECT_EQ(second.ttllen, 0);
    EXPECT_EQ(second.labstate, render::kStateToDraw);
}

// A population measured on an axis without labels or ticks could not be read, so the pass switches
// both on.
TEST_F(PrepareTest, ASecondAxisShowingNothingGetsLabelsAndTicks) {
    TableSpec t = Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}});
    t.series[1].axis = 17;
    Load(t);
    Compute(render::ChartType::Bars);
    render::HorizAxisRec& second = *C().horizAxis;
    Prepare();
    EXPECT_EQ(second.qlabels, 1);
    EXPECT_EQ(second.qticks, 1);
    EXPECT_EQ(second.ttlstate, render::kStateToDraw);
}

// Both style groups are asked to recompute, but only the bar group is marked as kept. Fill colour
// 11 therefore survives while line colour 12 is replaced, and both states still move on to be
// drawn.
TEST_F(PrepareTest, KeptStyleGroupsKeepTheUsersStyles) {
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}}));
    Compute(render::ChartType::Bars);
    Pop(0).bratpt->fillColor = 11;
    Pop(0).lnatpt->color = 12;
    B().bodyState1 = B().plotPartState4 = render::kStateRecompute;
    B().barStylesKept = 1;
    Prepare();
    EXPECT_EQ(Pop(0).bratpt->fillColor, 11);
    EXPECT_NE(Pop(0).lnatpt->color, 12);
    EXPECT_EQ(B().bodyState1, render::kStateToDraw);
    EXPECT_EQ(B().plotPartState4, render::kStateToDraw);
}

// Both ends of the range count as inside, so 0 and 100 stay shown. Hiding the line also takes its
// state from 2 to 1; a line that stays shown keeps its state.
TEST_F(PrepareTest, OriginLineOutsideTheAxisIsHidden) {
    struct Case {
        double value;
        int32_t shown;
    } cases[] = {{150, 0}, {-1, 0}, {0, 1}, {100, 1}, {50, 1}};
    for (const Case& c : cases) {
        int32_t shown = 1, state = 2;
        PopCheckOriginLine(c.value, 0, 100, &shown, &state);
        EXPECT_EQ(shown, c.shown) << c.value;
        EXPECT_EQ(state, c.shown ? 2 : 1) << c.value;
    }
}

// The kind and the orientation must both fit: a box plot loses the column when turned, and Type25
// loses it even upright. Clearing the flag sets bodyState4 to 1, while a kept column leaves it at
// 0.
TEST_F(PrepareTest, LabelColumnStaysOnlyForBoxplotsAndIBeamsStandingUpright) {
    using T = render::ChartType;
    struct Case {
        render::ChartType kind;
        int32_t orientation, kept;
    } cases[] = {{T::Boxplot, 0, 1}, {T::Type24, 0, 1}, {T::Boxplot, 1, 0}, {T::Bars, 0, 0}, {T::Type25, 0, 0}};
    for (const Case& c : cases) {
        render::CategoryTypeBlockRec block{};
        block.labelColumnFlag = 1;
        PopCheckLabelColumn(c.kind, c.orientation, block);
        EXPECT_EQ(block.labelColumnFlag, c.kept) << render::ChartTypeToInt(c.kind) << "/" << c.orientation;
        EXPECT_EQ(block.bodyState4, c.kept ? 0 : 1) << render::ChartTypeToInt(c.kind);
    }
}

// The projected part must be thinner than the line, so its weight is 1 and the line ends at 2 or
// more. Population 0 gets 2, and the 3 set by hand for population 1 is kept. Colour and marker
// symbol are shared between the two parts.
TEST_F(PrepareTest, ProjectionTurnsLinesIntoProjectedLinesWithAThinnerProjection) {
    Load(Table({{"a", 21, {1, 2, 3}}, {"b", 21, {3, 4, 5}}}));
    Compute(render::ChartType::Line);
    Prepare();
    Pop(1).lnatpt->weight = 3;
    B().projectionOn = 1;
    B().projectionStart = 1;
    B().plotPartState7 = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{5, 5}));
    EXPECT_EQ(Pop(0).lnatpt->weight, 2);
    EXPECT_EQ(Pop(0).plnatpt->weight, 1);
    EXPECT_EQ(Pop(1).lnatpt->weight, 3);
    EXPECT_EQ(Pop(1).plnatpt->weight, 1);
    EXPECT_EQ(Pop(1).plnatpt->color, Pop(1).lnatpt->color);
    EXPECT_EQ(Pop(0).pmrktyp, Pop(0).mrktyp);

    // The three categories are 0 to 2. A start outside them turns the projected lines back into
    // plain lines.
    B().projectionStart = 7;  // not a category of the matrix
    B().plotPartState7 = render::kStateRecompute;
    Prepare();
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{1, 1}));
}

// With t at 16 the colours run from 2 to 15, fourteen in all, and then repeat with the next line
// pattern: item 19 is fifth after item 14, so its colour is 2 + 5 = 7 and its pattern 1. With t at
// 1 or less every case gives colour 1, and the pattern alone separates the items.
TEST_F(PrepareTest, ProjectionLineStylesGroupTheColours) {
    struct Case {
        int32_t t, n, item, color, pattern;
    } cases[] = {
        {16, 20, 0, 2, 0},  {16, 20, 13, 15, 0}, {16, 20, 14, 2, 1}, {16, 20, 19, 7, 1},
        {16, 5, 4, 6, 0},   {3, 3, 2, 2, 2},     {2, 6, 5, 1, 1},    {1, 3, 2, 1, 2},
        {0, 2, 1, 1, 1},    {-4, 1, 0, 1, 0},    {40, 20, 18, 4, 0},
    };
    for (const Case& c : cases) {
        // Every field starts at 9, a value no case expects, so a field the function fails to write
        // shows up.
        std::vector<render::StyleItemRec> items(c.n, render::StyleItemRec{9, 9, 9, 9, 9});
        AssignProjectionLineStyles(c.t, c.n, items.data());
        const render::StyleItemRec& it = items[c.item];
        EXPECT_EQ(it.color, c.color) << c.t << " " << c.n << " " << c.item;
        EXPECT_EQ(it.linePattern, c.pattern) << c.t << " " << c.n << " " << c.item;
        EXPECT_EQ(it.fillPattern, 0);
        EXPECT_EQ(it.fillColor, 0);
        EXPECT_EQ(it.weight, 1);
    }
}

// One call spreads two requests, the state passed in and percentState, to the states that depend
// on them, so that linked parts are recomputed in the same pass. The range and type states start
// at 2 and must both rise to 3.
TEST_F(PrepareTest, LinkedStatesFollowTheOptionsAndThePercentScale) {
    render::CategoryTypeBlockRec b{};
    b.dropLineDrawnState = 2;
    b.percentState = render::kStateRecompute;
    int32_t range = 2, type = 2;
    PopLinkPrepareStates(render::kStateRecompute, b, &range, &type);
    EXPECT_EQ(b.plotPartState4, 3);
    EXPECT_EQ(b.bodyState1, 3);
    EXPECT_EQ(b.extremesState, 3);
    EXPECT_EQ(b.plotPartState2, 0);  // the drop lines are drawn
    EXPECT_EQ(range, 3);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(b.percentState2, 3);
    EXPECT_EQ(b.originState, 3);
}

}  // namespace
}  // namespace charts::category::testing
