// The areas of a category chart (display type 3), always stacked: each area filled from its top
// down to the top of the area before it; and the clamp and thinning of a curve.
#pragma once

#include <cstdint>

#include "charts/category/draw_pass_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

// Curves of this many points or more are thinned before they are filled.
inline constexpr int32_t kThinFrom = 1200;
// Depth order of the markers of an area.
inline constexpr int32_t kOrderAreaMarkers = 1740;

// Draws area population p from the data step's arrays: the values become the area's stacked top
// (absolute values; in percent of the category's area total when areas are scaled to percent),
// filled down to the base line that the draw-pass record holds, which the drawn top then
// replaces. sums holds the running top per category. Errors (6 no work array, 11 a failed curve
// or fill) go to the header; an error already there is kept and nothing is drawn.
void PopBuildArea(render::ChartContextRec& context, int32_t p, float* positions, float* values, float* valueCopy,
                  float* sums, DrawPassWorkRec& work);
// For the first area (index 0): running sums 0 and the base line along the bottom of the value
// range (the layout's data window, turned for the horizontal orientation) at x = 0, 1, ...
void PopAreaBaseInit(int32_t p, float* sums, const render::CategoryTypeBlockRec& block, DrawPassWorkRec& work,
                     const render::PlotLayoutRec& layout, int32_t orientation);
// Every value below lo becomes lo, every value above hi becomes hi.
void PopClampValues(float* values, int32_t count, double lo, double hi);
// A curve of 1200 or more points becomes its first point, the means of groups of
// ceil(n / 1200) points and its last point; its arrays are replaced and the count cell updated.
// 0; -1 when the new arrays cannot be had (the curve stays as it was).
int32_t PopThinCurve(float** x, float** y, int32_t* count);

}  // namespace charts::category
