// The histogram's block in chart files: record 106 (`HistTypeBlockRec`), whose pool holds the
// block's interval bounds (8 bytes an interval: its low and high end as floats).
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

inline constexpr size_t kHistBlockFixed = 252;
inline constexpr size_t kHistBlockOldFixed = 248;  // versions 1 to 8
inline constexpr size_t kHistBoundSize = 8;

// Record 106: the fields and the n intervals of the bounds (n the bounds' own count; none
// without bounds) into the pool at offset 0. A record past 65000 bytes (n above 8092) sets
// status 9 and writes nothing.
void ChartFileWriteHistogramBlock(const render::HistTypeBlockRec& block, int32_t* status);

// Record 106 of a file version (1 to 9). A record shorter than its fixed part, a text outside its
// pool, a negative n, bounds past 65000 bytes or outside the pool set status 9 before anything is
// stored. The old bounds are released and the n stored ones taken; n goes to the interval count
// and the bounds' count (version 1: to the interval count only, the bounds then holding at least
// as many entries as their count says, the ones past n zero). The long at 24 is taken only when
// the block's tri-state option (28) already equals the stored one; the stored option is taken in
// every case. Versions 1 to 8 keep the block's long at 248.
void ChartFileReadHistogramBlockByVersion(render::HistTypeBlockRec& block, const Bytes& record, int32_t version,
                                          int32_t* status);
void ChartFileReadHistogramBlock(render::HistTypeBlockRec& block, const Bytes& record, int32_t* status);

}  // namespace files
