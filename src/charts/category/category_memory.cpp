// Blocks of the category engine on the engine pool "KQ".
#include "charts/category/category_memory_internal.h"

#include <cstring>

#include "util/memory.h"

namespace charts::category {

namespace {

bool Counted(int64_t count, int64_t countedSize) {
    // The limit is tested on the counted size, not the native one: 1000 pointers counted at 4
    // bytes pass as 4000 bytes even where they take 8000.
    return count >= 1 && util::FitsInBlock(count, countedSize, util::kBlockLimit);
}

}  // namespace

void* PopBlockAlloc(int64_t count, int64_t countedSize, size_t nativeSize) {
    if (!Counted(count, countedSize)) return nullptr;
    size_t bytes = static_cast<size_t>(count) * nativeSize;
    void* block = util::MemAlloc(bytes);
    if (block) std::memset(block, 0, bytes);
    return block;
}

void PopBlockFree(void* block) { util::MemFree(block); }

char* PopCopyText(const char* text) {
    if (!text) return nullptr;
    size_t size = std::strlen(text) + 1;
    // The size limit of PopBlockAlloc is not applied here; the copy is as long as its text.
    char* copy = static_cast<char*>(util::MemAlloc(size));
    if (copy) std::memcpy(copy, text, size);
    return copy;
}

}  // namespace charts::category
