// The pass driver of the histogram (chart type 11): compute with its data pass, prepare with
// the intervals and labels, draw with the bars, bar labels, normal curve, statistics block and
// interval axis, and release.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::scatter {

using render::ChartContextRec;

inline constexpr int32_t kHistogramType = 11;
inline constexpr int32_t kNoticeNoDeviation = 3000;
inline constexpr int32_t kNoticeNarrowCurve = 3002;

// Runs the pass named by the header's pass code; answers the header's error.
int32_t HistRunPhase(ChartContextRec& context);
// The data part of the compute pass: counts, intervals, moments, frequency scale and labels.
void HistDataPass(ChartContextRec& context);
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
