// Point arithmetic of the geometry inserts that needs no graphics: drawing depth, the points that
// get selection handles, marker symbols and sizes, and the corners of a text box.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics_types.h"
#include "platform/graphics/marker_table.h"

namespace render {

// A point of the chart's layout space.
using GeoPoint = gfx::Point;

// The depth of a drawing order: (26000 - order) x 10, or the given z for order -1.
float DepthOfOrder(int32_t order, float z);

// The points that get selection handles in the given mode (see GeoInsertHandles). A point list too
// short for the mode gets no handles; an unknown mode none.
std::vector<GeoPoint> HandlePoints(int32_t mode, int32_t count, const GeoPoint* points);

// The marker symbol codes are the rows of the graphics layer's marker table.
inline constexpr int32_t kMarkerSymbolCount = gfx::kMarkerSymbolCount;
// The symbol text of a marker index; an index outside the table gives symbol 0.
inline std::string_view MarkerSymbolText(int32_t index) { return gfx::MarkerSymbolOfCode(index).name; }
// The size factor of a marker size code: 100 gives 0.4, 150 0.75, 200 0.95, any other 0.25.
float MarkerSizeFactor(int32_t sizeCode);

// The four corners (z 0) of the w x h box of a text anchored at (x, y) with the given alignment
// text (either spelling, e.g. "<^" or "^<"); false, and no corner, for any other alignment.
bool TextBoxCornersFor(std::string_view alignment, double x, double y, double w, double h,
                       std::array<GeoPoint, 4>& corners);

}  // namespace render
