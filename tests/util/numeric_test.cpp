// Minimum, maximum, power and sign helpers.
#include "util/numeric_internal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace util;

// Checks the integer and floating-point helpers at the edges where they could go wrong: ties, end
// markers, overflow and signed zero. The expected values fix the wrapping results too, so a
// rewrite with wider types must still cut down to the same width.
TEST(Numeric, MinMaxPairs) {
    EXPECT_EQ(MaxShort(-3, 2), 2);
    EXPECT_EQ(MinShort(-3, 2), -3);
    EXPECT_EQ(MaxLong(INT32_MIN, -1), -1);
    EXPECT_EQ(MinLong(INT32_MAX, 0), 0);
    EXPECT_EQ(MaxDouble(1.5, -2.0), 1.5);
    double plusZero = 0.0, minusZero = -0.0;
    EXPECT_TRUE(std::signbit(MinDouble(plusZero, minusZero)));  // a tie gives the second
    EXPECT_FALSE(std::signbit(MinDouble(minusZero, plusZero)));
}

TEST(Numeric, ListsStopAtTheirMarker) {
    EXPECT_EQ(MaxShortList({3, 9, -2, kShortListEnd}), 9);
    EXPECT_EQ(MinShortList({3, 9, -2, kShortListEnd, -50}), -2);  // nothing after the marker
    EXPECT_EQ(MinLongList({5, kLongListEnd}), 5);
    // A marker in first place makes the list empty, and an empty list gives 0.
    EXPECT_EQ(MaxLongList({kLongListEnd, 7}), 0);
    EXPECT_EQ(MaxLongList({-4, -9}), -4);  // no marker: the list's end
    // For doubles 1e38 is the marker, so the 2.0 behind it is not read.
    EXPECT_EQ(MaxDoubleList({1e38, 2.0}), 0.0);
    EXPECT_EQ(MinDoubleList({2.5, -1.25, 1e38}), -1.25);
    EXPECT_EQ(MinShortList({}), 0);
}

TEST(Numeric, Powers) {
    EXPECT_EQ(PowerRealInt(2.0, -3), 0.125);
    EXPECT_EQ(PowerRealInt(0.0, 0), 0.0);
    EXPECT_EQ(PowerRealInt(1.5, 0), 1.0);
    EXPECT_EQ(PowerRealInt(-2.0, 5), -32.0);
    EXPECT_EQ(PowerRealInt(2.0, INT32_MIN), 0.0);  // underflows; no overflow of the exponent
    EXPECT_EQ(PowerLongInt(2, -1), 0);
    // A negative exponent leaves a whole number only for bases 1 and -1; the other bases here give
    // 0, even base 0.
    EXPECT_EQ(PowerLongInt(-1, -3), -1);
    EXPECT_EQ(PowerLongInt(3, 4), 81);
    EXPECT_EQ(PowerLongInt(0, -2), 0);
    EXPECT_EQ(PowerLongInt(2, 31), INT32_MIN);  // wraps as 32-bit words do
    EXPECT_EQ(PowerLongInt(2, 32), 0);
    EXPECT_EQ(PowerLongInt(10, 10), 1410065408);
    EXPECT_EQ(PowerShortInt(-3, 3), -27);
    EXPECT_EQ(PowerShortInt(2, 15), INT16_MIN);
    // 3 to the 11th is 177147; its low 16 bits are 46075, which reads as -19461.
    EXPECT_EQ(PowerShortInt(3, 11), static_cast<int16_t>(177147 & 0xFFFF));
    EXPECT_EQ(PowerShortInt(1, -5), 1);
}

TEST(Numeric, Signs) {
    EXPECT_EQ(SignShort(5, -1), -5);
    EXPECT_EQ(SignShort(-5, 0), 5);
    // The positive counterpart, 32768, does not fit in 16 bits, so the value stays as it is.
    EXPECT_EQ(SignShort(INT16_MIN, 1), INT16_MIN);
    EXPECT_EQ(SignLong(-7, -2), -7);
    EXPECT_EQ(SignLong(INT32_MIN, 3), INT32_MIN);
    EXPECT_EQ(CopySignDouble(3.0, -0.5), -3.0);
    // Negative zero counts as positive here, unlike in std::copysign.
    EXPECT_EQ(CopySignDouble(-3.0, -0.0), 3.0);
    EXPECT_FALSE(std::signbit(CopySignDouble(-3.0, -0.0)));
}

}  // namespace
