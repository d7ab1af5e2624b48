// PNG encoding: rows packed in place (no filter), one zlib stream from libdeflate, chunks
// with their CRCs written here.
#include "platform/graphics/png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace gfx {

namespace {

static_assert(std::endian::native == std::endian::little, "RGB24 pixels are read as B, G, R, unused bytes");

constexpr int kCompressionLevel = 1;           // libdeflate's fastest
constexpr size_t kMaxChunkData = size_t{1} << 24;  // IDAT chunks of at most 16 MiB
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void PutU32(unsigned char* at, uint32_t v) {
    at[0] = static_cast<unsigned char>(v >> 24);
    at[1] = static_cast<unsigned char>(v >> 16);
    at[2] = static_cast<unsigned char>(v >> 8);
    at[3] = static_cast<unsigned char>(v);
}

// One chunk: length, type, data and the CRC of type and data.
bool WriteChunk(std::FILE* file, const char* type, const unsigned char* data, size_t size) {
    unsigned char head[8];
    PutU32(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) crc = libdeflate_crc32(crc, data, size);
    unsigned char tail[4];
    PutU32(tail, crc);
    return std::fwrite(head, 1, 8, file) == 8 && (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(tail, 1, 4, file) == 4;
}

// Turns the RGB24 rows into PNG scanlines in place: a filter byte (0, none) and each pixel's
// red, green and blue. A scanline (1 + 3 x width bytes) is never longer than the row it comes
// from (4 x width bytes or more), and each pixel is read before its bytes are overwritten, so
// the scanlines pack from the buffer's start.
size_t FilterInPlace(unsigned char* data, size_t stride, size_t width, size_t height) {
    unsigned char* out = data;
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = data + y * stride;
        uint32_t pixel;
        std::memcpy(&pixel, row, 4);  // before the filter byte takes its place
        *out++ = 0;
        for (size_t x = 0;;) {
            out[0] = static_cast<uint8_t>(pixel >> 16);
            out[1] = static_cast<uint8_t>(pixel >> 8);
            out[2] = static_cast<uint8_t>(pixel);
            out += 3;
            if (++x == width) break;
            std::memcpy(&pixel, row + 4 * x, 4);
        }
    }
    return static_cast<size_t>(out - data);
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

bool WritePngRgb24(std::FILE* file, unsigned char* data, int stride, int width, int height, double dpi) {
    if (!file || !data || width <= 0 || height <= 0 || stride / 4 < width) return false;
    std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(libdeflate_alloc_compressor(kCompressionLevel));
    if (!compressor) return false;
    const size_t buffer = static_cast<size_t>(stride) * static_cast<size_t>(height);
    const size_t raw = FilterInPlace(data, static_cast<size_t>(stride), static_cast<size_t>(width),
                                     static_cast<size_t>(height));
    // The stream goes into the buffer's tail that the scanlines left free, or, when it does not
    // fit there, into a block of its own.
    const unsigned char* stream = data + raw;
    size_t streamSize = libdeflate_zlib_compress(compressor.get(), data, raw, data + raw, buffer - raw);
    std::vector<unsigned char> own;
    if (streamSize == 0) {
        try {
            own.resize(libdeflate_zlib_compress_bound(compressor.get(), raw));
        } catch (const std::bad_alloc&) {
            return false;
        }
        streamSize = libdeflate_zlib_compress(compressor.get(), data, raw, own.data(), own.size());
        if (streamSize == 0) return false;
        stream = own.data();
    }

    unsigned char header[13];
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;   // bits a channel
    header[9] = 2;   // RGB
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filters
    header[12] = 0;  // not interlaced
    bool ok = std::fwrite(kSignature, 1, sizeof kSignature, file) == sizeof kSignature &&
              WriteChunk(file, "IHDR", header, sizeof header);
    if (ok && dpi > 0 && std::isfinite(dpi) && dpi / 0.0254 < 4294967295.0) {
        unsigned char phys[9];
        const auto perMetre = static_cast<uint32_t>(std::lround(dpi / 0.0254));
        PutU32(phys, perMetre);
        PutU32(phys + 4, perMetre);
        phys[8] = 1;  // per metre
        ok = WriteChunk(file, "pHYs", phys, sizeof phys);
    }
    for (size_t at = 0; ok && at < streamSize; at += kMaxChunkData) {
        ok = WriteChunk(file, "IDAT", stream + at, std::min(kMaxChunkData, streamSize - at));
    }
    ok = ok && WriteChunk(file, "IEND", nullptr, 0);
    return ok && std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace gfx
