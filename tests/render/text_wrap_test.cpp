// The word wrap into fixed-width lines.
#include "render/text_wrap_internal.h"

#include <gtest/gtest.h>

#include <string>

namespace render {
namespace {

// The lines of a wrap of the whole text into a fresh destination of width x lines characters.
std::string Wrap(const std::string& text, int32_t width, int32_t lines) {
    std::string dest(static_cast<size_t>(width * lines), '#');
    TextWrapWords(text.data(), static_cast<int32_t>(text.size()), static_cast<int32_t>(text.size()), 1, dest.data(),
                  static_cast<int32_t>(dest.size()), 1, width, lines);
    return dest;
}

TEST(TextWrapWords, BreaksAtBlanksAndCutsLongWords) {
    struct Case {
        const char* text;
        int32_t width, lines;
        const char* expected;
    } cases[] = {
        {"ab cd ef", 5, 3, "ab cdef        "},        // the blank at the break is skipped
        {"abcdefg", 5, 3, "abcdefg        "},         // a word longer than the width goes on
        {"abcdef", 5, 2, "abcdef    "},               // the last character is kept
        {"abcde", 5, 2, "abcde     "},                // exactly one line
        {"ab cd ef gh", 5, 2, "ab cdef gh"},          // the line count ends the wrap
        {"ab cd ef gh ij", 5, 2, "ab cdef gh"},       // and drops the rest
        {"a", 5, 1, "a    "},
        {"abcd e", 5, 2, "abcd e    "},               // a break at the first blank within the width
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width, c.lines), c.expected) << c.text;
}

TEST(TextWrapWords, KeepsToTheFieldsAndPositions) {
    const std::string source = "xxab cdxx";
    std::string dest(12, '#');
    TextWrapWords(source.data(), 9, 5, 3, dest.data(), 12, 3, 3, 2);
    EXPECT_EQ(dest, "##ab cd ####");
    // A destination too short for the lines: only its own characters are written.
    std::string small(4, '#');
    TextWrapWords(source.data(), 9, 5, 3, small.data(), 4, 1, 3, 2);
    EXPECT_EQ(small, "ab c");
    // A source range past the field's end is cut to the field.
    std::string d2(10, '#');
    TextWrapWords(source.data(), 9, 50, 8, d2.data(), 10, 1, 5, 2);
    EXPECT_EQ(d2, "xx        ");
    // No width or no lines: nothing happens.
    std::string d3(6, '#');
    TextWrapWords(source.data(), 9, 5, 1, d3.data(), 6, 1, 0, 2);
    TextWrapWords(source.data(), 9, 5, 1, d3.data(), 6, 1, 3, 0);
    TextWrapWords(nullptr, 9, 5, 1, d3.data(), 6, 1, 3, 2);
    EXPECT_EQ(d3, "######");
}

}  // namespace
}  // namespace render
