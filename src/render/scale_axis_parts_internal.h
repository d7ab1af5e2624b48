// Parts shared by the scale axis and the second scale axis (internal to src/render): the
// defaults of their common fields, tick positions, reference lines and the vertical axis drawing.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_context.h"

namespace render {

// Defaults of the fields that both axes share, but the text styles.
void ScaleAxisFieldsReset(ScaleAxisFields& axis);
// Panel defaults of the shared fields (reference lines kept).
void ScaleAxisFieldsPanelDefaults(ScaleAxisFields& axis);

// Whether any drawn part needs the tick positions.
bool ScaleAxisNeedsPositions(const ScaleAxisFields& axis);
// The tick positions along lo..hi (linear, by ScaleSlotPositions with the block) or along the
// plot's x (alongX) or y extent (logarithmic, whose count goes back into labcount), on the
// engine pool; null with the header's errorCode 9 when the array cannot be had.
float* ScaleAxisPositions(ScaleAxisFields& axis, ChartHeaderRec& header, const PlotLayoutRec& layout, bool alongX,
                          double lo, double hi, const ChartTypeBlockRec* block);

// The reference lines at their values: horizontal lines across the plot (alongX false) or
// vertical ones; every item ends in state 2.
void ScaleAxisDrawValueRefLines(ScaleAxisFields& axis, const PlotLayoutRec& layout, bool alongX);

// How a vertical value axis is drawn.
struct VerticalAxisPlan {
    bool refGroup = true;              // the reference-line group segment is deleted with a redraw
    int32_t gridOrder = 450;
    int32_t minorGridOrder = 400;
    const ChartTypeBlockRec* positionBlock = nullptr;  // block of the linear positions
};
// The parts of a vertical value axis along the left side of the plot.
void ScaleAxisDrawVertical(ScaleAxisFields& axis, ChartHeaderRec& header, const PlotLayoutRec& layout,
                           const ChartOptionsRec& options, const VerticalAxisPlan& plan);

// The title of a value axis as a NUL-terminated copy of at most 81 characters ("" for none).
std::string ScaleAxisTitleCopy(const ScaleAxisFields& axis);

}  // namespace render
