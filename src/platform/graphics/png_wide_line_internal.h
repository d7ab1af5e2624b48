// Lines a few pixels wide drawn straight into the image's pixels, as the general stroke draws
// them but much faster. Internal to platform/graphics.
#pragma once

#include "platform/graphics/png_pixels_internal.h"

#include <vector>

namespace gfx {

// The widths the plotter draws, whole pixels from 2 to 16 (the weights charts draw at large
// sizes); other widths go through the general stroke.
inline bool WidePlotterWidth(double width) { return width >= 2 && width <= 16 && width == static_cast<int>(width); }

// Whether the outline's exact area fill draws the polyline as the general stroke does, within the
// pictures' tolerance: where two parts of the outline overlap only partly inside a pixel, their
// coverages add up where the general stroke covers the pixel once, so every vertex must either
// turn by at most 45 degrees or join segments of at least twice the width. Other polylines (a
// zigzag of short segments, as noisy data draws) are filled by the nonzero rule on sampled lines.
bool WidePlotterFits(const std::vector<DevicePoint>& points, bool closed, double width);

// Draws the polyline `width` pixels wide inside `clip`: the outline of its stroke (flat ends, each
// vertex mitred, bevelled where the mitre would pass ten widths; a dash is a stroke of its own)
// filled with each pixel's exact area coverage where the polyline fits, else by the nonzero rule
// on 15 lines a pixel row; either way once however the parts of the outline overlap.
// `dashes` (on and off lengths; empty or all zero for solid) run on across vertices.
void DrawWidePolyline(const PixelTarget& target, const PixelBox& clip, const std::vector<DevicePoint>& points,
                      bool closed, double width, const std::vector<double>& dashes, const PixelInk& ink);

}  // namespace gfx
