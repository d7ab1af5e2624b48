// The steps of the pie's compute pass that read and sort the slices: reading the values,
// exclusions, grouping of small slices, the visible list, shares and the drawing order. Each
// step leaves code 9 (no memory, or over the 65000-byte limit) or 10 in the error cell.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"

namespace charts::pie {

// Reads the first selected series of the current matrix into slice_values, the missing and zero
// lists, and the sign flags. No cases or no series: code 10, arrays and slice_count unchanged. A
// read that fails (any status but a value or the end) frees the new arrays: code 9. A value that
// is not finite as a float counts as missing.
void PieReadSlices(PieTypeBlockRec& block, int32_t* error);
// The exclusion list: slices whose case is not a selected category, and the missing and zero
// slices.
void PieBuildExclusions(PieTypeBlockRec& block, int32_t* error);
// 1 when the slice is not shown: value 0, the wrong sign for the sign mode, or in the exclusion
// list; an index outside the values counts as excluded.
int32_t PieValueIsExcluded(int32_t slice, int32_t signMode, int32_t excludedCount, const float* values,
                           int32_t valueCount, const int32_t* excluded);
// Sum (in double) of the values of the listed slices; 0 for an empty list.
double PieSumValues(const float* values, const int32_t* list, int32_t count);
// The slices kept on their own and the slices combined (new arrays, null for an empty list).
void PieGroupSlices(PieTypeBlockRec& block, int32_t* keptCount, int32_t** kept, int32_t* groupedCount,
                    int32_t** grouped, int32_t* error);
// other_list := a copy of the grouped list.
void PieCopyOtherList(PieTypeBlockRec& block, int32_t* error);
void PieBuildVisibleList(PieTypeBlockRec& block, int32_t* error);
// Per visible entry its value and share; code 10 when the arrays cannot be had.
void PieComputeShares(PieTypeBlockRec& block, int32_t* error);
void PieBuildDrawOrder(PieTypeBlockRec& block, int32_t* error);
// Replaces the block's kept and grouped lists by the new ones, then the combined slice, the
// visible list, shares, label texts and drawing order.
void PieStoreGrouping(PieTypeBlockRec& block, int32_t keptCount, int32_t* kept, int32_t groupedCount,
                      int32_t* grouped, int32_t* error);
// Grouping and what follows it: the lists replaced, the combined slice, the visible list,
// shares, label texts and drawing order; draw_list_state := 1.
void PieRegroup(PieTypeBlockRec& block, int32_t* error);

}  // namespace charts::pie
