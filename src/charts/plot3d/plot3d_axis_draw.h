// The drawing of a 3-D axis along the edges of its box: title, axis line with the box edges and
// the spin axis, labels, tick marks and grids, each part a segment of its own in the open plot
// segment, drawn in every placement ("Back" and "Front" of a floor axis, "Y1" to "Y4" of the
// vertical axis, "Spin" of the rotating state) for the 3-D view to choose from; and the 3-D
// defaults of the axis record.
//
// They work on the current chart (CurrentChartContext): its header, options and layout; a
// current chart without them draws nothing.
#pragma once

#include <cstdint>

#include "render/axis_records.h"
#include "render/chart_records.h"

namespace charts::plot3d {

// Resolves the states, draws the parts marked 1 (positions 1 and 3 on the floor, 2 and 4
// vertical; other positions nothing), ends the axis, scale, scale factor, label orientation
// and label format states at 2. Answers the builder status: 0, or 9 when the tick positions
// (4 (N + 1) bytes) exceed 65000 bytes or cannot be had; the drawing then stops after the
// title and the axis line, and the later parts keep their states and segments.
int32_t Plot3dAxisDraw(render::ScaleAxisRec& axis);
// Raises the states that depend on changed ones to 1.
void Plot3dAxisResolveStates(render::ScaleAxisRec& axis, const render::ChartHeaderRec& header);
void Plot3dAxisDrawFloor(render::ScaleAxisRec& axis);
void Plot3dAxisDrawVertical(render::ScaleAxisRec& axis);

// The 3-D defaults: both text styles, every state 1, linear, no axis line, labels, the major
// grid by application option 132, major ticks, dotted minor grid off, minor ticks off, cube
// type 1. Position, range, texts and reference lines stay.
void Plot3dAxisSetDefaults(render::ScaleAxisRec& axis);
void Plot3dAxisTextStyleDefaults(render::ScaleAxisRec& axis);

// Component 10 of the chart passes and the 3-D text highlight of the scene model: installs
// Plot3dAxisSetDefaults, Plot3dAxisDraw and Plot3dViewHighlight.
void InstallThreedHooks();

}  // namespace charts::plot3d
