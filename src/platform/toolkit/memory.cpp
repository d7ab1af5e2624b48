// The toolkit's object memory on malloc, with a size prefix for the live-byte count.
#include "platform/toolkit/memory.h"

#include <cstdint>
#include <cstdlib>

namespace toolkit {

namespace {

// Allocates blocks with malloc and puts this prefix before each one, so that freeing can subtract
// the right size from the live counts. The prefix is aligned for any type, which keeps the
// caller's block after it aligned too.
struct alignas(alignof(std::max_align_t)) BlockPrefix {
    size_t size;
};

int32_t liveBlocks = 0;
size_t liveBytes = 0;
int32_t failAfter = -1;

bool SimulatedFailure() {
    if (failAfter < 0) return false;
    if (failAfter == 0) return true;
    // With a count of 2, two requests pass and later ones fail until the count is set again.
    --failAfter;
    return false;
}

}  // namespace

void* ObjectAlloc(size_t size) {
    if (size == 0) size = 1;
    // The size test keeps the sum below from wrapping round.
    if (SimulatedFailure() || size > SIZE_MAX - sizeof(BlockPrefix)) return nullptr;
    auto* prefix = static_cast<BlockPrefix*>(std::malloc(sizeof(BlockPrefix) + size));
    if (!prefix) return nullptr;
    prefix->size = size;
    ++liveBlocks;
    liveBytes += size;
    return prefix + 1;
}

void ObjectFree(void* block) {
    if (!block) return;
    BlockPrefix* prefix = static_cast<BlockPrefix*>(block) - 1;
    --liveBlocks;
    liveBytes -= prefix->size;
    std::free(prefix);
}

int32_t ObjectLiveBlocks() { return liveBlocks; }
size_t ObjectLiveBytes() { return liveBytes; }

void SetObjectAllocFailAfter(int32_t n) { failAfter = n < 0 ? -1 : n; }

}  // namespace toolkit
