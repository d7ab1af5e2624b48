// Number formatting into fixed, blank-padded text fields with 1-based
// positions: fixed and scientific digits, value factor, leading and trailing
// characters, the eight-digit limit and thousands separators.
#pragma once

#include <cstdint>

namespace render {

// Widest number text: the work field of NumberFormatField.
constexpr int32_t kNumberFieldWidth = 21;
// Format codes.
constexpr int32_t kNumberFormatPlain = 1;
constexpr int32_t kNumberFormatThousands = 2;

// Formats *value (divided by factor when it is not 1) into a blank work field
// of width characters (at most 21) and copies its text, left-aligned, into
// dest at the 1-based destOffset; *nextOffset is the position after the
// copied text. lead and trail point to the leading and trailing characters (a
// blank or null one is absent). *status is 0, or 1 for invalid arguments, in
// which case a width of blanks is copied.
void NumberFormatField(double* value, char* dest, int32_t destOffset, int32_t width, int32_t* nextOffset,
                       int32_t decimals, const char* lead, const char* trail, int32_t format, double factor,
                       int32_t* status);

// Formats *value right-aligned into positions 1..width of field. *status is
// 1, with nothing written, for a width of 0 or less, negative decimals, a
// format other than 1 and 2, a factor of 0, or a width below 3 with a leading
// or trailing character; else 0.
void NumberFormatEngine(double* value, char* field, int32_t width, int32_t decimals, char lead, char trail,
                        int32_t format, double factor, int32_t* status);

// Writes *value right-aligned into positions start .. start + width - 1:
// fixed with up to decimals places when it fits, else scientific, else a row
// of "*" (also for non-finite values and exponents beyond two digits). Values
// smaller in magnitude than smallLimit show as zero. Nothing for width <= 0.
void NumberFormatDigits(double* value, char* field, int32_t start, int32_t width, int32_t decimals,
                        double smallLimit);

// Writes the digits of the rounded, scaled integer *scaled right-aligned into
// start .. start + width - 1 with '.' at pointPos, then '-' for a negative
// value; *count is the number of positions written. Never writes in front of
// start.
void NumberFormatFixedDigits(const double* scaled, char* field, int32_t start, int32_t width, int32_t pointPos,
                             int32_t* count);

// Blanks the minus sign of a field of width characters that shows no digit 1 to 9.
void NumberFormatDropMinusZero(char* field, int32_t width);

// ceil for negative values, floor otherwise.
double TruncTowardZero(double x);

}  // namespace render
