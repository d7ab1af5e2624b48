// The RGB colour, its text form "%d %d %d" and the standard colour table.
#include "util/colour.h"

#include <cstdio>
#include <cstdlib>


namespace util {

namespace {
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) { return r * 65536 + g * 256 + b; }
}  // namespace

// clang-format off
const int32_t kStandardColours[kStandardColourCount] = {
    Rgb(127, 255, 212),  //  0 aquamarine
    Rgb(245, 245, 220),  //  1 beige
    Rgb(0, 0, 0),        //  2 black
    Rgb(0, 0, 255),      //  3 blue
    Rgb(138, 43, 226),   //  4 blue violet
    Rgb(165, 42, 42),    //  5 brown
    Rgb(95, 158, 160),   //  6 cadet blue
    Rgb(127, 255, 0),    //  7 chartreuse
    Rgb(210, 105, 30),   //  8 chocolate
    Rgb(255, 127, 80),   //  9 coral
    Rgb(100, 149, 237),  // 10 cornflower blue
    Rgb(0, 255, 255),    // 11 cyan
    Rgb(0, 0, 139),      // 12 dark blue
    Rgb(0, 139, 139),    // 13 dark cyan
    Rgb(169, 169, 169),  // 14 dark grey
    Rgb(0, 100, 0),      // 15 dark green
    Rgb(139, 0, 139),    // 16 dark magenta
    Rgb(85, 107, 47),    // 17 dark olive green
    Rgb(255, 140, 0),    // 18 dark orange
    Rgb(139, 0, 0),      // 19 dark red
    Rgb(72, 61, 139),    // 20 dark slate blue
    Rgb(47, 79, 79),     // 21 dark slate grey
    Rgb(0, 206, 209),    // 22 dark turquoise
    Rgb(105, 105, 105),  // 23 dim grey
    Rgb(178, 34, 34),    // 24 firebrick
    Rgb(34, 139, 34),    // 25 forest green
    Rgb(255, 215, 0),    // 26 gold
    Rgb(218, 165, 32),   // 27 goldenrod
    Rgb(128, 128, 128),  // 28 grey
    Rgb(0, 128, 0),      // 29 green
    Rgb(173, 255, 47),   // 30 green yellow
    Rgb(205, 92, 92),    // 31 indian red
    Rgb(75, 0, 130),     // 32 indigo
    Rgb(240, 230, 140),  // 33 khaki
    Rgb(230, 230, 250),  // 34 lavender
    Rgb(124, 252, 0),    // 35 lawn green
    Rgb(173, 216, 230),  // 36 light blue
    Rgb(224, 255, 255),  // 37 light cyan
    Rgb(192, 192, 192),  // 38 light grey
    Rgb(144, 238, 144),  // 39 light green
    Rgb(255, 182, 193),  // 40 light pink
    Rgb(176, 196, 222),  // 41 light steel blue
    Rgb(50, 205, 50),    // 42 lime green
    Rgb(255, 0, 255),    // 43 magenta
    Rgb(128, 0, 0),      // 44 maroon
    Rgb(0, 0, 205),      // 45 medium blue
    Rgb(25, 25, 112),    // 46 midnight blue
    Rgb(0, 0, 128),      // 47 navy
    Rgb(128, 128, 0),    // 48 olive
    Rgb(255, 0, 0),      // 49 red
    Rgb(255, 165, 0),    // 50 orange
    Rgb(255, 69, 0),     // 51 orange red
    Rgb(218, 112, 214),  // 52 orchid
    Rgb(152, 251, 152),  // 53 pale green
    Rgb(255, 192, 203),  // 54 pink
    Rgb(221, 160, 221),  // 55 plum
    Rgb(128, 0, 128),    // 56 purple
    Rgb(250, 128, 114),  // 57 salmon
    Rgb(46, 139, 87),    // 58 sea green
    Rgb(160, 82, 45),    // 59 sienna
    Rgb(135, 206, 235),  // 60 sky blue
    Rgb(70, 130, 180),   // 61 steel blue
    Rgb(210, 180, 140),  // 62 tan
    Rgb(64, 224, 208),   // 63 turquoise
    Rgb(255, 255, 255),  // 64 white
    Rgb(255, 255, 0),    // 65 yellow
    Rgb(154, 205, 50),   // 66 yellow green
};
// clang-format on

Colour::Colour(int32_t red, int32_t green, int32_t blue)
    : low(static_cast<int16_t>(((green & 0xFF) << 8) | (blue & 0xFF))), high(static_cast<int16_t>(red & 0xFF)) {}

Colour Colour::FromValue(int32_t value) {
    Colour c;
    uint32_t v = static_cast<uint32_t>(value);
    c.low = static_cast<int16_t>(v & 0xFFFFu);
    c.high = static_cast<int16_t>(v >> 16);
    return c;
}

Colour Colour::FromIndex(int32_t index) {
    if (index < 0 || index >= kStandardColourCount) return Colour();
    return FromValue(kStandardColours[index]);
}

int32_t Colour::Value() const {
    return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16) |
                                static_cast<uint16_t>(low));
}

void Colour::Format(char* buffer, size_t size) const {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%d %d %d", static_cast<int>(Red()), static_cast<int>(Green()),
                  static_cast<int>(Blue()));
}

void Colour::Parse(const char* text) {
    int32_t parts[3] = {0, 0, 0};
    const char* p = text;
    for (int i = 0; p && i < 3; ++i) {
        char* end = nullptr;
        long long v = std::strtoll(p, &end, 10);
        if (end == p) break;  // no number here: this and the rest stay 0
        parts[i] = static_cast<int32_t>(static_cast<uint64_t>(v) & 0xFFu);
        p = end;
    }
    *this = Colour(parts[0], parts[1], parts[2]);
}

}  // namespace util
