// Chart files: a chart of 12 series over 1000 categories saved (header, data-matrix block,
// records, backup) and opened again (header, data block, records into a new context). One
// iteration is one save and one reopening.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "files/chart_file.h"
#include "files/chart_template_save.h"
#include "files/data_block.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/chart_context.h"
#include "util/memory.h"

namespace {

using model::DataMatrix;

constexpr int32_t kSeries = 12;
constexpr int32_t kCategories = 1000;

// The copy includes the terminating null, so "c1" takes 3 bytes, and it comes from util::MemAlloc
// like the arrays that will hold it.
char* Copy(const std::string& s) {
    char* p = static_cast<char*>(util::MemAlloc(s.size() + 1));
    std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

// Rows are the categories and columns the series. Each row is also registered as a Y variable and
// each column as an X variable. The caller owns the result and hands it to DataMatrix::Destroy.
DataMatrix* MakeMatrix() {
    DataMatrix* m = DataMatrix::Create(kCategories, kSeries);
    DataMatrix::AllocRowLabels(m);
    for (int32_t c = 0; c < kCategories; ++c) {
        DataMatrix::SetRowLabel(m, ("c" + std::to_string(c + 1)).c_str(), c);
        DataMatrix::AddYVariable(m, c);
    }
    for (int32_t s = 0; s < kSeries; ++s) {
        DataMatrix::SetColumnLabel(m, ("series " + std::to_string(s + 1)).c_str(), s);
        DataMatrix::AddXVariable(m, s);
        // Each series is a sine wave of height 20 around 50 + 10 * s, so series 0 stays within 30
        // to 70 and series 11 within 140 to 180.
        for (int32_t c = 0; c < kCategories; ++c)
            DataMatrix::SetNumericValue(m, 50 + 10 * s + 20 * std::sin(c * 0.05 + s), c, s);
    }
    return m;
}

// A line chart's records: legend entries and category labels of the matrix.
void FillChart(render::ChartContextRec& c) {
    c.header->chartType = render::ChartType::Line;
    render::LegendRec& l = *c.legend;
    l.entryCount = kSeries;
    // An array of pointers, not of records: every slot up to entryCount gets its own separately
    // allocated entry in the loop below.
    l.entries = static_cast<render::LegendEntryRec**>(util::MemAlloc(sizeof(void*) * kSeries));
    for (int32_t s = 0; s < kSeries; ++s) {
        l.entries[s] = static_cast<render::LegendEntryRec*>(util::MemAlloc(sizeof(render::LegendEntryRec)));
        *l.entries[s] = render::LegendEntryRec{Copy("series " + std::to_string(s + 1)), nullptr};
    }
    render::CategoryAxisRec& a = *c.categoryAxis;
    // The count has to match the number of pointers filled below. The labels repeat the matrix's
    // row labels, "c1" to "c1000".
    a.labfullcount = kCategories;
    a.labfull = static_cast<char**>(util::MemAlloc(sizeof(char*) * kCategories));
    for (int32_t i = 0; i < kCategories; ++i) a.labfull[i] = Copy("c" + std::to_string(i + 1));
}

void BM_SaveAndReopen12x1000(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "chart_file_bench";
    std::filesystem::create_directories(dir);
    const std::string name = (dir / "chart.cht").string();
    // The matrix and the filled chart are built once, before the loop, so their cost stays out of
    // the timing.
    DataMatrix* matrix = MakeMatrix();
    model::DmSetCurrentMatrix(matrix);
    render::ChartContextRec* chart = render::ChartContextAlloc(0);
    FillChart(*chart);
    for (auto _ : state) {
        // The previous iteration ended by destroying the matrix that was current then, so the
        // source matrix must be made current again before saving.
        model::DmSetCurrentMatrix(matrix);
        if (files::ChartTemplateSave(name.c_str(), *chart) != files::kSaveDone) {
            state.SkipWithError("the chart was not saved");
            break;
        }
        render::ChartType type = render::ChartType::Line;
        int32_t status = 0;
        int16_t fromFile = 0;
        // The three reads share one FILE and follow the file's order: header, data block, then
        // records. The data block is tried only when the open gave a file and a zero status.
        FILE* f = files::ChartFileOpenRead(name.c_str(), &type, &fromFile, &status);
        if (!f || status != 0 || files::ChartDataBlockRead(f) != model::kStatusDone) {
            files::ChartFileCloseRead(f);
            state.SkipWithError("the chart was not reopened");
            break;
        }
        // The records go into a second context, so the source chart stays unchanged for the next
        // save.
        render::ChartContextRec* reopened = render::ChartContextAlloc(0);
        files::ChartFileReadByVersion(f, *reopened, &status);
        files::ChartFileCloseRead(f);
        benchmark::DoNotOptimize(reopened->categoryAxis->labfullcount);
        render::ChartContextFree(reopened);
        // Destroys the matrix that the data block read left current. Without this, every iteration
        // would leave another 12 by 1000 matrix behind.
        DataMatrix::Destroy(model::DmGetCurrentMatrix());
    }
    // The current matrix is cleared first, so that it does not point at a matrix destroyed below.
    model::DmSetCurrentMatrix(nullptr);
    render::ChartContextFree(chart);
    DataMatrix::Destroy(matrix);
    std::filesystem::remove_all(dir);
}

BENCHMARK(BM_SaveAndReopen12x1000)->Unit(benchmark::kMillisecond);

}  // namespace
