// The category pass driver: pass order, errors that stop the passes, the one-category error, the
// two-axis layout, the kinds' own set-ups and the counts per display type.
#include "charts/category/pass_driver.h"

#include "draw_fixture.h"
#include "charts/category/boxplot_setup_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/ibeam_engine_internal.h"
#include "charts/category/paired_lines_internal.h"
#include "charts/category/range_bars_internal.h"
#include "group_fixture.h"
#include "platform/graphics/segments.h"
#include "render/chart_type.h"
#include "util/hooks.h"

namespace charts::category::testing {
namespace {

// Drives the category passes on small charts and checks their results in the chart's records:
// error and notice codes, states, layout insets, bar counts and the data window. Compute has to
// come before prepare, which carries on into the draw and does nothing after a failed compute.
// Reports are caught through a process-wide hook that fills one shared record, so the fixture
// clears the record before a test and removes the hook after it. The last test skips the passes
// and counts display types on a block built by hand.
struct Recorded {
    int32_t reports[3] = {0, 0, 0};
};
// At namespace scope because the hook is a plain function with no argument through which a test
// object could be passed.
Recorded g_rec;

// Keeps only the latest report, a later one overwriting it, and gives the code back to the caller.
int32_t RecordReport(int32_t code, int32_t detail, int32_t level) {
    g_rec.reports[0] = code;
    g_rec.reports[1] = detail;
    g_rec.reports[2] = level;
    return code;
}

class DriverTest : public CategoryDrawTest {
protected:
    void SetUp() override {
        CategoryDrawTest::SetUp();
        // The record outlives the single test, so values from an earlier one would otherwise still
        // be there.
        g_rec = Recorded{};
    }
    void TearDown() override {
        // Taken out before the base class tears the chart down, so neither that nor a following
        // test reports into the record.
        util::SetChartReportErrorHook(nullptr);
        CategoryDrawTest::TearDown();
    }
    // The kind must be in the header first, because compute chooses the set-up by it. The error is
    // not tested between the passes, which lets tests see how prepare behaves after a failed
    // compute.
    void ComputeAndDraw(render::ChartType kind) {
        H().chartType = kind;
        PassCategoryCompute(C());
        PassCategoryPrepareDraw(C());
    }
};

TEST_F(DriverTest, OneCategoryWithOnlyLinesEndsTheDrawWithError2012) {
    Load(Table({{"a", 21, {4}}, {"b", 21, {5}}}));
    ComputeAndDraw(render::ChartType::Line);
    EXPECT_EQ(H().errorCode, kErrorOneCategory);
    EXPECT_EQ(Pop(0).linsid, 0);  // the body ends at its first test of the error
    EXPECT_NE(B().bodyState, render::kStateDrawn);
}

TEST_F(DriverTest, OneCategoryWithABarSeriesDraws) {
    Load(Table({{"a", 21, {4}}, {"b", 23, {5}}}));
    ComputeAndDraw(render::ChartType::Mixed);
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(B().bodyState, render::kStateDrawn);
    // Of the two series only the one with code 23 is a bar, so a cluster holds one bar.
    EXPECT_EQ(B().barClusterSize, 1);
    EXPECT_EQ(B().barExtent, 1);
}

TEST_F(DriverTest, ASeriesOnTheSecondAxisWidensTheRightInset) {
    for (int16_t axis : {16, 17}) {
        TableSpec t = Table({{"a", 21, {1, 2}}, {"b", 21, {3, 4}}});
        t.series[1].axis = axis;
        Load(t);
        H().chartType = render::ChartType::Line;
        PassCategoryCompute(C());
        // Set after the compute, so that nothing in that pass can change it before the layout is
        // made.
        H().layoutFlag = 0;
        PassCategoryPrepareDraw(C());
        ASSERT_EQ(H().errorCode, 0);
        const render::PlotLayoutRec& l = *C().layout;
        // Axis code 17 puts the second series on the second axis, which takes 1250 units more on
        // the right; the left inset is 2200 for both codes.
        EXPECT_FLOAT_EQ(l.winX1 - l.plotX1, axis == 17 ? 3450 : 2200) << axis;
        EXPECT_FLOAT_EQ(l.plotX0 - l.winX0, 2200) << axis;
        // Leaves an empty chart for the next turn, and after the last one for TearDown.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
    }
}

TEST_F(DriverTest, ALayoutStatusBecomesTheWarningAndTheChartStillDraws) {
    Load(Table({{"a", 23, {1, 2}}}));
    H().chartType = render::ChartType::Bars;
    PassCategoryCompute(C());
    H().layoutFlag = 1;
    C().options->textSizeFactor = 12;  // texts so large that the plot keeps only its smallest size
    PassCategoryPrepareDraw(C());
    EXPECT_EQ(H().errorCode, 0);
    // The layout's status lands in noticeCode, apart from errorCode, and so does not stop the
    // draw.
    EXPECT_EQ(H().noticeCode, 13);
    EXPECT_EQ(B().bodyState, render::kStateDrawn);
}

TEST_F(DriverTest, PrepareAndDrawAfterAFailedComputeDoNothing) {
    // Category 0 would have to stack 5 and -3, and the compute of the stacked kind ends in an
    // error on it.
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {-3, 1}}}));
    ComputeAndDraw(render::ChartType::StackedBars);
    EXPECT_EQ(H().errorCode, kErrorNoData);
    EXPECT_NE(B().bodyState, render::kStateDrawn);
    // Prepare returned before it put its own code here, so the code of the compute is still in
    // place.
    EXPECT_EQ(H().passCode, render::kPassCompute);
}

TEST_F(DriverTest, KindsOutsideTheTableAreComputedWithoutSetUpOrError) {
    Load(Table({{"a", 23, {1, 2}}}));
    H().chartType = render::ChartType::Pie;
    PassCategoryCompute(C());
    EXPECT_EQ(H().errorCode, 0);
    // The pass still counts as computed, only no populations were made.
    EXPECT_EQ(H().computedFlag, 1);
    EXPECT_EQ(B().popAllocCount, 0);
}

// Each range kind's compute runs its own set-up over a grouped data set: its own display type.
class GroupDriverTest : public GroupChartTest {};

TEST_F(GroupDriverTest, TheRangeKindsRunTheirOwnSetUps) {
    // The set-ups need different numbers of variables in a group: two for a pair, three for a
    // beam, five for a box.
    const GroupSpec pair = TwoLayers("g", {1, 2}, {4, 5});
    const GroupSpec beam{"g", {"low", "high", "mean"}, {{1, 2}, {5, 6}, {3, 4}}};
    const GroupSpec box{"g", {"a", "b", "c", "d", "e"}, {{1, 2}, {9, 8}, {3, 4}, {7, 6}, {5, 5}}};
    struct Case {
        render::ChartType kind;
        int32_t hostKind;
        GroupSpec group;
        int32_t dtype;
    } cases[] = {
        {render::ChartType::PairedLines, 12, pair, kDtypePair},
        {render::ChartType::RangeBars, 11, pair, kDtypeRangeBars},
        {render::ChartType::Boxplot, 6, box, kDtypeBoxes},
        {render::ChartType::Type24, 15, beam, kDtypeIBeam10},
        {render::ChartType::Type25, 8, beam, kDtypeIBeam11},
    };
    for (const Case& c : cases) {
        ReleaseChart();
        // A new context each time, so that the display type comes from this kind's set-up and not
        // from populations of the kind before.
        context_ = render::ChartContextAlloc(0);
        LoadGroups(c.hostKind, {c.group}, Categories(2));
        H().chartType = c.kind;
        PassCategoryCompute(C());
        ASSERT_EQ(H().errorCode, 0) << c.kind;
        ASSERT_GT(B().popAllocCount, 0) << c.kind;
        EXPECT_EQ(DtypesInOrder().front(), c.dtype) << c.kind;
    }
}

// A new chart takes the data template's settings only while the host builds it of a data set:
// the template's legend entries (one a group, its label) replace the set-up's own.
TEST_F(GroupDriverTest, OnlyTheHostsBuildOfADataSetTakesTheTemplatesSettings) {
    struct Case {
        render::ChartType kind;
        int32_t hostKind;
    } cases[] = {{render::ChartType::PairedLines, 12}, {render::ChartType::RangeBars, 11}};
    for (const Case& c : cases) {
        // Indexed by the takesTemplate value, so both legend texts can be compared once the two
        // charts are gone.
        std::string entries[2];
        for (int32_t takes : {0, 1}) {
            ReleaseChart();
            context_ = render::ChartContextAlloc(0);
            LoadGroups(c.hostKind, {TwoLayers("north", {1, 2}, {4, 5})}, Categories(2));
            // Has to be set before the compute, which is the pass that takes over the template's
            // entries.
            C().takesTemplate = takes;
            H().chartType = c.kind;
            PassCategoryCompute(C());
            ASSERT_EQ(H().errorCode, 0) << c.kind;
            entries[takes] = EntryLine(0, 1);
        }
        EXPECT_EQ(entries[0], "north low") << c.kind;
        EXPECT_EQ(entries[1], "north") << c.kind;
    }
}

TEST_F(DriverTest, ComputeClearsTheNewChartFlagAndResetsTheColourCount) {
    Load(Table({{"a", 23, {1, 2}}}));
    // Both fields get values that differ from the expected ones, so the checks fail if the compute
    // leaves them alone.
    H().rebuildFlag = 1;
    C().options->optionsTag = 3;
    H().chartType = render::ChartType::Bars;
    PassCategoryCompute(C());
    EXPECT_EQ(H().rebuildFlag, 0);
    EXPECT_EQ(C().options->optionsTag, 16);
}

TEST_F(DriverTest, AnUnknownPassCodeOnlyReportsIt) {
    util::SetChartReportErrorHook(&RecordReport);
    // The run has no pass for code 6: it reports 8000 with detail 8080 at level 2 and leaves the
    // chart's errorCode at 0.
    H().passCode = 6;
    PassCategoryRun(C());
    EXPECT_EQ(g_rec.reports[0], 8000);
    EXPECT_EQ(g_rec.reports[1], 8080);
    EXPECT_EQ(g_rec.reports[2], 2);
    EXPECT_EQ(H().errorCode, 0);
    for (int32_t code : {4, 8, 10}) {
        // Cleared each turn, or the report for code 6 would still be found here.
        g_rec.reports[0] = 0;
        H().passCode = code;
        PassCategoryRun(C());
        EXPECT_EQ(g_rec.reports[0], 0) << code;
    }
}

TEST_F(DriverTest, RebuildReleasesEverySegmentAndBuildsTheChartAgain) {
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}}));
    ComputeAndDraw(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    // Segments with known paths stand in for the drawn ones, so that their removal can be checked
    // by path and not only by key.
    gfx::Key line = gfx::CreateSegment("/category-test/line");
    gfx::Key bar = gfx::CreateSegment("/category-test/bar");
    Pop(0).linsid = line;
    *Pop(1).brsgpt = bar;
    B().dropLineKey = line;  // already gone by then: deleting it again is harmless
    B().bodyState1 = render::kStateDrawn;
    PassCategoryRebuild(C());
    EXPECT_EQ(H().errorCode, 0);
    // Bars draw no line, so the key stays 0 after the new draw, while the bar segment gets a new
    // key.
    EXPECT_EQ(Pop(0).linsid, 0);
    EXPECT_NE(*Pop(1).brsgpt, bar);  // drawn again in a segment of its own
    EXPECT_EQ(B().dropLineKey, 0);
    EXPECT_FALSE(gfx::SegmentExists("/category-test/line"));
    EXPECT_FALSE(gfx::SegmentExists("/category-test/bar"));
    // Only the segments that the records name are deleted; their parent stays and the test removes
    // it itself.
    EXPECT_TRUE(gfx::SegmentExists("/category-test"));
    EXPECT_EQ(B().bodyState, render::kStateDrawn);
    EXPECT_EQ(B().blockState, render::kStateToDraw);
    gfx::DeleteSegment("/category-test");
}

// Compute, prepare and draw over loaded data sets of kinds 6, 7 and 26: the bar layout that the
// draw pass counts and the data window the body takes from it.
TEST_F(DriverTest, BarLayoutAndDataWindowOfTheBarKinds) {
    // width is the extent of the bars without margins, over 4 categories. Two bars side by side
    // with a space of 25 percent repeat every 2 * 1.25 = 2.5, so three steps and a last cluster of
    // 2 give 9.5. Single bars or stacks are 1 wide with three spaces of 0.30 between them, 4.9 in
    // all. Lines alone run from 0 to 3.
    struct Case {
        render::ChartType kind;
        std::vector<int16_t> codes;
        int32_t clusterSize, clusterCount, stackSize;
        double width, offset;
        std::vector<int32_t> dtypes;
    } cases[] = {
        {render::ChartType::Bars, {23, 23}, 2, 4, 0, 3 * 2 * 1.25 + 2, 2, {6, 6}},  // side by side: 10, 0, 25
        {render::ChartType::StackedBars, {23, 23}, 4, 0, 2, 4 + 3 * 0.30, 1, {7, 7}},      // stacked: the spacing table's column 4
        {render::ChartType::Mixed, {21, 23}, 1, 4, 0, 4 + 3 * 0.30, 1, {1, 6}},     // one bar series: single bars
        {render::ChartType::Mixed, {21, 21}, 0, 0, 0, 3, 0, {1, 1}},                // no bars: the categories 0 .. 3
    };
    for (const Case& c : cases) {
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        Load(Table({{"a", c.codes[0], {1, 2, 3, 4}}, {"b", c.codes[1], {2, 3, 4, 5}}}));
        ComputeAndDraw(c.kind);
        ASSERT_EQ(H().errorCode, 0) << c.kind;
        EXPECT_EQ(DtypesInOrder(), c.dtypes) << c.kind;
        EXPECT_EQ(B().barClusterSize, c.clusterSize) << c.kind;
        EXPECT_EQ(B().barClusterCount, c.clusterCount) << c.kind;
        EXPECT_EQ(B().barStackSize, c.stackSize) << c.kind;
        double m = B().barMargin / 100.0;
        // Chosen so that the two margins together make up the share m of the whole window: with m
        // = 0.1 and a width of 9, g is 0.5 and the window 10. Without bars there is no margin.
        double g = c.clusterSize + c.stackSize > 0 ? c.width * m / ((1 - m) * 2) : 0;
        DataWindow window{};
        double clusterOffset = 0, margin = 0, barBase = 0;
        // Works from the counts that the draw pass left in the type block, so it has to follow the
        // draw.
        PopDataBounds(-1, B(), Scale(), *C().horizAxis, *C().layout, H().orientation, &window, &clusterOffset, &margin,
                      &barBase);
        EXPECT_NEAR(window.x0, c.clusterSize + c.stackSize > 0 ? -g : 0, 1e-6) << c.kind;
        EXPECT_NEAR(window.x1, c.width + g, 1e-6) << c.kind;
        EXPECT_NEAR(clusterOffset, c.offset, 1e-6) << c.kind;
        EXPECT_EQ(window.y0, Scale().smin) << c.kind;
        EXPECT_EQ(window.y1, Scale().smax) << c.kind;
        EXPECT_EQ(barBase, 0) << c.kind;
    }
}

TEST_F(DriverTest, CountsPerDisplayTypeInDisplayOrder) {
    // For side-by-side modes the cluster size is the number of bar series and the cluster count
    // the number of categories. Mode 3 stacks: there the cluster size holds the 5 categories, the
    // cluster count is 0 and the stack size is the number of series. Line types count in neither.
    struct Case {
        std::vector<int32_t> dtypes;
        int32_t barMode;
        std::vector<int32_t> order;
        int32_t clusterSize, clusterCount, stackSize;
    } cases[] = {
        {{6, 6, 1}, 2, {0, 1, 2}, 2, 5, 0},
        {{7, 7, 7}, 3, {0, 1, 2}, 5, 0, 3},
        {{7, 7, 1}, 2, {0, 1, 2}, 0, 0, 0},   // stacked types are not counted unless stacked
        {{8, 9, 10}, 1, {0, 1, 2}, 3, 5, 0},
        {{6, 6, 6}, 2, {0, -1, 99}, 1, 5, 0},  // cells outside the table are skipped
        {{1, 3, 2}, 1, {2, 1, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A block without a chart: the rebuild makes the table of three populations, and the
        // counts the routine reads are then set by hand.
        render::CategoryTypeBlockRec block{};
        int32_t error = 0;
        PopTableRebuild(block, 3, render::ChartType::Bars, &error);
        ASSERT_EQ(error, 0);
        block.popCount = 3;
        block.categoryCount = 5;
        block.barMode = c.barMode;
        for (int i = 0; i < 3; ++i) {
            // The display order is reached through the dispt pointer and names populations by
            // index, so it can be written only after the table exists. With 0, -1, 99 only
            // population 0 is counted, which gives a cluster size of 1.
            block.popTable[i].dtype = c.dtypes[i];
            *block.popTable[i].dispt = c.order[i];
        }
        DrawPassWorkRec work{};
        PopCountByDtype(block, work);
        EXPECT_EQ(block.barClusterSize, c.clusterSize) << c.dtypes[0];
        EXPECT_EQ(block.barClusterCount, c.clusterCount) << c.dtypes[0];
        EXPECT_EQ(block.barStackSize, c.stackSize) << c.dtypes[0];
        // The block is a local of this turn, but its table is allocated and has to be released
        // before the block goes.
        PopTableFree(&block);
    }
}

}  // namespace
}  // namespace charts::category::testing
