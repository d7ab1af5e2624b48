// Reading PNG files back as RGB pixels, for tests and reference pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

struct RgbPixel {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const RgbPixel&) const = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel
    // The pixel at (x, y); black outside the image.
    RgbPixel At(int x, int y) const;
};

// Reads the PNG at `path` into `image`, any transparency composed over white.
// A missing, damaged or truncated file, or one of more than 2^26 pixels,
// answers false with `error` (when given) saying why; `image` is then empty.
bool ReadPngFile(const std::string& path, RgbImage& image, std::string* error = nullptr);

}  // namespace gfx
