// Infinite values of a host data set count as missing: they neither stretch the scale nor draw.
#include <cmath>
#include <limits>

#include "category_fixture.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/pass_driver.h"

namespace charts::category::testing {
namespace {

// Loads infinities into two series and checks that they read back as system-missing, that a
// series' range skips them, and that the computed scale stays finite and close to the remaining
// values.
class NonFiniteValues : public CategoryChartTest {};

TEST_F(NonFiniteValues, InfiniteValuesCountAsMissingAndLeaveTheScaleToTheRest) {
    const double inf = std::numeric_limits<double>::infinity();
    for (render::ChartType kind : {render::ChartType::Bars, render::ChartType::StackedBars, render::ChartType::Line}) {
        SCOPED_TRACE(kind);
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        const int16_t code = kind == render::ChartType::Line ? 21 : 23;
        Load(Table({{"a", code, {5, inf, 3}}, {"b", code, {2, 4, -inf}}}));
        EXPECT_EQ(PopGetValue(0, 1), kSystemMissing);
        EXPECT_EQ(PopGetValue(1, 2), kSystemMissing);
        double lo = 0, hi = 0;
        // Series 0 is 5, infinity, 3, so the range comes from 5 and 3 alone.
        PopSeriesRange(0, &lo, &hi);
        EXPECT_EQ(lo, 3);
        EXPECT_EQ(hi, 5);
        H().chartType = kind;
        PassCategoryCompute(C());
        ASSERT_EQ(H().errorCode, 0);
        EXPECT_TRUE(std::isfinite(Scale().smax));
        // Stacked, category 0 totals 5 + 2 = 7, the highest stack; side by side or as lines the
        // highest value is 5.
        EXPECT_GE(Scale().smax, kind == render::ChartType::StackedBars ? 7 : 5);
        EXPECT_LE(Scale().smax, 20);
    }
}

}  // namespace
}  // namespace charts::category::testing
