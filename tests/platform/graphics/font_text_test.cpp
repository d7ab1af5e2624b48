// Fonts: face names, measurement without a surface, and text clean-up.
#include "platform/graphics/canvas_internal.h"
#include "platform/graphics/font_registry_internal.h"
#include "platform/graphics/font_text_internal.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace gfx {
namespace {

TEST(FontRegistry, FamiliesResolveToTheDejaVuFaces) {
    // The pairs cover names in any case, an unknown or empty name falling back to the sans face, a
    // list giving its first known family, and quotes and spaces around a name being ignored.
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
    // Equal pointers show that a face is kept and handed out again. The unknown family shares the
    // plain face, so faces are told apart by the resolved family and not by the name asked for.
    EXPECT_EQ(FontFaceFor(plain), FontFaceFor(plain));
    EXPECT_EQ(FontFaceFor(plain), FontFaceFor(alias));
    EXPECT_NE(FontFaceFor(plain), FontFaceFor(bold));
    // Cairo reports a failed face through its status and not through a null pointer, so the status
    // has to be asked for.
    EXPECT_EQ(cairo_font_face_status(FontFaceFor(bold)), CAIRO_STATUS_SUCCESS);
}

// The face that fontconfig chooses for a family's style, made as the drivers once made all faces.
cairo_font_face_t* FontconfigChoice(const std::string& family, bool bold, bool italic) {
    StartFontconfig();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    // Both substitutions must come before the match: they apply the configured rules and fill in
    // the properties that the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return nullptr;
    // The string that fontconfig returns belongs to the match and is not a copy. It is therefore
    // added to the new pattern, which copies it, before the match is destroyed.
    FcChar8* file = nullptr;
    int index = 0;
    // Only the file and the index of the face in it are carried over, so that rendering settings
    // in the match cannot change how the face draws.
    FcPattern* clean = FcPatternCreate();
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternAddString(clean, FC_FILE, file);
        FcPatternAddInteger(clean, FC_INDEX, index);
    }
    FcPatternDestroy(match);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(clean);
    FcPatternDestroy(clean);
    // The caller owns this reference and must destroy it, unlike the faces from FontFaceFor, which
    // the tests leave alone.
    return face;
}

// `text` drawn with `face` at 15 pixels on a small image: its pixels.
std::vector<unsigned char> Drawn(cairo_font_face_t* face, const char* text) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 240, 40);
    cairo_t* cr = cairo_create(image);
    // A new image starts out all zero, which is black in this format, so black text would not show
    // without the white ground.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 15);
    // Both faces are drawn with the same options, so a difference in the pixels can only come from
    // the faces.
    cairo_set_font_options(cr, SharedFontOptions());
    // The start lies off the pixel grid, so the comparison also covers glyphs placed at fractions
    // of a pixel.
    cairo_move_to(cr, 3.3, 28.6);
    cairo_show_text(cr, text);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // The stride is the length of a row in bytes and may include padding, so it is used in place
    // of the width. The pixels are copied because the surface owns them and is destroyed below.
    std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(image) * 40);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return pixels;
}

// The DejaVu faces, made straight from their files without starting fontconfig, draw as the
// faces that fontconfig chooses for them.
TEST(FontRegistry, DejaVuFacesDrawAsFontconfigsChoice) {
    // Digits, punctuation and two accented letters in UTF-8 take the comparison beyond plain
    // letters.
    const char* text = "Sales 2024: c997 (\xC3\x85g\xC3\xA9)";
    for (const char* generic : {"sans serif", "serif", "mono"})
        for (bool bold : {false, true})
            for (bool italic : {false, true}) {
                FontSpec font;
                font.family = generic;
                font.bold = bold;
                font.italic = italic;
                SCOPED_TRACE(std::string(generic) + (bold ? " bold" : "") + (italic ? " italic" : ""));
                // Fontconfig is asked for the resolved family, for example "DejaVu Sans" and not
                // "sans serif", so its own aliases for generic names play no part.
                cairo_font_face_t* theirs = FontconfigChoice(ResolveFontFamily(generic), bold, italic);
                ASSERT_NE(theirs, nullptr);
                EXPECT_EQ(Drawn(FontFaceFor(font), text), Drawn(theirs, text));
                cairo_font_face_destroy(theirs);
            }
}

#if defined(__SANITIZE_ADDRESS__)
// A fontconfig pattern whose one pointer is kept scrambled, so that the leak checker finds none.
constexpr uintptr_t kScramble = 0x5a5a5a5a5a5a5a5a;
// Keeping this out of line leaves the plain pointer in a frame that is gone when the check runs;
// the caller sees only the scrambled value.
[[gnu::noinline]] uintptr_t LoseAPattern() { return reinterpret_cast<uintptr_t>(FcPatternCreate()) ^ kScramble; }

// Only what fontconfig allocates while it loads its configuration is overlooked: a fontconfig
// object that the program itself loses is still reported.
TEST(FontRegistry, TheLeakCheckerStillSeesTheProgramsOwnFontconfigObjects) {
    ASSERT_TRUE(StartFontconfig());
    volatile uintptr_t lost = LoseAPattern();
    // This form of the check returns nonzero when it finds a leak and lets the process go on.
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    // Applying the same mask twice gives the pointer back. The pattern is freed so that the check
    // at exit does not report it again.
    FcPatternDestroy(reinterpret_cast<FcPattern*>(lost ^ kScramble));
}
#endif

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

    // The copy is taken after the size became 20, so it is compared with the large extent and
    // differs from it only in weight.
    FontSpec bold = font;
    bold.bold = true;
    EXPECT_GT(MeasureTextExtent("Revenue", bold).width, large.width);
    FontSpec mono = font;
    mono.family = "typewriter";
    // In a fixed-width face the narrowest and the widest letters advance equally.
    EXPECT_NEAR(MeasureTextExtent("iiii", mono).width, MeasureTextExtent("WWWW", mono).width, 1e-9);
}

TEST(MeasureTextExtent, EdgeCases) {
    FontSpec font;
    TextExtent empty = MeasureTextExtent("", font);
    EXPECT_EQ(empty.width, 0);
    EXPECT_GT(empty.ascent, 0);  // a line's height even without text
    // A size that is zero, negative or NaN gives an extent of nothing, height included, unlike the
    // empty text above.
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
    // The widths must be exactly equal, so a layout measured without a surface fits what a canvas
    // measures.
    EXPECT_EQ(surface->canvas().MeasureText("Chart title", font).width, MeasureTextExtent("Chart title", font).width);
}

// Extents are kept once measured: measured again, even after more texts than the store holds,
// and in between other sizes, styles and families of the same letters, a text answers the same.
TEST(MeasureTextExtent, AnswersTheSameWhenMeasuredAgain) {
    FontSpec font;
    font.size = 10;
    const TextExtent first = MeasureTextExtent("c12", font);
    std::vector<FontSpec> others(4, font);
    // Each of the four differs from the first in one property. The half step in size would be
    // missed by a store that rounded sizes to whole numbers.
    others[0].size = 10.5;
    others[1].bold = true;
    others[2].italic = true;
    others[3].family = "serif";
    for (const FontSpec& other : others) {
        const TextExtent e = MeasureTextExtent("c12", other);
        // A slanted style can keep the advance width and move only the ink, so a difference in
        // either counts.
        EXPECT_TRUE(e.width != first.width || e.inkRight != first.inkRight) << other.family << " " << other.size;
    }
    // The loop measures "c12" itself early on, and 19987 other texts follow it before it is asked
    // for again.
    for (int i = 0; i < 20000; ++i) MeasureTextExtent("c" + std::to_string(i), font);
    const TextExtent again = MeasureTextExtent("c12", font);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(again.ascent, first.ascent);
    EXPECT_EQ(again.inkRight, first.inkRight);
    EXPECT_EQ(MeasureTextExtent("c1", font).width, MeasureTextExtent("c1", font).width);
    // A text that is the beginning of another must not be given the longer one's extent.
    EXPECT_LT(MeasureTextExtent("c1", font).width, first.width);
}

TEST(MeasureTextExtent, IsSafeFromSeveralThreads) {
    FontSpec font;
    // The expected width is measured on one thread before the others start.
    double expected = MeasureTextExtent("threads", font).width;
    std::vector<std::thread> threads;
    std::vector<double> widths(8);
    // The threads use sizes 12 to 19 and alternate between plain and bold, so they ask for
    // different entries at the same time while also sharing the text measured at the end.
    for (int t = 0; t < 8; ++t) {
        // The loop variable is captured by value because it changes while the threads run. The
        // rest is captured by reference and outlives them thanks to the joins below. Each thread
        // writes only its own element of a vector that is never resized.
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

// Each byte that is not part of a valid character becomes one replacement character, so a
// surrogate in three bytes gives three and a character cut short after two bytes gives two. The
// overlong pair C0 AF would decode to 2F, a slash, and F4 90 80 80 to 110000, one past the last
// code point.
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
