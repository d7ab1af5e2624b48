// The legible floor of a chart's texts, to which crowded texts shrink and no further, and the
// entry that ends a list cut short below it.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_records.h"

namespace render {

// A text stands at least this many device pixels high on a picture of 96 dots to the inch.
inline constexpr float kLegibleFontPixels = 7;

// The least text size in points that draws a text kLegibleFontPixels high at the chart's text
// scale (options.textSizeFactor; a factor never set counts as 1); at least 1.
int32_t LegibleFloorSize(const ChartOptionsRec& options);

// "… N more" (Windows-1252): the entry that ends a list of which `left` entries are left out.
std::string MoreEntriesText(int32_t left);

}  // namespace render
