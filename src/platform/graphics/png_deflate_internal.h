// The zlib stream of a PNG image's scanlines, made for speed: one deflate block of fixed codes
// whose matches repeat the pixel to the left or the row above, written out as it is made.
// Internal to platform/graphics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace gfx {

// Compresses `size` bytes of scanlines (each `rowBytes` long, its filter byte included), whose
// adler32 the caller worked out as it made them, into a zlib stream handed to `sink` in pieces
// of at most `pieceBytes`, in order; stops and answers false as soon as `sink` does.
// Large pictures are coded in stretches on threads of their own; the stream is the same byte
// for byte however many there are.
bool DeflateScanlines(const unsigned char* data, size_t size, size_t rowBytes, uint32_t adler, size_t pieceBytes,
                      const std::function<bool(const unsigned char*, size_t)>& sink);

// Makes the encoder cut every stream into `stripes` stretches (0: as many as the picture's size
// and the processors make worthwhile); answers the number it replaces. For tests.
size_t SetPngStripes(size_t stripes);

}  // namespace gfx
