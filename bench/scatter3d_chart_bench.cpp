// A 3-D scatterplot of 5000 points in three groups, drawn through the direct engine path with
// spikes to the floor, then turned by 360 one-degree steps between the begin and the end of a
// rotation; one iteration is the 360 steps and the full update after them.
#include "host/chart_render.h"
#include "drawn_chart.h"
#include "host/chart_view.h"
#include "scene/chart.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "charts/plot3d/plot3d_view.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "support/host_data_writer.h"

namespace {

namespace rec = support::rec;

// Times how fast a drawn 3-D scatterplot can be turned. The point cloud is written to a host data
// file, and bench::DrawChart then runs the request, whose afterDraw callback contains the whole
// benchmark loop. Writing the file and setting up the chart therefore stay outside the measured
// time. Inside the loop each iteration begins a rotation, turns it step by step, ends it and makes
// one update.
constexpr int32_t kPoints = 5000;
constexpr int kSteps = 360;

std::string WritePoints(const std::string& path) {
    support::DataSet d{1, {rec::DataSetTitle("Cloud"), rec::ChartKind(19), rec::XScaleSetting(1),
                           rec::GroupedLayout(1), rec::ValuesPerSeries(3), rec::SeriesCount(3),
                           rec::SystemMissing(-99), rec::ItemType(1), rec::Title1("Cloud")}};
    for (int32_t g = 1; g <= 3; ++g) d.records.push_back(rec::ColumnLabel(g, "Group " + std::to_string(g)));
    uint32_t state = 12345u;
    // A linear congruential generator with a fixed seed, so every run gets the same cloud. Sixteen
    // bits of the state are scaled to -0.5..0.5; the unsigned multiplication wraps by design.
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xffff) / 65535.0 - 0.5;
    };
    for (int32_t i = 0; i < kPoints; ++i) {
        // The declarators are evaluated left to right, which fixes the order of the draws. x spans
        // -50..50, and the 0.3 * x term ties y to it, giving -40..40.
        const double x = 100 * noise(), y = 50 * noise() + 0.3 * x, z = 80 * noise();
        d.records.push_back(rec::Values(i + 1, i % 3 + 1, {x, y, z}));
    }
    d.records.push_back(rec::Variables(1, 2, 3));
    d.records.push_back(rec::EndOfDataSet());
    support::HostDataFile().AddDataSet(d).Write(path);
    return path;
}

// Fills all 16 floats of out: a variable turn of ay degrees about y combined with a fixed 15
// degree tilt about x.
void Rotation(double ay, float* out) {
    const gfx::Matrix4 m =
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, ay, 0), gfx::ComputeRotationMatrix(15, 0, 0));
    for (int i = 0; i < 16; ++i) out[i] = static_cast<float>(m[static_cast<size_t>(i)]);
}

void BM_TurnScatter3d5000(benchmark::State& state) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "scatter3d_chart_bench";
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    host::RenderRequest request;
    request.file = WritePoints((work / "cloud.hdf").string());
    request.output = (work / "cloud.png").string();
    request.writePicture = false;
    // Set only by the callback, so a draw that succeeds without calling it is refused below
    // instead of passing as a measurement.
    bool turned = false;
    request.afterDraw = [&](host::ChartView& view) {
        render::ChartContextRec* c = view.GetChart()->GetContext();
        render::SegOpenChart(view.GetXvtWindow());
        gfx::OpenSegment("Plot/scat3d");
        float rotation[16];
        for (auto _ : state) {
            Rotation(135, rotation);
            charts::plot3d::Plot3dViewBeginRotation(*c, rotation, 1);
            // The last step is 135 + 360 = 495 degrees, the same position as the start, so
            // iterations begin alike.
            for (int step = 1; step <= kSteps; ++step) {
                Rotation(135 + step, rotation);
                charts::plot3d::Plot3dViewRotate(*c, rotation, 1);
            }
            charts::plot3d::Plot3dViewEndRotation(*c, rotation);
            charts::plot3d::Plot3dViewUpdate(*c, rotation, 0);
        }
        gfx::CloseSegment();
        render::SegCloseChart();
        turned = true;
        return true;
    };
    if (bench::DrawChart(state, request) && !turned) bench::Refuse(state, "the chart was not turned");
    // The inverted rate gives seconds per step: an iteration of 0.72 s is reported as 2 ms.
    state.counters["per step"] =
        benchmark::Counter(kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    hostsvc::SetWorkDir("");
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_TurnScatter3d5000)->Unit(benchmark::kMillisecond);

}  // namespace
