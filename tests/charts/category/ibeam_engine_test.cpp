// The I-beam kinds: set-up over grouped data sets (kinds 24 and 25 differ in their defaults) and
// the data step with its merged gaps.
#include "charts/category/ibeam_engine_internal.h"

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "group_fixture.h"

namespace charts::category::testing {
namespace {

// Runs the I-beam set-up over groups of three variables (low, high, mean) and checks the
// populations, legend, bar mode and scale it leaves in the chart's records. The second test then
// calls the data step directly on the computed type block, so the data must be loaded and the
// compute run before it. That step writes compacted arrays supplied by the caller and hands back a
// gap list the caller has to free.
class IBeams : public GroupChartTest {
protected:
    static GroupSpec Beam(const std::string& name, std::vector<double> a, std::vector<double> b,
                          std::vector<double> t) {
        return {name, {name + " low", name + " high", name + " mean"}, {std::move(a), std::move(b), std::move(t)}};
    }
};

TEST_F(IBeams, Kind24AndKind25DifferInTheirDefaults) {
    for (render::ChartType kind : {render::ChartType::Type24, render::ChartType::Type25}) {
        // A fresh context for each kind, so that kind 25 is not judged on populations kind 24 set
        // up.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        LoadGroups(kind == render::ChartType::Type24 ? 15 : 8, {Beam("g", {1, 2}, {5, 6}, {3, 4})}, Categories(2));
        Compute(kind);
        ASSERT_EQ(H().errorCode, 0) << kind;
        ASSERT_EQ(B().popAllocCount, 1);
        EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{kind == render::ChartType::Type24 ? 10 : 11}));
        EXPECT_EQ(Pop(0).org_id3, 2);
        EXPECT_EQ(B().labelColumnFlag, kind == render::ChartType::Type24 ? 1 : 0) << kind;
        EXPECT_EQ(B().barLabelTextStyle.textSize, 6);
        EXPECT_EQ(Legend().shown, kind == render::ChartType::Type24 ? 0 : 1) << kind;  // kind 24: one cell, no legend
        EXPECT_EQ(B().barMode, kBarModeSingle);
        EXPECT_EQ(Pop(0).lnsppt->interpolation, 8);
        EXPECT_EQ(Pop(0).qlnmrkon, 1);
        EXPECT_EQ(Pop(0).brtapt->weight, 1);
        // Two legend entries: the beam from its first two variables, the third value by name.
        ASSERT_EQ(Legend().entryCount, 2);
        EXPECT_EQ(EntryLine(0, 1), "g low");
        EXPECT_EQ(EntryLine(0, 2), "g high");
        EXPECT_EQ(EntryLine(1, 1), "g mean");
        EXPECT_EQ(Legend().shownItems, 2);
        EXPECT_EQ(B().interBarSpace, 100);  // the I-beam spacing of two categories
        // Only bounds are checked, since the scale may reach beyond the data: the lowest low is 1
        // and the highest high 6.
        EXPECT_LE(Scale().smin, 1);
        EXPECT_GE(Scale().smax, 6);
    }
}

TEST_F(IBeams, TheDataStepCompactsPairsAndThirdValuesAndMergesGaps) {
    LoadGroups(15,
               {Beam("g", {1, kMissing, 3, 4, 5, 6}, {2, 2, 4, 5, 6, 7}, {1.5, 2, kMissing, kMissing, 5.5, kMissing})},
               Categories(6));
    Compute(render::ChartType::Type24);
    ASSERT_EQ(H().errorCode, 0);
    // One cell per category is enough, as compacting can only shorten the lists.
    std::vector<float> pairX(6), thirdX(6), a(6), b(6), t(6);
    int32_t pairs = 0, thirds = 0, gapFloats = -1;
    float* gaps = nullptr;
    PopPrepareIBeamData(B(), 0, pairX.data(), thirdX.data(), a.data(), b.data(), t.data(), &pairs, &thirds,
                        &gapFloats, &gaps, 1);
    // Category 1 has a high of 2 but no low, so the whole pair is dropped and 5 of 6 remain.
    EXPECT_EQ(pairs, 5);
    EXPECT_EQ(std::vector<float>(pairX.begin(), pairX.begin() + 5), (std::vector<float>{0, 2, 3, 4, 5}));
    EXPECT_EQ(std::vector<float>(b.begin(), b.begin() + 5), (std::vector<float>{2, 4, 5, 6, 7}));
    // Third values are compacted apart from the pairs: category 1 keeps its 2 although its pair is
    // gone.
    EXPECT_EQ(thirds, 3);
    EXPECT_EQ(std::vector<float>(thirdX.begin(), thirdX.begin() + 3), (std::vector<float>{0, 1, 4}));
    ASSERT_NE(gaps, nullptr);
    ASSERT_EQ(gapFloats, 4);
    // The third value is missing at 2, 3 and 5, and a gap reaches half a category to both sides:
    // 1.5 to 2.5 and 2.5 to 3.5 touch and merge, 4.5 to 5.5 stays alone. The count is in floats,
    // two a gap.
    EXPECT_EQ(std::vector<float>(gaps, gaps + 4), (std::vector<float>{1.5f, 3.5f, 4.5f, 5.5f}));
    PopFreeCell(gaps);
}

}  // namespace
}  // namespace charts::category::testing
