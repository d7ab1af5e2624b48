// PNG encoding of finished images through libpng at a fast compression level.
#pragma once

#include <cstdio>

namespace gfx {

// Writes `height` rows of `width` 32-bit pixels in Cairo's RGB24 layout
// (0x00RRGGBB in native order, `stride` bytes a row) to `file` as an 8-bit RGB
// PNG with its resolution set to `dpi` (none when not positive). Answers false
// when libpng fails or the bytes cannot be written; the file is not closed.
bool WritePngRgb24(std::FILE* file, const unsigned char* data, int stride, int width, int height, double dpi);

}  // namespace gfx
