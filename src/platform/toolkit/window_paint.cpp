// The client rectangle painted into a window's picture.
#include "platform/toolkit/window_paint.h"

#include <cstring>
#include <optional>

namespace toolkit {

namespace {

// Colours as the picture buffers hold them (0x00RRGGBB).
std::optional<uint32_t> BrushColor(int16_t brush) {
    // No value means an unknown brush, and DrawClientRect then paints nothing.
    switch (brush) {
        case kStdBrushBlack: return 0x00000000;
        case kStdBrushWhite: return 0x00FFFFFF;
        default: return std::nullopt;
    }
}

// A pen's colour; the hollow pen has none.
bool PenColor(int16_t pen, std::optional<uint32_t>* color) {
    // The answer tells an unknown pen (false, nothing is painted) from the hollow one (true
    // without a colour, so the fill runs to the edge).
    switch (pen) {
        case kStdPenBlack: *color = 0x00000000; return true;
        case kStdPenWhite: *color = 0x00FFFFFF; return true;
        case kStdPenHollow: *color = std::nullopt; return true;
        case kStdPenGrey: *color = 0x00808080; return true;
        default: return false;
    }
}

}  // namespace

void DrawClientRect(WindowId window, int16_t brush, int16_t pen) {
    WindowState* w = FindWindow(window);
    const std::optional<uint32_t> fill = BrushColor(brush);
    std::optional<uint32_t> outline;
    // Every check comes before the picture is touched, so a refused call keeps the old pixels.
    if (!w || !fill || !PenColor(pen, &outline) || w->rect.IsEmpty()) return;
    PictureBuffer& p = w->picture;
    p.width = w->rect.Width();
    p.height = w->rect.Height();
    // Rows have no padding: 10 x 5 pixels take a stride of 40 and 200 bytes.
    p.stride = p.width * 4;
    p.pixels.resize(static_cast<size_t>(p.stride) * p.height);
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) {
            // The outline is one pixel wide inside the rectangle; at 3 x 3 only the middle pixel
            // gets the fill.
            const bool edge = x == 0 || y == 0 || x == p.width - 1 || y == p.height - 1;
            const uint32_t c = edge && outline ? *outline : *fill;
            std::memcpy(&p.pixels[static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * 4], &c, 4);
        }
    ++p.updates;
    p.withChildren = false;
    NotifyModel(window, ModelChange::Picture);
}

}  // namespace toolkit
