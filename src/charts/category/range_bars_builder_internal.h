// The range bars of one population (display type 8): per category a bar from the smaller to the
// larger of its two values, with a value label at each end, 3-D faces or a drop shadow.
#pragma once

#include <cstdint>

#include "charts/category/body_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

// Draws the range bars of population p from the data step's arrays (positions, the two values
// and their copies, which the labels show) when a bar part is to be drawn.
void PopBuildRangeBars(render::ChartContextRec& context, int32_t p, const float* positions, const float* first,
                       const float* firstCopy, const float* second, const float* secondCopy, BarBuildInputs& inputs);

// The body's step of a range-bar population: the data step into the body's arrays, then the
// range bars.
void PopRangeBarsStep(render::ChartContextRec& context, int32_t p, BodyArrays& arrays, BarBuildInputs& inputs);

}  // namespace charts::category
