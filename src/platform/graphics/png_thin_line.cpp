// One-pixel lines with box-filtered coverage and dashes.
#include "platform/graphics/png_thin_line_internal.h"

#include "platform/graphics/png_dash_walker_internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace gfx {

namespace {

// floor() for coordinates inside the canvas's clamped range, without a
// library call.
inline int FloorToInt(double value) {
    int truncated = static_cast<int>(value);
    return truncated - (value < truncated ? 1 : 0);
}

struct Plotter {
    const PixelTarget& target;
    const PixelBox& clip;
    const PixelInk& ink;
    bool antialias;

    // A pixel across the line and how much of it the line covers, from 0 to 255.
    struct Cover {
        int minor;
        unsigned coverage;
    };
    // The pixels across the line where its centre is at minor coordinate `centre` and it is
    // `thickness` wide (at most the square root of 2, so at most three pixels); answers how many.
    int CoverAcross(double centre, double thickness, Cover out[4]) const {
        if (!antialias) {
            out[0] = {FloorToInt(centre + 0.5), 255};
            return 1;
        }
        double low = centre - thickness / 2;
        double high = centre + thickness / 2;
        int first = FloorToInt(low + 0.5);
        int last = FloorToInt(high + 0.5);
        int n = 0;
        for (int minor = first; minor <= last && n < 4; ++minor) {
            double overlap = std::min(high, minor + 0.5) - std::max(low, minor - 0.5);
            if (overlap > 0) out[n++] = {minor, static_cast<unsigned>(std::min(overlap, 1.0) * 255 + 0.5)};
        }
        return n;
    }

    // Pixels `first` to `last` along the major axis (inside the clip along it) at one minor place.
    void PlotRun(int first, int last, const Cover& cover, bool xMajor) const {
        const int minor = cover.minor;
        if (cover.coverage == 0 || minor < (xMajor ? clip.y0 : clip.x0) || minor >= (xMajor ? clip.y1 : clip.x1)) return;
        uint8_t* pixel = xMajor ? target.at(first, minor) : target.at(minor, first);
        BlendRun(pixel, xMajor ? 4 : target.stride, last - first + 1, ink, cover.coverage);
    }

    // The covers across at `major` (inside the clip along the major axis), each inside the clip
    // across it.
    template <bool xMajor>
    void PlotAcross(int major, const Cover* covers, int n) const {
        const int low = xMajor ? clip.y0 : clip.x0, high = xMajor ? clip.y1 : clip.x1;
        for (int k = 0; k < n; ++k) {
            const int minor = covers[k].minor;
            if (covers[k].coverage == 0 || minor < low || minor >= high) continue;
            BlendPixel(xMajor ? target.at(major, minor) : target.at(minor, major), ink, covers[k].coverage);
        }
    }

    template <bool xMajor>
    void Steps(int lo, int hi, double a0, double a1, double slope, double thickness) const {
        Cover covers[4];
        for (int major = lo; major <= hi; ++major) {
            const int n = CoverAcross(a1 + (major - a0) * slope, thickness, covers);
            PlotAcross<xMajor>(major, covers, n);
        }
    }

    // Pixel centres lie on whole numbers in these coordinates.
    void Segment(DevicePoint a, DevicePoint b) const {
        double ax = a.x - 0.5, ay = a.y - 0.5, bx = b.x - 0.5, by = b.y - 0.5;
        bool xMajor = std::fabs(bx - ax) >= std::fabs(by - ay);
        double a0 = xMajor ? ax : ay, a1 = xMajor ? ay : ax;  // start: major, minor
        double b0 = xMajor ? bx : by, b1 = xMajor ? by : bx;  // end
        double run = b0 - a0;
        if (run == 0) return;
        double slope = (b1 - a1) / run;
        double thickness = std::sqrt(1 + slope * slope);
        // The centres passed, the start's included and the end's not.
        double lo = run > 0 ? std::ceil(a0) : std::floor(b0) + 1;
        double hi = run > 0 ? std::ceil(b0) - 1 : std::floor(a0);
        int limitLo = xMajor ? clip.x0 : clip.y0;
        int limitHi = (xMajor ? clip.x1 : clip.y1) - 1;
        lo = std::max(lo, static_cast<double>(limitLo));
        hi = std::min(hi, static_cast<double>(limitHi));
        if (!(lo <= hi)) return;
        Cover covers[4];
        if (slope == 0) {
            // A level line covers the same pixels across at every step: each is a run of
            // pixels along the line, all inside the clip's span along it.
            const int n = CoverAcross(a1, thickness, covers);
            for (int k = 0; k < n; ++k) PlotRun(static_cast<int>(lo), static_cast<int>(hi), covers[k], xMajor);
            return;
        }
        if (xMajor)
            Steps<true>(static_cast<int>(lo), static_cast<int>(hi), a0, a1, slope, thickness);
        else
            Steps<false>(static_cast<int>(lo), static_cast<int>(hi), a0, a1, slope, thickness);
    }
};

}  // namespace

void DrawThinPolyline(const PixelTarget& target, const PixelBox& clip, const std::vector<DevicePoint>& points,
                      bool closed, const std::vector<double>& dashes, const PixelInk& ink, bool antialias) {
    if (points.size() < 2 || clip.empty()) return;
    Plotter plotter{target, clip, ink, antialias};
    DashWalker walker(dashes);
    auto emit = [&](DevicePoint a, DevicePoint b, bool) { plotter.Segment(a, b); };
    for (size_t i = 0; i + 1 < points.size(); ++i) walker.Walk(points[i], points[i + 1], emit);
    if (closed) walker.Walk(points.back(), points.front(), emit);
}

}  // namespace gfx
