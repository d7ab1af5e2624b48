// The compute pass of the series kinds over loaded data sets: populations, legend entries,
// spacings, data ranges and scales.
#include "charts/category/category_setup_internal.h"

#include <cstring>

#include "category_fixture.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_labels_internal.h"
#include "charts/category/pass_driver.h"
#include "render/chart_type.h"

namespace charts::category::testing {
namespace {

// Adds the compute step to the data set fixture. A test loads a table and calls Compute, then
// reads the records that the pass filled.
class SetUpTest : public CategoryChartTest {
protected:
    void Compute(render::ChartType kind) {
        // Set before the pass, which takes the requested type from the header and may replace it:
        // asking for Bars with line, area and bar series ends as Mixed.
        H().chartType = kind;
        PassCategoryCompute(C());
    }
};

TEST_F(SetUpTest, SideBySideBarsGetOnePopulationPerSeriesWithNamesAndDefaults) {
    Load(Table({{"north", 23, {1, 2, 3}}, {"south", 23, {4, 5, 6}}}));
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().computedFlag, 1);
    // Fatal, because Pop(1) below indexes the table directly.
    ASSERT_EQ(B().popAllocCount, 2);
    EXPECT_EQ(B().popCount, 2);
    EXPECT_EQ(B().seriesCount, 2);
    EXPECT_EQ(B().categoryCount, 3);
    EXPECT_EQ(C().categoryAxis->labcount, 3);
    EXPECT_EQ(B().barMode, kBarModeSideBySide);
    // The order list holds display types: 6 for side-by-side bars here, and in the tests below 7
    // for stacked bars, 1 for lines and 3 for areas.
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(Pop(0).org_id, 0);
    EXPECT_EQ(Pop(1).org_id, 1);
    EXPECT_EQ(Pop(1).org_id2, -1);
    EXPECT_EQ(Pop(0).lnsppt->interpolation, 6);
    EXPECT_EQ(Pop(0).mrksize, 100);
    EXPECT_EQ(B().barMargin, 10);
    EXPECT_EQ(B().interBarSpace, 0);
    EXPECT_EQ(B().interGroupSpace, 25);
    EXPECT_EQ(Legend().entryCount, 2);
    EXPECT_EQ(EntryLine(0, 1), "north");
    EXPECT_EQ(EntryLine(1, 1), "south");
    EXPECT_EQ(Legend().shown, 1);
    EXPECT_EQ(Legend().shownItems, 2);
    EXPECT_STREQ(Legend().titleText, "Series");
    EXPECT_EQ(Legend().titleLength, 6);
    EXPECT_EQ(Scale().datamin, 1);
    EXPECT_EQ(Scale().datamax, 6);
    // The smallest value is 1, yet the scale has to reach down to 0 for bars. Only bounds are
    // checked, because the scale ends may lie beyond the data range of 1 to 6.
    EXPECT_LE(Scale().smin, 0);
    EXPECT_GE(Scale().smax, 6);
    EXPECT_GT(Scale().labcount, 0);
    EXPECT_EQ(Scale().ttltext, nullptr);  // two series: no automatic title
    EXPECT_EQ(B().scaleCopy[0], Scale().smin);
    EXPECT_EQ(B().scaleCopy[1], Scale().smax);
    EXPECT_EQ(B().plotPartState1, render::kStateToDraw);
    const render::ScaleAxisRec& derived = C().axes3d[1];
    EXPECT_EQ(derived.ttlstyle.justification, 2);
    // The derived axis must share the upper end of the main scale, or the two would show different
    // values at the same height.
    EXPECT_EQ(derived.smax, Scale().smax);
    ASSERT_NE(C().categoryAxis->labfull, nullptr);
    EXPECT_STREQ(C().categoryAxis->labfull[2], "c2");
}

// With one series the name moves from the legend to the scale axis title, and the legend is
// hidden. The title length of 8 counts the letters of the name without the terminator.
TEST_F(SetUpTest, SingleSeriesNamesTheScaleAxisAndHidesTheLegend) {
    Load(Table({{"rainfall", 23, {1, 2}}}));
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(B().barMode, kBarModeSingle);
    EXPECT_EQ(Legend().shown, 0);
    EXPECT_STREQ(Scale().ttltext, "rainfall");
    EXPECT_EQ(Scale().ttllen, 8);
}

// Spacing defaults of single bars by category count: the bar rows of the table.
TEST_F(SetUpTest, SpacingDefaultsFollowTheCategoryCount) {
    // The pairs 10 and 11, and 29 and 30, pin the edges of the ranges: at 11 the margin drops from
    // 10 to 5, and at 30 the space between bars drops from 10 to 0. Counts 6 and 10 give the same
    // result. The group space stays 0 because there is only one bar series.
    struct Case {
        int32_t categories, margin, interBar;
    } cases[] = {{1, 65, 0}, {2, 30, 40}, {3, 25, 35}, {4, 20, 30}, {5, 15, 25},
                 {6, 10, 20}, {10, 10, 20}, {11, 5, 10}, {29, 5, 10}, {30, 5, 0}};
    for (const Case& c : cases) {
        // Each count starts from a new context, so the values checked are defaults and not
        // spacings settled by the previous compute. The old context is released first because its
        // pointer is overwritten.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        Load(Table({{"s", 23, std::vector<double>(c.categories, 1.0)}}));
        Compute(render::ChartType::Bars);
        ASSERT_EQ(H().errorCode, 0) << c.categories;
        EXPECT_EQ(B().barMargin, c.margin) << c.categories;
        EXPECT_EQ(B().interBarSpace, c.interBar) << c.categories;
        EXPECT_EQ(B().interGroupSpace, 0) << c.categories;
    }
}

TEST_F(SetUpTest, StackedValuesOfBothSignsFailWithErrorTenAndWarning2013) {
    // Only the first category mixes signs, with 5 and -3; the second stacks 1 on 1. One such
    // category is enough to fail the whole chart. The error code stops the chart and the notice
    // code gives the reason.
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {-3, 1}}}));
    Compute(render::ChartType::StackedBars);
    EXPECT_EQ(H().errorCode, kErrorNoData);
    EXPECT_EQ(H().noticeCode, kWarnMixedSignStack);
}

TEST_F(SetUpTest, StackedValuesOfOneSignScaleFromZeroPastTheirSum) {
    Load(Table({{"a", 23, {5, 1}}, {"b", 23, {3, 1}}}));
    Compute(render::ChartType::StackedBars);
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(B().barMode, kBarModeStacked);
    EXPECT_EQ(B().stackedFlag, 1);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(Scale().smin, 0);
    // The first category adds up to 5 + 3 = 8, and the scale must end above that. A range taken
    // from single values would only have to cover 5.
    EXPECT_GT(Scale().smax, 8);
}

TEST_F(SetUpTest, NegativeStackedAreasFailWithWarning2014) {
    // The second category also holds both signs, -1 and 1, but the notice must be the one for
    // negative areas and not the mixed-sign notice of stacked bars.
    Load(Table({{"a", 22, {5, -1}}, {"b", 22, {3, 1}}}));
    Compute(render::ChartType::Area);
    EXPECT_EQ(H().errorCode, kErrorNoData);
    EXPECT_EQ(H().noticeCode, kWarnNegativeArea);
}

TEST_F(SetUpTest, MixedChartTakesDisplayTypesFromTheSeriesCodes) {
    Load(Table({{"l1", 21, {1, 2}}, {"b", 23, {3, 4}}, {"l2", 21, {5, 6}}}));
    Compute(render::ChartType::Mixed);
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{1, 6, 1}));
    // The index counts within a kind, not over the whole chart: the two lines get 0 and 1, and the
    // bar between them starts again at 0. With one bar series among the three, the bar mode is the
    // single one.
    EXPECT_EQ(Pop(0).index, 0);
    EXPECT_EQ(Pop(1).index, 0);
    EXPECT_EQ(Pop(2).index, 1);
    EXPECT_EQ(B().barMode, kBarModeSingle);
}

TEST_F(SetUpTest, AllThreeCodesMakeAMixedChart) {
    Load(Table({{"l", 21, {1, 2}}, {"a", 22, {3, 4}}, {"b", 23, {5, 6}}}));
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(H().chartType, render::ChartType::Mixed);
    EXPECT_EQ(DtypesInOrder(), (std::vector<int32_t>{1, 3, 6}));
}

TEST_F(SetUpTest, SecondAxisCodeGivesScaleNumberTwoAndStaysOutOfTheFirstRange) {
    TableSpec t = Table({{"a", 23, {1, 2}}, {"b", 23, {100, 200}}});
    // Changed before Load, which hands the axis code to the matrix. The values 100 and 200 then
    // count for scale 2, so the first scale's maximum stays at 2.
    t.series[1].axis = 17;
    Load(t);
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(Pop(0).sclnum, 1);
    EXPECT_EQ(Pop(1).sclnum, 2);
    EXPECT_EQ(Scale().datamax, 2);
}

TEST_F(SetUpTest, AFourthSeriesKeepsTheStylesAndNamesOfTheFirstThree) {
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}, {"c", 23, {5, 6}}}));
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    // The edits go straight into the records of the first compute and are spread over different
    // populations and fields. The second compute has to carry them into a table of four.
    Pop(1).bratpt->fillColor = 9;
    Pop(1).mrktyp = 20;
    Pop(2).lnsppt->interpolation = 8;
    Pop(0).dtype = kDtypeLine;  // the user made the first series a line
    // The legend entry owns its text, and LegendEntriesFree releases it later. The old text is
    // therefore freed first, and the new one has to be an allocated copy, not a literal.
    util::MemFree(Legend().entries[1]->line1);
    Legend().entries[1]->line1 = PopCopyText("edited");
    // Copied by value, because the next compute may rebuild the population table and leave a
    // pointer into it dangling. It holds the third series' style, against which the fourth is
    // compared.
    render::StyleItemRec fourthDefault = *Pop(2).bratpt;

    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}, {"c", 23, {5, 6}}, {"d", 23, {7, 8}}}));
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().popAllocCount, 4);
    EXPECT_EQ(Pop(1).bratpt->fillColor, 9);
    EXPECT_EQ(Pop(1).mrktyp, 20);
    EXPECT_EQ(Pop(2).lnsppt->interpolation, 8);
    EXPECT_EQ(EntryLine(1, 1), "edited");
    EXPECT_EQ(EntryLine(3, 1), "d");
    EXPECT_EQ(Pop(3).org_id, 3);
    // The added series has nothing to inherit, so it gets the default 6 and not the 8 that was set
    // on the third.
    EXPECT_EQ(Pop(3).lnsppt->interpolation, 6);
    EXPECT_NE(Pop(3).bratpt->fillColor, fourthDefault.fillColor);  // its own default, not a copy of the third
    // Both stores of saved styles must be empty again, or a later compute could pick up styles
    // that belong to this chart.
    EXPECT_EQ(PopStylesSavedCount(), 0);
    EXPECT_EQ(PopStylesSavedEntryCount(), 0);
}

// All three computes use one context. The hiding done for one series must not stick as a setting,
// unlike the edited styles and names that survive a change of data.
TEST_F(SetUpTest, LegendHidesForOneSeriesAndShowsAgainForTwo) {
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}}));
    Compute(render::ChartType::Bars);
    EXPECT_EQ(Legend().shown, 1);
    Load(Table({{"a", 23, {1, 2}}}));
    Compute(render::ChartType::Bars);
    EXPECT_EQ(Legend().shown, 0);
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}}));
    Compute(render::ChartType::Bars);
    EXPECT_EQ(Legend().shown, 1);
}

TEST_F(SetUpTest, ALongSeriesNameSplitsOverTwoLegendLines) {
    std::string name = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHI";  // 45 characters
    Load(Table({{name, 23, {1}}, {"short", 23, {2}}}));
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    // Each line takes 20 characters: 0 to 19 on the first and 20 to 39 on the second. The last
    // five, EFGHI, do not appear. A name that fits on one line leaves the second line null.
    EXPECT_EQ(EntryLine(0, 1), name.substr(0, 20));
    EXPECT_EQ(EntryLine(0, 2), name.substr(20, 20));
    EXPECT_EQ(EntryLine(1, 2), "(none)");
}

TEST_F(SetUpTest, CountsNotAvailableGiveErrorTen) {
    H().chartType = render::ChartType::Bars;
    PassCategoryCompute(C());  // no matrix
    EXPECT_EQ(H().errorCode, kErrorNoData);
    // The pass has to give up before it allocates any population, so the table is still empty.
    EXPECT_EQ(B().popAllocCount, 0);
}

TEST_F(SetUpTest, CategoryLabelsTakeEveryThirdNameWithALabelStepOfThree) {
    TableSpec t = Table({{"s", 23, {1, 1, 1, 1, 1, 1, 1}}});
    t.categories = {"a", "b", "c", "d", "e", "f", "g"};
    Load(t);
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    render::CategoryAxisRec& axis = *C().categoryAxis;
    axis.labevery = 3;
    // Compute has already run with the earlier step, so the content is marked for recompute before
    // the builder is called directly. The builder must then set both states to draw.
    axis.labcontent = render::kStateRecompute;
    PopBuildCategoryLabels(axis);
    ASSERT_NE(axis.labtext, nullptr);
    // The labels stand in one block of 20 characters each, filled up with spaces and without
    // terminators between them, so the length 7 * 20 is given. With a step of 3, names appear at
    // 0, 3 and 6, and the other cells are blank.
    std::string labels(axis.labtext, 7 * 20);
    const char* expected[] = {"a", "", "", "d", "", "", "g"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(labels.substr(i * 20, 20), std::string(expected[i]).append(20 - std::strlen(expected[i]), ' ')) << i;
    EXPECT_EQ(axis.labstate, render::kStateToDraw);
    EXPECT_EQ(axis.labcontent, render::kStateToDraw);
}

TEST_F(SetUpTest, LongCategoryNamesKeepACutMarkAndTheirEnds) {
    TableSpec t = Table({{"s", 23, {1, 1, 1}}});
    // The first two names have 28 characters and differ only in the last word, so cutting both
    // after 20 would make them equal. The third fills its cell exactly and must not be shortened.
    t.categories = {"Temperature at station North", "Temperature at station South", "exactly twenty chars"};
    Load(t);
    Compute(render::ChartType::Bars);
    ASSERT_EQ(H().errorCode, 0);
    render::CategoryAxisRec& axis = *C().categoryAxis;
    axis.labcontent = render::kStateRecompute;
    PopBuildCategoryLabels(axis);
    ASSERT_NE(axis.labtext, nullptr);
    const std::string labels(axis.labtext, 3 * 20);
    // The cell keeps the first 9 characters, one mark byte and the last 10, which makes 20. The
    // hex escape ends before the t because that letter is not a hex digit.
    EXPECT_EQ(labels.substr(0, 20), "Temperatu\x85tion North");
    EXPECT_EQ(labels.substr(20, 20), "Temperatu\x85tion South");
    EXPECT_EQ(labels.substr(40, 20), "exactly twenty chars");
}

}  // namespace
}  // namespace charts::category::testing
