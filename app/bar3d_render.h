// The 3-D bars' part of the direct engine path: a 3-D bar chart of the current data set drawn
// into a window's chart segment at the default view (15, 135, 0).
#pragma once

#include <cstdint>
#include <string>

#include "chart_source.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace app {

// Chart type 20.
bool IsBar3dType(int32_t type);
// Computes and draws the chart (phases 5, 7 and 3), assembles the plot and applies the view at
// rest, the default view turned by `turn` degrees. A chart file's records are read after the
// compute pass (in place of the data set's template settings). The bars' arrays stay with the
// context (ReleaseChartArrays frees them); answers the chart's error code.
int32_t DrawBar3dChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                       float aspectRatio, float textScale, const double* turn, ChartSource& source);

}  // namespace app
