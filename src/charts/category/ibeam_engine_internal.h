// The I-beam kinds (24 and 25): their set-up, the population table of groups of three layers
// (display types 10 and 11) and the data step that reads the pairs and the third values.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// The compute-pass set-up of kinds 24 and 25; answers the chart error (0 ok; 10 no counts, 9 no
// memory, or a step's error).
int32_t PopSetUpType2425(render::ChartContextRec& context);
// Appends populations for new layer groups and series, two legend entries each (the I-beam from
// the first two variables, the third value from the third); display type 10 for kind 24, 11 for
// kind 25. Errors (9) go to the header.
void PopBuildTableType2425(render::ChartContextRec& context);
// The compacted data of one population: (i, first, second) for every category with both values,
// (i, third) for every category with a third value. With a gap cell the gap array is made and
// filled around the categories without a third value (*gapFloats counts its floats); on a
// logarithmic axis values that are not positive count as missing.
void PopPrepareIBeamData(const render::CategoryTypeBlockRec& block, int32_t p, float* pairPositions,
                         float* thirdPositions, float* first, float* second, float* third, int32_t* pairCount,
                         int32_t* thirdCount, int32_t* gapFloats, float** gapCell, int32_t scaleType);

}  // namespace charts::category
