// The user's decimal and thousands characters and the conversion of number texts between the
// engine's notation ("." decimal, "," thousands) and the user's.
#pragma once

namespace util {

// The characters in effect: "." and "," until they are set.
char GetDecimalChar();
char GetThousandChar();

// Sets the two characters. A thousands character of NUL means no grouping: NumberToLocale then
// drops the "," of a text instead of writing a NUL into it.
void NumberLocaleSet(char decimalChar, char thousandChar);
// Sets them from the two profile texts: the decimal character is "." when the first character of
// sDecimal is ".", else ","; the thousands character is the first character of sThousand. A null
// text counts as the default ("." or ",").
void NumberLocaleSetFromTexts(const char* sDecimal, const char* sThousand);
// Reads WIN.INI [intl] "sDecimal" (default ".") and "sThousand" (default ",") and sets the two
// characters from them.
void NumberLocaleLoad();

// In place on a NUL-terminated text (null is ignored): with the characters "." and "," nothing
// changes; otherwise one pass turns every "." into the decimal character and every "," into the
// thousands character ("1,234.5" becomes "1.234,5" for "," and ".").
void NumberToLocale(char* text);
// The way back: every decimal character becomes ".", else every thousands character ",".
void NumberFromLocale(char* text);

}  // namespace util
