// The line with a projection (display type 5): the part up to the start category in the
// population's own styles, the part from it on in its projection styles, and the straight
// projection line across the plot at the start category.
#pragma once

#include <cstdint>

#include "charts/category/draw_pass_work_internal.h"
#include "charts/category/line_builder_internal.h"
#include "render/chart_context.h"

namespace charts::category {

inline constexpr int32_t kOrderProjectionLine = 22900;

// Draws population p: b points of the first part, then (after any missing-value markers) c
// points of the projected part, which starts again with the point of the start category s
// (1-based position). Errors as the line builder's; an earlier error is kept.
void PopBuildProjectedLine(render::ChartContextRec& context, int32_t p, int32_t b, int32_t c, int32_t s,
                           const float* positions, const float* values, const DrawPassWorkRec& work, int32_t gapCount,
                           const float* gaps);
// One part's line into the key cell's new segment: 0, or 9 or 11 as the error to set.
int32_t PopDrawLinePart(int32_t lineState, int32_t lineState2, int32_t* keyCell, const render::StyleItemRec& style,
                        int32_t n, const float* positions, const float* values, render::LineSpecRec& lineSettings,
                        const int32_t* curveParameter, render::ChartHeaderRec& header,
                        const render::PlotLayoutRec& layout, int32_t lineOption, int32_t gapCount, const float* gaps,
                        const LineBounds& bounds);
// One part's markers into the key cell's new segment: 0, or the error the marker series left.
int32_t PopDrawMarkerPart(int32_t* keyCell, const render::StyleItemRec& style, int32_t symbol, int32_t shown,
                          int32_t sizeCode, int32_t n, const float* positions, const float* values,
                          const render::PlotLayoutRec& layout, render::ChartHeaderRec& header);
// 1 when the projection line is to be shown and every population in display order is a line
// (display type 1 or 5).
int32_t PopProjectionLineShown(const render::CategoryTypeBlockRec& block);

}  // namespace charts::category
