// Allocation helpers of the data model on the engine pool "KQ".
#include "model/model_memory.h"

#include <cstring>

#include "platform/hostsvc/heap.h"
#include "util/hooks.h"
#include "util/memory.h"

namespace model::detail {

namespace {

// The handle of the pool "KQ", which the memory layer creates on its first allocation.
hostsvc::PoolHandle KqPool() {
    hostsvc::PoolHandle pool = hostsvc::HeapFindPool("KQ");
    if (pool != 0) return pool;
    util::MemFree(util::MemAlloc(1));
    return hostsvc::HeapFindPool("KQ");
}

}  // namespace

void* PoolAllocArrayBytes(size_t bytes) {
    hostsvc::PoolHandle pool = KqPool();
    void* block = pool != 0 ? hostsvc::HeapAlloc(bytes, pool, 0) : nullptr;
    if (block) return block;
    util::GraphicsShutDownOnError();
    hostsvc::HeapReportOutOfMemory();
    return nullptr;
}

void PoolFreeArray(void* array) { hostsvc::HeapFree(array); }

char* PoolCopyText(const char* text, int64_t limitWithNul) {
    if (!text) return nullptr;
    size_t size = std::strlen(text) + 1;
    if (static_cast<int64_t>(size) > limitWithNul) return nullptr;
    char* copy = static_cast<char*>(util::MemAlloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

}  // namespace model::detail
