// Placement of the plot area: window extent, fixed margins, the minimum plot size, panels.
#include "render/plot_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "context_fixture.h"
#include "render/component_steps.h"
#include "render/layout_margins.h"

namespace render {
namespace {

using testing::ContextFixture;

TEST(PlotLayout, WindowExtentFollowsTheAspectRatio) {
    struct Case { float ratio, x1, y1; };
    const Case cases[] = {{2, 20000, 10000}, {0.5f, 10000, 20000}, {1, 10000, 10000},
                          {0, 16666.667f, 10000}, {-3, 16666.667f, 10000},
                          {std::numeric_limits<float>::quiet_NaN(), 16666.667f, 10000}};
    for (const Case& c : cases) {
        ContextFixture f;
        f.layout.aspectRatio = c.ratio;
        LayoutChart(0, 0, 0, 0, 0, 0, f.context, 0);
        EXPECT_FLOAT_EQ(f.layout.winX1, c.x1) << c.ratio;
        EXPECT_FLOAT_EQ(f.layout.winY1, c.y1) << c.ratio;
        EXPECT_EQ(f.layout.winX0, 0);
        EXPECT_EQ(f.layout.win3dHigh, 10000);
    }
}

TEST(PlotLayout, FixedMarginsGiveThePlotArea) {
    ContextFixture f;
    f.layout.aspectRatio = 5.0f / 3.0f;
    LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, f.context, 0);
    const PlotLayoutRec& l = f.layout;
    EXPECT_FLOAT_EQ(l.plotX0, 2200);
    EXPECT_NEAR(l.plotX1, 14466.67, 0.01);
    EXPECT_FLOAT_EQ(l.plotY0, 2200);
    EXPECT_FLOAT_EQ(l.plotY1, 7800);
    EXPECT_FLOAT_EQ(l.plot3dLow, 2200);
    EXPECT_FLOAT_EQ(l.plot3dHigh, 7800);
    EXPECT_FLOAT_EQ(l.bottomLabelsY, 2050);
    EXPECT_FLOAT_EQ(l.bottomLabelsRow2Y, 1500);
    EXPECT_FLOAT_EQ(l.bottomLabelsHeight, 850);
    EXPECT_FLOAT_EQ(l.leftLabelsWidth, 600);
    EXPECT_NEAR(l.plotFracX1, 14466.67 / 16666.67, 1e-6);
    EXPECT_FLOAT_EQ(l.plotFracY1, 0.78f);
    EXPECT_FLOAT_EQ(l.normY1, 0.78f * 5.0f / 3.0f);
    EXPECT_FLOAT_EQ(l.plot3dNormHigh, 780);
    EXPECT_EQ(l.layoutStatus, 0);
    EXPECT_EQ(f.header.layoutState, 1);  // the plot moved from 0..0

    f.header.layoutState = 2;
    LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, f.context, 0);
    EXPECT_EQ(f.header.layoutState, 2);  // unchanged plot area
}

// Text measurement that leaves the plot a given height below a given upper edge.
float fakeTop, fakeHeight, fakeWidth;

TEST(PlotLayout, TooLowAndTooNarrowPlotsFallBack) {
    ComponentSteps steps;
    steps.layoutComputePlotLower = [](ChartContextRec& c) { c.layout->plotY0 = fakeTop - fakeHeight; };
    steps.layoutComputePlotLowerAndSides = steps.layoutComputePlotLower;
    steps.layoutComputePlotUpper = [](ChartContextRec& c) { c.layout->plotY1 = fakeTop; };
    steps.layoutComputePlotLeft = [](ChartContextRec& c) { c.layout->plotX1 = c.layout->plotX0 + fakeWidth; };
    SetComponentSteps(steps);

    struct Case { float top, height, width; int32_t side; int32_t status; float y0, y1, x0, x1; };
    const Case cases[] = {
        {3000, 1000, 0, 0, 12, 2200, 7800, 0, 0},        // upper edge low: the fallback band
        {8000, 1000, 0, 0, 12, 6750, 8000, 0, 0},        // room below: 1250 under the upper edge
        {8000, 5000, 0, 0, 0, 3000, 8000, 0, 0},
        {8000, 5000, 1000, 1, 13, 3000, 8000, 2200, 14466.667f},
        {3000, 1000, 1000, 1, 13, 2200, 7800, 2200, 14466.667f},  // both: status ends 13
    };
    for (const Case& c : cases) {
        fakeTop = c.top, fakeHeight = c.height, fakeWidth = c.width;
        ContextFixture f;
        f.header.layoutFlag = 1;
        LayoutChart(0, 0, 0, 0, 0, 0, f.context, c.side);
        EXPECT_EQ(f.layout.layoutStatus, c.status) << c.top << " " << c.height;
        EXPECT_FLOAT_EQ(f.layout.plotY0, c.y0);
        EXPECT_FLOAT_EQ(f.layout.plotY1, c.y1);
        if (c.side) {
            EXPECT_FLOAT_EQ(f.layout.plotX0, c.x0);
            EXPECT_FLOAT_EQ(f.layout.plotX1, c.x1);
        }
        if (c.status == 12 && c.y1 == 7800) {
            EXPECT_FLOAT_EQ(f.layout.title2Y, 8900);
            EXPECT_FLOAT_EQ(f.layout.title1Y, 9300);
            EXPECT_FLOAT_EQ(f.layout.title3Y, 8300);
        }
        if (c.status == 12) {
            EXPECT_FLOAT_EQ(f.layout.foot4Y, 370);
            EXPECT_FLOAT_EQ(f.layout.bottomLabelsHeight, c.y0 - 150 - 1450);
            EXPECT_FLOAT_EQ(f.layout.labelColumnY, c.y0 - 300);
        }
    }
    SetComponentSteps(DefaultComponentSteps());
}

TEST(PlotLayout, PanelIsACentredSquare) {
    PlotLayoutRec l{};
    LayoutRecInit(l, ChartHeaderRec{});
    EXPECT_NEAR(l.winX1, 16666.67, 0.01);
    EXPECT_FLOAT_EQ(l.winY1, 10000);
    EXPECT_NEAR(l.plotX1 - l.plotX0, 9400, 0.01);
    EXPECT_NEAR(l.plotY1 - l.plotY0, 9400, 0.01);
    EXPECT_NEAR(l.plotX0, 16666.67 / 2 - 4700, 0.01);
    EXPECT_FLOAT_EQ(l.plotY0, 300);
    EXPECT_NEAR(l.normX0, l.plotFracX0 * 500, 1e-4);
}

// A 3-D box seen under the bars' camera: its bounding sphere across a share of the plot window's
// smaller side.
TEST(PlotLayout, TheBarsBoxOnTheScreen) {
    PlotLayoutRec l{};
    l.winX1 = 20000, l.winY1 = 10000;
    l.plotFracX0 = 0.1f, l.plotFracX1 = 0.2f, l.plotFracY0 = 0.2f, l.plotFracY1 = 0.5f;  // 2000 by 3000
    l.plotX0 = 100, l.plotX1 = 1100, l.plotY0 = 0, l.plotY1 = 1000, l.plot3dLow = 0, l.plot3dHigh = 1000;
    EXPECT_NEAR(LayoutBar3dScreenScale(l), 2000 * kBar3dSphereShare / (1000 * std::sqrt(3.0)), 1e-6);
    l.plotX1 = l.plotX0, l.plotY1 = l.plotY0, l.plot3dHigh = l.plot3dLow;
    EXPECT_EQ(LayoutBar3dScreenScale(l), 1);
}

TEST(PlotLayout, FrameRectDerivesTheInsetWindow) {
    PlotLayoutRec l{};
    l.marginLeft = 0.1f, l.marginRight = 0.2f, l.marginBottom = 0.25f, l.marginTop = 0.5f;
    const float x0 = 0, x1 = 100, y0 = 10, y1 = 50, lo = -1, hi = 1;
    LayoutSetFrameRectEx(&x0, &x1, &y0, &y1, &lo, &hi, l);
    EXPECT_FLOAT_EQ(l.insetX0, 10);
    EXPECT_FLOAT_EQ(l.insetX1, 80);
    EXPECT_FLOAT_EQ(l.insetY0, 20);
    EXPECT_FLOAT_EQ(l.insetY1, 30);
    EXPECT_EQ(l.data3dLow, -1);
    EXPECT_EQ(l.dataX1, 100);
}

TEST(LayoutMargins, TableByChartType) {
    struct Case { render::ChartType type; float l, r, b, t; };
    const Case cases[] = {{render::ChartType::Pie, 0, 0, 0, 0},       {render::ChartType::Type8, 0, 0, 0, 0},         {render::ChartType::Type19, 0, 0, 0, 0},
                          {render::ChartType::Type16, 350, 2600, 750, 2200}, {render::ChartType::Type21, 350, 2600, 750, 2200}, {render::ChartType::Bars3d, 350, 350, 750, 2200},
                          {render::ChartType::Type2, 2200, 3450, 2200, 2200}, {render::ChartType::Type4, 2200, 3450, 2200, 2200}, {render::ChartType::Type10, 2200, 2200, 2200, 2500},
                          {render::ChartType::Histogram, 2200, 2200, 2200, 2200}, {render::ChartType::Scatter3d, 2200, 2200, 2200, 2200}};
    for (const Case& c : cases) {
        float l = -9, r = -9, b = -9, t = -9;
        LayoutDefaultMargins(&l, &r, &b, &t, c.type);
        EXPECT_EQ(l, c.l) << c.type;
        EXPECT_EQ(r, c.r) << c.type;
        EXPECT_EQ(b, c.b) << c.type;
        EXPECT_EQ(t, c.t) << c.type;
    }
}

}  // namespace
}  // namespace render
