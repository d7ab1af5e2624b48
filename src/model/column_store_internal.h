// The column store of a data matrix: one ColumnRec per column with chained value,
// cell-weight and string blocks, and the running minimum and maximum of each column.
#pragma once

#include <cfloat>
#include <cstdint>

#include "model/chain_cursor_internal.h"

namespace model {

inline constexpr int16_t kDataTypeCharacter = 1;
inline constexpr int16_t kDataTypeNumeric = 2;
inline constexpr int16_t kDisplayTypeLine = 21;
inline constexpr int16_t kDisplayTypeArea = 22;
inline constexpr int16_t kDisplayTypeBar = 23;
inline constexpr int16_t kAxisFlagFirst = 16;
inline constexpr int16_t kAxisFlagSecond = 17;

inline constexpr int32_t kValuesPerBlock = 128;
inline constexpr int32_t kCellWeightsPerBlock = 16;
inline constexpr int32_t kStringsPerBlock = 32;

// Width of one column record in the engine's block-size accounting (1300 columns fit
// into one 65000-byte array).
inline constexpr int32_t kColumnRecWidth = 50;

// Minimum and maximum of a column that holds no value yet.
inline constexpr double kUnassignedMinimum = DBL_MAX;
inline constexpr double kUnassignedMaximum = -DBL_MAX;

// 128 doubles and the next block; also carries the matrix's case weights.
struct ValueBlockRec {
    double values[kValuesPerBlock];
    ValueBlockRec* next;
};

// 16 cell weights (1.0 when made) and the next block.
struct CellWeightBlockRec {
    double weights[kCellWeightsPerBlock];
    CellWeightBlockRec* next;
};

// 32 owned strings (null = none) and the next block.
struct StringBlockRec {
    char* strings[kStringsPerBlock];
    StringBlockRec* next;
};

struct ColumnRec {
    char* name;                 // owned; null = none
    int16_t dataType;           // 1 character, 2 numeric
    int16_t displayType;        // 21 line, 22 area, 23 bar
    int16_t axisFlag;           // 16 first scale axis, 17 second
    int32_t valueCapacity;      // value slots allocated
    ValueBlockRec* values;
    double minimum;             // DBL_MAX = unassigned
    double maximum;             // -DBL_MAX = unassigned
    int32_t cellWeightCapacity; // multiple of 16
    CellWeightBlockRec* cellWeights;
    int32_t stringCapacity;     // multiple of 32
    StringBlockRec* strings;
    // Where the last access of each chain ended (reading moves them too).
    mutable ChainCursor<ValueBlockRec> valueCursor;
    mutable ChainCursor<CellWeightBlockRec> cellWeightCursor;
    mutable ChainCursor<StringBlockRec> stringCursor;
};

// Creates `columns` columns of rows / 128 + 1 value blocks each. Null when the column
// array would pass the 65000-byte block limit (more than 1300 columns), when rows or
// columns are below 1, or when any allocation fails (nothing is left allocated).
ColumnRec* ColumnStoreCreate(int32_t rows, int32_t columns);

// Releases every block and string of each column, then the array. Null is ignored.
void ColumnStoreFree(ColumnRec* store, int32_t columns);

// The column-level functions below trust their callers' column and row indices (the
// matrix functions check them); a missing block reads as the chain's neutral value
// and is never written.

// Stores a copy of the text as the column's name; 5 for a null text, a text longer
// than 64999 characters or no memory (the old name then stays).
int16_t ColumnSetName(ColumnRec* store, int16_t col, const char* text);

// Takes over count name pointers as the names of columns first.., releasing the old.
void ColumnSetNames(ColumnRec* store, int32_t first, char** names, int32_t count);

void ColumnSetDataType(ColumnRec* store, int16_t col, int16_t type);
void ColumnSetDisplayType(ColumnRec* store, int16_t col, int16_t type);
void ColumnSetAxisFlag(ColumnRec* store, int16_t col, int16_t flag);

// Stores the value and widens the column's minimum and maximum unless it is systemMissing.
void ColumnSetValue(ColumnRec* store, int32_t row, int16_t col, double value, double systemMissing);
double ColumnGetValue(const ColumnRec* store, int32_t row, int16_t col);  // 0.0 when the block is missing
// The values of the block that holds the row (kValuesPerBlock of them, the row's at row % kValuesPerBlock);
// null when the block is missing.
const double* ColumnValueBlock(const ColumnRec* store, int32_t row, int16_t col);
// The first row of from..end-1 whose value (as ColumnGetValue reads it) equals `value`; -1 when none.
int32_t ColumnFindValue(const ColumnRec* store, int16_t col, int32_t from, int32_t end, double value);

// The first cell weight of a column allocates rows / 16 + 1 blocks, every weight 1.0.
// 5 when the blocks cannot be had (none kept) or the row's block is missing.
int16_t ColumnSetCellWeight(ColumnRec* store, int32_t rows, int32_t row, int16_t col, double weight);
double ColumnGetCellWeight(const ColumnRec* store, int32_t row, int16_t col);  // 1.0 when none
bool ColumnStoreHasCellWeights(const ColumnRec* store, int32_t columns);

// The first string of a column allocates rows / 32 + 1 blocks of empty slots. The old
// string of the slot is released; a null text leaves the slot empty (6); 5 when the
// blocks or the copy cannot be had (the slot then stays empty).
int16_t ColumnSetString(ColumnRec* store, int32_t rows, int32_t row, int16_t col, const char* text);
char* ColumnGetString(const ColumnRec* store, int32_t row, int16_t col);  // a copy on "KQ", or null

// Copies every column of source into target, a store of the same shape. False when a
// store is null or any name, cell weight or string cannot be copied.
bool ColumnStoreCopy(const ColumnRec* source, ColumnRec* target, int32_t columns, int32_t rows,
                     double systemMissing);

}  // namespace model
