// Category charts from host data to a PNG picture through the direct engine path: a line chart of
// 12 series over 1000 categories and a bar chart of 3 series over 200 categories. One iteration
// is one chart: load, compute, prepare, draw and the picture written.
#include "chart_render.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/hostsvc/workdir.h"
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

void BM_LineChart12x1000(benchmark::State& state) { DrawChart(state, 3, 12, 1000, 3); }
void BM_BarChart3x200(benchmark::State& state) { DrawChart(state, 2, 3, 200, 1); }

BENCHMARK(BM_LineChart12x1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarChart3x200)->Unit(benchmark::kMillisecond);

}  // namespace
