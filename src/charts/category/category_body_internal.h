// The body of the category draw pass: the per-category work arrays, the walk of the populations
// in display order with the dispatch to the builder of each display type, and what belongs to
// the whole plot (drop lines, value labels, origin line, label column, the components of the
// chart type, the derived scale axis and the legend).
#pragma once

#include <cstdint>

#include "charts/category/body_routines_internal.h"
#include "charts/category/body_work_internal.h"
#include "charts/category/draw_pass_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

// Draws the plot of a category chart; the outcome is the header's error code. An error already
// in the header returns at once; every work array is released before the body returns.
void PopDrawBody(render::ChartContextRec& context, DrawPassWorkRec& work);

// The areas' flags (a missing or negative value) and, when areas are scaled to percent, their
// totals per category; error 6 in the cell when an array cannot be had.
void PopPrepareAreas(float* positions, float* values, float* third, float* second, float* fourth,
                     render::CategoryTypeBlockRec& block, DrawPassWorkRec& work, const render::ScaleAxisRec& scale,
                     const render::HorizAxisRec& secondAxis, int32_t* errorCell);

}  // namespace charts::category
