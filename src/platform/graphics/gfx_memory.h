// Memory of the segment layer: the allocation hooks the engine installs, and
// the allocator through which every block of the segment tree is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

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

template <class T>
struct HookAllocator {
    using value_type = T;
    HookAllocator() noexcept = default;
    template <class U>
    HookAllocator(const HookAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(AllocateBlock(n * sizeof(T)));
    }
    void deallocate(T* p, size_t) noexcept { ReleaseBlock(p); }
    template <class U>
    bool operator==(const HookAllocator<U>&) const noexcept { return true; }
};

template <class T>
using GVector = std::vector<T, HookAllocator<T>>;
using GString = std::basic_string<char, std::char_traits<char>, HookAllocator<char>>;

// Base of the objects of the tree: their storage comes from the hooks.
struct HookAllocated {
    static void* operator new(size_t bytes) { return AllocateBlock(bytes); }
    static void operator delete(void* block) noexcept { ReleaseBlock(block); }
};

}  // namespace gfx
