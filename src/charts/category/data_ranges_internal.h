// Value ranges of the category charts over the current data matrix: one series, the series of
// one axis, the stacks of bars and areas, and the layers of the range kinds.
#pragma once

#include <cstdint>

#include "model/current_matrix.h"
#include "render/axis_records.h"
#include "render/chart_type.h"

namespace charts::category {

// Range starts: nothing seen yet.
inline constexpr double kRangeNone = 1e38;

// The value of the series at the category; the system-missing value when it cannot be read or
// is not finite (an infinite or NaN value of a host data set draws as a gap).
double PopGetValue(int32_t series, int32_t category);
// The same through a reader of the series, for the passes that read one series category by category.
double PopReadValue(const model::DmVariableReader& series, int32_t category);
// Smallest and largest value of the series over the categories (category cursor), missing
// values skipped; 1e38 and -1e38 when there are none.
void PopSeriesRange(int32_t series, double* lo, double* hi);
// The range over every series whose axis code is the given one: 0, or 1 when the series count is
// not available.
int32_t PopDataRangeByAxis(int32_t axisCode, double* lo, double* hi);
// Whether the chart can be scaled on a data range: 0; kErrorNothingToDraw when the matrix has
// series and none holds a value; kErrorNoData when a value lies beyond the axis's float records.
int32_t PopCheckDataRange(double lo, double hi);
// Whether any cell of the matrix's series holds a value (not missing, not NaN or infinite).
bool PopAnyValue();
// The range of the per-category stacks of the bar series (from 0): 1 when a value's sign differs
// from its stack's (that value is left out), else 0.
int32_t PopRangeStackedBars(double* lo, double* hi);
// The range of the per-category sums of the area series (from 0): 1 when a value is negative
// (that value is left out), else 0.
int32_t PopRangeStackedAreas(double* lo, double* hi);
// 1 when the matrix has more than one series and at least two of them are areas.
int32_t PopHasStackedAreas();
// The stacked range of kinds 1, 7 and 26 into lo..hi: 0, or 10 with *error 10 and *warning 2013
// (bars) or 2014 (areas).
int32_t PopDataRangeStacked(render::ChartType chartKind, int32_t* error, int32_t* warning, int32_t stackedBars, double* lo,
                            double* hi);
// The range over every layer of the layer cursor (cell count x layer count steps); 0..1 when no
// value is found. Also stored as the axis's observed data range.
void PopLayerDataRange(int32_t axisFlag, render::ScaleAxisRec& axis, double* lo, double* hi);

}  // namespace charts::category
