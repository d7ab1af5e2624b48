// Blocks of blank-filled label fields on the engine pool.
#include "util/label_array.h"

#include <cstring>

#include "util/block_limit.h"
#include "util/memory.h"

namespace util {

void LabelArrayAlloc(char** cell, int32_t* size, int32_t n, int32_t w, int32_t* status) {
    if (status) *status = 0;
    if (!cell) return;
    // The old block goes before the new size is checked, so a refused request leaves a null cell
    // and not the former labels.
    MemFree(*cell);
    *cell = nullptr;
    if (size) *size = 0;
    if (n <= 0 || w <= 0) return;
    // Multiplied in 64 bits, so a large n x w cannot overflow before the limit check. For n = 3
    // and w = 8, s is 25: blanks at 0 to 23, the NUL at 24.
    int64_t s = static_cast<int64_t>(n) * w + 1;
    char* block = FitsInBlock(s, 1) ? static_cast<char*>(MemAlloc(static_cast<size_t>(s))) : nullptr;
    if (!block) {
        if (status) *status = kLabelArrayRefused;
        return;
    }
    std::memset(block, ' ', static_cast<size_t>(s - 1));
    block[s - 1] = '\0';
    *cell = block;
    if (size) *size = static_cast<int32_t>(s);
}

}  // namespace util
