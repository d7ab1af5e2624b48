// Damaged chart files: a saved chart cut at every byte, and with every length, count and offset
// of its records overwritten, reads without a crash and answers a status.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "files_test_support.h"
#include "render/chart_type.h"
#include "render/ref_line_list.h"
#include "util/memory.h"

namespace {

using namespace filetest;

char* Copy(const std::string& s) {
    char* p = static_cast<char*>(util::MemAlloc(s.size() + 1));
    std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

// A bar chart with texts in every record kind, reference lines and category labels.
std::string SavedChart(const support::ScratchFolder& dir) {
    CurrentMatrix m(4, 3);
    Context c;
    c->header->chartType = render::ChartType::Bars;
    c->textBlock->text[0] = Copy("Title");
    c->textBlock->line[0].length = 5;
    c->annotations->text[3] = Copy("note");
    c->annotations->textLength[3] = -1;
    c->legend->entryCount = 2;
    c->legend->entries = static_cast<render::LegendEntryRec**>(util::MemAlloc(2 * sizeof(void*)));
    for (int i = 0; i < 2; ++i) {
        c->legend->entries[i] = static_cast<render::LegendEntryRec*>(util::MemAlloc(sizeof(render::LegendEntryRec)));
        *c->legend->entries[i] = render::LegendEntryRec{Copy("entry"), i ? Copy("second") : nullptr};
    }
    render::CategoryAxisRec& k = *c->categoryAxis;
    k.labfullcount = 3;
    k.labfull = static_cast<char**>(util::MemAlloc(3 * sizeof(char*)));
    for (int i = 0; i < 3; ++i) k.labfull[i] = Copy("cat" + std::to_string(i));
    int32_t status = 0;
    render::RefLineItemList::AddItem(&k.refhead, &k.refcount, render::StyleItemRec{}, 0.0, 2, &status);
    render::RefLineItemList::AddItem(&c->scaleAxis->refhead, &c->scaleAxis->refcount, render::StyleItemRec{}, 5.0, 0,
                                     &status);
    EXPECT_EQ(WriteChartFile(dir.File("whole.cht"), *c), 0);
    return dir.Read("whole.cht");
}

// Reads the bytes into one context that every damaged file of a test shares.
void ReadBytes(const support::ScratchFolder& dir, const std::string& bytes, Context& c) {
    // A new file each time: writing over one that was cut short makes the file system flush it.
    dir.Write("cut.cht", bytes);
    ReadChartFile(dir.File("cut.cht"), *c);
    std::remove(dir.File("cut.cht").c_str());
}

TEST(DamagedFile, AChartTypeOutsideTheTableInTheHeaderStopsTheRead) {
    support::ScratchFolder dir;
    std::string bytes = SavedChart(dir);
    for (int32_t type : {-1, 28, 99}) {
        for (int k = 0; k < 4; ++k)
            bytes[files::kHeaderChartTypeAt + k] = static_cast<char>(static_cast<uint32_t>(type) >> (8 * k));
        dir.Write("typed.cht", bytes);
        Context c;
        int32_t headerStatus = -1;
        EXPECT_EQ(ReadChartFile(dir.File("typed.cht"), *c, &headerStatus), -2) << type;
        EXPECT_EQ(headerStatus, files::kFileTooLong) << type;
    }
}

TEST(DamagedFile, CutAtEveryByte) {
    support::ScratchFolder dir;
    const std::string whole = SavedChart(dir);
    ASSERT_GT(whole.size(), 1000u);
    Context c;
    for (size_t n = 0; n < whole.size(); ++n) ReadBytes(dir, whole.substr(0, n), c);
    ASSERT_EQ(ReadChartFile(dir.File("whole.cht"), *c), 0);
    EXPECT_STREQ(c->textBlock->text[0], "Title");
    EXPECT_STREQ(c->categoryAxis->labfull[2], "cat2");
}

// Every long of the records overwritten with values that lengths, counts and offsets must not
// take.
TEST(DamagedFile, EveryLongOfTheRecordsOverwritten) {
    support::ScratchFolder dir;
    const std::string whole = SavedChart(dir);
    const uint32_t block = static_cast<uint8_t>(whole[97]) | static_cast<uint8_t>(whole[98]) << 8 |
                           static_cast<uint8_t>(whole[99]) << 16;
    const size_t records = 93 + block + 12;
    Context c;
    for (int32_t bad : {-1, 0x7fffffff, 70000, 3}) {
        for (size_t at = records; at + 4 <= whole.size(); at += 4) {
            std::string broken = whole;
            for (int i = 0; i < 4; ++i) broken[at + i] = static_cast<char>(static_cast<uint32_t>(bad) >> (8 * i));
            ReadBytes(dir, broken, c);
        }
    }
}

TEST(DamagedFile, EveryLongOfTheDataBlockOverwritten) {
    support::ScratchFolder dir;
    const std::string whole = SavedChart(dir);
    const uint32_t block = static_cast<uint8_t>(whole[97]) | static_cast<uint8_t>(whole[98]) << 8;
    Context c;
    for (size_t at = 93; at + 4 <= 93 + block; at += 2) {
        std::string broken = whole;
        for (int i = 0; i < 4; ++i) broken[at + i] = static_cast<char>(0x7f);
        ReadBytes(dir, broken, c);
    }
}

}  // namespace
