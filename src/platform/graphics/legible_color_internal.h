// Colours of lines and markers that stay legible on their background: a colour too close to
// the background in relative luminance (yellow or cyan on white) gives way to a shade of its
// own hue that stands out.
#pragma once

#include "platform/graphics/canvas_internal.h"

namespace gfx {

// The contrast ratio of two colours by their relative luminance (sRGB), 1 to 21.
double ContrastRatio(const Rgb& a, const Rgb& b);

// Below this ratio against the background a line or marker colour is too light to see.
inline constexpr double kLeastLegibleContrast = 1.3;

// Whether the colour needs a legible shade on the background.
bool TooFaint(const Rgb& color, const Rgb& background);

// The colour itself when it stands out from the background; else the same hue darkened (on a
// light background) or lightened (on a dark one) until its ratio reaches 3:1.
Rgb LegibleShade(const Rgb& color, const Rgb& background);

}  // namespace gfx
