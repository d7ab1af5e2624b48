// The 3-D bar chart of 20 series by 30 categories: building and drawing it, and 360 steps of an
// interactive rotation between its begin and end, with the time of one step reported.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "charts/category/bar3d_chart.h"
#include "charts/plot3d/plot3d_axis_draw.h"
#include "model/current_matrix.h"
#include "model/host_data_loader.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"
#include "support/table_data_set.h"

namespace {

// Measures a 3-D bar chart in two ways, once as a whole build and draw and once as a series of
// rotation steps on a finished chart. Scene sets up the graphics system, the window hook and the
// current data set, so it must exist before a chart is made and outlive it. Drew checks the first
// result, so that a chart that failed is not timed as a fast one.
constexpr int32_t kWindow = 5;
constexpr int kSteps = 360;

void Rotation(int16_t ay, float* out) {
    // Combines the changing turn about the second axis with a fixed 15 about the first. Matrix
    // products do not commute, so swapping the factors would give another view.
    const gfx::Matrix4 m =
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, ay, 0), gfx::ComputeRotationMatrix(15, 0, 0));
    for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(m[size_t(i)]);
}

struct Scene {
    Scene() {
        gfx::ResetSystem();
        render::WindowHooks hooks;
        // Only kWindow has a driver path. Drew looks for the chart segment under this same path,
        // so the two strings must change together.
        hooks.getDriverPath = [](render::WindowId w) { return w == kWindow ? std::string("/driver/image/w") : std::string(); };
        render::SetWindowHooks(hooks);
        charts::plot3d::InstallThreedHooks();
        support::DataSet d = support::TableDataSet("Twenty by thirty", 16, 20, 30, 1);
        const std::string path = files.File("bars.hdf");
        support::HostDataFile().AddDataSet(d).Write(path);
        model::HdfLoadDataSet(path.c_str());
    }
    // The data set is released while the hooks are still set. The scratch folder is a member, so
    // it goes only after this body has run.
    ~Scene() {
        model::DmReleaseCurrent();
        render::SetWindowHooks({});
        gfx::ResetSystem();
    }
    support::ScratchFolder files;
};

// The chart drew its cells without an error; otherwise the benchmark stops with one.
bool Drew(benchmark::State& state, scene::Chart& chart) {
    const render::ChartContextRec* c = chart.GetContext();
    if (c && c->header && c->header->errorCode == 0 && gfx::SegmentExists("/driver/image/w/chart")) return true;
    std::fprintf(stderr, "benchmark failed: the 3-D bars were not drawn\n");
    state.SkipWithError("the 3-D bars were not drawn");
    return false;
}

void BM_BuildAndDraw(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        auto* chart = scene::MakeChart<charts::category::Bar3dChart>(int16_t(0), kWindow, "bars");
        chart->Build();
        chart->Draw();
        benchmark::DoNotOptimize(chart->Block().cellCount);
        // The check, the deletion and the reload for the next chart are kept out of the measured
        // time.
        state.PauseTiming();
        if (!Drew(state, *chart)) {
            delete chart;
            break;
        }
        delete chart;
        model::HdfLoadDataSet(scene.files.File("bars.hdf").c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndDraw)->Unit(benchmark::kMillisecond);

void BM_Rotate360Steps(benchmark::State& state) {
    Scene scene;
    auto* chart = scene::MakeChart<charts::category::Bar3dChart>(int16_t(0), kWindow, "bars");
    chart->Build();
    chart->Draw();
    if (!Drew(state, *chart)) {
        delete chart;
        return;
    }
    float matrix[16];
    for (auto _ : state) {
        chart->BeginRotation();
        for (int step = 0; step < kSteps; ++step) {
            // The angle runs from 135 to 494 without wrapping, one full turn in steps of one. The
            // 15 must match the one in Rotation, so that angles and matrix describe the same view.
            const int16_t angles[3] = {15, static_cast<int16_t>(135 + step), 0};
            Rotation(angles[1], matrix);
            chart->Rotate(angles, matrix);
        }
        // Ends where the first step began, so each iteration starts from the same view.
        const int16_t end[3] = {15, 135, 0};
        Rotation(135, matrix);
        chart->EndRotation(end, matrix);
    }
    // The rate is steps per second over all iterations, and kInvert makes it seconds per step: 1.8
    // s an iteration gives 5 ms. The begin and end calls are in that time too.
    state.counters["per step"] =
        benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    delete chart;
}
BENCHMARK(BM_Rotate360Steps)->Unit(benchmark::kMillisecond);

}  // namespace
