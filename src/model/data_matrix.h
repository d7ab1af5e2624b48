// The data matrix: all the data of one chart (values through the column store, titles,
// labels, weights, variable lists, groups, outliers, control and name variables).
#pragma once

#include <cstdint>

#include "model/column_store_internal.h"

namespace model {

inline constexpr int16_t kStatusDone = 6;     // success
inline constexpr int16_t kStatusRefused = 5;  // failure

inline constexpr int16_t kTransposed = 1;
inline constexpr int16_t kNotTransposed = 2;
inline constexpr int16_t kHeldUntransposed = 3;  // a column was made a character column

inline constexpr int16_t kKindColumn = 1;  // the `kind` argument: column, column title
inline constexpr int16_t kKindRow = 2;     // row, row title

inline constexpr int32_t kVarListBlockSlots = 128;
inline constexpr int32_t kOutliersPerBlock = 16;
inline constexpr int32_t kVarListUnused = -1;
inline constexpr int32_t kVarListGap = -2;   // an absent member of a group of the z list
inline constexpr int16_t kOutlierExtreme = 2;
inline constexpr int32_t kLabelBufferSize = 21;  // 20 characters and a NUL

// 128 variable indices (-1 unused, -2 a gap in a z-list group) and the next block.
struct VarListBlockRec {
    int32_t slots[kVarListBlockSlots];
    VarListBlockRec* next;
};

struct GroupEntryRec {
    int32_t grpnum;  // -1 when unset
    char* label;     // owned; null = none
};

// 16 outlier entries stored column-wise and the next block.
struct OutlierBlockRec {
    int32_t catnum[kOutliersPerBlock];  // -1 when unset
    int32_t grpnum[kOutliersPerBlock];  // -1 when unset
    int16_t outflg[kOutliersPerBlock];  // -1; 2 an extreme, anything else an outlier
    double value[kOutliersPerBlock];
    char* label[kOutliersPerBlock];     // owned; null = none
    OutlierBlockRec* next;
};

// Answers of the matrix functions: 6 done, 5 refused (bad argument, missing array or
// flag, no memory; the matrix then stays as it was). Counts and getters answer -1 or
// null without a matrix. Strings handed out are copies on the pool "KQ" that the
// caller releases with MemFree; setters store copies unless said otherwise.
struct DataMatrix {
    int32_t rows;
    int32_t columns;
    double systemMissing;
    char* rowTitle;
    char* columnTitle;
    int16_t rowLabelStatus;       // 0 none, 1 array could not be allocated, 2 present
    char** rowLabels;             // `rows` owned labels, null where none
    int32_t caseWeightCapacity;   // multiple of 128
    int16_t caseWeightStatus;     // 0 none, 2 after the first weight; 3 or 4 from the loader
    char* caseWeightLabel;
    ValueBlockRec* caseWeights;
    int16_t transposeStatus;      // 1 transposed, 2 not, 3 held untransposed
    ColumnRec* columnStore;
    int32_t xCount, yCount, zCount;
    int32_t xCapacity, yCapacity, zCapacity;
    VarListBlockRec xList;        // column indices: the series
    VarListBlockRec yList;        // row indices: the categories
    VarListBlockRec zList;        // the series of the groups
    int32_t controlCategoryCount;
    int16_t groupFlag;
    int32_t groupCount;
    int16_t seriesPerGroup;
    GroupEntryRec* groupTable;
    int32_t outlierCapacity;      // multiple of 16
    int32_t outlierEntryCount;
    int32_t outlierCount;         // entries whose outflg is not 2
    int32_t extremeCount;         // entries whose outflg is 2
    OutlierBlockRec* outlierBlocks;
    double* categoryValues;
    char** categoryLabels;
    int32_t missingIndex;
    int32_t controlVariable;
    int16_t controlStatus;        // 2 = a control variable is in use
    int32_t nameVariable;
    int16_t nameStatus;           // 2 = a name variable is in use
    int16_t* rowDisplayTypes;
    int16_t* rowAxisFlags;
    int32_t caseCursor;
    int32_t xCursor;
    int32_t yCursor;
    int32_t zCursor;
    int32_t outlierCursor;
    mutable ChainCursor<ValueBlockRec> caseWeightCursor;  // where the last case-weight access ended
    // Where the last read of each variable list ended: the walks read a list slot after slot.
    mutable ChainCursor<const VarListBlockRec> xListCursor, yListCursor, zListCursor;
    // The value blocks of the last pair of columns read case by case (DmNextCasePair): rows
    // first .. end - 1 of columns col1 and col2 lie at a[row - first] and b[row - first]. It
    // holds no data of its own (empty at first: end 0), and the blocks last as long as the matrix.
    struct PairRun {
        int32_t col1, col2, first, end;
        const double* a;
        const double* b;
    };
    PairRun pairRun;

    // Life cycle.
    static DataMatrix* Create(int32_t rows, int32_t columns);  // null for a size below 1 or no memory
    static void InitDefaults(DataMatrix* matrix);
    static void Destroy(DataMatrix* matrix);                   // null is ignored
    // A deep copy (the missing index stays -1), or null with nothing left allocated.
    static DataMatrix* Copy(const DataMatrix* matrix);
    static int16_t Dump(const DataMatrix* matrix);             // writes "datamtrx.dmp"; 0 when not written

    // Transposition and data types.
    static int16_t GetTransposeStatus(const DataMatrix* matrix);
    static int16_t SetTransposeStatus(DataMatrix* matrix, int16_t status);
    static int16_t SetColumnDataType(DataMatrix* matrix, int32_t column, int16_t type);

    // Titles and labels.
    static int16_t SetTitle(DataMatrix* matrix, const char* text, int16_t kind);
    static int16_t SetColumnTitle(DataMatrix* matrix, const char* text);
    static int16_t SetRowTitle(DataMatrix* matrix, const char* text);
    static int16_t AllocRowLabels(DataMatrix* matrix);
    static int16_t SetLabel(DataMatrix* matrix, const char* text, int32_t index, int16_t kind);
    static int16_t SetColumnLabel(DataMatrix* matrix, const char* text, int32_t index);
    static int16_t SetRowLabel(DataMatrix* matrix, const char* text, int32_t index);
    // Takes over `count` label pointers (no copy); refused when the range passes the end.
    static int16_t SetLabels(DataMatrix* matrix, char** labels, int32_t count, int32_t first, int16_t kind);
    static int16_t SetColumnLabels(DataMatrix* matrix, char** labels, int32_t count, int32_t first);
    static int16_t SetRowLabels(DataMatrix* matrix, char** labels, int32_t count, int32_t first);

    // Values by physical row and column. Type 1 (a text) for character columns, type 2
    // (a double) for numeric ones; any other combination is refused.
    static int16_t SetValue(DataMatrix* matrix, const void* data, int16_t type, int32_t row, int32_t column);
    static int16_t SetCharValue(DataMatrix* matrix, const char* text, int32_t row, int32_t column);
    static int16_t SetNumericValue(DataMatrix* matrix, double value, int32_t row, int32_t column);
    static int16_t SetValues(DataMatrix* matrix, const double* values, int32_t count, int32_t index, int16_t kind);
    static int16_t SetCellWeight(DataMatrix* matrix, double weight, int32_t row, int32_t column);

    // Per-variable attributes (kind 1 a column, kind 2 a row).
    static int16_t SetDisplayType(DataMatrix* matrix, int32_t index, int16_t type, int16_t kind);
    static int16_t SetAxisFlag(DataMatrix* matrix, int32_t index, int16_t flag, int16_t kind);
    static int16_t SetVariableDisplayType(DataMatrix* matrix, int32_t index, int16_t type);
    static int16_t SetVariableAxisFlag(DataMatrix* matrix, int32_t index, int16_t flag);

    // Variable lists.
    static int16_t AddXVariable(DataMatrix* matrix, int32_t v);  // v >= 0
    static int16_t AddYVariable(DataMatrix* matrix, int32_t v);  // v >= 0
    static int16_t AddZVariable(DataMatrix* matrix, int32_t v);  // any value (-2 a gap)
    static int16_t GrowXVariables(DataMatrix* matrix);
    static int16_t GrowYVariables(DataMatrix* matrix);
    static int16_t GrowZVariables(DataMatrix* matrix);
    static int16_t SetXVariable(DataMatrix* matrix, int32_t i, int32_t v);
    static int16_t SetYVariable(DataMatrix* matrix, int32_t i, int32_t v);
    static int16_t SetZVariable(DataMatrix* matrix, int32_t i, int32_t v);
    static int32_t GetXVariable(const DataMatrix* matrix, int32_t i);  // -1 outside 0..capacity-1
    static int32_t GetYVariable(const DataMatrix* matrix, int32_t i);
    static int32_t GetZVariable(const DataMatrix* matrix, int32_t i);
    static int32_t XVariableCount(const DataMatrix* matrix);
    static int32_t YVariableCount(const DataMatrix* matrix);
    static int32_t ZVariableCount(const DataMatrix* matrix);
    static void ClearXVariables(DataMatrix* matrix);
    static void ClearYVariables(DataMatrix* matrix);
    static void ClearZVariables(DataMatrix* matrix);
    static int16_t PadGroupVariables(DataMatrix* matrix, int32_t group, int16_t present);

    // Groups.
    static int16_t SetGroupFlag(DataMatrix* matrix, int16_t flag);
    static int16_t SetSeriesPerGroup(DataMatrix* matrix, int16_t n);
    static int16_t GetSeriesPerGroup(const DataMatrix* matrix);  // -1 when the group flag is off
    static int32_t GroupCount(const DataMatrix* matrix);
    static int16_t GroupVariableCount(const DataMatrix* matrix, int32_t group);
    static int16_t AllocGroups(DataMatrix* matrix, int32_t n);
    static int16_t SetGroupEntry(DataMatrix* matrix, int32_t index, int32_t grpnum, const char* text);
    static char* GetGroupLabel(const DataMatrix* matrix, int32_t grpnum);
    static void FreeGroups(DataMatrix* matrix);

    // Outliers.
    static int16_t AddOutlier(DataMatrix* matrix, int32_t catnum, int32_t grpnum, int16_t outflg, double value,
                              const char* text);
    static int16_t GrowOutliers(DataMatrix* matrix);
    static int16_t SetOutlier(DataMatrix* matrix, int32_t i, int32_t catnum, int32_t grpnum, int16_t outflg,
                              double value, const char* text);
    // label receives at most 20 characters and a NUL (kLabelBufferSize bytes).
    static int16_t GetOutlier(const DataMatrix* matrix, int32_t i, int32_t* catnum, int32_t* grpnum,
                              int16_t* outflg, double* value, char* label);
    static int32_t OutlierCount(const DataMatrix* matrix);
    static int32_t ExtremeCount(const DataMatrix* matrix);

    // Control and name variables, control categories.
    static int16_t SetControlVariable(DataMatrix* matrix, int32_t v);
    static int16_t SetNameVariable(DataMatrix* matrix, int32_t v);
    static int32_t GetControlVariable(const DataMatrix* matrix);
    static int32_t GetNameVariable(const DataMatrix* matrix);
    static int16_t SetControlStatus(DataMatrix* matrix, int16_t s);
    static int16_t SetNameStatus(DataMatrix* matrix, int16_t s);
    // Refused for n < 0, and for a new count once the category arrays exist (they are sized by it).
    static int16_t SetControlCategoryCount(DataMatrix* matrix, int32_t n);
    static int32_t GetControlCategoryCount(const DataMatrix* matrix);
    static int16_t SetControlCategory(DataMatrix* matrix, int32_t i, double value, const char* text);
    static int16_t SetControlCategoryLabel(DataMatrix* matrix, int32_t i, const char* text);
    static char* GetControlCategoryLabel(const DataMatrix* matrix, int32_t i);

    // Case weights (rows only; refused on a transposed matrix).
    static int16_t AllocCaseWeights(DataMatrix* matrix);
    static int16_t SetCaseWeight(DataMatrix* matrix, int32_t row, double w);
    static int16_t GetCaseWeight(const DataMatrix* matrix, int32_t row, double* out);
    static int16_t GetCaseWeightStatus(const DataMatrix* matrix);
    static int16_t SetCaseWeightStatus(DataMatrix* matrix, int16_t s);
    static int16_t SetCaseWeightLabel(DataMatrix* matrix, const char* text);
    static char* GetCaseWeightLabel(const DataMatrix* matrix);

    static int16_t GetSystemMissing(const DataMatrix* matrix, double* out);

    // Readers by physical position.
    static int16_t GetValue(const DataMatrix* matrix, double* out, int32_t row, int32_t column);
    static char* GetString(const DataMatrix* matrix, int32_t row, int32_t column);
    static char* GetCharValue(const DataMatrix* matrix, int32_t row, int32_t column);  // = GetString
    static int16_t GetCellWeight(const DataMatrix* matrix, double* out, int32_t row, int32_t column);
    static int16_t GetValues(const DataMatrix* matrix, double* out, int32_t index, int16_t kind);
    static char* GetLabel(const DataMatrix* matrix, int32_t n, int16_t kind);
    static char* GetTitle(const DataMatrix* matrix, int16_t kind);
    static int16_t GetDisplayType(const DataMatrix* matrix, int32_t n, int16_t kind);
    static int16_t GetAxisFlag(const DataMatrix* matrix, int32_t n, int16_t kind);
    static int16_t GetColumnDataType(const DataMatrix* matrix, int32_t n);

    // Readers by case and variable (the transpose status applied).
    static int32_t VariableCount(const DataMatrix* matrix);
    static int32_t CaseCount(const DataMatrix* matrix);
    static int16_t GetCaseValue(const DataMatrix* matrix, double* out, int32_t caseIndex, int32_t variable);
    static int16_t GetCaseCellWeight(const DataMatrix* matrix, double* out, int32_t caseIndex, int32_t variable);
    static char* GetCaseString(const DataMatrix* matrix, int32_t caseIndex, int32_t variable);
    static int16_t GetCaseValues(const DataMatrix* matrix, double* out, int32_t caseIndex);
    static char* GetVariableTitle(const DataMatrix* matrix);
    static char* GetCaseTitle(const DataMatrix* matrix);
    static char* GetVariableName(const DataMatrix* matrix, int32_t n);
    static char* GetCaseLabel(const DataMatrix* matrix, int32_t n);
    static int16_t GetVariableDisplayType(const DataMatrix* matrix, int32_t n);
    static int16_t GetVariableAxisFlag(const DataMatrix* matrix, int32_t n);
    static int16_t GetVariableDataType(const DataMatrix* matrix, int32_t n);
};

}  // namespace model
