// PNG encoding of finished images: the rows packed in place and compressed as they are written,
// in a standard PNG whose bytes depend only on the pixels and the resolution.
#pragma once

#include <cstdio>

namespace gfx {

// Writes `height` rows of `width` 32-bit pixels in Cairo's RGB24 layout (0x00RRGGBB in native
// order, `stride` bytes a row) to `file` as an 8-bit RGB PNG with its resolution set to `dpi`
// (none when not positive and finite). The pixels are used as working space: the buffer holds
// the filtered rows afterwards, not the image. Answers false for a size or stride that does not
// fit or when the bytes cannot be written; the file is not closed.
bool WritePngRgb24(std::FILE* file, unsigned char* data, int stride, int width, int height, double dpi);

}  // namespace gfx
