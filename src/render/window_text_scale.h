// The text scale of a chart window: the factor of every text size, from the window's size.
#pragma once

#include <cstdint>

namespace render {

// The text scale of a window of w x h pixels (96 to the inch) that shows a chart laid out at the
// chart aspect c (width over height). Texts keep the proportions they have on a 1000 x 600
// window whatever the window's shape: the scale follows the shorter side of the chart's area
// taken at the chart aspect, min(h, w / c), never the window's own aspect. A size of 0 or less
// counts as one pixel; an aspect of 0 or less or not finite counts as 5/3.
float WindowTextScale(int32_t widthPixels, int32_t heightPixels, float chartAspect);

}  // namespace render
