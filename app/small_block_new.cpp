// The headless program's `operator new` and `operator delete`: blocks of up to 256 bytes (nearly
// all the engine's own: segment records, list nodes, short strings) come from lists of free blocks
// of their size kept by each thread, carved from larger stretches of the C library's heap and
// never handed back; larger blocks go to the C library. A drawing allocates and frees some
// thousands of small blocks, and the C library's general heap spent a tenth of a small chart's
// instructions on them.
//
// Each block is preceded by a 16-byte header whose first word is the block's size class (0 for a
// block of the C library's), so that a block freed by any thread, with or without its size, goes
// on that thread's list for its size; the blocks keep the 16-byte alignment that `operator new`
// promises. A thread that ends leaves its free blocks, and the rest of its stretch cut into
// blocks, to the threads that run on, which take them before carving more. The aligned forms of
// `new` are left to the C++ library, which pairs them with its own `delete`.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include <unistd.h>

namespace {

constexpr size_t kHeader = 16;
constexpr size_t kGrain = 16;
constexpr size_t kSmallest = 1;                       // the class of blocks of 1 to 16 bytes
constexpr size_t kClasses = 16;                       // up to 256 bytes
constexpr size_t kLargest = kClasses * kGrain;
constexpr size_t kStretch = 64 << 10;                 // below the size the C library maps alone
constexpr uint64_t kLibraryBlock = 0;

struct FreeBlock {
    FreeBlock* next;
};

struct ThreadBlocks {
    FreeBlock* free[kClasses + 1];
    char* next;  // the unused rest of the current stretch
    char* end;
    bool endWatched;  // the thread's end hands these on
};

// Zero-initialised thread storage: no constructor runs, none is guarded.
thread_local ThreadBlocks blocks;

// The free blocks of threads that have ended.
struct LeftBlocks {
    std::mutex lock;
    FreeBlock* free[kClasses + 1] = {};
    std::atomic<bool> any{false};
};
LeftBlocks leftBlocks;  // constant-initialised, and never destroyed before the threads end

inline uint64_t& HeaderOf(void* block) { return *reinterpret_cast<uint64_t*>(static_cast<char*>(block) - kHeader); }

void Push(FreeBlock** list, FreeBlock* block) {
    block->next = *list;
    *list = block;
}

// At a thread's end: its lists and the rest of its stretch go to the blocks left.
void LeaveBlocks() noexcept {
    ThreadBlocks& b = blocks;
    std::lock_guard<std::mutex> hold(leftBlocks.lock);
    while (static_cast<size_t>(b.end - b.next) >= kHeader + kGrain) {
        const size_t sizeClass = std::min(kClasses, static_cast<size_t>(b.end - b.next - kHeader) / kGrain);
        *reinterpret_cast<uint64_t*>(b.next) = sizeClass;
        Push(&leftBlocks.free[sizeClass], reinterpret_cast<FreeBlock*>(b.next + kHeader));
        b.next += kHeader + sizeClass * kGrain;
    }
    b.next = b.end = nullptr;
    // Each list goes ahead of the blocks left before, in its order: the blocks freed last, the
    // likeliest to be in the cache, are taken first.
    for (size_t sizeClass = kSmallest; sizeClass <= kClasses; ++sizeClass) {
        FreeBlock* first = b.free[sizeClass];
        if (first == nullptr) continue;
        FreeBlock* last = first;
        while (last->next != nullptr) last = last->next;
        last->next = leftBlocks.free[sizeClass];
        leftBlocks.free[sizeClass] = first;
        b.free[sizeClass] = nullptr;
    }
    leftBlocks.any.store(true, std::memory_order_relaxed);
}

// Made for a thread the first time it carves or frees a block: its destructor runs at the
// thread's end. Not for the process's first thread, which ends with the process.
struct ThreadEnd {
    ~ThreadEnd() { LeaveBlocks(); }
};

void WatchThreadEnd() {
    blocks.endWatched = true;
    if (gettid() == getpid()) return;
    thread_local ThreadEnd end;
    static_cast<void>(&end);
}

// The blocks left of `sizeClass`, taken onto this thread's list; false when there are none.
bool TakeLeftBlocks(size_t sizeClass) {
    if (!leftBlocks.any.load(std::memory_order_relaxed)) return false;
    std::lock_guard<std::mutex> hold(leftBlocks.lock);
    FreeBlock* taken = leftBlocks.free[sizeClass];
    if (taken == nullptr) return false;
    leftBlocks.free[sizeClass] = nullptr;
    blocks.free[sizeClass] = taken;
    return true;
}

void* FromLibrary(size_t size) {
    if (size > SIZE_MAX - kHeader) return nullptr;
    char* raw = static_cast<char*>(std::malloc(size + kHeader));
    if (raw == nullptr) return nullptr;
    *reinterpret_cast<uint64_t*>(raw) = kLibraryBlock;
    return raw + kHeader;
}

void* Carve(size_t sizeClass) {
    if (TakeLeftBlocks(sizeClass)) {
        FreeBlock* block = blocks.free[sizeClass];
        blocks.free[sizeClass] = block->next;
        return block;
    }
    const size_t total = kHeader + sizeClass * kGrain;
    ThreadBlocks& b = blocks;
    if (static_cast<size_t>(b.end - b.next) < total) {
        if (!b.endWatched) WatchThreadEnd();
        char* stretch = static_cast<char*>(std::malloc(kStretch));  // 16-byte aligned
        if (stretch == nullptr) return nullptr;
        b.next = stretch;
        b.end = stretch + kStretch;
    }
    char* raw = b.next;
    b.next += total;
    *reinterpret_cast<uint64_t*>(raw) = sizeClass;
    return raw + kHeader;
}

inline void* TryAllocate(size_t size) {
    if (size <= kLargest) {
        const size_t sizeClass = size == 0 ? kSmallest : (size + kGrain - 1) / kGrain;
        ThreadBlocks& b = blocks;
        if (FreeBlock* block = b.free[sizeClass]) {
            b.free[sizeClass] = block->next;
            return block;
        }
        return Carve(sizeClass);
    }
    return FromLibrary(size);
}

void* Allocate(size_t size) {
    for (;;) {
        if (void* block = TryAllocate(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

inline void Release(void* block) noexcept {
    if (block == nullptr) return;
    const uint64_t sizeClass = HeaderOf(block);
    if (sizeClass == kLibraryBlock) {
        std::free(static_cast<char*>(block) - kHeader);
        return;
    }
    ThreadBlocks& b = blocks;
    if (!b.endWatched) WatchThreadEnd();
    Push(&b.free[sizeClass], static_cast<FreeBlock*>(block));
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
