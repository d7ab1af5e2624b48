// Allocation and index helpers of the data model on the engine pool "KQ" (internal to src/model).
#pragma once

#include <cstddef>
#include <cstdint>

namespace model::detail {

// The engine's single-block limit and the widths the data model counts against it.
inline constexpr int32_t kBlockLimit = 65000;
inline constexpr int32_t kFarPointerWidth = 4;
inline constexpr int32_t kShortWidth = 2;
inline constexpr int32_t kDoubleWidth = 8;

inline bool InRange(int64_t index, int64_t count) { return index >= 0 && index < count; }

// A block of `bytes` from the pool "KQ", or null.
void* PoolAlloc(size_t bytes);
void PoolFree(void* block);  // null is ignored

// True when count elements of `width` bytes fit into one block of at most `limit` bytes.
bool BlockFits(int64_t count, int32_t width, int32_t limit = kBlockLimit);

// An array of count T, refused (null) when count x width passes `limit` or count < 1.
template <class T>
T* PoolAllocArray(int64_t count, int32_t width, int32_t limit = kBlockLimit) {
    if (count < 1 || !BlockFits(count, width, limit)) return nullptr;
    return static_cast<T*>(PoolAlloc(static_cast<size_t>(count) * sizeof(T)));
}

// A copy of text on "KQ"; null for a null text, a text whose length with its NUL is
// above `limitWithNul`, or no memory.
char* PoolCopyText(const char* text, int64_t limitWithNul = kBlockLimit);

}  // namespace model::detail
