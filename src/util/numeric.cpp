// Minimum, maximum, power and sign helpers over shorts, longs and doubles.
#include "util/numeric_internal.h"

#include <cmath>

namespace util {

namespace {

// Picks extremes, raises to powers and transfers signs without shared state. The list forms hand
// Pick their end marker and a strict comparison, so the earlier of two equal values stays. The
// integer powers reduce a negative exponent to a reciprocal and a magnitude, then multiply in
// unsigned words, where overflow is defined.
template <class T, class Better>
T Pick(std::initializer_list<T> values, T marker, Better better) {
    auto it = values.begin();
    if (it == values.end() || *it == marker) return 0;
    T result = *it;
    for (++it; it != values.end() && *it != marker; ++it)
        if (better(*it, result)) result = *it;
    return result;
}

// Square and multiply on unsigned 32-bit words: wraps around exactly as 32-bit (or, cut to 16
// bits afterwards, 16-bit) integer arithmetic would.
uint32_t WrappingPower(uint32_t base, uint32_t exponent) {
    // For 3 to the power 5 the result starts at 3; the base becomes 9 (bit clear), then 81 (bit
    // set), giving 243.
    uint32_t result = (exponent & 1u) ? base : 1u;
    for (exponent >>= 1; exponent != 0; exponent >>= 1) {
        base *= base;
        if (exponent & 1u) result *= base;
    }
    return result;
}

// The integer reciprocal 1 / a for a non-zero a.
int32_t Reciprocal(int32_t a) { return (a == 1 || a == -1) ? a : 0; }

// Negating in unsigned arithmetic gives 2147483648 for the most negative value, which a signed
// negation could not hold.
uint32_t Magnitude(int32_t n) { return n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n); }

}  // namespace

int16_t MaxShort(int16_t a, int16_t b) { return a > b ? a : b; }
int16_t MinShort(int16_t a, int16_t b) { return a < b ? a : b; }
int32_t MaxLong(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t MinLong(int32_t a, int32_t b) { return a < b ? a : b; }
// With a NaN on either side the comparison is false and b is returned.
double MaxDouble(double a, double b) { return a > b ? a : b; }
double MinDouble(double a, double b) { return a < b ? a : b; }

int16_t MaxShortList(std::initializer_list<int16_t> v) {
    return Pick<int16_t>(v, kShortListEnd, [](int16_t a, int16_t b) { return a > b; });
}
int16_t MinShortList(std::initializer_list<int16_t> v) {
    return Pick<int16_t>(v, kShortListEnd, [](int16_t a, int16_t b) { return a < b; });
}
int32_t MaxLongList(std::initializer_list<int32_t> v) {
    return Pick<int32_t>(v, kLongListEnd, [](int32_t a, int32_t b) { return a > b; });
}
int32_t MinLongList(std::initializer_list<int32_t> v) {
    return Pick<int32_t>(v, kLongListEnd, [](int32_t a, int32_t b) { return a < b; });
}
double MaxDoubleList(std::initializer_list<double> v) {
    return Pick<double>(v, kDoubleListEnd, [](double a, double b) { return a > b; });
}
double MinDoubleList(std::initializer_list<double> v) {
    return Pick<double>(v, kDoubleListEnd, [](double a, double b) { return a < b; });
}

double PowerRealInt(double x, int32_t n) {
    // Must precede the reciprocal, which would otherwise divide by zero.
    if (x == 0.0) return 0.0;
    if (n < 0) x = 1.0 / x;
    uint32_t e = Magnitude(n);
    double result = (e & 1u) ? x : 1.0;
    for (e >>= 1; e != 0; e >>= 1) {
        x *= x;
        if (e & 1u) result *= x;
    }
    return result;
}

int32_t PowerLongInt(int32_t a, int32_t n) {
    if (a == 0) return 0;
    // 2 to the power -3 thus becomes 0 to the power 3, which is 0, while -1 to the power -3 stays
    // -1.
    if (n < 0) a = Reciprocal(a);
    return static_cast<int32_t>(WrappingPower(static_cast<uint32_t>(a), Magnitude(n)));
}

int16_t PowerShortInt(int16_t a, int16_t n) {
    if (a == 0) return 0;
    int32_t base = n < 0 ? Reciprocal(a) : a;
    // The low 16 bits of a product depend only on those of its factors, so cutting once at the end
    // suffices: 200 squared is 40000 and comes back as -25536.
    return static_cast<int16_t>(WrappingPower(static_cast<uint32_t>(base), Magnitude(n)) & 0xFFFFu);
}

int16_t SignShort(int16_t a, int16_t b) {
    // Widened first because 32768 does not fit 16 bits; the final cast turns it back into -32768.
    int32_t m = a < 0 ? -static_cast<int32_t>(a) : a;
    return static_cast<int16_t>(b < 0 ? -m : m);
}

int32_t SignLong(int32_t a, int32_t b) {
    int64_t m = a < 0 ? -static_cast<int64_t>(a) : a;
    return static_cast<int32_t>(b < 0 ? -m : m);
}

double CopySignDouble(double x, double y) {
    double m = std::fabs(x);
    return y < 0.0 ? -m : m;
}

}  // namespace util
