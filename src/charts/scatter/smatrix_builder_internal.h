// The scatterplot matrix (chart type 22): a square grid of every pair of n variables, each
// off-diagonal panel a scatterplot of its own, the diagonal showing the variables' names, with
// one x axis per column (below the bottom row) and one y axis per row (left of the first column).
#pragma once

#include <cstdint>
#include <vector>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

using render::ChartContextRec;
using render::SmatrixTypeBlockRec;

inline constexpr int32_t kSmatrixErrorWork = 1001;

// One column's or row's cell in layout units: its edges, and for a column the two label rows and
// the label orientation the layout chose.
struct SmatrixCellRec {
    float low, high;
    float labelY1, labelY2;
    int32_t orientation;
};

// Runs the pass named by the header's pass code (2, 3, 5, 7; others do nothing); errors are
// left in the header. A failed compute leaves error 9 and no arrays.
int32_t SmatrixRunPhase(ChartContextRec& context);
// The compute pass: arrays, axes, panels, legend and names. A matrix of fewer than two variables,
// or a selection that holds fewer rows than that, is error 10.
void SmatrixCompute(ChartContextRec& context);
// The draw pass: common margins, panels, axes, names, separators, titles, legend and frame.
void SmatrixDraw(ChartContextRec& context);
// The prepare pass of the panels and of the axes.
void SmatrixPreparePanels(ChartContextRec& context);
int32_t SmatrixPrepareAxes(ChartContextRec& context, int32_t* errorCell);
// Frees every array and the records it holds; clears the pointers (twice is harmless).
void SmatrixFree(SmatrixTypeBlockRec& block);
// Deletes the panels', names', separators' and axes' segments.
void SmatrixReleasePanels(SmatrixTypeBlockRec& block);
// A new chart: compute, `afterCompute` when given (a chart file's records are read there),
// prepare and draw, each only while no error is set.
void SmatrixRunNewChart(ChartContextRec& context, void (*afterCompute)(ChartContextRec&) = nullptr);

// The tick positions of an axis over a cell: a linear axis of n labels from the low edge (k = 0)
// to the high edge (k = n - 1); a logarithmic axis keeps three labelled ticks (the first, the
// middle and the next-to-last, or what it has when fewer). A tick count below 2 gives one tick
// at the low edge.
std::vector<float> SmatrixAxisTickPositions(const render::ScaleAxisFields& axis, float low, float high);
// The labelled ticks a logarithmic axis keeps of its n: the first, the middle and the
// next-to-last, each once and inside 0..n-1.
std::vector<int32_t> SmatrixKeptLogTicks(int32_t n);
// Positions of the labelled ticks of a logarithmic scale over [start, end].
std::vector<float> SmatrixLogTickPositions(double minimum, double maximum, float start, float end);

}  // namespace charts::scatter
