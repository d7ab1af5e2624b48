// The chart's segment "chart" under its window's driver segment: opening, closing, finishing,
// clearing, and the camera that spans the layout space.
#pragma once

#include "render/chart_context.h"
#include "render/window_hooks.h"

namespace render {

// Opens the window's driver segment and its sub-segment "chart" (two segments). A window without
// a driver segment opens nothing (false), and the matching SegCloseChart closes nothing.
bool SegOpenChart(WindowId window);
// Closes what the last SegOpenChart opened.
void SegCloseChart();
// Assembles the plot's layers in the open chart segment, then closes it.
void SegFinishChart(ChartContextRec& context);
void SegFinishCurrentChart();
// The stretched camera of the chart segment over 0..10000r x 0..10000 (r above 1) or
// 0..10000 x 0..10000/r; a ratio that is 0, negative or not finite is 5/3. Window frame off.
void SegSetChartCamera(WindowId window, float aspectRatio);
void SegSetChartCameraDefault(WindowId window);
// Unsets the driver segment's window attributes (frame off) and sets the default camera.
void SegResetWindowView(WindowId window);
// Deletes every sub-segment of the chart segment and turns double-buffering off on the driver.
void SegClearChart(WindowId window);

}  // namespace render
