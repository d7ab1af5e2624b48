// Drawing speed of the image output through the Canvas: many markers, many
// polylines, text, and the PNG write itself.
#include "platform/graphics/canvas_internal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Times drawing through the Canvas of PNG, SVG and PDF surfaces on generated shapes. The inputs
// are built before the timed loops from fixed seeds, so repeated runs draw the same thing. Where
// the surface is made inside the loop and finished there, the output is part of the time; where it
// is made once outside, only the drawing calls are measured and each iteration paints over the
// last.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

std::string OutPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// The same seed gives the same points on each run of a build. The distribution's algorithm is left
// to the standard library, so another library may give other points.
std::vector<gfx::DevicePoint> RandomPoints(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> x(0, kWidth);
    std::uniform_real_distribution<double> y(0, kHeight);
    std::vector<gfx::DevicePoint> points(count);
    // Braces evaluate left to right, so x is drawn before y; function-call parentheses would leave
    // that order open.
    for (auto& p : points) p = {x(random), y(random)};
    return points;
}

// The circle is a 16-sided polygon of radius 1 around the origin. Corners are 22.5 degrees apart,
// so i = 4 gives (0, 1), and the first corner is not repeated at the end.
gfx::MarkerShape Circle(bool filled) {
    gfx::MarkerPart part;
    for (int i = 0; i < 16; ++i) {
        double a = i * 2 * std::numbers::pi / 16;
        part.points.push_back({std::cos(a), std::sin(a)});
    }
    part.filled = filled;
    return {{part}};
}

gfx::StrokeStyle Stroke(gfx::Rgb color, double width, gfx::LinePattern pattern = gfx::LinePattern::Solid) {
    gfx::StrokeStyle stroke;
    stroke.color = color;
    stroke.width = width;
    stroke.pattern = pattern;
    return stroke;
}

// 10,000 polylines of 20 points each, solid and dashed, in a few colours.
std::vector<std::vector<gfx::DevicePoint>> Polylines() {
    std::vector<std::vector<gfx::DevicePoint>> lines(10000);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> step(-15, 15);
    for (auto& line : lines) {
        gfx::DevicePoint p{static_cast<double>(random() % kWidth), static_cast<double>(random() % kHeight)};
        for (int i = 0; i < 20; ++i) {
            line.push_back(p);
            // The absolute value keeps x from moving left while y wanders both ways. With 19 steps
            // of at most 15, a line spans up to 285 pixels across and may leave the image.
            p.x += std::fabs(step(random));
            p.y += step(random);
        }
    }
    return lines;
}

// Every fourth line dashed; weights 1, 2 and 3 pixels in turn, or all 1.
void DrawPolylines(gfx::Canvas& canvas, const std::vector<std::vector<gfx::DevicePoint>>& lines, bool thinOnly = false) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto pattern = i % 4 == 3 ? gfx::LinePattern::Dashed : gfx::LinePattern::Solid;
        double width = thinOnly ? 1 : 1 + i % 3;
        canvas.StrokePolyline(lines[i], Stroke({0.1 * (i % 8), 0.3, 0.6}, width, pattern), false);
    }
}

// The whole job: 100,000 markers and 10,000 polylines on one image, written.
void BM_MarkersAndPolylinesToPng(benchmark::State& state) {
    auto centres = RandomPoints(100000, 1);
    auto lines = Polylines();
    auto shape = Circle(state.range(0) != 0);
    for (auto _ : state) {
        // A new surface for each iteration, because Finish below ends the picture; creating it is
        // therefore timed as well.
        auto surface = gfx::CreatePngSurface(OutPath("bench-markers-polylines.png"), kWidth, kHeight, 96);
        surface->canvas().DrawMarkerStamps(centres, 7, shape, Stroke({0.8, 0.1, 0.1}, 1));
        DrawPolylines(surface->canvas(), lines);
        benchmark::DoNotOptimize(surface->Finish());
    }
    // Markers and polylines count alike, so the rate is a mix of both and compares only with
    // itself.
    state.SetItemsProcessed(state.iterations() * (100000 + 10000));
}
BENCHMARK(BM_MarkersAndPolylinesToPng)->Arg(0)->Arg(1)->ArgName("filled")->Unit(benchmark::kMillisecond);

void BM_MarkerStamps(benchmark::State& state) {
    auto centres = RandomPoints(100000, 2);
    auto shape = Circle(false);
    // Made once and not finished in the loop, so neither creation nor writing enters the time.
    auto surface = gfx::CreatePngSurface(OutPath("bench-markers.png"), kWidth, kHeight, 96);
    for (auto _ : state) surface->canvas().DrawMarkerStamps(centres, 7, shape, Stroke({0, 0, 0.8}, 1));
    state.SetItemsProcessed(state.iterations() * centres.size());
}
BENCHMARK(BM_MarkerStamps)->Unit(benchmark::kMillisecond);

// The same markers drawn one path at a time, for comparison.
void BM_MarkersOneByOne(benchmark::State& state) {
    auto centres = RandomPoints(100000, 2);
    auto shape = Circle(false);
    auto surface = gfx::CreatePngSurface(OutPath("bench-markers-single.png"), kWidth, kHeight, 96);
    // The qualified name bypasses virtual dispatch and runs the base class's version even on the
    // PNG canvas. Seed, count, size and stroke match BM_MarkerStamps and must stay so for the two
    // times to compare.
    for (auto _ : state) surface->canvas().Canvas::DrawMarkerStamps(centres, 7, shape, Stroke({0, 0, 0.8}, 1));
    state.SetItemsProcessed(state.iterations() * centres.size());
}
BENCHMARK(BM_MarkersOneByOne)->Unit(benchmark::kMillisecond);

// The vector outputs: 100,000 markers written as SVG or PDF.
void BM_MarkersToVector(benchmark::State& state) {
    auto centres = RandomPoints(100000, 2);
    auto shape = Circle(false);
    bool pdf = state.range(0) != 0;
    for (auto _ : state) {
        // The argument picks the format: 1 for PDF, 0 for SVG. Neither call takes the resolution
        // that the PNG surfaces are given.
        auto surface = pdf ? gfx::CreatePdfSurface(OutPath("bench-markers.pdf"), kWidth, kHeight)
                           : gfx::CreateSvgSurface(OutPath("bench-markers.svg"), kWidth, kHeight);
        surface->canvas().DrawMarkerStamps(centres, 7, shape, Stroke({0, 0, 0.8}, 1));
        benchmark::DoNotOptimize(surface->Finish());
    }
    state.SetItemsProcessed(state.iterations() * centres.size());
}
BENCHMARK(BM_MarkersToVector)->Arg(0)->Arg(1)->ArgName("pdf")->Unit(benchmark::kMillisecond);

void BM_Polylines(benchmark::State& state) {
    auto lines = Polylines();
    auto surface = gfx::CreatePngSurface(OutPath("bench-polylines.png"), kWidth, kHeight, 96);
    // With argument 1 all widths are 1 while colours and dashes stay the same, so the gap between
    // the two results is the cost of the wider lines.
    for (auto _ : state) DrawPolylines(surface->canvas(), lines, state.range(0) != 0);
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_Polylines)->Arg(0)->Arg(1)->ArgName("thin_only")->Unit(benchmark::kMillisecond);

// 10,000 bars (solid or hatched, with their outlines) and 1,000 pie slices.
void BM_Faces(benchmark::State& state) {
    auto surface = gfx::CreatePngSurface(OutPath("bench-faces.png"), kWidth, kHeight, 96);
    auto corners = RandomPoints(10000, 3);
    bool hatched = state.range(0) != 0;
    for (auto _ : state) {
        for (size_t i = 0; i < corners.size(); ++i) {
            const auto& p = corners[i];
            // The fractional sizes keep opposite edges from both falling on whole pixels. Corners
            // can lie anywhere on the image, so some bars reach past its right or bottom edge.
            std::vector<gfx::DevicePoint> bar{{p.x, p.y}, {p.x + 12.3, p.y}, {p.x + 12.3, p.y + 40.6}, {p.x, p.y + 40.6}};
            gfx::FillStyle fill;
            fill.color = {0.1 * (i % 8), 0.5, 0.3};
            // Cycles through the enum values 2 to 9, so renumbering FacePattern changes what is
            // measured.
            fill.pattern = hatched ? static_cast<gfx::FacePattern>(2 + i % 8) : gfx::FacePattern::Solid;
            surface->canvas().FillPolygon(bar, fill);
            // The outline comes after the fill so that the fill does not cover it. The bar lists
            // four corners without repeating the first, hence true here where the open polylines
            // pass false.
            surface->canvas().StrokePolyline(bar, Stroke({0, 0, 0}, 1), true);
        }
        for (int i = 0; i < 1000; ++i) {
            // Each slice starts at the centre of the 1024 by 768 image.
            std::vector<gfx::DevicePoint> slice{{512, 384}};
            for (int k = 0; k <= 10; ++k) {
                // Eleven points span one thousandth of the circle, about 1.9 pixels of arc at
                // radius 300. Point 10 of one slice has the same angle as point 0 of the next, so
                // neighbours share an edge. Dividing by 10.0 avoids integer division, which would
                // put points 0 to 9 on one spot.
                double a = (i + k / 10.0) * 2 * std::numbers::pi / 1000;
                slice.push_back({512 + 300 * std::cos(a), 384 + 300 * std::sin(a)});
            }
            gfx::FillStyle fill;
            fill.color = {0.3, 0.1 * (i % 8), 0.5};
            surface->canvas().FillPolygon(slice, fill);
        }
    }
    // 10,000 bars plus 1,000 slices; a bar's fill and outline together count as one.
    state.SetItemsProcessed(state.iterations() * 11000);
}
BENCHMARK(BM_Faces)->Arg(0)->Arg(1)->ArgName("hatched")->Unit(benchmark::kMillisecond);

void BM_Texts(benchmark::State& state) {
    auto surface = gfx::CreatePngSurface(OutPath("bench-texts.png"), kWidth, kHeight, 96);
    gfx::FontSpec font;
    font.size = 12;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            // Labels fill a grid of 30 columns, and i / 30 is meant as integer division to give
            // the row. Label 999 lands in column 9, row 33, at (297, 741), still inside the image.
            // The angle cycles through 0, 30, 60 and 90.
            surface->canvas().DrawText("Label 1994", {double(i % 30) * 33, double(i / 30) * 22 + 15}, (i % 4) * 30.0,
                                       font, {0, 0, 0});
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Texts)->Unit(benchmark::kMillisecond);

void BM_MeasureText(benchmark::State& state) {
    gfx::FontSpec font;
    // Needs no surface. Text and font never change, so any caching inside the call would show in
    // the result.
    for (auto _ : state) benchmark::DoNotOptimize(gfx::MeasureTextExtent("Quarterly sales", font));
}
BENCHMARK(BM_MeasureText);

// Writing a typical chart-sized image: the PNG encoder alone.
void BM_WriteChartPng(benchmark::State& state) {
    auto lines = Polylines();
    // Keeps the first 200 lines. Their start points were spread over 1024 by 768, so some begin
    // outside this smaller picture.
    lines.resize(200);
    // The timed span covers creating the surface, one fill and the 200 lines as well as Finish.
    for (auto _ : state) {
        auto surface = gfx::CreatePngSurface(OutPath("bench-write.png"), 800, 600, 96);
        gfx::FillStyle fill;
        fill.color = {0.2, 0.4, 0.8};
        surface->canvas().FillPolygon({{100, 100}, {700, 100}, {700, 500}, {100, 500}}, fill);
        DrawPolylines(surface->canvas(), lines);
        benchmark::DoNotOptimize(surface->Finish());
    }
}
BENCHMARK(BM_WriteChartPng)->Unit(benchmark::kMillisecond);

}  // namespace
