// The bottom labels: the automatic orientation from overlapping pairs, positions, and the side
// edges moved for labels that overhang the window.
#include "render/label_orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout_fixture.h"
#include "render/chart_type.h"
#include "render/layout_hooks.h"
#include "render/layout_measure.h"

namespace render {
namespace {

// Checks how bottom labels are placed, which orientation is chosen when they crowd, and how far
// the side edges move when end labels overhang the window. SetUp selects a line chart before
// computing the layout, then measures one sample label, whose width becomes the unit for spacing
// in the tests. Choose spreads labels at a multiple of that width and returns the orientation
// picked from the automatic setting, 4. The later tests run the whole band measurement, which
// changes the edges, the orientation and the band height through the pointers it is given.
class BottomLabels : public testing::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        f.header.chartType = render::ChartType::Line;  // line chart: label slots at an equal step from end to end
        Lay();
        style = testing::StyleOfSize(10);
        float x[4], y[4];
        const std::string one = testing::LabelFields({kLabel});
        LabelMeasureBox(0, one.c_str(), 1, style, 1, 1, x, y, f.layout, f.options);
        width = BoxWidth(x);
    }
    // The orientation chosen for the labels at the given step (in label widths), from 4.
    int32_t Choose(const std::vector<std::string>& labels, float step) {
        const std::string block = testing::LabelFields(labels);
        const int32_t n = static_cast<int32_t>(labels.size());
        // The labels stand at equal steps from end to end, so n labels span n - 1 steps: four
        // labels at step 0.8 cover 2.4 widths. A single label gets one step, so that the axis has
        // a length.
        const double a0 = 1000, a1 = a0 + step * width * (n > 1 ? n - 1 : 1);
        int32_t orientation = 4;
        LabelChooseOrientation(f.context, n, block.c_str(), style, &orientation, 0, 1, a0, a1);
        return orientation;
    }
    static constexpr const char* kLabel = "Label";
    TextStyleRec style{};
    float width = 0;
};

TEST_F(BottomLabels, AutomaticOrientationFromOverlappingPairs) {
    // The spacings below are multiples of this width; at zero all labels would coincide.
    ASSERT_GT(width, 0);
    const std::string L = kLabel;
    struct Case {
        std::vector<std::string> labels;
        float step;
        int32_t expected;
        const char* what;
    } cases[] = {
        {{L}, 0.1f, 1, "a single label"},
        {{"", " ", ""}, 0.1f, 1, "only blank labels"},
        {{L, L}, 3, 1, "a pair apart"},
        {{L, L}, 0.8f, 5, "an overlapping pair is staggered"},
        {{L, L, L, L}, 3, 1, "labels apart"},
        {{L, L, L, L}, 0.8f, 5, "neighbours overlap, labels two apart do not"},
        {{L, L, L, L}, 0.4f, 3, "dense labels are slanted"},
        {{L, "", L}, 0.8f, 1, "a blank between two labels keeps them apart"},
        {{L, "", L, "", L}, 0.4f, 5, "blanks between dense labels"},
    };
    // At step 0.8 neighbours overlap but labels two apart are 1.6 widths away, so two rows suffice
    // and 5 is chosen. At 0.4 even those are 0.8 apart and overlap, which gives 3. Blanks do not
    // count as overlapping, so "Label", blank, "Label" at 0.8 stays at 1.
    for (const Case& c : cases) EXPECT_EQ(Choose(c.labels, c.step), c.expected) << c.what;
}

TEST_F(BottomLabels, NoWorkArraysLeaveTheOrientation) {
    // Four bytes for each of 16251 positions make 65004.
    const int32_t n = 16250;  // n + 1 positions exceed 65000 bytes
    const std::string block(static_cast<size_t>(n) * 20 + 1, 'x');
    int32_t orientation = 4;
    LabelChooseOrientation(f.context, n, block.c_str(), style, &orientation, 0, 1, 0, 1000);
    EXPECT_EQ(orientation, 4);
    // A value that no placement here produces, so an untouched result can be told from a written
    // one.
    float p = -3;
    LabelPosition(f.context, 0, n, &p, 0, 1, 0, 1000);
    EXPECT_EQ(p, -3);
    LabelPosition(f.context, 5, 3, &p, 0, 1, 0, 1000);  // outside the labels
    EXPECT_EQ(p, -3);
    // The last of three labels stands on the right end of the axis.
    LabelPosition(f.context, 2, 3, &p, 0, 1, 0, 1000);
    EXPECT_FLOAT_EQ(p, 1000);
}

TEST_F(BottomLabels, HistogramPositionsComeFromTheFamily) {
    f.header.chartType = render::ChartType::Histogram;
    f.histAxis.placement = 1;
    float p = -3;
    LabelPosition(f.context, 1, 3, &p, 0, 1, 0, 1000);  // without the hook: nothing placed
    // Unlike an index out of range, a missing hook still writes the position, as 0.
    EXPECT_EQ(p, 0);
    LayoutHooks hooks;
    hooks.histPlaceIntervalsEvenly = [](const HistTypeBlockRec&, const PlotLayoutRec&, int32_t* count, int32_t,
                                        float* positions) {
        for (int32_t i = 0; i < *count; ++i) positions[i] = 100.0f * (i + 1);
    };
    hooks.histPlaceIntervalsByMidpoints = [](const HistTypeBlockRec&, const HistAxisRec&, const PlotLayoutRec&,
                                             int32_t* count, int32_t, float* positions) {
        for (int32_t i = 0; i < *count; ++i) positions[i] = -1.0f * (i + 1);
    };
    SetLayoutHooks(hooks);
    LabelPosition(f.context, 1, 3, &p, 0, 1, 0, 1000);
    // Placement 1 uses the even intervals, where index 1 gives 100 * (1 + 1); placement 2 below
    // uses the midpoints, which give -1 * (1 + 1).
    EXPECT_EQ(p, 200);
    f.histAxis.placement = 2;
    LabelPosition(f.context, 1, 3, &p, 0, 1, 0, 1000);
    EXPECT_EQ(p, -2);
    // The hooks are cleared again so that they do not stay set after this test.
    SetLayoutHooks({});
}

TEST_F(BottomLabels, BandHeightAndOverhangingEnds) {
    const std::string block = testing::LabelFields({"A first long label", "b", "c", "A last long label"});
    float band = -1, left = f.layout.winX0 + 200, right = f.layout.winX1 - 200;
    int32_t orientation = 1;
    LayoutMeasureBottomLabels(f.context, 4, block.c_str(), style, &orientation, &band, 0, 1, &left, &right, left,
                              right, 1);
    ASSERT_GT(band, 0);
    EXPECT_EQ(style.fittedSize, style.textSize);
    // On the ends, half of the first and last label lies outside: both edges move inwards.
    float x0[4], y0[4], xn[4], yn[4];
    LabelMeasureBox(0, block.c_str(), 4, style, 1, 1, x0, y0, f.layout, f.options);
    LabelMeasureBox(3, block.c_str(), 4, style, 1, 1, xn, yn, f.layout, f.options);
    const float o0 = BoxWidth(x0) / 2, on = BoxWidth(xn) / 2;
    // The first label is centred 200 inside the window, so it overhangs by half its width less
    // 200, and the edge is placed that far inside. With a half width of 700 the left edge moves
    // from 200 to 500 inside.
    EXPECT_FLOAT_EQ(left, f.layout.winX0 + o0 - 200);
    // The right edge ends half the last label and a further 500 inside the window: 1200 for a half
    // width of 700.
    EXPECT_FLOAT_EQ(right, f.layout.winX1 - on - 500);
    EXPECT_EQ(orientation, 1);

    // Without side adjustment only the left edge moves; a null block measures nothing.
    left = 200, right = f.layout.winX1 - 200;
    LayoutMeasureBottomLabels(f.context, 4, block.c_str(), style, &orientation, &band, 0, 1, &left, &right, left,
                              right, 0);
    EXPECT_FLOAT_EQ(left, o0 - 200);
    EXPECT_FLOAT_EQ(right, f.layout.winX1 - 200);
    LayoutMeasureBottomLabels(f.context, 4, nullptr, style, &orientation, &band, 0, 1, &left, &right, 0, 1, 1);
    // The band is set to 0 rather than left at its earlier height.
    EXPECT_EQ(band, 0);

    // Vertical labels make a band as high as the widest label is long.
    orientation = 2;
    left = 5000, right = 9000;
    LayoutMeasureBottomLabels(f.context, 4, block.c_str(), style, &orientation, &band, 0, 1, &left, &right, left,
                              right, 1);
    EXPECT_GT(band, 0);
}

TEST_F(BottomLabels, SlackOfTheEndLabels) {
    const std::string block = testing::LabelFields({"A first long label", "b"});
    float x0[4], y0[4];
    LabelMeasureBox(0, block.c_str(), 2, style, 1, 1, x0, y0, f.layout, f.options);
    const float o0 = BoxWidth(x0) / 2;
    // Bars: the first label stands inside its slot and may overhang by 0.8 of its distance to the
    // axis end.
    f.header.chartType = render::ChartType::Bars;
    float band = 0, left = 100, right = 1100;
    int32_t orientation = 1;
    float p0 = 0;
    // Read before the measurement, which overwrites left; the expected value needs the position on
    // the original axis.
    LabelPosition(f.context, 0, 2, &p0, 0, 0, left, right);
    ASSERT_GT(p0, left);
    LayoutMeasureBottomLabels(f.context, 2, block.c_str(), style, &orientation, &band, 0, 0, &left, &right, left,
                              right, 0);
    // With a half width of 800 and the label at 350, the slack is 0.8 * 250 = 200, and the edge
    // becomes 800 - 200 - 100 = 500.
    EXPECT_FLOAT_EQ(left, o0 - 0.8f * (p0 - 100) - 100);
    // A logarithmic axis gives no slack.
    f.layout.plotX0 = 2000, f.layout.plotX1 = 9000;
    left = 100, right = 9000;
    LayoutMeasureBottomLabels(f.context, 2, block.c_str(), style, &orientation, &band, 1, 1, &left, &right, 1, 1000,
                              0);
    // The same half width of 800 would give 700 here, since nothing is taken off for the slot.
    EXPECT_FLOAT_EQ(left, o0 - 100);
}

TEST_F(BottomLabels, AutomaticChoiceIsKeptInTheLayout) {
    const std::string block = testing::LabelFields({"Label", "Label"});
    // Two labels 0.8 widths apart overlap, so the automatic setting resolves to 5.
    float band = 0, left = 5000, right = 5000 + 0.8f * width;
    int32_t orientation = 4;
    LayoutMeasureBottomLabels(f.context, 2, block.c_str(), style, &orientation, &band, 0, 1, &left, &right, left,
                              right, 1);
    EXPECT_EQ(orientation, 5);
    // The choice is returned through the pointer and also stored in the layout, and both must
    // agree.
    EXPECT_EQ(f.layout.bottomLabelOrient, 5);
}

}  // namespace
}  // namespace render
