// The legend record: defaults, part states, release, clearing, freeing and the entry texts by
// legend position.
#include "render/legend_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics_fixture.h"
#include "platform/graphics/segments.h"
#include "util/memory.h"

namespace render {
namespace {

// Builds legend records from engine pool memory and checks how their defaults, states, segments
// and blocks are set, reset and given back, and how a legend position leads to an entry's text.
// LegendRecFree releases the texts, entries and tables, so what a test puts into a record must
// come from util::MemAlloc, as PoolText's copies do. Entries frees its legend when it goes out of
// scope, which the leak count relies on. Lookups run from the position through itemMap to the
// entry table, and each step has its own bound.
char* PoolText(const char* text) {
    char* copy = static_cast<char*>(util::MemAlloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

// A legend of `n` entries (engine pool) whose item map shows them in reverse order.
struct Entries {
    LegendRec legend{};
    explicit Entries(int32_t n) {
        legend.entryCount = n;
        legend.entries = static_cast<LegendEntryRec**>(util::MemAlloc(sizeof(LegendEntryRec*) * n));
        legend.itemMap = static_cast<int32_t*>(util::MemAlloc(sizeof(int32_t) * n));
        legend.itemMapCount = n;
        legend.shownItems = n;
        for (int32_t i = 0; i < n; ++i) {
            legend.entries[i] = static_cast<LegendEntryRec*>(util::MemAlloc(sizeof(LegendEntryRec)));
            legend.entries[i]->line1 = PoolText(("one " + std::to_string(i)).c_str());
            legend.entries[i]->line2 = nullptr;
            // With three entries the map is 2, 1, 0, so position 0 shows entry 2 and a lookup that
            // skipped the map would return the wrong text.
            legend.itemMap[i] = n - 1 - i;
        }
        legend.titleText = PoolText("Title");
        legend.secondText = PoolText("second");
    }
    // Also runs after a test has freed the legend itself, so LegendRecFree has to accept an
    // emptied record.
    ~Entries() { LegendRecFree(legend); }
};

TEST(LegendRec, DefaultsByChartType) {
    LegendRec l{};
    LegendRecSetDefaults(l, render::ChartType::Bars);
    EXPECT_EQ(l.shown, 1);
    EXPECT_EQ(l.legendState, 1);
    EXPECT_EQ(l.entriesState, 3);
    EXPECT_EQ(l.titleState + l.thirdState + l.fourthState + l.fifthState, 4);
    const TextStyleRec& e = l.entryStyle;
    EXPECT_EQ(e.item.color, 1);
    EXPECT_EQ(e.item.fillColor, 1);
    EXPECT_EQ(e.long24, 0);
    EXPECT_EQ(e.rotationMode, 1);
    EXPECT_EQ(e.textSize, 8);
    EXPECT_EQ(e.long40, 100);
    EXPECT_EQ(e.justification, 3);
    EXPECT_EQ(e.fittedSize, -1);
    EXPECT_EQ(e.long52, 175);
    EXPECT_EQ(e.fittingMode, 2);
    for (const TextStyleRec* s : {&l.titleStyle, &l.thirdStyle, &l.fourthStyle}) {
        EXPECT_EQ(s->long24, 2);
        EXPECT_EQ(s->textSize, 10);
        EXPECT_EQ(s->rotationMode, 1);
    }
    LegendRecSetTextDefaults(l, render::ChartType::Type16);
    EXPECT_EQ(l.entryStyle.rotationMode, 2);
    EXPECT_EQ(l.titleStyle.rotationMode, 1);

    Entries h(1);
    LegendRecSetTextDefaults(h.legend, render::ChartType::Histogram);  // the histogram has no legend title
    EXPECT_EQ(h.legend.titleText, nullptr);
    ASSERT_NE(h.legend.secondText, nullptr);
}

TEST(LegendRec, ResetStates) {
    LegendRec l{};
    l.legendState = 2, l.entriesState = 3, l.titleState = 2, l.thirdState = 2, l.fourthState = 2, l.fifthState = 2;
    LegendRecResetStates(l);  // a 3 becomes 1 and forces the parts to 1
    // The whole legend's own state stays at 2, while the five parts drop to 1 each.
    EXPECT_EQ(l.legendState, 2);
    EXPECT_EQ(l.entriesState + l.titleState + l.thirdState + l.fourthState + l.fifthState, 5);

    l.legendState = 2, l.entriesState = 2, l.titleState = 3, l.thirdState = 2, l.fourthState = 2, l.fifthState = 2;
    LegendRecResetStates(l);  // the title alone does not force the others
    EXPECT_EQ(l.titleState, 1);
    EXPECT_EQ(l.entriesState, 2);
    EXPECT_EQ(l.thirdState, 2);

    // No part is at 3 here: the legend's own state of 1 is enough to bring them to 1.
    l.legendState = 1, l.entriesState = 2, l.titleState = 2, l.thirdState = 2, l.fourthState = 2, l.fifthState = 2;
    LegendRecResetStates(l);
    EXPECT_EQ(l.legendState, 1);
    EXPECT_EQ(l.fifthState, 1);
}

class LegendSegments : public testing::GraphicsTest {};

TEST_F(LegendSegments, ReleaseDeletesTheFiveSegments) {
    LegendRec l{};
    gfx::OpenSegment("/chart");
    int32_t* keys[] = {&l.entriesKey, &l.titleKey, &l.thirdKey, &l.fourthKey, &l.fifthKey};
    for (int32_t* k : keys) *k = gfx::CreateSegment("");
    gfx::CloseSegment();
    l.entriesState = l.titleState = l.thirdState = l.fourthState = l.fifthState = 2;
    // Release sets the key to 0, so a copy is needed to ask whether the segment itself is gone and
    // not just forgotten.
    const gfx::Key first = l.entriesKey;
    LegendRecReleaseSegments(l);
    for (int32_t* k : keys) EXPECT_EQ(*k, 0);
    EXPECT_EQ(gfx::OwnerOf(first), 0);
    EXPECT_EQ(l.entriesState, 3);
    EXPECT_EQ(l.titleState + l.thirdState + l.fourthState + l.fifthState, 4);
}

TEST(LegendRec, ClearKeysForgetsWithoutFreeing) {
    Entries e(2);
    LegendRec copy = e.legend;  // a byte copy shares the blocks
    copy.entriesKey = 5, copy.fifthKey = 9, copy.clearedSpare[1] = 4;
    LegendRecClearKeys(copy);
    EXPECT_EQ(copy.entries, nullptr);
    EXPECT_EQ(copy.itemMap, nullptr);
    EXPECT_EQ(copy.titleText, nullptr);
    EXPECT_EQ(copy.entriesKey + copy.fifthKey + copy.clearedSpare[1], 0);
    EXPECT_EQ(copy.entryCount, 2);        // the entry count stays
    // The count is still 2 but the table is null, so the free must go by the pointer. Otherwise it
    // would reach through null or free blocks that e still owns.
    LegendRecFree(copy);                  // nothing left to free in the copy
    EXPECT_STREQ(e.legend.entries[1]->line1, "one 1");
}

TEST(LegendRec, FreeReleasesEverything) {
    const int32_t before = util::MemLiveBlocks();
    {
        // The inner scope makes the destructor run before the live blocks are counted.
        Entries e(3);
        e.legend.entries[1]->line2 = PoolText("two");
        util::MemFree(e.legend.entries[2]->line1);
        // Cleared along with the free, or LegendRecFree would release the same block again; it
        // also covers an entry without a first line.
        e.legend.entries[2]->line1 = nullptr;
        LegendRecFree(e.legend);
        EXPECT_EQ(e.legend.entries, nullptr);
        EXPECT_EQ(e.legend.entryCount, 0);
        EXPECT_EQ(e.legend.itemMapCount, 0);
        LegendRecFree(e.legend);  // twice is harmless
    }
    if (util::MemTrackingOn()) {
        EXPECT_EQ(util::MemLiveBlocks(), before);
    }
}

TEST(LabelTable, TextsByLegendPositionWithinEveryTable) {
    Entries e(3);
    char* t = LabelTableCopyText(e.legend, 0, kLegendLine1);  // position 0 shows entry 2
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "one 2");
    // The returned text is the caller's own copy.
    util::MemFree(t);
    EXPECT_EQ(LabelTableCopyText(e.legend, 0, kLegendLine2), nullptr);  // no second line
    EXPECT_EQ(LabelTableCopyText(e.legend, 0, 2), nullptr);             // no such kind
    EXPECT_EQ(LabelTableCopyText(e.legend, 3, kLegendLine1), nullptr);  // past the items
    EXPECT_EQ(LabelTableCopyText(e.legend, -1, kLegendLine1), nullptr);

    LabelTableSetText(e.legend, 2, kLegendLine2, "new line");
    // Position 2 leads through the map to entry 0.
    EXPECT_STREQ(e.legend.entries[0]->line2, "new line");
    LabelTableSetText(e.legend, 2, kLegendLine2, nullptr);
    EXPECT_EQ(e.legend.entries[0]->line2, nullptr);
    LabelTableSetText(e.legend, 2, 5, "ignored");
    LabelTableSetText(e.legend, 7, kLegendLine1, "ignored");

    // Shown items beyond the item map, a map cell beyond the entry table, a null entry.
    e.legend.shownItems = 5;
    // Position 4 is within the five shown items but past the three map cells.
    EXPECT_EQ(LabelTableCopyText(e.legend, 4, kLegendLine1), nullptr);
    e.legend.itemMap[1] = 3;
    // Three entries have slots 0 to 2, so a cell of 3 is one too far and gives -1, like a negative
    // cell.
    EXPECT_EQ(LegendItemEntrySlot(e.legend, 1), -1);
    e.legend.itemMap[1] = -1;
    EXPECT_EQ(LegendItemEntrySlot(e.legend, 1), -1);
    LegendEntryRec* kept = e.legend.entries[0];
    e.legend.entries[0] = nullptr;
    EXPECT_EQ(LabelTableCopyText(e.legend, 2, kLegendLine1), nullptr);
    // Put back so that the destructor frees the entry; left out, it would leak.
    e.legend.entries[0] = kept;
}

TEST(MarkerTypeIsValid, BelowTwentyEight) {
    const int32_t values[] = {-5, 0, 27, 28, 100};
    const int32_t expected[] = {1, 1, 1, 0, 0};
    // There is no lower bound: -5 passes, 27 is the last valid type and 28 the first refused.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MarkerTypeIsValid(&values[i]), expected[i]) << values[i];
    EXPECT_EQ(MarkerTypeIsValid(nullptr), 0);
}

}  // namespace
}  // namespace render
