// Component 1: the chart options' defaults and states, the window and plot frames, and the data
// transform of the plot.
#pragma once

#include "render/chart_context.h"

namespace render {

// Compute pass: frames from options 136 and 137, frame states, 3-D view angles and matrix, the
// default chart font.
void ChartOptionsSetDefaults(ChartOptionsRec& options);
// Prepare pass: a frame state of 3 becomes 1.
void ChartOptionsResetState(ChartOptionsRec& options);
// Draw pass: the outer frame (window background) and the inner frame (around the plot) in the
// open chart segment.
void LayoutDrawFrame(ChartOptionsRec& options, PlotLayoutRec& layout, ChartHeaderRec& header);
// Release pass: deletes the frame segments; both frame states become 1.
void ChartOptionsReleaseSegments(ChartOptionsRec& options);

// Scales and translates the open segment so that the layout's data window lands on its plot area;
// nothing when the data window is empty in x or y.
void LayoutSetDataTransform(const PlotLayoutRec& layout);

}  // namespace render
