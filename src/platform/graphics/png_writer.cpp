// PNG encoding through libpng, fast compression, rows straight from Cairo.
#include "platform/graphics/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <cmath>

namespace gfx {

namespace {

static_assert(std::endian::native == std::endian::little, "RGB24 pixels are read as B, G, R, unused bytes");

void IgnoreWarning(png_structp, png_const_charp) {}

// The libpng calls that may jump back here on error. Only plain values live
// in this frame, so the jump crosses no C++ objects.
bool WriteImage(png_structp png, png_infop info, std::FILE* file, const unsigned char* data, int stride, int width,
                int height, double dpi) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (dpi > 0 && std::isfinite(dpi)) {
        auto perMetre = static_cast<png_uint_32>(std::lround(dpi / 0.0254));
        png_set_pHYs(png, info, perMetre, perMetre, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, const_cast<png_bytep>(data + static_cast<size_t>(y) * stride));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePngRgb24(std::FILE* file, const unsigned char* data, int stride, int width, int height, double dpi) {
    if (!file || !data || width <= 0 || height <= 0 || stride < width * 4) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    bool written = WriteImage(png, info, file, data, stride, width, height, dpi);
    png_destroy_write_struct(&png, &info);
    return written && std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace gfx
