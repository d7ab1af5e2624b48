// The series data step of a category draw pass: one population's values read into the
// per-category position and value arrays, with the markers of missing values and the gaps of a
// line.
#pragma once

#include <cstdint>

#include "charts/category/draw_pass_work_internal.h"
#include "render/type_block_records.h"

namespace charts::category {

// Markers in the position array.
inline constexpr float kPositionMissingAtStart = -4.0f;  // missing value at the projection start
inline constexpr float kPositionFiller = -5.0f;          // beyond the last point

// Reads the series over the block's category count into the arrays (each with room for the
// category count, plus one when the work record counts projected lines). The counts go to
// *pointCount and *fromStart; projectionStart is the 1-based position where the projected part
// begins. With a gap cell, lines (display types 1 and 5) get their gap array made and filled;
// the caller releases it. scaleType 2: values of 0 or less count as missing.
void PopPrepareSeriesData(const render::CategoryTypeBlockRec& block, const DrawPassWorkRec& work, int32_t series,
                          float* positions, float* values, float* secondValues, int32_t, int32_t,
                          int32_t* pointCount, int32_t* fromStart, int32_t projectionStart, int32_t dtype,
                          int32_t* gapCount, float** gapCell, int32_t scaleType);
// Two floats per missing category of the series over n categories, or null when none is missing
// or the size is refused; restarts the category cursor.
void PopAllocGaps(float** cell, int32_t series, int32_t n, double missing, int32_t scaleType);
// Widens the last gap by category i when it ends at i - 0.5, else appends (i - 0.5, i + 0.5);
// nothing without an array (the line then joins across the gap).
void PopAddGap(float* gaps, int32_t* gapCount, int32_t i);

}  // namespace charts::category
