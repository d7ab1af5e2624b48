// Text styles and fonts on the open segment, extents, the rotation capability and fitting.
#include "render/text_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/chart_context.h"
#include "render/style_records.h"
#include "util/font_table.h"

namespace render {
namespace {

// The text size is 12 and no fitted size applies. Tests work on copies, because applying or
// fitting a style writes its fittedSize back.
constexpr TextStyleRec kTitleStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 45, 1, 0, 12, 100, 3, -1, 100, 2});

// Gives each test an open segment below the chart and a layout whose units match the camera. Fonts
// and alignments set by the primitives land on that open segment, and the extents are measured
// with them.
class TextPrimitives : public testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // These options belong to the fixture and are passed explicitly; the default-font
        // functions take no options and use the current chart context.
        options.textSizeFactor = 1.0f;
        gfx::OpenSegment("/driver/image/chartwin/chart/part");
        PlotLayoutRec& l = *CurrentChartContext().layout;
        l.winX0 = 0, l.winX1 = 16666.667f, l.winY0 = 0, l.winY1 = 10000;
        // The camera spans the same 16666.667 by 10000 units as the layout, so a share of the
        // window converts directly into layout units.
        gfx::SetCameraByVolume("stretched", 0, 16666.667, 0, 10000);
    }
    void TearDown() override {
        gfx::CloseSegment();
        // The table's entries are freed here by hand, and the layout and options of the shared
        // context are reset so that no later test inherits them.
        util::FontTableFree(&options.fontTable);
        *CurrentChartContext().layout = PlotLayoutRec{};
        *CurrentChartContext().options = ChartOptionsRec{};
        GraphicsTest::TearDown();
    }
    // Appends a font at the end of the table; its place in the order of calls is the fontId that
    // selects it.
    void AddFont(const char* face, const char* actual) {
        util::FontEntryRec e{};
        std::strcpy(e.faceName, face);
        util::FontTableAppend(&options.fontTable, &e);
        // the display's face, as if the resolution had given it
        util::FontEntryRec* last = options.fontTable.first;
        while (last->link) last = last->link;
        // Written to the entry reached through the list, as the table is what TextApplyFont reads;
        // e is only the input.
        std::strcpy(last->actualFace, actual);
    }
    ChartOptionsRec options{};
};

TEST_F(TextPrimitives, FontOptionTextsAndSize) {
    AddFont("Brooktondale Serif", "");
    AddFont("Arial", "Liberation Sans");
    AddFont("", "");
    struct Case { int32_t fontId; const char* names; };
    // Id 7 lies past the three entries and id 2 has an empty face, so both get the plain fallback
    // list. Id 1 has a different display face, which follows the requested one.
    const Case cases[] = {
        {7, "name=(sans serif,brooktondale)"},
        {0, "name=(\"Brooktondale Serif\", sans serif,brooktondale)"},
        {1, "name=(\"Arial\", \"Liberation Sans\", sans serif,brooktondale)"},
        {2, "name=(sans serif,brooktondale)"},
    };
    for (const Case& c : cases) {
        TextStyleRec style = kTitleStyle;
        style.fontId = c.fontId;
        TextApplyFont(style, options);
        EXPECT_EQ(gfx::ShowTextFont(), std::string(c.names) + ",size=31.850628 pt,size tolerance=100%") << c.fontId;
        // The segment's user value carries the point size as an integer, beside the scaled size in
        // the font text.
        int64_t value = 0;
        ASSERT_TRUE(gfx::ShowUserValue(&value));
        EXPECT_EQ(value, 12);
    }
}

TEST_F(TextPrimitives, FittedAndDefaultSizes) {
    TextStyleRec style = kTitleStyle;
    style.fittedSize = 0;  // becomes -1: the text size applies
    TextApplyStyle(style, options);
    EXPECT_EQ(style.fittedSize, -1);
    EXPECT_NE(gfx::ShowTextFont().find("size=31.850628 pt"), std::string::npos);
    style.textSize = 0;  // 0 means 16 points
    TextApplyFont(style, options);
    int64_t value = 0;
    gfx::ShowUserValue(&value);
    EXPECT_EQ(value, 16);
    // A positive fitted size wins over the text size. With scale 2 the font gets 9 * 2 = 18
    // points' worth, 47.775940, while the user value stays at the unscaled 9.
    style.fittedSize = 9;
    options.textSizeFactor = 2.0f;
    TextApplyFont(style, options);
    gfx::ShowUserValue(&value);
    EXPECT_EQ(value, 9);
    EXPECT_NE(gfx::ShowTextFont().find("size=47.775940 pt"), std::string::npos);
    options.textSizeFactor = 0;  // a scale never copied from the window counts as 1
    TextApplyFont(style, options);
    EXPECT_NE(gfx::ShowTextFont().find("size=23.887970 pt"), std::string::npos);
}

TEST_F(TextPrimitives, DefaultFontUsesTheShorterList) {
    TextStyleRec style = kTitleStyle;
    // Set on the context, not on the fixture's options, because TextApplyFontDefault is given only
    // the style.
    CurrentChartContext().options->textSizeFactor = 1.0f;
    TextApplyFontDefault(style);
    EXPECT_EQ(gfx::ShowTextFont(), "name=sans serif,size=31.850628 pt,size tolerance=100%");
}

TEST_F(TextPrimitives, TextDumpOfEveryFontSetting) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("render_textdmp_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path old = std::filesystem::current_path();
    // The dump goes to the working directory, so the test moves to a folder of its own, named by
    // process id to keep parallel runs apart.
    std::filesystem::current_path(dir);
    setenv("TEXTDMP", "1", 1);
    TextStyleRec style = kTitleStyle;
    TextApplyFont(style, options);
    style.textSize = 8;
    // The default-font path must reach the dump as well, with its shorter name list.
    TextApplyStyleDefaultFont(style);
    unsetenv("TEXTDMP");
    std::stringstream text;
    text << std::ifstream("textdump.acl").rdbuf();
    EXPECT_EQ(text.str(), " hoops-paras = name=(sans serif,brooktondale)\n  sp_isize=12\n"
                          " hoops-paras = name=sans serif\n  sp_isize=8\n");
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}

TEST_F(TextPrimitives, AlignmentCodes) {
    // Read back from the segment, so each code must replace the alignment left by the one before;
    // an unknown code sets "<^" and does not keep the old value.
    const std::pair<int32_t, const char*> cases[] = {{5, "**"}, {0, "<^"}, {10, "<^"}, {65537, "<^"}, {7, ">v"}};
    for (const auto& [code, text] : cases) {
        TextSetAlignment(code);
        std::string alignment;
        ASSERT_TRUE(gfx::ShowTextAlignment(&alignment));
        EXPECT_EQ(alignment, text) << code;
    }
}

TEST_F(TextPrimitives, ExtentsInLayoutUnits) {
    TextStyleRec style = kTitleStyle;
    TextApplyFont(style, options);
    double fx = 0, fy = 0;
    // Gives the reference figures as shares of the window; multiplied by the layout's width and
    // height they must equal what the extent functions return.
    ASSERT_TRUE(gfx::ComputeTextExtent(".", "X", &fx, &fy));
    float w = 0, h = 0;
    // Starts at 5 so that the 0 checked below must have been written by the call.
    int32_t descent = 5;
    TextExtentSimple("X", 1, &w, &descent, &h);
    EXPECT_FLOAT_EQ(w, static_cast<float>(16666.667 * fx));
    EXPECT_FLOAT_EQ(h, static_cast<float>(10000 * fy * 0.66));  // "X" alone: 0.66 of its height
    EXPECT_EQ(descent, 0);
    float tw = 0, th = 0;
    TextExtentTightSimple("X", 1, &tw, &descent, &th);
    // The tight extent is half the computed one in both directions, without the 0.66 used for the
    // height above.
    EXPECT_FLOAT_EQ(tw, static_cast<float>(16666.667 * fx * 0.5));
    EXPECT_FLOAT_EQ(th, static_cast<float>(10000 * fy * 0.5));
    float wide = 0;
    // A null descent is accepted. The width is checked only loosely, since letter spacing need not
    // make it exactly four times one letter.
    TextExtentSimple("XXXX", 4, &wide, nullptr, &h);
    EXPECT_GT(wide, 3 * w);
}

// Extents are in the chart's layout units from whichever segment measures: a sub-window half the
// chart's width gives the chart's figures. After an open that failed, each query reports it.
TEST_F(TextPrimitives, ExtentsFromASubWindowAndAfterAFailedOpen) {
    TextStyleRec style = kTitleStyle;
    TextApplyFont(style, options);
    float w = 0, h = 0, tw = 0, th = 0;
    TextExtentSimple("Xy", 2, &w, nullptr, &h);
    TextExtentTightSimple("Xy", 2, &tw, nullptr, &th);
    gfx::OpenSegment("half");
    // The left half of the parent: the same text takes twice the share of this window, so the
    // measure must scale by the window's part of the chart to get the same units.
    gfx::SetWindow(-1, 0, -1, 1);
    float subW = 0, subH = 0, subTw = 0, subTh = 0;
    TextExtentSimple("Xy", 2, &subW, nullptr, &subH);
    TextExtentTightSimple("Xy", 2, &subTw, nullptr, &subTh);
    EXPECT_NEAR(subW, w, 1e-3 * w);
    EXPECT_NEAR(subH, h, 1e-3 * h);
    EXPECT_NEAR(subTw, tw, 1e-3 * tw);
    EXPECT_NEAR(subTh, th, 1e-3 * th);
    gfx::CloseSegment();

    // Starts the count from zero, so the 1 asserted below is the failed open alone.
    gfx::ClearErrors();
    gfx::OpenSegment("bad*");
    ASSERT_EQ(gfx::ErrorCount(), 1);
    // w and h still hold the earlier figures, so the zeros show that a failed query overwrites its
    // results.
    TextExtentSimple("Xy", 2, &w, nullptr, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(gfx::ErrorCount(), 3);  // the text's extent and that of "X"
    gfx::CloseSegment();
    gfx::ClearErrors();
}

// Measurements are kept while nothing they depend on changes: each change between two
// measurements of the same text is seen, and going back gives the first figures again.
TEST_F(TextPrimitives, ExtentsFollowEveryChangeBetweenMeasurements) {
    TextStyleRec style = kTitleStyle;
    // Measures the same text on whichever segment is open, so only the changed attributes can
    // alter the result.
    auto width = [] {
        float w = 0, h = 0;
        TextExtentSimple("Sales", 5, &w, nullptr, &h);
        return w;
    };
    TextApplyFont(style, options);
    const float first = width();
    ASSERT_GT(first, 0);
    EXPECT_EQ(width(), first);
    style.fittedSize = style.textSize / 2;
    TextApplyFont(style, options);
    // Within 5%, because the width of a font need not halve exactly with its size.
    EXPECT_NEAR(width(), first / 2, first * 0.05);
    style.fittedSize = -1;
    TextApplyFont(style, options);
    // Exact equality: returning to the first font must not give the figure kept for the half size.
    EXPECT_EQ(width(), first);

    gfx::SetWindow(-1, 0, -1, 1);  // the text's share of the chart stays: the figures too
    EXPECT_NEAR(width(), first, first * 1e-3);
    gfx::UnsetWindow();
    // The path alone does not turn the letters; the font has to follow it. Both are undone below
    // before the first width is expected again.
    gfx::SetTextPath(0, 1, 0);
    gfx::SetTextFont("rotation = follow path");
    EXPECT_LT(width(), first * 0.7);  // turned: the box is narrow
    gfx::UnsetTextPath();
    gfx::SetTextFont("no rotation");
    EXPECT_EQ(width(), first);

    {
        // The scope closes the chart again at the end of the block, so the next measurement runs
        // on the part segment while its ancestor has changed.
        gfx::SegmentScope chart("/driver/image/chartwin/chart");
        gfx::SetWindow(-1, 0, -1, 1);  // the chart itself narrower: its units are narrower
    }
    // The text keeps its size on the screen but the chart is half as wide, so it covers twice as
    // many of the 16666.667 units.
    EXPECT_NEAR(width(), 2 * first, first * 1e-3);
}

TEST_F(TextPrimitives, FittingShrinksUntilTheWidestLineFits) {
    // Two lines of 10 characters, padded with blanks and with no terminator between them; the line
    // length passed to the fitting is what separates them.
    char lines[2 * 10 + 1] = "short     a much lon";
    const PlotLayoutRec& layout = *CurrentChartContext().layout;
    TextStyleRec style = kTitleStyle;
    style.fittingMode = 1;
    style.textSize = 40;
    // Width of the long line at 20 points is the room: it fits from 20 points on.
    style.fittedSize = 20;
    TextApplyFont(style, options);
    float atTwenty = 0, h = 0;
    TextExtentSimple("a much lon", 10, &atTwenty, nullptr, &h);
    // One unit of slack keeps rounding from rejecting 20 points, the size just measured.
    const float left = 1000, right = left + atTwenty + 1;
    TextFitLinesToWidth(lines, 1, 10, 2, style, &right, &left, 0, options, layout);
    EXPECT_LE(style.fittedSize, 20);
    // The search may stop one point below the exact fit, but no lower.
    EXPECT_GE(style.fittedSize, 19);

    style.fittingMode = 2;  // no fitting: the fitted size is the text size
    TextFitLinesToWidth(lines, 1, 10, 2, style, &right, &left, 0, options, layout);
    EXPECT_EQ(style.fittedSize, 40);

    style.fittingMode = 1;  // no room at all: down to the minimum, never below 1
    // A room of one unit, narrower than any size could fit, so the minimum alone decides: 0 is
    // raised to 1, and 5 is kept.
    const float none = left + 1;
    TextFitLinesToWidth(lines, 1, 10, 2, style, &none, &left, 0, options, layout);
    EXPECT_EQ(style.fittedSize, 1);
    TextFitLinesToWidth(lines, 1, 10, 2, style, &none, &left, 5, options, layout);
    EXPECT_EQ(style.fittedSize, 5);

    const float wideRight = left + 100000;  // a single line that fits keeps the text size
    // The fitted size is 5 from the call before, so 40 shows that fitting starts again from the
    // text size each time.
    TextFitLinesToWidth(lines, 1, 10, 1, style, &wideRight, &left, 1, options, layout);
    EXPECT_EQ(style.fittedSize, 40);
    // The buffer holds only 20 characters, so the length must be refused before any text is read.
    TextFitLinesToWidth(lines, 1, 82, 1, style, &none, &left, 1, options, layout);  // lines above 81: no fitting
    EXPECT_EQ(style.fittedSize, 40);
    // This variant takes neither options nor layout as arguments but obeys the same minimum, here
    // 3.
    TextFitLinesToWidthSans(lines, 1, 10, 2, style, &none, &left, 3);
    EXPECT_EQ(style.fittedSize, 3);
}

TEST_F(TextPrimitives, AngledTextOfARotatableFont) {
    TextStyleRec style = kTitleStyle;
    TextApplyFont(style, options);
    int32_t alignment = 1, rotates = 0;
    // Alignment is both input and output: 1 goes in and the remapped 7 comes back, and the segment
    // gets the matching text, path and rotation.
    TextFontCapability(&alignment, 45, &rotates);
    EXPECT_EQ(alignment, 7);
    EXPECT_EQ(rotates, 1);
    std::string text;
    ASSERT_TRUE(gfx::ShowTextAlignment(&text));
    EXPECT_EQ(text, ">v");
    EXPECT_NE(gfx::ShowTextFont().find("rotation=follow path"), std::string::npos);
    gfx::Vec3 path;
    ASSERT_TRUE(gfx::ShowTextPath(&path));
    // The shortened 3.14159 is deliberate in the expectation: at 45 degrees full pi would differ
    // by about 5e-7, far outside the 1e-9 allowed. The negative sine below makes positive angles
    // turn clockwise.
    EXPECT_NEAR(path.x, std::cos(45 * 3.14159 / 180), 1e-9);
    EXPECT_NEAR(path.y, -std::sin(45 * 3.14159 / 180), 1e-9);
    alignment = 2;
    TextFontCapability(&alignment, 270, &rotates);
    ASSERT_TRUE(gfx::ShowTextPath(&path));
    // 270 points straight down with exactly -1, where the sine rule of the 45-degree case would
    // give about +1, so it is a case of its own.
    EXPECT_EQ(path.y, -1);
    EXPECT_EQ(alignment, 2);
    // For code 2 the fixed remap sets ">*", unlike the "<*" of a font that can rotate.
    TextRemapAlignFixed(&alignment, 0);
    ASSERT_TRUE(gfx::ShowTextAlignment(&text));
    EXPECT_EQ(text, ">*");
}

}  // namespace
}  // namespace render
