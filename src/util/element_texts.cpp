// Small text operations of the axis and title elements.
#include "util/element_texts.h"

#include <algorithm>
#include <cstring>

#include "util/memory.h"

namespace util {

// Compares string lists and copies texts into bounded storage, either a caller's buffer or a newly
// allocated block. The two copying functions cut a long text and end it with a NUL.
int16_t StrListsEqual(const StringList& a, const StringList& b) {
    if (a.Count() != b.Count()) return 0;
    const ListNodeRec* x = a.FirstNode();
    const ListNodeRec* y = b.FirstNode();
    for (; x && y; x = x->next, y = y->next)
        if (std::strcmp(static_cast<const char*>(x->element), static_cast<const char*>(y->element)) != 0) return 0;
    return x == y ? 1 : 0;  // both at their end
}

void StrCopyOrDefault(char* destination, size_t size, const char* source) {
    if (!destination || size == 0) return;
    size_t n = source ? std::min(std::strlen(source), size - 1) : 0;
    if (n) std::memcpy(destination, source, n);
    destination[n] = '\0';
}

char* StrReplaceAllocated(char* oldBlock, const char* text, int32_t* length, int16_t capacity) {
    // The old block goes first, before text is read, so text must not point into it.
    MemFree(oldBlock);
    if (length) *length = 0;
    if (capacity < 0) return nullptr;
    char* block = static_cast<char*>(MemAlloc(static_cast<size_t>(capacity) + 1));
    if (!block) return nullptr;
    // The extra byte allocated above holds the terminator: capacity 4 keeps "titl" of "title" and
    // stores length 4.
    size_t n = text ? std::min(std::strlen(text), static_cast<size_t>(capacity)) : 0;
    if (n) std::memcpy(block, text, n);
    block[n] = '\0';
    if (length) *length = static_cast<int32_t>(n);
    return block;
}

}  // namespace util
