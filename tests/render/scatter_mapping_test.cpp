// The data-to-plot maps of points and point arrays.
#include "render/scatter_mapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace render {
namespace {

// Builds a layout with a plot area 10000 wide and 8000 high. Its low corner is off zero on both
// axes, so a map that forgets to add the origin gives wrong numbers.
PlotLayoutRec Layout(float dx0, float dx1, float dy0, float dy1) {
    PlotLayoutRec l{};
    l.dataX0 = dx0, l.dataX1 = dx1, l.dataY0 = dy0, l.dataY1 = dy1;
    l.plotX0 = 2000, l.plotX1 = 12000, l.plotY0 = 1000, l.plotY1 = 9000;
    return l;
}

TEST(ScatterDataToPlot, MapsTheDataWindowOntoThePlotArea) {
    const PlotLayoutRec l = Layout(0, 100, -10, 10);
    float x = 0, y = 0;
    // x is halfway through 0..100, so 2000 + 0.5 x 10000 = 7000. y is 10 above the low end of a
    // window of 20, so 1000 + 0.5 x 8000 = 5000.
    ScatterDataToPlot(50, 0, &x, &y, l);
    EXPECT_FLOAT_EQ(x, 7000);
    EXPECT_FLOAT_EQ(y, 5000);
    ScatterDataToPlot(150, -20, &x, &y, l);  // outside the window: outside the plot, not clamped
    EXPECT_FLOAT_EQ(x, 17000);
    EXPECT_FLOAT_EQ(y, -3000);
}

TEST(ScatterDataToPlot, ZeroWidthWindowMapsOntoTheLowEdge) {
    const PlotLayoutRec l = Layout(5, 5, 3, 3);
    float x = -1, y = -1;
    // The point lies off the window on both axes, yet the result is the low edge: with a width of
    // zero there is no factor to divide out.
    ScatterDataToPlot(7, 1, &x, &y, l);
    EXPECT_FLOAT_EQ(x, 2000);
    EXPECT_FLOAT_EQ(y, 1000);
}

struct Mapped {
    std::vector<float> x, y;
    int32_t kept;
    int32_t answer;
};
// Runs the array map onto a plot of 100 by 1000. Outputs start at -1 and kept at -7, so values
// that were not written stand out. The outputs are as long as the inputs, the most that can be
// kept.
Mapped Map(std::vector<float> x, std::vector<float> y, int32_t drop, float dx0 = 0, float dx1 = 10) {
    Mapped m{std::vector<float>(x.size(), -1), std::vector<float>(y.size(), -1), -7, 0};
    const int32_t n = static_cast<int32_t>(x.size());
    const float dy0 = 0, dy1 = 10, px0 = 0, px1 = 100, py0 = 0, py1 = 1000;
    m.answer = ScatterMapPointsToPlot(&n, x.data(), y.data(), m.x.data(), m.y.data(), &dx0, &dx1, &dy0, &dy1, &px0,
                                      &px1, &py0, &py1, &drop, &m.kept);
    return m;
}

TEST(ScatterMapPointsToPlot, MapsEveryPointWithoutTheDropFlag) {
    // The factors are 10 for x and 100 for y, so 20 lands at 200 and -1 at -100, both outside the
    // plot.
    const Mapped m = Map({0, 5, 20}, {10, 2.5f, -1}, 0);
    EXPECT_EQ(m.kept, 3);
    EXPECT_EQ(m.answer, 3);
    EXPECT_EQ(m.x, (std::vector<float>{0, 50, 200}));
    EXPECT_EQ(m.y, (std::vector<float>{1000, 250, -100}));
}

TEST(ScatterMapPointsToPlot, DropFlagKeepsPointsOnTheEdgesInOrder) {
    // The second point fails on x and the fourth on y. The other three move up to the front in
    // their old order, and only those first three outputs are compared.
    const Mapped m = Map({0, 11, 10, 5, 3}, {0, 5, 10, -0.5f, 4}, 1);
    EXPECT_EQ(m.kept, 3);
    EXPECT_EQ(m.answer, 3);
    EXPECT_EQ(std::vector<float>(m.x.begin(), m.x.begin() + 3), (std::vector<float>{0, 100, 30}));
    EXPECT_EQ(std::vector<float>(m.y.begin(), m.y.begin() + 3), (std::vector<float>{0, 1000, 400}));
}

// The rounded factor carries a point on the window's far edge a float step beyond the plot's edge:
// it is still kept, on the edge.
TEST(ScatterMapPointsToPlot, DropFlagKeepsThePointOnTheFarEdgeDespiteTheRoundedFactor) {
    const float x[] = {0, 6}, y[] = {0, 1};
    float outX[2], outY[2];
    const int32_t count = 2, drop = 1;
    const float dx0 = 0, dx1 = 6, dy0 = 0, dy1 = 1, px0 = 1071.24f, px1 = 14963.4102f, py0 = 0, py1 = 100;
    int32_t kept = 0;
    ScatterMapPointsToPlot(&count, x, y, outX, outY, &dx0, &dx1, &dy0, &dy1, &px0, &px1, &py0, &py1, &drop, &kept);
    ASSERT_EQ(kept, 2);
    // The comparison is exact because a tolerance would hide the very float step that this test is
    // about.
    EXPECT_EQ(outX[1], px1);
}

TEST(ScatterMapPointsToPlot, EmptyCountsAndZeroWidthRanges) {
    EXPECT_EQ(Map({}, {}, 1).kept, 0);
    const int32_t negative = -3, drop = 1;
    int32_t kept = 99;
    const float a = 0, b = 1;
    // The null arrays show that a negative count touches no element. The count is handed back
    // unchanged, both as the answer and in kept.
    EXPECT_EQ(ScatterMapPointsToPlot(&negative, nullptr, nullptr, nullptr, nullptr, &a, &b, &a, &b, &a, &b, &a, &b,
                                     &drop, &kept),
              -3);
    EXPECT_EQ(kept, -3);
    // Only x collapses onto its low plot edge; y keeps its factor of 100.
    const Mapped m = Map({4, 9}, {1, 2}, 0, 3, 3);  // x data range of zero width
    EXPECT_EQ(m.x, (std::vector<float>{0, 0}));
    EXPECT_EQ(m.y, (std::vector<float>{100, 200}));
}

}  // namespace
}  // namespace render
