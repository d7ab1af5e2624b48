// The data matrix's column store: filling and reading a matrix cell by cell, in the host data
// loader's order (row by row) and column by column, numbers, texts and cell weights.
#include "model/data_matrix.h"
#include "util/memory.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using model::DataMatrix;

struct Shape {
    int32_t rows;
    int32_t columns;
};

Shape ShapeOf(const benchmark::State& state) {
    return {static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1))};
}

// Visits every cell, row by row (each row across all columns) or column by column.
template <class Visit>
void ForEachCell(Shape s, bool byRow, Visit visit) {
    if (byRow) {
        for (int32_t r = 0; r < s.rows; ++r)
            for (int32_t c = 0; c < s.columns; ++c) visit(r, c);
        return;
    }
    for (int32_t c = 0; c < s.columns; ++c)
        for (int32_t r = 0; r < s.rows; ++r) visit(r, c);
}

// Per iteration: a new matrix (its columns character ones when asked), `fill` at every cell,
// then the sum of `read` over every cell, in the same order.
template <class Fill, class Read>
void FillAndRead(benchmark::State& state, bool byRow, bool texts, Fill fill, Read read) {
    Shape s = ShapeOf(state);
    for (auto _ : state) {
        DataMatrix* m = DataMatrix::Create(s.rows, s.columns);
        if (texts)
            for (int32_t c = 0; c < s.columns; ++c) DataMatrix::SetColumnDataType(m, c, model::kDataTypeCharacter);
        ForEachCell(s, byRow, [m, &fill](int32_t r, int32_t c) { fill(m, r, c); });
        double sum = 0.0;
        ForEachCell(s, byRow, [m, &read, &sum](int32_t r, int32_t c) { sum += read(m, r, c); });
        benchmark::DoNotOptimize(sum);
        DataMatrix::Destroy(m);
    }
    state.SetItemsProcessed(state.iterations() * s.rows * s.columns);
}

void Numbers(benchmark::State& state, bool byRow) {
    FillAndRead(
        state, byRow, false,
        [](DataMatrix* m, int32_t r, int32_t c) { DataMatrix::SetNumericValue(m, r * 0.5 + c, r, c); },
        [](DataMatrix* m, int32_t r, int32_t c) {
            double v = 0.0;
            DataMatrix::GetValue(m, &v, r, c);
            return v;
        });
}

void BM_FillAndReadByRow(benchmark::State& state) { Numbers(state, true); }
void BM_FillAndReadByColumn(benchmark::State& state) { Numbers(state, false); }
// Square matrices, and tall ones of as many cells, where a row's block lies far down its chain.
BENCHMARK(BM_FillAndReadByRow)->Args({250, 1000})->Args({1000, 1000})->Args({100000, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndReadByColumn)->Args({250, 1000})->Args({1000, 1000})->Args({100000, 10})->Unit(benchmark::kMillisecond);

// Character columns and cell weights, row by row: each cell a text and a weight, read back.
void BM_TextsAndWeightsByRow(benchmark::State& state) {
    FillAndRead(
        state, true, true,
        [](DataMatrix* m, int32_t r, int32_t c) {
            DataMatrix::SetCharValue(m, "cell", r, c);
            DataMatrix::SetCellWeight(m, 2.0, r, c);
        },
        [](DataMatrix* m, int32_t r, int32_t c) {
            util::MemFree(DataMatrix::GetString(m, r, c));
            double w = 0.0;
            DataMatrix::GetCellWeight(m, &w, r, c);
            return w;
        });
}
BENCHMARK(BM_TextsAndWeightsByRow)->Args({250, 100})->Args({1000, 100})->Args({10000, 10})->Unit(benchmark::kMillisecond);

}  // namespace
