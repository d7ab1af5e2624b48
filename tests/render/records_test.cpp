// The records of the chart context.
#include <gtest/gtest.h>

#include "render/chart_context.h"

namespace render {
namespace {

// Builds a text style at compile time from fifteen positional longs and checks that sampled
// values, the last one included, land in their fields.
TEST(ChartRecords, TextStyleFromItsFifteenLongs) {
    constexpr TextStyleRec s = MakeTextStyle({1, 0, 1, 1, 1, 0, 8, 1, 0, 10, 100, 3, -1, 175, 2});
    EXPECT_EQ(s.item.fillColor, 1);
    EXPECT_EQ(s.long24, 8);
    EXPECT_EQ(s.textSize, 10);
    EXPECT_EQ(s.justification, 3);
    EXPECT_EQ(s.fittedSize, -1);
    EXPECT_EQ(s.fittingMode, 2);
}

}  // namespace
}  // namespace render
