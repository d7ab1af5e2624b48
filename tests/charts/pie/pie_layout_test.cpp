// The label layouts: the columns, their stacking and limits, the radial layouts 2 to 5, and the
// tables of the turned label angle and of the inside distance.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "charts/pie/pie_geometry_internal.h"
#include "charts/pie/pie_layout_internal.h"
#include "pie_fixture.h"

namespace charts::pie::testing {
namespace {

using PieLayout = PieChartTest;

constexpr double kPi = 3.14159265358979;

// Used both as the whole edit handed to SetOption and, further down, as a call inside a larger
// edit that also picks a layout.
void ShowValues(PieTypeBlockRec& b) {
    b.labels_shown = 1;
    b.label_kind = kLabelValue;
}

// Angles run clockwise from 12 o'clock. Shares of 50, 30, 10 and 10 put the middles of the slices
// at 90, 234, 306 and 342 degrees, so the first name belongs to the right column and the other
// three to the left one.
TEST_F(PieLayout, ColumnsStandAtThePlotSidesWithValuesBelowNames) {
    Load({50, 30, 10, 10}, {"North", "South", "East", "West"});
    Compute();
    SetOption(ShowValues, &PieTypeBlockRec::label_kind_state);
    Redraw();
    const auto names = Texts(DumpOf(B().label_a_key));
    const auto values = Texts(DumpOf(B().label_c_key));
    ASSERT_EQ(names.size(), 4u);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(names[0].text, "North");
    // Each column stands 250 units inside its plot side, and the alignment mirrors with it: '>' on
    // the right, '<' on the left.
    EXPECT_NEAR(names[0].x, L().plotX1 - 250, 0.01);
    EXPECT_EQ(names[0].alignment, ">v");
    for (int k = 1; k < 4; ++k) {
        EXPECT_NEAR(names[k].x, L().plotX0 + 250, 0.01) << k;
        EXPECT_EQ(names[k].alignment, "<v") << k;
    }
    EXPECT_EQ(values[0].text, "50.00");
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(values[k].x, names[k].x, 0.01);
        // y grows upward, so a value below its name has the smaller y; both share the same x.
        EXPECT_LT(values[k].y, names[k].y) << k;
    }
    EXPECT_NE(B().leader_key, 0);
}

TEST_F(PieLayout, LabelsOfTheFirstQuadrantStackUpward) {
    Load({25, 25, 25, 25});
    Draw();
    // Replaces the computed angles with 10, 30, 50 and 70 degrees, all in the first quadrant, and
    // then calls the column layout directly. A full redraw could compute the angles anew and lose
    // them.
    for (int32_t i = 0; i < 4; ++i) B().geometry.label_angles[i] = 10 + 20 * i;
    int32_t status = 0;
    PieLayoutColumns(B(), L(), *C().options, &status);
    ASSERT_EQ(status, 0);
    const float* y = B().geometry.label_y;
    // Stacked from the label nearest 3 o'clock upward.
    EXPECT_LT(y[3], y[2]);
    EXPECT_LT(y[2], y[1]);
    EXPECT_LT(y[1], y[0]);
}

TEST_F(PieLayout, AColumnFarTooTallWarns) {
    // 400 equal slices leave about 200 rows for each side, more than the plot can hold. That has
    // to stay a notice: the error code remains 0.
    Load(std::vector<double>(400, 1.0));
    Draw();
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().noticeCode, kPieWarningLabelsTooTall);
}

// A crowded column keeps its rows apart and inside the plot, and stands as near its slices as
// that allows: the rows of the 3 o'clock column are centred on their slices' heights.
TEST_F(PieLayout, ACrowdedColumnStandsByItsSlices) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < 90; ++i) names.push_back("Slice " + std::to_string(i + 1));
    Load(std::vector<double>(90, 1.0), names);
    Draw();
    const render::PieGeometryRec& g = B().geometry;
    ASSERT_EQ(g.label_count, 90);
    // The circle the labels refer to is the radius reduced by the share in label_shrink; a shrink
    // of 0.2 leaves 80% of it.
    const double r = B().radius * (1 - B().label_shrink);
    std::vector<std::pair<double, double>> column;  // natural height, drawn height
    for (int32_t i = 0; i < g.label_count; ++i) {
        // Angles above 180 belong to the 9 o'clock column. A label marked kPieLabelLeftOut has no
        // row, so its y is a marker and would distort the mean.
        if (g.label_angles[i] > 180 || g.label_y[i] == kPieLabelLeftOut) continue;
        column.push_back({g.centre_y + r * std::cos(g.label_angles[i] * kPi / 180), g.label_y[i]});
    }
    // Also keeps the divisions by column.size() below away from zero.
    ASSERT_GT(column.size(), 10u);
    // Pairs sort by natural height first, so the drawn heights must rise in the same order. The
    // strict comparison in the loop therefore catches both rows that coincide and rows that
    // changed places.
    std::sort(column.begin(), column.end());
    double natural = 0, drawn = 0;
    for (size_t k = 0; k < column.size(); ++k) {
        natural += column[k].first, drawn += column[k].second;
        EXPECT_GE(column[k].second, L().plotY0 - 0.5) << k;
        if (k > 0) {
            EXPECT_GT(column[k].second, column[k - 1].second) << k;
        }
    }
    // Single rows may move away from their slices, but the means may differ by at most 2% of the
    // plot height, for example 200 units in a plot 10000 high.
    EXPECT_NEAR(drawn / column.size(), natural / column.size(), 0.02 * (L().plotY1 - L().plotY0));
}

TEST_F(PieLayout, InsideLayoutKeepsEveryLabelInside) {
    Load({40, 30, 20, 10});
    Compute();
    // Layout and label kind change in one edit, so the redraw sees both together.
    SetOption([](PieTypeBlockRec& b) { b.label_layout = kLayoutInside; ShowValues(b); }, &PieTypeBlockRec::layout_state);
    Redraw();
    const render::PieGeometryRec& g = B().geometry;
    const double r = B().radius * (1 - B().label_shrink);
    ASSERT_EQ(g.label_count, 4);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_LT(std::hypot(g.label_x[i] - g.centre_x, g.label_y[i] - g.centre_y), r) << i;
}

TEST_F(PieLayout, OutsideLeadersStartJustOutsideTheWedges) {
    Load({40, 30, 20, 10});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.label_layout = kLayoutOutside; ShowValues(b); }, &PieTypeBlockRec::layout_state);
    Redraw();
    const std::vector<std::string> leaders = Geometry(DumpOf(B().leader_key), "polyline");
    ASSERT_EQ(leaders.size(), 4u);
    const double r = B().radius * (1 - B().label_shrink);
    for (const std::string& line : leaders) {
        const auto p = Points(line);
        // The first point of a leader is its end at the pie, measured here from the centre: with r
        // = 2000 it has to lie at 1880, give or take one unit.
        EXPECT_NEAR(std::hypot(p[0][0] - B().geometry.centre_x, p[0][1] - B().geometry.centre_y), 0.94 * r, 1.0);
    }
}

TEST_F(PieLayout, FitLayoutPutsTheBigLabelInsideAndTheSmallOnesOutside) {
    // The 80% slice has its middle at 144 degrees; the four of 5% follow at 297, 315, 333 and 351
    // degrees, too narrow for a label inside.
    Load({80, 5, 5, 5, 5}, {"Big", "a", "b", "c", "d"});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.label_layout = kLayoutFit; }, &PieTypeBlockRec::layout_state);
    Redraw();
    const render::PieGeometryRec& g = B().geometry;
    const double r = B().radius * (1 - B().label_shrink) * 0.93;
    EXPECT_LT(std::hypot(g.label_x[0] - g.centre_x, g.label_y[0] - g.centre_y), r);
    for (int32_t i = 1; i < 5; ++i) {
        const double a = g.label_angles[i] * kPi / 180;
        // The x of the circle at the middle angle of the slice; sine gives x because 0 degrees
        // points to 12 o'clock.
        const double edge = g.centre_x + r * std::sin(a);
        // Only the horizontal gap counts here, at least 125 units to either side; the 0.01 absorbs
        // float rounding.
        EXPECT_GE(std::fabs(g.label_x[i] - edge), 125 - 0.01) << i;
    }
}

TEST_F(PieLayout, SplitLayoutKeepsBothSetsOfPositions) {
    Load({40, 30, 20, 10});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.label_layout = kLayoutSplit; ShowValues(b); }, &PieTypeBlockRec::layout_state);
    Redraw();
    // The split layout has two positions for each label. The geometry record carries the inner
    // set, while the layout record keeps both, so the outer set must not overwrite label_x and
    // label_y.
    const render::PieLabelLayoutRec& f = B().label_layout_rec;
    const render::PieGeometryRec& g = B().geometry;
    ASSERT_EQ(f.position_count, 4);
    ASSERT_NE(f.outer_x, nullptr);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(g.label_x[i], f.inner_x[i]);
        EXPECT_FLOAT_EQ(g.label_y[i], f.inner_y[i]);
        EXPECT_GT(std::hypot(f.outer_x[i] - g.centre_x, f.outer_y[i] - g.centre_y),
                  std::hypot(f.inner_x[i] - g.centre_x, f.inner_y[i] - g.centre_y));
    }
}

TEST(PieLabelBoxes, ACornerPushedOutOfTheCircleNeverTakesTheRootOfANegative) {
    // The corner lies within r^2 + 10 of the apex but higher above it than r.
    const float x[4] = {0, 0, 50, 50}, y[4] = {100.04f, 110, 110, 100.04f};
    // 100.04 squared is about 10008, between 10000 and 10010. The corner passes the distance test,
    // yet r^2 - y^2 is about -8, whose root would be NaN. The expected anchor is a plain 10
    // instead.
    float anchor = 0;
    EXPECT_TRUE(PiePushOutOfCircle(45, 100, x, y, &anchor, 0, 0));
    EXPECT_FLOAT_EQ(anchor, 10);
    // The nearest corner of this box is 300 from the apex, far beyond the radius of 100, so
    // nothing needs pushing and the result is false.
    const float far[4] = {300, 300, 350, 350}, low[4] = {0, 10, 10, 0};
    EXPECT_FALSE(PiePushOutOfCircle(45, 100, far, low, &anchor, 0, 0));
}

// The turn goes towards 90 or 270, whichever is on the label's side: 100 becomes 95, 235 becomes
// 239. Angles near the vertical, such as 20 or 180, stay. A larger share does not always turn
// more: 35 becomes 37 at a share of 0.06 but stays 35 at 0.2.
TEST(PieLabelAngles, TurnedTowardsTheHorizontalByShare) {
    struct Case {
        int32_t angle;
        float share;
        int32_t turned;
    } cases[] = {{88, 0.2f, 90},  {268, 0.2f, 270}, {45, 0.04f, 45},  {20, 0.3f, 20},   {180, 0.3f, 180},
                 {335, 0.3f, 335}, {35, 0.06f, 37},  {45, 0.10f, 47},  {55, 0.13f, 58},  {70, 0.15f, 75},
                 {100, 0.2f, 95},  {125, 0.06f, 124}, {135, 0.13f, 133}, {145, 0.07f, 145}, {145, 0.1f, 144},
                 {235, 0.2f, 239}, {300, 0.1f, 297},  {90, 0.1f, 90},   {35, 0.2f, 35}};
    for (const Case& c : cases) EXPECT_EQ(PieAdjustLabelAngle(c.angle, c.share), c.turned) << c.angle << " " << c.share;
}

// The distance shrinks as the share grows: at 90 degrees it goes from 0.75 at a share of 0.01 to
// 0.63 at 0.25 and 0.50 at 0.99. For the same share it is larger near the vertical, 0.66 at 10
// degrees against 0.63 at 90.
TEST(PieLabelAngles, InsideDistanceBySideAndShare) {
    struct Case {
        int32_t angle;
        float share;
        float distance;
    } cases[] = {{90, 0.005f, 0.75f}, {0, 0.005f, 0.80f}, {90, 0.01f, 0.75f}, {180, 0.04f, 0.80f},
                 {90, 0.05f, 0.72f},  {270, 0.08f, 0.69f}, {350, 0.10f, 0.74f}, {90, 0.25f, 0.63f},
                 {10, 0.25f, 0.66f},  {90, 0.99f, 0.50f}, {200, 0.55f, 0.58f}, {35, 0.3f, 0.60f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PieLabelDistance(c.angle, c.share), c.distance) << c.angle << " " << c.share;
}

}  // namespace
}  // namespace charts::pie::testing
