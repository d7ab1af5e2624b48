// The scale (value) axis: its record's defaults and freeing, and its drawing as the left axis of
// a vertical chart, the bottom axis of a horizontal or scatter chart, and the right axis of the
// line and bar charts, with title, labels, major and minor ticks and grids and reference lines.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

inline constexpr int32_t kScaleRefLineOrder = 22650;
inline constexpr int32_t kMajorGridOrder = 450;
inline constexpr int32_t kMinorGridOrder = 400;

// Compute pass of component 4: the text styles, then every default (the major grid from option
// 132); every state 1.
void ScaleAxisRecReset(ScaleAxisRec& axis);
// The title and label styles only.
void ScaleAxisRecSetDefaults(ScaleAxisRec& axis);
// One panel axis of the scatterplot matrix: styles, keys, lengths, range, counts and pointers
// cleared, factor 1, refflag -1, only the labels shown, every state 1; the reference lines kept.
void ScaleAxisRecPanelDefaults(ScaleAxisRec& axis);
// Frees the title, the labels and the reference lines.
void ScaleAxisRecFree(ScaleAxisRec& axis);

// Draw pass of component 4: the left axis of a vertical chart, else the bottom axis; then the
// type, range, tick-value and label-content states end in 2.
void ScaleAxisDraw(ChartContextRec& context);
// A changed chart or layout redraws the title and axis line and, as a changed scale does, the
// labels, ticks, grids, reference lines and annotations.
void ScaleAxisSyncStates(ScaleAxisFields& axis, const ChartHeaderRec& header, AnnotationsRec* annotations);

// The right axis of the line and bar charts (the derived scale): axis line, title, labels and
// ticks; no grids, no reference lines.
void ScaleAxisDrawForLineBar(ScaleAxisRec& axis, ChartHeaderRec& header, PlotLayoutRec& layout,
                             const ChartOptionsRec& options, const ChartTypeBlockRec* typeBlock);
// The left axis; a position array that cannot be had stores 9 in the header's errorCode.
void ScaleAxisDrawLeft(ScaleAxisRec& axis, ChartHeaderRec& header, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options, const ChartTypeBlockRec* typeBlock);
// The bottom axis of the context's scale axis.
void ScaleAxisDrawBottom(ChartContextRec& context);
// A new axis-line segment into *keyCell: the style, the stretched camera over -1..1 and the
// vertical line at x (-1 left, 1 right).
void ScaleAxisInsertLine(int32_t* keyCell, const StyleItemRec& style, double x);
// The reference lines of the left and the bottom axis, at their values inside smin..smax.
void ScaleAxisDrawRefLinesLeft(ScaleAxisFields& axis, const PlotLayoutRec& layout, ChartType chartType);
void ScaleAxisDrawRefLinesBottom(ScaleAxisFields& axis, const PlotLayoutRec& layout, ChartType chartType);
// The major grid of a left axis (a logarithmic one only at labelled positions) and its minor grid.
void ScaleAxisDrawGridLeft(const ScaleAxisFields& axis, const PlotLayoutRec& layout, const float* positions,
                           int32_t order);
void ScaleAxisDrawMinorGridLeft(const ScaleAxisFields& axis, const PlotLayoutRec& layout, const float* positions,
                                int32_t order);
// The sub-window of the bottom axis's title from its box, within plotX0..plotX1.
void AxisTitleSetWindow(const float* boxX, const float* boxY, const PlotLayoutRec& layout);

// The minor steps of a linear axis: k per major interval, s layout units apart (at most 3000 in
// all; a major or minor increment that is not positive gives k = 1).
struct MinorSteps {
    int32_t k = 1;
    double s = 0;
};
MinorSteps ScaleMinorSteps(const ScaleAxisFields& axis, const float* positions, int32_t count);

}  // namespace render
