// Contrast of colours and the legible shades of faint lines and markers.
#include "platform/graphics/legible_color_internal.h"

#include "platform/graphics/recent_answers_internal.h"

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

bool Same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

struct Answer {
    Rgb shade;
    bool faint = false;
};

Answer Compute(const Rgb& color, const Rgb& background) {
    Answer a{color, ContrastRatio(color, background) < kLeastLegibleContrast};
    if (!a.faint) return a;
    const bool darken = Luminance(background) > 0.5;
    for (int step = 1; step <= kShadeSteps && ContrastRatio(a.shade, background) < kShadeContrast; ++step) {
        const double t = static_cast<double>(step) / kShadeSteps;
        auto toward = [&](double c) { return darken ? c * (1 - t) : c + (1 - c) * t; };
        a.shade = {toward(color.r), toward(color.g), toward(color.b)};
    }
    return a;
}

// The answers for the last few pairs of colour and background: a chart draws thousands of
// lines and markers in a handful of colours, and each answer costs a dozen powers or more.
struct Pair {
    Rgb color, background;
};

const Answer& AnswerFor(const Rgb& color, const Rgb& background) {
    thread_local detail::RecentAnswers<Pair, Answer, 16> recent;
    return recent.Get(
        {color, background},
        [](const Pair& a, const Pair& b) { return Same(a.color, b.color) && Same(a.background, b.background); },
        [](const Pair& p) { return Compute(p.color, p.background); });
}

}  // namespace

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool TooFaint(const Rgb& color, const Rgb& background) { return AnswerFor(color, background).faint; }

Rgb LegibleShade(const Rgb& color, const Rgb& background) { return AnswerFor(color, background).shade; }

}  // namespace gfx
