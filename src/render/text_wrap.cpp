// The word wrap of a text field.
#include "render/text_wrap_internal.h"

#include <algorithm>

#include "util/fixed_field.h"

namespace render {

void TextWrapWords(const char* source, int32_t sourceSize, int32_t length, int32_t sourceStart, char* dest,
                   int32_t destSize, int32_t destStart, int32_t width, int32_t maxLines) {
    if (!source || !dest || width < 1 || maxLines < 1) return;
    const int64_t area = static_cast<int64_t>(width) * maxLines;
    util::StrBlankFill({dest, destSize, destStart}, static_cast<int32_t>(std::min<int64_t>(area, destSize)));
    if (length < 1 || sourceStart < 1 || sourceStart > sourceSize) return;
    const int32_t last = sourceStart + std::min(length, sourceSize - sourceStart + 1) - 1;
    int32_t p = sourceStart;
    for (int32_t k = 1;; ++k) {
        // The rest fits: the line ends with the text. Else the break goes at the last blank within
        // the width (skipped by the next line), or cuts the word at the width.
        int32_t e = p + width;
        bool atBlank = true;
        if (e > last) {
            e = last + 1;
        } else {
            while (e > p + 1 && util::StrCharAt({source, sourceSize, e}) != ' ') --e;
            if (util::StrCharAt({source, sourceSize, e}) != ' ') {
                e = p + width;
                atBlank = false;
            }
        }
        const int64_t to = destStart + static_cast<int64_t>(k - 1) * width;
        util::StrCopyField({source, sourceSize, p}, {dest, destSize, static_cast<int32_t>(to)},
                           std::min(e - p, width));
        if (e > last || k >= maxLines) return;
        p = atBlank ? e + 1 : e;
        if (p > last) return;
    }
}

}  // namespace render
