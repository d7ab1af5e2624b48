// The pie's block in chart files: record 117 (`PieTypeBlockRec`) and one record 118 per slice
// index 0 to n (n the index of the last slice, the combined slice's).
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

inline constexpr size_t kPieBlockFixed = 248;
inline constexpr size_t kPieSliceFixed = 28;

// Record 117, then one 118 per slice index 0 to slice_count, stopping at the first failure.
void ChartFileWritePieBlock(const render::PieTypeBlockRec& block, int32_t* status);
// Record 118 of slice i: its fill style and exploded flag (the chart's defaults where the block's
// arrays have no entry i).
void ChartFileWritePieSlice(const render::PieTypeBlockRec& block, int32_t i, int32_t* status);

// Record 117 from the buffer, then its 118s from the read stream. A record shorter than its fixed
// part, a label text outside the pool, or a negative last-slice index or one whose label slots
// would pass 65000 bytes set status 9 before anything is stored. Slices, exploded flags, styles
// and label slots go into the arrays the block holds for the chart built on the file's data:
// entries past them are read and dropped, so that the stream stays aligned. A missing 118 sets
// status 1, one of another tag 2; what was read stays.
void ChartFileReadPieBlock(render::PieTypeBlockRec& block, const Bytes& record, int32_t* status);
// Record 117 of a file version (3 to 9): version 3 copies the long at 28 whole into the start
// hour and leaves the fitting mode of the two text styles as stored.
void ChartFileReadPieBlockByVersion(render::PieTypeBlockRec& block, const Bytes& record, int32_t version,
                                    int32_t* status);
// One record 118 into slice i (nothing is stored past the block's arrays).
void ChartFileReadPieSlice(render::PieTypeBlockRec& block, int32_t i, const Bytes& record, int32_t* status);

// The long at 28: the start hour (0 to 15) and the label layout packed as 16 x layout + hour, and
// split again with the sign rules of signed division (the remainder takes the sign of v).
int32_t PiePackHourAndLayout(int32_t hour, int32_t layout);
void PieSplitHourAndLayout(int32_t v, int32_t* hour, int32_t* layout);

}  // namespace files
