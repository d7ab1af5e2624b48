// Allocation helpers of the data model on the engine pool "KQ".
#include "model/model_memory_internal.h"

#include <cstring>

#include "util/memory.h"

namespace model::detail {

char* PoolCopyText(const char* text, int64_t limitWithNul) {
    if (!text) return nullptr;
    size_t size = std::strlen(text) + 1;
    if (static_cast<int64_t>(size) > limitWithNul) return nullptr;
    char* copy = static_cast<char*>(util::MemAlloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

}  // namespace model::detail
