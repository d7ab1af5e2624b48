// The band of a pair of lines: the curves trimmed, merged and resampled onto common positions,
// and the band drawn through the passes, split where the lines cross.
#include "charts/category/paired_lines_band_internal.h"

#include <algorithm>
#include <vector>

#include "band_dump.h"
#include "charts/category/category_memory_internal.h"
#include "group_fixture.h"

namespace charts::category::testing {
namespace {

// Checks the curve helpers on hand-made curves first, without a chart, then the finished band
// through compute and draw. The helpers change a curve in place, and its arrays belong to the
// curve until PairCurveFree releases them. In the chart tests the band is read back as polygons
// from the area segments of the two lines, where a stretch lies in the area of the line that is on
// top.
PairCurveRec Curve(const std::vector<float>& x, const std::vector<float>& y) {
    PairCurveRec c{static_cast<int32_t>(x.size()), PopAllocArray<float>(static_cast<int64_t>(x.size()), 4),
                   PopAllocArray<float>(static_cast<int64_t>(x.size()), 4), 0};
    // y is read up to the length of x, so both lists must be equally long.
    for (size_t i = 0; i < x.size(); ++i) {
        c.x[i] = x[i];
        c.y[i] = y[i];
    }
    return c;
}

// Copies only the first count points, so a trimmed curve is compared by what it still holds.
std::vector<float> Xs(const PairCurveRec& c) { return std::vector<float>(c.x, c.x + c.count); }
std::vector<float> Ys(const PairCurveRec& c) { return std::vector<float>(c.y, c.y + c.count); }

// The curve is y = 10x, so a cut at 1.5 must move a point to (1.5, 15). A cut that would leave
// nothing returns 0 and keeps the curve as it was; a cut at or outside the near end returns 1, and
// outside it changes nothing.
TEST(PairCurves, TrimStartAndEndMovePointsOntoTheCut) {
    struct Case {
        const char* name;
        bool start;
        float at;
        int32_t result;
        std::vector<float> x, y;
    } cases[] = {
        {"start between points", true, 1.5f, 1, {1.5f, 2, 3}, {15, 20, 30}},
        {"start on a point", true, 1, 1, {1, 2, 3}, {10, 20, 30}},
        {"start before the curve", true, -1, 1, {0, 1, 2, 3}, {0, 10, 20, 30}},
        {"start after the curve", true, 5, 0, {0, 1, 2, 3}, {0, 10, 20, 30}},
        {"end between points", false, 2.5f, 1, {0, 1, 2, 2.5f}, {0, 10, 20, 25}},
        {"end on a point", false, 2, 1, {0, 1, 2}, {0, 10, 20}},
        {"end after the curve", false, 3, 1, {0, 1, 2, 3}, {0, 10, 20, 30}},
        {"end before the curve", false, -1, 0, {0, 1, 2, 3}, {0, 10, 20, 30}},
    };
    for (const Case& c : cases) {
        // Trimming works in place, so each case needs a new curve.
        PairCurveRec curve = Curve({0, 1, 2, 3}, {0, 10, 20, 30});
        EXPECT_EQ(c.start ? CurveTrimStart(curve, c.at) : CurveTrimEnd(curve, c.at), c.result) << c.name;
        EXPECT_EQ(Xs(curve), c.x) << c.name;
        EXPECT_EQ(Ys(curve), c.y) << c.name;
        PairCurveFree(curve);
    }
}

TEST(PairCurves, MergeAndResample) {
    PairCurveRec a = Curve({0, 1, 3}, {0, 10, 30}), b = Curve({0, 2, 3}, {5, 5, 8});
    int32_t n = 0;
    // The merged list is the sorted union: 0 and 3 occur in both curves but are listed once, which
    // gives 4 positions.
    float* list = CurveMergePositions(a, b, &n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<float>(list, list + n), (std::vector<float>{0, 1, 2, 3}));
    // Resampling grows b from 3 to 4 points; the new one at 1 lies between (0, 5) and (2, 5) and
    // gets 5.
    CurveResample(b, list, n);
    EXPECT_EQ(Xs(b), (std::vector<float>{0, 1, 2, 3}));
    EXPECT_EQ(Ys(b), (std::vector<float>{5, 5, 5, 8}));
    // The position list is a block of its own that no curve owns, so it is freed separately.
    PopBlockFree(list);
    PairCurveFree(a);
    PairCurveFree(b);
}

TEST(PairCurves, AlignCutsToTheCommonRangeOrEmptiesBoth) {
    PairCurveRec a = Curve({0, 1, 2, 3}, {0, 10, 20, 30}), b = Curve({1.5f, 2.5f, 4}, {1, 2, 3});
    // The curves span 0 to 3 and 1.5 to 4, so both are cut to 1.5 to 3 and then share the
    // positions of either curve inside that range.
    PopPairAlign(a, b);
    EXPECT_EQ(Xs(a), (std::vector<float>{1.5f, 2, 2.5f, 3}));
    EXPECT_EQ(Ys(a), (std::vector<float>{15, 20, 25, 30}));
    EXPECT_EQ(Xs(b), (std::vector<float>{1.5f, 2, 2.5f, 3}));
    ASSERT_EQ(b.count, 4);
    // Position 2 is half-way between b's points (1.5, 1) and (2.5, 2).
    EXPECT_EQ(Ys(b)[1], 1.5f);
    EXPECT_NEAR(Ys(b)[3], 2 + 0.5 / 1.5, 1e-6);  // the end moved onto 3
    PairCurveFree(a);
    PairCurveFree(b);
    // The ranges 0 to 1 and 2 to 3 do not meet, so both counts drop to 0; the curves are still
    // freed afterwards.
    PairCurveRec c = Curve({0, 1}, {0, 1}), d = Curve({2, 3}, {0, 1});
    PopPairAlign(c, d);
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(d.count, 0);
    PairCurveFree(c);
    PairCurveFree(d);
}

// Paired lines through the passes and the category body.
class PairBand : public GroupChartTest {};

TEST_F(PairBand, CrossingLinesSplitTheirBandAtTheMeetingPoint) {
    LoadGroups(12, {TwoLayers("g", {1, 2, 5}, {4, 3, 2})}, Categories(3));
    Draw(render::ChartType::PairedLines);
    ASSERT_EQ(H().errorCode, 0);
    // Before the crossing the second line is on top: that stretch is the second line's area.
    const Polys second = PolygonsOf(Pop(1).aresid), first = PolygonsOf(Pop(0).aresid);
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(first.size(), 1u);
    // Between categories 1 and 2 the lines run as 2 + 3t and 3 - t; they are equal at t = 0.25,
    // which gives x 1.25 and y 2.75.
    const Pt meeting{1.25f, 2.75f};
    // The outline follows the lower line to the meeting point and returns along the upper one.
    EXPECT_EQ(second[0], (Poly{{0, 1}, {1, 2}, meeting, {1, 3}, {0, 4}}));
    EXPECT_NEAR(first[0].front().x, meeting.x, 0.002);
    EXPECT_NEAR(first[0].front().y, meeting.y, 0.002);
    EXPECT_EQ(first[0][1], (Pt{2, 5}));
    // The two stretches carry the styles of their lines' areas.
    const std::string dump = gfx::DumpTree(gfx::FullPathOf(Pop(0).aresid));
    EXPECT_NE(dump.find("faces=index " + std::to_string(Pop(0).lnaapt->fillColor)), std::string::npos) << dump;
}

TEST_F(PairBand, LinesThatNeverCrossGiveOneStretchInTheUpperLinesStyle) {
    LoadGroups(12, {TwoLayers("g", {1, 2, 1}, {4, 5, 6})}, Categories(3));
    Draw(render::ChartType::PairedLines);
    ASSERT_EQ(H().errorCode, 0);
    // The second line is higher in all three categories, so the first line's area gets no polygon.
    EXPECT_TRUE(PolygonsOf(Pop(0).aresid).empty());
    EXPECT_EQ(PolygonsOf(Pop(1).aresid).size(), 1u);
    // Drawn again, the area segments are made anew: still one stretch.
    B().plotPartState2 = render::kStateToDraw;
    DrawAgain();
    EXPECT_EQ(PolygonsOf(Pop(1).aresid).size(), 1u);
}

TEST_F(PairBand, LinesOverDifferentCategoriesAreCutToTheirCommonRange) {
    LoadGroups(12, {TwoLayers("g", {kMissing, 2, 3, kMissing}, {1, 4, 4, 5})}, Categories(4));
    Draw(render::ChartType::PairedLines);
    ASSERT_EQ(H().errorCode, 0);
    const Polys band = PolygonsOf(Pop(1).aresid);
    ASSERT_EQ(band.size(), 1u);
    // Both start outside the categories 0 to 3, so the first point replaces them.
    float lo = 99, hi = -99;
    for (const Pt& p : band[0]) {
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
    }
    // The first line has values only at categories 1 and 2, and the second line's values at 0 and
    // 3 must not widen the band.
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
}

}  // namespace
}  // namespace charts::category::testing
