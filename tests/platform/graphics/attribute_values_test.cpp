// The values that attribute texts name: patterns, colour kinds and written numbers.
#include "platform/graphics/attribute_values_internal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "platform/graphics/segment_store_internal.h"

namespace gfx::detail {
namespace {

// Checks the functions that turn attribute texts into enum values or bit masks, and the one that
// writes numbers as text. Tables pair a text with whether it is accepted and what it then means; a
// shared loop runs them through the two pattern parsers, and the colour kinds have a loop of their
// own. A parser returns whether it knows the text and writes its result through a pointer, which
// is compared only for accepted texts. Written numbers are compared with what std::to_chars gives.
template <class Pattern>
struct PatternCase {
    const char* text;
    bool known;
    Pattern pattern;
};

// Pattern is deduced from both arguments, so a parser can't be run against the table of another
// pattern type. The value in a refused row is a filler and is not compared.
template <class Pattern, size_t N>
void ExpectPatterns(bool (*of)(std::string_view, Pattern*), const PatternCase<Pattern> (&cases)[N]) {
    for (const auto& c : cases) {
        Pattern p{};
        EXPECT_EQ(of(c.text, &p), c.known) << '"' << c.text << '"';
        if (c.known) {
            EXPECT_EQ(p, c.pattern) << '"' << c.text << '"';
        }
    }
}

// A pattern by its drawn form (exactly as written) or by its name (in any case, blanks
// collapsed); anything else is refused.
TEST(AttributeValues, PatternsByDrawnFormAndByName) {
    using L = LinePattern;
    // Blanks count in a drawn form: " ----" is refused, while the name " Solid " is accepted.
    const PatternCase<L> lines[] = {
        {"----", true, L::Solid},          {" Solid ", true, L::Solid},         {"- - ", true, L::Dashed},
        {"- -", true, L::Dashed},          {"DASHED", true, L::Dashed},         {"....", true, L::Dotted},
        {"dotted", true, L::Dotted},       {"-.-.", true, L::DashDot},          {"Dash  Dot", true, L::DashDot},
        {"dashdot", true, L::DashDot},     {"-..-..", true, L::DashDotDot},     {"dash dot dot", true, L::DashDotDot},
        {"-- --", true, L::LongDash},      {"Long Dash", true, L::LongDash},    {"invisible", true, L::Invisible},
        {" ----", false, L::Solid},        {"dash", false, L::Solid},           {"", false, L::Solid}};
    ExpectPatterns(&LinePatternOf, lines);
    using F = FacePattern;
    // Here a drawn form may have blanks around it, as " // " does. A blank inside a name still
    // matters, so "so lid" is refused.
    const PatternCase<F> faces[] = {
        {"SOLID", true, F::Solid},     {" solid", true, F::Solid},    {"Hollow", true, F::Hollow},
        {"\\", true, F::Slant135},     {" // ", true, F::Slant45},    {"==", true, F::Horizontal},
        {"||", true, F::Vertical},     {"##", true, F::Cross},        {"<><>", true, F::Diamond},
        {"::", true, F::Dots},         {"[][]", true, F::Checker},    {"clear", false, F::Solid},
        {"so lid", false, F::Solid},   {"", false, F::Solid}};
    ExpectPatterns(&FacePatternOf, faces);
}

TEST(AttributeValues, ColourKindsByName) {
    // One bit per kind, so that a name for several kinds is the OR of theirs, as "polygons" is of
    // faces and edges.
    auto bit = [](ColorTarget t) { return 1u << static_cast<int>(t); };
    const struct {
        const char* name;
        bool known;
        uint32_t mask;
    } cases[] = {{"Face  Contrast", true, bit(ColorTarget::FaceContrast)},
                 {"window contrast", true, bit(ColorTarget::WindowContrast)},
                 {" FACES ", true, bit(ColorTarget::Faces)},
                 {"edge", true, bit(ColorTarget::Edges)},
                 {"polygons", true, bit(ColorTarget::Faces) | bit(ColorTarget::Edges)},
                 {"face", true, bit(ColorTarget::Faces)},
                 {"face contrasts", false, 0},
                 {"contrast", false, 0}};
    for (const auto& c : cases) {
        uint32_t mask = 0;
        EXPECT_EQ(ColorTargetsOf(c.name, &mask), c.known) << '"' << c.name << '"';
        if (c.known) {
            EXPECT_EQ(mask, c.mask) << '"' << c.name << '"';
        }
    }
}

// Numbers are written in their shortest form, whole ones included (100000 is "1e+05").
TEST(AttributeValues, NumbersAreWrittenShortest) {
    // to_chars writes no terminator; the string is built from the buffer's start to the returned
    // end.
    auto shortest = [](double v) {
        char buffer[64];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    };
    // Steps by one up to 20, then by half: 20, 30, 45, 67, 100 and so on, covering every magnitude
    // up to 100000 in few rounds.
    for (int i = 1; i <= 100000; i = i < 20 ? i + 1 : i * 3 / 2) EXPECT_EQ(WriteNumber(i), shortest(i)) << i;
    for (double v : {0.5, 9999.0, 9999.5, 10000.0, 100000.0, 1e6, -3.0, -0.25, 1e-7}) {
        EXPECT_EQ(WriteNumber(v), shortest(v)) << v;
    }
    EXPECT_EQ(WriteNumber(0), "0");
    EXPECT_EQ(WriteNumber(100000), "1e+05");
}

}  // namespace
}  // namespace gfx::detail
