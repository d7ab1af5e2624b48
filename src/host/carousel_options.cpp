// Reading the carousel's options from the application settings.
#include "host/carousel_options_internal.h"

#include <cstring>

#include "platform/hostsvc/options.h"

namespace host {

namespace {

// Reads the carousel's settings into a fresh record, compares it with the last one read and copies
// it to the caller's record or, by default, to g_options.
CarouselOptionsRec g_options;
CarouselOptionsRec g_lastRead;

int16_t FlagOf(int16_t key, int16_t bit) {
    return hostsvc::OptionGetInt(kCarouselOptionsSection, key, 0) != 0 ? bit : 0;
}

}  // namespace

bool operator==(const CarouselOptionsRec& a, const CarouselOptionsRec& b) {
    // Compares all 32 bytes, so two equal texts match only if the bytes after their terminators
    // match too.
    return std::memcmp(a.directory, b.directory, sizeof a.directory) == 0 && a.value165 == b.value165 &&
           a.option131 == b.option131 && a.optionFlags == b.optionFlags;
}

CarouselOptionsRec& CarouselOptions() { return g_options; }

int16_t CarouselLoadOptions(CarouselOptionsRec* options) {
    CarouselOptionsRec read;
    hostsvc::OptionGetText(kCarouselOptionsSection, 130, read.directory, kCarouselDirectorySize, "");
    read.value165 = hostsvc::OptionGetInt(kCarouselOptionsSection, 165, 0);
    read.option131 = hostsvc::OptionGetInt(kCarouselOptionsSection, 131, 0) != 0 ? 1 : 0;
    // Each key adds its own bit: with only 132 and 136 set, 0x01 | 0x20 gives 0x21.
    read.optionFlags = static_cast<int16_t>(FlagOf(132, kCarouselFlag132) | FlagOf(133, kCarouselFlag133) |
                                            FlagOf(136, kCarouselFlag136) | FlagOf(137, kCarouselFlag137));
    // Must come before g_lastRead is overwritten, or every read would count as unchanged. The copy
    // is shared by all callers, whichever record they fill.
    const int16_t changed = read == g_lastRead ? 0 : 1;
    g_lastRead = read;
    *(options ? options : &g_options) = read;
    return changed;
}

void CarouselResetLastOptions() { g_lastRead = CarouselOptionsRec{}; }

}  // namespace host
