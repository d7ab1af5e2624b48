// The scatter legend (an entry per shown subgroup with its marker and line samples, the R squared
// of its fit and the "thru origin" remark), the fit value text, and the frame components of the
// scatter charts.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

using render::PlotLayoutRec;

// Resource texts of the legend.
inline constexpr int32_t kStringRSquare = 7193;
inline constexpr int32_t kStringThroughOrigin = 7194;

// Inserts text 7193 followed by the value ("%-7.4f", the decimal point as the locale's) at (x, y).
void ScatterDrawFitValueText(double x, double y, double value, const PlotLayoutRec& layout);
// The legend of the chart type: entries, samples and title. Its body and its title each become a
// sub-window of the legend column the chart type's assembly gives the legend.
void ScatterLegendDraw(ScatterTypeBlockRec& block, const ScatterFitResultRec* results, PlotLayoutRec& layout,
                       LegendRec& legend, ChartOptionsRec& options, render::ChartType chartType);
// Titles, both axes, the legend, the frame and the annotations, stopping at an error.
void ScatterDrawComponents(render::ChartContextRec& context);

}  // namespace charts::scatter
