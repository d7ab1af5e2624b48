// The chart-type blocks of chart files (records 106, 107, 108, 110, 113, 117 and 119 with their
// followers): a table of readers by tag and writers by chart type that the chart families'
// block code fills in. An empty slot reads nothing (the record is skipped like an unknown tag)
// and writes nothing (no block, and none of the axis records that follow a block).
#pragma once

#include <cstdint>

#include "files/record_codec.h"
#include "render/chart_context.h"

namespace files {

// Reads the block record into the context's type block, then the block's own followers from
// the read stream; sets the status as every record reader does.
using TypeBlockReadFn = void (*)(render::ChartContextRec& context, const Bytes& record, int32_t* status);
// Writes the block record of the context's chart type and its followers.
using TypeBlockWriteFn = void (*)(const render::ChartContextRec& context, int32_t* status);

// The reader of a block tag (null for an empty slot or a tag that is not a block's).
TypeBlockReadFn TypeBlockReader(int32_t tag);
// The writer of a chart type (null for an empty slot or a type outside 0..27).
TypeBlockWriteFn TypeBlockWriter(int32_t chartType);
// Fills one slot; a tag that is not a block's, or a type outside 0..27, is ignored.
void SetTypeBlockReader(int32_t tag, TypeBlockReadFn fn);
void SetTypeBlockWriter(int32_t chartType, TypeBlockWriteFn fn);
// Whether the tag is one of the block records.
bool IsTypeBlockTag(int32_t tag);

// The chart type the context's block was built for, kept when a read starts: a block record is
// read only into the block of its own family, whatever chart type the file's record 100 claims
// (the block is one union, and another family's layout would be taken for pointers).
void SetTypeBlockChartType(int32_t chartType);
int32_t TypeBlockChartType();
// The chart types whose blocks are the histogram's (106), the pie's (117), the scatterplot's
// (107), the 3-D bars' (119), the scatterplot matrix's (110) and the 3-D scatterplot's (113).
inline constexpr int32_t kHistBlockType = 11;
inline constexpr int32_t kPieBlockType = 12;
inline constexpr int32_t kBar3dBlockType = 20;
inline constexpr int32_t kMatrixBlockType = 22;
inline constexpr int32_t kScatterBlockType = 14;
inline constexpr int32_t kScatter3dBlockType = 27;
// Whether the chart type's block is the category family's.
bool IsCategoryBlockType(int32_t chartType);

}  // namespace files
