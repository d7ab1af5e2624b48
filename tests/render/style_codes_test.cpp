// Dialog choices written into style items and text styles.
#include "render/style_codes.h"

#include <gtest/gtest.h>

namespace render {
namespace {

TEST(StyleCodes, FieldsTakeTheStoredCodes) {
    StyleItemRec item{};
    FillPatternToStored(item, 0);
    EXPECT_EQ(item.fillPattern, 1);
    FillPatternToStored(item, 6);
    EXPECT_EQ(item.fillPattern, 6);
    FillPatternToStored(item, 9);  // unknown choice: the first pair's code
    EXPECT_EQ(item.fillPattern, 0);
    item.fillPattern = 40;  // unknown stored code: the first pair's choice
    EXPECT_EQ(FillPatternFromStored(item), 1);

    int32_t changed = 0;
    item.weight = 4;
    LineWeightToStored(&changed, item, 3);
    EXPECT_EQ(item.weight, 4);
    EXPECT_EQ(changed, 1);  // set even when nothing changed
    item.weight = 2 + 0x10000;  // only the low 16 bits are read
    EXPECT_EQ(LineWeightFromStored(item), 1);

    changed = 0;
    LineStyleToStored(&changed, item, 2);
    EXPECT_EQ(item.linePattern, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(LineStyleFromStored(item), 2);

    TextStyleRec style{};
    const int16_t choices[] = {0, 1, 2, 3, 4};
    const int32_t stored[] = {3, 2, 1, 1, 3};
    for (int i = 0; i < 5; ++i) {
        JustifyToStored(style, &choices[i]);
        EXPECT_EQ(style.justification, stored[i]) << i;
    }
    style.justification = 2;
    EXPECT_EQ(JustifyFromStored(style), 1);
}

}  // namespace
}  // namespace render
