// The PNG writer: pixels read back through libpng at sizes, strides and looks that exercise
// literals and both kinds of match, streams of several chunks, the chunks and their order,
// equal bytes for equal pixels, and refusals.
#include "platform/graphics/png_writer_internal.h"
#include "platform/graphics/png_deflate_internal.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/graphics/png_vectors_internal.h"

#include "platform/graphics/cairo_test_scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace gfx {
namespace {

// What a test picture shows: noise (which does not compress: every byte a literal, of both code
// lengths), stripes along the rows (runs of a pixel) or columns (every row like the one above),
// specks (a blank picture with a noise pixel here and there, as a chart's lines and letters) or
// two colours at random (short matches of both kinds, starting and ending anywhere).
enum class Look { Noise, Stripes, Columns, Specks, TwoColours };

// An RGB24 buffer of `width` x `height` pixels, `stride` bytes a row.
std::vector<unsigned char> Pixels(int width, int height, int stride, Look look) {
    std::vector<unsigned char> data(static_cast<size_t>(stride) * height, 0xEE);
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const uint32_t stripe = x / 7 % 2 ? 0xFF0000u : 0x00FFFFu;
            const uint32_t rgb = look == Look::Noise        ? seed >> 8
                                 : look == Look::Columns    ? stripe ^ static_cast<uint32_t>(x % 5)
                                 : look == Look::Specks     ? (seed >> 24 < 20 ? seed >> 8 : 0xFFFFFFu)
                                 : look == Look::TwoColours ? (seed >> 31 ? 0x102030u : 0x102031u)
                                                            : stripe ^ static_cast<uint32_t>(y);
            const uint32_t pixel = 0x5A000000u | rgb;  // the unused byte is not drawn
            std::memcpy(&data[static_cast<size_t>(y) * stride + 4 * static_cast<size_t>(x)], &pixel, 4);
        }
    return data;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The chunk types of a PNG file in their order.
std::vector<std::string> ChunkTypes(const std::string& png) {
    std::vector<std::string> types;
    for (size_t at = 8; at + 12 <= png.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(png.data() + at);
        const size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
        types.push_back(png.substr(at + 4, 4));
        at += 12 + length;
    }
    return types;
}

bool Write(const std::string& path, std::vector<unsigned char> data, int stride, int width, int height,
           double dpi = 96) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = WritePngRgb24(file, data.data(), stride, width, height, dpi);
    return std::fclose(file) == 0 && ok;
}

TEST(PngWriter, PixelsReadBackAtEverySizeAndStride) {
    struct Case {
        int width, height, stride;
        Look look;
    } cases[] = {{1, 1, 4, Look::Stripes},        {1, 9, 4, Look::Noise},           {3, 2, 64, Look::Columns},
                 {17, 5, 68, Look::Noise},        {5, 3, 20, Look::Noise},          {7, 4, 28, Look::Noise},
                 {8, 2, 40, Look::Noise},         {640, 480, 2560, Look::Stripes},  {640, 480, 2560, Look::Noise},
                 {1000, 600, 4000, Look::Columns}, {11000, 3, 44000, Look::Columns},  // rows beyond a match's reach
                 {1000, 600, 4000, Look::Specks}, {333, 97, 1332, Look::Specks},   {2, 40, 8, Look::TwoColours},
                 {21, 13, 84, Look::TwoColours},  {301, 77, 1204, Look::TwoColours}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " look " +
                     std::to_string(static_cast<int>(c.look)));
        const std::vector<unsigned char> pixels = Pixels(c.width, c.height, c.stride, c.look);
        const std::string path = testing::OutPath("png_writer_round_trip.png");
        ASSERT_TRUE(Write(path, pixels, c.stride, c.width, c.height));
        RgbImage image;
        std::string error;
        ASSERT_TRUE(ReadPngFile(path, image, &error)) << error;
        ASSERT_EQ(image.width, c.width);
        ASSERT_EQ(image.height, c.height);
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const unsigned char* p = &pixels[static_cast<size_t>(y) * c.stride + 4 * static_cast<size_t>(x)];
                wrong += !(image.At(x, y) == RgbPixel{p[2], p[1], p[0]});
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PngWriter, ChunksInOrderAndEqualPixelsGiveEqualBytes) {
    const std::vector<unsigned char> pixels = Pixels(200, 100, 800, Look::Stripes);
    const std::string a = testing::OutPath("png_writer_a.png"), b = testing::OutPath("png_writer_b.png");
    ASSERT_TRUE(Write(a, pixels, 800, 200, 100));
    ASSERT_TRUE(Write(b, pixels, 800, 200, 100));
    const std::string bytes = Bytes(a);
    EXPECT_EQ(bytes, Bytes(b));
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(ChunkTypes(bytes), (std::vector<std::string>{"IHDR", "pHYs", "IDAT", "IEND"}));
    // 96 dpi is 3780 pixels a metre.
    const size_t phys = bytes.find("pHYs");
    ASSERT_NE(phys, std::string::npos);
    EXPECT_EQ(bytes.substr(phys + 4, 9), std::string("\0\0\x0e\xc4\0\0\x0e\xc4\x01", 9));
    // No resolution: no pHYs chunk.
    ASSERT_TRUE(Write(a, pixels, 800, 200, 100, 0));
    EXPECT_EQ(ChunkTypes(Bytes(a)), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

// The encoder's vector paths (as wide as the processor allows) and its plain loops write the
// same bytes, so every path is checked here whatever the machine running the tests has.
TEST(PngWriter, EveryVectorLevelWritesTheSameBytes) {
    const std::string path = testing::OutPath("png_writer_level.png");
    for (Look look : {Look::Noise, Look::Stripes, Look::Columns, Look::Specks, Look::TwoColours})
        for (int width : {1, 7, 333, 1000}) {
            SCOPED_TRACE(std::to_string(width) + " wide, look " + std::to_string(static_cast<int>(look)));
            const int height = 37, stride = 4 * width + 8;
            const std::vector<unsigned char> pixels = Pixels(width, height, stride, look);
            std::vector<std::string> written;
            for (VectorLevel level : {VectorLevel::Avx2, VectorLevel::Ssse3, VectorLevel::Sse2, VectorLevel::Plain}) {
                const VectorLevel before = LimitPngVectorLevel(level);
                EXPECT_TRUE(Write(path, pixels, stride, width, height));
                LimitPngVectorLevel(before);
                written.push_back(Bytes(path));
            }
            for (size_t i = 1; i < written.size(); ++i) EXPECT_EQ(written[i], written[0]) << "level " << i;
        }
}

// A stream cut into stretches coded apart (on threads of their own) is the same stream byte for
// byte, whatever the picture and however many stretches: where a stretch starts no match of the
// whole stream's walk can reach across.
TEST(PngWriter, EveryNumberOfStretchesWritesTheSameBytes) {
    const std::string path = testing::OutPath("png_writer_stretches.png");
    for (Look look : {Look::Noise, Look::Stripes, Look::Columns, Look::Specks, Look::TwoColours})
        for (int width : {1, 7, 333, 1000}) {
            SCOPED_TRACE(std::to_string(width) + " wide, look " + std::to_string(static_cast<int>(look)));
            const int height = 61, stride = 4 * width + 8;
            const std::vector<unsigned char> pixels = Pixels(width, height, stride, look);
            std::vector<std::string> written;
            for (size_t stretches : {1, 2, 3, 7, 60, 200}) {
                const size_t before = SetPngStripes(stretches);
                EXPECT_TRUE(Write(path, pixels, stride, width, height));
                SetPngStripes(before);
                written.push_back(Bytes(path));
            }
            for (size_t i = 1; i < written.size(); ++i) EXPECT_EQ(written[i], written[0]) << "case " << i;
        }
    // A blank picture has no byte where a stretch could start: one stretch, as asked or not. A
    // picture large enough for threads of its own is cut as the processors allow.
    const int width = 2100, height = 1400, stride = 4 * width;
    std::vector<unsigned char> blank(static_cast<size_t>(stride) * height, 0xFF);
    for (const std::vector<unsigned char>& pixels : {blank, Pixels(width, height, stride, Look::Specks)}) {
        std::vector<std::string> written;
        for (size_t stretches : {1, 4, 0}) {
            const size_t before = SetPngStripes(stretches);
            EXPECT_TRUE(Write(path, pixels, stride, width, height));
            SetPngStripes(before);
            written.push_back(Bytes(path));
        }
        EXPECT_EQ(written[1], written[0]);
        EXPECT_EQ(written[2], written[0]);
    }
}

TEST(PngWriter, RefusesBadSizesAndUnwritableFiles) {
    const std::string path = testing::OutPath("png_writer_refused.png");
    std::vector<unsigned char> pixels = Pixels(4, 4, 16, Look::Stripes);
    EXPECT_FALSE(Write(path, pixels, 12, 4, 4));  // a stride shorter than a row
    EXPECT_FALSE(Write(path, pixels, 16, 0, 4));
    EXPECT_FALSE(Write(path, pixels, 16, 4, -1));
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(WritePngRgb24(full, pixels.data(), 16, 4, 4, 96));
    std::fclose(full);
}

}  // namespace
}  // namespace gfx
