// The point walk of the scatter engine: positioned on a subgroup, a variable pair or the whole
// population, it hands out the acceptable points one by one (missing values and non-positive
// values on a logarithmic axis skipped, logarithmic coordinates in log10).
#pragma once

#include <cstdint>

#include "charts/scatter/scatter_records_internal.h"

namespace charts::scatter {

// The answer of ScatterPointNext after a failed data access.
inline constexpr int32_t kWalkFailed = 2;

// Positions the walk: group is a subgroup key 0 .. categoryCount - 1 (split mode), a pair number
// 1 .. pairCount (pair mode), or -1 with the whole-population flag.
void ScatterPointIterBegin(const int32_t* group, const int32_t* wholePopulation, int32_t* failed,
                           ChartExtraRec& extra, ChartHeaderRec& header);
// The next point; *end becomes 1 when the walk is done. Answers 0, or 2 after a data failure
// (abortDraw then becomes 2).
int32_t ScatterPointNext(double* x, double* y, int32_t* end, ChartExtraRec& extra);

// The next acceptable case of a subgroup; 0, or 1 when the matrix failed.
int32_t ScatterNextGroupCase(int32_t key, int32_t xVariable, int32_t yVariable, double* x, double* y, int32_t* end,
                             int32_t xScaleType, int32_t yScaleType);

// The walk of one record of the type block: its group index (-1 for the whole population) and
// the whole-population flag.
struct RecordWalk {
    int32_t group;
    int32_t whole;
};
RecordWalk ScatterRecordWalk(const ScatterTypeBlockRec& block, int32_t record);

}  // namespace charts::scatter
