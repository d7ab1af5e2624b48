// The label column: a row of short labels under the plot of a category chart, one per drawn
// item, with its heading at the left end and a clear sub-window of its own.
#pragma once

#include <cstdint>

#include "render/chart_records.h"
#include "render/type_block_records.h"

namespace render {

// The heading's resource string and the characters of it shown.
inline constexpr int32_t kStringLabelColumnHeading = 7192;
inline constexpr int32_t kLabelColumnHeadingShown = 25;
// The status of a label column whose index array cannot be had.
inline constexpr int16_t kLabelColumnNoMemory = 9;

// Draws the n labels (20-character fields, at most 20 characters shown) at their x positions into
// the open segment, on the layout's labelColumnY (plotY0 - 300 when the style's fitting mode 1
// shrinks them until neighbours fit), with the heading left of the leftmost label and the
// column's sub-window from 500 left of the heading to the rightmost label. Answers 0, or 9 when
// the index array (over 65000 bytes or no memory) cannot be had; nothing is drawn for n <= 0 or
// null arrays.
int16_t LabelColumnDraw(CategoryTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                        const char* labels, const float* positions, int32_t n, int32_t order);

// Sets the open segment's sub-window for the labels' boxes: place 1 under the row of the first
// box as far as the last box's right edge, place 2 a column of leftLabelsWidth ending at the first
// box's right edge from its bottom to the last box's top; any other place, or an empty window,
// sets nothing.
void LabelColumnSetWindow(int32_t place, const float* firstX, const float* firstY, const float* lastX,
                          const float* lastY, double angle, const PlotLayoutRec& layout);

}  // namespace render
