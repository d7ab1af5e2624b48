// Turning the 3-D box of the test fixture: 360 cheap rotation steps between the begin and the
// end of a rotation, then one full update, with the time of one step reported.
#include <benchmark/benchmark.h>

#include "charts/plot3d/box_scene.h"  // tests/charts/plot3d

namespace {

using namespace charts::plot3d;
using namespace charts::plot3d::testing;

constexpr int kSteps = 360;

void BM_RotateBox(benchmark::State& state) {
    BoxSceneStart();
    BoxFillAxes();
    BoxDraw();
    render::ChartContextRec& c = BoxContext();
    float rotation[16];
    for (auto _ : state) {
        Plot3dViewBeginRotation(c, BoxRotation(), 1);
        for (int step = 0; step < kSteps; ++step) {
            RotationOfAngles(15, 135 + step, 0, rotation);
            Plot3dViewRotate(c, rotation, 1);
        }
        Plot3dViewEndRotation(c, rotation);
        Plot3dViewUpdate(c, rotation, 0);
    }
    state.counters["per step"] =
        benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    gfx::CloseSegment();
    BoxSceneEnd();
}
BENCHMARK(BM_RotateBox)->Unit(benchmark::kMillisecond);

}  // namespace
