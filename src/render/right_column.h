// The right column of the layout: the width of the legend (with the histogram's statistics and
// the scatter charts' fit text) and of the second value axis beside it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Resource strings of the samples measured for the column.
inline constexpr int32_t kStringStatisticsFirst = 7189;
inline constexpr int32_t kStringStatisticsSecond = 7190;
inline constexpr int32_t kStringFitText = 7193;
// The histogram shows at most this many characters of the legend's title, over its statistics.
inline constexpr size_t kHistLegendTitleMost = 20;

// The width of the legend column; 0 when the context has no legend or it is off. The texts are
// measured in the scratch segment "temp" of the open segment, deleted after each group. For the
// category charts (types 0..9 and 23..26) the legend's item map is first rebuilt from the
// populations' display orders (two cells per I-beam population of types 24 and 25); it stays
// null when it cannot be had.
double LayoutRightColumnWidth(ChartContextRec& context);

// The width of the second value axis on the right (its title turned beside its labels) and the
// positions rightTitleX, rightLabelsX and rightLabelsWidth, from the layout's rightColumnX;
// noColumn: no legend column beside it (outer gap 300 instead of 100).
double LayoutSecondAxisWidth(ScaleAxisRec& axis, PlotLayoutRec& layout, const ChartOptionsRec& options,
                             int32_t noColumn);

}  // namespace render
