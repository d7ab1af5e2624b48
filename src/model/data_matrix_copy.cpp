// The deep copy of a data matrix.
#include <cstring>
#include <initializer_list>

#include "model/data_matrix.h"
#include "model/data_matrix_internal.h"
#include "model/model_memory_internal.h"

namespace model {

using detail::PoolCopyText;

namespace {

// A null source counts as success and leaves the target untouched, so an absent text stays absent.
// False can only mean that the pool gave no copy, and each caller passes it straight up to Copy.
bool CopyText(const char* from, char*& to) {
    if (!from) return true;
    to = PoolCopyText(from);
    return to != nullptr;
}

// Status 1 means that the source has no label array, so it is treated like 0 and the target keeps
// the status it was created with.
bool CopyRowLabels(const DataMatrix& from, DataMatrix& to) {
    if (from.rowLabelStatus != 2) return true;
    if (DataMatrix::AllocRowLabels(&to) != kStatusDone) return false;
    for (int32_t i = 0; i < from.rows; ++i)
        if (!CopyText(from.rowLabels[i], to.rowLabels[i])) return false;
    return true;
}

// The stored weights are copied whatever the transpose status, so that a transposed
// matrix keeps its weights.
bool CopyCaseWeights(const DataMatrix& from, DataMatrix& to) {
    if (!from.caseWeights) return true;
    for (int32_t row = 0; row < from.rows; ++row) {
        double w = 1.0;
        // A row without a readable stored weight is skipped rather than given the 1.0, so the copy
        // does not gain a weight that the source never had.
        if (!detail::ReadStoredCaseWeight(from, row, &w)) continue;
        if (!detail::StoreCaseWeight(to, row, w)) return false;
    }
    return true;
}

bool CopyGroups(const DataMatrix& from, DataMatrix& to) {
    if (!from.groupTable) return true;
    if (DataMatrix::AllocGroups(&to, from.groupCount) != kStatusDone) return false;
    for (int32_t i = 0; i < from.groupCount; ++i) {
        to.groupTable[i].grpnum = from.groupTable[i].grpnum;
        if (!CopyText(from.groupTable[i].label, to.groupTable[i].label)) return false;
    }
    return true;
}

// The entries are added again one by one, so AddOutlier builds the blocks and the counts of the
// copy, and no block pointer is shared with the source.
bool CopyOutliers(const DataMatrix& from, DataMatrix& to) {
    for (int32_t i = 0; i < from.outlierEntryCount; ++i) {
        int32_t catnum = -1, grpnum = -1;
        int16_t outflg = -1;
        double value = 0.0;
        char label[kLabelBufferSize];
        if (DataMatrix::GetOutlier(&from, i, &catnum, &grpnum, &outflg, &value, label) != kStatusDone) return false;
        // An empty buffer is passed on as null, which stores no label instead of an owned empty
        // string.
        const char* text = label[0] ? label : nullptr;
        if (DataMatrix::AddOutlier(&to, catnum, grpnum, outflg, value, text) != kStatusDone) return false;
    }
    return true;
}

bool CopyCategories(const DataMatrix& from, DataMatrix& to) {
    if (!from.categoryValues || !from.categoryLabels) return true;
    int32_t n = from.controlCategoryCount;
    to.categoryValues = detail::PoolAllocArray<double>(n, detail::kDoubleWidth);
    to.categoryLabels = detail::PoolAllocArray<char*>(n, detail::kFarPointerWidth);
    // The pointers are cleared before either allocation is checked: on failure the half-built copy
    // goes to Destroy, which must not meet uninitialised label pointers.
    if (to.categoryLabels)
        for (int32_t i = 0; i < n; ++i) to.categoryLabels[i] = nullptr;
    if (!to.categoryValues || !to.categoryLabels) return false;
    std::memcpy(to.categoryValues, from.categoryValues, static_cast<size_t>(n) * sizeof(double));
    for (int32_t i = 0; i < n; ++i)
        if (!CopyText(from.categoryLabels[i], to.categoryLabels[i])) return false;
    return true;
}

bool CopyRowShorts(const int16_t* from, int16_t*& to, int32_t rows) {
    if (!from) return true;
    to = detail::PoolAllocArray<int16_t>(rows, detail::kShortWidth);
    if (!to) return false;
    std::memcpy(to, from, static_cast<size_t>(rows) * sizeof(int16_t));
    return true;
}

// Fills a freshly created matrix of the same size and stops at the first failure. What was
// allocated by then already hangs on the target, so the caller can release it as a whole.
bool CopyInto(const DataMatrix& from, DataMatrix& to) {
    to.systemMissing = from.systemMissing;
    to.transposeStatus = from.transposeStatus;
    to.controlCategoryCount = from.controlCategoryCount;
    to.controlVariable = from.controlVariable;
    to.controlStatus = from.controlStatus;
    to.nameVariable = from.nameVariable;
    to.nameStatus = from.nameStatus;
    to.groupFlag = from.groupFlag;
    to.seriesPerGroup = from.seriesPerGroup;
    if (!CopyText(from.rowTitle, to.rowTitle) || !CopyText(from.columnTitle, to.columnTitle)) return false;
    if (!CopyRowLabels(from, to) || !CopyCaseWeights(from, to)) return false;
    if (!CopyText(from.caseWeightLabel, to.caseWeightLabel)) return false;
    // Set only after the weights are stored, so that a 3 or 4 from the loader is the status that
    // remains, whatever storing them did to it.
    to.caseWeightStatus = from.caseWeightStatus;
    if (!ColumnStoreCopy(from.columnStore, to.columnStore, from.columns, from.rows, from.systemMissing)) return false;
    for (detail::VarList list : {detail::VarList::X, detail::VarList::Y, detail::VarList::Z})
        if (!detail::CopyVarList(from, to, list)) return false;
    if (!CopyGroups(from, to) || !CopyOutliers(from, to) || !CopyCategories(from, to)) return false;
    return CopyRowShorts(from.rowDisplayTypes, to.rowDisplayTypes, from.rows) &&
           CopyRowShorts(from.rowAxisFlags, to.rowAxisFlags, from.rows);
}

}  // namespace

// Create fixes the size, which the row loops of the helpers rely on, and CopyInto fills in the
// rest. If that fails, Destroy releases the partial copy, its texts and arrays included, so the
// caller gets either a complete matrix or null.
DataMatrix* DataMatrix::Copy(const DataMatrix* matrix) {
    if (!matrix) return nullptr;
    DataMatrix* copy = Create(matrix->rows, matrix->columns);
    if (!copy) return nullptr;
    if (CopyInto(*matrix, *copy)) return copy;
    Destroy(copy);
    return nullptr;
}

}  // namespace model
