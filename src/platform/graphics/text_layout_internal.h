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

// How a state lays out every text, wherever its anchor lands: the font, the alignment (-1, 0, 1
// across and up), the direction on the device (a unit vector, y down) and the spacing.
struct TextLook {
    FontSpec font;
    int h = 0, v = 0;
    bool transforms = false;  // turned and stretched with the segment's view
    bool followPath = false;  // turned along the path
    double dx = 1, dy = 0;
    double spacing = 1;

    bool operator==(const TextLook& o) const {
        return font.family == o.font.family && font.size == o.font.size && font.bold == o.font.bold &&
               font.italic == o.font.italic && h == o.h && v == o.v && transforms == o.transforms &&
               followPath == o.followPath && dx == o.dx && dy == o.dy && spacing == o.spacing;
    }
};
// The look of the texts at `anchor` and where the anchor lands on the device; false for an
// anchor that does not project.
bool PlaceText(const EffectiveState& s, const DeviceInfo& device, const Vec3& anchor, TextLook* look,
               DevicePoint* at);

// Lays out `text` (Windows-1252) anchored at `anchor` of the segment's
// coordinates. False for an empty text or an anchor that does not project.
bool LayoutText(const EffectiveState& s, const DeviceInfo& device, const Vec3& anchor, std::string_view text,
                const MeasureFn& measure, TextLayout* out);

// The same in two steps: `text` laid out about the device's origin, its runs and box as they lie
// with the anchor at `ref` (bounds not set); then moved so that `ref` lands on `at`.
bool LayoutTextAboutOrigin(const TextLook& look, std::string_view text, const MeasureFn& measure,
                           TextLayout* out, DevicePoint* ref);
void MoveText(DevicePoint ref, DevicePoint at, TextLayout* layout);
// The bounds that MoveText gives a box.
DeviceRect MovedBounds(const std::array<DevicePoint, 4>& quad, DevicePoint ref, DevicePoint at);

}  // namespace gfx::detail
