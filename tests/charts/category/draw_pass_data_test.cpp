// Draw-pass data steps: series data with gaps and markers, the data window and bar base, the
// 3-D depth offsets and face test, value labels, work arrays and the state resolvers.
#include "charts/category/series_data_internal.h"

#include <cmath>
#include <string>

#include "category_fixture.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/pass_driver.h"
#include "charts/category/state_resolvers_internal.h"
#include "charts/category/work_arrays_internal.h"
#include "util/memory.h"

namespace charts::category::testing {
namespace {

// Checks the data steps of a draw pass one at a time, comparing their results with numbers worked
// out by hand. The series tests load a table, run the compute pass on it and then read one series
// through ReadSeries, so the type block they pass on is a computed one. The tests of the data
// window, depth offsets, face test and state resolvers build zeroed records themselves and set
// just the fields a rule reads, with no data set behind them. The tests of the label and range
// arrays also check who frees what and which requests end in null pointers.
class SeriesDataTest : public CategoryChartTest {
protected:
    struct Read {
        // Both vectors have one entry per slot, not per point: a line with missing values packs
        // its points to the front, and the slots left over hold a filler.
        std::vector<float> positions, values;
        // gaps counts the floats in the gap array, two for each gap, so a single gap gives 2.
        int32_t points = 0, fromStart = 0, gaps = 0;
        std::vector<float> gapList;
    };
    // Calls PopPrepareSeriesData with the type block and a work record made here, and copies its
    // outputs into a Read. s is the 1-based category where a projection starts. Without withGaps
    // the call gets a null gap pointer, which changes how missing values are reported.
    Read ReadSeries(int32_t series, int32_t dtype, int32_t s = 0, bool projected = false, bool withGaps = true,
                    int32_t scaleType = 1) {
        Read r;
        // A projected line stores its start point twice, so it needs one slot more than there are
        // categories.
        int32_t n = B().categoryCount + (projected ? 1 : 0);
        // 99 is a value no test expects, so a slot the call leaves unwritten shows up in the
        // comparison.
        r.positions.assign(n, 99);
        r.values.assign(n, 99);
        std::vector<float> second(n, 99);
        DrawPassWorkRec work{};
        work.counts.projected = projected ? 1 : 0;
        float* gaps = nullptr;
        PopPrepareSeriesData(B(), work, series, r.positions.data(), r.values.data(), second.data(), 0, 0, &r.points,
                             &r.fromStart, s, dtype, &r.gaps, withGaps ? &gaps : nullptr, scaleType);
        // The call hands over the gap array, and it is freed here; its floats have to be copied
        // out before that.
        if (gaps) r.gapList.assign(gaps, gaps + r.gaps);
        util::MemFree(gaps);
        return r;
    }
    void LoadAndCompute(const TableSpec& t, render::ChartType kind) {
        Load(t);
        H().chartType = kind;
        PassCategoryCompute(C());
        ASSERT_EQ(H().errorCode, 0);
    }
};

TEST_F(SeriesDataTest, MissingCategoriesOfALineBecomeOneGap) {
    LoadAndCompute(Table({{"a", 21, {1, 2, kMissing, kMissing, 5}}}), render::ChartType::Line);
    Read r = ReadSeries(0, kDtypeLine);
    // Categories 0, 1 and 4 have values. The gap runs from half a category before the first
    // missing one, 2 - 0.5 = 1.5, to half a category after the last, 3 + 0.5 = 3.5.
    EXPECT_EQ(r.points, 3);
    EXPECT_EQ(r.positions, (std::vector<float>{0, 1, 4, -5, -5}));
    EXPECT_EQ(r.gapList, (std::vector<float>{1.5f, 3.5f}));
}

TEST_F(SeriesDataTest, GapsTableByPattern) {
    // Each pair of floats is one gap. A missing first category opens its gap at -0.5, and a
    // missing last one closes it half a category past the end: with all three missing that is the
    // single pair -0.5, 2.5.
    struct Case {
        std::vector<double> values;
        std::vector<float> gaps;
    } cases[] = {
        {{kMissing, 1, kMissing, 2}, {-0.5f, 0.5f, 1.5f, 2.5f}},
        {{1, 2, 3}, {}},
        {{kMissing, kMissing, kMissing}, {-0.5f, 2.5f}},
        {{1, kMissing, 2, kMissing}, {0.5f, 1.5f, 2.5f, 3.5f}},
    };
    for (const Case& c : cases) {
        // Each row starts on a new context, so nothing computed for the row before can reach the
        // next one.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        // Series b has a value in every category, so the chart still has data in the row where a
        // is missing throughout.
        LoadAndCompute(Table({{"a", 21, c.values}, {"b", 21, std::vector<double>(c.values.size(), 1.0)}}), render::ChartType::Line);
        EXPECT_EQ(ReadSeries(0, kDtypeLine).gapList, c.gaps);
    }
}

TEST_F(SeriesDataTest, WithoutAGapArrayTheLineJoinsAcrossTheGap) {
    LoadAndCompute(Table({{"a", 21, {1, kMissing, 3}}}), render::ChartType::Line);
    Read r = ReadSeries(0, kDtypeLine, 0, false, false);
    EXPECT_EQ(r.points, 2);
    EXPECT_EQ(r.gaps, 0);
    float none[2] = {7, 7};
    int32_t count = 0;
    // With no array the count must stay as it is. With one, the same call for category 1 adds two
    // floats, the first being 1 - 0.5.
    PopAddGap(nullptr, &count, 1);
    EXPECT_EQ(count, 0);
    PopAddGap(none, &count, 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(none[0], 0.5f);
}

TEST_F(SeriesDataTest, MissingValuesOfAreasAndStackedBarsStandAsZero) {
    LoadAndCompute(Table({{"a", 23, {1, 2, kMissing, 4}}, {"b", 23, {1, 1, 1, 1}}}), render::ChartType::StackedBars);
    Read bars = ReadSeries(0, kDtypeStacked);
    EXPECT_EQ(bars.points, 4);
    // The missing category 2 keeps its slot but is marked by a negative position, -(2 + 1) = -3,
    // with value 0. The area below reads the same data and keeps the plain position 2, because its
    // outline has to run through that point.
    EXPECT_EQ(bars.positions, (std::vector<float>{0, 1, -3, 3}));
    EXPECT_EQ(bars.values[2], 0);
    Read area = ReadSeries(0, kDtypeArea);
    EXPECT_EQ(area.positions, (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(area.values[2], 0);
}

TEST_F(SeriesDataTest, LogarithmicAxisTreatsNonPositiveValuesAsMissing) {
    LoadAndCompute(Table({{"a", 21, {10, 0, -1, 100}}}), render::ChartType::Line);
    // The scale type is passed to this read alone. The values 0 and -1 in categories 1 and 2 have
    // no logarithm, so they join into one gap from 0.5 to 2.5.
    Read r = ReadSeries(0, kDtypeLine, 0, false, true, 2);
    EXPECT_EQ(r.points, 2);
    EXPECT_EQ(r.gapList, (std::vector<float>{0.5f, 2.5f}));
}

TEST_F(SeriesDataTest, ProjectedLineRepeatsThePointWhereTheProjectionStarts) {
    LoadAndCompute(Table({{"a", 21, {1, 2, 3, 4, 5}}}), render::ChartType::Line);
    Read r = ReadSeries(0, kDtypeProjected, 3, true);
    // The start s = 3 is category 2. It ends the first part in slot 2 and opens the projected part
    // in slot 3, so both parts have three points and meet without a break.
    EXPECT_EQ(r.positions, (std::vector<float>{0, 1, 2, 2, 3, 4}));
    EXPECT_EQ(r.points, 3);
    EXPECT_EQ(r.fromStart, 3);
    Read m = ReadSeries(0, kDtypeProjected, 3, true);
    EXPECT_EQ(m.values[3], 3);
}

TEST_F(SeriesDataTest, ProjectedLineMarksAMissingValueAtItsStart) {
    LoadAndCompute(Table({{"a", 21, {1, kMissing, kMissing, 4}}}), render::ChartType::Line);
    Read r = ReadSeries(0, kDtypeProjected, 2, true);
    EXPECT_EQ(r.positions[0], 0);
    // The start category 1 has no value, so its slot gets a marker instead of a position. That
    // leaves one point before the start, category 0, and one after it, category 3.
    EXPECT_EQ(r.positions[1], kPositionMissingAtStart);
    EXPECT_EQ(r.points, 1);
    EXPECT_EQ(r.fromStart, 1);
}

// The data window of bars side by side, single bars, stacked bars and plain lines.
TEST(DataBounds, WindowsOfTheBarLayouts) {
    struct Case {
        const char* what;
        // The spaces are percentages: interBar of a bar width, interGroup of a cluster width. Two
        // bars with 50 between them make a cluster 2 + 0.5 = 2.5 wide; three clusters with 25
        // percent between them make 3 * 2.5 + 2 * 0.625 = 8.75.
        int32_t barMode, clusterSize, clusterCount, stackSize, margin, interBar, interGroup, categories;
        // width is the extent of the bars without the margins; offset is the width of one cluster,
        // or 1 for a single or stacked bar.
        double width, offset;
    } cases[] = {
        {"six series side by side", 2, 6, 4, 0, 10, 0, 25, 4, 28.5, 6},
        {"two side by side, spaced", 2, 2, 3, 0, 10, 50, 25, 3, 2 * 2.5 * 1.25 + 2.5, 2.5},
        {"single series", 1, 1, 5, 0, 15, 25, 0, 5, 5 + 4 * 0.25, 1},
        {"stacked", 3, 4, 0, 3, 20, 30, 0, 4, 4 + 3 * 0.3, 1},
        {"side by side without bars", 2, 0, 4, 0, 10, 0, 25, 4, 0, 0},
    };
    for (const Case& c : cases) {
        render::CategoryTypeBlockRec b{};
        b.barMode = c.barMode;
        b.barClusterSize = c.clusterSize;
        b.barClusterCount = c.clusterCount;
        b.barStackSize = c.stackSize;
        b.barMargin = c.margin;
        b.interBarSpace = c.interBar;
        b.interGroupSpace = c.interGroup;
        b.categoryCount = c.categories;
        b.barEffect = 1;
        render::ScaleAxisRec scale{};
        scale.scaletype = 1;
        scale.smin = 0;
        scale.smax = 10;
        render::HorizAxisRec second{};
        render::PlotLayoutRec layout{};
        DataWindow w{};
        // Starting from -1 shows whether the call wrote these outputs.
        double offset = -1, margin = -1, base = -1;
        // Population -1 asks for the window of all populations together.
        PopDataBounds(-1, b, scale, second, layout, 0, &w, &offset, &margin, &base);
        double m = c.margin / 100.0;
        // The margin is a share of the whole window, not of the bars. For width 28.5 and 10
        // percent, g is 28.5 * 0.1 / 1.8 = 1.583, and the two margins are 3.167 of a window of
        // 31.667.
        double g = c.width * m / ((1 - m) * 2);
        // With no bars to lay out, the window falls back to the category positions, 0 to 3 for
        // four categories.
        if (c.clusterSize == 0 && c.stackSize == 0) {
            EXPECT_EQ(w.x0, 0) << c.what;
            EXPECT_EQ(w.x1, c.categories - 1) << c.what;
            continue;
        }
        EXPECT_NEAR(w.x0, -g, 1e-9) << c.what;
        EXPECT_NEAR(w.x1, c.width + g, 1e-9) << c.what;
        EXPECT_NEAR(margin, g, 1e-9) << c.what;
        EXPECT_NEAR(offset, c.offset, 1e-9) << c.what;
        EXPECT_EQ(w.y0, 0);
        EXPECT_EQ(w.y1, 10);
        EXPECT_EQ(layout.dataX1, 0) << "the window of all populations is not stored";
    }
}

TEST(DataBounds, DegenerateBarLayoutsGiveAFiniteWindow) {
    render::CategoryTypeBlockRec b{};
    b.barMode = 2;
    b.barClusterSize = 0;  // side by side with no bar in a cluster
    b.barStackSize = 0;
    b.barClusterCount = 3;
    b.barMargin = 100;
    render::ScaleAxisRec scale{};
    render::HorizAxisRec second{};
    render::PlotLayoutRec layout{};
    DataWindow w{};
    double offset, margin, base;
    // One bar per cluster with a margin of 100 percent: the share left for the bars is 1 - 1 = 0,
    // which the margin formula would divide by. The expected margin is 0.
    b.barClusterSize = 1;
    b.barMode = 1;
    PopDataBounds(-1, b, scale, second, layout, 0, &w, &offset, &margin, &base);
    EXPECT_TRUE(std::isfinite(w.x0) && std::isfinite(w.x1));
    EXPECT_EQ(margin, 0);
    b.barMode = 2;
    b.barClusterSize = 0;
    b.barStackSize = 0;
    b.categoryCount = 3;
    PopDataBounds(-1, b, scale, second, layout, 0, &w, &offset, &margin, &base);
    EXPECT_TRUE(std::isfinite(w.x0) && std::isfinite(w.x1));
}

TEST(DataBounds, AxisOfThePopulationLogarithmsAndTheStoredWindow) {
    render::CategoryTypeBlockRec b{};
    int32_t error = 0;
    PopTableRebuild(b, 2, render::ChartType::Line, &error);
    // Puts population 1 on the second axis, while population 0 stays on the scale axis.
    b.popTable[1].sclnum = 2;
    b.categoryCount = 4;
    render::ScaleAxisRec scale{};
    scale.scaletype = 2;
    scale.smin = 1;
    scale.smax = 1000;
    render::HorizAxisRec second{};
    second.scaletype = 1;
    second.smin = -5;
    second.smax = 5;
    render::PlotLayoutRec layout{};
    DataWindow w{};
    double offset, margin, base;
    PopDataBounds(0, b, scale, second, layout, 0, &w, &offset, &margin, &base);
    // The window of a logarithmic axis is in powers of ten: 1 to 1000 becomes 0 to 3. The stored x
    // range is 0 to 3 as well, but from the four categories.
    EXPECT_DOUBLE_EQ(w.y0, 0);
    EXPECT_DOUBLE_EQ(w.y1, 3);
    EXPECT_EQ(layout.dataX0, 0);
    EXPECT_EQ(layout.dataX1, 3);
    EXPECT_EQ(layout.dataY1, 3);
    // Population 1 takes its range from the second axis, which is linear, so -5 to 5 stays as it
    // is. The last argument turns the chart.
    PopDataBounds(1, b, scale, second, layout, 1, &w, &offset, &margin, &base);
    EXPECT_EQ(w.y0, -5);
    EXPECT_EQ(layout.dataX0, -5);  // turned: values across, categories down
    EXPECT_EQ(layout.dataY0, -3);
    EXPECT_EQ(layout.dataY1, 0);
    scale.smin = 0;  // a logarithmic axis from 0 cannot be drawn: the window stays finite
    PopDataBounds(0, b, scale, second, layout, 0, &w, &offset, &margin, &base);
    EXPECT_TRUE(std::isfinite(w.y0));
    EXPECT_LT(w.y0, w.y1);
    EXPECT_TRUE(std::isfinite(base));
    // PopTableRebuild allocated the population table in b, so it has to be released here.
    PopTableFree(&b);
}

TEST(DataBounds, BarBaseByAxisAndOrigin) {
    // Without an origin, the base is zero if the axis range holds it, else the end of the axis
    // nearest zero: 20 for 20..80, -20 for -80..-20. A linear stack starts at 0 even when the axis
    // starts at 20, and an origin that is shown replaces the rule. On a logarithmic axis the base
    // is a power of ten, so origin 100 gives 2.
    struct Case {
        float lo, hi;
        int32_t scaleType, stack, originShown;
        float origin;
        double base;
    } cases[] = {
        {20, 80, 1, 0, 0, 0, 20},  {-80, -20, 1, 0, 0, 0, -20}, {-10, 10, 1, 0, 0, 0, 0},
        {20, 80, 1, 3, 0, 0, 0},   {20, 80, 1, 0, 1, 50, 50},   {10, 1000, 2, 3, 0, 0, 1},
        {10, 1000, 2, 0, 1, 100, 2},
    };
    for (const Case& c : cases) {
        render::CategoryTypeBlockRec b{};
        b.barMode = c.stack ? 3 : 1;
        b.barClusterSize = 1;
        b.barClusterCount = 3;
        b.barStackSize = c.stack;
        b.originShown = c.originShown;
        b.originValue = c.origin;
        b.barEffect = 1;
        render::ScaleAxisRec scale{};
        scale.scaletype = c.scaleType;
        scale.smin = c.lo;
        scale.smax = c.hi;
        render::HorizAxisRec second{};
        render::PlotLayoutRec layout{};
        DataWindow w{};
        double offset, margin, base;
        PopDataBounds(-1, b, scale, second, layout, 0, &w, &offset, &margin, &base);
        EXPECT_NEAR(base, c.base, 1e-12) << c.lo << ".." << c.hi;
    }
}

TEST(DataBounds, BarDepthWidensTheWindow) {
    render::CategoryTypeBlockRec b{};
    b.barMode = 1;
    b.barClusterSize = 1;
    b.barClusterCount = 2;
    b.barEffect = 2;
    b.barDepth = 40;
    b.barDepthSide = 30;
    b.scaleToPercent = 1;
    render::ScaleAxisRec scale{};
    scale.smax = 100;
    render::HorizAxisRec second{};
    render::PlotLayoutRec layout{};
    DataWindow w{};
    double offset, margin, base;
    PopDataBounds(-1, b, scale, second, layout, 0, &w, &offset, &margin, &base);
    // Two bars without spaces are 2 wide, and a depth of 40 percent of a bar adds 0.4 on the
    // right. The top rises above the axis maximum of 100 too, to make room for the depth.
    EXPECT_NEAR(w.x1, 2 + margin + 0.4, 1e-9);
    EXPECT_EQ(w.y1, 120);
    EXPECT_EQ(w.y0, 0);
}

TEST(DepthOffsets, FromThePlotsAspectAndEmptyWindows) {
    render::PlotLayoutRec layout{};
    layout.normX0 = 0;
    layout.normX1 = 2;
    layout.normY0 = 0;
    layout.normY1 = 1;
    double dx, dy;
    PopBarDepthOffsets(layout, 4, 0, 100, 0, 20, 20, &dx, &dy, 0);
    EXPECT_DOUBLE_EQ(dx, 0.2);
    // The height offset is scaled so that the depth looks equally long both ways. Here 0.2 of a
    // category is 0.1 in plot units, and 0.1 of a plot 1 high is 10 of the 100 data units.
    EXPECT_DOUBLE_EQ(dy, (2.0 / 4) * (100.0 / 1) * 0.2);
    PopBarDepthOffsets(layout, 4, 0, 100, 0, 20, 20, &dx, &dy, 1);
    // Turned, the category offset changes sign and the plot's width and height swap roles: 0.25 *
    // 50 * 0.2 = 2.5.
    EXPECT_DOUBLE_EQ(dx, -0.2);
    EXPECT_DOUBLE_EQ(dy, (1.0 / 4) * (100.0 / 2) * 0.2);
    // An empty category range, and below it a layout with no extent, would divide by zero; the
    // height offset is 0 instead.
    PopBarDepthOffsets(layout, 3, 3, 100, 0, 20, 20, &dx, &dy, 0);
    EXPECT_EQ(dy, 0);
    render::PlotLayoutRec flat{};
    PopBarDepthOffsets(flat, 4, 0, 100, 0, 20, 20, &dx, &dy, 0);
    EXPECT_EQ(dy, 0);
}

TEST(FaceShown, OnlyTheThreeDimensionalEffectHidesFaces) {
    const float up[2] = {0, 5}, down[2] = {5, 0};
    EXPECT_EQ(PopFaceShown(up, down, 1, 1, 0), 1);
    // With effect 2 the sign of the third argument decides for the same two points: 1 hides the
    // face, -1 shows it, and 0 in the last check shows it as well.
    EXPECT_EQ(PopFaceShown(up, down, 1, 2, 0), 0);
    EXPECT_EQ(PopFaceShown(up, down, -1, 2, 0), 1);
    EXPECT_EQ(PopFaceShown(up, up, -1, 2, 0), 0);
    EXPECT_EQ(PopFaceShown(down, up, 1, 2, 1), 0);
    EXPECT_EQ(PopFaceShown(up, up, 1, 2, 1), 1);
    EXPECT_EQ(PopFaceShown(up, down, 0, 2, 0), 1);
}

TEST(ValueLabels, TextsOfTheirSlotsOnly) {
    int32_t n = 3;
    char* text = nullptr;
    float *a, *b, *c, *d;
    // The text is one block of 20 characters per label with a closing null after the last, 61
    // bytes for three. It is freed apart from the four float arrays, which start at zero.
    ASSERT_EQ(PopAllocLabelArrays(&n, &text, &a, &b, &c, &d), 0);
    ASSERT_NE(text, nullptr);
    // Slots count from 0. The value is rounded to a whole number and set at the left of its slot,
    // with spaces behind it; slots outside 0..2 must leave the block untouched.
    PopFormatValueLabel(1234.6, text, 1, n);
    PopFormatValueLabel(-7, text, 2, n);
    PopFormatValueLabel(5, text, 3, n);   // no slot 3
    PopFormatValueLabel(5, text, -1, n);
    std::string all(text, 60);
    EXPECT_EQ(all.substr(0, 20), std::string(20, ' '));
    EXPECT_EQ(all.substr(20, 20), "1235" + std::string(16, ' '));
    EXPECT_EQ(all.substr(40, 20), "-7" + std::string(18, ' '));
    EXPECT_EQ(text[60], '\0');
    EXPECT_EQ(a[2], 0);
    util::MemFree(text);
    PopFreeWorkArrays(&a, &b, &c, &d, nullptr);
    EXPECT_EQ(a, nullptr);
}

TEST(ValueLabels, NoArraysForNoneOrTwentyFiveHundredAndMore) {
    for (int32_t n : {0, -3, 2500, 9000}) {
        // A pointer that is not null shows that the call itself sets it to null. The return value
        // is 0 here too, so a caller has to test the pointers to learn whether there are arrays.
        char* text = reinterpret_cast<char*>(1);
        float *a, *b, *c, *d;
        EXPECT_EQ(PopAllocLabelArrays(&n, &text, &a, &b, &c, &d), 0) << n;
        EXPECT_EQ(text, nullptr) << n;
        EXPECT_EQ(a, nullptr) << n;
    }
    int32_t n = 2499;
    char* text;
    float *a, *b, *c, *d;
    ASSERT_EQ(PopAllocLabelArrays(&n, &text, &a, &b, &c, &d), 0);
    EXPECT_NE(text, nullptr);
    util::MemFree(text);
    PopFreeWorkArrays(&a, &b, &c, &d, nullptr);
}

TEST_F(SeriesDataTest, RangeArraysWithoutOutliersAndWithoutAMatrix) {
    float* arrays[5];
    float *outliers, *extremes;
    // This call must come before the load, while there is no current matrix. It fails and leaves
    // the array pointers null.
    EXPECT_NE(PopAllocRangeArrays(4, arrays, &outliers, &extremes), 0);  // no matrix
    EXPECT_EQ(arrays[0], nullptr);
    LoadAndCompute(Table({{"a", 23, {1, 2}}}), render::ChartType::Bars);
    ASSERT_EQ(PopAllocRangeArrays(4, arrays, &outliers, &extremes), 0);
    EXPECT_NE(arrays[4], nullptr);
    // Bars have no outliers or extremes, so those two pointers stay null although the call
    // succeeds, and just the five arrays need freeing.
    EXPECT_EQ(outliers, nullptr);
    EXPECT_EQ(extremes, nullptr);
    PopFreeWorkArrays(&arrays[0], &arrays[1], &arrays[2], &arrays[3], &arrays[4]);
}

TEST(StateResolvers, BodyRulesInTheirOrder) {
    render::CategoryTypeBlockRec b{};
    render::CategoryAxisRec axis{};
    render::ScaleAxisRec scale{};
    render::HorizAxisRec second{};
    render::LegendRec legend{};
    render::ChartHeaderRec header{};
    render::ChartOptionsRec options{};
    b.bodyState2 = 1;  // value labels to draw: the bars follow, the legend does not
    PopPropagateBodyStates(b, axis, scale, second, legend, header, options);
    EXPECT_EQ(b.bodyState1, 1);
    EXPECT_EQ(b.barEffectState, 1);
    // The legend record is used again by the next call, which marks it, so this has to be checked
    // first.
    EXPECT_EQ(legend.legendState, 0);

    render::CategoryTypeBlockRec p{};
    p.percentState = 1;
    PopPropagateBodyStates(p, axis, scale, second, legend, header, options);
    EXPECT_EQ(p.originState, 1);
    EXPECT_EQ(p.bodyState6, 1);
    EXPECT_EQ(p.outliersState, 1);
    EXPECT_EQ(scale.mintickstate, 1);
    EXPECT_EQ(legend.legendState, 1);
    EXPECT_EQ(p.bodyState4, 0);  // the label column is not marked by the percent scale

    render::CategoryTypeBlockRec s{};
    // A new axis record, so that the marks found on it come from the spacing rule and not from the
    // calls above.
    render::CategoryAxisRec axis2{};
    s.spacingState = 1;
    PopPropagateBodyStates(s, axis2, scale, second, legend, header, options);
    EXPECT_EQ(s.bodyState4, 1);
    EXPECT_EQ(axis2.labstate, 1);
    EXPECT_EQ(axis2.tickstate, 1);
    EXPECT_EQ(axis2.ttlstate, 0);
}

TEST(StateResolvers, PlotRulesInTheirOrder) {
    render::CategoryTypeBlockRec b{};
    render::CategoryAxisRec axis{};
    render::ScaleAxisRec scale{};
    render::HorizAxisRec second{};
    render::LegendRec legend{};
    b.dropLineState = 1;  // marks the labels, but the earlier label rule has been tested already
    PopPropagatePlotStates(b, axis, scale, second, legend, 2, 2);
    EXPECT_EQ(b.plotPartState2, 1);
    EXPECT_EQ(b.plotPartState5, 1);
    EXPECT_EQ(b.plotPartState3, 0);
    EXPECT_EQ(axis.labstate, 1);
    EXPECT_EQ(b.plotPartState7, 0);
    EXPECT_EQ(legend.legendState, 0);

    render::CategoryTypeBlockRec h{};
    // The block starts with no state set. What differs from the first call is the axis, which
    // still has labstate 1 from it, and the last two arguments, now 1 and 2 instead of 2 and 2.
    PopPropagatePlotStates(h, axis, scale, second, legend, 1, 2);
    EXPECT_EQ(h.plotPartState3, 1);
    EXPECT_EQ(h.plotPartState7, 1);
}

}  // namespace
}  // namespace charts::category::testing
