// The PNG encoder on pictures like the small charts' (blank with anti-aliased lines, or blocks of
// solid colour), and the segment attributes a chart sets on hundreds of segments.
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_writer_internal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1000, kHeight = 600;
// A large picture: coded in stretches on several threads.
constexpr int kLargeScale = 4;

// A blank RGB24 picture of `scale` times the small charts' width and height.
std::vector<unsigned char> Blank(int scale = 1) {
    return std::vector<unsigned char>(static_cast<size_t>(4 * kWidth * scale) * kHeight * scale, 0xFF);
}

void Blend(std::vector<unsigned char>& pixels, int x, int y, uint32_t rgb, double coverage, int scale = 1) {
    const int width = kWidth * scale, height = kHeight * scale;
    if (x < 0 || x >= width || y < 0 || y >= height || coverage <= 0) return;
    unsigned char* p = &pixels[static_cast<size_t>(y) * 4 * width + 4 * static_cast<size_t>(x)];
    const double c = std::min(coverage, 1.0);
    for (int k = 0; k < 3; ++k) {
        const double ink = (rgb >> (8 * k)) & 0xFF;
        p[k] = static_cast<unsigned char>(std::lround(ink * c + p[k] * (1 - c)));
    }
}

// Twelve anti-aliased waves across the plot, as the line chart of 12 series over 1000 categories.
std::vector<unsigned char> LinesPicture(int scale = 1) {
    std::vector<unsigned char> pixels = Blank(scale);
    for (int series = 0; series < 12; ++series) {
        const uint32_t rgb = 0x3F0000u * (series % 3) + 0x003F00u * (series % 4) + 0x00003Fu * (series % 5);
        for (int x = 120 * scale; x < 820 * scale; ++x) {
            const double y = scale * (300 - 8 * series + 60 * std::sin(x / (14.0 * scale) + series));
            const int row = static_cast<int>(std::floor(y));
            Blend(pixels, x, row, rgb, 1 - (y - row), scale);
            Blend(pixels, x, row + 1, rgb, y - row, scale);
        }
    }
    return pixels;
}

// Bars of three colours side by side, as the bar chart of 3 series over 200 categories.
std::vector<unsigned char> BarsPicture() {
    std::vector<unsigned char> pixels = Blank();
    const uint32_t colours[3] = {0x0000FFu, 0x00FF00u, 0x00FFFFu};
    for (int bar = 0; bar < 600; ++bar) {
        const int x0 = 150 + bar, height = 150 + static_cast<int>(120 * std::sin(bar / 40.0 + bar % 3));
        for (int y = 470 - height; y < 470; ++y) Blend(pixels, x0, y, colours[bar % 3], 1);
    }
    return pixels;
}

// The picture written as a PNG (to /dev/null) from a fresh copy each time, as the encoder packs
// the rows in place.
void Encode(benchmark::State& state, const std::vector<unsigned char>& picture, int scale = 1) {
    const int width = kWidth * scale, height = kHeight * scale;
    std::vector<unsigned char> pixels(picture.size());
    std::FILE* sink = std::fopen("/dev/null", "wb");
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pixels.data(), picture.data(), picture.size());
        state.ResumeTiming();
        benchmark::DoNotOptimize(gfx::WritePngRgb24(sink, pixels.data(), 4 * width, width, height, 96));
    }
    std::fclose(sink);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * width * height * 3);
}

void BM_EncodeLinesPicture(benchmark::State& state) { Encode(state, LinesPicture()); }
BENCHMARK(BM_EncodeLinesPicture)->Unit(benchmark::kMillisecond);

void BM_EncodeBarsPicture(benchmark::State& state) { Encode(state, BarsPicture()); }
BENCHMARK(BM_EncodeBarsPicture)->Unit(benchmark::kMillisecond);

// 4000 x 2400: large enough to be coded in stretches on threads of their own.
void BM_EncodeLargeLinesPicture(benchmark::State& state) { Encode(state, LinesPicture(kLargeScale), kLargeScale); }
BENCHMARK(BM_EncodeLargeLinesPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// 600 bar segments, each given its colour, visibility and font texts, as a bar chart sets them.
void BM_BarSegmentAttributes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        gfx::ResetSystem();
        state.ResumeTiming();
        gfx::OpenSegment("/bars");
        for (int bar = 0; bar < 600; ++bar) {
            gfx::OpenSegment("");
            gfx::SetVisibility("faces=on, edges=off, markers=off");
            gfx::SetColor(bar % 3 == 0 ? "faces=red" : bar % 3 == 1 ? "faces=green" : "faces=yellow");
            gfx::SetColorByIndex("edges, lines", 1);
            gfx::SetTextFont("name=(sans serif), size = 10 pt, size tolerance = 100%");
            gfx::CloseSegment();
        }
        gfx::CloseSegment();
    }
    if (gfx::ErrorCount() != 0) state.SkipWithError(gfx::FirstError().c_str());
    gfx::ResetSystem();
}
BENCHMARK(BM_BarSegmentAttributes)->Unit(benchmark::kMillisecond);

}  // namespace
