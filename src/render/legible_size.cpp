// The legible floor of a chart's texts.
#include "render/legible_size.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/segments.h"
#include "render/text_primitives.h"

namespace render {

namespace {
constexpr char kEllipsis = '\x85';  // "…" in Windows-1252
constexpr const char* kScratchSegment = "temp";  // where a style is measured
}  // namespace

int32_t LegibleFloorSize(TextStyleRec style, const ChartOptionsRec& options, const PlotLayoutRec& layout) {
    // A style without a positive size counts as 16 points. The style is a by-value copy, so
    // setting fittedSize leaves the caller's record unchanged.
    const int32_t own = style.textSize > 0 ? style.textSize : 16;
    style.fittedSize = own;
    float pixels = 0;
    {
        gfx::SegmentScope scratch(kScratchSegment);
        TextApplyStyle(style, options);
        pixels = TextPixelHeight("X", layout);
    }
    gfx::DeleteSegment(kScratchSegment);
    if (!(pixels > 0)) return own;
    // Height is taken as proportional to size: 12 points measuring 8 pixels give ceil(12 * 5 / 8)
    // = 8. A style already below the floor keeps its own size, since 4 points measuring 3 pixels
    // would give 7 and are clamped to 4.
    return std::clamp(static_cast<int32_t>(std::ceil(own * kLegiblePixels / pixels)), 1, own);
}

std::string MoreEntriesText(int32_t left) { return std::string(1, kEllipsis) + " " + std::to_string(left) + " more"; }

std::string TextCutToWidth(const std::string& text, float width, const PlotLayoutRec& layout) {
    if (text.empty() || !(width > 0)) return {};
    auto widthOf = [&layout](const std::string& s) {
        float w = 0, h = 0;
        int32_t descent = 0;
        TextExtent(s.c_str(), static_cast<int32_t>(s.size()), &w, &descent, &h, layout);
        return w;
    };
    if (widthOf(text) <= width) return text;
    // The longest head that fits with the ellipsis, found by halving.
    size_t lo = 0, hi = text.size();
    // A nonzero lo is a head known to fit, and heads longer than hi are ruled out. Rounding mid up
    // is what ends the loop: with lo 3 and hi 4, rounding down would test 3 again and again.
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (widthOf(text.substr(0, mid) + kEllipsis) <= width) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    std::string head = text.substr(0, lo);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head + kEllipsis;
}

}  // namespace render
