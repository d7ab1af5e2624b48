// Tests of the category slot positions and the depth adjustments of the range.
#include "render/slot_positions_internal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/type_block_records.h"

namespace render {
namespace {

std::vector<float> Slots(int32_t n, int32_t endMode, render::ChartType chartType, double lo, double hi,
                         const ChartTypeBlockRec* block, int32_t orientation = 0) {
    // One guard element stands on each side of the n slots, and the function gets the address of
    // the first slot. A write before or after the range changes a -99. For n of 0 or less only the
    // guards remain.
    std::vector<float> out(static_cast<size_t>(n > 0 ? n : 0) + 2, -99.0f);
    ScaleSlotPositions(&n, orientation, endMode, out.data() + 1, chartType, lo, hi, block);
    EXPECT_EQ(out.front(), -99.0f);
    EXPECT_EQ(out.back(), -99.0f);
    return std::vector<float>(out.begin() + 1, out.end() - 1);
}

void ExpectSlots(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "slot " << i;
}

// The margin and the spaces are percentages. Bar effect 1 means flat bars, so the depth
// adjustments stay out unless a test raises it.
ChartTypeBlockRec BarBlock(int32_t barMode, int32_t margin, int32_t interBar, int32_t interGroup) {
    ChartTypeBlockRec block{};
    block.category.barMode = barMode;
    block.category.barMargin = margin;
    block.category.interBarSpace = interBar;
    block.category.interGroupSpace = interGroup;
    block.category.barEffect = 1;
    return block;
}

TEST(ScaleSlotPositions, EndsAtAnEqualStep) {
    // The step is the range divided by n - 1, here 10 / 2 = 5.
    ExpectSlots(Slots(3, kSlotsInside, render::ChartType::Line, 0, 10, nullptr), {0, 5, 10});
    ExpectSlots(Slots(5, kSlotsOnEnds, render::ChartType::Bars, 2, 4, nullptr), {2, 2.5f, 3, 3.5f, 4});
    // A single slot has no step, as n - 1 is 0, and takes the upper end.
    ExpectSlots(Slots(1, kSlotsInside, render::ChartType::Line, 0, 10, nullptr), {10});
}

TEST(ScaleSlotPositions, NoSlotsWriteNothing) {
    EXPECT_TRUE(Slots(0, kSlotsInside, render::ChartType::Line, 0, 10, nullptr).empty());
    EXPECT_TRUE(Slots(-3, kSlotsOnEnds, render::ChartType::Bars, 0, 10, nullptr).empty());
}

TEST(ScaleSlotPositions, BarCentres) {
    // The margin of 20 percent is shared by both ends, which leaves 8 of the 10 units. The first
    // centre is the margin plus half a slot, 1 + 1 = 2.
    ChartTypeBlockRec block = BarBlock(1, 20, 50, 0);
    // margin 1 at each end, slot width 8 / (3 + 2 x 0.5) = 2, step 3.
    ExpectSlots(Slots(3, kSlotsInside, render::ChartType::Bars, 0, 10, &block), {2, 5, 8});
    // Bars side by side use the inter-group space.
    block = BarBlock(2, 0, 50, 100);
    // A gap of 100 percent is as wide as a slot, so the width is 9 / (2 + 1) = 3, the first centre
    // 1.5 and the next 6 further on. The inter-bar value of 50 must have no effect here.
    ExpectSlots(Slots(2, kSlotsInside, render::ChartType::StackedBars, 0, 9, &block), {1.5f, 7.5f});
    // A mixed chart counts as bars only with bar series.
    block = BarBlock(1, 20, 50, 0);
    // Without bar series the slots go to the ends of the range, as for a line chart.
    ExpectSlots(Slots(3, kSlotsInside, render::ChartType::Mixed, 0, 10, &block), {0, 5, 10});
    block.category.mixedBarWord = 1;
    ExpectSlots(Slots(3, kSlotsInside, render::ChartType::Mixed, 0, 10, &block), {2, 5, 8});
}

TEST(ScaleSlotPositions, TemplateSpacesCannotZeroTheDivisor) {
    // Taken as it stands, -200 percent would make the divisor 2 + 1 x (-2) = 0.
    ChartTypeBlockRec block = BarBlock(1, 0, -200, 0);
    const std::vector<float> got = Slots(2, kSlotsInside, render::ChartType::Bars, 0, 10, &block);
    for (float p : got) EXPECT_TRUE(std::isfinite(p));
    ExpectSlots(got, {2.5f, 7.5f});  // a negative space counts as none
    block = BarBlock(1, 400, 0, 0);    // a margin above 100% counts as 100%
    // A full margin leaves no width, so both centres fall together in the middle. Unlimited, 400
    // percent would take more than the whole range and reverse the slots.
    ExpectSlots(Slots(2, kSlotsInside, render::ChartType::Bars, 0, 10, &block), {5, 5});
}

TEST(ScaleWidenRange, DepthTakesItsShare) {
    ChartTypeBlockRec block = BarBlock(1, 0, 0, 0);
    block.category.categoryCount = 4;
    block.category.barEffect = 2;
    block.category.barDepth = 50;  // half a slot: 0.5 of 4.5 slot units
    float lo = 0, hi = 9;
    // The depth takes 9 x 0.5 / 4.5 = 1 unit from one end. Orientation 0 with a positive depth
    // raises the low end, orientation 1 lowers the high end, and a negative depth swaps the two.
    ScaleWidenRange(&lo, &hi, 0, &block);
    EXPECT_FLOAT_EQ(lo, 1);
    EXPECT_FLOAT_EQ(hi, 9);
    lo = 0, hi = 9;
    ScaleWidenRange(&lo, &hi, 1, &block);
    EXPECT_FLOAT_EQ(hi, 8);
    block.category.barDepth = -50;
    lo = 0, hi = 9;
    ScaleWidenRange(&lo, &hi, 1, &block);
    EXPECT_FLOAT_EQ(lo, 1);
    lo = 0, hi = 9;
    ScaleWidenRange(&lo, &hi, 0, &block);
    EXPECT_FLOAT_EQ(hi, 8);
    // Flat bars, no depth, a null block and a full margin change nothing.
    block.category.barMargin = 100;
    lo = 0, hi = 9;
    ScaleWidenRange(&lo, &hi, 0, &block);
    EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi));
    // The depth of -50 is still set, so the unchanged range shows that flat bars ignore it.
    block.category.barEffect = 1;
    lo = 0, hi = 9;
    ScaleWidenRange(&lo, &hi, 0, &block);
    ScaleWidenRange(&lo, &hi, 0, nullptr);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_EQ(hi, 9.0f);
}

TEST(ScaleWidenRangeLine, SixthAtTheDepthSide) {
    ChartTypeBlockRec block = BarBlock(1, 0, 0, 0);
    block.category.barEffect = 2;
    block.category.barDepthSide = -1;
    block.category.scaleToPercent = 1;
    // Two slots on the ends lie exactly at the adjusted bounds, which makes the range visible
    // through ScaleSlotPositions. A sixth of 12 is 2: side -1 takes it from the low end and side 1
    // from the high end.
    ExpectSlots(Slots(2, kSlotsOnEnds, render::ChartType::StackedBars, 0, 12, &block), {2, 12});
    block.category.barDepthSide = 1;
    ExpectSlots(Slots(2, kSlotsOnEnds, render::ChartType::Mixed, 0, 12, &block), {0, 10});
    // The side is still 1, so scaleToPercent alone decides whether the sixth is taken.
    block.category.scaleToPercent = 0;
    ExpectSlots(Slots(2, kSlotsOnEnds, render::ChartType::StackedBars, 0, 12, &block), {0, 12});
}

}  // namespace
}  // namespace render
