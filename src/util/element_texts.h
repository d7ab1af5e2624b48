// Small text operations of the axis and title elements.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/typed_list.h"

namespace util {

// 1 when both lists hold the same number of strings, equal byte for byte and in order.
int16_t StrListsEqual(const StringList& a, const StringList& b);
// Copies the source text (the empty text for a null source) into the destination of size
// bytes, cut to size - 1 characters.
void StrCopyOrDefault(char* destination, size_t size, const char* source);
// Releases the old block (null: none) to the engine pool and answers a new block of capacity + 1
// bytes holding the text (a null text counts as empty), cut to capacity characters; the length
// stored is that of the text kept. A capacity below 0, or no memory, answers null with length 0
// (the old block is released all the same).
char* StrReplaceAllocated(char* oldBlock, const char* text, int32_t* length, int16_t capacity);

}  // namespace util
