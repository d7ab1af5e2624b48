// The 3-D bars' block in chart files: record 119 (`Bar3dTypeBlockRec`) and 3n records 120, one
// face style each: the n styles of the third face list, then of the first, then of the second.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

inline constexpr size_t kBar3dBlockFixed = 16;
inline constexpr size_t kBar3dBlockOldFixed = 28;  // version 4
inline constexpr size_t kFaceStyleFixed = 20;

// Record 119 (n the count of the first face list, which the three lists share), then its 3n
// records 120, stopping at the first failure; a list shorter than n writes the chart's default
// style for the entries it lacks.
void ChartFileWriteBar3dBlock(const render::Bar3dTypeBlockRec& block, int32_t* status);
void ChartFileWriteFaceStyle(const render::StyleItemRec& style, int32_t* status);

// Record 119 of a file version (4 to 9), then its 3n records 120 from the read stream. A record
// shorter than its fixed part, or an n that is negative or whose records could not fit in one
// block, sets status 9 before anything is stored. n becomes the count of each face list that
// holds at least n styles; a list that holds fewer keeps its own count, and the stored styles
// past it are read and dropped, so that the stream stays aligned. A missing 120 sets status 1,
// one of another tag 2. Version 4 stores neither the origin nor its flag (both stay), and its
// four floats and its long at 20 are skipped.
void ChartFileReadBar3dBlockByVersion(render::Bar3dTypeBlockRec& block, const Bytes& record, int32_t version,
                                      int32_t* status);
void ChartFileReadBar3dBlock(render::Bar3dTypeBlockRec& block, const Bytes& record, int32_t* status);
// One record 120 into the style.
void ChartFileReadFaceStyle(render::StyleItemRec& style, const Bytes& record, int32_t* status);

}  // namespace files
