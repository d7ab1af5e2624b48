// The lines through a scatter subgroup's points in data order: straight, six step forms and two
// curve forms.
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

using render::PlotLayoutRec;

// Draws the line of an interpolation type (3, 4, 6, 7, 9 to 13) into the open segment from the
// positioned walk; the step forms write their step mode and risers into the record.
void ScatterInterpolateLine(ScatterTypeBlockRec& block, ScatterSubgroupRec& record, int32_t type, int32_t resolution,
                            const PlotLayoutRec& layout, ChartExtraRec& extra);
void ScatterStraightLine(const PlotLayoutRec& layout, ChartExtraRec& extra);
void ScatterStepLine(int32_t mode, int32_t risers, const PlotLayoutRec& layout, ChartExtraRec& extra);
void ScatterCurveFitType3(int32_t resolution, const PlotLayoutRec& layout, ChartExtraRec& extra);
void ScatterCurveFitType4(int32_t resolution, const PlotLayoutRec& layout, ChartExtraRec& extra);

}  // namespace charts::scatter
