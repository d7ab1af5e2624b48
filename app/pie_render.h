// The pie's part of the engine path: a pie of the current data set built and drawn by the pie
// chart class into a window's chart segment.
#pragma once

#include <cstdint>
#include <string>

#include "chart_source.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace scene {
class Chart;
}

namespace app {

// Chart type 12.
bool IsPieType(int32_t type);
// Builds a pie chart of the current data set for the window (its texts at the window's scale,
// WinGetScale), reads the chart file's records into it when the source is one, and draws it into
// the window's chart segment under the driver path. The drawn records move into `context` with
// the pie's arrays (ReleaseChartArrays frees them); the chart itself
// goes to `chart`, which the caller deletes once it is done with the picture and the data (the
// chart holds the data matrix). Answers the chart's error code, or the warning 4000 (mixed signs)
// or 4001 (nothing to draw), which leave no picture; other warnings stay in the header's notice
// code.
int32_t DrawPieChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                     float aspectRatio, ChartSource& source, scene::Chart** chart);

}  // namespace app
