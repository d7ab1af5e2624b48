// The shapes of the marker symbols in unit coordinates, for the canvas's
// marker stamps. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <string_view>

namespace gfx::detail {

// The shape of a symbol of the layer's table; "(*)" (a filled circle) for
// any other text.
const MarkerShape& MarkerShapeOf(std::string_view symbol);

}  // namespace gfx::detail
