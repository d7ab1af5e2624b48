// Points, sizes, rectangles, colours and the view state record.
#include "util/colour.h"
#include "util/geometry.h"
#include "util/value_accessors_internal.h"
#include "util/view_state.h"

#include <gtest/gtest.h>

namespace {

using namespace util;

// Small value types are checked through their constructors, accessors and conversions, with no
// state shared between the tests. Much of it concerns narrowing: colour components keep 8 bits and
// parsed integers 16.
TEST(Rect, ConstructionSizeAndOffset) {
    Rect r = Rect::FromCornerSize(Point(10, 10), Size(10, 20));
    EXPECT_EQ(r.Right(), 20);
    EXPECT_EQ(r.Bottom(), 30);
    Rect moved = r;
    moved.Offset(Point(5, 5), 1);
    EXPECT_EQ(moved.Left(), 15);
    EXPECT_EQ(moved.Top(), 15);
    EXPECT_EQ(moved.Right(), 25);
    EXPECT_EQ(moved.Bottom(), 35);
    Rect placed = r;
    // With 0 the rectangle is moved so that its corner lies on the point; with 1 it is shifted by
    // the point. The size of 10 by 20 is kept both ways.
    placed.Offset(Point(5, 5), 0);
    EXPECT_EQ(placed.Left(), 5);
    EXPECT_EQ(placed.Top(), 5);
    EXPECT_EQ(placed.Right(), 15);
    EXPECT_EQ(placed.Bottom(), 25);
    // One side of zero length is enough to make it empty.
    EXPECT_EQ(Rect::FromValues(0, 0, 5, 0).IsEmpty(), 1);
    EXPECT_EQ(Rect::FromValues(0, 0, 5, 5).IsEmpty(), 0);
    EXPECT_EQ(Rect().IsEmpty(), 1);
    // The top left corner stays at 10, 10, so only right and bottom change.
    r.SetSize(Size::Make(1, 2));
    EXPECT_EQ(r.Right(), 11);
    EXPECT_EQ(r.Bottom(), 12);
    ShortPair p(3, 4);
    // The accessor returns a reference, so this writes to the pair itself.
    p.First() = 7;
    EXPECT_EQ(p.first, 7);
    EXPECT_EQ(p.Second(), 4);
}

TEST(Colour, ComponentsAndValue) {
    Colour c(300, 20, 10);
    // Only the low 8 bits are kept: 300 - 256 = 44.
    EXPECT_EQ(c.Red(), 44);
    EXPECT_EQ(c.Green(), 20);
    EXPECT_EQ(c.Blue(), 10);
    EXPECT_EQ(c.Value(), 44 * 65536 + 20 * 256 + 10);
    char text[16];
    c.Format(text, sizeof text);
    EXPECT_STREQ(text, "44 20 10");
    EXPECT_EQ(Colour().Value(), 0);
    EXPECT_EQ(Colour::FromValue(0x00C0FFEE).Value(), 0x00C0FFEE);
    EXPECT_EQ(Colour(255, 255, 255).Value(), 0xFFFFFF);
}

TEST(Colour, Parse) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Reading stops at the first text that is no number, and the components not reached become 0,
    // so "1,2,3" sets red alone. Numbers out of range keep their low byte: 256 gives 0, -1 gives
    // 255 and 513 gives 1. The 20-digit number ends up as 255.
    for (const Case& k : {Case{"255", 0xFF0000}, Case{"", 0}, Case{"1 2 3", 0x010203}, Case{"  9\t8 7 6", 0x090807},
                          Case{"256 -1 513", 0x00FF01}, Case{"1,2,3", 0x010000}, Case{"12 x 5", 0x0C0000},
                          Case{"99999999999999999999 0 0", 0xFF0000}}) {
        // Starting from ones shows up a component that Parse fails to overwrite.
        Colour c(1, 1, 1);
        c.Parse(k.text);
        EXPECT_EQ(c.Value(), k.value) << "'" << k.text << "'";
    }
    Colour c(1, 1, 1);
    c.Parse(nullptr);
    EXPECT_EQ(c.Value(), 0);
}

TEST(Colour, StandardTable) {
    EXPECT_EQ(Colour::FromIndex(38).Value(), 0xC0C0C0);
    EXPECT_EQ(Colour::FromIndex(2).Value(), 0x000000);
    // Blue is in the low byte and red in the high one of the three.
    EXPECT_EQ(Colour::FromIndex(3).Value(), 0x0000FF);
    EXPECT_EQ(Colour::FromIndex(49).Value(), 0xFF0000);
    EXPECT_EQ(Colour::FromIndex(64).Value(), 0xFFFFFF);
    EXPECT_EQ(Colour::FromIndex(65).Value(), 0xFFFF00);
    // An index outside the table gives black instead of reading past its end.
    EXPECT_EQ(Colour::FromIndex(67).Value(), 0);
    EXPECT_EQ(Colour::FromIndex(-1).Value(), 0);
    // Table entries must leave the top byte clear.
    for (int32_t v : kStandardColours) EXPECT_EQ(v & ~0xFFFFFF, 0);
}

TEST(ValueAccessors, DefaultsAndHelpers) {
    ViewStateRec state;
    EXPECT_EQ(state.flags, 0);
    const int16_t expected[12] = {0, 1, -1, 0, 1, 0, 0, 0, 0, 50, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(state.values[i], expected[i]) << i;
    EXPECT_STREQ(state.faceName, "");
    EXPECT_EQ(AsciiToInt("  -42x"), -42);
    // The result is cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(AsciiToInt("70000"), static_cast<int16_t>(70000));
    EXPECT_EQ(AsciiToInt(nullptr), 0);
    const int16_t record[2] = {-7, 3};
    EXPECT_EQ(ShortValue(record), -7);
    int x = 0;
    EXPECT_EQ(PassFarPtr(&x), &x);
}

}  // namespace
