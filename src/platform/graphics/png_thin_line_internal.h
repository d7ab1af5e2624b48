// One-pixel lines drawn straight into the image's pixels, much faster than a
// general stroke. Internal to platform/graphics.
#pragma once

#include "platform/graphics/png_pixels_internal.h"

#include <vector>

namespace gfx {

// Draws the polyline one pixel wide inside `clip`. Each segment inks the
// columns (or rows, for steep segments) whose centres it passes, from its
// start up to but not including its end, so that a vertex is inked once and a
// line from x = 10 to x = 90 inks the columns 10 to 89 as a stroke with flat
// ends does. Across the line the ink is spread by a box filter as wide as the
// line is thick in that column (one pixel with `antialias` off). `dashes`
// (on and off lengths; empty or all zero for solid) run on across vertices.
void DrawThinPolyline(const PixelTarget& target, const PixelBox& clip, const std::vector<DevicePoint>& points,
                      bool closed, const std::vector<double>& dashes, const PixelInk& ink, bool antialias);

}  // namespace gfx
