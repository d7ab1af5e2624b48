// The current-matrix access layer: one process-wide current data matrix, read by
// series, category, group (layer) and case, with the transpose status applied.
#pragma once

#include <cmath>
#include <cstdint>

#include "model/data_matrix.h"

namespace model {

inline constexpr int16_t kEndOfCases = 7;     // a case walk has reached its end
inline constexpr int16_t kEndOfOutliers = 10; // the outlier walk has reached its end

// Without a current matrix every count answers -1, every getter null, -1 or 5, and the
// walks report their end value. Texts handed out are copies on the pool "KQ" that the
// caller releases with MemFree. The "next" functions read at their cursor and advance
// it only when the read succeeded.

// Current matrix.
void DmSetCurrentMatrix(DataMatrix* matrix);
DataMatrix* DmGetCurrentMatrix();
void DmReleaseCurrent();      // frees the data template and destroys the current matrix
void DmDumpAll();             // "datamtrx.dmp", then "datatemp.dmp"
DataMatrix* DmCopyCurrent();

// Counts.
int32_t DmCaseCount();
int32_t DmCaseCountB();
int32_t DmVariableCount();
int32_t DmVariableCountChecked();  // -1 with a name or control variable
int32_t DmSeriesCount();           // -1 with a name or control variable
int32_t DmCategoryCount();         // -1 with a name or control variable
int32_t DmTotalDimensionCount();
int32_t DmGroupCount();
int16_t DmGetSeriesPerGroup();
int32_t DmOutlierCount();
int32_t DmExtremeCount();
int16_t DmGroupVariableCount(int32_t group);
int32_t DmGetControlCategoryCount();

// Cursors and walks over the variable lists.
void DmResetCaseCursor();
void DmResetRowColumnLayerCursors();
void DmResetSeriesCursor();
void DmResetCategoryCursor();
void DmResetLayerCursor();
void DmResetValueCursor();
int32_t DmNextX();   // -1 at an unused slot or past the capacity
int32_t DmNextY();
int32_t DmNextZ();   // a -2 gap is answered like any entry
int32_t DmNextZB();
int32_t DmNextSeries();
int32_t DmNextCategory();
int32_t DmFirstLayer();  // first z entry of the next group; -1 at the end or without groups
void DmClearXList();
void DmClearYList();
void DmClearZList();
void DmClearSeriesList();
void DmClearCategoryList();
void DmClearGroups();
int16_t DmAddXVariable(int32_t v);
int16_t DmAddYVariable(int32_t v);
int16_t DmAddZVariable(int32_t v);
int16_t DmAddSeriesVariable(int32_t v);
int16_t DmAddCategoryVariable(int32_t v);
int16_t DmAddGroupVariable(int32_t v);  // 5 when the group flag is off
int16_t DmSetSeriesPerGroup(int16_t n);

// Case reads: 6, 5 for a failed read, 7 at the end of the cases (cursor unchanged).
int16_t DmGetValue(int32_t caseIndex, int32_t variable, double* out);
// One variable of the current matrix read case after case, the checks of the matrix and the
// variable made once: Get(caseIndex, out) answers what DmGetValue(caseIndex, variable, out)
// answers. It holds no data of its own and stays good while the current matrix keeps its
// cells and transpose status (a chart's passes over its series).
class DmVariableReader {
public:
    explicit DmVariableReader(int32_t variable);
    int16_t Get(int32_t caseIndex, double* out) const {
        if (caseIndex >= first_ && caseIndex < end_ && out) {
            *out = run_[caseIndex - first_];
            return kStatusDone;
        }
        return GetOutsideRun(caseIndex, out);
    }

private:
    int16_t GetOutsideRun(int32_t caseIndex, double* out) const;

    const DataMatrix* matrix_;
    int32_t variable_;
    const ColumnRec* store_ = nullptr;  // the column store, when the variable is a numeric column of rows of cases
    // The value block read last: rows first_ .. end_ - 1 (rows of the matrix) lie at
    // run_[row - first_]; none at first and for a transposed matrix.
    mutable const double* run_ = nullptr;
    mutable int32_t first_ = 0, end_ = 0;
};
int16_t DmNextCaseValue(int32_t variable, double* out);
int16_t DmNextCaseTriple(int32_t a, double* aOut, int32_t b, double* bOut, int32_t c, double* cOut);
int16_t DmNextCaseValues(double* out);  // one double per variable
// label receives at most 20 characters and a NUL (kLabelBufferSize bytes); c < 0 is not read.
int16_t DmNextCaseWithLabel(char* label, int32_t a, double* aOut, int32_t b, double* bOut, int32_t c,
                            double* cOut);
// By physical column; 7 at the end of the rows or for a column outside the matrix.
int16_t DmNextCasePair(int32_t col1, double* out1, int32_t col2, double* out2);
// By physical column from the case cursor to the first row whose control-variable value
// equals key; 7 when the rows run out, without a control variable or for a column
// outside the matrix (col3 < 0 is not read).
int16_t DmFindCaseByKey(int32_t key, int32_t col1, double* out1, int32_t col2, double* out2, int32_t col3,
                        double* out3);
int32_t DmGetCaseCursor();
int16_t DmGetCaseWeight(int32_t row, double* out);
int16_t DmGetCellWeight(int32_t caseIndex, int32_t variable, double* out);

// Outliers: 6, 5 for a failed read, 10 at the end of the stored entries.
int16_t DmNextOutlier(int32_t* catnum, int32_t* grpnum, int16_t* outflg, double* value, char* label);

// Labels, titles and names, passed through the host's label-text conversion.
char* DmGetVariableName(int32_t n);
char* DmGetVariableNameConverted(int32_t n);
char* DmGetCaseLabel(int32_t n);
char* DmGetCaseLabelConverted(int32_t n);
char* DmGetGroupLabel(int32_t grpnum);
char* DmGetControlCategoryLabel(int32_t i);
int16_t DmSetControlCategoryLabel(int32_t i, const char* text);
char* DmGetCaseWeightLabel();
char* DmGetVariableTitleRaw();  // not converted
char* DmGetVariableTitle();
char* DmGetCaseTitleRaw();
char* DmGetCaseTitle();
int16_t DmVariableHasNoName(int32_t n);  // 1 without a name, 0 with one

// Roles, statuses and attributes.
int32_t DmGetControlVariable();
int32_t DmGetNameVariable();
int16_t DmGetControlVariableStatus();
int16_t DmGetNameVariableStatus();
int16_t DmSetControlVariableStatus(int16_t s);
int16_t DmSetNameVariableStatus(int16_t s);
int32_t DmGetMissingIndex();
int16_t DmGetCaseWeightStatus();
int16_t DmIsTransposed();  // the transpose status: 1 transposed, 2 or 3 not; -1 without a matrix
int16_t DmSetTransposeStatus(int16_t s);
int16_t DmGetVariableDisplayType(int32_t n);
int16_t DmGetVariableAxisFlag(int32_t n);
int16_t DmSetVariableDisplayType(int32_t n, int16_t type);
int16_t DmSetVariableAxisFlag(int32_t n, int16_t flag);
int16_t DmGetSystemMissing(double* out);
// Whether a value read from the matrix counts as missing: the system-missing value, NaN or an
// infinity (no chart can place them).
inline bool DmValueMissing(double value, double systemMissing) {
    return value == systemMissing || !std::isfinite(value);
}
// Physical column; the system-missing value for a column without a non-missing value
// or outside the matrix, 0.0 without a current matrix.
double DmColumnMinimum(int32_t col);
double DmColumnMaximum(int32_t col);

// Data functions of the rendering core built on this layer.
void DataColumnMinMax(int32_t col, double* max, double* min);
double DataCaseWeight(int32_t weighting);  // weight of the case read last; 1.0 for weighting 0 or 1
int32_t DataCountMatchingRows(int32_t displayType);

// The names other subsystems use for some of these operations.
inline int32_t DmCellCount() { return DmGroupCount(); }
inline int16_t DmLayerCount() { return DmGetSeriesPerGroup(); }
inline int16_t DmGetSeriesCategoryValue(int32_t caseIndex, int32_t variable, double* out) {
    return DmGetCellWeight(caseIndex, variable, out);
}
inline int16_t DmNextValueRecord(int32_t* catnum, int32_t* grpnum, int16_t* outflg, double* value, char* label) {
    return DmNextOutlier(catnum, grpnum, outflg, value, label);
}
inline int16_t DmFreeVariableName(int32_t n) { return DmVariableHasNoName(n); }
inline int32_t DmNextRow() { return DmNextX(); }
inline int32_t DmNextColumn() { return DmNextY(); }
inline int32_t DmNextLayer() { return DmNextZ(); }
inline int32_t DmNextLayerB() { return DmNextZB(); }
inline void DmRestartRows() { DmClearXList(); }
inline void DmRestartColumns() { DmClearYList(); }
inline void DmRestartLayers() { DmClearZList(); }
inline void DmRestartSeries() { DmClearSeriesList(); }
inline void DmRestartCategories() { DmClearCategoryList(); }
inline char* DmGetRowTitle() { return DmGetVariableTitle(); }
inline char* DmGetRowTitleRaw() { return DmGetVariableTitleRaw(); }
inline char* DmGetColumnTitle() { return DmGetCaseTitle(); }
inline char* DmGetColumnTitleRaw() { return DmGetCaseTitleRaw(); }
inline char* DmGetValueLabelConverted(int32_t n) { return DmGetCaseLabelConverted(n); }

}  // namespace model
