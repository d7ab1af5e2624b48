// Reading PNG files through libpng's simplified interface.
#include "platform/graphics/png_reader_internal.h"

#include <png.h>

#include <cstring>

namespace gfx {

namespace {

// 2^26 is 67,108,864 pixels, so 8192 x 8192 just passes, and the RGB buffer stays within about 201
// MB.
constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

// Leaves the caller's image empty, so a failed read never shows half-decoded pixels.
bool Fail(png_image& png, RgbImage& image, std::string* error, const char* why) {
    if (error) *error = why[0] ? why : "unreadable PNG file";
    png_image_free(&png);
    image = RgbImage{};
    return false;
}

}  // namespace

RgbPixel RgbImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Rows are packed without padding: with a width of 10, pixel (2, 1) starts at byte (10 + 2) *
    // 3 = 36.
    size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

bool ReadPngFile(const std::string& path, RgbImage& image, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    image = RgbImage{};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return Fail(png, image, error, png.message);
    // The product is taken in 64 bits so it cannot wrap; with both sides nonzero, passing also
    // means each fits an int.
    if (png.width == 0 || png.height == 0 || uint64_t{png.width} * png.height > kMaxPixels) {
        return Fail(png, image, error, "PNG image too large");
    }
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    // The output format has no alpha, so libpng lays transparent pixels over this white.
    png_color white{255, 255, 255};
    if (!png_image_finish_read(&png, &white, image.rgb.data(), 0, nullptr)) return Fail(png, image, error, png.message);
    png_image_free(&png);
    return true;
}

}  // namespace gfx
