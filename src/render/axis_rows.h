// The tick and label rows of the numeric axes: tick rows and label columns along a vertical axis,
// tick rows and label rows (fitted, turned or staggered) under a bottom axis. The caller has
// opened the segment that receives them and applied its style; the label texts pass through the
// user's decimal and thousands characters before they are measured or drawn.
#pragma once

#include <cstdint>

#include "render/chart_context.h"
#include "render/text_block.h"

namespace render {

// Drawing orders of the rows.
inline constexpr int32_t kScaleLabelOrder = 24000;
inline constexpr int32_t kMajorTickOrder = 350;
inline constexpr int32_t kMinorTickOrder = 300;

// Whether a tick stands at a position in the tick mode: 0 and 1 none, 2 and 3 every position,
// 4 and more only where the label is not empty.
bool AxisTickWanted(int32_t tickMode, bool emptyLabel);

// A vertical tick row from outerX to innerX at each position: major ticks by the tick mode; minor
// ticks at every position of a logarithmic axis, else k per major interval s apart and one at the
// last position.
void AxisDrawTickRow(const float* positions, const char* labels, int32_t logarithmic, int32_t major,
                     int32_t tickMode, int32_t count, int32_t k, double s, double innerX, double outerX,
                     int32_t order);
// One major tick of a vertical row (labels holds count fields); handles only with the flag.
void AxisInsertTickLeft(float y, const char* labels, int32_t count, int32_t index, int32_t tickMode, double innerX,
                        double outerX, int32_t order, int32_t flag);
// A vertical label column at x with the alignment code (8 for a left column, 2 for a right
// one), shrunk when the style's fitting mode is 1, framed by a sub-window (but for chart type 22).
void AxisDrawLabelRow(int32_t count, const char* labels, const float* positions, TextStyleRec& style,
                      int32_t alignment, double x, const ChartHeaderRec& header, const PlotLayoutRec& layout,
                      const ChartOptionsRec& options);
// The sub-window of a label column from its first and last label boxes and the layout's label
// width (none for width 0; a negative width extends the window to the right).
void AxisLabelsSetWindow(const TextBox& first, const TextBox& last, const PlotLayoutRec& layout);

// A horizontal tick row under plotY0: major ticks (outside the plot only) by the tick mode, minor
// ticks as in AxisDrawTickRow.
void ScaleAxisDrawTickRow(const PlotLayoutRec& layout, const float* positions, const char* labels,
                          int32_t logarithmic, int32_t major, int32_t tickMode, int32_t count, int32_t k, double s,
                          int32_t order);
void ScaleAxisInsertTickBottom(const PlotLayoutRec& layout, float x, const char* labels, int32_t count,
                               int32_t index, int32_t tickMode, int32_t order, int32_t flag);
// A horizontal label row at row1 (every second label on row2 in the staggered mode 5), in the
// orientation mode (4 takes autoOrient), fitted when the style's fitting mode is 1.
void ScaleAxisDrawTickLabels(int32_t count, const char* labels, const float* positions, TextStyleRec& style,
                             int32_t orientMode, int32_t flag, float row1, float row2, float autoOrient,
                             const PlotLayoutRec& layout, ChartType chartType, const ChartTypeBlockRec* typeBlock,
                             const ChartOptionsRec& options);
// The sub-window of a horizontal label row.
void ScaleLabelsSetWindow(const TextBox& first, const TextBox& last, const PlotLayoutRec& layout);

}  // namespace render
