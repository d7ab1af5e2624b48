// The legible floor of a chart's texts, to which crowded texts shrink and no further, and the
// entry that ends a list cut short below it.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_records.h"

namespace render {

// A text's capital "X" stands at least this many device pixels high (its measured height, the
// measure of TextExtent).
inline constexpr float kLegiblePixels = 5;

// The least size in points at which the style draws its texts kLegiblePixels high on the device
// of the open segment's chart (measured in a scratch segment at the style's own size); the style's
// own size when it cannot be measured; at least 1.
int32_t LegibleFloorSize(TextStyleRec style, const ChartOptionsRec& options, const PlotLayoutRec& layout);

// "… N more" (Windows-1252): the entry that ends a list of which `left` entries are left out.
std::string MoreEntriesText(int32_t left);

// The text as the open segment's style draws it within `width` layout units: whole when it fits,
// else its longest head that fits with an ellipsis ("…") after it, the ellipsis alone when no head
// does; "" for an empty text or a width of 0 or less.
std::string TextCutToWidth(const std::string& text, float width, const PlotLayoutRec& layout);

}  // namespace render
