// The old 64 KB block limits: whether a count of elements fits in one block.
#pragma once

#include <cstdint>

namespace util {

// The limit most records and arrays keep to: no single block exceeds 65000 bytes.
inline constexpr int64_t kBlockLimit = 65000;
// The largest block the old 16-bit heap could hand out at all; a few records keep to it.
inline constexpr int64_t kBlockLimitMax = 65535;

// True when `count` elements of `elementSize` bytes take at most `limit` bytes, computed without
// overflow for any 64-bit arguments. A negative count, size or limit never fits.
constexpr bool FitsInBlock(int64_t count, int64_t elementSize, int64_t limit = kBlockLimit) {
    if (count < 0 || elementSize < 0 || limit < 0) return false;
    if (elementSize == 0 || count == 0) return true;
    return count <= limit / elementSize;
}

}  // namespace util
