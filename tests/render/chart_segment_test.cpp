// The chart segment under the window's driver segment and its stretched camera.
#include "render/chart_segment.h"

#include <gtest/gtest.h>

#include <limits>

#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"

namespace render {
namespace {

using testing::kChartWindow;
using testing::kDriverPath;

// Opens, clears and resets the chart segment below a window's driver segment, and gives it a
// stretched camera whose extent follows an aspect ratio. The tests compare dumps of the driver's
// subtree. Opening and closing go in pairs, and the open segment must be the root again
// afterwards, also for a window that has no driver.
class ChartSegment : public testing::GraphicsTest {};

// The shorter side stays at 10000: a ratio of 1.5 widens x to 15000, while 0.8 raises y to about
// 12500. The long decimals come from the ratio being a float.
TEST_F(ChartSegment, StretchedCameraSpansTheLayoutSpace) {
    struct Case { float ratio; const char* camera; };
    const Case cases[] = {
        {1.0f, "0 10000 0 10000"},
        {1.5f, "0 15000 0 10000"},
        {0.8f, "0 10000 0 12499.999813735489"},  // 10000 / 0.8f
        {0.0f, "0 16666.666269302368 0 10000"},  // 0, negative and non-finite ratios count as 5/3
        {-2.0f, "0 16666.666269302368 0 10000"},
        {std::numeric_limits<float>::infinity(), "0 16666.666269302368 0 10000"},
        {std::numeric_limits<float>::quiet_NaN(), "0 16666.666269302368 0 10000"},
    };
    // The cases share one window, so each call also has to replace the camera left by the previous
    // one.
    for (const Case& c : cases) {
        SegSetChartCamera(kChartWindow, c.ratio);
        EXPECT_EQ(Dump(kDriverPath), std::string("segment \"chartwin\"\n  segment \"chart\"\n    window frame: off\n"
                                                 "    camera: volume stretched ") + c.camera + "\n")
            << c.ratio;
    }
    EXPECT_EQ(gfx::OpenSegmentKey(), gfx::KeyOfSegment("/"));  // both segments closed again
}

TEST_F(ChartSegment, DefaultCameraTakesTheApplicationRatio) {
    // Starts from the hooks already installed and replaces one, so the fixture's other hooks stay
    // in force.
    WindowHooks hooks = GetWindowHooks();
    hooks.getChartAspectRatio = [] { return 2.0f; };
    SetWindowHooks(hooks);
    SegSetChartCameraDefault(kChartWindow);
    EXPECT_NE(Dump(kDriverPath).find("camera: volume stretched 0 20000 0 10000"), std::string::npos);
}

TEST_F(ChartSegment, WindowWithoutDriverOpensNothing) {
    EXPECT_FALSE(SegOpenChart(99));
    EXPECT_EQ(gfx::OpenSegmentKey(), gfx::KeyOfSegment("/"));
    // Closing after a failed open must be harmless; the dump below shows that the root gained
    // nothing.
    SegCloseChart();
    SegSetChartCamera(99, 1.0f);
    SegClearChart(99);
    EXPECT_EQ(Dump("/"), "segment \"/\"\n");
}

TEST_F(ChartSegment, ClearDeletesTheChartsSubsegments) {
    SegOpenChart(kChartWindow);
    gfx::CreateSegment("plot");
    gfx::CreateSegment("");
    // An attribute of the chart segment itself, which clearing keeps while the named and the
    // nameless subsegment go.
    gfx::SetWindowFrame("off");
    SegCloseChart();
    gfx::CreateSegment(std::string(kDriverPath) + "/other");
    SegClearChart(kChartWindow);
    // The sibling segment survives, and the driver gains an option that turns double-buffering
    // off.
    EXPECT_EQ(Dump(kDriverPath), "segment \"chartwin\"\n  driver options: no double-buffering\n"
                                 "  segment \"chart\"\n    window frame: off\n  segment \"other\"\n");
}

TEST_F(ChartSegment, ResetWindowViewUnsetsTheDriversWindow) {
    {
        gfx::SegmentScope driver(kDriverPath);
        gfx::SetWindow(-0.5, 0.5, -0.5, 0.5);
        gfx::SetWindowPattern("clear");
    }
    SegResetWindowView(kChartWindow);
    // The driver's sub-window and pattern are gone, and the chart's camera is back at the 5/3
    // extent.
    EXPECT_EQ(Dump(kDriverPath), "segment \"chartwin\"\n  window frame: off\n  segment \"chart\"\n"
                                 "    window frame: off\n    camera: volume stretched 0 16666.666269302368 0 10000\n");
}

}  // namespace
}  // namespace render
