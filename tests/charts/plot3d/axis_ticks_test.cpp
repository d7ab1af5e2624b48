// Tick positions, tick marks and labels of the 3-D axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "charts/plot3d/plot3d_axis_ticks_internal.h"
#include "platform/graphics/searches.h"
#include "render/axis_label_fit.h"
#include "util/memory.h"
#include "util/label_array.h"

namespace charts::plot3d {
namespace {

// Checks the ticks of one 3-D axis at two levels: the position functions are called on plain float
// arrays, and whole draws are judged by counting the items in the segments they leave behind. The
// fixture works on the first axis record of the shared chart context, which it resets and gives
// its defaults before each test. A test sets range, labels or flags on that record, draws it, and
// then reads the segment keys back from the same record, so fields must be set before the draw.
class AxisTicks : public testing::BoxTest {
protected:
    render::ScaleAxisRec& x = axis(0);
    void SetUp() override {
        BoxTest::SetUp();
        Plot3dAxisReset(x);
        Plot3dAxisSetDefaults(x);
        x.axpos3d = 1;
    }
    double Length() const { return layout().plotX1 - layout().plotX0; }
    // Packs the texts into one block of 20-byte slots, text i starting at byte 20 * i, so no text
    // may be longer than 20 characters. The old block belongs to the record and is freed before a
    // new one is allocated.
    void Labels(std::vector<std::string> texts) {
        util::MemFree(x.labtext);
        x.labtext = nullptr;
        int32_t status = 0;
        util::LabelArrayAlloc(&x.labtext, &x.labbytes, static_cast<int32_t>(texts.size()), 20, &status);
        for (size_t i = 0; i < texts.size(); ++i) texts[i].copy(x.labtext + 20 * i, texts[i].size());
        x.labcount = static_cast<int32_t>(texts.size());
    }
    void Draw() {
        gfx::SegmentScope chart(testing::kChartPath);
        Plot3dAxisDraw(x);
    }
};

TEST_F(AxisTicks, LogarithmicPositionsKeepTheLabelledMantissas) {
    float p[40] = {};
    const int32_t n = Plot3dAxisLogTicks(x, layout(), 40, p, 1, 1000);
    ASSERT_EQ(n, 16);  // T = 28 ticks: only mantissas 1 to 5 are kept
    const double values[16] = {1, 2, 3, 4, 5, 10, 20, 30, 40, 50, 100, 200, 300, 400, 500, 1000};
    for (int i = 0; i < 16; ++i) {
        // The range covers three decades, so a value sits at log10(value) / 3 of the axis: 10 at
        // one third, 100 at two thirds, 1000 at the end.
        EXPECT_NEAR(p[i], layout().plotX0 + std::log10(values[i]) / 3 * Length(), 1e-3 * Length()) << values[i];
    }
    // Less than a decade: each whole number from 2 to 7 gets a tick, with the outer two exactly on
    // the ends of the axis.
    EXPECT_EQ(Plot3dAxisLogTicks(x, layout(), 40, p, 2, 7), 6);
    EXPECT_FLOAT_EQ(p[0], layout().plotX0);
    EXPECT_FLOAT_EQ(p[5], layout().plotX1);
    EXPECT_EQ(Plot3dAxisLogTicks(x, layout(), 3, p, 1, 1000), 3) << "never more than the room given";
}

TEST_F(AxisTicks, LinearPositionsWithFewTicks) {
    float p[4] = {-1, -1, -1, -1};
    Plot3dAxisLinearTicks(x, layout(), 0, p);
    EXPECT_EQ(p[0], -1) << "no tick writes nothing";
    Plot3dAxisLinearTicks(x, layout(), 1, p);
    // A single tick goes to the far end of the axis, not to its start.
    EXPECT_EQ(p[0], layout().plotX1);
    Plot3dAxisLinearTicks(x, layout(), 2, p);
    EXPECT_EQ(p[0], layout().plotX0);
    EXPECT_EQ(p[1], layout().plotX1);
    EXPECT_EQ(p[2], -1);
}

TEST_F(AxisTicks, TwoTicksDrawOnlyTheEndLabel) {
    // A step as long as the range gives just two labels, 0 and 10.
    x.smin = 0, x.smax = 10, x.sinc = 10;
    Plot3dAxisBuildLabels(x, *context().header);
    ASSERT_EQ(x.labcount, 2);
    Draw();
    EXPECT_EQ(Items(x.labsid, "Back", "text"), 1);
    EXPECT_EQ(Items(x.labsid, "Front", "text"), 1);
    EXPECT_EQ(Items(x.ticksid, "Front", "line"), 2);
}

TEST_F(AxisTicks, NoTicksDrawNoTickPart) {
    x.labcount = 0;
    x.qminticks = 1;
    x.qgrid = 1;
    Draw();
    EXPECT_EQ(x.labsid, 0);
    EXPECT_EQ(x.ticksid, 0);
    EXPECT_EQ(x.minticksid, 0);
    EXPECT_EQ(x.gridsid, 0);
    // The states still change to drawn although no segment was made, so a key of 0 does not mean
    // that the draw is pending.
    EXPECT_EQ(x.labstate, render::kStateDrawn);
    EXPECT_EQ(x.tickstate, render::kStateDrawn);
}

TEST_F(AxisTicks, BlankLogarithmicLabelLosesItsMajorMarkOnly) {
    x.scaletype = 2;
    x.smin = 2, x.smax = 7;
    x.qminticks = 1;
    // The blank third text belongs to the value 4: five of the six major marks remain, while all
    // six minor marks stay.
    Labels({"2", "3", "", "5", "6", "7"});
    Draw();
    EXPECT_EQ(Items(x.ticksid, "Back", "line"), 5);
    EXPECT_EQ(Items(x.minticksid, "Back", "line"), 6);
}

TEST_F(AxisTicks, AutomaticOrientationEndsSlantedAtSizeOne) {
    Labels({"0", "a very long label 1", "a very long label 2", "a very long label 3", "a very long label 4",
            "a very long label 5", "a very long label 6", "a very long label 7", "a very long label 8"});
    std::vector<float> p(9);  // beyond the right edge of the window: no label ever fits
    for (int i = 0; i < 9; ++i) p[size_t(i)] = layout().winX1 + 1000 + 100 * i;
    gfx::SegmentScope chart(testing::kChartPath);
    render::TextStyleRec style = x.labstyle;
    style.fittingMode = 1;
    x.laborient = 4;
    EXPECT_EQ(Plot3dAxisFloorLabels(x, layout(), *context().options, 0, 9, x.labtext, p.data(), style),
              render::kLabelsSlanted);
    EXPECT_EQ(style.fittedSize, 1);

    // Other fitting: never shrunk nor turned; a size of 0 ends at once.
    style = x.labstyle;
    // The orientation is still 4 here, so it is the fitting mode alone that keeps the labels
    // horizontal.
    EXPECT_EQ(Plot3dAxisFloorLabels(x, layout(), *context().options, 0, 9, x.labtext, p.data(), style),
              render::kLabelsHorizontal);
    EXPECT_EQ(style.fittedSize, style.textSize);
    style.fittingMode = 1;
    style.textSize = 0;
    x.laborient = 1;
    EXPECT_EQ(Plot3dAxisFloorLabels(x, layout(), *context().options, 0, 9, x.labtext, p.data(), style),
              render::kLabelsHorizontal);
    EXPECT_EQ(style.fittedSize, 0);
}

}  // namespace
}  // namespace charts::plot3d
