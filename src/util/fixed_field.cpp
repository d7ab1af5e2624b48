// Fixed-length text fields: copy, fill, search, compare, trim, justify and split blank-padded fields.
#include "util/fixed_field.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/hooks.h"

namespace util {

namespace {

// Characters available from the position to the field's end (0 outside the field).
int32_t Available(const ConstFieldRef& f) {
    // Length 10 and position 8 give 10 - 8 + 1 = 3 characters: 8, 9 and 10. A null buffer gives 0
    // as well, so one test for a positive result covers both a bad position and a missing buffer.
    if (!f.base || f.length <= 0 || f.position < 1 || f.position > f.length) return 0;
    return f.length - f.position + 1;
}

// The count cut to the field (0 for a count below 1).
int32_t Cut(const ConstFieldRef& f, int32_t count) { return count < 1 ? 0 : std::min(count, Available(f)); }

// Neither overload checks anything: call them only after Available or Cut gave a positive count.
const char* At(const ConstFieldRef& f) { return f.base + (f.position - 1); }
char* At(const FieldRef& f) { return f.base + (f.position - 1); }

// Callers may pass a negative or wide value: -1 becomes 255 and 0x141 becomes 0x41.
unsigned char Byte(int32_t character) { return static_cast<unsigned char>(character & 0xFF); }

// Fills count characters from the position with one byte; 9901 reported for a null buffer.
int32_t Fill(const FieldRef& field, int32_t count, unsigned char c) {
    // Tested before the count, so a null buffer is reported even when the count is 0.
    if (!field.base) return ChartReportError(kFieldNullBase, 0, 2);
    int32_t n = Cut(field, count);
    if (n > 0) std::memset(At(field), c, static_cast<size_t>(n));
    return 0;
}

// Only the ASCII letters change, whatever the locale; bytes above 127 fail the range test whether
// char is signed or not.
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The i-th character from the position (0-based), a blank past the field's end.
unsigned char CharOrBlank(const ConstFieldRef& f, int32_t available, int32_t i) {
    return i < available ? static_cast<unsigned char>(At(f)[i]) : ' ';
}

}  // namespace

void StrCopyField(ConstFieldRef source, FieldRef destination, int32_t count) {
    if (!source.base || !destination.base) {
        ChartReportError(kFieldNullBase, 0, 2);
        return;
    }
    // The tighter field decides: count 10 with 5 characters left in the source and 3 in the
    // destination moves 3. The move must be memmove, because both fields may lie in one buffer.
    int32_t n = std::min(Cut(source, count), Cut(destination, count));
    if (n > 0) std::memmove(At(destination), At(source), static_cast<size_t>(n));
}

void StrBlankFill(FieldRef field, int32_t count) { Fill(field, count, ' '); }

int16_t StrZeroFill(FieldRef field, int32_t count) { return static_cast<int16_t>(Fill(field, count, 0)); }

void StrFillChar(FieldRef field, int32_t count, int32_t character) { Fill(field, count, Byte(character)); }

void StrPutChar(FieldRef field, int32_t character) {
    if (Available(field) > 0) *At(field) = static_cast<char>(Byte(character));
}

void StrPutCharB(FieldRef field, int32_t character) { StrPutChar(field, character); }

void StrGetChar(ConstFieldRef field, char* out) {
    if (out) *out = static_cast<char>(StrCharAt(field));
}

int32_t StrCharAt(ConstFieldRef field) {
    // Through unsigned char the byte 0xE9 comes back as 233 and not as a negative number. A stored
    // NUL and a position outside the field both answer 0.
    return Available(field) > 0 ? static_cast<unsigned char>(*At(field)) : 0;
}

int32_t StrCharCode(ConstFieldRef field) { return StrCharAt(field); }

void StrUpperCase(FieldRef field, int32_t count) {
    int32_t n = Cut(field, count);
    if (n > 0) std::transform(At(field), At(field) + n, At(field), ToUpper);
}

void StrLowerCase(FieldRef field, int32_t count) {
    int32_t n = Cut(field, count);
    if (n > 0) std::transform(At(field), At(field) + n, At(field), ToLower);
}

int32_t StrCompareField(ConstFieldRef first, ConstFieldRef second, int32_t count) {
    int32_t a = Available(first), b = Available(second);
    // Past the longer remainder both sides are blanks, so going further could not change the
    // answer: "AB" against "AB  " with count 100 takes 4 steps and gives 0.
    int32_t n = count < 1 ? 0 : std::min(count, std::max(a, b));
    for (int32_t i = 0; i < n; ++i) {
        unsigned char x = CharOrBlank(first, a, i), y = CharOrBlank(second, b, i);
        // Compared unsigned, so bytes above 127 sort after the ASCII characters.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int32_t StrIndexChar(ConstFieldRef field, int32_t count, int32_t character) {
    int32_t n = Cut(field, count);
    const void* hit = n > 0 ? std::memchr(At(field), Byte(character), static_cast<size_t>(n)) : nullptr;
    // Counted from the position, not from the buffer's start: with position 3, a hit at buffer
    // position 5 gives 3.
    return hit ? static_cast<int32_t>(static_cast<const char*>(hit) - At(field)) + 1 : 0;
}

int32_t StrSkipLeading(ConstFieldRef field, int32_t count, int32_t character) {
    if (count < 1) return count;
    int32_t n = Cut(field, count);
    // The limit applies to the cut count, so a count of 40000 in a field of 100 characters is
    // still searched.
    if (n > 32766) return n;
    int32_t lead = 0;
    while (lead < n && static_cast<unsigned char>(At(field)[lead]) == Byte(character)) ++lead;
    // The answer is what remains, not where it begins: "  AB" with count 4 and a blank gives 2.
    return n - lead;
}

int32_t StrTrimmedLength(const char* base, int32_t length, int32_t first, int32_t last, int32_t fill) {
    if (!base) return 0;
    first = std::max(first, 1);
    last = std::min(last, length);
    // Scanning from the end keeps fill characters inside the text. "A B  " with length 5, first 1
    // and last 9 is cut to last 5, stops at i = 3 and gives 3. A range left empty by the cuts
    // never enters the loop.
    for (int32_t i = last; i >= first; --i)
        if (static_cast<unsigned char>(base[i - 1]) != Byte(fill)) return i - first + 1;
    return 0;
}

void StrJustifyField(ConstFieldRef source, int32_t sourceLength, FieldRef destination, int32_t destinationLength,
                     int32_t mode) {
    int32_t ls = Cut(source, sourceLength);
    int32_t ld = Cut(destination, destinationLength);
    // Only an empty destination ends here; an empty source goes on, so that the destination is
    // still blanked.
    if (ld == 0) return;
    // Taken first: the source may lie inside the destination.
    std::string text = ls > 0 ? std::string(At(source), static_cast<size_t>(ls)) : std::string();
    // Here from is the offset into the source text and to the offset into the destination; at most
    // one of them becomes non-zero, and left alignment leaves both at 0.
    int32_t from = 0, to = 0, n = std::min(ls, ld);
    if (mode == kJustifyCentre) {
        // Each half is rounded down before the subtraction: 5 characters in 10 start at 5 - 2 = 3,
        // leaving 3 blanks in front and 2 behind. (10 - 5) / 2 would give 2.
        if (ld >= ls) to = ld / 2 - ls / 2;
        else from = (ls - ld) / 2;
    } else if (mode == kJustifyRight) {
        if (ld >= ls) to = ld - ls;
        else from = ls - ld;
    }
    char* out = At(destination);
    std::memset(out, ' ', static_cast<size_t>(ld));
    if (n > 0) std::memcpy(out + to, text.data() + from, static_cast<size_t>(n));
}

void StrSplitLines(ConstFieldRef field, int32_t length, int32_t width, int32_t maxLines, int32_t* starts,
                   int32_t* ends) {
    if (width < 1 || !starts || !ends) return;
    int32_t n = Cut(field, length);
    if (n == 0) return;
    auto c = [&field](int32_t p) { return field.base[p - 1]; };  // the character at position p
    // From here on positions are 1-based in the whole buffer: position 3 with 4 characters ends at
    // 6.
    int32_t end = field.position + n - 1;
    int32_t scan = field.position;
    for (int32_t lines = 0; lines < maxLines && scan <= end; ++lines) {
        while (scan <= end && c(scan) == ' ') ++scan;
        // Blanks at the end of the text make no line of their own.
        if (scan > end) return;
        int32_t start = scan;
        int32_t last = end;
        if (end - start + 1 > width) {
            last = start + width - 1;
            // Reading last + 1 stays inside the text, since more than width characters remain. A
            // blank there means that a word ends exactly at the width, so the full line stands.
            if (c(last + 1) != ' ') {
                // "AB CDE" with width 4 tries 1..4, finds "D" at 5 and walks back to the blank at
                // 3; the lines become 1..2 and 4..6.
                int32_t blank = last;
                while (blank > start && c(blank) != ' ') --blank;
                if (blank > start) last = blank - 1;  // else a hard break inside the word
            }
        }
        while (last > start && c(last) == ' ') --last;
        starts[lines] = start;
        ends[lines] = last;
        // As last is never before start, each line moves the scan forward; the blanks at the break
        // are skipped at the top of the next round.
        scan = last + 1;
    }
}

int16_t StrFirstCharEqual(const char* a, const char* b) {
    return (a ? *a : '\0') == (b ? *b : '\0') ? 1 : 0;
}

int16_t StrFirstCharDiffers(const char* a, const char* b) { return StrFirstCharEqual(a, b) ? 0 : 1; }

int16_t StrCopyBounded(char* field, const char* text, int16_t fieldLength, char fill) {
    if (!text) text = "";
    size_t len = std::strlen(text);
    size_t room = fieldLength > 0 ? static_cast<size_t>(fieldLength) : 0;
    // Without a field nothing is written, but the answer still tells whether the text would be
    // cut.
    if (!field) return len > room ? 1 : 0;
    // A text of exactly the field's length counts as fitting: it answers 0 and the fill below gets
    // no characters.
    if (len > room) {
        std::memcpy(field, text, room);
        return 1;
    }
    std::memcpy(field, text, len);
    std::memset(field + len, fill, room - len);
    return 0;
}

void StrCopyTrim(char* buffer, const char* field, int16_t fieldLength, int16_t trim) {
    if (!buffer) return;
    // A null field or a length of 0 or less leaves n at 0, and the buffer becomes the empty text.
    size_t n = field && fieldLength > 0 ? static_cast<size_t>(fieldLength) : 0;
    if (n) std::memcpy(buffer, field, n);
    if (trim)
        while (n > 0 && buffer[n - 1] == ' ') --n;
    buffer[n] = '\0';
}

void FieldPutLong(const int32_t* value, FieldRef field, int32_t width, int32_t* overflow) {
    int32_t flag = 0;
    int32_t w = Cut(field, width);
    if (!value || w == 0) {
        if (overflow) *overflow = 1;
        return;
    }
    bool negative = *value < 0;
    // Widened first, because -2147483648 has no positive counterpart in 32 bits.
    int64_t magnitude = std::llabs(static_cast<int64_t>(*value));
    char digits[12];
    int32_t count = 0;
    // Digits come out lowest first, 10 at most; testing at the end lets 0 still give one digit.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    char* out = At(field);
    // The sign needs a place too: -42 fits a width of 3, while a width of 2 gives "**".
    if (count + (negative ? 1 : 0) > w) {
        flag = 1;
        std::memset(out, '*', static_cast<size_t>(w));
    } else {
        std::memset(out, ' ', static_cast<size_t>(w));
        // For -42 in width 5, "2" goes to offset 4, "4" to 3 and the sign to 5 - 1 - 2 = 2.
        for (int32_t i = 0; i < count; ++i) out[w - 1 - i] = digits[i];
        if (negative) out[w - 1 - count] = '-';
    }
    if (overflow) *overflow = flag;
}

}  // namespace util
