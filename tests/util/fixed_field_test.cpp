// Fixed-length text fields: the helpers' results, the clamping to the declared length, 9901.
#include "util/fixed_field.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "util/hooks.h"

namespace {

using namespace util;

// The last code reported and the number of reports. They are globals because the hook's lambda
// captures nothing.
int32_t reported = 0;
int reports = 0;

// Installs a recording report hook around each test and starts both counters at zero, so a test
// can check that bad input was reported and that merely out-of-range input was not.
class FixedField : public ::testing::Test {
protected:
    void SetUp() override {
        reported = 0;
        reports = 0;
        SetChartReportErrorHook([](int32_t code, int32_t, int32_t) {
            reported = code;
            ++reports;
            return code;
        });
    }
    void TearDown() override { SetChartReportErrorHook(nullptr); }
};

// A field is given as base, length and a position counted from 1. The steps share one buffer, so
// each expected text builds on the step before and the order cannot be changed.
TEST_F(FixedField, CopyFillAndCase) {
    char buf[11] = "abcdefghij";
    // The source comes first: "abcd" goes to positions 3 to 6. A plain forward byte copy would
    // read characters it had already overwritten and give "abababghij".
    StrCopyField({buf, 10, 1}, {buf, 10, 3}, 4);  // overlapping copy
    EXPECT_STREQ(buf, "ababcdghij");
    StrBlankFill({buf, 10, 9}, 5);                // cut to the field: only 9 and 10
    EXPECT_STREQ(buf, "ababcdgh  ");
    // 0x12A is cut to 0x2A, which is the asterisk.
    StrFillChar({buf, 10, 1}, 2, 0x12A);          // the low byte
    EXPECT_STREQ(buf, "**abcdgh  ");
    StrUpperCase({buf, 10, 3}, 3);
    EXPECT_STREQ(buf, "**ABCdgh  ");
    StrLowerCase({buf, 10, 1}, 100);
    EXPECT_STREQ(buf, "**abcdgh  ");
    // Position 10 is the last one, so a count of 3 clears a single byte. The comparison below
    // names its length because the text now holds a NUL before its end.
    EXPECT_EQ(StrZeroFill({buf, 10, 10}, 3), 0);
    EXPECT_EQ(std::string(buf, 11), std::string("**abcdgh \0\0", 11));
    // A count of 0, a position of 0 and a position one past the field each change nothing, and
    // none of them counts as an error.
    StrCopyField({buf, 10, 1}, {buf, 10, 5}, 0);
    StrCopyField({buf, 10, 1}, {buf, 10, 0}, 3);  // position outside the field
    StrPutChar({buf, 10, 11}, 'x');
    EXPECT_EQ(std::string(buf, 10), std::string("**abcdgh \0", 10));
    EXPECT_EQ(reports, 0);
}

TEST_F(FixedField, NullBaseIsReported) {
    char buf[4] = "abc";
    // The null base is the source here; the destination must keep its "abc", as checked at the
    // end.
    StrCopyField({nullptr, 3, 1}, {buf, 3, 1}, 2);
    StrBlankFill({nullptr, 3, 1}, 2);
    StrFillChar({nullptr, 3, 1}, 2, 'x');
    EXPECT_EQ(StrZeroFill({nullptr, 3, 1}, 2), 9901);
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(reported, 9901);
    EXPECT_STREQ(buf, "abc");
}

TEST_F(FixedField, CharactersAndSearches) {
    // The literal is split because the A would otherwise be read as a further hex digit of the
    // escape. The field is a, b, the byte 200, A and two blanks.
    char buf[] = "ab\xC8" "A  ";
    // Overwrites the b, so the checks from here on work on a, Z, 200, A and two blanks.
    StrPutCharB({buf, 6, 2}, 'Z');
    char got = 0;
    StrGetChar({buf, 6, 2}, &got);
    EXPECT_EQ(got, 'Z');
    EXPECT_EQ(StrCharAt({buf, 6, 3}), 200);  // unsigned
    // Position 7 lies behind the six characters, which gives 0 and not a blank.
    EXPECT_EQ(StrCharCode({buf, 6, 7}), 0);
    EXPECT_EQ(StrCompareField({buf, 6, 3}, {buf, 6, 4}, 1), 1);  // 200 > 65
    EXPECT_EQ(StrCompareField({buf, 6, 4}, {buf, 6, 3}, 1), -1);
    EXPECT_EQ(StrCompareField({buf, 6, 1}, {buf, 6, 1}, 6), 0);
    EXPECT_EQ(StrCompareField({"ab", 2, 1}, {"ab  ", 4, 1}, 4), 0);  // past the end: blanks
    EXPECT_EQ(StrCompareField({"ab", 2, 1}, {"abc", 3, 1}, -1), 0);
    // The result counts from the start position, not from the field: the A at position 4 is the
    // third character seen from position 2. With a count of 2 the search ends at position 3 and
    // finds nothing.
    EXPECT_EQ(StrIndexChar({buf, 6, 2}, 5, 'A'), 3);
    EXPECT_EQ(StrIndexChar({buf, 6, 2}, 2, 'A'), 0);
    // Three of the five characters are blanks and the result is 2, as many as remain; a field of
    // blanks leaves 0.
    EXPECT_EQ(StrSkipLeading({"   ab", 5, 1}, 5, ' '), 2);
    EXPECT_EQ(StrSkipLeading({"     ", 5, 1}, 9, ' '), 0);  // count cut to the field
    EXPECT_EQ(StrSkipLeading({"   ab", 5, 1}, 0, ' '), 0);
    EXPECT_EQ(StrFirstCharEqual("abc", "axe"), 1);
    EXPECT_EQ(StrFirstCharDiffers("abc", "xbc"), 1);
    // A null pointer and an empty string count as having the same first character.
    EXPECT_EQ(StrFirstCharEqual(nullptr, ""), 1);
}

TEST_F(FixedField, TrimmedLength) {
    EXPECT_EQ(StrTrimmedLength("          ", 10, 1, 10, ' '), 0);
    EXPECT_EQ(StrTrimmedLength("a         ", 10, 1, 10, ' '), 1);
    EXPECT_EQ(StrTrimmedLength("ab cd     ", 10, 1, 10, ' '), 5);
    // The length is counted from the first position given: characters 4 and 5 remain, so 2. Blanks
    // inside the text count, as the 5 for "ab cd" above shows.
    EXPECT_EQ(StrTrimmedLength("ab cd     ", 10, 4, 10, ' '), 2);
    EXPECT_EQ(StrTrimmedLength("ab cd", 5, 1, 40, ' '), 5);  // last cut to the field
    EXPECT_EQ(StrTrimmedLength("xx..", 4, 1, 4, '.'), 2);
}

TEST_F(FixedField, Justify) {
    struct Case {
        const char* source;
        int32_t destinationLength;
        int32_t mode;
        const char* expected;
    };
    // A text too long for the destination loses its front when right-justified and its end when
    // left-justified. Centring uses one formula for both cases: 4 / 2 - 9 / 2 = -2 drops two
    // characters in front. Mode 7 behaves like left.
    for (const Case& c : std::vector<Case>{
             {"abc", 10, kJustifyCentre, "    abc   "},  // 10 / 2 - 3 / 2 = 4 in
             {"abcdefghi", 4, kJustifyCentre, "cdef"},   // source characters 3 to 6
             {"abc", 6, kJustifyRight, "   abc"},
             {"abcdef", 4, kJustifyRight, "cdef"},
             {"abc", 6, kJustifyLeft, "abc   "},
             {"abcdef", 4, 7, "abcd"}}) {
        std::string source = c.source;
        // The filler shows up in the comparison if a destination character is left unwritten.
        std::string out(static_cast<size_t>(c.destinationLength), '#');
        StrJustifyField({source.data(), static_cast<int32_t>(source.size()), 1},
                        static_cast<int32_t>(source.size()), {out.data(), c.destinationLength, 1},
                        c.destinationLength, c.mode);
        EXPECT_EQ(out, c.expected) << c.source << " mode " << c.mode;
    }
    char field[] = "ab      ";  // source inside its own destination, destination cut to 8
    // The text moves to positions 7 and 8 of the field it is read from, so blanking the
    // destination before the source has been read would lose it.
    StrJustifyField({field, 8, 1}, 2, {field, 8, 1}, 20, kJustifyRight);
    EXPECT_STREQ(field, "      ab");
}

TEST_F(FixedField, SplitLines) {
    struct Case {
        const char* text;
        int32_t width, maxLines;
        std::vector<std::pair<int32_t, int32_t>> lines;
    };
    // Lines are pairs of first and last position, counted from 1, both included. In the first case
    // "abc def" fills the width of 7 and the blank at 8 belongs to no line. Leading and trailing
    // blanks are dropped, so text of blanks only gives no line, and neither does a width of 0.
    for (const Case& c : std::vector<Case>{
             {"abc def ghi", 7, 3, {{1, 7}, {9, 11}}},
             {"abc def ghi", 7, 1, {{1, 7}}},
             {"abcdefghij", 4, 5, {{1, 4}, {5, 8}, {9, 10}}},  // hard breaks
             {"ab cdefgh", 5, 3, {{1, 2}, {4, 8}, {9, 9}}},     // back to the blank, then a hard break
             {"  ab   ", 10, 3, {{3, 4}}},
             {"       ", 3, 3, {}},
             {"abc", 0, 3, {}}}) {
        std::vector<int32_t> starts(static_cast<size_t>(c.maxLines), 0), ends(starts);
        StrSplitLines({c.text, static_cast<int32_t>(std::strlen(c.text)), 1},
                      static_cast<int32_t>(std::strlen(c.text)), c.width, c.maxLines, starts.data(), ends.data());
        std::vector<std::pair<int32_t, int32_t>> got;
        // Positions start at 1, so a start still at its initial 0 marks the end of the lines. The
        // size check is needed when the lines use up the whole array.
        for (size_t i = 0; i < starts.size() && starts[i] != 0; ++i) got.emplace_back(starts[i], ends[i]);
        EXPECT_EQ(got, c.lines) << c.text << " width " << c.width;
    }
}

TEST_F(FixedField, CopyBoundedAndTrim) {
    char field[21] = {};
    EXPECT_EQ(StrCopyBounded(field, "abcde", 20, ' '), 0);
    EXPECT_EQ(std::string(field, 20), "abcde               ");
    // 25 characters into 20: the first 20 are kept and the result 1 tells of the cut.
    EXPECT_EQ(StrCopyBounded(field, "0123456789012345678901234", 20, ' '), 1);
    EXPECT_EQ(std::string(field, 20), "01234567890123456789");
    EXPECT_EQ(field[20], '\0');  // no NUL written

    // Left uninitialised with room for 20 characters and a NUL, so StrCopyTrim has to write the
    // terminator itself. The last argument decides whether trailing blanks go; the blank inside
    // the text stays.
    char buffer[21];
    StrCopyTrim(buffer, "                    ", 20, 1);
    EXPECT_STREQ(buffer, "");
    StrCopyTrim(buffer, "ab c                ", 20, 1);
    EXPECT_STREQ(buffer, "ab c");
    StrCopyTrim(buffer, "ab c                ", 20, 0);
    EXPECT_STREQ(buffer, "ab c                ");
}

TEST_F(FixedField, FieldPutLong) {
    struct Case {
        int32_t value, width;
        const char* expected;
        int32_t overflow;
    };
    // The dots show that only the given width is written. The sign needs room too: -1234 fits in
    // 5, -12345 needs 6 and gives asterisks and the overflow flag. INT32_MIN needs exactly 11 and
    // has no positive counterpart in 32 bits. A width of 0 writes nothing but still reports
    // overflow.
    for (const Case& c : std::vector<Case>{{-42, 5, "  -42......", 0},
                                           {123456, 5, "*****......", 1},
                                           {0, 3, "  0........", 0},
                                           {12345, 5, "12345......", 0},
                                           {-1234, 5, "-1234......", 0},
                                           {-12345, 5, "*****......", 1},
                                           {INT32_MIN, 11, "-2147483648", 0},
                                           {7, 0, "...........", 1}}) {
        std::string field(11, '.');
        // Starts at a value that is never expected, so a call that fails to set the flag is
        // noticed.
        int32_t overflow = -1;
        FieldPutLong(&c.value, {field.data(), 11, 1}, c.width, &overflow);
        EXPECT_EQ(field, c.expected) << c.value;
        EXPECT_EQ(overflow, c.overflow) << c.value;
    }
    std::string field = "abcdef";
    int32_t value = 42, overflow = 0;
    FieldPutLong(&value, {field.data(), 6, 4}, 10, &overflow);  // width cut to the 3 characters left
    EXPECT_EQ(field, "abc 42");
    EXPECT_EQ(overflow, 0);
}

}  // namespace
