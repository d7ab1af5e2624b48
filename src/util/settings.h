// Chart defaults from the host's application options, and float settings from the environment.
#pragma once

#include <cstdint>

namespace util {

struct FontEntryRec;

// The application options of section 100 that give the chart defaults.
inline constexpr int16_t kChartOptionSection = 100;
enum : int16_t {
    kOptionFontFace = 130,         // text: face name of the default chart font
    kOptionColourStyles = 131,     // 0: style cycles keep one colour
    kOptionScaleGrid = 132,        // initial shown flag of the scale axes' major grid
    kOptionCategoryGrid = 133,     // initial shown flag of the category-axis grid
    kOptionOuterFrame = 136,       // initial shown flag of the outer frame
    kOptionInnerFrame = 137,       // initial shown flag of the inner frame
    kOptionChartAspect = 164,      // text: the chart aspect ratio, width over height
    kOptionFontCharsetPitch = 165  // charset and pitch of the default chart font
};

// The value of the environment variable of the upper-cased name (cut to 255 characters) read
// as a number in the C locale, or the default when it is not set.
float EnvFloatSetting(const char* name, float defaultValue);
// Upper-cases the letters a to z of the text in place; a null text is ignored.
void StrUpperAlpha(char* text);

// The integer options 132, 133, 136 and 137 (0 when not set), sign-extended.
int32_t OptionGet132();
int32_t OptionGet133();
int32_t OptionGet136();
int32_t OptionGet137();
// 1 when option 131 is 0 (or not set).
int16_t OptionFlag131Off();
// The chart aspect ratio of option 164, read as a number in the C locale from a text of at
// most 25 characters: 0 (also an empty or unreadable text) gives 1.6666666, values below 0.5
// give 0.5 and values above 2.0 give 2.0.
float OptionChartAspectRatio();
// Option 130 (at most 31 characters, empty when not set) into the face name, option 165 into the
// charset-and-pitch field; the rest of the entry stays.
void OptionGetFontDefaults(FontEntryRec* entry);

}  // namespace util
