// The pie builder: the entry that runs a pass of the pass protocol on a pie chart's context, its
// pass driver, and the compute and recompute passes that turn the current data matrix into
// slices, exclusions, the combined slice, the visible list, shares, drawing order and label texts.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"
#include "render/chart_context.h"

namespace charts::pie {

using render::ChartContextRec;
using render::ChartHeaderRec;


// Runs the pass whose code the chart header holds on a copy of the chart's records and type
// block, then copies them back. The header keeps an error it held before the call, else takes
// the first error of the call; its notice code takes the builder's warning (4000 to 4003, or the
// layout's 12 or 13). Nothing for a context without header or type block.
void PieBuild(ChartContextRec& context);
// The pass driver on the working context: loops until the pass code is 4 (done). Answers 0 or
// the header's error code.
int32_t PieRunPhase(ChartContextRec& context);
// The compute pass proper: defaults, slices, exclusions, grouping, lists, texts and arrays.
void PieCompute(PieTypeBlockRec& block, ChartHeaderRec& header, const render::ChartOptionsRec& options);
// The recompute pass: the parts whose states say so, in order; stops at an error.
void PieRecomputeDirtyParts(ChartContextRec& context);

// Sets the warning long of the builder's status record (the notice the build hands to the
// header); for the draw step and the label layouts.
void PieSetWarning(int32_t code);

}  // namespace charts::pie
