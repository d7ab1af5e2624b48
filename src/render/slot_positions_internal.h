// Positions of the category slots along an axis, with the range adjustments
// for the depth of 3-D bars.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace render {

union ChartTypeBlockRec;

// End modes of ScaleSlotPositions: slots inside the range, or on its ends.
constexpr int32_t kSlotsInside = 0;
constexpr int32_t kSlotsOnEnds = 1;

// Whether the chart is a bar chart for its category slots and axis (the bar layout of its
// type; the mixed chart when its category block holds bars side by side or stacked). A null
// block holds no bars.
bool IsBarChart(ChartType chartType, const ChartTypeBlockRec* block);

// The positions of *n category slots along lo..hi into positions[0 .. *n - 1]:
// on the ends at an equal step, or, for the bar types with end mode 0, at the
// centres of bars laid out by the type block's bar margin and spaces (after
// ScaleWidenRange). Nothing is written for *n below 1; negative margins and
// spaces count as 0 and a bar margin as at most 100%. block may be null (no
// bar settings).
void ScaleSlotPositions(const int32_t* n, int32_t orientation, int32_t endMode, float* positions, ChartType chartType,
                        double lo, double hi, const ChartTypeBlockRec* block);

// Narrows the range by the share of the bar depth of a 3-D bar chart: at the
// low or the high end by the orientation and the sign of the depth. Nothing
// for a null block, flat bars or no depth; nothing either when the bar margin
// or the slot counts leave no width to share.
void ScaleWidenRange(float* lo, float* hi, int32_t orientation, const ChartTypeBlockRec* block);

// Narrows the range by a sixth at the depth side of a 3-D line. Nothing for a
// null block, flat bars or no depth side.
void ScaleWidenRangeLine(const ChartTypeBlockRec* block, float* lo, float* hi);

}  // namespace render
