// The toolkit's object memory and its note box.
#pragma once

#include <cstddef>
#include <cstdint>

namespace toolkit {

// A block of `size` bytes (0 counts as 1), aligned for any type; null when no memory is left.
void* XvtFMalloc(size_t size);
// Releases a block of XvtFMalloc; null is ignored.
void XvtFFree(void* block);

// Live blocks and the bytes their callers asked for: for leak checks in tests.
int32_t XvtLiveBlocks();
size_t XvtLiveBytes();

// Test switch: after `n` more successful allocations every allocation answers null; a negative
// n switches failures off again.
void XvtSetAllocFailAfter(int32_t n);

}  // namespace toolkit
