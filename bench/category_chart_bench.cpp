// Category charts from host data to a PNG picture through the direct engine path: a line chart of
// 12 series over 1000 categories and a bar chart of 3 series over 200 categories. One iteration
// is one chart: load, compute, prepare, draw and the picture written. And one pick on the drawn
// line chart: the selection at a pixel of the plot and the highlight of what it found.
#include "chart_render.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "scene/chart.h"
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
    app::RenderRequest request;
    request.file = WriteChart("bench_chart", hostKind, series, categories, representation);
    request.output = (work / "chart.png").string();
    for (auto _ : state) {
        if (app::RenderDataSet(request, "bench") != 0) {
            state.SkipWithError("the chart was not drawn");
            break;
        }
    }
    state.SetLabel("one chart a time");
    std::filesystem::remove(request.file);
    std::filesystem::remove_all(work);
    hostsvc::SetWorkDir("");
}

// The stand-in host's chart on the drawn records.
class DrawnChart : public scene::Chart {
public:
    explicit DrawnChart(render::ChartContextRec* context) : Chart(0, app::kRenderWindowId, context, "bench") {}
    ~DrawnChart() override {
        if (render::ChartContextRec* c = GetContext()) app::ReleaseChartArrays(*c);
    }
};

// One pick at the middle of the plot (where the lines are) and at the title.
void BM_PickLineChart12x1000(benchmark::State& state) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "category_pick_bench";
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    app::RenderRequest request;
    request.file = WriteChart("bench_pick", 3, 12, 1000, 3);
    request.output = (work / "pick.png").string();
    request.writePicture = false;
    const int32_t y = static_cast<int32_t>(state.range(0));
    request.afterDraw = [&state, y](render::ChartContextRec*& context) {
        auto* chart = new DrawnChart(context);
        if (!chart) return false;
        context = nullptr;
        chart->CreateParts();
        for (auto _ : state) {
            benchmark::DoNotOptimize(chart->SelectAt(500, y));
            chart->SetSelected(1);
        }
        delete chart;
        return true;
    };
    if (app::RenderDataSet(request, "bench") != 0) state.SkipWithError("the chart was not drawn");
    state.SetLabel(y == 25 ? "the title" : "the plot");
    std::filesystem::remove(request.file);
    std::filesystem::remove_all(work);
    hostsvc::SetWorkDir("");
}

void BM_LineChart12x1000(benchmark::State& state) { DrawChart(state, 3, 12, 1000, 3); }
void BM_BarChart3x200(benchmark::State& state) { DrawChart(state, 2, 3, 200, 1); }

BENCHMARK(BM_LineChart12x1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart3x200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickLineChart12x1000)->Arg(300)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
