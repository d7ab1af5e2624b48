// The column store of a data matrix: chained value, cell-weight and string blocks.
#include "model/column_store_internal.h"

#include <algorithm>
#include <cmath>

#include <cstring>

#include "model/data_matrix.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"

namespace model {

using detail::ChainBlockAt;
using detail::FreeChain;
using detail::MakeChain;
using detail::PoolCopyText;

namespace {

inline constexpr int64_t kNameLimitWithNul = util::kBlockLimit;  // 64999 characters and the NUL

// The widest column array that the block limit lets through is still one block of the memory layer.
static_assert(util::kBlockLimit / kColumnRecWidth * sizeof(ColumnRec) + util::kMemHeaderSize <=
              util::kMemRequestLimit);

// Zeroing does two jobs: unset rows read 0.0, and the null next pointer ends the chain at this
// block.
ValueBlockRec* NewValueBlock() {
    auto* block = static_cast<ValueBlockRec*>(util::MemAlloc(sizeof(ValueBlockRec)));
    if (block) std::memset(block, 0, sizeof *block);
    return block;
}

CellWeightBlockRec* NewCellWeightBlock() {
    auto* block = static_cast<CellWeightBlockRec*>(util::MemAlloc(sizeof(CellWeightBlockRec)));
    if (!block) return nullptr;
    // An unset cell must weigh 1.0, so this block is filled by hand instead of being zeroed, and
    // its next pointer has to be cleared separately.
    for (double& w : block->weights) w = 1.0;
    block->next = nullptr;
    return block;
}

StringBlockRec* NewStringBlock() {
    auto* block = static_cast<StringBlockRec*>(util::MemAlloc(sizeof(StringBlockRec)));
    if (block) std::memset(block, 0, sizeof *block);
    return block;
}

// The strings go first, because FreeChain releases the blocks that hold the only pointers to them.
void FreeStringChain(StringBlockRec* block) {
    for (StringBlockRec* b = block; b; b = b->next)
        for (char* s : b->strings) util::MemFree(s);
    FreeChain(block);
}

bool AllocCellWeights(ColumnRec& column, int32_t rows) {
    // The division rounds down and one block is added, so there is always at least one: 40 rows
    // give 3 blocks with 48 slots, and 48 rows give 4 blocks with 64.
    int32_t blocks = rows / kCellWeightsPerBlock + 1;
    column.cellWeights = MakeChain<CellWeightBlockRec>(blocks, NewCellWeightBlock);
    // The cursor may still name a block of an earlier chain, so it is reset with the new one.
    // AllocStrings does the same.
    column.cellWeightCursor = {};
    if (!column.cellWeights) return false;
    column.cellWeightCapacity = blocks * kCellWeightsPerBlock;
    return true;
}

bool AllocStrings(ColumnRec& column, int32_t rows) {
    // The same rule with 32 slots a block: 100 rows give 4 blocks, which is 128 slots.
    int32_t blocks = rows / kStringsPerBlock + 1;
    column.strings = MakeChain<StringBlockRec>(blocks, NewStringBlock);
    column.stringCursor = {};
    if (!column.strings) return false;
    column.stringCapacity = blocks * kStringsPerBlock;
    return true;
}

void InitColumn(ColumnRec& column) {
    // Clears the pointers and cursors, so that ColumnStoreFree can handle a column whose chains
    // were never made.
    column = ColumnRec{};
    column.dataType = kDataTypeNumeric;
    column.displayType = kDisplayTypeBar;
    column.axisFlag = kAxisFlagFirst;
    // The limits start reversed, so that the first finite value, say 5.0, lies below one and above
    // the other and becomes both.
    column.minimum = kUnassignedMinimum;
    column.maximum = kUnassignedMaximum;
}

// Copies the values of one chain into another of the same length.
void CopyValueBlocks(const ValueBlockRec* from, ValueBlockRec* to) {
    for (; from && to; from = from->next, to = to->next) std::memcpy(to->values, from->values, sizeof from->values);
}

// Expects a target column without strings, since AllocStrings sets a new chain without releasing
// an old one. When a copy fails, the strings made so far stay in the column and are released with
// its store.
bool CopyStrings(const ColumnRec& from, ColumnRec& to, int32_t rows) {
    if (!AllocStrings(to, rows)) return false;
    const StringBlockRec* a = from.strings;
    for (StringBlockRec* b = to.strings; a && b; a = a->next, b = b->next) {
        for (int32_t k = 0; k < kStringsPerBlock; ++k) {
            if (!a->strings[k]) continue;
            b->strings[k] = PoolCopyText(a->strings[k]);
            if (!b->strings[k]) return false;
        }
    }
    return true;
}

bool CopyCellWeights(const ColumnRec& from, ColumnRec& to, int32_t rows) {
    if (!AllocCellWeights(to, rows)) return false;
    const CellWeightBlockRec* a = from.cellWeights;
    for (CellWeightBlockRec* b = to.cellWeights; a && b; a = a->next, b = b->next)
        std::memcpy(b->weights, a->weights, sizeof a->weights);
    return true;
}

}  // namespace

ColumnRec* ColumnStoreCreate(int32_t rows, int32_t columns) {
    if (rows < 0) return nullptr;
    auto* store = detail::PoolAllocArray<ColumnRec>(columns, kColumnRecWidth);
    if (!store) return nullptr;
    // Even 0 rows get one block of 128 slots; 128 rows get two blocks.
    int32_t blocks = rows / kValuesPerBlock + 1;
    // All columns are initialised before any chain is made. If a later allocation fails,
    // ColumnStoreFree walks the whole array and must find null pointers in the columns not yet
    // reached.
    for (int32_t c = 0; c < columns; ++c) InitColumn(store[c]);
    for (int32_t c = 0; c < columns; ++c) {
        store[c].values = MakeChain<ValueBlockRec>(blocks, NewValueBlock);
        if (!store[c].values) {
            ColumnStoreFree(store, columns);
            return nullptr;
        }
        store[c].valueCapacity = blocks * kValuesPerBlock;
    }
    return store;
}

void ColumnStoreFree(ColumnRec* store, int32_t columns) {
    if (!store) return;
    for (int32_t c = 0; c < columns; ++c) {
        ColumnRec& column = store[c];
        util::MemFree(column.name);
        FreeStringChain(column.strings);
        FreeChain(column.values);
        FreeChain(column.cellWeights);
    }
    util::MemFree(store);
}

int16_t ColumnSetName(ColumnRec* store, int16_t col, const char* text) {
    // The copy is made before the old name is released, so a failure leaves the old name in place
    // and text may even be that old name.
    char* copy = PoolCopyText(text, kNameLimitWithNul);
    if (!copy) return kStatusRefused;
    util::MemFree(store[col].name);
    store[col].name = copy;
    return kStatusDone;
}

// The column takes over each string itself, not a copy, so the caller must not free it afterwards.
// The array of pointers stays with the caller, and a null entry leaves its column without a name.
void ColumnSetNames(ColumnRec* store, int32_t first, char** names, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        util::MemFree(store[first + i].name);
        store[first + i].name = names[i];
    }
}

void ColumnSetDataType(ColumnRec* store, int16_t col, int16_t type) { store[col].dataType = type; }
void ColumnSetDisplayType(ColumnRec* store, int16_t col, int16_t type) { store[col].displayType = type; }
void ColumnSetAxisFlag(ColumnRec* store, int16_t col, int16_t flag) { store[col].axisFlag = flag; }

void ColumnSetValue(ColumnRec* store, int32_t row, int16_t col, double value, double systemMissing) {
    ColumnRec& column = store[col];
    ValueBlockRec* block = ChainBlockAt(column.values, row, kValuesPerBlock, column.valueCursor);
    if (block) block->values[row % kValuesPerBlock] = value;
    // The extremes are of the values a chart can place: NaN and the infinities count as missing.
    if (value == systemMissing || !std::isfinite(value)) return;
    // Two separate tests, because the first value has to set both ends. The range only widens:
    // overwriting a maximum of 9 with 4 leaves the maximum at 9.
    if (value < column.minimum) column.minimum = value;
    if (value > column.maximum) column.maximum = value;
}

double ColumnGetValue(const ColumnRec* store, int32_t row, int16_t col) {
    const ColumnRec& column = store[col];
    const ValueBlockRec* block = ChainBlockAt(column.values, row, kValuesPerBlock, column.valueCursor);
    return block ? block->values[row % kValuesPerBlock] : 0.0;
}

// The pointer is to the start of the block, not to the row: row 130 gives the second block, with
// its value at index 2. It points into the store and must not be used after the store is freed.
const double* ColumnValueBlock(const ColumnRec* store, int32_t row, int16_t col) {
    const ColumnRec& column = store[col];
    const ValueBlockRec* block = ChainBlockAt(column.values, row, kValuesPerBlock, column.valueCursor);
    return block ? block->values : nullptr;
}

int32_t ColumnFindValue(const ColumnRec* store, int16_t col, int32_t from, int32_t end, double value) {
    const ColumnRec& column = store[col];
    // The loop has no step of its own, as the inner loop moves row on to the next block. A
    // negative start counts as row 0.
    for (int32_t row = std::max(from, 0); row < end;) {
        const ValueBlockRec* block = ChainBlockAt(column.values, row, kValuesPerBlock, column.valueCursor);
        if (!block) return value == 0.0 ? row : -1;  // the rows past the chain read 0.0
        // For row 300, base is 256 and stop is 384 or end, whichever is less, so the chain is
        // consulted once per block and not once per row.
        const int32_t base = row / kValuesPerBlock * kValuesPerBlock;
        const int32_t stop = std::min(end, base + kValuesPerBlock);
        for (; row < stop; ++row)
            if (block->values[row - base] == value) return row;
    }
    return -1;
}

int16_t ColumnSetCellWeight(ColumnRec* store, int32_t rows, int32_t row, int16_t col, double weight) {
    ColumnRec& column = store[col];
    // The first weight makes the chain for all rows of the column, so rows must be the matrix's
    // row count and not the row being set.
    if (!column.cellWeights && !AllocCellWeights(column, rows)) return kStatusRefused;
    CellWeightBlockRec* block = ChainBlockAt(column.cellWeights, row, kCellWeightsPerBlock, column.cellWeightCursor);
    if (!block) return kStatusRefused;
    block->weights[row % kCellWeightsPerBlock] = weight;
    return kStatusDone;
}

double ColumnGetCellWeight(const ColumnRec* store, int32_t row, int16_t col) {
    const ColumnRec& column = store[col];
    const CellWeightBlockRec* block =
        ChainBlockAt(column.cellWeights, row, kCellWeightsPerBlock, column.cellWeightCursor);
    return block ? block->weights[row % kCellWeightsPerBlock] : 1.0;
}

// Tells whether a weight chain exists, not whether a weight differs from 1.0; storing 1.0 in one
// cell is enough to make this true.
bool ColumnStoreHasCellWeights(const ColumnRec* store, int32_t columns) {
    if (!store) return false;
    for (int32_t c = 0; c < columns; ++c)
        if (store[c].cellWeights) return true;
    return false;
}

int16_t ColumnSetString(ColumnRec* store, int32_t rows, int32_t row, int16_t col, const char* text) {
    ColumnRec& column = store[col];
    if (!column.strings && !AllocStrings(column, rows)) return kStatusRefused;
    StringBlockRec* block = ChainBlockAt(column.strings, row, kStringsPerBlock, column.stringCursor);
    if (!block) return kStatusRefused;
    char*& slot = block->strings[row % kStringsPerBlock];
    // The slot is emptied before the copy, so a failed copy leaves null and not a pointer to freed
    // text. Unlike in ColumnSetName, text must not be the string already in this slot.
    util::MemFree(slot);
    slot = nullptr;
    if (!text) return kStatusDone;
    slot = PoolCopyText(text);
    return slot ? kStatusDone : kStatusRefused;
}

char* ColumnGetString(const ColumnRec* store, int32_t row, int16_t col) {
    const ColumnRec& column = store[col];
    const StringBlockRec* block = ChainBlockAt(column.strings, row, kStringsPerBlock, column.stringCursor);
    if (!block) return nullptr;
    // The caller owns the returned copy and must free it; the stored string stays in the store.
    return PoolCopyText(block->strings[row % kStringsPerBlock]);
}

bool ColumnStoreCopy(const ColumnRec* source, ColumnRec* target, int32_t columns, int32_t rows,
                     double /*systemMissing*/) {
    if (!source || !target) return false;
    for (int32_t c = 0; c < columns; ++c) {
        const ColumnRec& from = source[c];
        ColumnRec& to = target[c];
        to.dataType = from.dataType;
        to.displayType = from.displayType;
        to.axisFlag = from.axisFlag;
        to.minimum = from.minimum;
        to.maximum = from.maximum;
        // A failure here or below returns at once, leaving this target column partly copied and
        // the later ones untouched.
        if (from.name && ColumnSetName(target, static_cast<int16_t>(c), from.name) != kStatusDone) return false;
        // The range is copied above, so the values can go block by block.
        CopyValueBlocks(from.values, to.values);
        // Chains are made only where the source has them. rows must be the source's own count: a
        // source of 100 rows has 7 weight blocks, but passing 40 would make 3 and copy only the
        // first 48 weights.
        if (from.cellWeights && !CopyCellWeights(from, to, rows)) return false;
        if (from.strings && !CopyStrings(from, to, rows)) return false;
    }
    return true;
}

}  // namespace model
