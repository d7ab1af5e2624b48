// Hatch fills: the face patterns drawn as repeated lines, dots or squares
// clipped to a path. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <cairo.h>

namespace gfx {

// Fills the current path of `cr` (consumed) with the hatch of `pattern` in
// `color` (components 0..1). The hatch is anchored to the device origin, so
// that neighbouring faces line up; `unitsPerPoint` sizes it. On the pixel
// grid (images, whose device space is the context's user space) its lines
// lie on pixel centres and it is filled from one repeating tile; otherwise it
// is drawn as lines clipped to the path. Solid fills; Hollow clears the path.
void FillHatched(cairo_t* cr, FacePattern pattern, const Rgb& color, double unitsPerPoint, bool pixelGrid);

// The hatch spacing in device units.
double HatchSpacing(double unitsPerPoint, bool pixelGrid);

}  // namespace gfx
