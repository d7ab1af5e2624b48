// The 3-D scatterplot (chart type 27) drawn straight into a chart window's picture: the builder's
// passes over a fresh chart context, the default view of a chart window, and the turning of the
// view as the rotation palette does it.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace app {

inline constexpr int32_t kScatter3dChartType = 27;

// The view of a 3-D chart: three whole angles in degrees and the rotation matrix (16 floats).
struct View3d {
    int32_t angle[3] = {15, 135, 0};
    float matrix[16] = {};
    const int16_t* angle16() {
        for (int k = 0; k < 3; ++k) angles16[k] = static_cast<int16_t>(angle[k]);
        return angles16;
    }
    int16_t angles16[3] = {};
};
// The chart window's default view: angles 15, 135, 0 and R(0, 135, 0) x R(15, 0, 0).
View3d DefaultView3d();
// One palette step about axis k (0 x, 1 y, 2 z) by `degrees`: M := M x R(step), the angle
// (a + step + 360) mod 360.
void TurnView3d(View3d& view, int32_t axis, int32_t degrees);

struct Scatter3dDrawing {
    float aspectRatio = 0;
    float textScale = 1;
    bool turn = false;
    int32_t turnBy[3] = {0, 0, 0};
    bool rotating = false;  // left in the rotating state (texts off, spin parts on, hollow markers)
};

// Builds the 3-D scatterplot of the current data set as its chart class does (the chart is kept
// until ReleaseScatter3dChart or the next drawing; the given context only receives the chart's
// notice code, such as 1014 or 1015), with spikes
// to the floor, draws it into the chart segment of the window's driver at the chart window's
// default view; a turn goes through the begin, the steps and (unless left rotating) the end of
// a rotation. Answers the chart's error code.
int32_t DrawScatter3dChart(render::ChartContextRec& context, render::WindowId window, const std::string& driverPath,
                           const Scatter3dDrawing& drawing);
void ReleaseScatter3dChart();

}  // namespace app
