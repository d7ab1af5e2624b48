// The plot edges of a computed layout: each side moves inwards by the measured texts around the
// plot, and the positions of those texts go into the layout record for their drawers.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// The edges pass by address (the layout's own plot edges when LayoutChart calls through the
// context forms below); the measurements use the open segment.

// Adds the widths of the left axis texts to *left; 1 when an axis of the chart lies on the left,
// else 0 (a plain 500 is added then).
int16_t LayoutComputePlotLeft(float* left, ChartContextRec& context);
// Raises *lower over the footnotes, the bottom axis title, its labels and the label column;
// lowers *right by the legend column and a second value axis; the bottom labels may move both
// side edges to keep the first and last label inside the window.
void LayoutComputePlotLowerAndSides(float* lower, float* left, float* right, ChartContextRec& context);
// The same for *lower alone: no right column and no side edges moved.
void LayoutComputePlotLower(float* lower, ChartContextRec& context);
// Lowers *upper under the title lines.
void LayoutComputePlotUpper(float* upper, ChartContextRec& context);

// The steps of LayoutChart on the context's layout record (nothing without header, layout or
// options).
void LayoutStepPlotLeft(ChartContextRec& context);
void LayoutStepPlotLowerAndSides(ChartContextRec& context);
void LayoutStepPlotLower(ChartContextRec& context);
void LayoutStepPlotUpper(ChartContextRec& context);

}  // namespace render
