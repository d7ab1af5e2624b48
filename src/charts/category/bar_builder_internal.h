// The bars of a category chart: bars side by side (or one per category), one layer of stacked
// bars with percent stacking, their 3-D faces and drop shadows, their value labels, and the
// origin line or plane.
#pragma once

#include <cstdint>

#include "charts/category/body_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

inline constexpr int32_t kOrderOriginLine = 22700;

// Draws the bars of population p (display type 6) from its positions, values and label values.
void PopBuildBars(render::ChartContextRec& context, int32_t p, const float* positions, const float* values,
                  const float* secondValues, BarBuildInputs& inputs);
// Draws one layer of the stacked bars (display type 7) and raises the work record's stack tops.
void PopBuildStackedBars(render::ChartContextRec& context, int32_t p, const float* positions, const float* values,
                         const float* secondValues, BarBuildInputs& inputs);

// One 16-bit flag per category, plus one, into *flags (see PopFlagVisibleCategories) from the bar
// between the base and its value; answers the flags left at 1. The caller releases the array.
int32_t PopFlagBars(int32_t n, int16_t** flags, const float* values, const float* positions, double base, double lo,
                    double hi, int32_t barEffect, double depth);
// The same for one layer of a stack: the bar between the stack top and the top plus the value
// (in percent of the category total when scaled to percent).
int32_t PopFlagStackedBars(int32_t n, int16_t** flags, const float* values, const float* positions,
                           const float* stackTop, const float* stackTotal, int32_t percent, double lo, double hi,
                           int32_t barEffect, double depth);

// The origin line across the layout's data window (or, under bar effect 2, the origin plane);
// nothing but the release of the old segments when the line is not shown.
void PopDrawOriginLine(render::CategoryTypeBlockRec& block, const render::PlotLayoutRec& layout,
                       const render::ScaleAxisRec& scale, double x0, double x1, double y0, double y1,
                       const double* barBase, int32_t orientation);

}  // namespace charts::category
