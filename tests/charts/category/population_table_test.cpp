// The population table: allocation limits, defaults by kind, look-ups and the release pass.
#include "charts/category/population_table.h"

#include <gtest/gtest.h>

#include "charts/category/category_codes.h"

namespace charts::category {
namespace {

TEST(PopulationTable, FourHundredSixteenFitAndFourHundredSeventeenAreRefused) {
    CategoryTypeBlockRec block{};
    int32_t error = -1;
    PopTableRebuild(block, 416, 6, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(block.popAllocCount, 416);
    ASSERT_NE(block.popTable, nullptr);
    PopTableRebuild(block, 417, 6, &error);
    EXPECT_EQ(error, kErrorNoMemory);
    EXPECT_EQ(block.popAllocCount, 0);
    EXPECT_EQ(block.popTable, nullptr);
    PopTableFree(&block);
}

}  // namespace
}  // namespace charts::category
