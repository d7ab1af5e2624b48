// The data matrix's x, y and z variable lists and its groups of series.
#include <cstring>

#include "model/data_matrix.h"
#include "model/data_matrix_internal.h"
#include "model/model_memory_internal.h"
#include "util/memory.h"

namespace model {

using detail::PoolCopyText;
using detail::VarList;

namespace {

// Keeps three growable lists of variable numbers in a matrix, and a table of labelled groups
// beside them. The public calls for x, y and z funnel into one set of helpers that pick the list's
// fields by a VarList value, so the rules for bounds, growth and negative values live in one
// place. Each list is a chain of blocks whose count, capacity and read cursor must change in step
// with it. Groups cut the z list into runs of seriesPerGroup slots, so their number and sizes come
// from the z list, not from the group table.
constexpr int16_t Done = kStatusDone;
constexpr int16_t Refused = kStatusRefused;

// Width of one group entry in the engine's block-size accounting (6500 entries fit
// into one 65000-byte table).
constexpr int32_t kGroupEntryWidth = 10;

// One of the three lists of a matrix, seen through references to its fields.
struct ListRef {
    // Part of the matrix itself, so it is not freed with the chain; the blocks linked after it are
    // allocated.
    VarListBlockRec& first;
    int32_t& count;
    int32_t& capacity;
    ChainCursor<const VarListBlockRec>& cursor;
    bool acceptsNegative;  // only the z list takes -2 gaps
};

// The result holds references, so a change made through it lands in the matrix even when the
// ListRef is passed on by value.
ListRef Ref(DataMatrix& m, VarList list) {
    switch (list) {
        case VarList::X: return {m.xList, m.xCount, m.xCapacity, m.xListCursor, false};
        case VarList::Y: return {m.yList, m.yCount, m.yCapacity, m.yListCursor, false};
        case VarList::Z: return {m.zList, m.zCount, m.zCapacity, m.zListCursor, true};
    }
    return {m.zList, m.zCount, m.zCapacity, m.zListCursor, true};
}

const VarListBlockRec& FirstBlock(const DataMatrix& m, VarList list) {
    switch (list) {
        case VarList::X: return m.xList;
        case VarList::Y: return m.yList;
        case VarList::Z: return m.zList;
    }
    return m.zList;
}

ChainCursor<const VarListBlockRec>& CursorOf(const DataMatrix& m, VarList list) {
    switch (list) {
        case VarList::X: return m.xListCursor;
        case VarList::Y: return m.yListCursor;
        case VarList::Z: return m.zListCursor;
    }
    return m.zListCursor;
}

int32_t Capacity(const DataMatrix& m, VarList list) {
    switch (list) {
        case VarList::X: return m.xCapacity;
        case VarList::Y: return m.yCapacity;
        case VarList::Z: return m.zCapacity;
    }
    return 0;
}

// Adds room, not entries, so the count stays as it is. The slots are filled with kVarListUnused
// before the block is linked, and a read past the count then finds that value instead of raw
// memory.
int16_t Grow(ListRef list) {
    auto* block = static_cast<VarListBlockRec*>(util::MemAlloc(sizeof(VarListBlockRec)));
    if (!block) return Refused;
    for (int32_t& slot : block->slots) slot = kVarListUnused;
    block->next = nullptr;
    VarListBlockRec* last = &list.first;
    while (last->next) last = last->next;
    last->next = block;
    list.capacity += kVarListBlockSlots;
    return Done;
}

// Writes a slot anywhere within capacity, even past the count, and leaves the count alone.
int16_t SetSlot(ListRef list, int32_t i, int32_t v) {
    if (i < 0 || i >= list.capacity || (v < 0 && !list.acceptsNegative)) return Refused;
    VarListBlockRec* block = detail::ChainBlockAt(&list.first, i, kVarListBlockSlots);
    if (!block) return Refused;
    block->slots[i % kVarListBlockSlots] = v;
    return Done;
}

// The bound is the capacity, not the count: a slot that exists but was not filled since the last
// growth or clear gives kVarListUnused, the same answer as a bad index.
int32_t GetSlot(const DataMatrix* matrix, VarList list, int32_t i) {
    if (!matrix || i < 0 || i >= Capacity(*matrix, list)) return kVarListUnused;
    // Read for every category of every pass: the first block without a walk, the others from
    // where the last read ended.
    const VarListBlockRec* block = &FirstBlock(*matrix, list);
    if (i < kVarListBlockSlots) return block->slots[i];
    block = detail::ChainBlockAt(block, i, kVarListBlockSlots, CursorOf(*matrix, list));
    return block ? block->slots[i % kVarListBlockSlots] : kVarListUnused;
}

int16_t Add(DataMatrix* matrix, VarList which, int32_t v) {
    if (!matrix) return Refused;
    ListRef list = Ref(*matrix, which);
    // Tested before growing, so that a refused value does not leave an extra block behind.
    if (v < 0 && !list.acceptsNegative) return Refused;
    if (list.count == list.capacity && Grow(list) != Done) return Refused;
    if (SetSlot(list, list.count, v) != Done) return Refused;
    // Raised only once the slot is written, so a failed step leaves the list with the entries it
    // had.
    ++list.count;
    return Done;
}

void Clear(DataMatrix* matrix, VarList which) {
    if (!matrix) return;
    ListRef list = Ref(*matrix, which);
    detail::FreeChain(list.first.next);
    for (int32_t& slot : list.first.slots) slot = kVarListUnused;
    list.first.next = nullptr;
    // The cursor may still point into a block freed above, so it has to be reset before the next
    // read.
    list.cursor = {};
    list.count = 0;
    list.capacity = kVarListBlockSlots;
}

int32_t Count(const DataMatrix* matrix, VarList list) {
    if (!matrix) return -1;
    switch (list) {
        case VarList::X: return matrix->xCount;
        case VarList::Y: return matrix->yCount;
        case VarList::Z: return matrix->zCount;
    }
    return -1;
}

}  // namespace

// Goes by capacity rather than count, so slots past the count are copied too. When a block cannot
// be allocated, the target keeps its old count and values, and the blocks already added stay
// linked.
bool detail::CopyVarList(const DataMatrix& from, DataMatrix& to, VarList which) {
    ListRef target = Ref(to, which);
    int32_t capacity = Capacity(from, which);
    while (target.capacity < capacity)
        if (Grow(target) != Done) return false;
    const VarListBlockRec* a = &FirstBlock(from, which);
    for (VarListBlockRec* b = &target.first; a && b; a = a->next, b = b->next)
        std::memcpy(b->slots, a->slots, sizeof a->slots);
    target.count = Count(&from, which);
    return true;
}

int16_t DataMatrix::AddXVariable(DataMatrix* matrix, int32_t v) { return Add(matrix, VarList::X, v); }
int16_t DataMatrix::AddYVariable(DataMatrix* matrix, int32_t v) { return Add(matrix, VarList::Y, v); }
int16_t DataMatrix::AddZVariable(DataMatrix* matrix, int32_t v) { return Add(matrix, VarList::Z, v); }

int16_t DataMatrix::GrowXVariables(DataMatrix* matrix) { return matrix ? Grow(Ref(*matrix, VarList::X)) : Refused; }
int16_t DataMatrix::GrowYVariables(DataMatrix* matrix) { return matrix ? Grow(Ref(*matrix, VarList::Y)) : Refused; }
int16_t DataMatrix::GrowZVariables(DataMatrix* matrix) { return matrix ? Grow(Ref(*matrix, VarList::Z)) : Refused; }

int16_t DataMatrix::SetXVariable(DataMatrix* matrix, int32_t i, int32_t v) {
    return matrix ? SetSlot(Ref(*matrix, VarList::X), i, v) : Refused;
}
int16_t DataMatrix::SetYVariable(DataMatrix* matrix, int32_t i, int32_t v) {
    return matrix ? SetSlot(Ref(*matrix, VarList::Y), i, v) : Refused;
}
int16_t DataMatrix::SetZVariable(DataMatrix* matrix, int32_t i, int32_t v) {
    return matrix ? SetSlot(Ref(*matrix, VarList::Z), i, v) : Refused;
}

int32_t DataMatrix::GetXVariable(const DataMatrix* matrix, int32_t i) { return GetSlot(matrix, VarList::X, i); }
int32_t DataMatrix::GetYVariable(const DataMatrix* matrix, int32_t i) { return GetSlot(matrix, VarList::Y, i); }
int32_t DataMatrix::GetZVariable(const DataMatrix* matrix, int32_t i) { return GetSlot(matrix, VarList::Z, i); }

int32_t DataMatrix::XVariableCount(const DataMatrix* matrix) { return Count(matrix, VarList::X); }
int32_t DataMatrix::YVariableCount(const DataMatrix* matrix) { return Count(matrix, VarList::Y); }
int32_t DataMatrix::ZVariableCount(const DataMatrix* matrix) { return Count(matrix, VarList::Z); }

void DataMatrix::ClearXVariables(DataMatrix* matrix) { Clear(matrix, VarList::X); }
void DataMatrix::ClearYVariables(DataMatrix* matrix) { Clear(matrix, VarList::Y); }
void DataMatrix::ClearZVariables(DataMatrix* matrix) { Clear(matrix, VarList::Z); }

// Marks the empty tail of a group. With 4 series per group, group 2 and 1 present, end is 12 and
// slots 9, 10 and 11 become gaps. The z list must already have room for them, because SetZVariable
// neither grows the list nor raises zCount. Gaps written before a refusal stay.
int16_t DataMatrix::PadGroupVariables(DataMatrix* matrix, int32_t group, int16_t present) {
    if (!matrix) return Refused;
    int64_t spg = matrix->seriesPerGroup;
    // Worked out in 64 bits so that a large group number cannot wrap before the range test in the
    // loop.
    int64_t end = (static_cast<int64_t>(group) + 1) * spg;  // one past the group's last slot
    for (int64_t i = end - (spg - present); i < end; ++i) {
        if (i < 0 || i > INT32_MAX) return Refused;
        if (SetZVariable(matrix, static_cast<int32_t>(i), kVarListGap) != Done) return Refused;
    }
    return Done;
}

// ---- Groups ----

int16_t DataMatrix::SetGroupFlag(DataMatrix* matrix, int16_t flag) {
    if (!matrix || (flag != 0 && flag != 1)) return Refused;
    matrix->groupFlag = flag;
    return Done;
}

int16_t DataMatrix::SetSeriesPerGroup(DataMatrix* matrix, int16_t n) {
    if (!matrix || n < 0) return Refused;
    matrix->seriesPerGroup = n;
    return Done;
}

int16_t DataMatrix::GetSeriesPerGroup(const DataMatrix* matrix) {
    if (!matrix || matrix->groupFlag == 0) return -1;
    return matrix->seriesPerGroup;
}

int32_t DataMatrix::GroupCount(const DataMatrix* matrix) {
    if (!matrix || matrix->groupFlag == 0 || matrix->seriesPerGroup <= 0) return -1;
    // Rounds up so that a partly filled last group counts: 10 z entries at 4 per group give (10 +
    // 3) / 4 = 3.
    return (matrix->zCount + matrix->seriesPerGroup - 1) / matrix->seriesPerGroup;
}

int16_t DataMatrix::GroupVariableCount(const DataMatrix* matrix, int32_t group) {
    int32_t groups = GroupCount(matrix);
    // A null matrix or inactive grouping makes groups -1, which stops every group number here
    // before the matrix is read.
    if (group < 0 || group >= groups) return -1;
    int32_t spg = matrix->seriesPerGroup;
    int16_t count = 0;
    // With 4 series per group, group 2 covers slots 8 to 11; a gap in slot 11 alone gives 3.
    for (int32_t k = 0; k < spg; ++k)
        if (GetZVariable(matrix, group * spg + k) != kVarListGap) ++count;
    return count;
}

int16_t DataMatrix::AllocGroups(DataMatrix* matrix, int32_t n) {
    if (!matrix || n < 1) return Refused;
    auto* table = detail::PoolAllocArray<GroupEntryRec>(n, kGroupEntryWidth);
    if (!table) return Refused;
    for (int32_t i = 0; i < n; ++i) table[i] = GroupEntryRec{-1, nullptr};
    // The old table goes only after the new one is ready, so a failed allocation leaves the
    // present groups whole.
    FreeGroups(matrix);
    matrix->groupTable = table;
    matrix->groupCount = n;
    return Done;
}

// The index is a place in the table, while grpnum is the number GetGroupLabel searches for. The
// old label is freed before the copy is made, so text must not point into it. If the copy fails,
// the entry keeps its old grpnum with a null label.
int16_t DataMatrix::SetGroupEntry(DataMatrix* matrix, int32_t index, int32_t grpnum, const char* text) {
    if (!matrix || matrix->groupFlag == 0 || !matrix->groupTable || !text) return Refused;
    if (index < 0 || index >= matrix->groupCount) return Refused;
    GroupEntryRec& entry = matrix->groupTable[index];
    util::MemFree(entry.label);
    entry.label = PoolCopyText(text);
    if (!entry.label) return Refused;
    entry.grpnum = grpnum;
    return Done;
}

// The first entry wins when several share a number. The caller owns the returned copy.
char* DataMatrix::GetGroupLabel(const DataMatrix* matrix, int32_t grpnum) {
    if (!matrix || matrix->groupFlag == 0 || !matrix->groupTable) return nullptr;
    for (int32_t i = 0; i < matrix->groupCount; ++i)
        if (matrix->groupTable[i].grpnum == grpnum) return PoolCopyText(matrix->groupTable[i].label);
    return nullptr;
}

void DataMatrix::FreeGroups(DataMatrix* matrix) {
    if (!matrix) return;
    if (matrix->groupTable) {
        // The labels must go first, since the table holds the only pointers to them.
        for (int32_t i = 0; i < matrix->groupCount; ++i) util::MemFree(matrix->groupTable[i].label);
        util::MemFree(matrix->groupTable);
    }
    matrix->groupTable = nullptr;
    matrix->groupCount = 0;
}

}  // namespace model
