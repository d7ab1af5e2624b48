// The number-format sample.
#include "dialogs/number_format_sample_internal.h"

#include <algorithm>
#include <vector>

#include "util/number_locale.h"

namespace dialogs {

// Builds the sample in steps: the leading character, number and point go through the locale
// conversion first, then zeros and trailing character are added. With '$', grouping, 2 decimals
// and '%', "$1,234." is converted, then "00" and "%" follow.
std::string NumberFormatSample(int16_t thousandsSep, int16_t decimals, char leading, char trailing) {
    const int16_t n = std::min(decimals, kSampleDecimalsMax);
    std::string text(1, leading ? leading : ' ');
    text += thousandsSep == 1 ? "1,234" : "1234";
    if (decimals != 0) text += ".";
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    util::NumberToLocale(buffer.data());
    text = buffer.data();
    if (n > 7) {
        text += "0000...";
    } else if (n > 0) {
        text.append(static_cast<size_t>(n), '0');
    }
    if (trailing) text += trailing;
    return text;
}

}  // namespace dialogs
