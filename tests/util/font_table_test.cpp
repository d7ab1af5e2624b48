// The font table: ids in the order of appending, lookups, copies and a full pool.
#include "util/font_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/hostsvc/heap.h"
#include "util/hooks.h"

namespace {

using namespace util;

FontEntryRec Entry(const char* face, uint16_t charsetPitch = 0) {
    FontEntryRec e;
    std::strncpy(e.faceName, face, sizeof e.faceName - 1);
    e.charsetPitch = charsetPitch;
    return e;
}

// Follows the links up to the null link and pairs each face with its id, so one comparison covers
// the order, the numbering and the number of entries.
std::vector<std::pair<std::string, int32_t>> Contents(const FontTableHead& t) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const FontEntryRec* e = t.first; e; e = e->link) out.emplace_back(e->faceName, e->fontId);
    return out;
}

// The installed hook derives the actual face from the face name, so a "real " prefix in an entry
// proves that the table called it. The table is freed after each test, which a test that has
// already freed it can bear.
class FontTable : public ::testing::Test {
protected:
    void SetUp() override {
        SetFontEntryResolveFaceHook([](FontEntryRec* e) {
            std::string real = std::string("real ") + e->faceName;
            std::strncpy(e->actualFace, real.c_str(), sizeof e->actualFace - 1);
        });
    }
    void TearDown() override {
        FontTableFree(&table);
        SetFontEntryResolveFaceHook(nullptr);
    }
    FontTableHead table;
};

TEST_F(FontTable, AppendGivesIdsInOrder) {
    FontEntryRec a = Entry("Arial"), b = Entry("Times", 0x0112);
    FontTableAppend(&table, &a);
    FontTableAppend(&table, &b);
    EXPECT_EQ(a.fontId, 0);  // written into the caller's entry
    EXPECT_EQ(b.fontId, 1);
    EXPECT_STREQ(b.actualFace, "real Times");
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(Contents(table), (std::vector<std::pair<std::string, int32_t>>{{"Arial", 0}, {"Times", 1}}));

    FontTableFree(&table);
    EXPECT_EQ(table.first, nullptr);
    EXPECT_EQ(table.count, 2);  // the count stays
    // Ids come from the count, which freeing does not reset, so the first entry of the emptied
    // list gets 2 and no earlier id is used again.
    FontEntryRec c = Entry("Courier");
    FontTableAppend(&table, &c);
    EXPECT_EQ(c.fontId, 2);
}

TEST_F(FontTable, Lookups) {
    // The two Arial entries get the ids 0 and 2, which lets the name lookup below show which one
    // it takes.
    for (const char* face : {"Arial", "Times", "Arial"}) {
        FontEntryRec e = Entry(face, 0x22);
        FontTableAppend(&table, &e);
    }
    // Filled with other values first, so that what a hit copies and what a miss clears can both be
    // seen.
    FontEntryRec out = Entry("junk", 7);
    EXPECT_EQ(FontTableFindById(&table, &out, 1), 1);
    EXPECT_STREQ(out.faceName, "Times");
    EXPECT_STREQ(out.actualFace, "real Times");
    EXPECT_EQ(out.charsetPitch, 0x22);
    // The result is a detached copy: the entry with id 1 has a successor in the table, but its
    // link is not handed out.
    EXPECT_EQ(out.link, nullptr);
    EXPECT_EQ(FontTableFindById(&table, &out, 9), 0);
    EXPECT_STREQ(out.faceName, "");
    EXPECT_STREQ(out.actualFace, "");
    EXPECT_EQ(out.charsetPitch, 0);
    // A miss clears the texts and the pitch but keeps the id that was asked for.
    EXPECT_EQ(out.fontId, 9);

    FontEntryRec byName = Entry("Arial");
    EXPECT_EQ(FontTableFindByName(&table, &byName), 1);
    EXPECT_EQ(byName.fontId, 0);  // the first of the two
    FontEntryRec other = Entry("arial");
    EXPECT_EQ(FontTableFindByName(&table, &other), 0);  // case-sensitive
    // Id 0 also belongs to the first Arial, so only the return value tells a miss from a hit.
    EXPECT_EQ(other.fontId, 0);
    EXPECT_STREQ(other.faceName, "arial");
}

TEST_F(FontTable, CopyRenumbers) {
    FontTableHead source;
    source.count = 5;  // ids 5, 6, 7
    for (const char* face : {"A", "B", "C"}) {
        FontEntryRec e = Entry(face);
        FontTableAppend(&source, &e);
    }
    FontTableCopy(&table, &source);
    EXPECT_EQ(Contents(table), (std::vector<std::pair<std::string, int32_t>>{{"A", 0}, {"B", 1}, {"C", 2}}));
    EXPECT_EQ(table.count, 3);
    EXPECT_EQ(Contents(source), (std::vector<std::pair<std::string, int32_t>>{{"A", 5}, {"B", 6}, {"C", 7}}));
    // A copy onto itself has to leave the table alone: renumbering would bring the count from 8
    // down to 3.
    FontTableCopy(&source, &source);
    EXPECT_EQ(source.count, 8);
    // This table is local and out of the fixture's reach, so the test frees it itself.
    FontTableFree(&source);
}

TEST_F(FontTable, NoMemoryLinksNothing) {
    FontEntryRec a = Entry("Arial");
    // Makes the next pool allocation fail; -1 below switches this off again.
    hostsvc::HeapSetAllocFailAfter(0);
    FontTableAppend(&table, &a);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(table.first, nullptr);
    // The id is used up although nothing was linked, so the next entry gets 1 and no entry has 0.
    EXPECT_EQ(table.count, 1);
    FontEntryRec b = Entry("Times");
    FontTableAppend(&table, &b);
    EXPECT_EQ(Contents(table), (std::vector<std::pair<std::string, int32_t>>{{"Times", 1}}));
}

}  // namespace
