// The pass driver of the scatterplot (chart type 14): compute, prepare, draw and release over a
// chart context, the isotropic squaring of the plot and the choice of the records that carry
// fit lines or mean lines.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

using render::ChartContextRec;
using render::PlotLayoutRec;

// Runs the pass named by the header's pass code; answers the header's error.
int32_t ScatterRunPhase(ChartContextRec& context);
// A new chart's passes: compute, then (the options' styles kept, state 2) prepare and draw, each
// only while no error is set. The hook, when given, changes the records after the compute pass,
// as an edit of the chart would.
using ScatterEditFn = void (*)(ChartContextRec& context);
void ScatterRunNewChart(ChartContextRec& context, ScatterEditFn afterCompute = nullptr);
// The body of the draw pass: points, lines, fits, mean lines and labels, in that order.
void ScatterDrawBody(ChartContextRec& context);
// Squares the plot so that one data unit spans the same length on both axes; nothing for an axis
// range of no width.
void ScatterSquarePlot(PlotLayoutRec& layout, double xMin, double xMax, double yMin, double yMax);

enum LineRecordKind : int32_t { kFitRecords = 1, kMeanRecords = 2 };
// The records [*first, *end) that carry fit lines (kind 1) or mean lines (kind 2); the others lose
// those parts.
void ScatterSelectLineRecords(ScatterTypeBlockRec& block, int32_t population, int32_t subpopulation, int32_t kind,
                              int32_t* first, int32_t* end);

}  // namespace charts::scatter
