// The scatterplot (chart type 14) drawn straight into a chart window's picture: the scatter
// engine's passes over a fresh chart context.
#pragma once

#include <cstdint>
#include <string>

#include "chart_source.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace app {

inline constexpr int32_t kScatterplotType = 14;

// Sets a new chart of the type up to draw into the window's picture: the default colours and
// font, the text scale, the window's camera and the open chart segment with its colour map.
void OpenChartPicture(render::ChartContextRec& context, int32_t chartType, render::WindowId window,
                      const std::string& driverPath, float aspectRatio, float textScale);

// Builds the scatterplot of the current data set and draws it into the chart segment of the
// window's driver: compute (with the template's settings), the chart file's records when the
// source is one, prepare, draw and the plot assembly. The type block's arrays stay with the
// context (ReleaseChartArrays frees them); answers the chart's error code (its notice code keeps
// a fit status).
int32_t DrawScatterChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                         float aspectRatio, float textScale, ChartSource& source);

}  // namespace app
