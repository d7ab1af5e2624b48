// PNG encoding: rows packed in place (no filter), their zlib stream made as it is written, the
// chunks with their CRCs.
#include "platform/graphics/png_writer_internal.h"

#include "platform/graphics/png_deflate_internal.h"
#include "platform/graphics/png_vectors_internal.h"

#include <libdeflate.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gfx {

namespace {

static_assert(std::endian::native == std::endian::little, "RGB24 pixels are read as B, G, R, unused bytes");

constexpr size_t kMaxChunkData = size_t{1} << 18;  // IDAT chunks of at most 256 KiB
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

#if defined(__x86_64__)
// Four pixels (16 bytes of blue, green, red, unused) to their twelve red, green and blue bytes,
// with a byte shuffle where the processor has one; 16 bytes are stored, the last four of them
// rubbish that the next pixels overwrite. Answers the pixels done.
__attribute__((target("ssse3"))) size_t PackFours(const unsigned char* in, unsigned char* out, size_t pixels) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    size_t done = 0;
    for (; done + 4 <= pixels; done += 4, in += 16, out += 12) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(four, order));
    }
    return done;
}

// Eight pixels at a time with the wider shuffle: each half of the 32 bytes read packs as four
// pixels do, and the second half's twelve bytes go down over the first half's rubbish.
__attribute__((target("avx2"))) size_t PackEights(const unsigned char* in, unsigned char* out, size_t pixels) {
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,  //
                                           2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    size_t done = 0;
    for (; done + 8 <= pixels; done += 8, in += 32, out += 24) {
        const __m256i eight = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)), order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(eight));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm256_extracti128_si256(eight, 1));
    }
    return done;
}

#endif

// Turns the RGB24 rows into PNG scanlines in place: a filter byte (0, none) and each pixel's
// red, green and blue; `adler` takes each scanline's bytes while they are at hand. A scanline (1 + 3 x width bytes) is never longer than the row it comes
// from (4 x width bytes or more), and each pixel is read before its bytes are overwritten, so
// the scanlines pack from the buffer's start. Past a row's first pixel a scanline lags its row by
// a byte a pixel or more, so four pixels at a time are read before their twelve bytes go down.
size_t FilterInPlace(unsigned char* data, size_t stride, size_t width, size_t height, uint32_t* adler) {
    unsigned char* out = data;
    *adler = 1;
    const VectorLevel level = PngVectorLevel();
    // The pixel's red, green and blue in its three low bytes, in that order.
    auto rgb = [](uint32_t pixel) { return __builtin_bswap32(pixel) >> 8; };
    for (size_t y = 0; y < height; ++y) {
        const unsigned char* row = data + y * stride;
        auto put = [&](uint32_t pixel) {
            out[0] = static_cast<uint8_t>(pixel >> 16);
            out[1] = static_cast<uint8_t>(pixel >> 8);
            out[2] = static_cast<uint8_t>(pixel);
            out += 3;
        };
        unsigned char* const scanline = out;
        uint32_t pixel;
        std::memcpy(&pixel, row, 4);  // before the filter byte takes its place
        *out++ = 0;
        put(pixel);
        size_t x = 1;
#if defined(__x86_64__)
        if (level >= VectorLevel::Avx2) {
            const size_t done = PackEights(row + 4, out, width - 1);
            x += done;
            out += 3 * done;
        }
        if (level >= VectorLevel::Ssse3) {
            const size_t done = PackFours(row + 4 * x, out, width - x);
            x += done;
            out += 3 * done;
        }
#endif
        for (; x + 4 <= width; x += 4) {
            uint32_t p[4];
            std::memcpy(p, row + 4 * x, 16);
            const uint64_t low = rgb(p[0]) | uint64_t{rgb(p[1])} << 24 | uint64_t{rgb(p[2])} << 48;
            const uint32_t high = rgb(p[2]) >> 16 | rgb(p[3]) << 8;
            std::memcpy(out, &low, 8);
            std::memcpy(out + 8, &high, 4);
            out += 12;
        }
        for (; x < width; ++x) {
            std::memcpy(&pixel, row + 4 * x, 4);
            put(pixel);
        }
        // The scanline is final: the scanlines of the rows below go down after it.
        *adler = libdeflate_adler32(*adler, scanline, static_cast<size_t>(out - scanline));
    }
    return static_cast<size_t>(out - data);
}

}  // namespace

bool WritePngRgb24(std::FILE* file, unsigned char* data, int stride, int width, int height, double dpi) {
    if (!file || !data || width <= 0 || height <= 0 || stride / 4 < width) return false;
    uint32_t adler = 1;
    const size_t raw = FilterInPlace(data, static_cast<size_t>(stride), static_cast<size_t>(width),
                                     static_cast<size_t>(height), &adler);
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
    ok = ok && DeflateScanlines(data, raw, 1 + 3 * static_cast<size_t>(width), adler, kMaxChunkData,
                                [&](const unsigned char* piece, size_t size) { return WriteChunk(file, "IDAT", piece, size); });
    ok = ok && WriteChunk(file, "IEND", nullptr, 0);
    return ok && std::fflush(file) == 0 && !std::ferror(file);
}

}  // namespace gfx
