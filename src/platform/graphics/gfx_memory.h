// Memory of the segment layer: the allocation hooks the engine installs, through which the
// records of the tree (segments and geometry) are taken. Their containers (points, texts, child
// lists, the key registry) allocate natively: they grow with the data, and the engine's block
// limits are counts that the charts check, never a bound of this layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace gfx {

// The engine's allocation and release callbacks. An allocation hook answers
// null when no memory is left.
using AllocHook = void* (*)(size_t bytes);
using FreeHook = void (*)(void* block);

// Installs the hooks through which the layer takes its memory; null for either
// restores malloc and free. A block is always released through the hook of
// the pair that gave it, so hooks may change while the tree lives.
void SetMemoryHooks(AllocHook alloc, FreeHook release);

// One block from the installed hook, aligned for any type. Throws
// std::bad_alloc when the hook answers null; the public calls of the layer
// catch it and record an error.
void* AllocateBlock(size_t bytes);
// Releases a block of AllocateBlock; null does nothing.
void ReleaseBlock(void* block);
// Blocks taken and not yet released (for tests).
int64_t LiveBlockCount();

// Base of the records of the tree: their storage comes from the hooks.
struct HookAllocated {
    static void* operator new(size_t bytes) { return AllocateBlock(bytes); }
    static void operator delete(void* block) noexcept { ReleaseBlock(block); }
};

}  // namespace gfx
