// The current-matrix access layer: case reads, the outlier walk, labels and titles.
#include <algorithm>
#include <cstring>

#include "model/current_matrix.h"
#include "model/data_matrix_internal.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"
#include "platform/hostsvc/label_text.h"

namespace model {

namespace {

// Reads cases, outliers and texts from the current matrix. The case walks share the matrix's case
// cursor and move it on only after a successful read, so one walk continues where another stopped.
// DmVariableReader and DmNextCasePair avoid a full lookup for each value by remembering the value
// block read last, the first in the reader itself and the second in the matrix. Both fall back to
// slower single-value reads when no block is available.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;

DataMatrix* Current() { return DmGetCurrentMatrix(); }

bool CasesAtEnd(const DataMatrix& m) { return m.caseCursor >= DataMatrix::CaseCount(&m); }

bool IsColumn(const DataMatrix& m, int32_t col) { return col >= 0 && col < m.columns; }

// The host's label-text conversion over a whole text; null stays null.
char* Converted(char* text) {
    if (!text) return nullptr;
    // The length leaves out the terminating NUL, so only the characters of the text are converted.
    return hostsvc::LabelTextConvert(text, static_cast<int32_t>(std::strlen(text)));
}

}  // namespace

// ---- Case reads ----

int16_t DmGetValue(int32_t caseIndex, int32_t variable, double* out) {
    return DataMatrix::GetCaseValue(Current(), out, caseIndex, variable);
}

// Binds the reader to the matrix that is current now; a later DmSetCurrentMatrix does not redirect
// it, and the matrix must outlive it. The column store is remembered only if the variable is a
// numeric physical column of an untransposed matrix. In other cases the pointer stays null and the
// reads go through GetCaseValue.
DmVariableReader::DmVariableReader(int32_t variable) : matrix_(Current()), variable_(variable) {
    const DataMatrix* m = matrix_;
    if (m && !detail::IsTransposed(*m) && IsColumn(*m, variable) &&
        m->columnStore[variable].dataType == kDataTypeNumeric)
        store_ = m->columnStore;
}

// Get comes here when the row lies outside the remembered block or out is null. The first read
// always does, because the run starts empty.
int16_t DmVariableReader::GetOutsideRun(int32_t caseIndex, double* out) const {
    if (!store_) return DataMatrix::GetCaseValue(matrix_, out, caseIndex, variable_);
    // The row has to be checked before the block lookup, which is given no row count of its own.
    if (!out || !detail::InRange(caseIndex, matrix_->rows)) return Refused;
    if (caseIndex < first_ || caseIndex >= end_) {
        const auto column = static_cast<int16_t>(variable_);
        run_ = ColumnValueBlock(store_, caseIndex, column);
        if (!run_) {
            // With no block for this row the run is emptied, so the next Get comes back here
            // instead of reading through a null pointer.
            first_ = end_ = 0;
            *out = ColumnGetValue(store_, caseIndex, column);
            return Done;
        }
        // Rounds down to the first row of the block. If a block held 100 values, row 250 would
        // give first_ 200 and end_ 300, or end_ 260 in a matrix of 260 rows.
        first_ = caseIndex - caseIndex % kValuesPerBlock;
        // The cut at the row count keeps rows past the matrix out of the quick path in Get, which
        // makes no other range check.
        end_ = std::min(first_ + kValuesPerBlock, matrix_->rows);
    }
    *out = run_[caseIndex - first_];
    return Done;
}

int16_t DmNextCaseValue(int32_t variable, double* out) {
    DataMatrix* m = Current();
    if (!m || CasesAtEnd(*m)) return kEndOfCases;
    // A failed read leaves the cursor on the same case, so a loop has to stop on any status but
    // done or it will repeat that case.
    if (DataMatrix::GetCaseValue(m, out, m->caseCursor, variable) != Done) return Refused;
    ++m->caseCursor;
    return Done;
}

int16_t DmNextCaseTriple(int32_t a, double* aOut, int32_t b, double* bOut, int32_t c, double* cOut) {
    DataMatrix* m = Current();
    if (!m || CasesAtEnd(*m)) return kEndOfCases;
    int32_t row = m->caseCursor;
    // The reads stop at the first failure, so aOut and bOut may already be written when the call
    // is refused.
    if (DataMatrix::GetCaseValue(m, aOut, row, a) != Done || DataMatrix::GetCaseValue(m, bOut, row, b) != Done ||
        DataMatrix::GetCaseValue(m, cOut, row, c) != Done)
        return Refused;
    ++m->caseCursor;
    return Done;
}

int16_t DmNextCaseValues(double* out) {
    DataMatrix* m = Current();
    if (!m || CasesAtEnd(*m)) return kEndOfCases;
    if (DataMatrix::GetCaseValues(m, out, m->caseCursor) != Done) return Refused;
    ++m->caseCursor;
    return Done;
}

int16_t DmNextCaseWithLabel(char* label, int32_t a, double* aOut, int32_t b, double* bOut, int32_t c,
                            double* cOut) {
    DataMatrix* m = Current();
    if (!m) return kEndOfCases;
    // Tested before the end of the cases: without a name variable in status 2 the call is refused
    // even when no cases are left.
    if (!label || m->nameStatus != 2) return Refused;
    if (CasesAtEnd(*m)) return kEndOfCases;
    int32_t row = m->caseCursor;
    if (DataMatrix::GetCaseValue(m, aOut, row, a) != Done || DataMatrix::GetCaseValue(m, bOut, row, b) != Done)
        return Refused;
    // A negative c leaves cOut untouched.
    if (c >= 0 && DataMatrix::GetCaseValue(m, cOut, row, c) != Done) return Refused;
    // A case without a name gets an empty label, not the text of the case before.
    label[0] = '\0';
    if (char* name = DataMatrix::GetCaseString(m, row, m->nameVariable)) {
        std::strncpy(label, name, kLabelBufferSize - 1);
        // strncpy writes no NUL when the name fills the space, so the last byte is set by hand.
        label[kLabelBufferSize - 1] = '\0';
        util::MemFree(name);
    }
    hostsvc::LabelTextConvert(label, kLabelBufferSize);
    ++m->caseCursor;
    return Done;
}

namespace {

// The matrix's pair run set to the blocks of the two columns that hold the row; false (the run
// then empty) when a block is missing.
bool FillPairRun(DataMatrix& m, int32_t row, int32_t col1, int32_t col2) {
    DataMatrix::PairRun& run = m.pairRun;
    run.a = ColumnValueBlock(m.columnStore, row, static_cast<int16_t>(col1));
    run.b = ColumnValueBlock(m.columnStore, row, static_cast<int16_t>(col2));
    run.col1 = col1, run.col2 = col2;
    run.first = row - row % kValuesPerBlock;
    // If either block is missing the end becomes 0. No row is below it, so DmNextCasePair then
    // takes the slow path for each row.
    run.end = run.a && run.b ? std::min(run.first + kValuesPerBlock, m.rows) : 0;
    return run.end > 0;
}


// The pair of a case outside the matrix's pair run, the run set to its blocks.
[[gnu::noinline]] int16_t NextCasePairOutsideRun(DataMatrix& m, int32_t col1, double* out1, int32_t col2,
                                                 double* out2) {
    // The column check is made here only; the quick path relies on it because it accepts only the
    // same two columns.
    if (m.caseCursor >= m.rows || !IsColumn(m, col1) || !IsColumn(m, col2)) return kEndOfCases;
    const int32_t row = m.caseCursor++;
    // A reference, so it shows the run as FillPairRun leaves it below.
    const DataMatrix::PairRun& run = m.pairRun;
    if (!FillPairRun(m, row, col1, col2)) {
        if (out1) *out1 = ColumnGetValue(m.columnStore, row, static_cast<int16_t>(col1));
        if (out2) *out2 = ColumnGetValue(m.columnStore, row, static_cast<int16_t>(col2));
        return Done;
    }
    if (out1) *out1 = run.a[row - run.first];
    if (out2) *out2 = run.b[row - run.first];
    return Done;
}

}  // namespace

// A walk in row order reads most pairs from the run of the blocks it read last: a row inside the
// run is a row of the matrix, and the run's columns were checked when it was set.
int16_t DmNextCasePair(int32_t col1, double* out1, int32_t col2, double* out2) {
    DataMatrix* m = Current();
    if (!m) return kEndOfCases;
    const DataMatrix::PairRun& run = m->pairRun;
    const int32_t row = m->caseCursor;
    // A new matrix is zeroed and its run ends at 0, so the first call goes to the slow path. The
    // run holds bare block pointers and is good only while those blocks stay in place.
    if (run.col1 != col1 || run.col2 != col2 || row < run.first || row >= run.end)
        return NextCasePairOutsideRun(*m, col1, out1, col2, out2);
    m->caseCursor = row + 1;
    if (out1) *out1 = run.a[row - run.first];
    if (out2) *out2 = run.b[row - run.first];
    return Done;
}

int16_t DmFindCaseByKey(int32_t key, int32_t col1, double* out1, int32_t col2, double* out2, int32_t col3,
                        double* out3) {
    DataMatrix* m = Current();
    // Without a control variable its index is -1, which fails the column test and answers the end
    // of the cases.
    if (!m || !IsColumn(*m, m->controlVariable) || !IsColumn(*m, col1) || !IsColumn(*m, col2)) return kEndOfCases;
    if (col3 >= 0 && !IsColumn(*m, col3)) return kEndOfCases;
    auto control = static_cast<int16_t>(m->controlVariable);
    // The search starts at the case cursor, so rows already passed are not found again without a
    // reset.
    const int32_t row = ColumnFindValue(m->columnStore, control, m->caseCursor, m->rows, static_cast<double>(key));
    if (row >= 0) {
        if (out1) *out1 = ColumnGetValue(m->columnStore, row, static_cast<int16_t>(col1));
        if (out2) *out2 = ColumnGetValue(m->columnStore, row, static_cast<int16_t>(col2));
        if (col3 >= 0 && out3) *out3 = ColumnGetValue(m->columnStore, row, static_cast<int16_t>(col3));
        // Moving past the match lets repeated calls visit each match in turn. With the key in rows
        // 2 and 5, the cursor goes from 0 to 3, then to 6, and the third call finds none. A search
        // without a match leaves the cursor alone.
        m->caseCursor = row + 1;
        return Done;
    }
    return kEndOfCases;
}

int32_t DmGetCaseCursor() {
    DataMatrix* m = Current();
    // This is the row to be read next, not the one read last.
    return m ? m->caseCursor : -1;
}

int16_t DmGetCaseWeight(int32_t row, double* out) { return DataMatrix::GetCaseWeight(Current(), row, out); }

int16_t DmGetCellWeight(int32_t caseIndex, int32_t variable, double* out) {
    return DataMatrix::GetCaseCellWeight(Current(), out, caseIndex, variable);
}

// ---- Outliers ----

int16_t DmNextOutlier(int32_t* catnum, int32_t* grpnum, int16_t* outflg, double* value, char* label) {
    DataMatrix* m = Current();
    if (!m) return kEndOfOutliers;
    if (m->outlierCursor >= m->outlierEntryCount) return kEndOfOutliers;
    // The cursor stays on an entry that could not be read, as in the case walks.
    if (DataMatrix::GetOutlier(m, m->outlierCursor, catnum, grpnum, outflg, value, label) != Done) return Refused;
    ++m->outlierCursor;
    return Done;
}

// ---- Labels, titles and names ----

char* DmGetVariableName(int32_t n) { return Converted(DataMatrix::GetVariableName(Current(), n)); }
char* DmGetVariableNameConverted(int32_t n) { return Converted(DmGetVariableName(n)); }
char* DmGetCaseLabel(int32_t n) { return Converted(DataMatrix::GetCaseLabel(Current(), n)); }
char* DmGetCaseLabelConverted(int32_t n) { return Converted(DmGetCaseLabel(n)); }
char* DmGetGroupLabel(int32_t grpnum) { return Converted(DataMatrix::GetGroupLabel(Current(), grpnum)); }
char* DmGetControlCategoryLabel(int32_t i) { return Converted(DataMatrix::GetControlCategoryLabel(Current(), i)); }

int16_t DmSetControlCategoryLabel(int32_t i, const char* text) {
    return DataMatrix::SetControlCategoryLabel(Current(), i, text);
}

char* DmGetCaseWeightLabel() { return Converted(DataMatrix::GetCaseWeightLabel(Current())); }
char* DmGetVariableTitleRaw() { return DataMatrix::GetVariableTitle(Current()); }
char* DmGetVariableTitle() { return DmGetVariableTitleRaw(); }
char* DmGetCaseTitleRaw() { return DataMatrix::GetCaseTitle(Current()); }
char* DmGetCaseTitle() { return DmGetCaseTitleRaw(); }

int16_t DmVariableHasNoName(int32_t n) {
    char* name = DataMatrix::GetVariableName(Current(), n);
    if (!name) return 1;
    // The name is a copy fetched only to see whether there is one, so it is freed at once.
    util::MemFree(name);
    return 0;
}

}  // namespace model
