// The component passes that every family driver runs: compute, prepare, draw and release over the
// components that the chart type has, in a fixed order, stopping at the first error.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Each pass answers the header's errorCode (0 = success); PassPrepare answers its error cell,
// which the families pass as the header's errorCode. A record that is absent from the context
// skips its step.
int32_t PassCompute(ChartContextRec& context);
int32_t PassPrepare(ChartContextRec& context, int32_t* errorCell);
int32_t PassDraw(ChartContextRec& context);
int32_t PassRelease(ChartContextRec& context);

}  // namespace render
