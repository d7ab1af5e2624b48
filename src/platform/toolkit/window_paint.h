// The toolkit's own painting of a window's picture: its client rectangle with one of the standard
// brushes and pens, as the base window objects paint themselves at an update.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_model.h"

namespace toolkit {

// The standard brushes and pens by number.
inline constexpr int16_t kStdBrushBlack = 0, kStdBrushWhite = 1;
inline constexpr int16_t kStdPenBlack = 0, kStdPenWhite = 1, kStdPenHollow = 2, kStdPenGrey = 4;

// Fills the window's client rectangle with the brush and outlines it one pixel wide with the pen
// (none for the hollow pen) in the window's picture, which takes the client size; an unknown
// window, an empty client area or an unknown brush or pen paints nothing.
void DrawClientRect(WindowId window, int16_t brush, int16_t pen);

}  // namespace toolkit
