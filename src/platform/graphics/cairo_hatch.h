// Hatch fills: the face patterns drawn as repeated lines, dots or squares
// clipped to a path. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas.h"

#include <cairo.h>

namespace gfx {

// Fills the current path of `cr` (consumed) with the hatch of `pattern` in the
// current source colour. The hatch is anchored to the device origin, so that
// neighbouring faces line up; `unitsPerPoint` sizes it and `pixelGrid` puts
// its lines on pixel centres. Solid and Hollow are not hatches: Solid fills,
// Hollow clears the path.
void FillHatched(cairo_t* cr, FacePattern pattern, double unitsPerPoint, bool pixelGrid);

// The hatch spacing in device units.
double HatchSpacing(double unitsPerPoint, bool pixelGrid);

}  // namespace gfx
