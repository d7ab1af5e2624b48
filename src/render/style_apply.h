// Styles of drawn parts applied to the open graphics segment, and the chart's colour map.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/style_records.h"

namespace render {

// The graphics texts of the codes of a style item: line pattern ("----" for an unknown code),
// fill pattern of a code 1..9 ("SOLID" for any other) and the weight of a code above 0 (1.0 for
// codes above 4).
std::string_view LinePatternText(int32_t linePattern);
std::string_view FillPatternText(int32_t fillPattern);
double WeightValue(int32_t weight);

// Sets colour, fill, contrast, weight and line pattern of the open segment from the item; what
// the segment had of them before is unset first.
void StyleApply(const StyleItemRec& style);
// Sets the sub-window colour, pattern and contrast of the open segment from the item's fill.
void StyleApplyWindow(const StyleItemRec& style);

// Writes the 16 colour longs (red x 65536 + green x 256 + blue) as the segment's colour map, on
// its full path and on the path as given; the window background takes colour 0.
void ColorMapWrite(std::string_view path, const int32_t* table);
// Reads the segment's colour map back into 16 colour longs (components x 255, truncated).
void ColorMapRead(std::string_view path, int32_t* table);
// Writes the built-in table: index 0 white (the background), 1 black, 8 light grey.
void ColorMapWriteDefault(std::string_view path);
extern const int32_t kDefaultColorTable[16];

}  // namespace render
