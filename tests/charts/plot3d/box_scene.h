// A 3-D box laid out in a chart window: three axis records (positions 1, 2 and 3) with their
// 3-D defaults, a range and a title, drawn and assembled into the plot segment "Plot/scat3d" of
// the chart and seen through a view. The current chart's records carry the chart. Shared by
// the tests and the benchmark.
#pragma once

#include <string>

#include "charts/plot3d/plot3d_axis_draw.h"
#include "charts/plot3d/plot3d_axis_scale.h"
#include "charts/plot3d/plot3d_box.h"
#include "charts/plot3d/plot3d_view.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/plot_assembly.h"
#include "render/window_hooks.h"

namespace charts::plot3d::testing {

inline constexpr render::WindowId kChartWindow = 5;
inline constexpr const char* kDriverPath = "/driver/image/chartwin";
inline constexpr const char* kChartPath = "/driver/image/chartwin/chart";
inline constexpr const char* kPlotPath = "/driver/image/chartwin/chart/Plot/scat3d";

// The rotation of the angles (x, y, z) as the chart window composes it: R(0, y, 0) x R(x, 0, 0).
inline void RotationOfAngles(double ax, double ay, double az, float* out) {
    const gfx::Matrix4 m = gfx::ComputeMatrixProduct(
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, ay, 0), gfx::ComputeRotationMatrix(ax, 0, 0)),
        gfx::ComputeRotationMatrix(0, 0, az));
    for (int i = 0; i < 16; ++i) out[i] = m[size_t(i)];
}

// A fresh graphics tree and current chart: chart type 27, the default view (angles 15, 135, 0)
// and the layout of a 5:3 window.
void BoxSceneStart();
// Releases the axes' texts, clears the current chart and the graphics tree.
void BoxSceneEnd();

inline render::ChartContextRec& BoxContext() { return render::CurrentChartContext(); }
inline render::ScaleAxisRec& BoxAxis(int k) { return BoxContext().axes3d[k]; }
inline render::PlotLayoutRec& BoxLayout() { return *BoxContext().layout; }
inline float* BoxRotation() { return BoxContext().options->viewMatrix; }

// The plot area of the 3-D charts' margins (350 left and right, 750 below, 2200 above) and a
// square box standing in the middle of it, as deep as it is wide.
void BoxLayOut(float winW, float winH);
// Defaults, a range and a title for each axis, as the scatterplot's compute pass leaves them;
// axis lines and major grids on.
void BoxFillAxes();
// Refreshes and draws the three axes in the chart segment, assembles the plot as a chart of
// type 27 (the parts move into "Plot/scat3d", hidden surfaces on there), then opens the plot
// segment and applies the view; the plot segment stays open.
void BoxDraw(int32_t rotating = 0);

}  // namespace charts::plot3d::testing
