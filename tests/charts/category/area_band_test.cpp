// The band between two polylines: the geometric tests, the pieces and their codes, the area form
// and the failures, through the graphics dump.
#include "charts/category/area_band_internal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "band_dump.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"
#include "render/graphics_fixture.h"

namespace charts::category {
namespace {

using testing::Poly;
using testing::PolygonsOf;
using testing::Polys;
using testing::Pt;

constexpr BandTolerances kTol{0.001f, 0.01f, 0.0001f};

render::StyleItemRec Style(int32_t color) { return render::MakeStyleItem(color, 0, 1, color, 1); }

class AreaBand : public render::testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        gfx::OpenSegment("/plot");
        layout_.dataX0 = 0;
        layout_.dataX1 = 4;
        layout_.dataY0 = 0;
        layout_.dataY1 = 10;
        layout_.plotX0 = 1000;
        layout_.plotX1 = 9000;
        layout_.plotY0 = 1000;
        layout_.plotY1 = 5000;
    }
    void TearDown() override {
        gfx::CloseSegment();
        hostsvc::HeapSetAllocFailAfter(-1);
        GraphicsTest::TearDown();
    }
    // Fills the band of two polylines over x = 0, 1, ... with styles 2 and 3.
    int32_t Fill(const std::vector<float>& y1, const std::vector<float>& y2, int32_t orientation = 0) {
        return FillXY(Xs(y1.size()), y1, Xs(y2.size()), y2, orientation);
    }
    int32_t FillXY(const std::vector<float>& x1, const std::vector<float>& y1, const std::vector<float>& x2,
                   const std::vector<float>& y2, int32_t orientation = 0) {
        status_ = 0;
        PopFillBand(layout_, x1.data(), y1.data(), static_cast<int32_t>(x1.size()), x2.data(), y2.data(),
                    static_cast<int32_t>(x2.size()), Style(2), Style(3), &key1_, &key2_, 5, orientation, 0, 10,
                    &status_);
        return status_;
    }
    static std::vector<float> Xs(size_t n) {
        std::vector<float> x;
        for (size_t i = 0; i < n; ++i) x.push_back(static_cast<float>(i));
        return x;
    }

    render::PlotLayoutRec layout_{};
    int32_t key1_ = -7, key2_ = -7, status_ = 0;
};

TEST(BandGeometry, PointOnSegment) {
    struct Case {
        const char* name;
        BandPoint p, a, b;
        int32_t on;
    } cases[] = {
        {"middle of a slope", {1, 1}, {0, 0}, {2, 2}, 1},
        {"just off a slope", {1, 1.01f}, {0, 0}, {2, 2}, 0},
        {"beyond the end", {3, 3}, {0, 0}, {2, 2}, 0},
        {"on a flat segment", {1, 5}, {0, 5}, {2, 5}, 1},
        {"above a flat segment", {1, 5.1f}, {0, 5}, {2, 5}, 0},
        {"on a vertical segment", {1, 4}, {1, 3}, {1, 6}, 1},
        {"vertical, downwards", {1, 4}, {1, 6}, {1, 3}, 1},
        {"beside a vertical segment", {1.01f, 4}, {1, 3}, {1, 6}, 0},
        {"at the start point", {0, 0.005f}, {0, 0}, {2, 2}, 1},
        {"above the start point", {0, 0.5f}, {0, 0}, {2, 2}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BandPointOnSegment(c.p, c.a, c.b, kTol), c.on) << c.name;
}

TEST(BandGeometry, SegmentsTouchAndMeet) {
    // Crossing in the middle: the meeting point is found by halving to within the tolerance.
    EXPECT_EQ(BandSegmentsTouch({0, 0}, {2, 2}, {0, 2}, {2, 0}, kTol), 1);
    BandPoint c{};
    int32_t where = -1;
    BandSegmentMeet(&c, {0, 0}, {2, 2}, {0, 2}, {2, 0}, kTol, &where);
    EXPECT_NEAR(c.x, 1, 0.002);
    EXPECT_NEAR(c.y, 1, 0.002);
    EXPECT_EQ(where, 0);
    // Apart, and parallel.
    EXPECT_EQ(BandSegmentsTouch({0, 0}, {2, 2}, {0, 1}, {2, 3}, kTol), 0);
    EXPECT_EQ(BandSegmentsTouch({0, 0}, {1, 0}, {2, 0}, {3, 0}, kTol), 0);
    // Touching at an end: which end it is.
    BandSegmentMeet(&c, {0, 0}, {2, 2}, {0, 0}, {2, 0}, kTol, &where);
    EXPECT_EQ(where, 1);
    BandSegmentMeet(&c, {0, 5}, {2, 5}, {1, 5}, {2, 8}, kTol, &where);
    EXPECT_EQ(where, 2);
    EXPECT_EQ(c.x, 1);
    BandSegmentMeet(&c, {0, 0}, {2, 2}, {2, 2}, {3, 0}, kTol, &where);  // A2 is tested before B1
    EXPECT_EQ(where, 2);
    BandSegmentMeet(&c, {0, 0}, {2, 2}, {1, 3}, {2.5f, 2}, kTol, &where);
    EXPECT_EQ(where, 0);
    EXPECT_EQ((Pt{c.x, c.y}), (Pt{2, 2}));
}

TEST(BandGeometry, IndexRangeAndTolerances) {
    const float x[] = {0, 1, 2, 3, 4};
    int32_t lo = -1, hi = -1;
    BandIndexRange(&lo, &hi, x, 5, 0.5f, 3);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 3);
    BandIndexRange(&lo, &hi, x, 5, 9, 10);  // nothing at or after a: the last index
    EXPECT_EQ(lo, 4);
    EXPECT_EQ(hi, 4);
    // 0.001 x categories while below 1 and the curve has more points than categories.
    EXPECT_FLOAT_EQ(BandTolerancesFor(12, 200, 100, 0, 50).ex, 0.012f);
    EXPECT_FLOAT_EQ(BandTolerancesFor(12, 12, 12, 0, 50).ex, 0.0012f);
    EXPECT_FLOAT_EQ(BandTolerancesFor(1500, 1600, 10, 0, 50).ex, 0.16f);
    EXPECT_FLOAT_EQ(BandTolerancesFor(12, 12, 12, 0, 50).ey, 0.05f);
}

TEST_F(AreaBand, LinesThatNeverCrossGiveOnePieceInTheUpperStyle) {
    EXPECT_EQ(Fill({5, 6, 7}, {1, 2, 1}), 0);
    ASSERT_GT(key1_, 0);
    ASSERT_GT(key2_, 0);
    // From the common start along line 1, through the end point (the mean of the two last
    // values), back along line 2.
    EXPECT_EQ(PolygonsOf(key1_), (Polys{{{0, 5}, {1, 6}, {2, 7}, {2, 4}, {2, 1}, {1, 2}, {0, 1}}}));
    EXPECT_TRUE(PolygonsOf(key2_).empty());
    const std::string dump = Dump(gfx::FullPathOf(key1_));
    EXPECT_NE(dump.find("modelling matrix"), std::string::npos) << dump;
    EXPECT_NE(dump.find(" 243000)"), std::string::npos) << dump;  // order 1700 at every point
    // The second line on top: the piece goes to the second segment.
    Fill({1, 2, 1}, {5, 6, 7});
    EXPECT_TRUE(PolygonsOf(key1_).empty());
    EXPECT_EQ(PolygonsOf(key2_).size(), 1u);
}

TEST_F(AreaBand, LinesThatCrossTwiceGiveThreePiecesOfAlternatingCodes) {
    // Line 1 above, below between x = 1 and 3, above again.
    EXPECT_EQ(Fill({4, 2, 0, 2, 4}, {2, 2.5f, 3, 2.5f, 2}), 0);
    const Polys first = PolygonsOf(key1_), second = PolygonsOf(key2_);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 1u);
    // The middle piece starts and ends where the lines meet.
    const Poly& middle = second[0];
    EXPECT_NEAR(middle.front().x, 0.8, 0.01);
    EXPECT_NEAR(middle.front().y, 2.4, 0.01);
    EXPECT_EQ(middle[1], (Pt{1, 2}));
    EXPECT_NEAR(middle[4].x, 3.2, 0.01);
}

TEST_F(AreaBand, TheAreaFormKeepsOnlyWhereTheFirstLineIsAbove) {
    const std::vector<float> x = Xs(5), top = {4, 2, 0, 2, 4}, base = {2, 2.5f, 3, 2.5f, 2};
    int32_t key = -7, status = 0;
    EXPECT_EQ(PopFillArea(layout_, x.data(), top.data(), 5, x.data(), base.data(), 5, Style(4), &key, 0, 0, 10, 5,
                          &status),
              0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(PolygonsOf(key).size(), 2u);
    // The segment of the pieces below the base is gone: one sub-segment stays.
    const std::string plot = Dump("/plot");
    size_t children = 0;
    for (size_t at = 0; (at = plot.find("\n  segment ", at)) != std::string::npos; ++at) ++children;
    EXPECT_EQ(children, 1u) << plot;
}

TEST_F(AreaBand, CoincidingStretchesGiveNoPiece) {
    // Equal on x = 0..2, then line 1 rises: one piece from where they part.
    Fill({1, 1, 1, 3, 5}, {1, 1, 1, 1, 1});
    const Polys first = PolygonsOf(key1_);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].front(), (Pt{2, 1}));
    EXPECT_TRUE(PolygonsOf(key2_).empty());
    // Equal everywhere: no piece at all.
    Fill({1, 2, 3}, {1, 2, 3});
    EXPECT_TRUE(PolygonsOf(key1_).empty());
    EXPECT_TRUE(PolygonsOf(key2_).empty());
}

TEST_F(AreaBand, DifferentRangesAreCutAndFewerThanTwoPointsDrawNothing) {
    // Line 2 starts at x = 1 and ends at 3: the band runs from the start of line 1 to x = 3.
    Fill(std::vector<float>(5, 5.0f), {}, 0);
    EXPECT_EQ(key1_, -7);
    FillXY({0, 1, 2, 3, 4}, {5, 5, 5, 5, 5}, {1, 2, 3}, {1, 1, 1});
    const Polys first = PolygonsOf(key1_);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].front(), (Pt{0, 5}));
    EXPECT_EQ(first[0][4], (Pt{3, 3}));  // the end case: the mean of the two last values
    // A common range of one point: the cells stay as they were.
    key1_ = key2_ = -7;
    FillXY({0, 1}, {5, 5}, {1, 2}, {1, 1});
    EXPECT_EQ(key1_, -7);
    EXPECT_EQ(key2_, -7);
}

TEST_F(AreaBand, PiecesOfTheHorizontalChartAreTurned) {
    Fill({5, 6}, {1, 2}, 1);
    EXPECT_EQ(PolygonsOf(key1_), (Polys{{{5, 0}, {6, -1}, {4, -1}, {2, -1}, {1, 0}}}));
}

TEST_F(AreaBand, LongCurvesAreNotFilledAndReportNoError) {
    std::vector<float> top(1351, 5.0f), base(1351, 1.0f);
    EXPECT_EQ(Fill(top, base), 0);
    EXPECT_EQ(key1_, 0);
    EXPECT_EQ(key2_, 0);
    top.pop_back();
    base.pop_back();
    EXPECT_EQ(Fill(top, base), 0);
    EXPECT_EQ(PolygonsOf(key1_).size(), 1u);
    EXPECT_EQ(PolygonsOf(key1_)[0].size(), 1 + 1349 + 1 + 1350u);
}

TEST_F(AreaBand, NoMemoryIsStatusOne) {
    // The piece tables.
    hostsvc::HeapSetAllocFailAfter(3);
    EXPECT_EQ(Fill({5, 6, 7}, {1, 2, 1}), 1);
    EXPECT_EQ(key1_, 0);
    // Each array of a piece, the point array included: status 1, the segment left empty.
    for (int32_t failAfter : {9, 10, 11}) {
        hostsvc::HeapSetAllocFailAfter(failAfter);
        EXPECT_EQ(Fill({5, 6, 7}, {1, 2, 1}), 1) << failAfter;
        hostsvc::HeapSetAllocFailAfter(-1);
        EXPECT_TRUE(PolygonsOf(key1_).empty()) << failAfter;
        EXPECT_EQ(key2_, 0) << failAfter;
    }
    int32_t key = 0, status = 0;
    const float x[] = {0, 1}, y1[] = {5, 5}, y2[] = {1, 1};
    hostsvc::HeapSetAllocFailAfter(9);
    EXPECT_EQ(PopFillArea(layout_, x, y1, 2, x, y2, 2, Style(2), &key, 0, 0, 10, 2, &status), 9);
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace charts::category
