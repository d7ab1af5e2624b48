// Memory of the segment layer: blocks taken through the engine's hooks.
#include "platform/graphics/gfx_memory.h"

#include <cstdlib>

namespace gfx {
namespace {

void* DefaultAlloc(size_t bytes) { return std::malloc(bytes); }
void DefaultFree(void* block) { std::free(block); }

AllocHook currentAlloc = &DefaultAlloc;
FreeHook currentFree = &DefaultFree;
int64_t liveBlocks = 0;

// Every block starts with a header that remembers the release hook of the
// pair that gave it; the header keeps the payload aligned like malloc's.
struct alignas(alignof(std::max_align_t)) BlockHeader {
    FreeHook release;
};

}  // namespace

void SetMemoryHooks(AllocHook alloc, FreeHook release) {
    if (alloc == nullptr || release == nullptr) {
        currentAlloc = &DefaultAlloc;
        currentFree = &DefaultFree;
        return;
    }
    currentAlloc = alloc;
    currentFree = release;
}

void* AllocateBlock(size_t bytes) {
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) throw std::bad_alloc();
    void* raw = currentAlloc(bytes + sizeof(BlockHeader));
    if (raw == nullptr) throw std::bad_alloc();
    auto* header = static_cast<BlockHeader*>(raw);
    header->release = currentFree;
    ++liveBlocks;
    return header + 1;
}

void ReleaseBlock(void* block) {
    if (block == nullptr) return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    --liveBlocks;
    header->release(header);
}

int64_t LiveBlockCount() { return liveBlocks; }

}  // namespace gfx
