// Bars, stacked bars, percent stacking, value labels, 3-D faces and the origin line through the
// graphics dump.
#include "charts/category/bar_builder_internal.h"

#include "charts/category/bar3d_faces_internal.h"
#include "charts/category/bar_geometry_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "draw_fixture.h"
#include "platform/graphics/segments.h"

namespace charts::category::testing {
namespace {

// A bar as the builder drew it: left edge, base and top.
struct Bar {
    // The box is read from two corners of its polygon: left and bottom from the first point, top
    // from the second. The right edge is not kept, so comparing two bars says nothing about their
    // widths.
    double left, bottom, top;
    // Vector comparisons in the tests go through this operator. The tolerance is absolute, 1e-4 on
    // each coordinate, because places such as 1.3 or 2.7 have no exact binary form and the drawn
    // values are read back from a text dump.
    bool operator==(const Bar& o) const {
        return std::fabs(left - o.left) < 1e-4 && std::fabs(bottom - o.bottom) < 1e-4 && std::fabs(top - o.top) < 1e-4;
    }
};
// Google Test finds this by argument-dependent lookup and prints bars as {left, bottom, top} when
// a comparison fails. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Bar& b, std::ostream* os) { *os << "{" << b.left << ", " << b.bottom << ", " << b.top << "}"; }

class BarBuilderTest : public CategoryDrawTest {
protected:
    // The front faces of population p, at the front-face order.
    std::vector<Bar> Bars(int32_t p) {
        std::vector<Bar> out;
        // One Bar comes out for each polygon in the population's bar segment, in drawing order. A
        // category whose bar is not drawn leaves no gap, so an index into the result is not always
        // the category number.
        for (const std::string& polygon : Geometry(WithoutHandles(DumpOf(*Pop(p).brsgpt)), "polygon")) {
            const auto c = Points(polygon);
            EXPECT_EQ(c.size(), 4u);
            EXPECT_EQ(c[0][2], DepthOf(kOrderBarFront));
            // The corners run from the base on the left to the top on the left and then to the
            // right side, so c[0] holds the left edge and base, and c[1][1] the value end.
            out.push_back(Bar{c[0][0], c[0][1], c[1][1]});
        }
        return out;
    }
};

TEST_F(BarBuilderTest, SideBySideBarsStandAtTheirPlacesInTheClusters) {
    Load(Table({{"a", kCodeBar, {1, 2, 3}}, {"b", kCodeBar, {4, 5, 6}}}));
    Draw(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().barMode, kBarModeSideBySide);
    // Cluster width 2, group width 2 x 1.25 = 2.5: left edge index x 1 + category x 2.5.
    EXPECT_EQ(Bars(0), (std::vector<Bar>{{0, 0, 1}, {2.5, 0, 2}, {5, 0, 3}}));
    // The second population has index 1, so its bars start one bar width further on: 1 + 0 x 2.5 =
    // 1, 1 + 1 x 2.5 = 3.5 and 1 + 2 x 2.5 = 6.
    EXPECT_EQ(Bars(1), (std::vector<Bar>{{1, 0, 4}, {3.5, 0, 5}, {6, 0, 6}}));
    // The coordinates compared above are in bar widths and data values; the segment carries a
    // modelling matrix of its own besides them.
    EXPECT_NE(DumpOf(*Pop(0).brsgpt).find("modelling matrix"), std::string::npos);
}

TEST_F(BarBuilderTest, OneBarPerCategoryStandsAtTheCategoryTimesTheBarPitch) {
    Load(Table({{"only", kCodeBar, {4, 3, 2, 1}}}));
    Draw(render::ChartType::Bars);
    ASSERT_EQ(B().barMode, kBarModeSingle);
    ASSERT_EQ(B().interBarSpace, 30);
    const double base = Scale().smin;  // a positive axis minimum carries the bars
    EXPECT_GT(base, 0);
    // The pitch is one bar width plus the space in percent of it: 1 + 30 / 100 = 1.3, so the
    // fourth bar starts at 3 x 1.3 = 3.9. The bars start from the axis minimum here, not from 0.
    EXPECT_EQ(Bars(0), (std::vector<Bar>{{0, base, 4}, {1.3, base, 3}, {2.6, base, 2}, {3.9, base, 1}}));
}

TEST_F(BarBuilderTest, StackedBarsLieOnTheLayersBelowThemAndAMissingFirstLayerStartsAtTheBase) {
    Load(Table({{"low", kCodeBar, {1, kMissing, 3}}, {"high", kCodeBar, {4, 5, 6}}}));
    Draw(render::ChartType::StackedBars);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().barMode, kBarModeStacked);
    ASSERT_EQ(B().interBarSpace, 35);
    // The space of 35 gives a pitch of 1.35. The missing value in the second category draws no
    // bar, so the next one in the list already belongs to the third category, at 2 x 1.35 = 2.7.
    EXPECT_EQ(Bars(0), (std::vector<Bar>{{0, 0, 1}, {2.7, 0, 3}}));
    // Each upper bar starts where the lower one ends: 1 to 1 + 4 = 5, and 3 to 3 + 6 = 9. In the
    // second category nothing lies below, so the bar runs from 0 to 5.
    EXPECT_EQ(Bars(1), (std::vector<Bar>{{0, 1, 5}, {1.35, 0, 5}, {2.7, 3, 9}}));
}

TEST_F(BarBuilderTest, HorizontalBarsAreTurnedAndSoIsTheDataWindow) {
    Load(Table({{"a", kCodeBar, {0, 2, 3}}}));
    Compute(render::ChartType::Bars);
    // The orientation is changed after the compute step, so the second draw has to turn both the
    // bars and the data window without a new compute call from the test.
    H().orientation = 1;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    const std::vector<std::string> faces = Geometry(WithoutHandles(DumpOf(*Pop(0).brsgpt)), "polygon");
    // The value 0 still produces a polygon, so there are three faces and index 1 is the second
    // category.
    ASSERT_EQ(faces.size(), 3u);
    const double pitch = 1 + B().interBarSpace / 100.0, z = DepthOf(kOrderBarFront);
    // Turning maps an upright point (x, y) to (y, -x). The second bar's corners (pitch, 0),
    // (pitch, 2) and (pitch + 1, 2) become (0, -pitch), (2, -pitch) and (2, -(pitch + 1)).
    EXPECT_EQ(Points(faces[1])[0], (std::vector<double>{0, -pitch, z}));
    EXPECT_EQ(Points(faces[1])[1], (std::vector<double>{2, -pitch, z}));
    EXPECT_NEAR(Points(faces[1])[2][1], -(pitch + 1), 1e-5);
    // The value axis runs along x, the categories downwards.
    EXPECT_FLOAT_EQ(C().layout->dataX0, Scale().smin);
    EXPECT_FLOAT_EQ(C().layout->dataX1, Scale().smax);
    // The third bar starts at -2 x pitch and reaches further down, while the first starts at 0, so
    // the window must extend past both.
    EXPECT_LT(C().layout->dataY0, -2 * pitch);
    EXPECT_GT(C().layout->dataY1, 0);
}

TEST_F(BarBuilderTest, PercentStackingEndsEveryStackAt100) {
    Load(Table({{"low", kCodeBar, {1, 2}}, {"high", kCodeBar, {3, 2}}}));
    Compute(render::ChartType::StackedBars);
    // The option alone is not enough for the redraw: its state is set to recompute as well, so
    // that the stacks and the axis are worked out again in percent.
    B().scaleToPercent = 1;
    B().percentState = render::kStateRecompute;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(Scale().smin, 0);
    EXPECT_EQ(Scale().smax, 100);
    const double pitch = 1 + B().interBarSpace / 100.0;
    // Shares are taken within each category: 1 of 1 + 3 is 25, and 2 of 2 + 2 is 50. The upper
    // layer fills the rest up to 100.
    EXPECT_EQ(Bars(0), (std::vector<Bar>{{0, 0, 25}, {pitch, 0, 50}}));
    EXPECT_EQ(Bars(1), (std::vector<Bar>{{0, 25, 100}, {pitch, 50, 100}}));
}

TEST_F(BarBuilderTest, AValueFarAboveTheAxisIsDrawnToTenTimesItsTop) {
    Load(Table({{"tall", kCodeBar, {1, 5000, 2}}}));
    Compute(render::ChartType::Bars);
    // Lowering the axis maximum after the compute step puts 5000 far outside. Bars are cut at ten
    // times the maximum, here 10 x 4 = 40, which keeps the coordinates bounded while the bar still
    // runs off the axis.
    Scale().smax = 4;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    const std::vector<Bar> bars = Bars(0);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1].top, 40);
}

TEST_F(BarBuilderTest, ValueLabelsAreWrittenIntoTheirSegment) {
    Load(Table({{"a", kCodeBar, {10, 20, 30}}, {"b", kCodeBar, {15, 25, 35}}}));
    Compute(render::ChartType::Bars);
    B().valuesInBars1 = 1;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_NE(B().bodyKey1, 0);
    const std::string labels = DumpOf(B().bodyKey1);
    for (const char* value : {"\"10\"", "\"25\"", "\"35\""}) EXPECT_NE(labels.find(value), std::string::npos) << value;
}

TEST_F(BarBuilderTest, OriginLineRunsAcrossTheDataWindowAtItsValue) {
    Load(Table({{"a", kCodeBar, {1, 2, 3}}}));
    Compute(render::ChartType::Bars);
    B().originShown = 1;
    B().originValue = 2;
    // The line is drawn when its state asks for it, and a successful draw moves the state on to
    // drawn, which the last check confirms.
    B().originState = render::kStateToDraw;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_NE(B().plotKey1, 0);
    const std::vector<std::string> lines = Geometry(WithoutHandles(DumpOf(B().plotKey1)), "polyline");
    ASSERT_EQ(lines.size(), 1u);
    const auto p = Points(lines[0]);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0][0], C().layout->dataX0);
    EXPECT_FLOAT_EQ(p[1][0], C().layout->dataX1);
    EXPECT_EQ(p[0][1], 2);
    EXPECT_EQ(p[0][2], DepthOf(kOrderOriginLine));
    EXPECT_EQ(B().originState, render::kStateDrawn);
}

TEST_F(BarBuilderTest, ThreeDBarsGetSideAndTopFacesAndAShadowUnderEffectThree) {
    Load(Table({{"a", kCodeBar, {1, 2, 3}}}));
    Compute(render::ChartType::Bars);
    B().barEffect = 2;
    B().barEffectState = render::kStateToDraw;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(Geometry(WithoutHandles(DumpOf(*Pop(0).brsspt)), "polygon").size(), 3u);
    EXPECT_EQ(Geometry(WithoutHandles(DumpOf(*Pop(0).brtspt)), "polygon").size(), 3u);
    // The second effect is requested with its state set again, and the shadows go into a segment
    // of their own, one polygon for each bar.
    B().barEffect = 3;
    B().barEffectState = render::kStateToDraw;
    DrawAgain();
    ASSERT_NE(B().bodyKey4, 0);
    const std::vector<std::string> shadows = Geometry(WithoutHandles(DumpOf(B().bodyKey4)), "polygon");
    ASSERT_EQ(shadows.size(), 3u);
    EXPECT_EQ(Points(shadows[0])[0][2], DepthOf(kOrderDropShadow));
}

class BarFacesTest : public CategoryDrawTest {
protected:
    // Gives the points of the first polygon only, or an empty list when nothing was drawn. Faces
    // added later to the same segment are not seen through it.
    std::vector<std::vector<double>> Face(int32_t key) {
        const std::vector<std::string> p = Geometry(WithoutHandles(DumpOf(key)), "polygon");
        return p.empty() ? std::vector<std::vector<double>>{} : Points(p[0]);
    }
};

TEST_F(BarFacesTest, SideFaceFollowsTheDepthDirectionAndTheOrderTheBarsPlace) {
    const float x[] = {0, 0, 1, 1}, y[] = {0, 5, 5, 0};
    const render::StyleItemRec bar{4, 2, 1, 7, 1};
    render::StyleItemRec side{9, 0, 1, 8, 1};
    int32_t key = gfx::CreateSegment("/faces/right");
    const int32_t front = 11825, back = 1800;
    int32_t order = 0;
    PopDrawSideFace(5, 0, 1, x, y, bar, side, &key, 0.2, 0.3, &front, &back, &order, 20, 20, 0, 0, 3, 2, 1);
    // The order is the front base plus a step of 20 for each place: 20 x (1 + 3 x 1) + 11825 =
    // 11905.
    EXPECT_EQ(order, 20 * (1 + 3 * 1) + front);
    EXPECT_EQ(side.color, 4);  // the outline of the bar
    EXPECT_EQ(side.linePattern, 2);
    const double z = DepthOf(order);
    // The face joins the bar's right edge at x = 1 to the same edge moved by the depth (0.2, 0.3),
    // so the far corners are (1.2, 5.3) and (1.2, 0.3).
    EXPECT_EQ(Face(key), (std::vector<std::vector<double>>{{1, 0, z}, {1, 5, z}, {1.2, 5.3, z}, {1.2, 0.3, z}}));
    int32_t left = gfx::CreateSegment("/faces/left");
    // Direction -1 takes the left edge at x = 0 instead, and the negative depth moves the far
    // corners to x = -0.2.
    PopDrawSideFace(5, 0, -1, x, y, bar, side, &left, -0.2, 0.3, &front, &back, &order, -20, 20, 0, 0, 3, 1, 1);
    EXPECT_EQ(Face(left)[0][0], 0);
    EXPECT_FLOAT_EQ(Face(left)[2][0], -0.2f);
    // A bar that points down under an upward depth takes the order behind the origin plane.
    PopDrawSideFace(-5, 0, 1, x, y, bar, side, &left, 0.2, 0.3, &front, &back, &order, 20, 20, 0, 0, 3, 1, 1);
    EXPECT_EQ(order, 20 * 1 + back);
}

TEST_F(BarFacesTest, TopFaceLiesOnTheValueEndSeenFromTheDepth) {
    const float x[] = {0, 0, 1, 1}, y[] = {0, 5, 5, 0};
    const render::StyleItemRec bar{1, 0, 1, 2, 1};
    render::StyleItemRec top{1, 0, 1, 3, 1};
    int32_t key = gfx::CreateSegment("/faces/top");
    PopDrawTopFace(5, 0, 1, x, y, bar, top, &key, 0.2, 0.3, 12000, 0, 0);
    EXPECT_EQ(Face(key)[0], (std::vector<double>{0, 5, DepthOf(12000)}));
    int32_t under = gfx::CreateSegment("/faces/under");
    // With the depth pointing down, the face goes on the lower end of the bar, which for a
    // positive value is its base at y = 0.
    PopDrawTopFace(5, 0, -1, x, y, bar, top, &under, 0.2, -0.3, 12000, 0, 0);
    EXPECT_EQ(Face(under)[0], (std::vector<double>{0, 0, DepthOf(12000)}));
}

TEST(ValueLabel, DecimalsSlotsAndTheAllocatedCount) {
    char text[3 * kLabelWidth + 1];
    // The cells are fixed-width, blank-padded slots in one buffer, with a single terminator after
    // the last slot. Writing a label must not put a zero between them or touch the final byte.
    std::fill(text, text + 3 * kLabelWidth, ' ');
    text[3 * kLabelWidth] = 0;
    float centre[3] = {}, anchor[3] = {}, width[3] = {}, height[3] = {};
    ValueLabelCells cells{3, 0, text, centre, anchor, width, height};
    const float xs[] = {2, 2, 3, 3};
    PopAddValueLabel(1, cells, xs, 12.5, 2, 12.345, 1, 2);  // percent: one decimal
    PopAddValueLabel(2, cells, xs, 7, 0, 7.25, 1, 0);        // percent without decimals
    PopAddValueLabel(3, cells, xs, 7, 0, 7.25, 0, 2);        // the axis's decimals
    // Slot numbers start at 1, so both 4 and 0 fall outside the three allocated cells and must
    // leave the buffers unchanged.
    PopAddValueLabel(4, cells, xs, 7, 0, 99, 0, 0);          // beyond the allocated count: nothing
    PopAddValueLabel(0, cells, xs, 7, 0, 99, 0, 0);
    EXPECT_EQ(std::string(text, 60), std::string("12.3") + std::string(16, ' ') + "7" + std::string(19, ' ') + "7.25" +
                                         std::string(16, ' '));
    EXPECT_EQ(text[60], 0);
    // The first label's box comes from the bar: the centre is (2 + 3) / 2 = 2.5, the width 3 - 2 =
    // 1 and the height 12.5 - 2 = 10.5, with the anchor at the value end.
    EXPECT_EQ(centre[0], 2.5);
    EXPECT_EQ(anchor[0], 12.5);
    EXPECT_EQ(width[0], 1);
    EXPECT_EQ(height[0], 10.5);
}

TEST(BarFlags, VisibleBarsAreFlaggedAndElevenThinToEverySecond) {
    std::vector<float> values(12, 5), positions(12);
    for (int i = 0; i < 12; ++i) positions[i] = static_cast<float>(i);
    positions[3] = -5;   // missing
    values[5] = 200;     // starts inside the axis, still visible
    values[6] = -50;     // below the axis minimum of 0 with base 0: lo -50, hi 0
    int16_t* flags = nullptr;
    const int32_t flagged = PopFlagBars(12, &flags, values.data(), positions.data(), 0, 0, 100, 1, 0);
    ASSERT_NE(flags, nullptr);
    // Of the twelve bars, the one with a negative position and the one wholly below the axis drop
    // out, which leaves 10.
    EXPECT_EQ(flagged, 10);
    EXPECT_EQ(flags[3], 0);
    EXPECT_EQ(flags[6], 0);
    // PopFlagBars allocates the flag array through the pointer it is given, and the caller has to
    // release it.
    PopFreeCell(flags);

    std::vector<int16_t> eleven(12, 1);
    eleven[11] = 0;
    PopThinLabels(11, eleven.data(), 12);
    // Starting from the first, every second flag is cleared, which leaves six of the eleven
    // labels.
    EXPECT_EQ(eleven, (std::vector<int16_t>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
}

}  // namespace
}  // namespace charts::category::testing
