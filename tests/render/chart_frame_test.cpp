// Component 1: option defaults, the window and plot frames, their release, the data transform.
#include "render/chart_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "context_fixture.h"
#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/settings_folder.h"
#include "render/plot_layout.h"
#include "support/scratch_folder.h"
#include "util/font_table.h"

namespace render {
namespace {

// Builds a chart layout with default options, draws its outer and inner frames into a chart
// segment and compares the dumped segment tree as text. The options record carries the frames'
// keys and states from one draw to the next, which decides what is rebuilt and what is kept.
// Settings and layout must be in place before the defaults are taken and the frames drawn. The
// last test maps data coordinates onto the plot rectangle without drawing.
class ChartFrame : public testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        hostsvc::SetSettingsFolder(settings.Path());
        // Written before ChartOptionsSetDefaults runs, because the default font placed in the
        // options' table takes its face from here.
        settings.Write(hostsvc::kApplicationIni, "[Options 100]\n136=1\n137=1\n130=Frame Face\n");
        f.layout.aspectRatio = 5.0f / 3.0f;
        LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, f.context, 0);
        ChartOptionsSetDefaults(f.options);
    }
    void TearDown() override {
        // The options own the font entries, so the table is freed before the fixture goes away.
        util::FontTableFree(&f.options.fontTable);
        hostsvc::SetSettingsFolder("");
        GraphicsTest::TearDown();
    }
    // Draws into the chart segment below the driver and returns its dump. Opening the same path
    // again keeps what an earlier draw put there, so repeated calls show how a redraw treats
    // existing frames.
    std::string DrawFrames() {
        gfx::OpenSegment(std::string(testing::kDriverPath) + "/chart");
        LayoutDrawFrame(f.options, f.layout, f.header);
        gfx::CloseSegment();
        return Dump(std::string(testing::kDriverPath) + "/chart");
    }
    support::ScratchFolder settings;
    testing::ContextFixture f;
};

// Attributes expected on both frames, kept apart from the geometry because the inner frame has a
// camera line between them and its outline.
constexpr const char* kFrameLook =
    "    visibility: faces=on\n"
    "    color: edges=index 1,faces=index 0,lines=index 1,markers=index 1,text=index 1,face contrast=black\n"
    "    line pattern: \"----\"\n    line weight: 1\n    edge pattern: \"----\"\n    edge weight: 1\n"
    "    face pattern: \"SOLID\"\n";
// The markers subsegment that both frames carry; the marker points follow it in the expected text.
constexpr const char* kHandleLook =
    "    segment \"markers\"\n      visibility: markers=off\n      color: markers=black\n"
    "      marker size: 0.5\n      marker symbol: \"[*]\"\n";

TEST_F(ChartFrame, DefaultsOfTheOptions) {
    const ChartOptionsRec& o = f.options;
    EXPECT_EQ(o.optionsTag, 16);
    EXPECT_EQ(o.innerFrameShown, 1);
    EXPECT_EQ(o.outerFrameShown, 1);
    EXPECT_EQ(o.innerFrameStyle.fillPattern, 1);
    EXPECT_EQ(o.outerFrameStyle.fillColor, 0);
    EXPECT_EQ(o.frameState, 3);
    EXPECT_EQ(o.innerFrameState, 1);
    EXPECT_EQ(o.viewAngleX, 15);
    EXPECT_EQ(o.viewAngleY, 135);
    // The product's order matters: the 135 degree turn about y comes first, then the 15 degree
    // turn about x. Swapping the factors gives a different matrix.
    const gfx::Matrix4 expected =
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0), gfx::ComputeRotationMatrix(15, 0, 0));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(o.viewMatrix[i], expected[i]) << i;
    ASSERT_EQ(o.fontTable.count, 1);  // the default chart font
    EXPECT_STREQ(o.fontTable.first->faceName, "Frame Face");
    ChartOptionsSetDefaults(f.options);
    EXPECT_EQ(o.fontTable.count, 1);  // a table with entries is left alone

    // A reset takes frameState from 3 back to 1 but leaves a 2 as it is, as the second call shows.
    ChartOptionsResetState(f.options);
    EXPECT_EQ(o.frameState, 1);
    f.options.frameState = 2;
    ChartOptionsResetState(f.options);
    EXPECT_EQ(o.frameState, 2);
}

TEST_F(ChartFrame, WindowAndPlotFrames) {
    // With the ratio 5/3 the window is 16666.666 wide and 10000 high. The outer outline stands 10
    // units inside it, hence 16656.666 and 9990, while the inner one spans -1 to 1 in its own
    // stretched camera.
    const std::string expected =
        std::string("segment \"chart\"\n  color: windows=index 0,window contrast=black\n  window pattern: \"SOLID\"\n"
                    "  segment (nameless)\n") +
        kFrameLook +
        "    polyline (10 10 259000) (10 9990 259000) (16656.666 9990 259000) (16656.666 10 259000) (10 10 259000)\n" +
        kHandleLook +
        "      marker (10 10 0)\n      marker (10 9990 0)\n      marker (16656.666 9990 0)\n"
        "      marker (16656.666 10 0)\n      marker (10 10 0)\n"
        "  segment \"plot\"\n    color: windows=index 0,window contrast=black\n    window pattern: \"SOLID\"\n"
        "  segment (nameless)\n" +
        kFrameLook + "    camera: volume stretched -1 1 -1 1\n" +
        "    polyline (-1 -1 258000) (-1 1 258000) (1 1 258000) (1 -1 258000) (-1 -1 258000)\n" + kHandleLook +
        "      marker (-1 -1 0)\n      marker (-1 1 0)\n      marker (1 1 0)\n      marker (1 -1 0)\n"
        "      marker (-1 -1 0)\n";
    EXPECT_EQ(DrawFrames(), expected);
    EXPECT_EQ(f.options.frameState, 2);
    EXPECT_EQ(f.options.innerFrameState, 2);
    EXPECT_EQ(f.options.outerFrameState, 2);
    EXPECT_NE(f.options.innerFrameKey, 0);
    EXPECT_NE(f.options.outerFrameKey, 0);

    // Drawn again with nothing changed: the outer frame is rebuilt, the inner frame kept.
    const int32_t inner = f.options.innerFrameKey, outer = f.options.outerFrameKey;
    // Set before the second draw; with this state the inner frame keeps its key while the outer
    // one gets a new one.
    f.header.layoutState = 2;
    DrawFrames();
    EXPECT_EQ(f.options.innerFrameKey, inner);
    EXPECT_NE(f.options.outerFrameKey, outer);
    EXPECT_EQ(gfx::FullPathOf(outer), "");  // the old outer frame is gone

    // Release deletes the segments, zeroes both keys and puts both states back to 1, so a later
    // draw starts afresh.
    ChartOptionsReleaseSegments(f.options);
    EXPECT_EQ(f.options.innerFrameKey, 0);
    EXPECT_EQ(f.options.outerFrameKey, 0);
    EXPECT_EQ(f.options.innerFrameState, 1);
    EXPECT_EQ(f.options.outerFrameState, 1);
    EXPECT_EQ(gfx::FullPathOf(inner), "");
}

TEST_F(ChartFrame, HiddenFramesAndTheInsetOfAPatternedFrame) {
    f.options.outerFrameShown = 0;
    f.options.innerFrameShown = 0;
    {
        gfx::SegmentScope chart(std::string(testing::kDriverPath) + "/chart");
        gfx::SetWindowPattern("//");  // what an earlier draw left is unset
    }
    // With both frames hidden no outline is drawn and the plot segment turns clear. The chart's
    // own pattern is missing from the dump because the draw removed it.
    EXPECT_EQ(DrawFrames(), "segment \"chart\"\n  segment \"plot\"\n    window pattern: \"clear\"\n");
    EXPECT_EQ(f.options.outerFrameKey, 0);

    // A fresh system and fresh options keep keys and states of the first draw out of the second.
    // The font table is freed first, since overwriting the options would lose its entries.
    gfx::ResetSystem();
    util::FontTableFree(&f.options.fontTable);
    f.options = ChartOptionsRec{};
    ChartOptionsSetDefaults(f.options);
    f.options.innerFrameShown = 0;
    f.options.outerFrameStyle.linePattern = 13;  // 13 mod 10 = 3: inset by 1% of the window
    // One percent of 16666.666 is 166.66666 and of 10000 is 100, so the outline runs from there to
    // 16500 and 9900.
    EXPECT_NE(DrawFrames().find("polyline (166.66666 100 259000) (166.66666 9900 259000) (16500 9900 259000) "
                                "(16500 100 259000)"),
              std::string::npos);
}

TEST_F(ChartFrame, DataTransformMapsTheDataWindowOntoThePlot) {
    const float x0 = 0, x1 = 100, y0 = -1, y1 = 1;
    // Sets the data window to 0..100 by -1..1. The point (100, -1) is its lower right corner and
    // must land on plotX1 and plotY0.
    LayoutSetFrameRect(&x0, &x1, &y0, &y1, f.layout);
    gfx::SegmentScope plot("/plot");
    LayoutSetDataTransform(f.layout);
    const gfx::Vec3 p = gfx::TransformPoint(gfx::ShowNetModellingMatrix(), gfx::Vec3{100, -1, 0});
    EXPECT_NEAR(p.x, f.layout.plotX1, 0.01);
    EXPECT_NEAR(p.y, f.layout.plotY0, 0.01);
    f.layout.dataX1 = f.layout.dataX0;  // an empty data window sets nothing
    // The matrix from the first call is removed so that a later find could come from the second
    // call alone.
    gfx::UnsetModellingMatrix();
    LayoutSetDataTransform(f.layout);
    gfx::Matrix4 m;
    EXPECT_FALSE(gfx::ShowModellingMatrix(&m));
}

}  // namespace
}  // namespace render
