// The 3-D bar engine: extents, bars, base and gaps, limits, the scale of empty tables, the
// states of release and recompute, and the series labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "bar3d_fixture.h"
#include "charts/category/bar3d_geometry_internal.h"
#include "util/memory.h"

namespace charts::category::testing {
namespace {

// An empty list gives 1e30, so a face without points fails the comparisons below and does not pass
// by accident.
double MinY(const std::vector<std::array<double, 3>>& p) {
    double y = 1e30;
    for (const auto& q : p) y = std::min(y, q[1]);
    return y;
}
// The counterpart for the top; an empty list gives -1e30.
double MaxY(const std::vector<std::array<double, 3>>& p) {
    double y = -1e30;
    for (const auto& q : p) y = std::max(y, q[1]);
    return y;
}

TEST_F(Bar3dFixture, OneCellSpansTheBoxWithItsGapAround) {
    Load({{50}});
    ComputeAndDraw();
    ASSERT_EQ(chart->header->errorCode, 0);
    const render::PlotLayoutRec& l = *chart->layout;
    EXPECT_EQ(l.dataX0, 0);
    // A cell is 10 wide and the gap adds a quarter, which makes 12.5. Half of the gap lies on each
    // side, so the bar runs from 1.25 to 11.25. Both numbers are exact in binary, which is why
    // plain == works below.
    EXPECT_FLOAT_EQ(l.dataX1, 12.5f);
    EXPECT_EQ(l.dataY0, 0);
    EXPECT_FLOAT_EQ(l.dataY1, 12.5f);
    EXPECT_EQ(l.data3dLow, 0);
    EXPECT_FLOAT_EQ(l.data3dHigh, 12.5f);
    for (const auto& p : Points(Block().frontBack.keys[0])) {
        EXPECT_TRUE(p[0] == 1.25 || p[0] == 11.25) << p[0];
        EXPECT_TRUE(p[2] == 1.25 || p[2] == 11.25) << p[2];
    }
    EXPECT_EQ(Polygons(Block().bottomTop, 0), 2);
    EXPECT_EQ(Polygons(Block().sides, 0), 2);
    EXPECT_EQ(Block().cellCount, 1);
}

TEST_F(Bar3dFixture, TheScaleMaximumReachesTheTopAndHigherValuesAreCut) {
    Load({{5, 10, 15}});
    ASSERT_TRUE(render::SegOpenChart(kWindow));
    Plot3dBarCompute(*chart);
    // Set between the two passes, because the draw has to use the limits it finds in the axis. The
    // one open chart segment spans both.
    chart->scaleAxis->smin = 0, chart->scaleAxis->smax = 10;
    Plot3dBarDraw(*chart);
    render::SegCloseChart();
    // The box is 37.5 high for three series. With the maximum at 10, the value 5 reaches 18.75, 10
    // reaches the top and 15 is cut there.
    const double top = 10 * 3 * 1.25;
    EXPECT_DOUBLE_EQ(MaxY(Points(Block().frontBack.keys[0])), top / 2);
    EXPECT_DOUBLE_EQ(MaxY(Points(Block().frontBack.keys[1])), top);
    EXPECT_DOUBLE_EQ(MaxY(Points(Block().frontBack.keys[2])), top);
}

TEST_F(Bar3dFixture, BelowTheOriginABarHangsAndWithoutOneItStandsOnTheFloor) {
    Load({{-5, 10}});
    ComputeAndDraw();
    EXPECT_DOUBLE_EQ(MinY(Points(Block().frontBack.keys[0])), 0);
    // The raised set-up state is needed for the draw to take the new origin into account.
    Block().originFlag = 1, Block().origin = 0, Block().setupState = 1;
    Draw();
    const render::ScaleAxisRec& a = *chart->scaleAxis;
    // The origin's height by linear scaling: with limits -5 and 10 and a box 25 high, zero would
    // lie at 25 * 5 / 15, about 8.33.
    const double base = chart->layout->dataY1 * (0 - a.smin) / (a.smax - a.smin);
    const auto hanging = Points(Block().frontBack.keys[0]);
    EXPECT_NEAR(MaxY(hanging), base, 1e-4);
    EXPECT_LT(MinY(hanging), base - 1);
    EXPECT_NEAR(MinY(Points(Block().frontBack.keys[1])), base, 1e-4);
}

TEST_F(Bar3dFixture, AMissingCellLeavesAGapAndItsVariableKeepsItsFaces) {
    Load({{1, kMissing}, {2, 3}});
    ComputeAndDraw();
    ASSERT_EQ(chart->header->errorCode, 0);
    // Two polygons for each bar: the first series has two bars, the second only the one of
    // category 2. That bar lies behind z = 12.5, where the second cell begins, so the missing
    // bar's place stays empty.
    EXPECT_EQ(Polygons(Block().frontBack, 0), 4);
    EXPECT_EQ(Polygons(Block().frontBack, 1), 2);
    ASSERT_NE(Block().sides.keys[1], 0);
    for (const auto& p : Points(Block().frontBack.keys[1])) EXPECT_GT(p[2], 12.5 - 1e-9);  // category 2 only
}

TEST_F(Bar3dFixture, WithoutTheSecondLineTheAxisLineHoldsOnlyTheFloor) {
    Load({{1, 2}, {3, 4}});
    ASSERT_TRUE(render::SegOpenChart(kWindow));
    Plot3dBarCompute(*chart);
    // Switched off after the compute and before the draw, so the draw itself has to respect it.
    chart->scaleAxis->qaxline2 = 0;
    Plot3dBarDraw(*chart);
    render::SegCloseChart();
    const std::string d = Dump(chart->scaleAxis->key3d1);
    int lines = 0;
    // The newline and exactly two blanks match only lines the segment holds itself, not those of
    // its sub-segments. The four that remain are the floor's edges.
    for (size_t at = d.find("\n  line ("); at != std::string::npos; at = d.find("\n  line (", at + 1)) ++lines;
    EXPECT_EQ(lines, 4) << d;
    EXPECT_EQ(d.find("segment \"Y"), std::string::npos) << d;
    EXPECT_EQ(Dump(chart->categoryAxis8->boxedgekey).find("Front"), std::string::npos);
}

// Cells of one quad set, and of the joined array that the drawing builds from both sets.
TEST_F(Bar3dFixture, CellLimitsOfTheQuadSetsAndTheJoinedArray) {
    struct Case {
        int32_t series, categories, quadStatus, drawError;
    };
    // One quad set still takes 1354 cells (2 x 677) and fails at 1355 (5 x 271). The drawing joins
    // two sets, so it stops at half as many: 677 cells pass and 678 (2 x 339) give error 9.
    for (const Case& k : {Case{2, 677, 0, 9}, Case{5, 271, 4, 4}, Case{1, 677, 0, 0}, Case{2, 339, 0, 9}}) {
        SCOPED_TRACE(std::to_string(k.series) + " x " + std::to_string(k.categories));
        Load(std::vector<std::vector<double>>(size_t(k.categories), std::vector<double>(size_t(k.series), 1.0)));
        ComputeAndDraw();
        EXPECT_EQ(chart->header->errorCode, k.drawError);
        render::ChartContextLoad(*chart);
        // The quad builder takes no chart and works on the current context, so the type block has
        // to be attached by hand. It is detached at the end of the case, so that the context does
        // not keep a pointer to the chart's block.
        render::CurrentChartContext().typeBlock = chart->typeBlock;
        // Cleared first, so that a status left by the drawing above is not taken for this call's.
        plot3d::Plot3dBuilderStatus() = 0;
        int32_t cells = 0;
        float* quads = nullptr;
        Plot3dBarCellQuads(&cells, &quads, 10);
        EXPECT_EQ(plot3d::Plot3dBuilderStatus(), k.quadStatus);
        EXPECT_EQ(cells, k.quadStatus == 0 ? k.series * k.categories : 0);
        // The builder allocates the array and the caller frees it.
        util::MemFree(quads);
        render::CurrentChartContext().typeBlock = nullptr;
    }
}

TEST_F(Bar3dFixture, AnAllMissingTableTakesTheScaleZeroToOne) {
    Load({{kMissing, kMissing}});
    ComputeAndDraw();
    EXPECT_EQ(chart->scaleAxis->smin, 0);
    EXPECT_EQ(chart->scaleAxis->smax, 1);
    // The draw still runs with no usable value; it just produces no faces.
    EXPECT_EQ(Polygons(Block().frontBack, 0), 0);
}

TEST_F(Bar3dFixture, WithoutAMatrixTheCountsFailTheCompute) {
    Load({{1}});
    // The chart stays as loaded and only the current matrix goes, so the compute has no table to
    // take its counts from.
    model::DmReleaseCurrent();
    Plot3dBarCompute(*chart);
    EXPECT_EQ(chart->header->errorCode, kBar3dDataUnreadable);
}

TEST_F(Bar3dFixture, AnUnknownPassCodeIsReportedAndRunsNothing) {
    Load({{1}});
    EXPECT_EQ(Phase(6), 0);
    // Loading alone does not fill the counts, so the 0 shows that no pass ran.
    EXPECT_EQ(Block().widthCount, 0);
}

TEST_F(Bar3dFixture, ReleaseThenDrawRebuildsTheFaces) {
    Load({{1, 2}});
    ComputeAndDraw();
    // Kept aside because the release zeroes the field; the old key must then no longer lead to a
    // segment.
    const int32_t before = Block().frontBack.keys[0];
    EXPECT_EQ(Phase(render::kPassRelease), 0);
    EXPECT_EQ(Block().frontBack.keys[0], 0);
    EXPECT_EQ(Block().frontBack.state, render::kStateToDraw);
    EXPECT_TRUE(gfx::FullPathOf(before).empty());
    // No compute in between: the release keeps the computed data, and the to-draw state is enough
    // to rebuild the faces.
    Draw();
    EXPECT_EQ(Polygons(Block().frontBack, 0), 2);
    EXPECT_EQ(Polygons(Block().sides, 1), 2);
}

TEST_F(Bar3dFixture, ARecomputeKeepingAttributesKeepsStylesOriginAndTextsAndUpdatesCounts) {
    Load({{1, 2}});
    ComputeAndDraw();
    Block().frontBack.styles[0].color = 9;
    Block().originFlag = 1, Block().origin = 0.5f;
    // The label belongs to the engine's memory, so it is replaced through the same allocator. Six
    // bytes hold the five letters and the terminator.
    util::MemFree(chart->categoryAxis8->labfull[0]);
    chart->categoryAxis8->labfull[0] = static_cast<char*>(util::MemAlloc(6));
    std::memcpy(chart->categoryAxis8->labfull[0], "Kept!", 6);
    Load({{1, 2}, {3, 4}, {5, 6}}, false);
    // Raised only around the recompute. Styles, origin and label text survive, while the category
    // count still follows the new table from 1 to 3.
    chart->header->keepAttributes = 1;
    ASSERT_TRUE(render::SegOpenChart(kWindow));
    Plot3dBarRecompute(*chart);
    chart->header->keepAttributes = 0;
    Plot3dBarDraw(*chart);
    render::SegCloseChart();
    EXPECT_EQ(chart->header->errorCode, 0);
    EXPECT_EQ(Block().frontBack.styles[0].color, 9);
    EXPECT_EQ(Block().originFlag, 1);
    EXPECT_FLOAT_EQ(Block().origin, 0.5f);
    EXPECT_EQ(chart->categoryAxis9->labcount, 3);
    EXPECT_EQ(Block().depthCount, 3);
    EXPECT_EQ(std::string(chart->categoryAxis8->labtext, 5), "Kept!");
}

TEST_F(Bar3dFixture, ALabelStepOfThreeLabelsSeriesOneFourAndSeven) {
    Load({{1, 2, 3, 4, 5, 6, 7, 8}});
    ComputeAndDraw();
    chart->categoryAxis8->labevery = 3;
    // Changing the step alone is not enough: this state makes the draw build the label texts
    // again.
    chart->categoryAxis8->labcontent = render::kStateRecompute;
    Draw();
    const char* t = chart->categoryAxis8->labtext;
    for (int i = 0; i < 8; ++i) {
        // Items have a fixed width of 20 characters, and a skipped label keeps its place as
        // blanks. Series 4 therefore starts at 60 and series 7 at 120.
        const std::string item(t + 20 * i, 20);
        const bool labelled = i % 3 == 0;
        EXPECT_EQ(item.find_first_not_of(' ') != std::string::npos, labelled) << i << " '" << item << "'";
    }
    EXPECT_EQ(std::string(t, 2), "S1");
    EXPECT_EQ(std::string(t + 60, 2), "S4");
    EXPECT_EQ(std::string(t + 120, 2), "S7");
}

TEST_F(Bar3dFixture, TheCategoryLabelBlockHoldsItsLastTerminator) {
    Load({{1}, {2}, {3}});
    ComputeAndDraw();
    const render::CategoryAxisRec& a = *chart->categoryAxis9;
    ASSERT_NE(a.labtext, nullptr);
    // Three items of 20 characters fill indexes 0 to 59, so the terminator at 60 needs a block of
    // at least 61 bytes.
    EXPECT_EQ(a.labtext[20 * 3], '\0');
    EXPECT_EQ(std::string(a.labtext + 40, 2), "C3");
}

}  // namespace
}  // namespace charts::category::testing
