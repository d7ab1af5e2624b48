// The user's decimal and thousands characters and the number-text conversion.
#include "util/number_locale.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hostsvc/settings_folder.h"
#include "platform/win/profile.h"
#include "support/scratch_folder.h"

namespace {

using namespace util;

// Numbers are converted in place between the plain form, with a point for decimals and commas for
// grouping, and the form set by one process-wide pair of characters. The tests set that pair
// directly, from texts or from the profile file, and then convert both ways. Conversion can
// shorten the text, so the result is returned through c_str(), which ends at the new NUL;
// returning the string itself would keep the old length.
std::string ToLocale(std::string text) {
    NumberToLocale(text.data());
    return text.c_str();
}
std::string FromLocale(std::string text) {
    NumberFromLocale(text.data());
    return text.c_str();
}

class NumberLocale : public ::testing::Test {
protected:
    // The pair outlives the test, so the plain one is put back for the next.
    void TearDown() override { NumberLocaleSet('.', ','); }
};

TEST_F(NumberLocale, PlainPairLeavesTextsAlone) {
    EXPECT_EQ(GetDecimalChar(), '.');
    EXPECT_EQ(GetThousandChar(), ',');
    EXPECT_EQ(ToLocale("1,234.5"), "1,234.5");
    EXPECT_EQ(FromLocale("1,234.5"), "1,234.5");
    NumberToLocale(nullptr);
}

TEST_F(NumberLocale, SwappedPairMapsBothCharactersInOnePass) {
    NumberLocaleSet(',', '.');
    // Two replacements in a row would fail here: "1,234.5" would become "1.234.5" and then
    // "1,234,5".
    EXPECT_EQ(ToLocale("1,234.5"), "1.234,5");
    EXPECT_EQ(ToLocale("12,345.67"), "12.345,67");
    EXPECT_EQ(FromLocale("12.345,67"), "12,345.67");
    EXPECT_EQ(ToLocale("-0.25E+03"), "-0,25E+03");
}

TEST_F(NumberLocale, OtherThousandsCharactersAndNoGrouping) {
    NumberLocaleSet(',', '\'');
    EXPECT_EQ(ToLocale("1,234,567.5"), "1'234'567,5");
    EXPECT_EQ(FromLocale("1'234'567,5"), "1,234,567.5");
    // An empty thousands setting means no grouping: the separators go, the text stays whole.
    NumberLocaleSet(',', '\0');
    EXPECT_EQ(ToLocale("1,234,567.5"), "1234567,5");
    // Grouping that was dropped cannot be restored on the way back.
    EXPECT_EQ(FromLocale("1234567,5"), "1234567.5");
}

TEST_F(NumberLocale, CharactersFromTheProfileTexts) {
    // Only the first character of a text counts. A decimal text that does not start with a point
    // gives a comma, even when empty, while null keeps the defaults.
    struct Case {
        const char* sDecimal;
        const char* sThousand;
        char decimal, thousand;
    } cases[] = {
        {".", ",", '.', ','}, {",", ".", ',', '.'}, {"x", " ", ',', ' '}, {"", "", ',', '\0'},
        {nullptr, nullptr, '.', ','}, {".,", ",.", '.', ','},
    };
    for (const Case& c : cases) {
        NumberLocaleSetFromTexts(c.sDecimal, c.sThousand);
        EXPECT_EQ(GetDecimalChar(), c.decimal) << (c.sDecimal ? c.sDecimal : "null");
        EXPECT_EQ(GetThousandChar(), c.thousand) << (c.sThousand ? c.sThousand : "null");
    }
}

TEST_F(NumberLocale, LoadReadsTheIntlSectionOfWinIni) {
    support::ScratchFolder dir;
    hostsvc::SetSettingsFolder(dir.Path());
    NumberLocaleLoad();  // no WIN.INI: the defaults
    EXPECT_EQ(GetDecimalChar(), '.');
    EXPECT_EQ(GetThousandChar(), ',');
    dir.Write(win::kWinIni, "[intl]\nsDecimal=,\nsThousand=.\n");
    NumberLocaleLoad();
    EXPECT_EQ(GetDecimalChar(), ',');
    EXPECT_EQ(GetThousandChar(), '.');
    // Takes the scratch folder out of use before dir goes out of scope.
    hostsvc::SetSettingsFolder("");
}

}  // namespace
