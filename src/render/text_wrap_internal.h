// The word wrap of a text field into lines of a fixed width.
#pragma once

#include <cstdint>

namespace render {

// Wraps `length` characters of the source field (declared length sourceSize, from the 1-based
// sourceStart) into at most maxLines lines of width characters, which go into consecutive
// width-wide fields of the destination (declared length destSize) from the 1-based destStart;
// those width x maxLines characters are blanked first. A line breaks at the last blank that
// leaves it at most width long, and the next line starts after that blank; a word longer than the
// width is cut at the width and goes on on the next line. Nothing happens for a null field, a
// width or line count below 1 or a length below 1 (apart from the blanking); every copy keeps
// to the declared lengths.
void TextWrapWords(const char* source, int32_t sourceSize, int32_t length, int32_t sourceStart, char* dest,
                   int32_t destSize, int32_t destStart, int32_t width, int32_t maxLines);

}  // namespace render
