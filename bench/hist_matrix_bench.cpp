// A histogram of 100,000 cases and a scatterplot matrix of 6 variables and 5000 cases, each from
// a host data file to a PNG picture through the direct engine path. One iteration is one chart:
// load, compute, prepare, draw and the picture written.
#include "host/chart_render.h"
#include "drawn_chart.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"
#include "support/point_noise.h"

namespace {

namespace rec = support::rec;

using Noise = support::PointNoise;

// Writes 100,000 points of one series and returns the path it was given, which lets Run use the
// result directly as the request's file.
std::string WriteHistogram(const std::string& path) {
    support::DataSet d{1, {rec::DataSetTitle("Histogram"), rec::ChartKind(5), rec::XScaleSetting(1),
                           rec::SystemMissing(-99), rec::Title1("Histogram"), rec::RowTitle("x"), rec::ItemType(8)}};
    Noise noise;
    // Each case adds up three consecutive draws and scales the sum by 100, so the file uses
    // 300,000 draws. Only x varies; the last argument stays 0.
    for (int32_t i = 0; i < 100000; ++i)
        d.records.push_back(rec::Point(1, 100 * (noise.Next() + noise.Next() + noise.Next()), 0));
    d.records.push_back(rec::EndOfDataSet());
    support::HostDataFile().AddDataSet(d).Write(path);
    return path;
}

// The header announces 6 values per series and 5000 rows, and the two loops below must produce
// exactly these numbers.
std::string WriteMatrix(const std::string& path) {
    support::DataSet d{1, {rec::DataSetTitle("Matrix"), rec::ChartKind(14), rec::XScaleSetting(1),
                           rec::SystemMissing(-99), rec::SeriesCount(1), rec::GroupedLayout(1),
                           rec::ValuesPerSeries(6), rec::RowCount(5000), rec::Title1("Matrix")}};
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    // Members are numbered from 1, so names[0], "a", labels member 1 and "f" member 6.
    for (int32_t k = 0; k < 6; ++k) d.records.push_back(rec::MemberLabel(1, k + 1, names[k]));
    Noise noise;
    for (int32_t i = 0; i < 5000; ++i) {
        std::vector<double> v(6);
        // One draw is shared by all six values of a case, which makes the variables rise and fall
        // together. With a base of 0.5 and an own draw of 0.2, a value is 7.
        double base = noise.Next();
        for (double& x : v) x = 10 * (base + noise.Next());
        d.records.push_back(rec::Values(i + 1, 1, v));
    }
    d.records.push_back(rec::EndOfDataSet());
    support::HostDataFile().AddDataSet(d).Write(path);
    return path;
}

// The data file is written before the loop and so is not timed. The write argument selects the
// data set, and name keeps the two benchmarks' folders apart, as in "histogram_bench" and
// "matrix_bench".
void Run(benchmark::State& state, const char* name, std::string (*write)(const std::string&)) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / (std::string(name) + "_bench");
    std::filesystem::create_directories(work);
    hostsvc::SetWorkDir(work.string());
    host::RenderRequest request;
    request.file = write((work / "chart.hdf").string());
    request.output = (work / "chart.png").string();
    bench::ForgetPicture(request.output);
    bool drawn = true;
    for (auto _ : state) {
        // The assignment inside the condition keeps the outcome for the check after the loop.
        if (!(drawn = bench::DrawChart(state, request))) break;
    }
    // A failed drawing has already stopped the benchmark with its own error, so the picture is
    // examined only after success, and before the folder holding it is removed.
    if (drawn) bench::PictureDrawn(state, request.output);
    state.SetLabel("one chart a time");
    std::filesystem::remove_all(work);
    hostsvc::SetWorkDir("");
}

void BM_Histogram100000(benchmark::State& state) { Run(state, "histogram", WriteHistogram); }
void BM_ScatterMatrix6x5000(benchmark::State& state) { Run(state, "matrix", WriteMatrix); }

BENCHMARK(BM_Histogram100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterMatrix6x5000)->Unit(benchmark::kMillisecond);

}  // namespace
