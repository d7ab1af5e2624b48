// The host's heap module: named memory pools on malloc.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hostsvc {

// A pool handle: never 0 for a live pool; 0 means none.
using PoolHandle = uint32_t;

// Creates a new pool of that name (a null name counts as empty) and answers its handle; the mode
// is kept but changes nothing. Answers 0 when there is no memory for the pool.
PoolHandle HeapCreatePool(const char* name, int16_t mode);

// A block of `size` bytes (0 counts as 1) from the pool, aligned for any type; null when the pool
// is unknown or no memory is left. `flags` is kept for the callers' sake and must be 0.
void* HeapAlloc(size_t size, PoolHandle pool, int32_t flags);

// Gives a block back to the pool it came from; null is ignored. The block must come from
// HeapAlloc and its pool must still exist.
void HeapFree(void* block);

// The pool a block of HeapAlloc belongs to; 0 for null.
PoolHandle HeapBlockPool(const void* block);

// Gives every block of the pool back and forgets the pool; an unknown handle is ignored.
void HeapDestroyPool(PoolHandle pool);

// Tells the user that memory is exhausted (a message box through the message handler).
void HeapReportOutOfMemory();

// Inspection, for the engine's checks and for tests.
PoolHandle HeapFindPool(const char* name);          // the newest live pool of that name, or 0
int32_t HeapPoolCount();                            // live pools
int32_t HeapPoolBlocks(PoolHandle pool);            // live blocks of the pool, -1 when unknown
int32_t HeapOutOfMemoryReports();                   // reports made since the process started
int32_t HeapRefusedAllocations();                   // blocks the system refused (not simulated ones)

// Test switch: after `n` more successful allocations every allocation answers null; a negative
// n switches failures off again.
void HeapSetAllocFailAfter(int32_t n);

}  // namespace hostsvc
