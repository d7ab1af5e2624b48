// The draw step of the pie: wedges, label angles, start hour, explosion, tiny slices, many slices
// and the arrow heads, read back from the segment tree.
#include <cmath>

#include "charts/pie/pie_geometry_internal.h"
#include "pie_fixture.h"

namespace charts::pie::testing {
namespace {

using PieDrawing = PieChartTest;

// Loads small series through the fixture, runs the pie builder's passes, and compares the point
// lists and block fields they leave with values worked out by hand. Draw() runs compute, prepare
// and draw in one go. Tests that need other options call Compute() first, change the block through
// SetOption(), which can also mark a state word for recomputing, and then call Redraw(). Redraw()
// skips the draw pass once an error code is set, so an empty wedge can also mean an earlier
// failure.
constexpr double kWedgeDepth = (26000.0 - 23480) * 10;

std::vector<int32_t> Angles(const PieTypeBlockRec& b) {
    // The array carries no length of its own, so geometry_count bounds the copy.
    return std::vector<int32_t>(b.geometry.label_angles, b.geometry.label_angles + b.geometry.geometry_count);
}

TEST_F(PieDrawing, OneSliceIsAFullCircleOf362Points) {
    Load({5});
    Draw();
    ASSERT_EQ(H().errorCode, 0);
    const auto w = Wedge(0);
    // One apex plus 361 arc points: a sweep of 360 one-degree steps needs both end points.
    ASSERT_EQ(w.size(), 362u);
    EXPECT_DOUBLE_EQ(w[0][2], kWedgeDepth);
    // From 12 o'clock round to 12 o'clock again.
    EXPECT_NEAR(w[1][0], w[361][0], 0.01);
    EXPECT_NEAR(w[1][1], w[361][1], 0.01);
    // Index 0 is the apex, so the arc starts at index 1. Sharing the centre's x with a larger y
    // puts that point at 12 o'clock.
    EXPECT_NEAR(w[1][0], B().geometry.centre_x, 0.01);
    EXPECT_GT(w[1][1], B().geometry.centre_y);
}

TEST_F(PieDrawing, LabelAnglesAndWedgesFollowTheShares) {
    Load({50, 30, 10, 10});
    Draw();
    // Angles are the middles of the slices in degrees clockwise from 12. The 30 share spans 108
    // degrees from 180, so its middle is 180 + 54 = 234.
    EXPECT_EQ(Angles(B()), (std::vector<int32_t>{90, 234, 306, 342}));
    // Sweep in degrees plus two, for the apex and the closing arc point: 180, 108, 36 and 36 give
    // these sizes.
    const size_t sizes[] = {182, 110, 38, 38};
    for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(Wedge(s).size(), sizes[s]) << s;
    EXPECT_EQ(B().slices_state, render::kStateDrawn);
    EXPECT_EQ(B().geometry_state, render::kStateDrawn);
}

TEST_F(PieDrawing, StartHourThreeBeginsAtThreeOClock) {
    Load({50, 50});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.start_hour = 3; }, &PieTypeBlockRec::start_state);
    Redraw();
    const auto w = Wedge(0);
    ASSERT_FALSE(w.empty());
    const double cx = B().geometry.centre_x, cy = B().geometry.centre_y;
    EXPECT_NEAR(w[1][1], cy, 0.01);  // the first arc point lies level with the centre, to its right
    EXPECT_GT(w[1][0], cx);
    EXPECT_LT(w.back()[0], cx);      // and the first half ends at 9 o'clock, clockwise through 6
    // The first half runs from 90 to 270 degrees, so its middle is 180 instead of the 90 it would
    // have from 12 o'clock.
    EXPECT_EQ(Angles(B())[0], 180);
}

TEST_F(PieDrawing, AnExplodedSliceShrinksThePieAndMovesOnlyItsApex) {
    Load({50, 30, 20});
    Compute();
    SetOption([](PieTypeBlockRec& b) {
        b.show_label_a = 0;
        b.explode_flags[1] = 1;
    }, &PieTypeBlockRec::slices_state);
    Redraw();
    const render::PlotLayoutRec& l = L();
    // The shorter side of the plot limits the radius, so the expected value holds for wide and
    // tall plots alike.
    const double half = std::min(l.plotX1 - l.plotX0, l.plotY1 - l.plotY0) / 2;
    EXPECT_NEAR(B().radius, 0.75 * half, 0.01);
    const double cx = B().geometry.centre_x, cy = B().geometry.centre_y, r = B().radius;
    for (int32_t s : {0, 2}) {
        const auto w = Wedge(s);
        EXPECT_NEAR(w[0][0], cx, 0.01);
        EXPECT_NEAR(w[0][1], cy, 0.01);
    }
    const auto w = Wedge(1);
    const double a = Angles(B())[1] * 3.14159265358979 / 180;
    // Angles run clockwise from 12, so sine gives the x shift and cosine the y shift. The wider
    // tolerance leaves room for the label angle being a whole number of degrees.
    EXPECT_NEAR(w[0][0], cx + 0.15 * r * std::sin(a), 0.5);
    EXPECT_NEAR(w[0][1], cy + 0.15 * r * std::cos(a), 0.5);
}

TEST_F(PieDrawing, SlicesNarrowerThanHalfADegreeAreLinesAndEqualAnglesAreReportedOnce) {
    // The small slices each span 360 / 1003, about 0.36 degree.
    Load({1000, 1, 1, 1});
    Draw();
    int32_t lines = 0;
    // Adds one per slice that has line geometry, however many lines its segment holds.
    for (int32_t s = 0; s < 4; ++s) lines += !Geometry(DumpOf(B().slice_keys[s]), "line").empty();
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(Count(kPieReportSameAngle), 1);
    EXPECT_EQ(H().errorCode, 0);
}

TEST_F(PieDrawing, FiveHundredSlicesAreDrawnWithoutLabels) {
    Load(std::vector<double>(500, 1.0));
    Draw();
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().noticeCode, kPieWarningTooManySlices);
    // Each slice spans 360 / 500 = 0.72 degree, enough for a polygon of the apex and two arc
    // points.
    EXPECT_EQ(Wedge(0).size(), 2u + 1u);
    EXPECT_EQ(B().label_a_key, 0);
    EXPECT_EQ(B().leader_key, 0);
}

TEST_F(PieDrawing, ABadLabelLayoutDrawsNothing) {
    Load({1, 2});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.label_layout = 0; }, &PieTypeBlockRec::layout_state);
    Redraw();
    EXPECT_EQ(Count(kPieReportBadLayout), 1);
    EXPECT_EQ(B().slice_keys[0], 0);
    // The bad layout is reported without setting the error code, so Redraw() still runs the draw
    // pass and the zero key shows that this pass drew no wedge.
    EXPECT_EQ(H().errorCode, 0);
}

// The width of the arrow head polygons of the leader segment.
double ArrowSize(const std::string& dump) {
    // Takes the first polygon of exactly four points and measures between its second and fourth
    // corners. The result is 0 if there is none, which callers must rule out before comparing
    // ratios.
    for (const std::string& p : PieChartTest::Geometry(dump, "polygon")) {
        const auto points = PieChartTest::Points(p);
        if (points.size() != 4) continue;
        return std::hypot(points[1][0] - points[3][0], points[1][1] - points[3][1]);
    }
    return 0;
}

TEST_F(PieDrawing, ArrowHeadsGrowWithTheLeaderWeight) {
    double sizes[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        Load({60, 40});
        Compute();
        const int32_t weight = k == 0 ? 1 : 3;
        SetOption([weight](PieTypeBlockRec& b) {
            b.label_layout = kLayoutOutside;
            b.show_arrows = 1;
            b.leader_style.weight = weight;
        }, &PieTypeBlockRec::leader_state);
        Redraw();
        sizes[k] = ArrowSize(DumpOf(B().leader_key));
    }
    // Without this check two missing arrow heads would pass the ratio test as 0 against 0.
    ASSERT_GT(sizes[0], 0);
    // Weight 3 gives twice the size of weight 1, not three times, which fits growth with weight +
    // 1: 4 / 2.
    EXPECT_NEAR(sizes[1], 2 * sizes[0], 0.01);
}

TEST_F(PieDrawing, ATinyWindowGivesNoNanAndEnds) {
    Load({50, 30, 10, 5, 3, 2});
    Compute();
    SetOption([](PieTypeBlockRec& b) {
        b.labels_shown = 1;
        b.label_kind = 3;
        b.explode_flags[0] = 1;
    }, &PieTypeBlockRec::label_kind_state);
    gfx::SetCameraByVolume("stretched", 0, 10, 0, 10);
    for (int32_t layout = 1; layout <= 5; ++layout) {
        SCOPED_TRACE(layout);
        SetOption([layout](PieTypeBlockRec& b) { b.label_layout = layout; }, &PieTypeBlockRec::layout_state);
        // Set just before the draw pass, which runs alone here, so no prepare pass comes between
        // and replaces the collapsed plot.
        L().plotX0 = L().plotX1 = 100;  // a plot of no width
        Pass(render::kPassDraw);
        EXPECT_TRUE(std::isfinite(B().radius));
        EXPECT_TRUE(std::isfinite(B().label_shrink));
        EXPECT_TRUE(std::isfinite(B().geometry.centre_y));
        for (int32_t i = 0; i < B().geometry.label_count; ++i) {
            EXPECT_TRUE(std::isfinite(B().geometry.label_x[i]));
            EXPECT_TRUE(std::isfinite(B().geometry.label_y[i]));
        }
    }
}

TEST_F(PieDrawing, TheReleasePassDeletesEveryWedgeAndLabel) {
    Load({50, 30, 20});
    Draw();
    // The keys are copied first because the release zeroes them in the block, and the copies are
    // needed to ask the tree whether the segments are gone.
    std::vector<int32_t> keys(B().slice_keys, B().slice_keys + 3);
    keys.push_back(B().label_a_key);
    keys.push_back(B().leader_key);
    B().slice_key_count = 1;  // the count of the last build does not limit the release
    Pass(render::kPassRelease);
    for (int32_t key : keys) EXPECT_TRUE(gfx::FullPathOf(key).empty()) << key;
    for (int32_t s = 0; s < 3; ++s) EXPECT_EQ(B().slice_keys[s], 0);
    EXPECT_EQ(B().label_a_key, 0);
    EXPECT_EQ(B().geometry_state, render::kStateToDraw);
    EXPECT_EQ(B().pie_state, render::kStateToDraw);
}

TEST_F(PieDrawing, APieWithNothingVisibleStillHasAKeyForEverySlice) {
    Load({0, 0});
    Compute();
    ASSERT_NE(B().slice_keys, nullptr);
    EXPECT_EQ(B().slice_key_capacity, 3);
    // The new data gets no second compute pass, so drawing starts from the block that the all-zero
    // series left behind.
    Load({4, 5});
    // The empty change is deliberate: the call serves only to set data_state to recompute.
    SetOption([](PieTypeBlockRec&) {}, &PieTypeBlockRec::data_state);
    Redraw();
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_FALSE(Wedge(0).empty());
    EXPECT_FALSE(Wedge(1).empty());
}

}  // namespace
}  // namespace charts::pie::testing
