// A scatterplot of 100,000 points (one pair, markers and a regression line) from a host data file
// to a PNG picture through the direct engine path. One iteration is one chart: load, compute,
// prepare, draw and the picture written. With SCATTER_BENCH_DATA naming a folder, the host data
// file and the same points as CSV ("x,y" lines) are left there for other plotting programs.
#include "host/chart_render.h"
#include "drawn_chart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"

namespace {

namespace rec = support::rec;

constexpr int32_t kPoints = 100000;

std::string WriteScatter(const std::string& path, const std::string& csv) {
    support::DataSet d{1, {rec::DataSetTitle("Scatter"), rec::ChartKind(4), rec::XScaleSetting(1),
                           rec::SystemMissing(-99), rec::SeriesCount(2), rec::ItemType(3), rec::Title1("Scatter"),
                           rec::RowTitle("x"), rec::YAxisTitle("y")}};
    uint32_t state = 12345u;
    auto noise = [&state] {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xffff) / 65535.0 - 0.5;
    };
    std::ofstream points;
    if (!csv.empty()) points.open(csv);
    points.precision(17);
    for (int32_t i = 0; i < kPoints; ++i) {
        const double x = 100 * (noise() + noise() + noise());
        const double y = 0.6 * x + 40 * noise();
        d.records.push_back(rec::Point(1, x, y));
        if (points.is_open()) points << x << ',' << y << '\n';
    }
    d.records.push_back(rec::EndOfDataSet());
    support::HostDataFile().AddDataSet(d).Write(path);
    return path;
}

void BM_Scatterplot100000(benchmark::State& state) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "scatter_chart_bench";
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    host::RenderRequest request;
    const char* keep = std::getenv("SCATTER_BENCH_DATA");
    const std::filesystem::path data = keep ? std::filesystem::path(keep) : work;
    request.file = WriteScatter((data / "scatter.hdf").string(), keep ? (data / "scatter.csv").string() : "");
    request.output = (work / "scatter.png").string();
    bench::ForgetPicture(request.output);
    bool drawn = true;
    for (auto _ : state) {
        if (!(drawn = bench::DrawChart(state, request))) break;
    }
    if (drawn) bench::PictureDrawn(state, request.output);
    state.SetLabel("one chart a time");
    std::filesystem::remove_all(work);
    hostsvc::SetWorkDir("");
}

BENCHMARK(BM_Scatterplot100000)->Unit(benchmark::kMillisecond);

}  // namespace
