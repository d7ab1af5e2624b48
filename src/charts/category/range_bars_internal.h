// The range-bar kind (9): its set-up, the population table of layer groups (display type 8) and
// the data step that reads the two values of a range per category.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// The compute-pass set-up of kind 9; answers the chart error (0 ok; 10 no counts, 9 no memory, or
// a step's error).
int32_t PopSetUpType9(render::ChartContextRec& context);
// Appends populations for new layer groups (legend text from their first two variables) and new
// series; every group becomes a range bar. Errors (9) go to the header.
void PopBuildTableType9(render::ChartContextRec& context);
// Per category: position i with the first value (org_id) in `first` and `firstCopy` and the
// second (org_id2) in `second` and `secondCopy`; position -1 and zeros where either value is
// missing (or, on a logarithmic axis, not positive). *count grows by 1 per category.
void PopPrepareRangeData(const render::CategoryTypeBlockRec& block, float* positions, float* first, float* firstCopy,
                         float* second, float* secondCopy, int32_t* count, int32_t p, int32_t scaleType);

// The value of a variable at a category; false when it cannot be read or is the system-missing
// value (also used by the I-beams).
bool PopRangeValue(int32_t variable, int32_t category, double missing, double* value);

}  // namespace charts::category
