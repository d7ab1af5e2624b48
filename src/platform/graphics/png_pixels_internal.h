// Direct pixel work on the image canvas's RGB24 buffer: the clip as a pixel
// box and coverage blending. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace gfx {

// A box of whole pixels; x1 and y1 are exclusive.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// The pixels of a `width` x `height` image inside `clip` (whose edges lie on
// pixel boundaries on the pixel grid).
inline PixelBox PixelClip(const DeviceRect& clip, int width, int height) {
    auto edge = [](double v, int low, int high) {
        return static_cast<int>(std::clamp(std::ceil(v - 1e-9), static_cast<double>(low), static_cast<double>(high)));
    };
    return {edge(clip.left, 0, width), edge(clip.top, 0, height), edge(clip.right, 0, width),
            edge(clip.bottom, 0, height)};
}

// A colour in the byte order of an RGB24 pixel: blue, green, red.
struct PixelInk {
    uint8_t bgr[3] = {0, 0, 0};
};

inline PixelInk InkOf(const Rgb& color) {
    auto channel = [](double v) {
        return std::isfinite(v) ? static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)) : uint8_t{0};
    };
    return {{channel(color.b), channel(color.g), channel(color.r)}};
}

// The RGB24 pixels of an image: 4 bytes each (blue, green, red, unused).
struct PixelTarget {
    uint8_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    uint8_t* at(int x, int y) const { return pixels + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4; }
};

// Lays `ink` over the pixel with `coverage` from 0 (nothing) to 255 (all).
// The ink is read before the pixel is written (a write through a byte pointer could change it).
inline void BlendPixel(uint8_t* pixel, const PixelInk& ink, unsigned coverage) {
    const unsigned b = ink.bgr[0], g = ink.bgr[1], r = ink.bgr[2];
    if (coverage >= 255) {
        pixel[0] = static_cast<uint8_t>(b);
        pixel[1] = static_cast<uint8_t>(g);
        pixel[2] = static_cast<uint8_t>(r);
        return;
    }
    const unsigned keep = 255 - coverage;
    const unsigned tb = b * coverage + pixel[0] * keep + 128, tg = g * coverage + pixel[1] * keep + 128,
                   tr = r * coverage + pixel[2] * keep + 128;
    pixel[0] = static_cast<uint8_t>((tb + (tb >> 8)) >> 8);  // t / 255, rounded
    pixel[1] = static_cast<uint8_t>((tg + (tg >> 8)) >> 8);
    pixel[2] = static_cast<uint8_t>((tr + (tr >> 8)) >> 8);
}

// Lays `ink` over `count` (at least 0) pixels, each `step` bytes after the one before, all with
// one coverage: BlendPixel on each, with the ink and coverage held apart from the pixels (as a
// write through a byte pointer could change them, they would otherwise be read at every pixel).
inline void BlendRun(uint8_t* pixel, ptrdiff_t step, ptrdiff_t count, PixelInk ink, unsigned coverage) {
    const uint8_t b = ink.bgr[0], g = ink.bgr[1], r = ink.bgr[2];
    if (coverage >= 255) {
        auto set = [b, g, r](uint8_t* p) {
            p[0] = b;
            p[1] = g;
            p[2] = r;
        };
        ptrdiff_t at = 0;
        for (const ptrdiff_t pairs = (count / 2) * 2 * step; at != pairs; at += 2 * step) {
            set(pixel + at);
            set(pixel + at + step);
        }
        if (count % 2 != 0) set(pixel + at);
        return;
    }
    const unsigned keep = 255 - coverage;
    const unsigned inkB = b * coverage + 128, inkG = g * coverage + 128, inkR = r * coverage + 128;
    for (ptrdiff_t at = 0, end = count * step; at != end; at += step) {
        uint8_t* p = pixel + at;
        const unsigned tb = inkB + p[0] * keep, tg = inkG + p[1] * keep, tr = inkR + p[2] * keep;
        p[0] = static_cast<uint8_t>((tb + (tb >> 8)) >> 8);
        p[1] = static_cast<uint8_t>((tg + (tg >> 8)) >> 8);
        p[2] = static_cast<uint8_t>((tr + (tr >> 8)) >> 8);
    }
}

}  // namespace gfx
