// Services of the histogram family that the layout calls to place the interval labels; the
// family installs them. Without a hook the positions are left as they are.
#pragma once

#include <cstdint>

#include "render/axis_records.h"
#include "render/chart_records.h"
#include "render/type_block_records.h"

namespace render {

struct LayoutHooks {
    // Positions of *count equal intervals between the plot's x edges (direction 1) or y edges (0).
    void (*histPlaceIntervalsEvenly)(const HistTypeBlockRec& block, const PlotLayoutRec& layout, int32_t* count,
                                     int32_t direction, float* positions) = nullptr;
    // Positions of the intervals from the midpoints of their bounds.
    void (*histPlaceIntervalsByMidpoints)(const HistTypeBlockRec& block, const HistAxisRec& axis,
                                          const PlotLayoutRec& layout, int32_t* count, int32_t direction,
                                          float* positions) = nullptr;
};

void SetLayoutHooks(const LayoutHooks& hooks);
const LayoutHooks& GetLayoutHooks();

void HistPlaceIntervalsEvenly(const HistTypeBlockRec& block, const PlotLayoutRec& layout, int32_t* count,
                              int32_t direction, float* positions);
void HistPlaceIntervalsByMidpoints(const HistTypeBlockRec& block, const HistAxisRec& axis, const PlotLayoutRec& layout,
                                   int32_t* count, int32_t direction, float* positions);

}  // namespace render
