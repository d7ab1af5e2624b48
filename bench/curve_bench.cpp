// Benchmarks of the curve interpolation on a 16,000-point series: each type
// on the whole series (where the limits turn it into a copy or a refusal) and
// on the longest prefix each type can still smooth within 16250 points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "render/chart_records.h"
#include "render/curve_interpolation.h"
#include "util/memory.h"

namespace {

constexpr int32_t kSeriesPoints = 16000;

struct Series {
    std::vector<float> x, y;
    Series() : x(kSeriesPoints), y(kSeriesPoints) {
        for (int32_t i = 0; i < kSeriesPoints; ++i) {
            x[static_cast<size_t>(i)] = static_cast<float>(i);
            y[static_cast<size_t>(i)] = static_cast<float>(100.0 * std::sin(i * 0.01) + 10.0 * std::cos(i * 0.37));
        }
    }
};

const Series& TheSeries() {
    static const Series series;
    return series;
}

// Interpolates the first n points of the series with type and k per interval.
void RunCurve(benchmark::State& state, int32_t type, int32_t n, int32_t k) {
    const Series& s = TheSeries();
    render::ChartHeaderRec header{};
    int32_t produced = 0;
    for (auto _ : state) {
        float* outX = nullptr;
        float* outY = nullptr;
        int32_t result[2] = {0, 0};
        int32_t work1 = 0, work2 = 0, count = 0, error = 0;
        header.errorCode = 0;
        render::CurveInterpolate(&header, s.x.data(), s.y.data(), &n, result, type, &k, &outX, &work1, &outY,
                                 &work2, &count, &error);
        benchmark::DoNotOptimize(outY);
        produced = count;
        util::MemFree(outX);
        util::MemFree(outY);
    }
    state.counters["points_out"] = produced;
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_SplineWholeSeries(benchmark::State& state) { RunCurve(state, render::kCurveSpline, kSeriesPoints, 10); }
void BM_SplineLargestSmoothed(benchmark::State& state) { RunCurve(state, render::kCurveSpline, 1250, 12); }
void BM_CubicWholeSeries(benchmark::State& state) { RunCurve(state, render::kCurveCubic, kSeriesPoints, 10); }
void BM_CubicLargestSmoothed(benchmark::State& state) { RunCurve(state, render::kCurveCubic, 8125, 10); }
void BM_QuinticWholeSeries(benchmark::State& state) { RunCurve(state, render::kCurveQuintic, kSeriesPoints, 10); }
void BM_QuinticLargestSmoothed(benchmark::State& state) { RunCurve(state, render::kCurveQuintic, 8125, 10); }
void BM_StraightWholeSeries(benchmark::State& state) { RunCurve(state, render::kCurveStraight, kSeriesPoints, 0); }
void BM_StepWholeSeries(benchmark::State& state) { RunCurve(state, render::kCurveStepAfter, kSeriesPoints, 0); }
void BM_StepLargest(benchmark::State& state) { RunCurve(state, render::kCurveStepAfter, 8125, 0); }

// The spline fit on its own, as the scatter charts call it, on the whole series without
// intermediate points (k = 0 copies) and with one per interval on 8125 points.
void BM_SplineFitDirect(benchmark::State& state) {
    const Series& s = TheSeries();
    render::ChartHeaderRec header{};
    int32_t n = static_cast<int32_t>(state.range(0));
    int32_t k = static_cast<int32_t>(state.range(1));
    for (auto _ : state) {
        float* outX = nullptr;
        float* outY = nullptr;
        int32_t count = 0, error = 0;
        render::CurveFitType2(&header, s.x.data(), s.y.data(), &n, &k, &outX, &outY, &count, &error);
        benchmark::DoNotOptimize(outY);
        util::MemFree(outX);
        util::MemFree(outY);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_SplineWholeSeries);
BENCHMARK(BM_SplineLargestSmoothed);
BENCHMARK(BM_CubicWholeSeries);
BENCHMARK(BM_CubicLargestSmoothed);
BENCHMARK(BM_QuinticWholeSeries);
BENCHMARK(BM_QuinticLargestSmoothed);
BENCHMARK(BM_StraightWholeSeries);
BENCHMARK(BM_StepWholeSeries);
BENCHMARK(BM_StepLargest);
BENCHMARK(BM_SplineFitDirect)->Args({kSeriesPoints, 0})->Args({8125, 1});
