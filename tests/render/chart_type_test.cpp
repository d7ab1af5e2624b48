// The chart-type numbers, their names and the rows of traits.
#include "render/chart_type.h"

#include <gtest/gtest.h>

#include <sstream>

namespace render {
namespace {

TEST(ChartType, OnlyTheNumbersZeroToTwentySevenAreTypes) {
    for (int32_t n = 0; n < kChartTypeCount; ++n) {
        const std::optional<ChartType> type = ChartTypeFromInt(n);
        ASSERT_TRUE(type.has_value()) << n;
        EXPECT_EQ(ChartTypeToInt(*type), n);
        EXPECT_EQ(TraitsOf(*type).type, *type);
    }
    for (int32_t n : {-1, 28, 1000, INT32_MIN, INT32_MAX}) EXPECT_FALSE(ChartTypeFromInt(n).has_value()) << n;
}

TEST(ChartType, NamesAndPrinting) {
    EXPECT_STREQ(ChartTypeName(ChartType::Line), "line");
    EXPECT_STREQ(ChartTypeName(ChartType::Type25), "range");
    EXPECT_STREQ(ChartTypeName(ChartType::Type10), "chart type 10");
    std::ostringstream out;
    out << ChartType::Bars3d;
    EXPECT_EQ(out.str(), "20 (3-D bar)");
}

TEST(ChartType, ComponentsByTypeAndNoneOutsideOneToTen) {
    struct Case { int32_t component; ChartType type; bool has; };
    const Case cases[] = {{0, ChartType::PairedLines, false}, {11, ChartType::PairedLines, false},
                          {-5, ChartType::Line, false},       {4, ChartType::Histogram, true},
                          {3, ChartType::Histogram, false},   {5, ChartType::ScatterMatrix, true},
                          {7, ChartType::ScatterMatrix, false}, {10, ChartType::Bars3d, true},
                          {6, ChartType::Bars3d, false},      {1, ChartType::Type15, false},
                          {1, ChartType::Scatter3d, true},    {5, ChartType::Mixed, true},
                          {5, ChartType::Boxplot, false}};
    for (const Case& c : cases) EXPECT_EQ(ChartTypeHasComponent(c.type, c.component), c.has) << c.component << ", " << c.type;
}

TEST(ChartType, BlocksAndDerivedAxes) {
    // The category block (record 108) serves types 0 to 9 and 23 to 26; the derived right axis
    // follows it for the line, area, bar and mixed charts only.
    for (int32_t n = 0; n < kChartTypeCount; ++n) {
        const ChartType t = *ChartTypeFromInt(n);
        EXPECT_EQ(HasCategoryBlock(t), n <= 9 || (n >= 23 && n <= 26)) << t;
        EXPECT_EQ(IsCategoryLineType(t), n == 0 || n == 1 || n == 5 || n == 6 || n == 7 || n == 26) << t;
    }
    EXPECT_EQ(TraitsOf(ChartType::Scatter3d).typeBlockTag, 113);
    EXPECT_EQ(TraitsOf(ChartType::Type10).typeBlockTag, 0);
}

TEST(ChartTypeSet, HoldsExactlyTheTypesNamed) {
    constexpr ChartTypeSet set{ChartType::Line, ChartType::Scatter3d, ChartType::Pie};
    static_assert(set.Has(ChartType::Scatter3d) && !set.Has(ChartType::Mixed));
    for (int32_t n = 0; n < kChartTypeCount; ++n) EXPECT_EQ(set.Has(*ChartTypeFromInt(n)), n == 0 || n == 12 || n == 27) << n;
    EXPECT_FALSE(ChartTypeSet({}).Has(ChartType::Line));
}

}  // namespace
}  // namespace render
