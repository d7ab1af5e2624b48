// The legible floor of a chart's texts.
#include "render/legible_size.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
constexpr float kPixelsPerPoint = 96.0f / 72.0f;
constexpr char kEllipsis = '\x85';  // "…" in Windows-1252
}  // namespace

int32_t LegibleFloorSize(const ChartOptionsRec& options) {
    float scale = options.textSizeFactor;
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    return std::max(1, static_cast<int32_t>(std::ceil(kLegibleFontPixels / (kPixelsPerPoint * scale))));
}

std::string MoreEntriesText(int32_t left) { return std::string(1, kEllipsis) + " " + std::to_string(left) + " more"; }

}  // namespace render
