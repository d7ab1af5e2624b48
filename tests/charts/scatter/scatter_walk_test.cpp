// The point walk: what it hands out on linear and logarithmic axes, in split mode over the whole
// population and in pair mode pair by pair.
#include <gtest/gtest.h>

#include <cmath>

#include "scatter_fixture.h"

namespace charts::scatter::testing {
namespace {

using Points = std::vector<std::pair<double, double>>;

class ScatterWalk : public ScatterFixture {};

TEST_F(ScatterWalk, MissingAndLogarithmicValues) {
    LoadPoints({rec::SeriesCount(2), rec::Point(1, -99, 5), rec::Point(1, 0, 1), rec::Point(1, 100, 100),
                rec::Point(1, 2, -99), rec::Point(1, 10, 1000)});
    struct Case {
        int32_t xType, yType;
        Points expected;
    } cases[] = {
        {1, 1, {{0, 1}, {100, 100}, {10, 1000}}},  // a missing X or Y is never handed out
        {2, 1, {{2, 100}, {1, 1000}}},             // X = 0 only goes on a logarithmic axis
        {1, 2, {{0, 0}, {100, 2}, {10, 3}}},       // Y = 100 on a logarithmic axis is 2
    };
    for (const Case& c : cases) {
        extra.xScaleType = c.xType;
        extra.yScaleType = c.yType;
        const Points got = Walk(1, 0);
        ASSERT_EQ(got.size(), c.expected.size()) << c.xType << c.yType;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].first, c.expected[i].first) << i;
            EXPECT_DOUBLE_EQ(got[i].second, c.expected[i].second) << i;
        }
    }
}

TEST_F(ScatterWalk, WholePopulationInSplitModeSkipsAnEmptyCategory) {
    LoadPoints({rec::SeriesCount(3), rec::ItemType(1), rec::ColumnLabel(1, "a"), rec::ColumnLabel(2, "b"),
                rec::ColumnLabel(3, "c"), rec::Point(3, 7, 8), rec::Point(1, 1, 2), rec::Point(2, 5, -99),
                rec::Point(1, 3, 4)});
    ASSERT_EQ(block().groupsSplit, 1);
    ASSERT_EQ(block().categoryCount, 3);
    EXPECT_EQ(Walk(-1, 1), (Points{{1, 2}, {3, 4}, {7, 8}}));
    EXPECT_EQ(Walk(1, 0), Points{});  // an empty group ends at once
    EXPECT_EQ(Walk(2, 0), (Points{{7, 8}}));
}

TEST_F(ScatterWalk, PairModeWalksPairByPair) {
    LoadPairs({{1, 2}, {10, 20}, {3, -99}, {30, 40}, {5, 6}, {50, 60}});
    ASSERT_EQ(block().groupsSplit, 0);
    ASSERT_EQ(block().groupCount, 3);
    ASSERT_EQ(block().recordCount, 4);
    EXPECT_EQ(Walk(2, 0), (Points{{3, 30}}));
    EXPECT_EQ(Walk(-1, 1), (Points{{1, 10}, {2, 20}, {3, 30}, {5, 50}, {6, 60}}));
    int32_t group = 4, whole = 0, failed = 0;
    ScatterPointIterBegin(&group, &whole, &failed, extra, header);
    EXPECT_EQ(header.errorCode, kScatterErrorData);  // beyond the last pair
}

}  // namespace
}  // namespace charts::scatter::testing
