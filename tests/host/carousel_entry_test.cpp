// Carousel entries: made from a data set's list entry, their accessors, the typed list that
// holds them, and the small accessors kept beside them.
#include "host/carousel_entry_internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/host_data_set_list.h"

namespace {

// The entry keeps the caller's name pointer, so the name must outlive it. The struct starts zeroed
// and strncpy leaves the last byte alone, so a title that is too long is still terminated.
model::DataSetEntryRec DataSet(char* name, const char* title, int16_t flag) {
    model::DataSetEntryRec e{};
    e.name = name;
    std::strncpy(e.title, title, sizeof e.title - 1);
    e.flag = flag;
    return e;
}

TEST(CarouselEntryTest, AnEntryTakesTheDataSetsFileTitleAndWhetherItWasMade) {
    char name[] = "/tmp/ds1.tmp";
    struct Case {
        int16_t flag;
        int16_t status;
        int16_t flagClear;
    };
    // Flag 2 separates two questions: it is not clear, yet the entry is not usable either. Only
    // the value 1 makes an entry usable; testing for nonzero would be wrong.
    for (const Case& k : {Case{1, host::kEntryUsable, 0}, Case{0, host::kEntryNotUsable, 1},
                          Case{2, host::kEntryNotUsable, 0}}) {
        const model::DataSetEntryRec ds = DataSet(name, "North and South", k.flag);
        EXPECT_EQ(host::DataSetEntryFlagClear(ds), k.flagClear) << k.flag;
        host::CarouselEntryRec* e = host::CarouselEntryCreate(ds);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->status, k.status) << k.flag;
        // The entry owns a copy of the name; the title is its own field.
        EXPECT_STREQ(host::CarouselEntry::FileName(*e), name);
        // Different pointers with equal text show that the name was copied. For the title the
        // pointers must be equal, as the accessor hands out the field itself.
        EXPECT_NE(host::CarouselEntry::FileName(*e), name);
        EXPECT_EQ(host::CarouselEntry::Title(*e), e->title);
        EXPECT_STREQ(host::CarouselEntry::Title(*e), "North and South");
        host::CarouselEntryDestroy(e);
    }
    // A title longer than the field keeps 70 characters and its terminator; no name, status 1.
    const std::string longTitle(90, 't');
    host::CarouselEntryRec* e = host::CarouselEntryCreate(nullptr, longTitle.c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(host::CarouselEntry::Title(*e)), std::string(host::kCarouselTitleSize - 1, 't'));
    EXPECT_EQ(host::CarouselEntry::FileName(*e), nullptr);
    EXPECT_EQ(e->status, host::kEntryNoName);
    host::CarouselEntryDestroy(e);
}

TEST(CarouselEntryTest, TheTypedListWalksInsertsAndRemovesEntries) {
    host::CarouselEntryList list;
    host::CarouselEntryListIter it(list);
    host::CarouselEntryRec* a = host::CarouselEntryCreate("a.cht", "A");
    host::CarouselEntryRec* b = host::CarouselEntryCreate("b.cht", "B");
    host::CarouselEntryRec* c = host::CarouselEntryCreate("c.cht", "C");
    // The entries go in as a, then c after it; back at the first, b goes in after a, which gives
    // a, b, c.
    it.InsertAfter(a);
    it.InsertAfter(c);
    it.First();
    it.InsertAfter(b);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(0), a);
    EXPECT_EQ(list.At(1), b);
    EXPECT_EQ(list.At(2), c);
    EXPECT_EQ(it.First(), a);
    EXPECT_EQ(it.Next(), b);
    EXPECT_EQ(it.Current(), b);
    EXPECT_EQ(it.Last(), c);
    it.First();
    it.Next();
    // Remove hands the entry back without destroying it. From here b belongs to the test, and the
    // ForEach below no longer reaches it.
    EXPECT_EQ(it.Remove(), b);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_STREQ(host::CarouselEntry::Title(*list.At(1)), "C");
    host::CarouselEntryDestroy(b);
    // Destroying through ForEach also empties the list, so no pointer to a destroyed entry stays
    // in it.
    list.ForEach(&host::CarouselEntryDestroy);
    EXPECT_EQ(list.Count(), 0);
}

TEST(CarouselEntryTest, ARangeAnswersItsTwoBounds) {
    // The range 9 to -9 has its bounds the wrong way round and must come back as given, neither
    // swapped nor corrected.
    for (const host::RangeRec r : {host::RangeRec{-32768, 32767}, host::RangeRec{5, 5}, host::RangeRec{9, -9}}) {
        EXPECT_EQ(host::Range::Low(r), r.low);
        EXPECT_EQ(host::Range::High(r), r.high);
    }
}

}  // namespace
