// The sample number the number-format dialogs show: 1234 with the chosen leading and trailing
// characters, thousands grouping and decimals, in the user's decimal and thousands characters.
#pragma once

#include <cstdint>
#include <string>

namespace dialogs {

// Decimals above this are shown as for this many; from kDecimalsRefused on they are refused.
inline constexpr int16_t kSampleDecimalsMax = 19;
inline constexpr int16_t kDecimalsRefused = 20;

// The leading character (a blank for none), "1,234" or "1234", "." and the zeros of the decimals
// ("0000..." above 7), then the trailing character when there is one.
std::string NumberFormatSample(int16_t thousandsSep, int16_t decimals, char leading, char trailing);

}  // namespace dialogs
