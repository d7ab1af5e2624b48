// Number formatting into fixed, blank-padded text fields with 1-based
// positions: fixed and scientific digits, value factor, leading and trailing
// characters, the eight-digit limit and thousands separators.
#include "render/number_format.h"

#include <cmath>

#include "util/fixed_field.h"

namespace render {

namespace {

constexpr double kRounding = 0.5;
constexpr double kExponentOffset = 500.0;
constexpr double kReRounding = 4.5;
constexpr const char* kZeroText = "0.000000000000000";
constexpr int32_t kZeroTextLength = 17;
constexpr int32_t kMostDigitsKept = 8;
constexpr int32_t kMostExponent = 99;
constexpr char kThousandsSeparator = ',';
constexpr char kOverflowChar = '*';

// A field addressed by 1-based positions through the fixed-field helpers;
// its declared length is the last position the formatter may touch.
class Field {
public:
    Field(char* base, int32_t length) : base_(base), length_(length) {}
    char At(int32_t pos) const {
        return static_cast<char>(util::StrCharAt(util::ConstFieldRef(base_, length_, pos)));
    }
    void Put(int32_t pos, char c) { util::StrPutChar(Ref(pos), static_cast<unsigned char>(c)); }
    void Fill(int32_t pos, int32_t count, char c) {
        if (count > 0) util::StrFillChar(Ref(pos), count, static_cast<unsigned char>(c));
    }
    // First position from..to that is not blank, or 0.
    int32_t FirstNonBlank(int32_t from, int32_t to) const {
        const int32_t count = to - from + 1;
        if (count <= 0) return 0;
        // The helper's result is used as the count of characters left from the first non-blank on:
        // for "  123" in positions 1 to 5 it is 3, which gives position 5 - 3 + 1 = 3.
        const int32_t rest = util::StrSkipLeading(util::ConstFieldRef(base_, length_, from), count, ' ');
        return rest > 0 ? to - rest + 1 : 0;
    }
    // First position from..to that holds c, or 0.
    int32_t Find(int32_t from, int32_t to, char c) const {
        const int32_t count = to - from + 1;
        if (count <= 0) return 0;
        const int32_t index = util::StrIndexChar(util::ConstFieldRef(base_, length_, from), count,
                                                 static_cast<unsigned char>(c));
        return index > 0 ? from + index - 1 : 0;
    }

private:
    util::FieldRef Ref(int32_t pos) const { return util::FieldRef{base_, length_, pos}; }
    char* base_;
    int32_t length_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNonZeroDigit(char c) { return c >= '1' && c <= '9'; }
double PowerOfTen(int32_t n) { return std::pow(10.0, n); }

void Overflow(Field& f, int32_t start, int32_t width) { f.Fill(start, width, kOverflowChar); }

void ZeroOutput(Field& f, int32_t start, int32_t width, int32_t dec) {
    f.Fill(start, width, ' ');
    const int32_t last = start + width - 1;
    if (dec == 0) {
        f.Put(last, '0');
        return;
    }
    // Digits, point and leading zero, capped at the length of kZeroText; the cap keeps the copy
    // loop inside the constant. Two decimals in a width of 5 give " 0.00".
    int32_t length = dec + 2 < kZeroTextLength ? dec + 2 : kZeroTextLength;
    const char* text = kZeroText;
    // NumberFormatDigits has already cut dec to at most width - 1, so the text is at most one
    // character too long and dropping the zero is enough.
    if (length > width) {  // no room for the leading zero: ".000"
        ++text;
        --length;
    }
    for (int32_t i = 0; i < length; ++i) f.Put(last - length + 1 + i, text[i]);
}

void FixedOutput(Field& f, char* field, double v, int32_t start, int32_t width, int32_t dec) {
    const double a = std::fabs(v);
    const int32_t last = start + width - 1;
    // The digit writer would put down no digit at all for a rounded 0 without decimals, so the "0"
    // is written here. A negative value becomes "-0", whose sign NumberFormatEngine blanks later;
    // in a width of 1 the sign has no room and the overflow character stands instead.
    if (dec == 0 && a < kRounding) {
        f.Fill(start, width, ' ');
        if (v >= 0.0) {
            f.Put(last, '0');
        } else if (width == 1) {
            f.Put(last, kOverflowChar);
        } else {
            f.Put(last - 1, '-');
            f.Put(last, '0');
        }
        return;
    }
    // Without decimals the point lies one past the field, where the digit loop does not reach it.
    // For 3.14159 with start 1, width 8 and 2 decimals the point is at 6, m is 314.659, and the
    // four characters "3.14" end at position 8.
    const int32_t point = dec == 0 ? start + width : start + width - dec - 1;
    double m = a * PowerOfTen(dec) + kRounding;
    if (v < 0.0) m = -m;
    int32_t count = 0;
    NumberFormatFixedDigits(&m, field, start, width, point, &count);
    f.Fill(start, width - count, ' ');
}

void ScientificOutput(Field& f, char* field, double v, int32_t start, int32_t width, int32_t n) {
    // The shortest form needs n + 6 characters: the sign if any, one digit, the point and the four
    // of "E+00". What is left beyond that, q, is the number of decimals.
    if (width <= n + 5) {
        Overflow(f, start, width);
        return;
    }
    const double a = std::fabs(v);
    const int32_t q = width - n - 6;
    // The offset makes the sum positive, so trunc rounds down for negative logarithms too: 0.002
    // has log10 -2.699, 497.301 truncates to 497, and e is -3, where plain truncation would give
    // -2. A zero value must not get here; NumberFormatDigits handles it first.
    int32_t e = static_cast<int32_t>(std::trunc(std::log10(a) + kExponentOffset) - kExponentOffset);
    // An exponent of -100 still passes, because the rounding below may lift it to -99; the second
    // range test rejects it if it does not.
    if (e < -kMostExponent - 1 || e > kMostExponent) {
        Overflow(f, start, width);
        return;
    }
    double m = a * PowerOfTen(q - e) + kRounding;
    // Rounding may carry into an extra digit. With q = 4, 9.99996 gives m = 100000.1, which
    // reaches 10^5, so e rises to 1 and m becomes 10000.46, written as 1.0000E+01.
    if (m >= PowerOfTen(q + 1)) {
        e += 1;
        m = (m + kReRounding) / 10.0;
    }
    if (e < -kMostExponent || e > kMostExponent) {  // three exponent digits do not fit
        Overflow(f, start, width);
        return;
    }
    if (v < 0.0) m = -m;
    int32_t count = 0;
    NumberFormatFixedDigits(&m, field, start, width - 4, start + n + 1, &count);
    f.Fill(start, width - 4 - count, ' ');
    const int32_t absE = e < 0 ? -e : e;
    f.Put(start + width - 4, 'E');
    f.Put(start + width - 3, e < 0 ? '-' : '+');
    f.Put(start + width - 2, static_cast<char>('0' + absE / 10));
    f.Put(start + width - 1, static_cast<char>('0' + absE % 10));
}

// Keeps the first eight characters of the text and turns the later digits 1
// to 9 (up to an exponent) into zeros.
void LimitDigits(Field& f, int32_t width, double value) {
    const int32_t first = f.FirstNonBlank(1, width);
    if (first == 0 || width - first + 1 <= kMostDigitsKept) return;
    int32_t k = 0;
    // k is 1 when the decimal point falls among the kept characters, so that the point does not
    // use up a digit: 1234.56789 keeps "1234.5678" and ends in 0. Below 1 the zeros in front count
    // as digits: 0.0123456789 becomes 0.0123456000.
    if (std::fabs(value) >= 1.0) {
        const int32_t end = first + kMostDigitsKept - 1 < width ? first + kMostDigitsKept - 1 : width;
        k = f.Find(first, end, '.') != 0 ? 1 : 0;
    } else {
        for (int32_t p = first; p <= width; ++p) {
            const char c = f.At(p);
            if (c != '0' && c != '-' && c != '.') break;
            if (c == '.') k = 1;
        }
    }
    for (int32_t p = first + kMostDigitsKept + k; p <= width; ++p) {
        const char c = f.At(p);
        if (c == 'e' || c == 'E') break;
        if (IsNonZeroDigit(c)) f.Put(p, '0');
    }
}

// Inserts thousands separators into the integer digits of a fixed text that
// ends at digitsEnd, counting the digits that are really there (a leading or
// trailing character does not count).
void InsertSeparators(Field& f, int32_t width, int32_t digitsEnd) {
    if (f.Find(1, width, 'E') != 0 || f.Find(1, width, kOverflowChar) != 0) return;
    int32_t first = f.FirstNonBlank(1, width);
    if (first == 0) return;
    const int32_t dot = f.Find(first, digitsEnd, '.');
    const int32_t integerEnd = dot != 0 ? dot - 1 : digitsEnd;
    int32_t digits = 0;
    for (int32_t p = integerEnd; p >= first && IsDigit(f.At(p)); --p) ++digits;
    const int32_t groups = digits > 0 ? (digits - 1) / 3 : 0;
    // The text grows to the left by one position per separator and may not pass position 1. If the
    // blanks in front do not suffice for the whole set, the text stays without separators. Seven
    // digits need (7 - 1) / 3 = 2.
    if (groups == 0 || groups >= first) return;
    // Each round moves the text up to point one place left and puts the separator in the gap. "
    // 1234567" becomes " 1234,567" with point 6, then "1,234,567" with point 2; the step is 4
    // because it spans three digits and the shifted place.
    for (int32_t i = 0, point = integerEnd - 3; i < groups; ++i, point -= 4) {
        for (int32_t p = first; p <= point; ++p) f.Put(p - 1, f.At(p));
        f.Put(point, kThousandsSeparator);
        --first;
    }
}

}  // namespace

double TruncTowardZero(double x) { return x < 0.0 ? std::ceil(x) : std::floor(x); }

void NumberFormatFixedDigits(const double* scaled, char* field, int32_t start, int32_t width, int32_t pointPos,
                             int32_t* count) {
    Field f(field, start + width - 1);
    const double m = *scaled;
    double t = std::fabs(TruncTowardZero(m));
    const int32_t last = start + width - 1;
    int32_t pos = last;
    char fill = pointPos >= last ? '0' : ' ';
    // Runs on after the digits are used up until the point is written, which pads small values
    // with zeros: a scaled 5 with two decimals gives ".05", without a zero in front of the point.
    // It also stops at start, so digits that do not fit are dropped and callers must check the
    // room first.
    while ((t > 0.0 || pos >= pointPos) && pos >= start) {
        if (pos == pointPos) {
            f.Put(pos, '.');
            fill = '0';
        } else {
            // From about 9.0e15 on, adding 1 no longer changes a double, so its last digits mean
            // nothing. They are written as blanks behind the point and as zeros in front of it.
            if (t + 1.0 == t) {  // beyond double precision
                f.Put(pos, fill);
            } else {
                double digit = t - 10.0 * TruncTowardZero(t / 10.0);
                if (digit < 0.0) digit = 0.0;
                if (digit > 9.0) digit = 9.0;
                f.Put(pos, static_cast<char>('0' + static_cast<int>(digit)));
            }
            t = TruncTowardZero(t / 10.0);
        }
        --pos;
    }
    if (m < 0.0 && pos >= start) {
        f.Put(pos, '-');
        --pos;
    }
    *count = last - pos;
}

void NumberFormatDropMinusZero(char* field, int32_t width) {
    Field f(field, width);
    int32_t minus = 0;
    for (int32_t p = 1; p <= width; ++p) {
        const char c = f.At(p);
        if (IsNonZeroDigit(c)) return;
        if (c == '-' && minus == 0) minus = p;
    }
    if (minus != 0) f.Put(minus, ' ');
}

void NumberFormatDigits(double* value, char* field, int32_t start, int32_t width, int32_t decimals,
                        double smallLimit) {
    if (width <= 0) return;
    Field f(field, start + width - 1);
    const double v = *value;
    if (!std::isfinite(v)) {
        Overflow(f, start, width);
        return;
    }
    const int32_t n = v < 0.0 ? 1 : 0;
    int32_t dec = decimals > 0 ? decimals : 0;
    if (dec > width - n) dec = width - n;
    int32_t dot = dec > 0 ? 1 : 0;
    if (dec > width - n - dot) dec = width - n - dot;
    if (dec <= 0) {
        dec = 0;
        dot = 0;
    }
    int32_t room = width - n - dot - dec;
    const double a = std::fabs(v);
    if (v == 0.0 || a < smallLimit) {
        ZeroOutput(f, start, width, dec);
        return;
    }
    // More decimals than the field can hold are not cut down but lead to scientific form: 9
    // decimals in a width of 8 leave dec at 7. Zero has been dealt with above and does take the
    // reduced count.
    if (decimals > dec) {
        ScientificOutput(f, field, v, start, width, n);
        return;
    }
    while (dec >= 0) {
        // The second test catches values that gain a digit by rounding. 99.996 with 2 decimals in
        // a width of 5 has room 2 and passes the first test, but 9999.6 + 0.5 exceeds 10^4; one
        // decimal less gives "100.0".
        if (PowerOfTen(room) > a && PowerOfTen(room + dec) > a * PowerOfTen(dec) + kRounding) {
            FixedOutput(f, field, v, start, width, dec);
            return;
        }
        dec -= 1;
        room += 1;
        if (dec == 0) room += 1;  // the point is dropped
    }
    ScientificOutput(f, field, v, start, width, n);
}

void NumberFormatEngine(double* value, char* field, int32_t width, int32_t decimals, char lead, char trail,
                        int32_t format, double factor, int32_t* status) {
    const bool hasLead = lead != ' ' && lead != '\0';
    const bool hasTrail = trail != ' ' && trail != '\0';
    if (width <= 0 || decimals < 0 || (format != kNumberFormatPlain && format != kNumberFormatThousands) ||
        factor == 0.0 || ((hasLead || hasTrail) && width < 3)) {
        *status = 1;
        return;
    }
    *status = 0;
    // The quotient is written back to the caller's variable, so a second call with the same
    // variable and factor divides again.
    if (factor != 1.0) *value = *value / factor;
    Field f(field, width);
    int32_t digitsEnd = width;
    if (!hasLead && !hasTrail) {
        NumberFormatDigits(value, field, 1, width, decimals, 0.0);
    } else {
        digitsEnd = width - 1;
        // Positions 1 and width stay reserved for the two characters, which is why such a field
        // needs a width of at least 3.
        NumberFormatDigits(value, field, 2, width - 2, decimals, 0.0);
        f.Put(1, ' ');
        f.Put(width, hasTrail ? trail : ' ');
        if (hasLead) {
            // The leading character goes directly in front of the text, before a minus sign too:
            // "$" and -5 give "$-5". The search starts at 2, so the position before it is at least
            // 1.
            const int32_t first = f.FirstNonBlank(2, width - 1);
            f.Put(first != 0 ? first - 1 : width - 1, lead);
        }
    }
    // The order matters. Cutting digits can leave only zeros, as for -.0000000123, so the minus is
    // dropped afterwards; separators come last because LimitDigits counts characters and would
    // count them too.
    LimitDigits(f, width, *value);
    NumberFormatDropMinusZero(field, width);
    if (format == kNumberFormatThousands) InsertSeparators(f, width, digitsEnd);
}

void NumberFormatField(double* value, char* dest, int32_t destOffset, int32_t width, int32_t* nextOffset,
                       int32_t decimals, const char* lead, const char* trail, int32_t format, double factor,
                       int32_t* status) {
    char work[kNumberFieldWidth];
    // The engine writes nothing when it rejects its arguments, so these blanks are what is copied
    // then.
    util::StrBlankFill(util::FieldRef{work, kNumberFieldWidth, 1}, kNumberFieldWidth);
    const int32_t w = width < kNumberFieldWidth ? width : kNumberFieldWidth;
    NumberFormatEngine(value, work, w, decimals, lead ? *lead : ' ', trail ? *trail : ' ', format, factor,
                       status);
    if (w <= 0) {
        *nextOffset = destOffset;
        return;
    }
    Field f(work, w);
    int32_t first = f.FirstNonBlank(1, w);
    if (first == 0) first = 1;
    const int32_t count = w - first + 1;
    // For "    3.14" in a width of 8 the text starts at 5 and has 4 characters; with destOffset 10
    // it fills 10 to 13 and the next offset is 14.
    util::StrCopyField(util::ConstFieldRef(work, w, first), util::FieldRef{dest, destOffset + count - 1, destOffset},
                       count);
    *nextOffset = destOffset + count;
}

}  // namespace render
