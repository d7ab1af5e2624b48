// The data matrix: life cycle, transposition, titles and labels, values and the
// per-variable attributes.
#include "model/data_matrix.h"

#include <cstring>

#include "model/data_matrix_internal.h"
#include "model/matrix_handles.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"

namespace model {

using detail::IsTransposed;
using detail::PoolCopyText;
using detail::InRange;

namespace {

// Creates, fills and destroys a data matrix whose cells live in a column store, with titles, row
// labels and row attributes held beside it. Transposing moves no cells: it changes a status, and
// the functions that speak of columns, rows or variables as the user sees them turn that status
// into a physical kind, row or column. They then call the general setters, which take the physical
// kind as given. Arrays for row labels and row attributes are allocated when first needed. Column
// types have to be set before values, because the single-value setters refuse a value whose type
// differs from the column's.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;


// Meant for a block with nothing chained behind it: the next pointer is dropped, not freed.
void ClearVarListBlock(VarListBlockRec& block) {
    for (int32_t& slot : block.slots) slot = kVarListUnused;
    block.next = nullptr;
}

// An array of `rows` shorts, every entry `value`; null when refused.
int16_t* NewRowShorts(int32_t rows, int16_t value) {
    auto* array = detail::PoolAllocArray<int16_t>(rows, detail::kShortWidth);
    if (array)
        for (int32_t i = 0; i < rows; ++i) array[i] = value;
    return array;
}

// Replaces *field by a copy of text; the old text stays when the copy fails.
int16_t ReplaceTextKeepingOld(char*& field, const char* text) {
    // The copy is made before the old text is freed, so text may even point into the text being
    // replaced.
    char* copy = PoolCopyText(text);
    if (!copy) return Refused;
    util::MemFree(field);
    field = copy;
    return Done;
}

void FreeRowLabels(DataMatrix& m) {
    if (!m.rowLabels) return;
    // The array has one entry for each physical row, so m.rows must still be the count it was
    // allocated with.
    for (int32_t i = 0; i < m.rows; ++i) util::MemFree(m.rowLabels[i]);
    util::MemFree(m.rowLabels);
    m.rowLabels = nullptr;
}

void FreeCategories(DataMatrix& m) {
    if (m.categoryLabels) {
        // The label array is as long as controlCategoryCount, so that count must not change before
        // the labels are freed.
        for (int32_t i = 0; i < m.controlCategoryCount; ++i) util::MemFree(m.categoryLabels[i]);
        util::MemFree(m.categoryLabels);
    }
    util::MemFree(m.categoryValues);
    m.categoryLabels = nullptr;
    m.categoryValues = nullptr;
}

void FreeOutliers(DataMatrix& m) {
    OutlierBlockRec* block = m.outlierBlocks;
    while (block) {
        // The link is saved first because it cannot be read once the block is freed.
        OutlierBlockRec* next = block->next;
        for (char* label : block->label) util::MemFree(label);
        util::MemFree(block);
        block = next;
    }
    m.outlierBlocks = nullptr;
}

void FreeCaseWeights(DataMatrix& m) {
    detail::FreeChain(m.caseWeights);
    m.caseWeights = nullptr;
    // Cleared along with the chain so that no position in freed memory is left behind.
    m.caseWeightCursor = {};
}

// The row index of a variable or case argument when it names a row of the store.
bool VariablesAreRows(const DataMatrix& m) { return IsTransposed(m); }

}  // namespace

// ---- Life cycle ----

DataMatrix* DataMatrix::Create(int32_t rows, int32_t columns) {
    // A matrix has at least one row and one column; smaller sizes give null.
    if (rows < 1 || columns < 1) return nullptr;
    auto* matrix = static_cast<DataMatrix*>(util::MemAlloc(sizeof(DataMatrix)));
    if (!matrix) return nullptr;
    // The defaults come before anything that can fail, because Destroy reads all the pointers and
    // lists of the matrix.
    InitDefaults(matrix);
    matrix->rows = rows;
    matrix->columns = columns;
    matrix->columnStore = ColumnStoreCreate(rows, columns);
    if (!matrix->columnStore) {
        // Destroy copes with the half-built matrix because InitDefaults has already nulled its
        // pointers and set up empty lists.
        Destroy(matrix);
        return nullptr;
    }
    return matrix;
}

// Treats the matrix as raw memory and frees nothing, so using it on a filled matrix would lose
// what that owns. Zeroing also leaves the cursors at the start and the pair run empty.
void DataMatrix::InitDefaults(DataMatrix* matrix) {
    std::memset(static_cast<void*>(matrix), 0, sizeof *matrix);
    matrix->systemMissing = 0.0;
    matrix->transposeStatus = kNotTransposed;
    // The first block of each list is part of the matrix itself, so the lists have room before
    // anything is allocated.
    matrix->xCapacity = matrix->yCapacity = matrix->zCapacity = kVarListBlockSlots;
    ClearVarListBlock(matrix->xList);
    ClearVarListBlock(matrix->yList);
    ClearVarListBlock(matrix->zList);
    // Index 0 is a real variable, so the absence of one has to be written as -1 after the zeroing.
    matrix->missingIndex = -1;
    matrix->controlVariable = -1;
    matrix->controlStatus = 1;
    matrix->nameVariable = -1;
    matrix->nameStatus = 1;
}

// Frees everything the matrix owns, then the matrix. It does not touch the current-matrix pointer;
// DmReleaseCurrent clears that itself.
void DataMatrix::Destroy(DataMatrix* matrix) {
    if (!matrix) return;
    // The handle is dropped first, so that it does not lead to a matrix that is being taken apart.
    MatrixHandleForget(matrix);
    DataMatrix& m = *matrix;
    ColumnStoreFree(m.columnStore, m.columns);
    util::MemFree(m.rowTitle);
    util::MemFree(m.columnTitle);
    FreeCaseWeights(m);
    util::MemFree(m.caseWeightLabel);
    ClearXVariables(matrix);
    ClearYVariables(matrix);
    ClearZVariables(matrix);
    FreeCategories(m);
    util::MemFree(m.rowDisplayTypes);
    util::MemFree(m.rowAxisFlags);
    FreeRowLabels(m);
    FreeGroups(matrix);
    FreeOutliers(m);
    util::MemFree(matrix);
}

// ---- Transposition and data types ----

int16_t DataMatrix::GetTransposeStatus(const DataMatrix* matrix) { return matrix ? matrix->transposeStatus : -1; }

// Becoming transposed is the one change that can fail: it needs numeric columns and the two row
// attribute arrays. The status is written last, so a refusal leaves the matrix as it was seen
// before.
int16_t DataMatrix::SetTransposeStatus(DataMatrix* matrix, int16_t status) {
    // The range test relies on kTransposed being the lowest status and kHeldUntransposed the
    // highest.
    if (!matrix || status < kTransposed || status > kHeldUntransposed) return Refused;
    DataMatrix& m = *matrix;
    if (status == m.transposeStatus) return Done;
    if (status != kTransposed) {
        // The row attribute arrays are kept, so transposing again later finds the display types
        // and axis flags set before.
        m.transposeStatus = status;
        return Done;
    }
    // One character column is enough to refuse. The test looks at the column types, not at the
    // present status.
    for (int32_t c = 0; c < m.columns; ++c)
        if (m.columnStore[c].dataType == kDataTypeCharacter) return Refused;
    // In a transposed matrix the variables are the rows, so each row needs a display type and an
    // axis flag. An array that exists already keeps its values.
    if (!m.rowDisplayTypes) m.rowDisplayTypes = NewRowShorts(m.rows, kDisplayTypeBar);
    if (!m.rowAxisFlags) m.rowAxisFlags = NewRowShorts(m.rows, kAxisFlagFirst);
    // If only one of the two allocations succeeds, its array stays with the matrix and is used by
    // the next attempt.
    if (!m.rowDisplayTypes || !m.rowAxisFlags) return Refused;
    m.transposeStatus = kTransposed;
    return Done;
}

int16_t DataMatrix::SetColumnDataType(DataMatrix* matrix, int32_t column, int16_t type) {
    // The column is a physical one, so types can be changed only while the matrix is not
    // transposed.
    if (!matrix || IsTransposed(*matrix) || !InRange(column, matrix->columns)) return Refused;
    if (type != kDataTypeCharacter && type != kDataTypeNumeric) return Refused;
    ColumnSetDataType(matrix->columnStore, static_cast<int16_t>(column), type);
    // A character column cannot be transposed, and the status records that. Setting the column
    // back to numeric does not undo it; SetTransposeStatus has to be called for that.
    if (type == kDataTypeCharacter) matrix->transposeStatus = kHeldUntransposed;
    return Done;
}

// ---- Titles and labels ----

int16_t DataMatrix::SetTitle(DataMatrix* matrix, const char* text, int16_t kind) {
    if (!matrix || !text) return Refused;
    if (kind == kKindColumn) return ReplaceTextKeepingOld(matrix->columnTitle, text);
    if (kind == kKindRow) return ReplaceTextKeepingOld(matrix->rowTitle, text);
    return Refused;
}

int16_t DataMatrix::SetColumnTitle(DataMatrix* matrix, const char* text) {
    if (!matrix) return Refused;
    // For a transposed matrix the column title the caller sees is the physical row title, and
    // SetRowTitle is the mirror image.
    return SetTitle(matrix, text, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::SetRowTitle(DataMatrix* matrix, const char* text) {
    if (!matrix) return Refused;
    return SetTitle(matrix, text, IsTransposed(*matrix) ? kKindColumn : kKindRow);
}

// The label status is 0 before the first attempt, 1 after a failed allocation and 2 once the array
// exists.
int16_t DataMatrix::AllocRowLabels(DataMatrix* matrix) {
    if (!matrix) return Refused;
    DataMatrix& m = *matrix;
    // Returning here protects labels already stored from being replaced by an empty array.
    if (m.rowLabelStatus == 2) return Done;
    m.rowLabels = detail::PoolAllocArray<char*>(m.rows, detail::kFarPointerWidth);
    if (!m.rowLabels) {
        m.rowLabelStatus = 1;
        return Refused;
    }
    // Rows without a label must read as null, because SetLabel and FreeRowLabels hand each entry
    // to MemFree.
    for (int32_t i = 0; i < m.rows; ++i) m.rowLabels[i] = nullptr;
    m.rowLabelStatus = 2;
    return Done;
}

int16_t DataMatrix::SetLabel(DataMatrix* matrix, const char* text, int32_t index, int16_t kind) {
    if (!matrix || !text) return Refused;
    DataMatrix& m = *matrix;
    if (kind == kKindColumn) {
        if (!InRange(index, m.columns)) return Refused;
        return ColumnSetName(m.columnStore, static_cast<int16_t>(index), text);
    }
    if (kind != kKindRow || !InRange(index, m.rows)) return Refused;
    // Allocation is tried from here only in status 0. After a failure, further labels are refused
    // until AllocRowLabels is called directly and succeeds.
    if (m.rowLabelStatus == 0) AllocRowLabels(matrix);
    if (m.rowLabelStatus != 2) return Refused;
    // The text is copied, so the caller keeps its own; SetLabels treats row labels differently.
    return ReplaceTextKeepingOld(m.rowLabels[index], text);
}

int16_t DataMatrix::SetColumnLabel(DataMatrix* matrix, const char* text, int32_t index) {
    if (!matrix) return Refused;
    return SetLabel(matrix, text, index, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::SetRowLabel(DataMatrix* matrix, const char* text, int32_t index) {
    if (!matrix) return Refused;
    return SetLabel(matrix, text, index, IsTransposed(*matrix) ? kKindColumn : kKindRow);
}

int16_t DataMatrix::SetLabels(DataMatrix* matrix, char** labels, int32_t count, int32_t first, int16_t kind) {
    if (!matrix || !labels || count < 0 || first < 0) return Refused;
    DataMatrix& m = *matrix;
    // Added in 64 bits because first + count can exceed the 32-bit range: 2147483647 + 1 would
    // overflow and could slip past the size check.
    int64_t end = static_cast<int64_t>(first) + count;
    if (kind == kKindColumn) {
        if (end > m.columns) return Refused;
        ColumnSetNames(m.columnStore, first, labels, count);
        return Done;
    }
    if (kind != kKindRow || end > m.rows) return Refused;
    if (m.rowLabelStatus == 0) AllocRowLabels(matrix);
    if (m.rowLabelStatus != 2) return Refused;
    for (int32_t i = 0; i < count; ++i) {
        util::MemFree(m.rowLabels[first + i]);
        // The matrix takes over the pointer itself without copying and frees it later with
        // MemFree. The caller must not free these texts, nor pass in ones the matrix already
        // holds, since the old entry is freed just before. The labels array itself stays with the
        // caller.
        m.rowLabels[first + i] = labels[i];
    }
    return Done;
}

int16_t DataMatrix::SetColumnLabels(DataMatrix* matrix, char** labels, int32_t count, int32_t first) {
    if (!matrix) return Refused;
    return SetLabels(matrix, labels, count, first, IsTransposed(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::SetRowLabels(DataMatrix* matrix, char** labels, int32_t count, int32_t first) {
    if (!matrix) return Refused;
    return SetLabels(matrix, labels, count, first, IsTransposed(*matrix) ? kKindColumn : kKindRow);
}

// ---- Values ----

int16_t DataMatrix::SetValue(DataMatrix* matrix, const void* data, int16_t type, int32_t row, int32_t column) {
    if (!matrix || !data || !InRange(row, matrix->rows) || !InRange(column, matrix->columns)) return Refused;
    int16_t columnType = matrix->columnStore[column].dataType;
    // The type tells how data is to be read, as text or as a double, so a mismatch has to be
    // refused before the casts below.
    if (type != columnType) return Refused;
    if (type == kDataTypeCharacter) return SetCharValue(matrix, static_cast<const char*>(data), row, column);
    if (type == kDataTypeNumeric) return SetNumericValue(matrix, *static_cast<const double*>(data), row, column);
    return Refused;
}

int16_t DataMatrix::SetCharValue(DataMatrix* matrix, const char* text, int32_t row, int32_t column) {
    if (!matrix || !InRange(row, matrix->rows) || !InRange(column, matrix->columns)) return Refused;
    // Text goes into character columns only; SetNumericValue has the opposite test.
    if (matrix->columnStore[column].dataType != kDataTypeCharacter) return Refused;
    return ColumnSetString(matrix->columnStore, matrix->rows, row, static_cast<int16_t>(column), text);
}

int16_t DataMatrix::SetNumericValue(DataMatrix* matrix, double value, int32_t row, int32_t column) {
    if (!matrix || !InRange(row, matrix->rows) || !InRange(column, matrix->columns)) return Refused;
    if (matrix->columnStore[column].dataType != kDataTypeNumeric) return Refused;
    // The store gets the system-missing value that the matrix holds at this moment along with the
    // number.
    ColumnSetValue(matrix->columnStore, row, static_cast<int16_t>(column), value, matrix->systemMissing);
    return Done;
}

// Writes a run of numbers along one physical row or column, always from its start. With 5 columns,
// a count of 3 for row 2 fills columns 0 to 2 and leaves 3 and 4 alone. A count of 0 with a valid
// index is accepted and changes nothing.
int16_t DataMatrix::SetValues(DataMatrix* matrix, const double* values, int32_t count, int32_t index,
                              int16_t kind) {
    if (!matrix || !values || count < 0) return Refused;
    DataMatrix& m = *matrix;
    if (kind == kKindRow) {
        // Count is checked against the other dimension: a row can take at most as many values as
        // there are columns.
        if (!InRange(index, m.rows) || count > m.columns) return Refused;
        for (int32_t c = 0; c < count; ++c)
            ColumnSetValue(m.columnStore, index, static_cast<int16_t>(c), values[c], m.systemMissing);
        return Done;
    }
    if (kind != kKindColumn || !InRange(index, m.columns) || count > m.rows) return Refused;
    for (int32_t r = 0; r < count; ++r)
        ColumnSetValue(m.columnStore, r, static_cast<int16_t>(index), values[r], m.systemMissing);
    return Done;
}

int16_t DataMatrix::SetCellWeight(DataMatrix* matrix, double weight, int32_t row, int32_t column) {
    if (!matrix || !InRange(row, matrix->rows) || !InRange(column, matrix->columns)) return Refused;
    return ColumnSetCellWeight(matrix->columnStore, matrix->rows, row, static_cast<int16_t>(column), weight);
}

// ---- Per-variable attributes ----

namespace {

// Sets one row attribute, allocating the row array (every entry `initial`) first.
int16_t SetRowAttribute(DataMatrix& m, int16_t*& array, int32_t row, int16_t value, int16_t initial) {
    // Checked before the allocation, so a wrong row does not leave a new array behind.
    if (!InRange(row, m.rows)) return Refused;
    // The array is passed by reference, so the new one is stored in the matrix and stays there.
    if (!array) array = NewRowShorts(m.rows, initial);
    if (!array) return Refused;
    array[row] = value;
    return Done;
}

}  // namespace

int16_t DataMatrix::SetDisplayType(DataMatrix* matrix, int32_t index, int16_t type, int16_t kind) {
    // Relies on the display types being consecutive, with line the lowest and bar the highest.
    if (!matrix || type < kDisplayTypeLine || type > kDisplayTypeBar) return Refused;
    // Row types may be set before the matrix is transposed; SetTransposeStatus keeps an array that
    // exists. Unset rows start as bar in both places, so it does not matter which one creates the
    // array.
    if (kind == kKindRow) return SetRowAttribute(*matrix, matrix->rowDisplayTypes, index, type, kDisplayTypeBar);
    if (kind != kKindColumn || !InRange(index, matrix->columns)) return Refused;
    ColumnSetDisplayType(matrix->columnStore, static_cast<int16_t>(index), type);
    return Done;
}

int16_t DataMatrix::SetAxisFlag(DataMatrix* matrix, int32_t index, int16_t flag, int16_t kind) {
    if (!matrix || (flag != kAxisFlagFirst && flag != kAxisFlagSecond)) return Refused;
    if (kind == kKindRow) return SetRowAttribute(*matrix, matrix->rowAxisFlags, index, flag, kAxisFlagFirst);
    if (kind != kKindColumn || !InRange(index, matrix->columns)) return Refused;
    ColumnSetAxisFlag(matrix->columnStore, static_cast<int16_t>(index), flag);
    return Done;
}

int16_t DataMatrix::SetVariableDisplayType(DataMatrix* matrix, int32_t index, int16_t type) {
    if (!matrix) return Refused;
    // A variable is a physical row once the matrix is transposed: variable 2 then sets entry 2 of
    // the row array, and otherwise the type of column 2.
    return SetDisplayType(matrix, index, type, VariablesAreRows(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::SetVariableAxisFlag(DataMatrix* matrix, int32_t index, int16_t flag) {
    if (!matrix) return Refused;
    return SetAxisFlag(matrix, index, flag, VariablesAreRows(*matrix) ? kKindRow : kKindColumn);
}

int16_t DataMatrix::GetSystemMissing(const DataMatrix* matrix, double* out) {
    if (!matrix || !out) return Refused;
    *out = matrix->systemMissing;
    return Done;
}

}  // namespace model
