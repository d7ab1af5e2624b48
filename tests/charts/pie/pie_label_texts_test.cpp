// The value and percent texts of the slices, the names of the slices and of the combined slice,
// and the locale conversion that only the numbers get.
#include <cstring>

#include "charts/pie/pie_label_texts_internal.h"
#include "pie_fixture.h"
#include "util/number_locale.h"

namespace charts::pie::testing {
namespace {

using PieTexts = PieChartTest;

// The slot text that one entry gets for the kind and decimals.
std::string Formatted(int32_t kind, int32_t decimals, double value, double share) {
    PieTypeBlockRec b{};
    b.label_kind = kind;
    b.label_decimals = decimals;
    b.number_format = 1;
    char slot[kSlotWidth + 8];
    std::memset(slot, '#', sizeof slot);
    PieFormatEntryText(b, value, share, slot + 4);
    // Nothing is written outside the slot.
    EXPECT_EQ(std::string(slot, 4), "####");
    EXPECT_EQ(std::string(slot + 4 + kSlotWidth, 4), "####");
    std::string text(slot + 4, kSlotWidth);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(PieValueTexts, ByKindAndDecimals) {
    EXPECT_EQ(Formatted(kLabelValue, 2, 12.5, 0.25), "12.50");
    EXPECT_EQ(Formatted(kLabelPercent, 0, 12.5, 0.256), "26%");
    EXPECT_EQ(Formatted(kLabelPercent, 3, 12.5, 0.256), "25.6%");
    EXPECT_EQ(Formatted(kLabelValueAndPercent, 2, 12.5, 0.25), "12.50 / 25.0%");
    EXPECT_EQ(Formatted(kLabelNone, 2, 12.5, 0.25), "");
}

TEST(PieValueTexts, LongValuesAreCutToTheSlotAndKeepTheirDigits) {
    for (double v : {-1.2345e30, 1.2345e30, 123456789012.0, -0.000012345}) {
        SCOPED_TRACE(v);
        const std::string value = Formatted(kLabelValue, 4, v, 0.5);
        const std::string both = Formatted(kLabelValueAndPercent, 4, v, 0.5);
        EXPECT_LE(both.size(), 20u);
        // The value is never overwritten by the percent: a scientific value gives up the digits
        // before its exponent, a fixed one keeps them all and the percent is cut.
        const size_t e = value.find('E');
        if (e != std::string::npos) {
            EXPECT_NE(both.find(value.substr(e) + " / "), std::string::npos) << both;
        }
        const std::string mantissa = e == std::string::npos ? value : value.substr(0, 2);
        EXPECT_EQ(both.compare(0, mantissa.size(), mantissa), 0) << value << " | " << both;
    }
}

TEST_F(PieTexts, SlotsOfNamesValuesAndTheCombinedSlice) {
    Load({30, 20, 10}, {"St. Louis", "A name longer than twenty", "Boston"});
    Compute();
    SetOption([](PieTypeBlockRec& b) { b.label_kind = kLabelValue; }, &PieTypeBlockRec::label_kind_state);
    Pass(render::kPassPrepare);
    EXPECT_EQ(Name(0), "St. Louis           ");
    EXPECT_EQ(Name(1), "A name longer than t");
    EXPECT_EQ(Name(3), "Other               ");
    EXPECT_EQ(ValueText(0), "30.00               ");
    EXPECT_EQ(B().value_texts[3 * 20], '\0');
}

TEST_F(PieTexts, OnlyTheNumbersTakeTheLocaleCharacters) {
    util::NumberLocaleSet(',', '.');
    Load({1.5, 2.5}, {"St. Louis", "Boston"});
    Compute();
    SetOption([](PieTypeBlockRec& b) {
        b.labels_shown = 1;
        b.label_kind = kLabelValue;
    }, &PieTypeBlockRec::label_kind_state);
    Redraw();
    const auto names = Texts(DumpOf(B().label_a_key));
    const auto values = Texts(DumpOf(B().label_c_key));
    util::NumberLocaleSet('.', ',');
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].text, "St. Louis");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].text, "1,50");
}

}  // namespace
}  // namespace charts::pie::testing
