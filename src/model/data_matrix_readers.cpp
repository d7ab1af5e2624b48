// Readers of the data matrix: by physical row and column, and by case and variable
// with the transpose status applied.
#include "model/data_matrix.h"
#include "model/data_matrix_internal.h"
#include "model/model_memory_internal.h"

namespace model {

using detail::IsTransposed;
using detail::InRange;
using detail::PoolCopyText;

namespace {

// Answers questions about a matrix in two ways. One set of methods takes physical rows and
// columns, checks them, and reads the column store or the row arrays. The other takes cases and
// variables, looks at the transpose status, and passes the request to the first set with the
// indexes or the kind swapped where needed. Failure shows as a refused status, -1 or a null
// pointer, depending on the return type.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;


bool IsCell(const DataMatrix& m, int32_t row, int32_t column) {
    return InRange(row, m.rows) && InRange(column, m.columns);
}

// A row array may be absent, which gives the same -1 as a row out of range.
int16_t RowAttribute(const DataMatrix& m, const int16_t* array, int32_t n) {
    if (!array || !InRange(n, m.rows)) return -1;
    return array[n];
}

}  // namespace

// ---- By physical position ----

int16_t DataMatrix::GetValue(const DataMatrix* matrix, double* out, int32_t row, int32_t column) {
    if (!matrix || !out || !IsCell(*matrix, row, column)) return Refused;
    // A column that is not numeric is refused, and out is left untouched.
    if (matrix->columnStore[column].dataType != kDataTypeNumeric) return Refused;
    *out = ColumnGetValue(matrix->columnStore, row, static_cast<int16_t>(column));
    return Done;
}

char* DataMatrix::GetString(const DataMatrix* matrix, int32_t row, int32_t column) {
    if (!matrix || !IsCell(*matrix, row, column)) return nullptr;
    if (matrix->columnStore[column].dataType != kDataTypeCharacter) return nullptr;
    return ColumnGetString(matrix->columnStore, row, static_cast<int16_t>(column));
}

char* DataMatrix::GetCharValue(const DataMatrix* matrix, int32_t row, int32_t column) {
    return GetString(matrix, row, column);
}

int16_t DataMatrix::GetCellWeight(const DataMatrix* matrix, double* out, int32_t row, int32_t column) {
    if (!matrix || !out || !IsCell(*matrix, row, column)) return Refused;
    *out = ColumnGetCellWeight(matrix->columnStore, row, static_cast<int16_t>(column));
    return Done;
}

// The caller must give out room for one double per column when reading a row, or one per row when
// reading a column. Unlike GetValue, this does not test the data type of the columns it reads.
int16_t DataMatrix::GetValues(const DataMatrix* matrix, double* out, int32_t index, int16_t kind) {
    if (!matrix || !out) return Refused;
    const DataMatrix& m = *matrix;
    if (kind == kKindRow) {
        if (!InRange(index, m.rows)) return Refused;
        for (int32_t c = 0; c < m.columns; ++c) out[c] = ColumnGetValue(m.columnStore, index, static_cast<int16_t>(c));
        return Done;
    }
    if (kind != kKindColumn || !InRange(index, m.columns)) return Refused;
    for (int32_t r = 0; r < m.rows; ++r) out[r] = ColumnGetValue(m.columnStore, r, static_cast<int16_t>(index));
    return Done;
}

char* DataMatrix::GetLabel(const DataMatrix* matrix, int32_t n, int16_t kind) {
    if (!matrix) return nullptr;
    if (kind == kKindColumn) return InRange(n, matrix->columns) ? PoolCopyText(matrix->columnStore[n].name) : nullptr;
    // Row labels are given out only while the status is 2; column names depend on no status.
    if (kind != kKindRow || matrix->rowLabelStatus != 2 || !InRange(n, matrix->rows)) return nullptr;
    return PoolCopyText(matrix->rowLabels[n]);
}

char* DataMatrix::GetTitle(const DataMatrix* matrix, int16_t kind) {
    if (!matrix) return nullptr;
    if (kind == kKindColumn) return PoolCopyText(matrix->columnTitle);
    if (kind == kKindRow) return PoolCopyText(matrix->rowTitle);
    return nullptr;
}

// A row's setting comes from a separate array that may be absent, a column's from its own record.
int16_t DataMatrix::GetDisplayType(const DataMatrix* matrix, int32_t n, int16_t kind) {
    if (!matrix) return -1;
    if (kind == kKindRow) return RowAttribute(*matrix, matrix->rowDisplayTypes, n);
    if (kind != kKindColumn || !InRange(n, matrix->columns)) return -1;
    return matrix->columnStore[n].displayType;
}

int16_t DataMatrix::GetAxisFlag(const DataMatrix* matrix, int32_t n, int16_t kind) {
    if (!matrix) return -1;
    if (kind == kKindRow) return RowAttribute(*matrix, matrix->rowAxisFlags, n);
    if (kind != kKindColumn || !InRange(n, matrix->columns)) return -1;
    return matrix->columnStore[n].axisFlag;
}

int16_t DataMatrix::GetColumnDataType(const DataMatrix* matrix, int32_t n) {
    // In a transposed matrix the physical columns are cases, so a column has no variable type to
    // report; GetVariableDataType answers for both layouts.
    if (!matrix || IsTransposed(*matrix) || !InRange(n, matrix->columns)) return -1;
    return matrix->columnStore[n].dataType;
}

// ---- By case and variable ----

int32_t DataMatrix::VariableCount(const DataMatrix* matrix) {
    if (!matrix) return -1;
    // With 5 rows and 20 columns, a transposed matrix has 5 variables and 20 cases; otherwise it
    // has 20 variables and 5 cases.
    return IsTransposed(*matrix) ? matrix->rows : matrix->columns;
}

int32_t DataMatrix::CaseCount(const DataMatrix* matrix) {
    if (!matrix) return -1;
    return IsTransposed(*matrix) ? matrix->columns : matrix->rows;
}

int16_t DataMatrix::GetCaseValue(const DataMatrix* matrix, double* out, int32_t caseIndex, int32_t variable) {
    if (!matrix) return Refused;
    // Case 7 of variable 2 is read from row 2, column 7. The bounds are tested after this swap, so
    // each index meets its own limit.
    if (IsTransposed(*matrix)) return GetValue(matrix, out, variable, caseIndex);
    return GetValue(matrix, out, caseIndex, variable);
}

int16_t DataMatrix::GetCaseCellWeight(const DataMatrix* matrix, double* out, int32_t caseIndex, int32_t variable) {
    if (!matrix) return Refused;
    if (IsTransposed(*matrix)) return GetCellWeight(matrix, out, variable, caseIndex);
    return GetCellWeight(matrix, out, caseIndex, variable);
}

char* DataMatrix::GetCaseString(const DataMatrix* matrix, int32_t caseIndex, int32_t variable) {
    // Text is read only in the normal layout, in line with GetVariableDataType, which reports
    // transposed variables as numeric.
    if (!matrix || IsTransposed(*matrix)) return nullptr;
    return GetString(matrix, caseIndex, variable);
}

// In both layouts out needs room for VariableCount doubles, as a transposed case is a whole
// physical column with one value per row.
int16_t DataMatrix::GetCaseValues(const DataMatrix* matrix, double* out, int32_t caseIndex) {
    if (!matrix) return Refused;
    return GetValues(matrix, out, caseIndex, IsTransposed(*matrix) ? kKindColumn : kKindRow);
}

char* DataMatrix::GetVariableTitle(const DataMatrix* matrix) {
    if (!matrix) return nullptr;
    return GetTitle(matrix, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

char* DataMatrix::GetCaseTitle(const DataMatrix* matrix) {
    if (!matrix) return nullptr;
    return GetTitle(matrix, IsTransposed(*matrix) ? kKindColumn : kKindRow);
}

// Transposed variables take their names from the row labels, so the result is null there unless
// rowLabelStatus is 2.
char* DataMatrix::GetVariableName(const DataMatrix* matrix, int32_t n) {
    if (!matrix) return nullptr;
    return GetLabel(matrix, n, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

char* DataMatrix::GetCaseLabel(const DataMatrix* matrix, int32_t n) {
    if (!matrix) return nullptr;
    return GetLabel(matrix, n, IsTransposed(*matrix) ? kKindColumn : kKindRow);
}

// For a transposed matrix this reads the row array, and gives -1 when there is none.
int16_t DataMatrix::GetVariableDisplayType(const DataMatrix* matrix, int32_t n) {
    if (!matrix) return -1;
    return GetDisplayType(matrix, n, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::GetVariableAxisFlag(const DataMatrix* matrix, int32_t n) {
    if (!matrix) return -1;
    return GetAxisFlag(matrix, n, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::GetVariableDataType(const DataMatrix* matrix, int32_t n) {
    if (!matrix) return -1;
    // The variable number is not checked on this path; in the normal layout a bad one gives -1.
    if (IsTransposed(*matrix)) return kDataTypeNumeric;
    return InRange(n, matrix->columns) ? matrix->columnStore[n].dataType : -1;
}

}  // namespace model
