// Chart defaults from the host's application options, and float settings from the environment.
#include "util/settings.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/hostsvc/options.h"
#include "util/c_number_internal.h"
#include "util/font_entry.h"

namespace util {

namespace {
// Reads chart defaults through one helper that fixes the section and falls back to 0, so an unset
// option looks like one set to 0. The text options are fetched into bounded buffers instead.
// Environment settings take a separate path: the name is copied, upper-cased and looked up.
int32_t ChartOption(int16_t key) { return hostsvc::OptionGetInt(kChartOptionSection, key, 0); }
}  // namespace

float EnvFloatSetting(const char* name, float defaultValue) {
    if (!name) return defaultValue;
    char upper[256];
    // Stopping at 255 leaves room for the NUL; a longer name is looked up in its shortened form.
    size_t n = strnlen(name, sizeof upper - 1);
    std::memcpy(upper, name, n);
    upper[n] = '\0';
    StrUpperAlpha(upper);
    const char* value = std::getenv(upper);
    return value ? static_cast<float>(AtofC(value)) : defaultValue;
}

void StrUpperAlpha(char* text) {
    if (!text) return;
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

int32_t OptionGet132() { return ChartOption(kOptionScaleGrid); }
int32_t OptionGet133() { return ChartOption(kOptionCategoryGrid); }
int32_t OptionGet136() { return ChartOption(kOptionOuterFrame); }
int32_t OptionGet137() { return ChartOption(kOptionInnerFrame); }
int16_t OptionFlag131Off() { return ChartOption(kOptionColourStyles) == 0 ? 1 : 0; }

float OptionChartAspectRatio() {
    char text[26] = "";
    hostsvc::OptionGetText(kChartOptionSection, kOptionChartAspect, text, sizeof text, "");
    const float v = static_cast<float>(AtofC(text));
    // Zero is tested before the limits, or it would become 0.5; a NaN would pass both comparisons
    // and be returned. A text of "3" gives 2.0.
    if (v == 0 || std::isnan(v)) return 1.6666666f;
    if (v < 0.5f) return 0.5f;
    if (v > 2.0f) return 2.0f;
    return v;
}

void OptionGetFontDefaults(FontEntryRec* entry) {
    if (!entry) return;
    hostsvc::OptionGetText(kChartOptionSection, kOptionFontFace, entry->faceName, 32, "");
    // The cast keeps the low 16 bits, so -1 is stored as 65535.
    entry->charsetPitch = static_cast<uint16_t>(ChartOption(kOptionFontCharsetPitch));
}

}  // namespace util
