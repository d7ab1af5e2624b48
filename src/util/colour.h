// The RGB colour, its text form "%d %d %d" and the standard colour table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace util {

// Read as one long, red x 65536 + green x 256 + blue: the colour format of the whole program.
struct Colour {
    int16_t low = 0;   // green x 256 + blue
    int16_t high = 0;  // red

    Colour() = default;  // black
    // Each component is cut to its low 8 bits.
    Colour(int32_t red, int32_t green, int32_t blue);
    // The colour long, stored unchanged.
    static Colour FromValue(int32_t value);
    // The entry of the standard colour table; black for an index outside 0..66.
    static Colour FromIndex(int32_t index);

    int32_t Value() const;
    int32_t Red() const { return high & 0xFF; }
    int32_t Green() const { return (low >> 8) & 0xFF; }
    int32_t Blue() const { return low & 0xFF; }

    // Writes "red green blue" (each 0 to 255) into the buffer, cut to its size.
    void Format(char* buffer, size_t size) const;
    // Reads up to three decimal numbers separated by blanks; reading stops at the first that is
    // missing, a missing number gives 0, each number is cut to its low 8 bits. A null text is
    // black.
    void Parse(const char* text);
};

inline constexpr int32_t kStandardColourCount = 67;
// The light grey of the carousel and chart window backgrounds.
inline constexpr int32_t kWindowBackgroundColour = 38;

// The standard colour table: 67 colour longs.
extern const int32_t kStandardColours[kStandardColourCount];

}  // namespace util
