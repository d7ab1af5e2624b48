// Minimum, maximum, power and sign helpers over shorts, longs and doubles.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace util {

int16_t MaxShort(int16_t a, int16_t b);
int16_t MinShort(int16_t a, int16_t b);
int32_t MaxLong(int32_t a, int32_t b);
int32_t MinLong(int32_t a, int32_t b);
double MaxDouble(double a, double b);
double MinDouble(double a, double b);  // the second on a tie

// End markers of the list forms.
inline constexpr int16_t kShortListEnd = 32766;
inline constexpr int32_t kLongListEnd = 2147483646;  // 0x7FFFFFFE
inline constexpr double kDoubleListEnd = 1e38;

// The largest / smallest of the values before the end marker (or the list's end); 0 when the
// first value is the marker or the list is empty.
int16_t MaxShortList(std::initializer_list<int16_t> values);
int16_t MinShortList(std::initializer_list<int16_t> values);
int32_t MaxLongList(std::initializer_list<int32_t> values);
int32_t MinLongList(std::initializer_list<int32_t> values);
double MaxDoubleList(std::initializer_list<double> values);
double MinDoubleList(std::initializer_list<double> values);

// x to the power n, by squaring and multiplying; 0 when x is 0 (whatever n). A negative n takes
// the reciprocal first: for the integer forms the quotient 1 / a, which is 0 unless a is 1 or -1.
// The integer forms wrap around in 32 or 16 bits as the machine words would, without overflow.
double PowerRealInt(double x, int32_t n);
int32_t PowerLongInt(int32_t a, int32_t n);
int16_t PowerShortInt(int16_t a, int16_t n);

// |a|, negated when b is below 0 (in 16 or 32 bits: the most negative value stays as it is).
int16_t SignShort(int16_t a, int16_t b);
int32_t SignLong(int32_t a, int32_t b);
// |x|, negated when y is below 0 (a y of -0.0 is not below 0).
double CopySignDouble(double x, double y);

}  // namespace util
