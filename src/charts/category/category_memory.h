// Blocks of the category engine on the engine pool "KQ": every size is counted with the widths
// the engine's records had (far pointers as 4 bytes) and refused above the 65000-byte limit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/block_limit.h"

namespace charts::category {

// A zero-filled block of `count` elements of `nativeSize` bytes; null when count is below 1,
// when count x countedSize is above 65000 bytes, or when no memory is left.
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

// The population table counts 156 bytes a record but its native records are wider than the
// heap's 16-bit requests allow for 416 of them: it is one block of the pool "KQ" taken from the
// heap directly, released only with PopTableBlockFree. Same refusals as PopBlockAlloc.
void* PopTableBlockAlloc(int64_t count, int64_t countedSize, size_t nativeSize);
void PopTableBlockFree(void* block);

// A copy of text (with its NUL) from the engine pool; null for null text or no memory.
char* PopCopyText(const char* text);

}  // namespace charts::category
