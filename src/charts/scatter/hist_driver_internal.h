// The pass driver of the histogram (chart type 11): compute with its data pass, prepare with
// the intervals and labels, draw with the bars, bar labels, normal curve, statistics block and
// interval axis, and release.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::scatter {

using render::ChartContextRec;

inline constexpr int32_t kNoticeNoDeviation = 3000;
inline constexpr int32_t kNoticeNarrowCurve = 3002;

// Runs the pass named by the header's pass code; answers the header's error.
int32_t HistRunPhase(ChartContextRec& context);
// The data part of the compute pass: counts, intervals, moments, frequency scale and labels.
void HistDataPass(ChartContextRec& context);
// The prepare pass's raising of states from one record to another, in order: the type block's
// label state to the axis's; its block state to its scale and statistics states; its scale state
// to the frequency axis's range state; the axis's mode state to the plot state; the plot and count
// states to the axis's range state, and that back to the plot state; the plot state to the
// frequency axis's range state and the axis's label state; the options' state to the bar state.
void HistPrepareStatesFromParts(render::HistTypeBlockRec& block, render::HistAxisRec& axis,
                                render::ScaleAxisRec& scale, const render::ChartOptionsRec& options);
// The draw pass's states of the parts from the states of the records they lie on (the header's
// chart and layout states, the type block's, the frequency axis's range state); B below is the
// bar, curve, bar label and label box states: chart or layout state 1 -> B (layout: and the
// statistics state); plot state 1 -> curve, bar label and label box; curve redraw -> curve; margin
// -> B and the axis's label, grid, tick and reference-line states; bar layout -> B; scale -> B;
// frequency axis range -> bar; bar -> curve, bar label and label box.
void HistDrawStatesFromParts(render::HistTypeBlockRec& block, const render::ChartHeaderRec& header,
                             const render::ScaleAxisRec& scale, render::HistAxisRec& axis);
// The prepare pass's intervals, counts and statistics, and its label texts.
void HistPrepareIntervals(ChartContextRec& context);
void HistPrepareLabels(ChartContextRec& context);
// The body of the draw pass and the interval axis.
void HistDraw(ChartContextRec& context);
void HistDrawIntervalAxis(ChartContextRec& context);
// A new chart's passes over a cleared context of chart type 11: compute, the label thinning of a
// build, `afterCompute` when given (a chart file's records are read there), prepare and draw,
// each only while no error is set.
void HistRunNewChart(ChartContextRec& context, void (*afterCompute)(ChartContextRec&) = nullptr);

}  // namespace charts::scatter
