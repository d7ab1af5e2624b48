// Blocks of the category engine on the engine pool "KQ": every size is counted with the widths
// the engine's records had (far pointers as 4 bytes) and refused above the 65000-byte limit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/block_limit.h"

namespace charts::category {

// A zero-filled block of `count` elements of `nativeSize` bytes from MemAlloc (the native block
// may be larger than the counted one); null when count is below 1, when count x countedSize is
// above 65000 bytes, or when no memory is left.
void* PopBlockAlloc(int64_t count, int64_t countedSize, size_t nativeSize);
// Releases a block of PopBlockAlloc; null is ignored.
void PopBlockFree(void* block);

template <class T>
T* PopAllocArray(int64_t count, int64_t countedSize) {
    return static_cast<T*>(PopBlockAlloc(count, countedSize, sizeof(T)));
}

// Releases the block the cell holds and clears the cell.
template <class T>
void PopFreeCell(T*& cell) {
    PopBlockFree(cell);
    cell = nullptr;
}

// A copy of text (with its NUL) from the engine pool; null for null text or no memory.
char* PopCopyText(const char* text);

}  // namespace charts::category
