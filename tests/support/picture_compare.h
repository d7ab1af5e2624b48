// Comparison of a drawn picture with its reference picture.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/graphics/png_reader.h"

namespace support {

// The pixels of two pictures of one size that differ by more than a little in any channel.
inline int64_t CountDifferentPixels(const gfx::RgbImage& a, const gfx::RgbImage& b) {
    int64_t n = 0;
    for (size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
        bool differs = false;
        for (size_t k = 0; k < 3; ++k) differs = differs || std::abs(a.rgb[i + k] - b.rgb[i + k]) > 16;
        n += differs;
    }
    return n;
}

}  // namespace support
