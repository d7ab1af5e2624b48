// The 3-D bars drawn by their chart class into a window's chart segment at the default view
// (15, 135, 0), turned further through the class's rotation as the rotation palette turns it.
#pragma once

#include <cstdint>
#include <string>

#include "chart_source.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"
#include "scene/chart.h"

namespace app {

// Chart type 20.
bool IsBar3dType(int32_t type);

struct Bar3dDrawing {
    float aspectRatio = 0;
    const double* turn = nullptr;  // degrees about x, then y, then z; null for none
    bool rotating = false;         // left between the rotation's begin and end (bars as edges)
};

// Builds the chart of the source through `Bar3dChart` (after its compute the host's titles and
// axis settings of a data set, or the records of a chart file), draws it at the default view (a
// chart file's own view) and, for a turn, begins the rotation,
// steps through the three turns and ends it unless left rotating. The drawn records go into
// `context` (the chart keeps the caller's empty one); the chart goes to *chart, which the caller
// deletes before it releases the context. Answers the chart's error code.
int32_t DrawBar3dChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                       ChartSource& source, const Bar3dDrawing& drawing, scene::Chart** chart);

}  // namespace app
