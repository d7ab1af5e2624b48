// The population table: allocation limits, display-order cells, defaults by kind, markers,
// look-ups, the release pass, style transfers between display types and the style save area.
#include "charts/category/population_table.h"

#include <gtest/gtest.h>

#include "category_fixture.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/mixed_chart_internal.h"
#include "charts/category/pass_driver.h"
#include "charts/category/style_preservation_internal.h"
#include "model/data_matrix.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"
#include "render/chart_type.h"
#include "util/memory.h"

#include <cstdlib>

namespace charts::category::testing {
namespace {

// The limit is checked from both sides. A refused rebuild does not keep the earlier 416 records:
// it leaves the block with a null table and a count of 0, so callers must read the error before
// touching popTable. A request for 0 populations succeeds, and PopTableFree accepts both the block
// after it and a null block.
TEST(PopulationTable, FourHundredSixteenFitAndFourHundredSeventeenAreRefused) {
    CategoryTypeBlockRec block{};
    int32_t error = -1;
    PopTableRebuild(block, 416, render::ChartType::Bars, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(block.popAllocCount, 416);
    ASSERT_NE(block.popTable, nullptr);
    // The difference of two dispt pointers has a meaning only inside one array, so this shows that
    // the records share one array of display-order cells, record i pointing at cell i. The next
    // check shows the order starts as the identity.
    EXPECT_EQ(block.popTable[415].dispt - block.popTable[0].dispt, 415);
    EXPECT_EQ(*block.popTable[415].dispt, 415);
    PopTableRebuild(block, 417, render::ChartType::Bars, &error);
    EXPECT_EQ(error, kErrorNoMemory);
    EXPECT_EQ(block.popAllocCount, 0);
    EXPECT_EQ(block.popTable, nullptr);
    PopTableRebuild(block, 0, render::ChartType::Bars, &error);
    EXPECT_EQ(error, 0);
    PopTableFree(&block);
    PopTableFree(nullptr);
}

// The full table is larger natively than the old 16-bit block and is tracked like every block.
TEST(PopulationTable, TheFullTableIsATrackedBlock) {
    // Tracking is driven by an environment variable, which is set before the reset and the first
    // allocation so that the counts below start from nothing. It is removed at the end because the
    // tests share one process.
    setenv(util::kTrackMemVariable, "1", 1);
    util::MemResetForTesting();
    CategoryTypeBlockRec block{};
    int32_t error = -1;
    PopTableRebuild(block, 416, render::ChartType::Bars, &error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(util::MemLiveBlocks(), 15);  // the table and its 14 side arrays
    EXPECT_GT(416 * sizeof(PopulationRec), 65535u);
    // The live bytes must exceed the records alone, since the side arrays count as well.
    EXPECT_GT(util::MemLiveBytes(), 416 * sizeof(PopulationRec));
    PopTableFree(&block);
    EXPECT_EQ(util::MemLiveBlocks(), 0);
    util::MemResetForTesting();
    unsetenv(util::kTrackMemVariable);
}

// PopOrderAt reads the cell at a position and returns its value only if that is an index of the
// table, otherwise -1. With 4 populations the valid values are 0 to 3, so 3 comes back as it is
// and 4 becomes -1. Callers can therefore test for a negative result instead of checking the range
// themselves.
TEST(PopulationTable, DisplayOrderCellsOutsideTheTableNameNoPopulation) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 4, render::ChartType::Bars, &error);
    const int32_t cells[] = {-1, 0, 3, 4, 1000, -7};
    const int32_t want[] = {-1, 0, 3, -1, -1, -1};
    for (int k = 0; k < 6; ++k) {
        *block.popTable[1].dispt = cells[k];
        EXPECT_EQ(PopOrderAt(block, 1), want[k]) << cells[k];
    }
    // The position is checked as well as the value stored there: 4 is one past the last cell.
    EXPECT_EQ(PopOrderAt(block, 4), -1);
    EXPECT_EQ(PopOrderAt(block, -1), -1);
    block.popCount = 500;  // a count from a damaged file
    // PopInUse limits popCount to the allocated count, 500 to 4 here, so loops bounded by it stay
    // inside the table.
    EXPECT_EQ(PopInUse(block), 4);
    PopTableFree(&block);
    // After the free there is no table to index, and position 0 answers -1 like any other bad
    // position.
    EXPECT_EQ(PopOrderAt(block, 0), -1);
}

// PopFindSeries goes by org_id and gives the first match, while PopFindByVariables compares the
// further variables too. Records 1 and 2 both hold 4 in org_id, so the first search gives 1, and
// the second needs the 5 in org_id2 to reach 2.
TEST(PopulationTable, LookUpsAndAssignments) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 3, render::ChartType::RangeBars, &error);
    PopulationRec* t = block.popTable;
    t[0].org_id = 7;
    t[1].org_id = 4;
    t[2].org_id = 4;
    t[2].org_id2 = 5;
    int32_t out = 0;
    EXPECT_EQ(PopFindSeries(4, t, 3, &out), 1);
    EXPECT_EQ(out, 1);
    // A failed search also overwrites the output with -1, so an index from an earlier search
    // cannot be reused by mistake.
    EXPECT_EQ(PopFindSeries(8, t, 3, &out), 0);
    EXPECT_EQ(out, -1);
    EXPECT_EQ(PopFindByVariables(block, {4, 5, -1, -1, -1}), 2);
    EXPECT_EQ(PopFindByVariables(block, {4, 6, -1, -1, -1}), -1);
    // PopSetDtype finds the record by its variables, sets its type and index, and writes the
    // record number into the display cell of the given position. Record 2 goes to position 0, so
    // the cell that t[0].dispt points at now holds 2: a cell belongs to a position, not to the
    // record whose pointer reaches it.
    PopSetDtype(block, kDtypeRangeBars, {4, 5, -1, -1, -1}, 0);
    EXPECT_EQ(t[2].dtype, kDtypeRangeBars);
    EXPECT_EQ(t[2].index, 0);
    EXPECT_EQ(*t[0].dispt, 2);
    // Three populations have cells 0 to 2, so position 3 is refused before the type is changed and
    // record 0 keeps the bar type it started with.
    PopSetDtype(block, kDtypeRangeBars, {7, -1, -1, -1, -1}, 3);  // no cell 3
    EXPECT_EQ(t[0].dtype, kDtypeBars);
    int32_t position = -1;
    // Without an order array the position equals the number passed in.
    EXPECT_EQ(PopOrderIdentity(5, nullptr, 0, &position), 1);
    EXPECT_EQ(position, 5);
    PopTableFree(&block);
}

// With colours the symbol is the population number divided by 16, so populations 0 to 15 share
// symbol 0 and 16 starts symbol 1. Without colours the symbol has to tell neighbours apart and
// moves on with each population.
TEST(PopulationTable, MarkerSymbolsChangeEveryPopulationWithoutColoursAndEverySixteenWithThem) {
    support::ScratchFolder settings;
    // The settings folder is shared by the whole process, so it is put back to an empty path after
    // the loop. The file is rewritten before each rebuild so that the defaults are chosen under
    // the new option.
    hostsvc::SetSettingsFolder(settings.Path());
    for (bool colours : {true, false}) {
        settings.Write(hostsvc::kApplicationIni, colours ? "[Options 100]\n131=1\n" : "[Options 100]\n131=0\n");
        CategoryTypeBlockRec block{};
        int32_t error = 0;
        PopTableRebuild(block, 40, render::ChartType::Bars, &error);
        PopSetDefaultMarkers(block, 16, 40);
        EXPECT_EQ(block.popTable[1].mrktyp, colours ? 0 : 1);
        EXPECT_EQ(block.popTable[16].mrktyp, colours ? 1 : 16);
        // With colours 29 / 16 gives 1. Without them the answer is 1 too, so the symbol numbers do
        // not simply grow with the population number.
        EXPECT_EQ(block.popTable[29].pmrktyp, colours ? 1 : 1);
        EXPECT_EQ(block.popTable[39].mrksize, 100);
        EXPECT_EQ(block.popTable[39].qlnmrkon, 0);
        // The box plot defaults are laid over the marker defaults just set, and population 3 ends
        // with symbol 9 whatever the colour option says.
        PopSetBoxplotDefaults(block, 16, 40);
        EXPECT_EQ(block.popTable[3].mrktyp, 9);
        EXPECT_EQ(block.popTable[3].pmrktyp, 1);
        EXPECT_EQ(block.popTable[3].qplnmrkon, 1);
        PopSetIBeamDefaults(block, 16, 500);  // a count beyond the table stops at its end
        EXPECT_EQ(block.popTable[39].lnsppt->interpolation, 8);
        PopTableFree(&block);
    }
    hostsvc::SetSettingsFolder("");
}

// Keys 0 to 3 hang on one population, 4 to 6 on the block, and 7 is stored nowhere. The last one
// is the control: the release must delete what the table and block refer to and leave other
// segments alone.
TEST(PopulationTable, ReleaseDeletesEverySegmentAndMarksThePartsToDraw) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 2, render::ChartType::Bars, &error);
    std::vector<gfx::Key> keys;
    for (int i = 0; i < 8; ++i) keys.push_back(gfx::CreateSegment("/release-test/p" + std::to_string(i)));
    PopulationRec& r = block.popTable[1];
    r.linsid = keys[0];
    r.pmksid = keys[1];
    *r.brsgp2 = keys[2];
    *r.brtspt = keys[3];
    block.bodyKey4 = keys[4];
    block.labelColumnKey = keys[5];
    block.projectionLineKey = keys[6];
    // These three states start at 2 and must drop to 1 once their segments are gone, otherwise the
    // parts would still count as drawn. plotPartState1 starts at 0 and stays there.
    block.bodyState4 = block.plotPartState7 = block.barEffectState = 2;
    PopReleaseSegments(block);
    EXPECT_EQ(r.linsid, 0);
    EXPECT_EQ(r.pmksid, 0);
    EXPECT_EQ(*r.brsgp2, 0);
    EXPECT_EQ(*r.brtspt, 0);
    EXPECT_EQ(block.bodyKey4, 0);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(gfx::SegmentExists("/release-test/p" + std::to_string(i))) << i;
    EXPECT_TRUE(gfx::SegmentExists("/release-test/p7"));
    EXPECT_EQ(block.bodyState4, 1);
    EXPECT_EQ(block.plotPartState7, 1);
    EXPECT_EQ(block.barEffectState, 1);
    EXPECT_EQ(block.plotPartState1, 0);
    // Removes the parent together with p7, which the release rightly left, so that no segment of
    // this test survives it.
    gfx::DeleteSegment("/release-test");
    PopTableFree(&block);
}

// Styles that a population carries when it changes between lines, areas and bars.
TEST(StyleTransfer, BetweenLinesAreasAndBars) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 1, render::ChartType::Bars, &error);
    PopulationRec& r = block.popTable[0];
    // The five values are line colour, line pattern, fill pattern, fill colour and weight. The
    // colours differ between the four styles, so a result shows where it came from: 3 is the line,
    // 5 the marker, 7 the area and 8 the bar. Every transfer changes several styles, hence the
    // reset before each case.
    auto reset = [&r] {
        *r.lnatpt = {3, 2, 0, 0, 4};
        *r.lnmapt = {5, 0, 1, 5, 1};
        *r.lnaapt = {1, 1, 1, 7, 2};
        *r.bratpt = {1, 3, 1, 8, 3};
        r.lnsppt->interpolation = 6;
        r.qlnmrkon = 1;
        r.qarmrkon = 0;
    };
    reset();
    PopTransferStyles(block, 0, kDtypeLine, kDtypeBars);
    EXPECT_EQ(r.bratpt->fillColor, 3);
    EXPECT_EQ(r.bratpt->linePattern, 2);
    EXPECT_EQ(r.bratpt->weight, 4);
    reset();
    r.lnsppt->interpolation = 8;  // markers only: the bar takes the marker colour
    PopTransferStyles(block, 0, kDtypeLine, kDtypeStacked);
    EXPECT_EQ(r.bratpt->fillColor, 5);
    reset();
    // An area gives its fill colour, not its outline colour, to the line. The marker switch
    // travels as well: qarmrkon is 0 after the reset, so qlnmrkon goes from 1 to 0.
    PopTransferStyles(block, 0, kDtypeArea, kDtypeLine);
    EXPECT_EQ(r.lnatpt->color, 7);
    EXPECT_EQ(r.lnatpt->linePattern, 1);
    EXPECT_EQ(r.lnatpt->weight, 2);
    EXPECT_EQ(r.qlnmrkon, 0);
    EXPECT_EQ(r.bratpt->fillColor, 7);  // the bar style follows the area
    reset();
    PopTransferStyles(block, 0, kDtypeBars, kDtypeProjected);
    EXPECT_EQ(r.lnatpt->color, 8);
    EXPECT_EQ(r.lnaapt->fillColor, 8);  // the area style follows the bar
    reset();
    // The other direction: the line colour 3 becomes the fill colour, and qlnmrkon of 1 switches
    // qarmrkon on.
    PopTransferStyles(block, 0, kDtypeLine, kDtypeArea);
    EXPECT_EQ(r.lnaapt->fillColor, 3);
    EXPECT_EQ(r.lnaapt->fillPattern, 1);  // the fill stays a fill
    EXPECT_EQ(r.qarmrkon, 1);
    PopTransferStyles(block, 5, kDtypeLine, kDtypeArea);  // no such population
    PopTableFree(&block);
}

// A restore with nothing saved reports an error and leaves the table as it was, so the marker set
// by hand survives. A save without a table fails in the same way and leaves no saved count behind.
TEST(StylePreservation, RestoreWithoutSaveAnswersNine) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 2, render::ChartType::Bars, &error);
    block.popTable[0].mrktyp = 13;
    EXPECT_EQ(PopStylesRestore(block.popTable, 2, nullptr, 0), kErrorNoMemory);
    EXPECT_EQ(block.popTable[0].mrktyp, 13);
    EXPECT_EQ(PopStylesSave(nullptr, 2, nullptr, 0), kErrorNoMemory);
    EXPECT_EQ(PopStylesSavedCount(), 0);
    PopTableFree(&block);
}

TEST(StylePreservation, SavingWithoutLegendEntriesStillRestoresThePopulations) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 2, render::ChartType::Bars, &error);
    block.popTable[1].mrktyp = 13;
    block.popTable[1].lnatpt->color = 6;
    block.popTable[1].dtype = kDtypeLine;
    *block.popTable[1].brsgpt = 4242;
    // The error concerns the missing legend entries. The populations have been saved by then, as
    // the count of 2 shows, so an error from the save does not mean that the save area is empty.
    EXPECT_EQ(PopStylesSave(block.popTable, 2, nullptr, 2), kErrorNoMemory);
    EXPECT_EQ(PopStylesSavedCount(), 2);
    // The rebuild between save and restore replaces the records and their side arrays. The restore
    // must therefore copy the values behind the pointers, because the old pointers lead to arrays
    // of the former table. The new table may also be larger than the saved one.
    PopTableRebuild(block, 3, render::ChartType::Bars, &error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(PopStylesRestore(block.popTable, 3, nullptr, 0), kErrorNoMemory);
    EXPECT_EQ(block.popTable[1].mrktyp, 13);
    EXPECT_EQ(block.popTable[1].lnatpt->color, 6);
    EXPECT_EQ(block.popTable[1].dtype, kDtypeLine);
    EXPECT_EQ(*block.popTable[1].brsgpt, 4242);
    EXPECT_EQ(block.popTable[1].lnatpt, block.popTable[0].lnatpt + 1);  // pointers stay the table's own
    // A restore uses up the saved styles; a second one would have nothing to give back.
    EXPECT_EQ(PopStylesSavedCount(), 0);
    PopTableFree(&block);
}

TEST(StylePreservation, LegendTextsTravelAndEmptyLinesStayEmpty) {
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 2, render::ChartType::Bars, &error);
    LegendEntryRec** entries = nullptr;
    ASSERT_EQ(LegendEntriesAlloc(&entries, 2), 0);
    entries[0]->line1 = PopCopyText("first");
    entries[1]->line1 = PopCopyText("");
    entries[1]->line2 = PopCopyText("two");
    ASSERT_EQ(PopStylesSave(block.popTable, 2, entries, 2), 0);
    // The entries are freed straight after the save, so the texts can come back only from copies
    // that the save area owns.
    LegendEntriesFree(&entries, 2);
    ASSERT_EQ(LegendEntriesAlloc(&entries, 3), 0);
    entries[0]->line1 = PopCopyText("default");
    // Two entries were saved and three are offered. The first two take the saved texts, replacing
    // "default", and the third stays without one.
    EXPECT_EQ(PopStylesRestore(block.popTable, 2, entries, 3), 0);
    EXPECT_STREQ(entries[0]->line1, "first");
    EXPECT_EQ(entries[1]->line1, nullptr);
    EXPECT_STREQ(entries[1]->line2, "two");
    EXPECT_EQ(entries[2]->line1, nullptr);
    EXPECT_EQ(PopStylesSavedEntryCount(), 0);
    LegendEntriesFree(&entries, 3);
    PopTableFree(&block);
}

class KindDefaultsTest : public CategoryChartTest {};

// Four variables in groups of two make two populations: population p holds variables 2p and 2p +
// 1, and its unused places are -1. The group size is set after the matrix becomes current because
// the call names no matrix.
TEST_F(KindDefaultsTest, BoxPopulationsHoldTheirGroupOfLayers) {
    model::DataMatrix* m = model::DataMatrix::Create(3, 4);
    ASSERT_NE(m, nullptr);
    for (int32_t v = 0; v < 4; ++v) model::DataMatrix::AddZVariable(m, v);
    model::DmReleaseCurrent();
    model::DmSetCurrentMatrix(m);
    ASSERT_EQ(model::DmSetSeriesPerGroup(2), model::kStatusDone);
    int32_t error = 0;
    PopTableRebuild(B(), 2, render::ChartType::Boxplot, &error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(Pop(0).org_id, 0);
    EXPECT_EQ(Pop(0).org_id2, 1);
    EXPECT_EQ(Pop(0).org_id3, -1);
    EXPECT_EQ(Pop(1).org_id, 2);
    EXPECT_EQ(Pop(1).org_id2, 3);
    EXPECT_EQ(Pop(1).org_id5, -1);
    EXPECT_EQ(Pop(0).dtype, kDtypeBoxes);
    EXPECT_EQ(B().barMode, kBarModeSideBySide);
}

// Stacked bars are the one kind here that starts with the stacked flag set. The variables stay at
// -1 although data is loaded, so for these kinds the rebuild sets types and modes but does not
// assign series.
TEST_F(KindDefaultsTest, StartingDisplayTypesByKind) {
    using T = render::ChartType;
    Load(Table({{"a", 23, {1, 2}}, {"b", 23, {3, 4}}}));
    struct Case {
        render::ChartType kind;
        int32_t dtype, barMode, stacked;
    } cases[] = {{T::Line, 1, 2, 0},    {T::Area, 3, 2, 0},      {T::ProjectedLine, 5, 2, 0}, {T::Bars, 6, 2, 0},
                 {T::StackedBars, 7, 3, 1}, {T::RangeBars, 6, 1, 0}, {T::Type24, 6, 1, 0},     {T::Pie, 6, 1, 0}};
    for (const Case& c : cases) {
        int32_t error = 0;
        PopTableRebuild(B(), 2, c.kind, &error);
        EXPECT_EQ(Pop(1).dtype, c.dtype) << c.kind;
        EXPECT_EQ(B().stackedFlag, c.stacked) << c.kind;
        if (c.kind == render::ChartType::Bars || c.kind == render::ChartType::StackedBars) {
            EXPECT_EQ(B().barMode, c.barMode) << c.kind;
        }
        EXPECT_EQ(Pop(1).org_id, -1) << c.kind;
    }
}

// When all series share one class, the mixed chart takes that kind. The class alone does not
// settle it for bars, where the stacked flag picks between the two bar kinds.
TEST_F(KindDefaultsTest, MixedChartsBecomeTheKindOfTheirOnlyClass) {
    struct Case {
        int16_t code;
        int32_t stacked;
        render::ChartType kind;
    } cases[] = {{23, 0, render::ChartType::Bars}, {23, 1, render::ChartType::StackedBars},
                 {21, 0, render::ChartType::Line}, {22, 0, render::ChartType::Area}};
    for (const Case& c : cases) {
        // Each case needs a fresh context, since the kind, flags and populations of the last one
        // would otherwise carry over.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        Load(Table({{"a", c.code, {1, 2}}, {"b", c.code, {3, 4}}}));
        H().chartType = render::ChartType::Mixed;
        PassCategoryCompute(C());
        ASSERT_EQ(H().errorCode, 0);
        B().stackedFlag = c.stacked;
        render::ChartType kind = render::ChartType::Mixed;
        PopUpdateMixed(B(), &kind, B().popAllocCount);
        EXPECT_EQ(kind, c.kind) << c.code << "/" << c.stacked;
        EXPECT_EQ(B().barMode, c.code != 23 ? kBarModeSingle : c.stacked ? kBarModeStacked : kBarModeSideBySide);
    }
}

}  // namespace
}  // namespace charts::category::testing

namespace charts::category::testing {
namespace {

// Every allocation of the table, of the legend entries and of the save area failing in turn
// leaves nothing behind.
TEST(PopulationTable, AllocationFailuresLeaveNothingAllocated) {
    // The rebuild makes 15 allocations, the table and its 14 side arrays. Values 0 to 14 fail one
    // of them each, and 15 lets them all through.
    for (int32_t k = 0; k < 16; ++k) {
        CategoryTypeBlockRec block{};
        int32_t error = 0;
        hostsvc::HeapSetAllocFailAfter(k);
        PopTableRebuild(block, 3, render::ChartType::Bars, &error);
        // -1 turns the failure off before the checks, which may allocate memory themselves.
        hostsvc::HeapSetAllocFailAfter(-1);
        if (k < 15) {
            EXPECT_EQ(error, kErrorNoMemory) << k;
            EXPECT_EQ(block.popTable, nullptr) << k;
            EXPECT_EQ(block.popAllocCount, 0) << k;
        }
        PopTableFree(&block);
    }
    for (int32_t k = 0; k < 4; ++k) {
        LegendEntryRec** entries = nullptr;
        hostsvc::HeapSetAllocFailAfter(k);
        int32_t result = LegendEntriesAlloc(&entries, 3);
        hostsvc::HeapSetAllocFailAfter(-1);
        EXPECT_EQ(result, kErrorNoMemory) << k;
        EXPECT_EQ(entries, nullptr) << k;
    }
    CategoryTypeBlockRec block{};
    int32_t error = 0;
    PopTableRebuild(block, 2, render::ChartType::Bars, &error);
    LegendEntryRec** entries = nullptr;
    ASSERT_EQ(LegendEntriesAlloc(&entries, 2), 0);
    entries[0]->line1 = PopCopyText("kept");
    for (int32_t k = 0; k < 6; ++k) {
        hostsvc::HeapSetAllocFailAfter(k);
        int32_t result = PopStylesSave(block.popTable, 2, entries, 2);
        hostsvc::HeapSetAllocFailAfter(-1);
        EXPECT_EQ(result, 6) << k;
        // Drops whatever a failed save managed to store, so each round starts with an empty save
        // area.
        PopStylesDiscard();
    }
    LegendEntriesFree(&entries, 2);
    PopTableFree(&block);
}

}  // namespace
}  // namespace charts::category::testing
