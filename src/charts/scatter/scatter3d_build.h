// The builder of the 3-D scatterplot (chart type 27): the release, compute, prepare and draw
// passes over a chart context. The point groups are the variable triples of the data matrix or
// the categories of its control variable; subgroup 0 is the whole population. The type block is
// the scatter family's, with the 3-D fields; the chart's extra record is the data cursor.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::scatter {

inline constexpr int32_t kScatter3dUnknownPass = 8000;
inline constexpr int32_t kScatter3dDataError = 2;     // reported: the data cannot be used
inline constexpr int32_t kScatter3dChartError = 9;    // header error: no data or no memory
inline constexpr int32_t kScatter3dNothingToDraw = 1018;  // header error: no case with three values (7184)
inline constexpr int32_t kScatter3dTitleLength = 80;  // characters of an axis title
inline constexpr int32_t kScatter3dFlushLeftRoom = 500;
// The margins of the layout: left, right, bottom, top, back and front.
inline constexpr double kScatter3dMargins[6] = {350, 350, 750, 2200, 350, 350};

// Runs the pass of the header's pass code over the chart: loads the context into the current
// chart, works on a copy of the type block and saves both back.
void Plot3dScatterBuild(render::ChartContextRec& context);
// The pass driver over the current chart context.
void Plot3dScatterPhase(render::ChartContextRec& context);

void Plot3dScatterDataPass(render::ChartContextRec& context);
void Plot3dScatterInitAxes(render::ChartContextRec& context);
void Plot3dScatterInitRanges(render::ChartContextRec& context);
void Plot3dScatterAxisTitles(render::ChartContextRec& context);
void Plot3dScatterMarkChanged(render::ChartContextRec& context);
void Plot3dScatterLegendEntries(render::ChartContextRec& context);
// The cube of the draw pass in the laid-out plot area: a flush-left plot moves right by 500,
// the area is made square (a wide one keeps its right edge, a tall one its middle), and the
// depth runs from z1 (at least 0) to z1 plus the side.
void Plot3dScatterLayOutCube(render::PlotLayoutRec& layout);

}  // namespace charts::scatter
