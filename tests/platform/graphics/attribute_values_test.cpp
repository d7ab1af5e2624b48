// The values that attribute texts name: patterns, colour kinds and written numbers.
#include "platform/graphics/attribute_values.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "platform/graphics/segment_store.h"

namespace gfx::detail {
namespace {

// A pattern by its drawn form (exactly as written) or by its name (in any case, blanks
// collapsed); anything else is refused.
TEST(AttributeValues, PatternsByDrawnFormAndByName) {
    const struct {
        const char* text;
        bool known;
        LinePattern pattern;
    } lines[] = {{"----", true, LinePattern::Solid},          {" Solid ", true, LinePattern::Solid},
                 {"- - ", true, LinePattern::Dashed},         {"- -", true, LinePattern::Dashed},
                 {"DASHED", true, LinePattern::Dashed},       {"....", true, LinePattern::Dotted},
                 {"dotted", true, LinePattern::Dotted},       {"-.-.", true, LinePattern::DashDot},
                 {"Dash  Dot", true, LinePattern::DashDot},   {"dashdot", true, LinePattern::DashDot},
                 {"-..-..", true, LinePattern::DashDotDot},   {"dash dot dot", true, LinePattern::DashDotDot},
                 {"-- --", true, LinePattern::LongDash},      {"Long Dash", true, LinePattern::LongDash},
                 {"invisible", true, LinePattern::Invisible}, {" ----", false, LinePattern::Solid},
                 {"dash", false, LinePattern::Solid},         {"", false, LinePattern::Solid}};
    for (const auto& c : lines) {
        LinePattern p = LinePattern::Solid;
        EXPECT_EQ(LinePatternOf(c.text, &p), c.known) << '"' << c.text << '"';
        if (c.known) {
            EXPECT_EQ(p, c.pattern) << '"' << c.text << '"';
        }
    }
    const struct {
        const char* text;
        bool known;
        FacePattern pattern;
    } faces[] = {{"SOLID", true, FacePattern::Solid},     {" solid", true, FacePattern::Solid},
                 {"Hollow", true, FacePattern::Hollow},   {"\\", true, FacePattern::Slant135},
                 {" // ", true, FacePattern::Slant45},    {"==", true, FacePattern::Horizontal},
                 {"||", true, FacePattern::Vertical},     {"##", true, FacePattern::Cross},
                 {"<><>", true, FacePattern::Diamond},    {"::", true, FacePattern::Dots},
                 {"[][]", true, FacePattern::Checker},    {"clear", false, FacePattern::Solid},
                 {"so lid", false, FacePattern::Solid},   {"", false, FacePattern::Solid}};
    for (const auto& c : faces) {
        FacePattern p = FacePattern::Hollow;
        EXPECT_EQ(FacePatternOf(c.text, &p), c.known) << '"' << c.text << '"';
        if (c.known) {
            EXPECT_EQ(p, c.pattern) << '"' << c.text << '"';
        }
    }
}

TEST(AttributeValues, ColourKindsByName) {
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
    auto shortest = [](double v) {
        char buffer[64];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    };
    for (int i = 1; i <= 100000; i = i < 20 ? i + 1 : i * 3 / 2) EXPECT_EQ(WriteNumber(i), shortest(i)) << i;
    for (double v : {0.5, 9999.0, 9999.5, 10000.0, 100000.0, 1e6, -3.0, -0.25, 1e-7}) {
        EXPECT_EQ(WriteNumber(v), shortest(v)) << v;
    }
    EXPECT_EQ(WriteNumber(0), "0");
    EXPECT_EQ(WriteNumber(100000), "1e+05");
}

}  // namespace
}  // namespace gfx::detail
