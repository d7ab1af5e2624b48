// Laying a text out on a device: its font from the attributes in effect, its
// direction from the text path, its alignment and spacing, and the glyph runs
// and box that drawing, measuring and picking share. Internal to
// platform/graphics.
#pragma once

#include "platform/graphics/scene_state_internal.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx::detail {

// The engine's single-byte text (Windows-1252) as UTF-8; the five unassigned
// bytes become U+FFFD.
std::string Cp1252ToUtf8(std::string_view text);

struct TextRun {
    std::string utf8;
    DevicePoint origin;  // baseline start
    double angle = 0;    // degrees counter-clockwise
};

struct TextLayout {
    FontSpec font;
    std::vector<TextRun> runs;
    std::array<DevicePoint, 4> quad;  // the text's box on the device
    DeviceRect bounds;                // the box's axis-aligned bounds
};

using MeasureFn = std::function<TextExtent(std::string_view utf8, const FontSpec& font)>;

// The font the state gives a text (family list, size in device units).
FontSpec FontOf(const EffectiveState& s, const DeviceInfo& device);

// Lays out `text` (Windows-1252) anchored at `anchor` of the segment's
// coordinates. False for an empty text or an anchor that does not project.
bool LayoutText(const EffectiveState& s, const DeviceInfo& device, const Vec3& anchor, std::string_view text,
                const MeasureFn& measure, TextLayout* out);

}  // namespace gfx::detail
