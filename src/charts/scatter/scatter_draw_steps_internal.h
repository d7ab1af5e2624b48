// The drawing steps of the scatter engine that the body pass runs for one subgroup record: its
// points (markers or sunflowers), its line through the points, its fit line with bands or its
// smooth curve, its mean line and spikes; and the case labels of the chart.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_walk_internal.h"

namespace charts::scatter {

using render::HorizAxisRec;
using render::PlotLayoutRec;
using render::ScaleAxisRec;

// The axis ranges of the drawing, in log10 on a logarithmic axis.
struct AxisWindow {
    double x0, x1, y0, y1;
};
AxisWindow ScatterAxisWindow(const ScaleAxisRec& xAxis, const HorizAxisRec& yAxis, const ChartExtraRec& extra);

// What every step of one record receives.
struct RecordDraw {
    ScatterTypeBlockRec& block;
    ScatterSubgroupRec& record;
    RecordWalk walk;
    AxisWindow axes;
    PlotLayoutRec& layout;
    ChartExtraRec& extra;
    ChartHeaderRec& header;
};

// Depth orders of the plot's parts.
inline constexpr int32_t kLineDepth = 22000;
inline constexpr int32_t kPetalDepth = 22300;
inline constexpr int32_t kLegendTextDepth = 23860;
inline constexpr int32_t kLegendTitleDepth = 23900;

// Positions the record's walk; false (the error hook told, and abortDraw 2 when asked) when it
// cannot be positioned.
bool ScatterBeginRecordWalk(RecordDraw& d, bool abortOnFailure);

void ScatterDrawMarkers(RecordDraw& d);
void ScatterDrawSunflowers(RecordDraw& d);
void ScatterDrawMeanLine(RecordDraw& d);
void ScatterDrawInterpolationLine(RecordDraw& d);
void ScatterDrawPointLabels(ScatterTypeBlockRec& block, const AxisWindow& axes, PlotLayoutRec& layout,
                            ChartExtraRec& extra, ChartOptionsRec& options, ChartHeaderRec& header);
// The polynomial fit of the record with its bands, over the axis window.
void ScatterDrawFitLines(RecordDraw& d);
// The smooth curve of a kind (2 the interpolating curve of the record's line).
void ScatterDrawSmoothCurve(RecordDraw& d, int32_t kind);

}  // namespace charts::scatter
