// The I-beams of one population (display types 10 and 11): per category a beam from the first to
// the second value, and the third values as markers or a line, with their label-column entries.
#pragma once

#include <cstdint>

#include "charts/category/body_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

// The depth order of the I-beams.
inline constexpr int32_t kOrderIBeam = 21800;

// Draws the I-beams of population p from the compacted pairs (positions, first and second
// values) and third values (their positions become the centres of their slots), broken at the
// gap list; with the label column on, one entry per third value under its slot.
void PopBuildIBeams(render::ChartContextRec& context, int32_t p, const float* pairPositions, float* thirdPositions,
                    LabelColumnCells* column, const float* first, const float* second, const float* third,
                    int32_t pairCount, int32_t thirdCount, DrawPassWorkRec& work, int32_t gapFloats, float* gaps);
// The body's step of an I-beam population: the data step into the body's arrays (the extra
// array takes the third values' positions) with its gap list, then the I-beams.
void PopIBeamsStep(render::ChartContextRec& context, int32_t p, BodyArrays& arrays, float* extra,
                   BarBuildInputs& inputs);
// One I-beam into the population's I-beam segment: the end ticks at y1 and y2 across the slot at
// x and the shaft between them in its middle; with hidden handles when the flag is set.
void PopDrawIBeam(render::ChartContextRec& context, int32_t p, double y1, double y2, double x, int32_t handles);
// The population's marker segment made anew with the points, when a marker part is to be drawn.
void PopDrawIBeamMarkers(render::ChartContextRec& context, int32_t p, const float* x, const float* values,
                         int32_t count);

}  // namespace charts::category
