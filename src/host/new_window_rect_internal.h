// Where a window opened from another top-level window goes: at the frame's top left, as large as
// the other window's client area within the frame's default rectangle.
#pragma once

#include "platform/toolkit/window_base.h"

namespace host {

// The rectangle of a new top-level window made from `source` (its client size, or the default
// size when it is minimised).
toolkit::WinRect NewWindowRect(const toolkit::MdiWindow& source);

}  // namespace host
