// Fixed-length text fields: copy, fill, search, compare, trim, justify and split blank-padded fields.
#pragma once

#include <cstdint>

namespace util {

// A field of an engine record: a buffer, its declared length and a 1-based position in it.
// Fields are blank-padded and need not end with a NUL; characters are unsigned bytes.
//
// Every helper keeps to the declared length: a position outside 1..length gives no characters,
// and a count is cut to the characters from the position to the field's end. A negative length
// counts as 0.
struct FieldRef {
    char* base;
    int32_t length;
    int32_t position;
};

struct ConstFieldRef {
    const char* base;
    int32_t length;
    int32_t position;
    ConstFieldRef(const char* b, int32_t len, int32_t pos) : base(b), length(len), position(pos) {}
    ConstFieldRef(const FieldRef& f) : base(f.base), length(f.length), position(f.position) {}  // NOLINT
};

// The error code reported (ChartReportError) for a null buffer.
inline constexpr int32_t kFieldNullBase = 9901;

// Copies count characters between the fields (they may overlap); cut to both fields. A count of
// 0 or less copies nothing; a null buffer is reported with 9901 and nothing is written.
void StrCopyField(ConstFieldRef source, FieldRef destination, int32_t count);
// count blanks / NUL bytes / copies of the character's low byte from the position on; a null
// buffer is reported with 9901. StrZeroFill answers 0, or what the report answered.
void StrBlankFill(FieldRef field, int32_t count);
int16_t StrZeroFill(FieldRef field, int32_t count);
void StrFillChar(FieldRef field, int32_t count, int32_t character);

// The character (low byte) at the position; nothing outside the field.
void StrPutChar(FieldRef field, int32_t character);
void StrPutCharB(FieldRef field, int32_t character);
// Stores the character at the position through out (NUL outside the field).
void StrGetChar(ConstFieldRef field, char* out);
// The character at the position, 0 to 255 (0 outside the field).
int32_t StrCharAt(ConstFieldRef field);
int32_t StrCharCode(ConstFieldRef field);

// a-z become A-Z (A-Z become a-z) among count characters from the position; other bytes stay.
void StrUpperCase(FieldRef field, int32_t count);
void StrLowerCase(FieldRef field, int32_t count);

// -1, 0 or 1: the sign of the first difference among count characters; a character past a
// field's end (or a field with a null buffer) counts as a blank; 0 for a count of 0 or less.
int32_t StrCompareField(ConstFieldRef first, ConstFieldRef second, int32_t count);
// 1-based index (counted from the position) of the first occurrence of the character among
// count characters; 0 when absent.
int32_t StrIndexChar(ConstFieldRef field, int32_t count, int32_t character);
// The count (cut to the field) less the number of leading occurrences of the character; those
// are counted only while the count is between 1 and 32766. A count below 1 is answered as given.
int32_t StrSkipLeading(ConstFieldRef field, int32_t count, int32_t character);
// Characters from first up to and including the last one in first..last that is not the fill
// character; 0 when all are fill characters. The range is cut to the field.
int32_t StrTrimmedLength(const char* base, int32_t length, int32_t first, int32_t last, int32_t fill);

// Justification modes of StrJustifyField.
enum : int32_t { kJustifyCentre = 0, kJustifyRight = 1, kJustifyLeft = 2 };
// Blanks the destination's destinationLength characters and puts sourceLength characters of the
// source into them, centred (mode 0), right-aligned (1) or left-aligned (any other mode); a
// source longer than the destination gives its middle, last or first characters.
void StrJustifyField(ConstFieldRef source, int32_t sourceLength, FieldRef destination, int32_t destinationLength,
                     int32_t mode);
// Breaks the text of length characters from the position into at most maxLines lines of at most
// width characters at blanks (a word longer than the width is cut), and stores each line's
// 1-based first and last position (of the buffer) into starts and ends; the arrays need room for
// maxLines entries and are not touched past the lines made. Nothing for a width below 1.
void StrSplitLines(ConstFieldRef field, int32_t length, int32_t width, int32_t maxLines, int32_t* starts,
                   int32_t* ends);

// 1 when the first characters of the two texts are equal / differ (a null text counts as empty).
int16_t StrFirstCharEqual(const char* a, const char* b);
int16_t StrFirstCharDiffers(const char* a, const char* b);

// Copies a text into a field of fieldLength characters without a NUL: a text that fits is
// followed by the fill character up to the field's end (answer 0), a longer one is cut (answer
// 1). A null text counts as empty.
int16_t StrCopyBounded(char* field, const char* text, int16_t fieldLength, char fill);
// Copies the field into the buffer (fieldLength + 1 bytes) as a NUL-terminated text; with trim
// set, trailing blanks are dropped (a blank field gives the empty text).
void StrCopyTrim(char* buffer, const char* field, int16_t fieldLength, int16_t trim);

// Right-aligns the decimal digits of value (with "-" in front when negative) into the width
// characters from the position, blanks in front. Overflow is 1 (and, for a width above 0, the
// width characters become "*") when the digits do not fit or the width is 0 or less; else 0.
// The width is cut to the field.
void FieldPutLong(const int32_t* value, FieldRef field, int32_t width, int32_t* overflow);

}  // namespace util
