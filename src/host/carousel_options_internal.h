// The carousel's text-style options from the application settings (section 100), read when a
// carousel opens and when the engine state changes, and handed to printing all of its charts.
#pragma once

#include <cstdint>

namespace host {

inline constexpr int16_t kCarouselOptionsSection = 100;
inline constexpr int16_t kCarouselDirectorySize = 32;

// optionFlags bits, each set when its key is not 0.
inline constexpr int16_t kCarouselFlag132 = 0x01;
inline constexpr int16_t kCarouselFlag133 = 0x02;
inline constexpr int16_t kCarouselFlag137 = 0x10;
inline constexpr int16_t kCarouselFlag136 = 0x20;

// 38 bytes, as the host keeps it.
struct CarouselOptionsRec {
    char directory[kCarouselDirectorySize] = {};  // key 130, text (default empty), zero-padded
    int16_t value165 = 0;                         // key 165, integer
    int16_t option131 = 0;                        // 1 when key 131 is not 0
    int16_t optionFlags = 0;                      // keys 132, 133, 136 and 137
};
static_assert(sizeof(CarouselOptionsRec) == 38);

bool operator==(const CarouselOptionsRec& a, const CarouselOptionsRec& b);

// The process-wide record (what the carousel hands to printing).
CarouselOptionsRec& CarouselOptions();

// Reads the options into the record (the process-wide one when null) and keeps a copy of what
// was read; answers 1 when the values differ from the copy last read, else 0 (the first read
// compares with an all-zero record).
int16_t CarouselLoadOptions(CarouselOptionsRec* options = nullptr);
// Forgets the copy last read (tests).
void CarouselResetLastOptions();

}  // namespace host
