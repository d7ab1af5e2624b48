// Category charts from host data to a PNG picture through the direct engine path: a line chart of
// 12 series over 1000 categories and a bar chart of 3 series over 200 categories. One iteration
// is one chart: load, compute, prepare, draw and the picture written. Then, through the category
// chart class on the drawn line chart: a redraw, and one pick (the selection at a pixel of the
// plot and the highlight of what it found).
#include "host/chart_render.h"
#include "drawn_chart.h"
#include "host/chart_view.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "charts/category/category_chart.h"
#include "support/host_data_writer.h"
#include "support/table_data_set.h"

namespace {

// The table data set written to a temporary host data file.
std::string WriteChart(const std::string& name, int32_t hostKind, int32_t series, int32_t categories,
                       int32_t representation) {
    const std::string path = std::filesystem::temp_directory_path().string() + "/" + name + ".hdf";
    support::HostDataFile().AddDataSet(support::TableDataSet(name, hostKind, series, categories, representation)).Write(path);
    return path;
}

void DrawChart(benchmark::State& state, int32_t hostKind, int32_t series, int32_t categories, int32_t representation) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "category_chart_bench";
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    host::RenderRequest request;
    request.file = WriteChart("bench_chart", hostKind, series, categories, representation);
    request.output = (work / "chart.png").string();
    bench::ForgetPicture(request.output);
    bool drawn = true;
    for (auto _ : state) {
        if (!(drawn = bench::DrawChart(state, request))) break;
    }
    if (drawn) bench::PictureDrawn(state, request.output);
    state.SetLabel("one chart a time");
    std::filesystem::remove(request.file);
    std::filesystem::remove_all(work);
    hostsvc::SetWorkDir("");
}

// The category chart class on the drawn records of a chart of 12 lines over 1000 categories;
// `run` times what is done with it.
template <class Run>
void OnDrawnLineChart(benchmark::State& state, const char* name, Run run) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    host::RenderRequest request;
    request.file = WriteChart(name, 3, 12, 1000, 3);
    request.output = (work / "chart.png").string();
    request.writePicture = false;
    request.afterDraw = [&run](host::ChartView& view) {
        auto* chart = dynamic_cast<charts::category::CategoryChart*>(view.GetChart());
        if (!chart) return false;
        run(*chart);
        return true;
    };
    bench::DrawChart(state, request);
    std::filesystem::remove(request.file);
    std::filesystem::remove_all(work);
    hostsvc::SetWorkDir("");
}

// The chart class draws its chart again: the stacking rules, the prepare and draw passes and the
// plot options.
void BM_RedrawLineChart12x1000(benchmark::State& state) {
    OnDrawnLineChart(state, "category_redraw_bench", [&state](charts::category::CategoryChart& chart) {
        for (auto _ : state) chart.Draw();
    });
    state.SetLabel("through the chart class");
}

// One pick at the middle of the plot (where the lines are) and at the title.
void BM_PickLineChart12x1000(benchmark::State& state) {
    const int32_t y = static_cast<int32_t>(state.range(0));
    OnDrawnLineChart(state, "category_pick_bench", [&state, y](charts::category::CategoryChart& chart) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(chart.SelectAt(500, y));
            chart.SetSelected(1);
        }
    });
    state.SetLabel(y == 25 ? "the title" : "the plot");
}

void BM_LineChart12x1000(benchmark::State& state) { DrawChart(state, 3, 12, 1000, 3); }
void BM_BarChart3x200(benchmark::State& state) { DrawChart(state, 2, 3, 200, 1); }

BENCHMARK(BM_LineChart12x1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart3x200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawLineChart12x1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickLineChart12x1000)->Arg(300)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
