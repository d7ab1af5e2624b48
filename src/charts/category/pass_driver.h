// The pass driver of the category family (kinds 0, 1, 3, 5, 6, 7, 9, 23, 24, 25, 26): compute,
// prepare and draw, and the full rebuild, over a chart's context records. Errors are left in
// the header's error code; the driver shows nothing itself.
#pragma once

#include <cstdint>

#include "charts/category/draw_pass_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

using render::CategoryTypeBlockRec;
using render::ChartContextRec;

// Makes the chart's data matrix the current one (a handle that names no matrix leaves it).
void CategoryMakeMatrixCurrent(const ChartContextRec& context);

// Compute: clears the new-chart flag, the colour count of the style cycles back to 16, then the
// set-up of the kind. Nothing when the header already holds an error.
void PassCategoryCompute(ChartContextRec& context);
// Prepare, then draw, each only while no error is set.
void PassCategoryPrepareDraw(ChartContextRec& context);
// Release of every segment, then compute, prepare and draw while no error is set.
void PassCategoryRebuild(ChartContextRec& context);
// Runs the pass whose code the header holds; an unknown code only calls the error report hook.
// The answer carries no meaning: callers read the header's error code.
int32_t PassCategoryRun(ChartContextRec& context);
// The compute step of the family: the set-up of the chart kind (nothing for other kinds).
int32_t PopSetUpByKind(ChartContextRec& context);
// The populations per display type, in display order, and the bar layout counts of the block.
void PopCountByDtype(CategoryTypeBlockRec& block, DrawPassWorkRec& work);

}  // namespace charts::category
