// The drawing steps of the scatter engine as the graphics tree holds them: markers with their
// handles, sunflowers, spikes, step and curve lines, long curves, legend entries and the squared
// plot.
#include <gtest/gtest.h>

#include <cmath>

#include "charts/scatter/scatter_driver_internal.h"
#include "charts/scatter/scatter_lines_internal.h"
#include "charts/scatter/scatter_smooth_internal.h"
#include "charts/scatter/scatter_subgroups_internal.h"
#include "platform/graphics/geometry.h"
#include "render/geometry_inserts.h"
#include "render/legend_record.h"
#include "render/scatter_mapping.h"
#include "util/memory.h"
#include "scatter_fixture.h"

namespace charts::scatter::testing {
namespace {

// Each test loads a small data set through the fixture, runs one drawing step into the open
// segment and then reads back what the step left there. The steps store the keys of their segments
// in the type block or its subgroup records, and Items, Count and Handles look inside those
// segments. Lines turns plot positions back into data units, so the expected values can be read as
// points of the data. The block, layout and header belong to the fixture, and a subgroup has to be
// taken after the load, because the set-up frees the earlier subgroups.
class ScatterDraw : public ScatterFixture {
protected:
    // The handle markers that one line with handles carries.
    static int32_t HandlesOfOneLine() {
        // One line is drawn into a segment of its own, counted and deleted, so a test can express
        // its expected total as a number of lines and leaves no extra geometry behind.
        const gfx::Key key = gfx::OpenSegment("one line");
        render::GeoInsertLineOptHandles(0, 0, 0, 1, 1, 0, kLineDepth, 1);
        gfx::CloseSegment();
        const int32_t n = Handles(key);
        gfx::DeleteByKey(key);
        return n;
    }
    // The end points of the lines of a segment, in data units.
    std::vector<std::array<double, 4>> Lines(int32_t key) const {
        std::vector<std::array<double, 4>> out;
        for (int32_t line : Items(key, "line")) {
            std::vector<gfx::Point> p;
            gfx::ShowGeometryPoints(line, &p);
            // The inverse of the linear map from data to plot. With a plot from 1000 to 9000, a
            // position of 5000 is halfway and gives the middle of the data window.
            auto back = [&](const gfx::Point& q, double* x, double* y) {
                *x = layout.dataX0 + (q.x - layout.plotX0) / (layout.plotX1 - layout.plotX0) * (layout.dataX1 - layout.dataX0);
                *y = layout.dataY0 + (q.y - layout.plotY0) / (layout.plotY1 - layout.plotY0) * (layout.dataY1 - layout.dataY0);
            };
            std::array<double, 4> l{};
            back(p[0], &l[0], &l[1]);
            back(p[1], &l[2], &l[3]);
            // Going through plot units and back leaves small errors in the last digits. Rounding
            // to thousandths removes them, so the tests can compare whole lists for equality.
            for (double& v : l) v = std::round(v * 1000) / 1000;
            out.push_back(l);
        }
        return out;
    }
};

TEST_F(ScatterDraw, TwelveMarkersOfWhichTheFirstTenCarryHandles) {
    std::vector<support::Record> points = {rec::SeriesCount(2)};
    // Every x differs, so no two points coincide although the y values repeat after five.
    for (int i = 0; i < 12; ++i) points.push_back(rec::Point(1, i, i % 5));
    LoadPoints(points);
    RecordDraw d = Draw(1);
    ScatterDrawMarkers(d);
    const int32_t key = block().groups[1].markersKey;
    EXPECT_EQ(Count(key, "marker"), 12);
    // Four handles on each of the first ten markers give 40. The last two are drawn but add none,
    // where twelve full sets would be 48.
    EXPECT_EQ(Handles(key), 10 * 4);
}

TEST_F(ScatterDraw, AutomaticPetalsOfCellsOfThreeSevenAndTwentyFive) {
    std::vector<support::Record> points = {rec::SeriesCount(2)};
    for (int i = 0; i < 3; ++i) points.push_back(rec::Point(1, 1, 1));
    for (int i = 0; i < 7; ++i) points.push_back(rec::Point(1, 5, 5));
    for (int i = 0; i < 25; ++i) points.push_back(rec::Point(1, 9, 9));
    LoadPoints(points);
    block().sunflowerMode = 1;
    block().petalMode = 0;
    RecordDraw d = Draw(1);
    ScatterDrawSunflowers(d);
    EXPECT_EQ(header.errorCode, 0);
    EXPECT_EQ(block().petalsScaled, 1);
    // The automatic choice takes the smallest cell count, 3, as the points of one petal.
    EXPECT_FLOAT_EQ(block().pointsPerPetal, 3.0f);
    const int32_t key = block().groups[1].markersKey;
    EXPECT_EQ(Count(key, "marker"), 3);  // one a cell, the first a plain marker
    // Counts divided by 3 and rounded down: 3 gives one petal, which is drawn as the plain marker
    // without lines, 7 gives 2 and 25 gives 8.
    EXPECT_EQ(Count(key, "line"), 0 + 2 + 8);

    // A grid size from a chart file outside 1 to 45 draws no flowers.
    block().sunflowerGrid = 46;
    // The error code was still 0 after the first drawing, so the 1 checked below comes from this
    // call.
    ScatterDrawSunflowers(d);
    EXPECT_EQ(header.errorCode, 1);
}

// Fractional weights: the smallest cell count 0.3 would make 0 points a petal.
TEST_F(ScatterDraw, PetalsOfFractionalWeightsStandForAPointAtLeast) {
    std::vector<support::Record> points = {rec::SeriesCount(2), rec::CaseWeightLabel(1, "Weight"),
                                           rec::Point(1, 1, 1)};
    for (int i = 0; i < 30; ++i) points.push_back(rec::Point(1, 9, 9));
    // The weight belongs to case 1, the lone point at (1, 1). The other thirty cases have no
    // weight record and count as 1 each.
    points.push_back(rec::CaseWeight(1, 0.3));
    LoadPoints(points);
    block().sunflowerMode = 1;
    block().petalMode = 0;
    RecordDraw d = Draw(1);
    ScatterDrawSunflowers(d);
    EXPECT_EQ(header.errorCode, 0);
    EXPECT_FLOAT_EQ(block().pointsPerPetal, 1.0f);
    // All thirty lines come from the cell at (9, 9), 30 / 1. The cell of weight 0.3 does not reach
    // one petal and adds no line.
    EXPECT_EQ(Count(block().groups[1].markersKey, "line"), 30);  // a petal a point
}

TEST_F(ScatterDraw, TenSpikesCarryHandlesOnTheFirstOfEveryThree) {
    std::vector<support::Record> points = {rec::SeriesCount(2)};
    for (int i = 0; i < 10; ++i) points.push_back(rec::Point(1, i, i));
    LoadPoints(points);
    block().showSpikes = 1;
    // Taken after LoadPoints, since its set-up frees and rebuilds the subgroups; a reference from
    // before the load would dangle.
    ScatterSubgroupRec& g = block().groups[1];
    g.meanShown = g.spikesShown = 1;
    RecordDraw d = Draw(1);
    // One call draws both the mean line and the spikes, each into a segment with its own key.
    ScatterDrawMeanLine(d);
    EXPECT_EQ(Count(g.meanKey, "line"), 1);
    EXPECT_EQ(Count(g.spikesKey, "line"), 10);
    EXPECT_EQ(Handles(g.spikesKey), 4 * HandlesOfOneLine());  // spikes 0, 3, 6 and 9
    const auto lines = Lines(g.meanKey);
    // Element 1 is the y of the line's first end, and the y values 0 to 9 average 4.5.
    EXPECT_DOUBLE_EQ(lines[0][1], 4.5);  // the mean of Y across the plot
}

TEST_F(ScatterDraw, CaseLabelsAbovePointsInsideThePlot) {
    LoadPoints({rec::SeriesCount(2), rec::ItemType(2), rec::NamedPoint(1, 1, 1, "low"), rec::NamedPoint(1, 5, 5, "mid"),
                rec::NamedPoint(1, 9, 9, "high"), rec::NamedPoint(1, 4, -99, "missing")});
    // The set-up has to turn the labels on from the loaded data; the test does not set the flag
    // itself.
    ASSERT_EQ(block().showLabels, 1);
    // The data window put so that the top point lies 100 plot units below the plot's top: its
    // label, 140 above it, would lie outside the plot.
    const double h = layout.plotY1 - layout.plotY0;
    // Solved from the linear map so that y = 9 lands at h - 100 above the plot's bottom. With a
    // plot from 1000 to 9000 that is 8900, and a label 140 higher would sit at 9040, past the top.
    layout.dataY1 = static_cast<float>(layout.dataY0 + (9 - layout.dataY0) * h / (h - 100));
    ScatterDrawPointLabels(block(), Axes(), layout, extra, options, header);
    EXPECT_EQ(header.errorCode, 0);
    std::vector<std::string> texts;
    for (int32_t t : Items(block().labelsKey, "text")) {
        gfx::Point at;
        std::string text;
        gfx::ShowText(t, &at, &text);
        texts.push_back(text);
    }
    // "high" is dropped for its position and "missing" because its y is the system-missing value
    // -99. The two that remain keep the order of the points.
    EXPECT_EQ(texts, (std::vector<std::string>{"low", "mid"}));
}

TEST_F(ScatterDraw, StepFormsThroughTheirPoints) {
    using L = std::vector<std::array<double, 4>>;
    // Types 10 and 12 hold a point's y until the next x, and 12 adds the vertical risers,
    // including the last one down to (4, 2). Type 7 changes level midway between two points, at x
    // = 1 for points at 0 and 2.
    struct Case {
        int32_t type;
        std::vector<std::pair<double, double>> points;
        L lines;
        int32_t mode, risers;
    } cases[] = {
        {10, {{1, 1}, {2, 3}, {4, 2}}, {{1, 1, 2, 1}, {2, 3, 4, 3}}, 1, 0},
        {12, {{1, 1}, {2, 3}, {4, 2}}, {{1, 1, 2, 1}, {2, 1, 2, 3}, {2, 3, 4, 3}, {4, 3, 4, 2}}, 1, 1},
        {7, {{0, 0}, {2, 2}}, {{0, 0, 1, 0}, {1, 0, 1, 2}, {1, 2, 2, 2}}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<support::Record> points = {rec::SeriesCount(2)};
        for (const auto& p : c.points) points.push_back(rec::Point(1, p.first, p.second));
        LoadPoints(points);
        ScatterSubgroupRec& g = block().groups[1];
        g.interpolation = c.type;
        RecordDraw d = Draw(1);
        ScatterDrawInterpolationLine(d);
        EXPECT_EQ(Lines(g.lineKey), c.lines);
        EXPECT_EQ(g.stepMode, c.mode);
        EXPECT_EQ(g.stepRisers, c.risers);
        // The reference g ends here; the next round loads again and takes a new one.
        ScatterFreeSubgroups(block());
    }
}

TEST_F(ScatterDraw, CubicCurveThroughFourPointsInFifteenPieces) {
    LoadPoints({rec::SeriesCount(2), rec::Point(1, 1, 1), rec::Point(1, 2, 4), rec::Point(1, 3, 2), rec::Point(1, 4, 5)});
    ScatterSubgroupRec& g = block().groups[1];
    g.interpolation = 3;
    RecordDraw d = Draw(1);
    ScatterDrawInterpolationLine(d);
    const auto lines = Lines(g.lineKey);
    ASSERT_EQ(lines.size(), 15u);  // 3 x (k + 1) with k = 4
    // Through every point: the pieces that end at the data points.
    EXPECT_EQ((std::array<double, 2>{lines[4][2], lines[4][3]}), (std::array<double, 2>{2, 4}));
    // Each of the three spans takes five pieces, so piece 4 ends the first span, piece 9 the
    // second and piece 14 the last.
    EXPECT_EQ((std::array<double, 2>{lines[9][2], lines[9][3]}), (std::array<double, 2>{3, 2}));
    EXPECT_EQ((std::array<double, 2>{lines[14][2], lines[14][3]}), (std::array<double, 2>{4, 5}));
}

TEST_F(ScatterDraw, LongCurvesGoInPolylinesOfTwoThousandPoints) {
    std::vector<float> x(4500), y(4500);
    for (int i = 0; i < 4500; ++i) x[i] = y[i] = static_cast<float>(i);
    const gfx::Key key = gfx::OpenSegment("curve");
    ScatterDrawCurvePoints(x.data(), y.data(), 4500, layout);
    gfx::CloseSegment();
    std::vector<size_t> sizes;
    for (int32_t line : Items(key, "polyline")) {
        std::vector<gfx::Point> p;
        gfx::ShowGeometryPoints(line, &p);
        sizes.push_back(p.size());
    }
    // Neighbouring polylines share their joint, or the curve would show gaps. They run over points
    // 0 to 1999, 1999 to 3998 and 3998 to 4499, so the sizes add up to 4502, two more than the
    // points.
    EXPECT_EQ(sizes, (std::vector<size_t>{2000, 2000, 502}));
}

TEST_F(ScatterDraw, InterpolatingCurvePointsByLineLength) {
    ScatterFitOptionsRec options{};
    // The longer the line, the fewer pieces between neighbours: 149 x 5 + 1 = 746, 499 x 2 + 1 =
    // 999 and 1499 x 1 + 1 = 1500.
    for (const auto& [n, expected] : std::vector<std::pair<int32_t, int32_t>>{{150, 746}, {500, 999}, {1500, 1500}}) {
        std::vector<float> x(n), y(n), w(n, 1.0f);
        for (int i = 0; i < n; ++i) x[i] = static_cast<float>(i), y[i] = static_cast<float>(i % 7);
        float* cx = nullptr;
        float* cy = nullptr;
        int32_t count = 0, error = 0;
        ScatterSmoothDispatch(x.data(), y.data(), w.data(), n, &options, 2, 4, &cx, &cy, &count, &error, header);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(count, expected) << n;
        // The call hands over both arrays, and the caller has to release them in every round.
        util::MemFree(cx);
        util::MemFree(cy);
    }
}

// Reads the entries through itemMap, so the result has the order shown in the legend, not the
// order of storage. A second line is joined with a slash, and a null first line reads as empty.
std::vector<std::string> EntryTexts(const LegendRec& l) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < l.shownItems; ++i) {
        const render::LegendEntryRec* e = l.entries[l.itemMap[i]];
        out.push_back(std::string(e->line1 ? e->line1 : "") + (e->line2 ? "/" + std::string(e->line2) : ""));
    }
    return out;
}

TEST_F(ScatterDraw, LegendEntriesOfSplitAndPairMode) {
    LoadPoints({rec::SeriesCount(3), rec::ItemType(1), rec::ColumnLabel(1, "a"), rec::ColumnLabel(2, "b"),
                rec::ColumnLabel(3, "c"), rec::Point(1, 1, 2), rec::Point(2, 3, 4), rec::Point(3, 5, 6)});
    LegendRec legend{};
    ScatterBuildSubgroups(block(), legend, header);
    ScatterLegendEntryMap(block(), legend);
    EXPECT_EQ(EntryTexts(legend), (std::vector<std::string>{"a", "b", "c"}));
    block().fitWhole = 1;  // a whole-population fit adds its entry first
    ScatterLegendEntryMap(block(), legend);
    EXPECT_EQ(EntryTexts(legend), (std::vector<std::string>{kTotalPopulation, "a", "b", "c"}));
    // The flags add up from step to step: fitWhole is still 1 here, which is why the total entry
    // remains when the groups are merged.
    block().groupsMerged = 1;
    ScatterLegendEntryMap(block(), legend);
    EXPECT_EQ(EntryTexts(legend), (std::vector<std::string>{kTotalPopulation}));
    block().sunflowerMode = 1;
    ScatterLegendEntryMap(block(), legend);
    // Sunflowers empty the legend even with the whole-population fit still on.
    EXPECT_EQ(legend.shownItems, 0);
    render::LegendRecFree(legend);

    // Six columns taken two by two make three pairs, hence three entries; the first one shown is
    // entry 1, not entry 0.
    LoadPairs({{1, 2}, {10, 20}, {3, 4}, {30, 40}, {5, 6}, {50, 60}});
    LegendRec pairs{};
    ScatterBuildSubgroups(block(), pairs, header);
    ScatterLegendEntryMap(block(), pairs);
    EXPECT_EQ(pairs.shownItems, 3);
    EXPECT_EQ(pairs.itemMap[0], 1);
    EXPECT_EQ(pairs.titleLength, 0);
    render::LegendRecFree(pairs);
}

TEST_F(ScatterDraw, SquarePlotOfTenByAHundred) {
    render::PlotLayoutRec l{};
    l.winX1 = l.winY1 = 10000;
    l.plotX0 = l.plotY0 = 1000;
    l.plotX1 = l.plotY1 = 9000;
    // The y axis needs 8000 / 100 = 80 plot units for one data unit. At that scale the x range of
    // 10 is 800 wide, centred on 5000, which gives 4600 to 5400.
    ScatterSquarePlot(l, 0, 10, 0, 100);
    EXPECT_FLOAT_EQ(l.plotY0, 1000);
    EXPECT_FLOAT_EQ(l.plotY1, 9000);
    EXPECT_FLOAT_EQ(l.plotX0, 4600);
    EXPECT_FLOAT_EQ(l.plotX1, 5400);
    // The fractions have to follow the new edges: 4600 of a window width of 10000.
    EXPECT_FLOAT_EQ(l.plotFracX0, 0.46f);
    render::PlotLayoutRec flat = l;
    ScatterSquarePlot(flat, 0, 0, 0, 100);  // an axis range of no width leaves the plot as it is
    EXPECT_FLOAT_EQ(flat.plotX0, l.plotX0);
}

}  // namespace
}  // namespace charts::scatter::testing
