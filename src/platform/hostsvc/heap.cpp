// The host's heap module: named pools that chain their blocks so a pool can be destroyed whole.
#include "platform/hostsvc/heap.h"

#include "platform/hostsvc/messages.h"

#include <cassert>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

namespace hostsvc {

namespace {

// Every block is one allocation with a BlockPrefix in front of the bytes handed out, and the
// prefixes of a pool form a doubly linked chain that starts at the newest block. HeapAlloc looks
// the pool up by handle and puts the block at the head of its chain. HeapFree and HeapBlockPool
// step back from the block to its prefix and reach the pool without a lookup, while
// HeapDestroyPool walks the chain to release what is left. The calls share one HeapState and take
// no lock, so callers must not overlap them on several threads.
struct Pool;

// Lies in front of every block handed out; its size keeps the block aligned for any type.
struct alignas(alignof(std::max_align_t)) BlockPrefix {
    Pool* pool;
    // Points to the next older block, null at the oldest; `next` points to the newer one.
    BlockPrefix* previous;
    BlockPrefix* next;
    uint32_t magic;
};
constexpr uint32_t kBlockMagic = 0x48454150u;  // "HEAP"

struct Pool {
    PoolHandle handle = 0;
    std::string name;
    int16_t mode = 0;
    BlockPrefix* newest = nullptr;
    int32_t blocks = 0;
};

struct HeapState {
    std::map<PoolHandle, std::unique_ptr<Pool>> pools;
    PoolHandle nextHandle = 1;
    int32_t outOfMemoryReports = 0;
    int32_t refusedAllocations = 0;
    // Allocations still let through before the simulated failures begin; -1 switches them off.
    int32_t failAfter = -1;
    // The pool found last: most allocations in a row come from one pool. Always a live pool.
    Pool* lastFound = nullptr;
};

HeapState& State() {
    static HeapState state;
    return state;
}

// A miss leaves `lastFound` as it was; HeapDestroyPool must clear it before that pool goes.
Pool* FindPool(HeapState& s, PoolHandle handle) {
    if (s.lastFound != nullptr && s.lastFound->handle == handle) return s.lastFound;
    auto it = s.pools.find(handle);
    if (it == s.pools.end()) return nullptr;
    s.lastFound = it->second.get();
    return s.lastFound;
}

// With failAfter at 2, two calls pass (2 to 1, 1 to 0) and the third fails; the count then stays
// at 0, so later calls fail too.
bool SimulatedFailure(HeapState& s) {
    if (s.failAfter < 0) return false;
    if (s.failAfter == 0) return true;
    --s.failAfter;
    return false;
}

}  // namespace

PoolHandle HeapCreatePool(const char* name, int16_t mode) {
    HeapState& s = State();
    try {
        auto pool = std::make_unique<Pool>();
        pool->handle = s.nextHandle;
        pool->name = name ? name : "";
        pool->mode = mode;
        s.pools.emplace(pool->handle, std::move(pool));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // The counter moves on only after the insert has worked, so a failed creation uses up no
    // handle.
    PoolHandle handle = s.nextHandle++;
    // The unsigned counter wraps to 0 after its largest value, and 0 means no pool.
    if (s.nextHandle == 0) s.nextHandle = 1;
    return handle;
}

void* HeapAlloc(size_t size, PoolHandle handle, int32_t flags) {
    assert(flags == 0 && "the heap module takes no allocation flags");
    (void)flags;
    HeapState& s = State();
    Pool* pool = FindPool(s, handle);
    if (!pool || SimulatedFailure(s)) return nullptr;
    if (size == 0) size = 1;
    // Without this check the sum below could wrap round and yield a block far smaller than asked
    // for.
    if (size > SIZE_MAX - sizeof(BlockPrefix)) return nullptr;
    // The program's allocator (most blocks are small and short-lived); null when there is no memory.
    auto* prefix = static_cast<BlockPrefix*>(::operator new(sizeof(BlockPrefix) + size, std::nothrow));
    if (!prefix) {
        ++s.refusedAllocations;
        return nullptr;
    }
    prefix->pool = pool;
    prefix->previous = pool->newest;
    prefix->next = nullptr;
    prefix->magic = kBlockMagic;
    if (pool->newest) pool->newest->next = prefix;
    pool->newest = prefix;
    ++pool->blocks;
    return prefix + 1;
}

void HeapFree(void* block) {
    if (!block) return;
    BlockPrefix* prefix = static_cast<BlockPrefix*>(block) - 1;
    assert(prefix->magic == kBlockMagic && "block not from the heap module");
    Pool* pool = prefix->pool;
    // With A, B and C from oldest to newest, freeing B joins A and C, while freeing C makes B the
    // newest.
    if (prefix->next) prefix->next->previous = prefix->previous;
    if (prefix->previous) prefix->previous->next = prefix->next;
    if (pool->newest == prefix) pool->newest = prefix->previous;
    --pool->blocks;
    prefix->magic = 0;
    ::operator delete(prefix);
}

PoolHandle HeapBlockPool(const void* block) {
    if (!block) return 0;
    const BlockPrefix* prefix = static_cast<const BlockPrefix*>(block) - 1;
    assert(prefix->magic == kBlockMagic && "block not from the heap module");
    return prefix->pool->handle;
}

void HeapDestroyPool(PoolHandle handle) {
    HeapState& s = State();
    auto it = s.pools.find(handle);
    if (it == s.pools.end()) return;
    // The cached pointer must go before the erase, or the next FindPool would read a destroyed
    // pool.
    if (s.lastFound == it->second.get()) s.lastFound = nullptr;
    BlockPrefix* p = it->second->newest;
    while (p) {
        // The link lies inside the block, so it is read before the block is released.
        BlockPrefix* older = p->previous;
        p->magic = 0;
        ::operator delete(p);
        p = older;
    }
    s.pools.erase(it);
}

void HeapReportOutOfMemory() {
    ++State().outOfMemoryReports;
    ShowMessageBox(0, "Memory", "There is not enough memory to finish the operation.");
}

PoolHandle HeapFindPool(const char* name) {
    std::string wanted = name ? name : "";
    PoolHandle found = 0;
    for (const auto& [handle, pool] : State().pools)
        if (pool->name == wanted) found = handle;
    return found;
}

int32_t HeapPoolCount() { return static_cast<int32_t>(State().pools.size()); }

int32_t HeapPoolBlocks(PoolHandle handle) {
    Pool* pool = FindPool(State(), handle);
    return pool ? pool->blocks : -1;
}

int32_t HeapOutOfMemoryReports() { return State().outOfMemoryReports; }
int32_t HeapRefusedAllocations() { return State().refusedAllocations; }

void HeapSetAllocFailAfter(int32_t n) { State().failAfter = n < 0 ? -1 : n; }

}  // namespace hostsvc
