// Windows-1252 to UTF-8, and UTF-8 characters.
#include "platform/hostsvc/code_page.h"

namespace hostsvc {

namespace {

// Windows-1252 0x80..0x9F; 0 marks the unassigned bytes.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
constexpr uint32_t kReplacement = 0xFFFD;

// Writes at most three bytes, so the code must lie below 0x10000; the table's values, the
// replacement and single bytes all do.
void AppendUtf8(uint32_t code, std::string* out) {
    if (code < 0x80) {
        *out += static_cast<char>(code);
    } else if (code < 0x800) {
        *out += static_cast<char>(0xC0 | (code >> 6));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out += static_cast<char>(0xE0 | (code >> 12));
        *out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// Byte 0x80 maps to 0x20AC and becomes E2 82 AC. The reserve is a lower bound, as non-ASCII
// characters grow.
std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 && c < 0xA0) {
            const uint16_t code = kHighControls[c - 0x80];
            AppendUtf8(code == 0 ? kReplacement : code, &out);
        } else {
            // Outside 0x80..0x9F the byte is its own code point: 0xE9 becomes C3 A9.
            AppendUtf8(c, &out);
        }
    }
    return out;
}

// Returns the character's length in bytes, or 0 for a malformed or truncated one, leaving *code
// untouched. The caller must keep at below s.size(), since the first byte is read unchecked.
size_t Utf8CharAt(std::string_view s, size_t at, uint32_t* code) {
    const auto c = static_cast<unsigned char>(s[at]);
    if (c < 0x80) {
        *code = c;
        return 1;
    }
    size_t n = 0;
    // The smallest code point that needs n bytes, used below to refuse overlong forms.
    uint32_t v = 0, least = 0;
    if ((c & 0xE0) == 0xC0) n = 2, v = c & 0x1F, least = 0x80;
    else if ((c & 0xF0) == 0xE0) n = 3, v = c & 0x0F, least = 0x800;
    else if ((c & 0xF8) == 0xF0) n = 4, v = c & 0x07, least = 0x10000;
    else return 0;
    if (at + n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i) {
        const auto d = static_cast<unsigned char>(s[at + i]);
        if ((d & 0xC0) != 0x80) return 0;
        v = (v << 6) | (d & 0x3F);
    }
    // C0 80 decodes to 0, below its least of 0x80, and is refused, as are surrogates and values
    // past 0x10FFFF.
    if (v < least || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
    *code = v;
    return n;
}

}  // namespace hostsvc
