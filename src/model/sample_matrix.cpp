// The sample data matrix: 200 rows and 4 columns of made-up values.
#include "model/sample_matrix.h"

#include <cstdlib>
#include <initializer_list>

#include "model/current_matrix.h"
#include "model/data_matrix.h"

namespace model {

namespace {

// Builds a small demonstration matrix of fixed size: it is created, filled cell by cell, made
// current and dumped, in that order. When filling fails, the new matrix is destroyed and the
// current one stays in place.
constexpr int32_t kSampleRows = 200;
constexpr int32_t kSampleColumns = 4;

bool FillSample(DataMatrix* matrix, bool random) {
    for (int32_t v : {3, 2, 1, 0})
        if (DataMatrix::AddXVariable(matrix, v) != kStatusDone) return false;
    if (DataMatrix::SetTitle(matrix, "COLUMN TITLE", kKindColumn) != kStatusDone ||
        DataMatrix::SetTitle(matrix, "ROW TITLE", kKindRow) != kStatusDone)
        return false;
    for (int32_t i = 0; i < kSampleRows; ++i) {
        for (int32_t j = 0; j < kSampleColumns; ++j) {
            // Without random values the cells follow a pattern: row 5, column 1 gives (5 * 2) % 6
            // + 0.1 = 4.1.
            double value = random ? std::rand() / 10.0 : ((i * (j + 1)) % 6) + 0.1;
            if (DataMatrix::SetValue(matrix, &value, kDataTypeNumeric, i, j) != kStatusDone) return false;
        }
    }
    return true;
}

}  // namespace

int16_t DmMakeSampleMatrix(int16_t randomFlag) {
    DataMatrix* matrix = DataMatrix::Create(kSampleRows, kSampleColumns);
    if (!matrix) return kStatusRefused;
    if (!FillSample(matrix, randomFlag != 0)) {
        DataMatrix::Destroy(matrix);
        return kStatusRefused;
    }
    // Comes after the complete fill, so a half-filled matrix does not become current here.
    DmSetCurrentMatrix(matrix);
    DmDumpAll();
    return kStatusDone;
}

}  // namespace model
