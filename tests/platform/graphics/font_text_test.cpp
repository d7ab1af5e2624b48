// Fonts: face names, measurement without a surface, and text clean-up.
#include "platform/graphics/canvas.h"
#include "platform/graphics/font_registry.h"
#include "platform/graphics/font_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace gfx {
namespace {

TEST(FontRegistry, FamiliesResolveToTheDejaVuFaces) {
    const std::pair<const char*, const char*> cases[] = {
        {"sans serif", "DejaVu Sans"},
        {"Sans Serif", "DejaVu Sans"},
        {"serif", "DejaVu Serif"},
        {"typewriter", "DejaVu Sans Mono"},
        {"mono", "DejaVu Sans Mono"},
        {"brooktondale", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"dejavu serif", "DejaVu Serif"},
        {"brooktondale, serif", "DejaVu Serif"},
        {"sans serif,brooktondale", "DejaVu Sans"},
        {" 'typewriter' ", "DejaVu Sans Mono"},
    };
    for (const auto& [requested, family] : cases) EXPECT_EQ(ResolveFontFamily(requested), family) << requested;
}

TEST(FontRegistry, FacesAreMadeOncePerStyle) {
    FontSpec plain;
    FontSpec bold;
    bold.bold = true;
    FontSpec alias;
    alias.family = "brooktondale";
    EXPECT_EQ(FontFaceFor(plain), FontFaceFor(plain));
    EXPECT_EQ(FontFaceFor(plain), FontFaceFor(alias));
    EXPECT_NE(FontFaceFor(plain), FontFaceFor(bold));
    EXPECT_EQ(cairo_font_face_status(FontFaceFor(bold)), CAIRO_STATUS_SUCCESS);
}

TEST(MeasureTextExtent, ScalesWithSizeAndStyle) {
    FontSpec font;
    font.size = 10;
    TextExtent small = MeasureTextExtent("Revenue", font);
    font.size = 20;
    TextExtent large = MeasureTextExtent("Revenue", font);
    EXPECT_GT(small.width, 20);
    EXPECT_NEAR(large.width, 2 * small.width, 1e-6);  // unhinted metrics scale linearly
    EXPECT_NEAR(large.ascent, 2 * small.ascent, 1e-6);
    EXPECT_GT(small.descent, 0);
    EXPECT_GT(small.ascent, small.descent);

    FontSpec bold = font;
    bold.bold = true;
    EXPECT_GT(MeasureTextExtent("Revenue", bold).width, large.width);
    FontSpec mono = font;
    mono.family = "typewriter";
    EXPECT_NEAR(MeasureTextExtent("iiii", mono).width, MeasureTextExtent("WWWW", mono).width, 1e-9);
}

TEST(MeasureTextExtent, EdgeCases) {
    FontSpec font;
    TextExtent empty = MeasureTextExtent("", font);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.ascent, 0);  // a line's height even without text
    for (double size : {0.0, -3.0, std::nan("")}) {
        font.size = size;
        TextExtent none = MeasureTextExtent("abc", font);
        EXPECT_EQ(none.width, 0);
        EXPECT_EQ(none.ascent, 0);
    }
    font.size = 12;
    // Bad bytes measure as the replacement character.
    EXPECT_EQ(MeasureTextExtent("a\xFF" "b", font).width, MeasureTextExtent("a\xEF\xBF\xBD" "b", font).width);
}

TEST(MeasureTextExtent, CanvasesMeasureAlike) {
    FontSpec font;
    font.size = 14;
    auto surface = CreatePdfSurface(::testing::TempDir() + "measure.pdf", 100, 100);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->canvas().MeasureText("Chart title", font).width, MeasureTextExtent("Chart title", font).width);
}

// Extents are kept once measured: measured again, even after more texts than the store holds,
// and in between other sizes, styles and families of the same letters, a text answers the same.
TEST(MeasureTextExtent, AnswersTheSameWhenMeasuredAgain) {
    FontSpec font;
    font.size = 10;
    const TextExtent first = MeasureTextExtent("c12", font);
    std::vector<FontSpec> others(4, font);
    others[0].size = 10.5;
    others[1].bold = true;
    others[2].italic = true;
    others[3].family = "serif";
    for (const FontSpec& other : others) {
        const TextExtent e = MeasureTextExtent("c12", other);
        EXPECT_TRUE(e.width != first.width || e.inkRight != first.inkRight) << other.family << " " << other.size;
    }
    for (int i = 0; i < 20000; ++i) MeasureTextExtent("c" + std::to_string(i), font);
    const TextExtent again = MeasureTextExtent("c12", font);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.ascent, first.ascent);
    EXPECT_EQ(again.inkRight, first.inkRight);
    EXPECT_EQ(MeasureTextExtent("c1", font).width, MeasureTextExtent("c1", font).width);
    EXPECT_LT(MeasureTextExtent("c1", font).width, first.width);
}

TEST(MeasureTextExtent, IsSafeFromSeveralThreads) {
    FontSpec font;
    double expected = MeasureTextExtent("threads", font).width;
    std::vector<std::thread> threads;
    std::vector<double> widths(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            FontSpec mine = font;
            mine.bold = t % 2 == 1;
            mine.size = 12 + t;
            for (int i = 0; i < 50; ++i) MeasureTextExtent("warm", mine);
            widths[t] = MeasureTextExtent("threads", font).width;
        });
    }
    for (auto& thread : threads) thread.join();
    for (double width : widths) EXPECT_EQ(width, expected);
}

TEST(ValidUtf8, ReplacesWhatIsNotUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                     // é
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                   // €
        {"\xF0\x9F\x93\x88", "\xF0\x9F\x93\x88"},           // a four-byte character
        {"caf\xE9", "caf\xEF\xBF\xBD"},                     // a single-byte accent
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},           // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
        {"ab\xE2\x82", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},       // cut short
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ValidUtf8(in), out) << in;
}

}  // namespace
}  // namespace gfx
