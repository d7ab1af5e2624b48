// Object storage from the toolkit's memory, with the standard new-handler retry.
#include "util/toolkit_new.h"

#include "platform/toolkit/memory.h"

#include <new>

namespace util {

void* ToolkitNew(std::size_t size) noexcept {
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = toolkit::ObjectAlloc(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler) return nullptr;
        try {
            handler();
        } catch (...) {
            return nullptr;
        }
    }
}

void ToolkitDelete(void* block) noexcept { toolkit::ObjectFree(block); }

}  // namespace util
