// The paired-line kind: its set-up over grouped data sets (pairs, legend texts, scale, kept
// styles) and the curves of a pair brought onto common positions.
#include "charts/category/paired_lines_internal.h"

#include "charts/category/category_codes_internal.h"
#include "group_fixture.h"

namespace charts::category::testing {
namespace {

// Runs the paired-line set-up over grouped data sets and checks what it writes to the populations,
// the legend and the scale. A set-up on a chart that already has populations reuses them with
// their styles, while a compute without a data set ends in an error.
class PairedLines : public GroupChartTest {
protected:
    // Hides the fixture's Compute so that the tests here cannot run another kind by mistake.
    void Compute() { GroupChartTest::Compute(render::ChartType::PairedLines); }
};

TEST_F(PairedLines, EveryLayerIsAPairedLineNamedAfterItsVariable) {
    LoadGroups(12, {TwoLayers("north", {1, 2, 3}, {4, 5, 6}), TwoLayers("south", {2, 3, 4}, {8, 9, 10})}, Categories(3));
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    // Two groups of two layers make four populations; the loop below relies on them being there.
    ASSERT_EQ(B().popAllocCount, 4);
    EXPECT_EQ(B().popCount, 4);
    EXPECT_EQ(B().categoryCount, 3);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{4, 4, 4, 4}));
    for (int32_t i = 0; i < 4; ++i) {
        // The numbering runs on across the groups: north has 0 and 1, south 2 and 3.
        EXPECT_EQ(Pop(i).org_id, i);
        EXPECT_EQ(Pop(i).org_id2, -1);
        EXPECT_EQ(Pop(i).index, i);
    }
    EXPECT_EQ(Legend().entryCount, 4);
    EXPECT_EQ(EntryLine(0, 1), "north low");
    EXPECT_EQ(EntryLine(3, 1), "south high");
    EXPECT_EQ(Legend().shown, 1);
    EXPECT_STREQ(Legend().titleText, "Groups");
    // The scale covers every layer.
    EXPECT_EQ(Scale().datamin, 1);
    // The lowest value comes from north's low layer, the highest from south's high layer.
    EXPECT_EQ(Scale().datamax, 10);
    EXPECT_LE(Scale().smin, 1);
    EXPECT_GE(Scale().smax, 10);
    EXPECT_GT(Scale().labcount, 0);
    EXPECT_EQ(B().plotPartState2, render::kStateToDraw);
}

TEST_F(PairedLines, ASecondSetUpKeepsThePopulationsAndTheirStyles) {
    LoadGroups(12, {TwoLayers("north", {1, 2}, {4, 5})}, Categories(2));
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    Pop(1).lnaapt->fillColor = 9;
    Pop(0).mrktyp = 17;
    Compute();
    ASSERT_EQ(H().errorCode, 0);
    // Still 2 and not 4: the second compute must not append populations, or the styles set above
    // would be lost or doubled.
    EXPECT_EQ(B().popAllocCount, 2);
    EXPECT_EQ(Pop(1).lnaapt->fillColor, 9);
    EXPECT_EQ(Pop(0).mrktyp, 17);
    EXPECT_EQ(EntryLine(1, 1), "north high");
}

TEST_F(PairedLines, ACountThatIsNotThereIsError10) {
    model::DmReleaseCurrent();
    Compute();
    EXPECT_EQ(H().errorCode, kErrorNoData);
}

}  // namespace
}  // namespace charts::category::testing
