// Pies from host data to a PNG picture through the direct engine path: 499 slices with their
// names in columns (the most that still get labels) and 3000 slices without labels. One
// iteration is one chart: load, compute, prepare, draw and the picture written.
#include "host/chart_render.h"
#include "drawn_chart.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"

namespace {

namespace rec = support::rec;

// A pie data set of one series over `slices` cases.
std::string WritePie(int32_t slices) {
    support::DataSet d{1, {rec::DataSetTitle("pie"), rec::ChartKind(1), rec::SeriesCount(1), rec::RowCount(slices),
                           rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1("Many slices"),
                           rec::SeriesDescriptor(1, 1), rec::ColumnLabel(1, "Value")}};
    for (int32_t c = 1; c <= slices; ++c) {
        d.records.push_back(rec::RowLabel(c, "slice " + std::to_string(c)));
        d.records.push_back(rec::Cell(c, 1, 1 + c % 7));
    }
    d.records.push_back(rec::EndOfDataSet());
    const std::string path = std::filesystem::temp_directory_path().string() + "/bench_pie.hdf";
    support::HostDataFile().AddDataSet(d).Write(path);
    return path;
}

void DrawPie(benchmark::State& state, int32_t slices) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "pie_chart_bench";
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    host::RenderRequest request;
    request.file = WritePie(slices);
    request.output = (work / "pie.png").string();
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

void BM_Pie499SlicesWithNames(benchmark::State& state) { DrawPie(state, 499); }
void BM_Pie3000Slices(benchmark::State& state) { DrawPie(state, 3000); }

BENCHMARK(BM_Pie499SlicesWithNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pie3000Slices)->Unit(benchmark::kMillisecond);

}  // namespace
