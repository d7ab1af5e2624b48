// Tests of the number formatter: fixed, scientific, zero and overflow texts,
// factor, separators, leading and trailing characters, invalid arguments.
#include "render/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace render {
namespace {

// Each test hands values to the formatter and compares the characters left in a prefilled buffer,
// so stray or missing writes show up. Most field cases go through one helper that passes the
// value, its layout and a one-based start position, then cuts the result out by the returned next
// position. The remaining tests call the steps beneath it directly: the right-aligned engine, the
// digit writer, the removal of a minus before zero, and truncation.
struct Formatted {
    std::string text;
    int32_t status;
};

// The value arrives as a copy because NumberFormatField writes the divided value back through its
// pointer when a factor applies.
Formatted Format(double value, int32_t width, int32_t decimals, int32_t format = 1, char lead = ' ',
                 char trail = ' ', double factor = 1.0) {
    char dest[40];
    std::memset(dest, '#', sizeof dest);
    // Status starts at -1, which no case expects, so a call that forgets to set it fails the
    // comparison.
    int32_t next = 0, status = -1;
    NumberFormatField(&value, dest, 3, width, &next, decimals, &lead, &trail, format, factor, &status);
    // Positions count from 1, and next is the one after the last character. "0.00" written at 3 to
    // 6 gives next 7, so the range runs from index 2 up to, but not including, index 6.
    return {std::string(dest + 2, dest + next - 1), status};
}

struct FormatCase {
    double value;
    int32_t width, decimals, format;
    char lead, trail;
    double factor;
    const char* text;
};

// Digits past the eighth become zeros, not blanks: 123456.789 with three decimals gives
// 123456.780. If the field is too narrow, decimals go first, with rounding (1234.5 in width 5
// gives 1,235), then the scientific form is tried, and asterisks fill the width last.
TEST(NumberFormatField, TextsOfTheRules) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FormatCase cases[] = {
        {1234.5, 20, 2, 1, ' ', ' ', 1, "1234.50"},
        {1234.5, 20, 2, 2, ' ', ' ', 1, "1,234.50"},
        {0, 20, 2, 1, ' ', ' ', 1, "0.00"},
        {0, 20, 0, 1, ' ', ' ', 1, "0"},
        {0.5, 20, 2, 1, ' ', ' ', 1, ".50"},
        {0.5, 20, 1, 1, ' ', ' ', 1, ".5"},
        {-0.25, 20, 2, 1, ' ', ' ', 1, "-.25"},
        {-0.3, 20, 0, 1, ' ', ' ', 1, "0"},          // "-0" loses its minus
        {0.3, 20, 0, 1, ' ', ' ', 1, "0"},
        {-9, 20, 0, 1, ' ', ' ', 1, "-9"},
        {123456789012.0, 20, 0, 1, ' ', ' ', 1, "123456780000"},   // eight digits kept
        {123456789012.0, 20, 0, 2, ' ', ' ', 1, "123,456,780,000"},
        {12345.678, 20, 3, 1, ' ', ' ', 1, "12345.678"},           // eight digits and the point
        {123456.789, 20, 3, 1, ' ', ' ', 1, "123456.780"},
        {1e12, 8, 0, 1, ' ', ' ', 1, "1.00E+12"},
        {-1e12, 9, 0, 1, ' ', ' ', 1, "-1.00E+12"},
        {1.5e-7, 8, 9, 1, ' ', ' ', 1, "1.50E-07"},               // decimals that do not fit
        {9.996e5, 8, 0, 1, ' ', ' ', 1, "999600"},
        {99999999.7, 8, 0, 1, ' ', ' ', 1, "1.00E+08"},           // rounding reaches the next power
        {1e12, 5, 0, 1, ' ', ' ', 1, "*****"},
        {1e120, 10, 0, 1, ' ', ' ', 1, "**********"},             // no room for three exponent digits
        {nan, 6, 0, 1, ' ', ' ', 1, "******"},
        {std::numeric_limits<double>::infinity(), 4, 0, 1, ' ', ' ', 1, "****"},
        {12.345, 4, 2, 1, ' ', ' ', 1, "12.3"},                   // fewer decimals where they do not fit
        {1e-5, 8, 6, 1, ' ', ' ', 1, ".000010"},
        {1234, 20, 0, 1, '(', ')', 1, "(1234)"},
        {1234, 20, 0, 2, '(', ')', 1, "(1,234)"},
        {1234567.5, 20, 1, 2, '$', ' ', 1, "$1,234,567.0 "},      // the leading character counts among the eight
        {1234, 20, 0, 2, ' ', '%', 1, "1,234%"},
        {-1234, 20, 0, 2, ' ', ' ', 1, "-1,234"},
        {999, 20, 0, 2, ' ', ' ', 1, "999"},
        {2500, 20, 1, 1, ' ', ' ', 1000, "2.5"},
        {1234.5, 5, 2, 2, ' ', ' ', 1, "1,235"},                   // decimals dropped: real digits count
        {0.05, 20, 2, 1, '<', ' ', 1, "<.05 "},
    };
    for (const FormatCase& c : cases) {
        // Names the row in a failure message, since all rows share the same two checks.
        SCOPED_TRACE(testing::Message() << c.value << " width " << c.width << " decimals " << c.decimals
                                        << " format " << c.format);
        const Formatted out = Format(c.value, c.width, c.decimals, c.format, c.lead, c.trail, c.factor);
        EXPECT_EQ(out.text, c.text);
        // Status is 0 for the asterisk rows too: a number that does not fit, a NaN or an infinity
        // is not an invalid argument.
        EXPECT_EQ(out.status, 0);
    }
}

// The rows fail on negative decimals, formats 3 and 0, a zero factor, and a width of 2 whose two
// positions go to the leading character and the reserved last one.
TEST(NumberFormatField, InvalidArgumentsCopyBlanks) {
    const struct {
        int32_t width, decimals, format;
        char lead;
        double factor;
    } cases[] = {{6, -1, 1, ' ', 1}, {6, 0, 3, ' ', 1}, {6, 0, 0, ' ', 1}, {6, 0, 1, ' ', 0}, {2, 0, 1, '(', 1}};
    for (const auto& c : cases) {
        const Formatted out = Format(5, c.width, c.decimals, c.format, c.lead, ' ', c.factor);
        EXPECT_EQ(out.status, 1);
        EXPECT_EQ(out.text, std::string(static_cast<size_t>(c.width), ' '));
    }
    // With no width next must still be set to the start position 3, which makes the helper's range
    // empty.
    EXPECT_EQ(Format(5, 0, 0).text, "");
    EXPECT_EQ(Format(5, -4, 0).text, "");
}

TEST(NumberFormatField, FactorChangesTheValueAndWidthIsBounded) {
    double value = 2500;
    char dest[30];
    int32_t next = 0, status = 0;
    const char lead = ' ', trail = ' ';
    // The requested width of 40 exceeds the 30 characters of dest, so this call relies on the
    // formatter's own limit.
    NumberFormatField(&value, dest, 1, 40, &next, 0, &lead, &trail, 1, 1000, &status);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_EQ(next, 2);  // "3" at 1, the work field is at most 21 wide
    EXPECT_EQ(dest[0], '3');
}

TEST(NumberFormatEngine, RightAlignedInTheField) {
    char field[10];
    // The x fill proves that the leading blanks are written by the engine and not left over.
    std::memset(field, 'x', sizeof field);
    double value = 42;
    int32_t status = -1;
    NumberFormatEngine(&value, field, 6, 1, ' ', ' ', 1, 1.0, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(field, 6), "  42.0");
    std::memset(field, 'x', sizeof field);
    NumberFormatEngine(&value, field, 6, 0, '(', ')', 1, 1.0, &status);
    EXPECT_EQ(std::string(field, 6), "  (42)");
    std::memset(field, 'x', sizeof field);
    NumberFormatEngine(&value, field, 6, 0, '(', ' ', 1, 1.0, &status);
    EXPECT_EQ(std::string(field, 6), "  (42 ");  // only a leading character: the last position stays blank
}

TEST(NumberFormatFixedDigits, PointSignAndCount) {
    char field[12];
    std::memset(field, '#', sizeof field);
    double m = -25.5;
    int32_t count = 0;
    // The arguments after the buffer are start 1, width 8 and point position 6. The fraction of
    // -25.5 is dropped, 2 and 5 land at positions 7 and 8, and the sign goes before the point; the
    // count of 4 includes both.
    NumberFormatFixedDigits(&m, field, 1, 8, 6, &count);
    EXPECT_EQ(std::string(field, 8), "####-.25");
    EXPECT_EQ(count, 4);
    // A value wider than the field stops at its start.
    std::memset(field, '#', sizeof field);
    m = 123456.0;
    // The field covers positions 3 to 5, so the point position 6 lies outside and no point is
    // written.
    NumberFormatFixedDigits(&m, field, 3, 3, 6, &count);
    EXPECT_EQ(std::string(field, 6), "##456#");
    EXPECT_EQ(count, 3);
    // Beyond double precision the fill character stands for the lost digits.
    std::memset(field, '#', sizeof field);
    m = 1e17;
    NumberFormatFixedDigits(&m, field, 1, 12, 13, &count);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(std::string(field, 12), "000000000000");
}

TEST(NumberFormatDropMinusZero, OnlyWithoutSignificantDigits) {
    char a[] = "  -0.00";
    // The minus turns into a blank in place, so the text keeps its length and right alignment.
    NumberFormatDropMinusZero(a, 7);
    EXPECT_STREQ(a, "   0.00");
    char b[] = "  -0.01";
    NumberFormatDropMinusZero(b, 7);
    EXPECT_STREQ(b, "  -0.01");
}

// The negative case separates truncation from flooring and rounding, which would both give -3.
TEST(TruncTowardZero, BothSigns) {
    EXPECT_EQ(TruncTowardZero(2.7), 2.0);
    EXPECT_EQ(TruncTowardZero(-2.7), -2.0);
}

}  // namespace
}  // namespace render
