// The category chart's block in chart files: record 108 (`CategoryTypeBlockRec`) and one record
// 114 (`PopulationRec`) per population of its table.
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/type_block_records.h"

namespace files {

inline constexpr size_t kCategoryBlockFixed = 369;
inline constexpr size_t kPopulationFixed = 276;

// Record 108, then one 114 per record of the population table, stopping at the first failure.
void ChartFileWriteCategoryBlock(const render::CategoryTypeBlockRec& block, int32_t* status);
// One record 114.
void ChartFileWriteCategoryItem(const render::PopulationRec& population, int32_t* status);

// Record 108 from the buffer, then its 114s from the read stream. A record shorter than its
// fixed part, a negative stored count, or a population count above the stored table count sets
// status 9 before anything is stored. When the table's allocation differs from the stored count
// the table is rebuilt for it (the defaults of the mixed chart; its status ends the read). A
// missing 114 sets status 1, one of another tag 2; what was read stays. The style groups of the
// block are kept (the populations read hold the chart's own styles).
void ChartFileReadCategoryBlock(render::CategoryTypeBlockRec& block, const Bytes& record, int32_t* status);
// The block fields of a record 108 in today's layout, with the checks, the rebuild and the kept
// style groups of ChartFileReadCategoryBlock; answers the number of populations stored behind
// it, or -1 after a non-zero status.
int32_t ChartFileTakeCategoryBlock(render::CategoryTypeBlockRec& block, const Bytes& record, int32_t* status);
// The `stored` records 114 behind a block, each read by `read` into the next population while
// the table has one (the others are read and dropped, so that the stream stays aligned).
using PopulationReadFn = void (*)(render::PopulationRec& population, const Bytes& record, int32_t* status);
void ChartFileReadCategoryItems(render::CategoryTypeBlockRec& block, int32_t stored, PopulationReadFn read,
                                int32_t* status);
// One record 114 into the population (the style items through its pointers, when it has them).
void ChartFileReadCategoryItem(render::PopulationRec& population, const Bytes& record, int32_t* status);

}  // namespace files
