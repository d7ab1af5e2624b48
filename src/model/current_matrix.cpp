// The current-matrix access layer: the current matrix, its counts, cursors and walks.
#include "model/current_matrix.h"

#include "model/data_matrix_internal.h"
#include "model/data_template.h"

namespace model {

using detail::IsTransposed;

namespace {

// Keeps one process-wide pointer to a data matrix and gives access to its counts, variable lists
// and attributes, largely by passing calls on to DataMatrix. Series and categories are not stored
// as such: the transpose status decides at each call whether series means the x list and
// categories the y list, or the reverse. The walks read at cursors held in the matrix itself, so
// two walks over one list share a position and a caller resets the cursor before starting.
// Grouping rests on the z list together with the series-per-group count and the group flag, which
// are set as a pair.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;

// DmSetCurrentMatrix only replaces this pointer and leaves the former matrix alive;
// DmReleaseCurrent is the call here that destroys what it points to.
DataMatrix* g_current = nullptr;

// False without a matrix, so the series functions then take the x route and the category functions
// the y route.
bool Transposed() { return g_current && IsTransposed(*g_current); }

// Case data (a name or a control variable) has no series or categories.
bool IsCaseData(const DataMatrix& m) { return m.nameVariable >= 0 || m.controlVariable >= 0; }

// One step of a walk over a variable list.
int32_t NextEntry(int32_t (*get)(const DataMatrix*, int32_t), int32_t DataMatrix::*cursor) {
    if (!g_current) return kVarListUnused;
    // The entry is read before the cursor moves. At an unused slot the cursor stays put, so
    // further calls keep answering the end value until the list grows or the cursor is reset.
    int32_t entry = get(g_current, g_current->*cursor);
    if (entry == kVarListUnused) return kVarListUnused;
    ++(g_current->*cursor);
    return entry;
}

}  // namespace

// ---- Current matrix ----

void DmSetCurrentMatrix(DataMatrix* matrix) { g_current = matrix; }
DataMatrix* DmGetCurrentMatrix() { return g_current; }

// The pointer is cleared after the matrix is destroyed, because later calls test it for null and
// would otherwise read freed memory.
void DmReleaseCurrent() {
    DtFree();
    DataMatrix::Destroy(g_current);
    g_current = nullptr;
}

void DmDumpAll() {
    DataMatrix::Dump(g_current);
    DtDump();
}

// The copy does not become the current matrix; the pointer returned is the caller's hold on it.
DataMatrix* DmCopyCurrent() { return DataMatrix::Copy(g_current); }

// ---- Counts ----

int32_t DmCaseCount() { return DataMatrix::CaseCount(g_current); }
int32_t DmCaseCountB() { return DmCaseCount(); }
int32_t DmVariableCount() { return DataMatrix::VariableCount(g_current); }

int32_t DmVariableCountChecked() {
    if (!g_current || IsCaseData(*g_current)) return -1;
    return DmVariableCount();
}

int32_t DmSeriesCount() {
    if (!g_current || IsCaseData(*g_current)) return -1;
    // With xCount 3 and yCount 5 this answers 3 series, or 5 once the matrix is transposed;
    // DmCategoryCount answers the other number.
    return Transposed() ? g_current->yCount : g_current->xCount;
}

int32_t DmCategoryCount() {
    if (!g_current || IsCaseData(*g_current)) return -1;
    return Transposed() ? g_current->xCount : g_current->yCount;
}

// Adds up all three list counts whatever their role, so the transpose status makes no difference
// and a name or control variable does not turn the answer into -1. Counts of 2, 1 and 3 give 6.
int32_t DmTotalDimensionCount() {
    if (!g_current) return -1;
    return g_current->xCount + g_current->yCount + g_current->zCount;
}

int32_t DmGroupCount() { return DataMatrix::GroupCount(g_current); }
int16_t DmGetSeriesPerGroup() { return DataMatrix::GetSeriesPerGroup(g_current); }
int32_t DmOutlierCount() { return DataMatrix::OutlierCount(g_current); }
int32_t DmExtremeCount() { return DataMatrix::ExtremeCount(g_current); }
int16_t DmGroupVariableCount(int32_t group) { return DataMatrix::GroupVariableCount(g_current, group); }
int32_t DmGetControlCategoryCount() { return DataMatrix::GetControlCategoryCount(g_current); }

// ---- Cursors and walks ----

void DmResetCaseCursor() {
    // The case reads of the access layer share this one cursor, so a reset rewinds whichever of
    // them is in progress.
    if (g_current) g_current->caseCursor = 0;
}

void DmResetRowColumnLayerCursors() {
    if (!g_current) return;
    g_current->xCursor = g_current->yCursor = g_current->zCursor = 0;
}

// The cursor is chosen by the transpose status at the time of the call. If the status changes
// between this reset and DmNextSeries, the walk runs over the other list, whose cursor was not
// reset here.
void DmResetSeriesCursor() {
    if (!g_current) return;
    (Transposed() ? g_current->yCursor : g_current->xCursor) = 0;
}

void DmResetCategoryCursor() {
    if (!g_current) return;
    (Transposed() ? g_current->xCursor : g_current->yCursor) = 0;
}

void DmResetLayerCursor() {
    if (g_current) g_current->zCursor = 0;
}

void DmResetValueCursor() {
    // DmNextOutlier reads at this cursor, so resetting the value walk restarts the outlier walk.
    if (g_current) g_current->outlierCursor = 0;
}

int32_t DmNextX() { return NextEntry(&DataMatrix::GetXVariable, &DataMatrix::xCursor); }
int32_t DmNextY() { return NextEntry(&DataMatrix::GetYVariable, &DataMatrix::yCursor); }
int32_t DmNextZ() { return NextEntry(&DataMatrix::GetZVariable, &DataMatrix::zCursor); }
int32_t DmNextZB() { return DmNextZ(); }
int32_t DmNextSeries() { return Transposed() ? DmNextY() : DmNextX(); }
int32_t DmNextCategory() { return Transposed() ? DmNextX() : DmNextY(); }

// Answers the first z entry of a group and steps the cursor over the rest of it. With
// seriesPerGroup 3 and z entries 10 to 15, the first call answers 10 and leaves the cursor at 3,
// the second answers 13 and leaves it at 6, and the third finds the end.
int32_t DmFirstLayer() {
    if (!g_current || g_current->groupFlag == 0) return kVarListUnused;
    int32_t first = DmNextZ();
    if (first == kVarListUnused) return kVarListUnused;
    // Counting starts at 1 because the first entry is already taken. A last group that is too
    // short stops the loop early, yet its first entry is still answered.
    for (int32_t k = 1; k < g_current->seriesPerGroup; ++k)
        if (DmNextZ() == kVarListUnused) break;
    return first;
}

void DmClearXList() {
    if (!g_current) return;
    DataMatrix::ClearXVariables(g_current);
    // Without this the next walk would start at the old position and miss entries newly added at
    // the front.
    g_current->xCursor = 0;
}

void DmClearYList() {
    if (!g_current) return;
    DataMatrix::ClearYVariables(g_current);
    g_current->yCursor = 0;
}

void DmClearZList() {
    if (!g_current) return;
    DataMatrix::ClearZVariables(g_current);
    g_current->zCursor = 0;
}

void DmClearSeriesList() { Transposed() ? DmClearYList() : DmClearXList(); }
void DmClearCategoryList() { Transposed() ? DmClearXList() : DmClearYList(); }

// Empties the z list, then switches grouping off: the count of 0 also clears the group flag and
// frees the groups.
void DmClearGroups() {
    DmClearZList();
    DmSetSeriesPerGroup(0);
}

int16_t DmAddXVariable(int32_t v) { return DataMatrix::AddXVariable(g_current, v); }
int16_t DmAddYVariable(int32_t v) { return DataMatrix::AddYVariable(g_current, v); }
int16_t DmAddZVariable(int32_t v) { return DataMatrix::AddZVariable(g_current, v); }
int16_t DmAddSeriesVariable(int32_t v) { return Transposed() ? DmAddYVariable(v) : DmAddXVariable(v); }
int16_t DmAddCategoryVariable(int32_t v) { return Transposed() ? DmAddXVariable(v) : DmAddYVariable(v); }

int16_t DmAddGroupVariable(int32_t v) {
    // DmSetSeriesPerGroup with a positive count has to come first, since that call turns the group
    // flag on.
    if (!g_current || g_current->groupFlag == 0) return Refused;
    return DmAddZVariable(v);
}

// Keeps count and flag in step: a positive n turns grouping on, 0 turns it off. The groups are
// freed on every accepted call, even when n is unchanged, so they have to be built after it.
int16_t DmSetSeriesPerGroup(int16_t n) {
    if (!g_current || n < 0) return Refused;
    DataMatrix::SetSeriesPerGroup(g_current, n);
    DataMatrix::SetGroupFlag(g_current, n > 0 ? 1 : 0);
    DataMatrix::FreeGroups(g_current);
    return Done;
}

// ---- Roles, statuses and attributes ----

int32_t DmGetControlVariable() { return DataMatrix::GetControlVariable(g_current); }
int32_t DmGetNameVariable() { return DataMatrix::GetNameVariable(g_current); }
int16_t DmGetControlVariableStatus() { return g_current ? g_current->controlStatus : -1; }
int16_t DmGetNameVariableStatus() { return g_current ? g_current->nameStatus : -1; }

int16_t DmSetControlVariableStatus(int16_t s) {
    if (!g_current) return Refused;
    // Statuses 0 and 2 are refused while no control variable is set. Status 1, the default for a
    // matrix without one, passes this test and goes on to DataMatrix.
    if ((s == 0 || s == 2) && g_current->controlVariable < 0) return Refused;
    return DataMatrix::SetControlStatus(g_current, s);
}

int16_t DmSetNameVariableStatus(int16_t s) {
    if (!g_current) return Refused;
    if ((s == 0 || s == 2) && g_current->nameVariable < 0) return Refused;
    return DataMatrix::SetNameStatus(g_current, s);
}

int32_t DmGetMissingIndex() { return g_current ? g_current->missingIndex : -1; }
int16_t DmGetCaseWeightStatus() { return DataMatrix::GetCaseWeightStatus(g_current); }
int16_t DmIsTransposed() { return DataMatrix::GetTransposeStatus(g_current); }
int16_t DmSetTransposeStatus(int16_t s) { return DataMatrix::SetTransposeStatus(g_current, s); }
int16_t DmGetVariableDisplayType(int32_t n) { return DataMatrix::GetVariableDisplayType(g_current, n); }
int16_t DmGetVariableAxisFlag(int32_t n) { return DataMatrix::GetVariableAxisFlag(g_current, n); }

int16_t DmSetVariableDisplayType(int32_t n, int16_t type) {
    return DataMatrix::SetVariableDisplayType(g_current, n, type);
}

int16_t DmSetVariableAxisFlag(int32_t n, int16_t flag) { return DataMatrix::SetVariableAxisFlag(g_current, n, flag); }
// Read for every point of a scatterplot's walk: kept apart from DataMatrix::GetSystemMissing, which
// answers the same.
int16_t DmGetSystemMissing(double* out) {
    if (!g_current || !out) return kStatusRefused;
    *out = g_current->systemMissing;
    return kStatusDone;
}

double DmColumnMinimum(int32_t col) {
    if (!g_current) return 0.0;
    // The index is a physical column and is not swapped for a transposed matrix.
    if (col < 0 || col >= g_current->columns) return g_current->systemMissing;
    double minimum = g_current->columnStore[col].minimum;
    // A column that has not recorded a minimum holds a marker value; it is replaced here so that
    // callers do not scale an axis by it.
    return minimum == kUnassignedMinimum ? g_current->systemMissing : minimum;
}

double DmColumnMaximum(int32_t col) {
    if (!g_current) return 0.0;
    if (col < 0 || col >= g_current->columns) return g_current->systemMissing;
    double maximum = g_current->columnStore[col].maximum;
    return maximum == kUnassignedMaximum ? g_current->systemMissing : maximum;
}

// ---- Data functions of the rendering core ----

void DataColumnMinMax(int32_t col, double* max, double* min) {
    if (max) *max = DmColumnMaximum(col);
    if (min) *min = DmColumnMinimum(col);
}

double DataCaseWeight(int32_t weighting) {
    if (!g_current || weighting == 0 || weighting == 1) return 1.0;
    double weight = 1.0;
    // Case reads move the cursor on after reading, so the case read last lies one before it:
    // cursor 5 means row 4. A failed weight read counts as weight 1.0.
    if (DmGetCaseWeight(g_current->caseCursor - 1, &weight) != Done) return 1.0;
    return weight;
}

// Walks the series from the start and therefore moves the series cursor; a series walk in progress
// in the caller loses its place.
int32_t DataCountMatchingRows(int32_t displayType) {
    int32_t series = DmSeriesCount();
    if (series < 0) return 0;
    DmResetSeriesCursor();
    int32_t matching = 0;
    for (int32_t i = 0; i < series; ++i) {
        int32_t v = DmNextSeries();
        // An unused slot does not move the cursor, so the remaining turns meet the same slot and
        // add nothing.
        if (v == kVarListUnused) continue;
        if (DmGetVariableDisplayType(v) == displayType) ++matching;
    }
    return matching;
}

}  // namespace model
