// Comparison of a drawn picture with its reference picture.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"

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

// Whether the picture drawn into `out` matches tests/golden/NAME.png (at most 1 pixel in 200
// differing); a differing picture is kept beside the build as NAME.actual.png.
inline bool MatchesGolden(const std::string& out, const std::string& name) {
    gfx::RgbImage actual, expected;
    if (!gfx::ReadPngFile(out, actual)) return false;
    const std::string golden = std::string(CE_SOURCE_DIR) + "/tests/golden/" + name + ".png";
    const bool same = gfx::ReadPngFile(golden, expected) && expected.width == actual.width &&
                      expected.height == actual.height &&
                      CountDifferentPixels(actual, expected) <= actual.width * actual.height / 200;
    if (!same)
        std::filesystem::copy_file(out, std::string(CE_BINARY_DIR) + "/" + name + ".actual.png",
                                   std::filesystem::copy_options::overwrite_existing);
    return same;
}

}  // namespace support
