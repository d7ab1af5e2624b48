// The text scale of a chart window.
#include "render/window_text_scale.h"

#include <algorithm>

#include "render/plot_layout.h"

namespace render {

namespace {
constexpr float kPixelsPerInch = 96.0f;
constexpr float kLetterAspect = 11.0f / 8.5f;  // the letter page on its side
constexpr float kPageHeight = 8.5f;           // inches
constexpr float kAspectUnit = 1.67f;
}  // namespace

float WindowTextScale(int32_t widthPixels, int32_t heightPixels, float chartAspect) {
    const float c = EffectiveAspectRatio(chartAspect);
    const float w = std::max<int32_t>(widthPixels, 1) / kPixelsPerInch;
    const float h = std::max<int32_t>(heightPixels, 1) / kPixelsPerInch;
    // The height of the chart's area at the chart aspect inside the window, adjusted to the page.
    const float area = std::min(h, w / c);
    const float height = c > kLetterAspect ? area * c / kLetterAspect : area;
    return (height / kPageHeight) * (c / kAspectUnit);
}

}  // namespace render
