// Contrast of colours and the legible shades of faint lines and markers.
#include "platform/graphics/legible_color.h"

#include <algorithm>
#include <array>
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
    Rgb color, background, shade;
    bool faint = false;
};

Answer Compute(const Rgb& color, const Rgb& background) {
    Answer a{color, background, color, ContrastRatio(color, background) < kLeastLegibleContrast};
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
class RecentAnswers {
public:
    const Answer& For(const Rgb& color, const Rgb& background) {
        for (int i = 0; i < used_; ++i) {
            if (Same(answers_[i].color, color) && Same(answers_[i].background, background)) return answers_[i];
        }
        Answer& a = answers_[next_];
        next_ = (next_ + 1) % kSize;
        used_ = std::min(used_ + 1, kSize);
        a = Compute(color, background);
        return a;
    }

private:
    static constexpr int kSize = 16;
    std::array<Answer, kSize> answers_;
    int used_ = 0, next_ = 0;
};

thread_local RecentAnswers recent;

}  // namespace

double ContrastRatio(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool TooFaint(const Rgb& color, const Rgb& background) { return recent.For(color, background).faint; }

Rgb LegibleShade(const Rgb& color, const Rgb& background) { return recent.For(color, background).shade; }

}  // namespace gfx
