// The histogram services of the layout.
#include "render/layout_hooks.h"

namespace render {

namespace {
// Forwards the layout's requests for histogram interval positions to callbacks kept in one table
// shared by the whole program. SetLayoutHooks copies in a complete table, so a member left null
// turns that service off; a call without its callback leaves count and positions untouched.
LayoutHooks& Hooks() {
    static LayoutHooks hooks;
    return hooks;
}
}  // namespace

void SetLayoutHooks(const LayoutHooks& hooks) { Hooks() = hooks; }
const LayoutHooks& GetLayoutHooks() { return Hooks(); }

void HistPlaceIntervalsEvenly(const HistTypeBlockRec& block, const PlotLayoutRec& layout, int32_t* count,
                              int32_t direction, float* positions) {
    if (Hooks().histPlaceIntervalsEvenly) Hooks().histPlaceIntervalsEvenly(block, layout, count, direction, positions);
}

void HistPlaceIntervalsByMidpoints(const HistTypeBlockRec& block, const HistAxisRec& axis, const PlotLayoutRec& layout,
                                   int32_t* count, int32_t direction, float* positions) {
    if (Hooks().histPlaceIntervalsByMidpoints)
        Hooks().histPlaceIntervalsByMidpoints(block, axis, layout, count, direction, positions);
}

}  // namespace render
