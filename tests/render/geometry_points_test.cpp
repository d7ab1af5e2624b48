// Depth, handle points, marker tables and text box corners.
#include "render/geometry_points.h"

#include <gtest/gtest.h>

namespace gfx {
// Checks the arithmetic behind the inserts without a graphics tree: depths from orders, the choice
// of handle points, the marker tables and the corners of text boxes. This equality is exact on all
// three coordinates, and it stands in the namespace of the points so that argument-dependent
// lookup finds it when gtest, std::vector and std::array compare them.
bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace gfx

namespace render {
namespace {

// The coordinates all encode the index, so a handle can be traced to its source point: point 3 is
// (3, 30, 103).
std::vector<GeoPoint> Line(int32_t n) {
    std::vector<GeoPoint> p;
    for (int32_t i = 0; i < n; ++i) p.push_back(GeoPoint{float(i), float(10 * i), float(100 + i)});
    return p;
}

std::vector<int> XsOf(const std::vector<GeoPoint>& points) {
    std::vector<int> xs;
    for (const GeoPoint& p : points) xs.push_back(int(p.x));
    return xs;
}

TEST(GeometryPoints, DepthFollowsTheOrder) {
    // The depth is (26000 - order) * 10, so a higher order lies at a smaller z and order 26000 at
    // 0; order -1 returns the given z.
    EXPECT_EQ(DepthOfOrder(1000, 5), 250000);
    EXPECT_EQ(DepthOfOrder(26000, 5), 0);
    EXPECT_EQ(DepthOfOrder(-1, 5), 5);
}

TEST(GeometryPoints, HandlesByMode) {
    struct Case { int32_t mode, count; std::vector<int> xs; bool ownZ; };
    // Mode 1 keeps up to 10 points whole and then thins them: step 2 for 11 points, step 3 for 25.
    // Mode 2 starts at the second point and ends with the last, so 7 points give 1, 4 and 6.
    const Case cases[] = {
        {1, 25, {0, 3, 6, 9, 12, 15, 18, 21, 24}, false},
        {1, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
        {1, 11, {0, 2, 4, 6, 8, 10}, false},
        {2, 2, {0, 1}, false},
        {2, 7, {1, 4, 6}, false},
        {2, 6, {1, 3, 5}, false},
        {2, 1, {}, false},  // a one-point polyline has no second point to read
        {-3, 7, {1, 4, 6}, true},
        {-3, 2, {}, true},
        {-4, 2, {0, 1}, true},
        {-4, 1, {}, true},
        {4, 2, {0, 1}, false},
        {-2, 3, {0, 1, 2}, true},
        {3, 4, {1, 1, 3}, false},
        {5, 3, {}, false},
        {9, 5, {}, false},
        {1, 0, {}, false},
    };
    for (const Case& c : cases) {
        const std::vector<GeoPoint> p = Line(c.count);
        const std::vector<GeoPoint> h = HandlePoints(c.mode, c.count, p.data());
        EXPECT_EQ(XsOf(h), c.xs) << "mode " << c.mode << " count " << c.count;
        // Since z is 100 plus the index and x is the index, a handle with its own z at x 6 must
        // have z 106; the others are flattened to 0.
        for (const GeoPoint& q : h) EXPECT_EQ(q.z, c.ownZ ? 100 + q.x : 0) << "mode " << c.mode;
    }
    const std::vector<GeoPoint> p = Line(4);
    const std::vector<GeoPoint> mode3 = HandlePoints(3, 4, p.data());
    EXPECT_EQ(mode3[2], (GeoPoint{3, 10, 0}));  // x of the last point, y of the second
    const std::vector<GeoPoint> mode5 = HandlePoints(5, 4, p.data());
    for (const GeoPoint& q : mode5) EXPECT_EQ(q.z, 100);  // all at the z of the first point
}

TEST(GeometryPoints, MarkerTables) {
    EXPECT_EQ(MarkerSymbolText(0), "[]");
    EXPECT_EQ(MarkerSymbolText(3), "/\\");
    EXPECT_EQ(MarkerSymbolText(11), "[*]");
    EXPECT_EQ(MarkerSymbolText(27), ".");
    EXPECT_EQ(MarkerSymbolText(30), "[]");
    // An index below the table falls back to the same symbol as index 0.
    EXPECT_EQ(MarkerSymbolText(-1), "[]");
    EXPECT_EQ(MarkerSizeFactor(75), 0.25f);
    EXPECT_EQ(MarkerSizeFactor(100), 0.4f);
    EXPECT_EQ(MarkerSizeFactor(150), 0.75f);
    EXPECT_EQ(MarkerSizeFactor(200), 0.95f);
    EXPECT_EQ(MarkerSizeFactor(0), 0.25f);
}

TEST(GeometryPoints, TextBoxCorners) {
    std::array<GeoPoint, 4> c{};
    // A centred box reaches half its size to each side: 1000 - 100 to 1000 + 100 in x and 1000 -
    // 25 to 1000 + 25 in y.
    ASSERT_TRUE(TextBoxCornersFor("**", 1000, 1000, 200, 50, c));
    EXPECT_EQ(c, (std::array<GeoPoint, 4>{GeoPoint{900, 975, 0}, {1100, 975, 0}, {1100, 1025, 0}, {900, 1025, 0}}));
    ASSERT_TRUE(TextBoxCornersFor("^<", 1000, 1000, 200, 50, c));
    EXPECT_EQ(c, (std::array<GeoPoint, 4>{GeoPoint{900, 1100, 0}, {1100, 1100, 0}, {1100, 1050, 0}, {900, 1050, 0}}));
    ASSERT_TRUE(TextBoxCornersFor(">*", 1000, 1000, 200, 50, c));
    EXPECT_EQ(c, (std::array<GeoPoint, 4>{GeoPoint{1100, 975, 0}, {700, 975, 0}, {700, 1025, 0}, {1100, 1025, 0}}));
    ASSERT_TRUE(TextBoxCornersFor("v*", 1000, 1000, 200, 50, c));
    EXPECT_EQ(c, (std::array<GeoPoint, 4>{GeoPoint{900, 1000, 0}, {1100, 1000, 0}, {1100, 1050, 0}, {900, 1050, 0}}));
    // Cleared first, so that the check below shows that an unhandled alignment leaves the corners
    // untouched.
    c = {};
    EXPECT_FALSE(TextBoxCornersFor("<<", 1000, 1000, 200, 50, c));
    EXPECT_EQ(c[0], GeoPoint{});
}

}  // namespace
}  // namespace render
