// Which axis labels of the scatterplot matrix stay, so that the labels along the grid's bottom
// and left edges stand apart: neighbouring cells meet at a shared edge, where the end label of
// one cell would run into the first label of the next.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/chart_records.h"
#include "render/style_records.h"

namespace charts::scatter {

// The extent of one label along its axis line, in layout units.
struct LabelSpan {
    float low, high;
};

// For cells in order along one axis line, each with its labels in the same order: in every cell
// each s-th label from the first stays, s the smallest step at which no two kept labels of the
// cell come closer than gap; then a cell's last kept label is left out when it comes closer than
// gap to the first label of the next cell (the first label of a cell always stays).
std::vector<std::vector<bool>> SmatrixThinLabels(const std::vector<std::vector<LabelSpan>>& cells, float gap);

// The extents of a cell's labels (count 20-character slots) at their positions: along x for a
// column's labels drawn at height y in the label kind (1 flat, 2 vertical, 3 slanted), along y
// for a row's labels right-aligned at x. *height takes the height of a flat label (0 for none).
std::vector<LabelSpan> SmatrixMeasureLabels(const std::string& texts, int32_t count, const std::vector<float>& positions,
                                            bool column, int32_t kind, float at, render::TextStyleRec style,
                                            const render::PlotLayoutRec& layout,
                                            const render::ChartOptionsRec& options, float* height);

// Blanks the slots of the labels left out, so that they are neither drawn nor fitted.
void SmatrixBlankLabels(std::string& texts, const std::vector<bool>& kept);

}  // namespace charts::scatter
