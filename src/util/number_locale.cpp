// The user's decimal and thousands characters and the conversion of number texts.
#include "util/number_locale.h"

#include "platform/win/profile.h"

namespace util {

namespace {
// Two file-wide characters steer both conversions. Loading reduces each profile text to one
// character and stores the pair through NumberLocaleSet; while the pair is "." and ",", both
// conversions return at once.
char decimalChar = '.';
char thousandChar = ',';

bool PlainPair() { return decimalChar == '.' && thousandChar == ','; }
}  // namespace

char GetDecimalChar() { return decimalChar; }
char GetThousandChar() { return thousandChar; }

void NumberLocaleSet(char decimal, char thousand) {
    decimalChar = decimal;
    thousandChar = thousand;
}

void NumberLocaleSetFromTexts(const char* sDecimal, const char* sThousand) {
    char decimal = sDecimal ? (sDecimal[0] == '.' ? '.' : ',') : '.';
    // An empty text yields its terminating NUL, which means no grouping; only a null text falls
    // back to the comma.
    char thousand = sThousand ? sThousand[0] : ',';
    NumberLocaleSet(decimal, thousand);
}

void NumberLocaleLoad() {
    char decimal[11] = {};
    char thousand[11] = {};
    win::GetProfileString("intl", "sDecimal", ".", decimal, sizeof decimal);
    win::GetProfileString("intl", "sThousand", ",", thousand, sizeof thousand);
    NumberLocaleSetFromTexts(decimal, thousand);
}

void NumberToLocale(char* text) {
    if (!text || PlainPair()) return;
    char* out = text;
    for (const char* in = text; *in; ++in) {
        char c = *in;
        // One if/else chain per character keeps a comma just written for the decimal point from
        // being turned into the thousands character.
        if (c == '.') c = decimalChar;
        else if (c == ',') c = thousandChar;
        if (c != '\0') *out++ = c;
    }
    *out = '\0';
}

void NumberFromLocale(char* text) {
    if (!text || PlainPair()) return;
    for (char* p = text; *p; ++p) {
        // The decimal test comes first, so it wins when both characters are equal.
        if (*p == decimalChar) *p = '.';
        else if (thousandChar != '\0' && *p == thousandChar) *p = ',';
    }
}

}  // namespace util
