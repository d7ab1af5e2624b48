// How much of a drawn picture's plot holds ink: the check that a chart drew at all.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/png_reader_internal.h"

namespace support {

// The share (0 to 1) of the pixels in the middle of a picture (the central half in each
// direction, where a chart's plot lies) that are not near white: the ink of what was drawn.
inline double PlotInkShare(const gfx::RgbImage& image) {
    const int32_t x0 = image.width / 4, x1 = image.width - image.width / 4;
    const int32_t y0 = image.height / 4, y1 = image.height - image.height / 4;
    int64_t inked = 0, all = 0;
    for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x, ++all) {
            const gfx::RgbPixel p = image.At(x, y);
            inked += p.r < 200 || p.g < 200 || p.b < 200;
        }
    }
    return all > 0 ? static_cast<double>(inked) / all : 0;
}

// PlotInkShare of a PNG file; -1 when it cannot be read.
inline double PlotInkShareOf(const std::string& file) {
    gfx::RgbImage image;
    return gfx::ReadPngFile(file, image) ? PlotInkShare(image) : -1;
}

}  // namespace support
