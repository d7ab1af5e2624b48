// The chart-type blocks of chart files (records 106, 107, 108, 110, 113, 117 and 119 with their
// followers): a table of readers by tag and writers by chart type that the chart families'
// block code fills in. An empty slot reads nothing (the record is skipped like an unknown tag)
// and writes nothing (no block, and none of the axis records that follow a block).
#pragma once

#include <cstdint>
#include <optional>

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
// The writer of a chart type's block (null for a type without a block).
TypeBlockWriteFn TypeBlockWriter(render::ChartType chartType);
// Fills one reader slot; a tag that is not a block's is ignored.
void SetTypeBlockReader(int32_t tag, TypeBlockReadFn fn);
// Whether the tag is one of the block records.
bool IsTypeBlockTag(int32_t tag);

// The chart type the context's block was built for, kept when a read starts (none without a
// header): a block record is read only into the block of its own family, whatever chart type the
// file's record 100 claims (the block is one union, and another family's layout would be taken
// for pointers).
void SetTypeBlockChartType(std::optional<render::ChartType> chartType);
std::optional<render::ChartType> TypeBlockChartType();
// Whether the block was built for a chart type whose block is the record of this tag.
bool TypeBlockBuiltFor(int32_t tag);

}  // namespace files
