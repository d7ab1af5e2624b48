// The toolkit's object memory and its note box.
#pragma once

#include <cstddef>
#include <cstdint>

namespace toolkit {

// A block of `size` bytes (0 counts as 1), aligned for any type; null when no memory is left.
void* ObjectAlloc(size_t size);
// Releases a block of ObjectAlloc; null is ignored.
void ObjectFree(void* block);

// Live blocks and the bytes their callers asked for: for leak checks in tests.
int32_t ObjectLiveBlocks();
size_t ObjectLiveBytes();

// Test switch: after `n` more successful allocations every allocation answers null; a negative
// n switches failures off again.
void SetObjectAllocFailAfter(int32_t n);

}  // namespace toolkit
