// The histogram's records: defaults of its type block and interval axis, and their release.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::scatter {

using render::HistAxisRec;
using render::HistTypeBlockRec;

// The text styles of the type block: bar labels and the statistics block.
void HistTypeBlockDefaults(HistTypeBlockRec& block);
// The text styles of the axis record: title and interval labels.
void HistAxisBaseDefaults(HistAxisRec& axis);
// Every default of the axis record; fromFile 1 (the context's from-file flag: a chart read from a
// chart file) leaves the range, mode and format states at 1 (draw), 0 sets them to 3 (recompute).
void HistAxisDefaults(HistAxisRec& axis, int32_t fromFile);
// Releases the bounds, the distinct-value table and the sorted values; clears the pointers (twice
// is harmless).
void HistFreeArrays(HistTypeBlockRec& block);
// Releases the title, the label texts, the drawn label texts and the reference lines.
void HistFreeAxisItems(HistAxisRec& axis);
// Installs the interval placements into the layout and the axis release into the component
// steps.
void HistInstallHooks();

}  // namespace charts::scatter
