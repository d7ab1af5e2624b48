// Allocation helpers of the data model on the engine pool "KQ".
#include "model/model_memory.h"

#include <cstdlib>
#include <cstring>

namespace model::detail {

void* PoolAlloc(size_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void PoolFree(void* block) { std::free(block); }

bool BlockFits(int64_t count, int32_t width, int32_t limit) {
    if (count < 0 || width < 0) return false;
    return count * static_cast<int64_t>(width) <= limit;
}

char* PoolCopyText(const char* text, int64_t limitWithNul) {
    if (!text) return nullptr;
    size_t size = std::strlen(text) + 1;
    if (static_cast<int64_t>(size) > limitWithNul) return nullptr;
    char* copy = static_cast<char*>(PoolAlloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

}  // namespace model::detail
