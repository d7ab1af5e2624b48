// Object storage from the toolkit's memory: the engine's nothrow allocation path.
#pragma once

#include <cstddef>

namespace util {

// The engine's object allocation: a size of 0 becomes 1; the toolkit's memory is asked, and while
// it answers null an installed new-handler is called and the request repeated; without a
// new-handler (or when it throws) the answer is null.
void* ToolkitNew(std::size_t size) noexcept;
// Releases storage of ToolkitNew; null is ignored.
void ToolkitDelete(void* block) noexcept;

// Base of the engine's classes whose objects live in the toolkit's memory. `new T(...)` answers
// null when there is no memory (and constructs nothing); `delete` gives the storage back.
struct ToolkitAllocated {
    static void* operator new(std::size_t size) noexcept { return ToolkitNew(size); }
    static void* operator new[](std::size_t size) noexcept { return ToolkitNew(size); }
    static void operator delete(void* block) noexcept { ToolkitDelete(block); }
    static void operator delete[](void* block) noexcept { ToolkitDelete(block); }
    // Building in place (storage the caller owns) stays available.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

}  // namespace util
