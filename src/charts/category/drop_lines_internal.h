// Drop lines: at every category one line from the lowest to the highest value of the chart's
// line series on the scale axis.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

inline constexpr int32_t kOrderDropLines = 21980;

// Redraws the drop lines from the current data matrix; error 9 in the cell (an earlier error is
// kept) when a work array cannot be had, the segment then left empty.
void PopDrawDropLines(render::CategoryTypeBlockRec& block, const render::ScaleAxisRec& scale,
                      const render::HorizAxisRec& second, render::PlotLayoutRec& layout, int32_t orientation,
                      int32_t* errorCell);

}  // namespace charts::category
