// Allocation and index helpers of the data model (internal to src/model).
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/chain_cursor_internal.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace model::detail {

// Widths that the data model's arrays count against the block limit.
inline constexpr int32_t kFarPointerWidth = 4;
inline constexpr int32_t kShortWidth = 2;
inline constexpr int32_t kDoubleWidth = 8;

inline bool InRange(int64_t index, int64_t count) { return index >= 0 && index < count; }

// An array of count T from MemAlloc, counted as `width` bytes an element against `limit`
// (the widths the data model's records had, a far pointer as 4 bytes); given back with
// MemFree. Null (nothing allocated) when count < 1, count x width passes `limit`, or no
// memory is left.
template <class T>
T* PoolAllocArray(int64_t count, int32_t width, int64_t limit = util::kBlockLimit) {
    if (count < 1 || !util::FitsInBlock(count, width, limit)) return nullptr;
    return static_cast<T*>(util::MemAlloc(static_cast<size_t>(count) * sizeof(T)));
}

// A copy of text from MemAlloc; null for a null text, a text whose length with its NUL
// is above `limitWithNul`, or no memory.
char* PoolCopyText(const char* text, int64_t limitWithNul = util::kBlockLimit);

// Chains of fixed blocks linked by `next`, each block from MemAlloc.

// The block that holds entry `index` of a chain of `perBlock` entries a block, or null when the
// index is negative or the chain ends before it. The walk steps on from where the cursor's last
// walk ended when the entry lies at or after it (from the head otherwise); the cursor then keeps
// the block found. The cursor must belong to this chain: reset it whenever the chain is made or
// released.
template <class Block>
Block* ChainBlockAt(Block* first, int64_t index, int32_t perBlock, ChainCursor<Block>& cursor) {
    if (index < 0) return nullptr;
    const int64_t target = index / perBlock;
    Block* block = first;
    int64_t number = 0;
    if (cursor.block && cursor.number <= target) {
        block = cursor.block;
        number = cursor.number;
    }
    for (; block && number < target; ++number) block = block->next;
    if (block) cursor = {block, static_cast<int32_t>(number)};
    return block;
}

// The same walk from the chain's head, for chains that keep no cursor.
template <class Block>
Block* ChainBlockAt(Block* first, int64_t index, int32_t perBlock) {
    ChainCursor<Block> fromHead;
    return ChainBlockAt(first, index, perBlock, fromHead);
}

// Frees every block of a chain (null is ignored).
template <class Block>
void FreeChain(Block* block) {
    while (block) {
        Block* next = block->next;
        util::MemFree(block);
        block = next;
    }
}

// A chain of `count` blocks made by `make`; null (nothing kept) when one cannot be had.
template <class Block, class Make>
Block* MakeChain(int32_t count, Make make) {
    Block* first = nullptr;
    Block** link = &first;
    for (int32_t i = 0; i < count; ++i) {
        Block* block = make();
        if (!block) {
            FreeChain(first);
            return nullptr;
        }
        *link = block;
        link = &block->next;
    }
    return first;
}

}  // namespace model::detail
