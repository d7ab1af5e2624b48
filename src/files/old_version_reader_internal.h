// The reader of chart files of versions 1 to 8: the record stream with the tags each version
// knows, the followers by version, the older record layouts, and the fix-ups after the file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "render/chart_context.h"

namespace files {

// ChartFileReadV1 to ChartFileReadV8 in one: the records of an old file into the context, then
// ChartFileFixProjection after versions 1 to 3 and ChartFileConvertRefLines after 1 to 6. The
// status is the reader's (statuses as for version 9); a conversion that cannot add its line
// sets 9, and one that succeeds never hides the reader's status.
void ChartFileReadOldVersion(FILE* file, int32_t version, render::ChartContextRec& context, int32_t* status);

// Whether the version's reader knows the tag at the top of the record stream.
bool OldVersionKnowsTag(int32_t version, int32_t tag);

// After versions 1 to 3, for chart types 0, 1, 5, 6, 7 and 26: a projection start category inside
// the data switches the projection on and marks it for recompute.
void ChartFileFixProjection(render::ChartContextRec& context);
// After versions 1 to 6: the single reference line of the main scale, interval, second scale and
// category axes (a flag neither 0 nor -1) becomes one more entry of the axis's list, its flag -1.
// Axes without a line are left alone; a line that cannot be added sets status 9.
void ChartFileConvertRefLines(render::ChartContextRec& context, int32_t* status);

}  // namespace files
