// Host data files: listing (check, split, titles) and loading a large table data set, kept in
// memory at its first load and read back from its file later; and the same for a point data set
// of a scatterplot's size, one record a point, then walked pair by pair as the scatterplot reads it.
#include "model/current_matrix.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/workdir.h"
#include "support/host_data_writer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace rec = support::rec;

// A table of `rows` rows and 10 series, one cell record each, and a second small data set.
std::string WriteFile(int32_t rows) {
    support::DataSet big{1, {rec::DataSetTitle("big"), rec::ChartKind(2), rec::SeriesCount(10), rec::RowCount(rows)}};
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= 10; ++c) big.records.push_back(rec::Cell(r, c, r * 0.5 + c));
    big.records.push_back(rec::EndOfDataSet());
    support::DataSet small{2, {rec::DataSetTitle("small"), rec::SeriesCount(1), rec::RowCount(1), rec::EndOfDataSet()}};
    std::string path = hostsvc::WorkDir() + "/bench.hdf";
    support::HostDataFile().AddDataSet(big).AddDataSet(small).Write(path);
    return path;
}

void ListAndLoad(benchmark::State& state, bool spooled) {
    std::string path = WriteFile(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        model::DataSetEntryRec* head = nullptr;
        model::DataSetList::Load(path.c_str(), &head);
        const char* name = head ? head->name : "";
        if (spooled) model::HdfLoadDataSet(name);  // the first load writes the data set out
        benchmark::DoNotOptimize(model::HdfLoadDataSet(name));
        model::DmReleaseCurrent();
        model::DataSetList::Free(head);
        model::HdfCleanUp();
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}

// A point data set of `points` points (records 180), alone in its file.
std::string WritePoints(int32_t points) {
    support::DataSet d{1, {rec::DataSetTitle("points"), rec::ChartKind(4), rec::XScaleSetting(1), rec::SeriesCount(2)}};
    for (int32_t i = 0; i < points; ++i) d.records.push_back(rec::Point(1, i * 0.25, 1000 - i * 0.5));
    d.records.push_back(rec::EndOfDataSet());
    std::string path = hostsvc::WorkDir() + "/points.hdf";
    support::HostDataFile().AddDataSet(d).Write(path);
    return path;
}

// One iteration: the listing and the first load of the point data set, and one walk over its
// pairs (the scatterplot walks them twice: its line's fit and its markers).
void BM_ListLoadAndWalkPoints(benchmark::State& state) {
    std::string path = WritePoints(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        model::DataSetEntryRec* head = nullptr;
        model::DataSetList::Load(path.c_str(), &head);
        model::HdfLoadDataSet(head ? head->name : "");
        double x = 0, y = 0, sum = 0;
        model::DmResetCaseCursor();
        while (model::DmNextCasePair(0, &x, 1, &y) == model::kStatusDone) sum += x + y;
        benchmark::DoNotOptimize(sum);
        model::DmReleaseCurrent();
        model::DataSetList::Free(head);
        model::HdfCleanUp();
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListAndFirstLoad(benchmark::State& state) { ListAndLoad(state, false); }
void BM_ListAndLoadFromFile(benchmark::State& state) { ListAndLoad(state, true); }

BENCHMARK(BM_ListAndFirstLoad)->Arg(100)->Arg(2000);
BENCHMARK(BM_ListAndLoadFromFile)->Arg(100)->Arg(2000);
BENCHMARK(BM_ListLoadAndWalkPoints)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
