// The compute step of the scatter engine: the type block set up from the data matrix, and the
// scaling and titles of both axes.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

using render::HorizAxisRec;
using render::ScaleAxisRec;

// Set-up, then the X axis, then the Y axis, stopping at the first error.
void ScatterCompute(ScatterTypeBlockRec& block, ScaleAxisRec& xAxis, HorizAxisRec& yAxis, ChartHeaderRec& header,
                    ChartOptionsRec& options, ChartExtraRec& extra);
void ScatterSetupBlock(ScatterTypeBlockRec& block, ChartHeaderRec& header, ChartOptionsRec& options,
                       ChartExtraRec& extra);
// Counts, data mode, name variable and data bounds.
void ScatterScanData(ScatterTypeBlockRec& block, ChartExtraRec& extra, ChartHeaderRec& header);
// A nice range around the data (or the template's fixed ends), its tick labels and the title.
void ScatterScaleX(ScatterTypeBlockRec& block, ScaleAxisRec& axis, ChartHeaderRec& header, ChartExtraRec& extra);
void ScatterScaleY(ScatterTypeBlockRec& block, HorizAxisRec& axis, ChartHeaderRec& header, ChartExtraRec& extra);
void ScatterAxisTitleX(ScatterTypeBlockRec& block, ScaleAxisRec& axis, ChartHeaderRec& header,
                       ChartExtraRec& extra);
void ScatterAxisTitleY(ScatterTypeBlockRec& block, HorizAxisRec& axis, ChartHeaderRec& header,
                       ChartExtraRec& extra);

}  // namespace charts::scatter
