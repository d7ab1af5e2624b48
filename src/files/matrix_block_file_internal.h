// The scatterplot matrix's block in chart files: record 110 (`SmatrixTypeBlockRec`) with its
// variable names, followed by one record 103 per X axis, one 104 per Y axis and one 107 (with its
// 115s) per panel.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

inline constexpr size_t kMatrixBlockFixed = 92;     // then 8 bytes a variable name
inline constexpr size_t kMatrixBlockOldFixed = 88;  // version 1
inline constexpr size_t kMatrixNameSize = 8;

// Record 110 (the Y names left out when the Y variables are the X variables), then the X axes,
// the Y axes and the panels, stopping at the first failure; a record past 65000 bytes sets
// status 9 and writes nothing.
void ChartFileWriteMatrixBlock(const render::SmatrixTypeBlockRec& block, int32_t* status);

// Record 110 of a file version (1 to 9), then its followers with that version's layouts. A record
// shorter than its fixed part with the names, a name outside the pool, or a negative variable or
// panel count, or one past one block, sets status 9 before anything is stored. The kind of the
// matrix, its counts and its arrays are those the chart built on the file's data: the stored names
// (at most 20 characters each) go into its name buffers, the stored axes and panels into its
// axes and panels; the stored ones past them are read and dropped, so that the stream stays
// aligned. A missing follower sets status 1, one of another tag 2; what was read stays.
void ChartFileReadMatrixBlockByVersion(render::SmatrixTypeBlockRec& block, const Bytes& record, int32_t version,
                                       int32_t* status);
void ChartFileReadMatrixBlock(render::SmatrixTypeBlockRec& block, const Bytes& record, int32_t* status);

}  // namespace files
