// Set-up steps that the category kinds and the range kinds share: the counts, the value scale
// from the template, its tick labels and title, and the legend's shown state of a new chart.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// Cell and category counts into the type block and the category axis; error 10 in the header
// (and the answer) when either is not available.
int32_t PopSetUpCounts(render::ChartContextRec& context);
// The tick labels of the axis from its range, increment, decimals and number format; a failure
// (1001 without memory) is stored in the error cell and answered.
int32_t PopScaleTickLabels(render::ScaleAxisRec& axis, int32_t* errorCell);
// The axis's range and increment from the data range and the template's bounds, its decimals and
// its minor increment; answers the decimals.
int32_t PopScaleFromTemplate(double lo, double hi, render::ScaleAxisRec& axis);
// With exactly one series a missing title becomes that series' name; with any other count the
// title is removed.
void ScaleAxisTitleFromSeries(render::ScaleAxisRec& axis);
void ScaleAxisTitleClear(render::ScaleAxisRec& axis);
void ScaleAxisTitleUpdate(render::ScaleAxisRec& axis);
// Legend states of a new chart: always shown (kinds 9 and 25); shown unless the matrix has
// exactly one cell (kinds 23 and 24).
int32_t PopLegendAlwaysShown();
int32_t PopLegendShownForCells();
// A new chart that the host builds of a data set takes the data template's settings (the data
// pass); a chart of a chart file keeps what its file brings, and any other build what it has.
void PopTakeTemplateSettings(render::ChartContextRec& context);

}  // namespace charts::category
