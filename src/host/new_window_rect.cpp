// The rectangle of a window opened from another.
#include "host/new_window_rect_internal.h"

#include <algorithm>

#include "host/engine_state.h"
#include "platform/toolkit/window_model.h"

namespace host {

namespace {
// Puts a new window at the toolkit's frame offsets, or at the default child rectangle's own corner
// where that lies further in, and gives it the source's client size capped to that rectangle.
constexpr int32_t kValueFrameWidth = 500, kValueFrameHeight = 501, kValueCaption = 507;
}  // namespace

toolkit::WinRect NewWindowRect(const toolkit::MdiWindow& source) {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    MdiChildDefaultRect(&left, &top, &right, &bottom);
    int32_t w = right - left, h = bottom - top;
    if (!source.IsIconic()) source.GetClientSize(&w, &h);
    const int32_t x = std::max<int32_t>(toolkit::GetValue(kValueFrameWidth), left);
    const int32_t y = std::max<int32_t>(toolkit::GetValue(kValueFrameHeight) + toolkit::GetValue(kValueCaption), top);
    // Caps the size, not the position: a default width of 400 turns a client width of 600 into
    // 400.
    w = std::min<int32_t>(w, right - left);
    h = std::min<int32_t>(h, bottom - top);
    return {x, y, x + w, y + h};
}

}  // namespace host
