// The set-up steps the range kinds share: counts, layer ranges, axis title, legend names and
// states, and texts the user gave that a later set-up keeps.
#include "charts/category/setup_steps_internal.h"

#include "category_fixture.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_labels_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/category_setup_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/pass_driver.h"
#include "model/data_matrix.h"
#include "render/chart_type.h"

namespace charts::category::testing {
namespace {

// Fixture of the shared set-up steps. A test loads its table first and then calls GroupLayers,
// since the layer variables stand for the table's columns 0 to 3. Tests that leave GroupLayers out
// work on a chart without layers.
class SetUpStepsTest : public CategoryChartTest {
protected:
    // Four layer variables in groups of two over the loaded table's columns.
    void GroupLayers() {
        // Columns 0 and 1 make the first layer, 2 and 3 the second. The population test below
        // relies on this order.
        for (int32_t v = 0; v < 4; ++v) model::DmAddZVariable(v);
        // A failed ASSERT leaves this helper and not the test that called it, so the test would
        // run on with ungrouped layers.
        ASSERT_EQ(model::DmSetSeriesPerGroup(2), model::kStatusDone);
    }
};

TEST_F(SetUpStepsTest, CountsOfCellsAndCategories) {
    EXPECT_EQ(PopSetUpCounts(C()), kErrorNoData);
    EXPECT_EQ(H().errorCode, kErrorNoData);
    // The failed call stored its code in the header as well as answering it, so the code is
    // cleared before the steps that should succeed.
    H().errorCode = 0;
    Load(Table({{"a", 23, {1, 2, 3}}, {"b", 23, {1, 2, 3}}, {"c", 23, {1, 2, 3}}, {"d", 23, {1, 2, 3}}}));
    EXPECT_EQ(PopSetUpCounts(C()), kErrorNoData);  // no groups: no cell count
    GroupLayers();
    EXPECT_EQ(PopSetUpCounts(C()), 0);
    // Four layer variables at two to a group give 2 populations, and the three values in a column
    // give the 3 categories.
    EXPECT_EQ(B().popCount, 2);
    EXPECT_EQ(B().seriesCount, 2);
    EXPECT_EQ(B().categoryCount, 3);
    EXPECT_EQ(C().categoryAxis->labcount, 3);
    EXPECT_EQ(PopLegendShownForCells(), 1);
    EXPECT_EQ(PopLegendAlwaysShown(), 1);
}

TEST_F(SetUpStepsTest, LayerRangeOverEveryLayerAndZeroToOneWithoutValues) {
    Load(Table({{"a", 23, {1, -2, 3}}, {"b", 23, {1, 9, 3}}, {"c", 23, {4, 2, 3}}, {"d", 23, {1, 2, 30}}}));
    GroupLayers();
    double lo, hi;
    // The lowest value, -2, is in the first layer and the highest, 30, in the last column of the
    // second. A search that stopped after one layer would miss one of them.
    PopLayerDataRange(16, Scale(), &lo, &hi);
    EXPECT_EQ(lo, -2);
    EXPECT_EQ(hi, 30);
    EXPECT_EQ(Scale().datamax, 30);
    // The second half gets a new context, so the 30 just stored in the scale cannot show up in its
    // range.
    ReleaseChart();
    context_ = render::ChartContextAlloc(0);
    Load(Table({{"a", 23, {kMissing, kMissing}}, {"b", 23, {kMissing, kMissing}}, {"c", 23, {kMissing, kMissing}},
                {"d", 23, {kMissing, kMissing}}}));
    GroupLayers();
    PopLayerDataRange(16, Scale(), &lo, &hi);
    // With nothing but missing values there is no minimum or maximum to take, and the range
    // becomes 0 to 1, which still has a width.
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
}

TEST_F(SetUpStepsTest, LayerPopulationsTakeTheirDisplayTypeInLayerOrder) {
    Load(Table({{"a", 23, {1}}, {"b", 23, {1}}, {"c", 23, {1}}, {"d", 23, {1}}}));
    GroupLayers();
    int32_t error = 0;
    PopTableRebuild(B(), 2, render::ChartType::RangeBars, &error);
    // The table is filled against the layer order on purpose: population 0 gets the second layer's
    // columns 2 and 3, population 1 the first layer's 0 and 1.
    Pop(0).org_id = 2;
    Pop(0).org_id2 = 3;
    Pop(1).org_id = 0;
    Pop(1).org_id2 = 1;
    EXPECT_EQ(PopCountNewGroups(B()), 4);  // four series not yet in the table, both groups are
    PopAssignLayerPopulations(B(), kDtypeRangeBars);
    EXPECT_EQ(Pop(0).dtype, kDtypeRangeBars);
    // The index follows the layer and not the place in the table: population 1 holds columns 0 and
    // 1 and gets 0, population 0 gets 1. The value behind dispt agrees.
    EXPECT_EQ(Pop(1).index, 0);
    EXPECT_EQ(Pop(0).index, 1);
    EXPECT_EQ(*Pop(0).dispt, 1);
    EXPECT_EQ(*Pop(1).dispt, 0);
}

TEST_F(SetUpStepsTest, ScaleTitleFromTheOnlySeriesKeepsAGivenTitle) {
    Load(Table({{"rain", 23, {1, 2}}}));
    Scale().ttltext = PopCopyText("mine");
    // A single series could lend its name "rain" to the axis, but the text already there wins.
    ScaleAxisTitleUpdate(Scale());
    EXPECT_STREQ(Scale().ttltext, "mine");
    Load(Table({{"rain", 23, {1, 2}}, {"snow", 23, {1, 2}}}));
    ScaleAxisTitleFromSeries(Scale());
    // Two series offer no single name, so the text becomes null and its length goes to 0 with it.
    EXPECT_EQ(Scale().ttltext, nullptr);
    EXPECT_EQ(Scale().ttllen, 0);
}

TEST_F(SetUpStepsTest, TextsTheUserGaveAreNotRebuilt) {
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}}));
    H().chartType = render::ChartType::Bars;
    PassCategoryCompute(C());
    ASSERT_EQ(H().errorCode, 0);
    render::CategoryAxisRec& axis = *C().categoryAxis;
    // The default text is freed before its pointer is overwritten, or the block would leak. The
    // replacement is a copy made by PopCopyText, not a literal.
    util::MemFree(axis.ttltext);
    axis.ttltext = PopCopyText("my axis");
    util::MemFree(Legend().titleText);
    Legend().titleText = PopCopyText("my legend");
    PassCategoryCompute(C());
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_STREQ(axis.ttltext, "my axis");
    // The test sets no length. The second pass keeps the text and brings the length in line with
    // it: 7 for "my axis", 9 for "my legend".
    EXPECT_EQ(axis.ttllen, 7);
    EXPECT_STREQ(Legend().titleText, "my legend");
    EXPECT_EQ(Legend().titleLength, 9);
}

TEST_F(SetUpStepsTest, TwoNamesOfARangeEntryAreCutToTwentyCharacters) {
    Load(Table({{"lowest value of the day", 23, {1}}, {"high", 23, {2}}}));
    LegendEntryRec** entries = nullptr;
    ASSERT_EQ(LegendEntriesAlloc(&entries, 1), 0);
    LegendEntrySetTwoNames(0, 1, entries[0]);
    // The cut is by count and not by word: the first 20 of 23 characters end in the blank after
    // "the", and that blank stays.
    EXPECT_STREQ(entries[0]->line1, "lowest value of the ");
    EXPECT_STREQ(entries[0]->line2, "high");
    LegendEntrySetTwoNames(0, 7, entries[0]);  // no variable 7
    // The second line does not keep "high" from the call before. A variable that does not exist
    // leaves null.
    EXPECT_EQ(entries[0]->line2, nullptr);
    LegendEntriesFree(&entries, 1);
    EXPECT_EQ(entries, nullptr);
    // A count of zero is refused with the same code as one that is too large.
    EXPECT_EQ(LegendEntriesAlloc(&entries, 0), kErrorNoMemory);
    EXPECT_EQ(LegendEntriesAlloc(&entries, 16251), kErrorNoMemory);
}

TEST_F(SetUpStepsTest, TitleTextsFromTheMatrixTitles) {
    Load(Table({{"a", 23, {1}}}));
    char* text = nullptr;
    EXPECT_EQ(PopBuildTitleText(&text, 1, 20, kTitleFromRowTitle), 0);
    EXPECT_STREQ(text, "Series");
    EXPECT_EQ(PopBuildTitleText(&text, 3, 4, kTitleBlank), 0);
    // Three slots of four characters give one run of 12 blanks.
    EXPECT_STREQ(text, "            ");
    EXPECT_EQ(PopBuildTitleText(&text, 1, 3, kTitleFromRowTitle), 0);
    // A slot narrower than the title cuts it, here from six characters to three.
    EXPECT_STREQ(text, "Ser");
    EXPECT_EQ(PopBuildTitleText(&text, 3250, 20, kTitleBlank), kErrorNoMemory);
    // A refused size leaves null in the caller's pointer. A count of 0 also gives null but answers
    // 0, so the pointer alone does not tell failure from an empty result.
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(PopBuildTitleText(&text, 0, 20, kTitleBlank), 0);
    EXPECT_EQ(text, nullptr);
}

}  // namespace
}  // namespace charts::category::testing
