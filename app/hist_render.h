// The histogram (chart type 11) drawn straight into a chart window's picture: the histogram
// engine's passes over a fresh chart context.
#pragma once

#include <cstdint>
#include <string>

#include "chart_source.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace app {

inline constexpr int32_t kHistogramType = 11;

// Builds the histogram of the current data set (its first variable) and draws it into the chart
// segment of the window's driver: compute (with the template's settings), the label thinning of
// a build, the chart file's records when the source is one, prepare, draw and the plot assembly.
// The type block's arrays stay with the context (ReleaseChartArrays frees them); answers the
// chart's error code (its notice code keeps a curve status).
int32_t DrawHistogramChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                           float aspectRatio, float textScale, ChartSource& source);

}  // namespace app
