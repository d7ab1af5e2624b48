// The pie's part of the direct engine path: a pie of the current data set drawn into a window's
// chart segment, running the steps that the pie chart class runs.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace app {

// Chart type 12.
bool IsPieType(int32_t type);
// Clears the context, runs the compute pass of type 12 with colour word 16, then with the window's
// text scale the prepare pass and, without an error, the draw pass into the window's chart segment
// under the driver path; the pie's arrays are released afterwards and its block cleared. Answers
// the chart's error code, or the warning 4000 (mixed signs) or 4001 (nothing to draw), which
// leave no picture; other warnings stay in the header's notice code.
int32_t DrawPieChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                     float aspectRatio, float textScale);

}  // namespace app
