// Contrast of colours and the legible shades of faint lines and markers.
#include "platform/graphics/legible_color.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

constexpr double kShadeContrast = 3.0;
constexpr int kShadeSteps = 64;

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const Rgb& c) {
    return 0.2126 * Linear(std::clamp(c.r, 0.0, 1.0)) + 0.7152 * Linear(std::clamp(c.g, 0.0, 1.0)) +
           0.0722 * Linear(std::clamp(c.b, 0.0, 1.0));
}

}  // namespace

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool TooFaint(const Rgb& color, const Rgb& background) {
    return ContrastRatio(color, background) < kLeastLegibleContrast;
}

Rgb LegibleShade(const Rgb& color, const Rgb& background) {
    if (!TooFaint(color, background)) return color;
    const bool darken = Luminance(background) > 0.5;
    Rgb shade = color;
    for (int step = 1; step <= kShadeSteps && ContrastRatio(shade, background) < kShadeContrast; ++step) {
        const double t = static_cast<double>(step) / kShadeSteps;
        auto toward = [&](double c) { return darken ? c * (1 - t) : c + (1 - c) * t; };
        shade = {toward(color.r), toward(color.g), toward(color.b)};
    }
    return shade;
}

}  // namespace gfx
