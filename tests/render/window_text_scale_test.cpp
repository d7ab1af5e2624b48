// The text scale of a chart window.
#include "render/window_text_scale.h"

#include <gtest/gtest.h>

namespace {

using render::WindowTextScale;

constexpr float kChartAspect = 5.0f / 3.0f;

// Texts keep the proportions of the 1000 x 600 picture whatever the window's shape: the scale
// follows the shorter side of the chart's area at the chart aspect.
TEST(WindowTextScale, FollowsTheShorterSideOfTheChartsArea) {
    const float base = WindowTextScale(1000, 600, kChartAspect);
    EXPECT_NEAR(base, 0.9451f, 0.0005f);  // the 1000 x 600 picture keeps its sizes
    const struct {
        int32_t w, h;
        float times;
    } cases[] = {{1600, 600, 1.0f}, {3000, 600, 1.0f}, {2000, 1200, 2.0f}, {1920, 1080, 1.8f},
                 {600, 900, 0.6f},  {400, 300, 0.4f},  {1000, 1000, 1.0f}, {300, 900, 0.3f}};
    for (const auto& c : cases)
        EXPECT_NEAR(WindowTextScale(c.w, c.h, kChartAspect), base * c.times, 1e-4f) << c.w << "x" << c.h;
}

TEST(WindowTextScale, DegenerateInput) {
    const float base = WindowTextScale(1000, 600, kChartAspect);
    EXPECT_FLOAT_EQ(WindowTextScale(1000, 600, 0), base);  // 5/3
    EXPECT_FLOAT_EQ(WindowTextScale(1000, 600, -1), base);
    EXPECT_GT(WindowTextScale(0, 0, kChartAspect), 0);
    EXPECT_GT(WindowTextScale(-5, 600, kChartAspect), 0);
    // Another chart aspect lays the chart's area out at that shape.
    EXPECT_GT(WindowTextScale(1000, 600, 1.25f), 0);
}

}  // namespace
