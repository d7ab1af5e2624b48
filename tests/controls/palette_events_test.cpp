// The palettes' events: each struct through its encoder and decoder, the bytes of the layouts
// the chart window reads, and messages a decoder refuses.
#include "controls/palette_events.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Checks that palette events survive being packed into toolkit messages and unpacked again.
// RoundTrip encodes a struct, decodes the message into a fresh struct and returns that, so a test
// compares the copy's fields with what it put in. The other tests pin what a round trip cannot
// show: the positions and lengths of the bytes, and the refusal of messages that are too short or
// carry another id.
template <typename T>
T RoundTrip(const T& event) {
    const toolkit::EventMessage m = controls::Encode(event);
    // Starts zeroed, so a field the decoder forgot would read as 0 rather than as garbage.
    T back{};
    EXPECT_TRUE(controls::Decode(m, &back));
    return back;
}

TEST(PaletteEventsTest, EachEventComesBackAsItWasSent) {
    EXPECT_EQ(RoundTrip(controls::FillPatternEvent{6}).pattern, 6);
    const auto line = RoundTrip(controls::LineStyleEvent{3, 1});
    // Folds two fields into one number: style 3 and weight 1 give 31.
    EXPECT_EQ(line.style * 10 + line.weight, 31);
    const auto marker = RoundTrip(controls::MarkerEvent{-1, 2, true});
    EXPECT_EQ(marker.symbol, -1);
    EXPECT_EQ(marker.size, 2);
    EXPECT_TRUE(marker.all);
    EXPECT_EQ(controls::Encode(controls::MarkerEvent{1, 1, false}).Id(), controls::kEventMarker);
    const auto bar = RoundTrip(controls::BarStyleEvent{2, -40});
    EXPECT_EQ(bar.depth, -40);
    EXPECT_EQ(RoundTrip(controls::BarLabelEvent{2}).style, 2);
    const auto colours = RoundTrip(controls::ColorsEvent{7, -1});
    EXPECT_EQ(colours.face, 7);
    EXPECT_EQ(colours.border, -1);
    const auto interpolation = RoundTrip(controls::InterpolationEvent{9, 0, true});
    EXPECT_EQ(interpolation.choice, 9);
    EXPECT_EQ(interpolation.markersShown, 0);
    EXPECT_TRUE(interpolation.all);
    EXPECT_EQ(RoundTrip(controls::PrinterFontsEvent{1}).flag, 1);
    controls::ShowViewEvent view{10, 20, 30, {}};
    // The last matrix element, so a copy cut short would show.
    view.matrix[15] = 1.5f;
    const auto shown = RoundTrip(view);
    // The struct lists y before x, so {10, 20, 30} gives 10 * 10000 + 20 * 100 + 30.
    EXPECT_EQ(shown.y * 10000 + shown.x * 100 + shown.z, 102030);
    EXPECT_EQ(shown.matrix[15], 1.5f);
}

TEST(PaletteEventsTest, TheRotationAndFontLayoutsAreTheWindowsBytes) {
    controls::RotationEvent turn{15, 140, 5, 1, 1, {}};
    turn.matrix[0] = 2.0f;
    const toolkit::EventMessage m = controls::Encode(turn);
    ASSERT_EQ(m.Length(), controls::kRotationEventLength);
    const auto* b = static_cast<const uint8_t*>(m.Data());
    // Values are stored low byte first, two bytes each, so the second one starts at byte 2 and
    // five of them put the matrix at byte 10.
    EXPECT_EQ(b[2] | (b[3] << 8), 140);  // x, y, z, spin, 1, then the matrix at byte 10
    float first = 0;
    std::memcpy(&first, b + 10, 4);
    EXPECT_EQ(first, 2.0f);
    EXPECT_EQ(RoundTrip(turn).z, 5);

    // A face of all 32 bytes, without a NUL, is kept whole and ends in one.
    controls::FontEvent font;
    // Leaves no NUL in the name, so strlen below ends at the right place only if the decoder adds
    // one behind the last byte.
    std::memset(font.face, 'F', controls::kFaceNameBytes);
    font.attribute = 0x22;
    font.size = 24;
    const toolkit::EventMessage f = controls::Encode(font);
    ASSERT_EQ(f.Length(), controls::kFontEventLength);
    const auto back = RoundTrip(font);
    EXPECT_EQ(std::strlen(back.face), controls::kFaceNameBytes);
    EXPECT_EQ(back.size, 24);
}

TEST(PaletteEventsTest, AShortMessageOrAnotherIdIsRefusedAndLeavesTheStruct) {
    const int16_t one = 4;
    // The nines are marks: a refused message must not have overwritten them. The message carries
    // two bytes, enough for the style but not for the weight.
    controls::LineStyleEvent line{9, 9};
    EXPECT_FALSE(controls::Decode(toolkit::EventMessage(controls::kEventLineStyle, &one, 2), &line));
    EXPECT_EQ(line.style, 9);
    controls::FillPatternEvent fill{8};
    EXPECT_FALSE(controls::Decode(controls::Encode(controls::BarLabelEvent{1}), &fill));
    EXPECT_FALSE(controls::Decode(toolkit::EventMessage(controls::kEventFillPattern, nullptr, 0), &fill));
    EXPECT_EQ(fill.pattern, 8);
    // One byte less than the full length is already too short.
    uint8_t shortTurn[controls::kRotationEventLength - 1] = {};
    controls::RotationEvent turn;
    EXPECT_FALSE(controls::Decode(toolkit::EventMessage(controls::kEventRotation, shortTurn, sizeof shortTurn), &turn));
    controls::FontEvent font;
    EXPECT_FALSE(controls::Decode(toolkit::EventMessage(controls::kEventFont, "Serif", 6), &font));
}

}  // namespace
