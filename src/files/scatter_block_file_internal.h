// The scatterplot's block in chart files: record 107 (scatterplot) or 113 (3-D scatterplot),
// `ScatterTypeBlockRec`, with one record 115 (`ScatterSubgroupRec`) per subgroup record.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

inline constexpr size_t kScatterBlockFixed = 268;
inline constexpr size_t kSubgroupFixed = 72;

// The block record of the tag (107 or 113), then one 115 per subgroup record, stopping at the
// first failure.
void ChartFileWriteScatterBlock(const render::ScatterTypeBlockRec& block, int32_t tag, int32_t* status);
void ChartFileWriteScatterItem(const render::ScatterSubgroupRec& group, int32_t* status);

// The block record of a file version (1 to 9) and its subgroups: records 115 from version 2 on,
// 72-byte payloads inside the record from 252 on in version 1. A record shorter than its layout,
// inline subgroups outside it, or a negative stored count or one whose records could not fit in
// one block set status 9 before anything is stored. The subgroup arrays are those the chart built
// on the file's data, and its group and record counts stay: stored subgroups past them are read
// and dropped, so that the stream stays aligned. A missing 115 sets status 1, one of another
// tag 2. The subgroups read keep their styles and markers (no re-cycling in the prepare pass).
void ChartFileReadScatterBlockByVersion(render::ScatterTypeBlockRec& block, const Bytes& record, int32_t version,
                                        int32_t* status);
void ChartFileReadScatterBlock(render::ScatterTypeBlockRec& block, const Bytes& record, int32_t* status);
// One record 115 into the subgroup; its five segment keys are cleared.
void ChartFileReadScatterItem(render::ScatterSubgroupRec& group, const Bytes& record, int32_t* status);

}  // namespace files
