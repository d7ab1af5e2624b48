// The range-bar kind: set-up over grouped data sets and the data step of display type 8.
#include "charts/category/range_bars_internal.h"

#include "charts/category/category_codes_internal.h"
#include "group_fixture.h"

namespace charts::category::testing {
namespace {

class RangeBars : public GroupChartTest {
protected:
    void Compute() { GroupChartTest::Compute(render::ChartType::RangeBars); }
    struct Data {
        std::vector<float> positions, first, firstCopy, second, secondCopy;
        int32_t count = 0;
    };
    Data Prepare(int32_t p, int32_t scaleType = 1) {
        const size_t n = static_cast<size_t>(B().categoryCount);
        Data d{std::vector<float>(n), std::vector<float>(n), std::vector<float>(n), std::vector<float>(n),
               std::vector<float>(n), 0};
        PopPrepareRangeData(B(), d.positions.data(), d.first.data(), d.firstCopy.data(), d.second.data(),
                            d.secondCopy.data(), &d.count, p, scaleType);
        return d;
    }
};

TEST_F(RangeBars, EveryGroupOfTwoLayersIsARangeBarPopulation) {
    LoadGroups(11, {TwoLayers("north", {1, 2, 3}, {4, 5, 6}), TwoLayers("south", {2, 3, 4}, {8, 9, 10})}, Categories(3));
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().popAllocCount, 2);
    EXPECT_EQ(B().popCount, 2);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{8, 8}));
    EXPECT_EQ(Pop(1).org_id, 2);
    EXPECT_EQ(Pop(1).org_id2, 3);
    EXPECT_EQ(Pop(1).org_id3, -1);
    EXPECT_EQ(B().barMode, kBarModeSideBySide);  // two cells
    // The legend names a range after its two variables, and is shown.
    EXPECT_EQ(EntryLine(0, 1), "north low");
    EXPECT_EQ(EntryLine(0, 2), "north high");
    EXPECT_EQ(Legend().shown, 1);
    EXPECT_EQ(Scale().datamin, 1);
    EXPECT_EQ(Scale().datamax, 10);
    EXPECT_GE(Scale().smax, 10);
}

TEST_F(RangeBars, TheDataStepDropsCategoriesWithAMissingValue) {
    LoadGroups(11, {TwoLayers("r", {1, kMissing, 3, 0}, {4, 5, 2, 6})}, Categories(4));
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    Data d = Prepare(0);
    EXPECT_EQ(d.count, 4);
    EXPECT_EQ(d.positions, (std::vector<float>{0, -1, 2, 3}));
    EXPECT_EQ(d.first, (std::vector<float>{1, 0, 3, 0}));
    EXPECT_EQ(d.firstCopy, d.first);
    EXPECT_EQ(d.second, (std::vector<float>{4, 0, 2, 6}));
    EXPECT_EQ(d.secondCopy, d.second);
    // On a logarithmic axis a value that is not positive drops the category too.
    d = Prepare(0, 2);
    EXPECT_EQ(d.positions, (std::vector<float>{0, -1, 2, -1}));
}

}  // namespace
}  // namespace charts::category::testing
