// The category block in chart files: record 108 with its populations (114) written by the
// engine and read back, the table rebuilt for the stored count, and the damaged forms.
#include <gtest/gtest.h>

#include <cstring>

#include "charts/category/population_table.h"
#include "files/type_block_table_internal.h"
#include "files_test_support.h"
#include "render/chart_type.h"

namespace {

using namespace filetest;
using charts::category::PopAllocated;
using charts::category::PopTableRebuild;

// Category blocks go through the reader from two sources: files the engine saved from chart a, and
// files put together record by record with BlockFile. Rebuild gives a chart a population table of
// n entries before a save or a read; an ASSERT in it ends only the helper, not the calling test.
// The reader then has to size the table itself from the stored count, whatever size it had. The
// chart type goes into the header before each read, since it decides whether the block may be
// filled at all. Tables are released with PopTableFree, by TearDown for a and b.
void Rebuild(render::ChartContextRec& c, int32_t n) {
    int32_t error = 0;
    PopTableRebuild(c.typeBlock->category, n, render::ChartType::Mixed, &error);
    ASSERT_EQ(error, 0);
}

class CategoryBlock : public ::testing::Test {
protected:
    void TearDown() override {
        charts::category::PopTableFree(&a->typeBlock->category);
        charts::category::PopTableFree(&b->typeBlock->category);
    }
    CurrentMatrix matrix_{6, 4};
    support::ScratchFolder dir_;
    Context a, b;
};

TEST_F(CategoryBlock, FourPopulationsTravelAndRebuildAThreePopulationTable) {
    a->header->chartType = render::ChartType::Line;
    Rebuild(*a, 4);
    render::CategoryTypeBlockRec& block = a->typeBlock->category;
    // Set apart from the table's size: popCount and the number of allocated populations are
    // separate values, and both are checked after the read.
    block.popCount = 4;
    block.barMode = 3;
    block.stackedFlag = 1;
    block.originValue = 2.5f;
    block.projectionStart = 3;
    block.lineOption = 7;
    block.barLabelTextStyle.textSize = 14;
    // The text fills all 21 bytes and leaves no terminator, which is why it is compared with
    // memcmp and not as a string.
    std::memcpy(block.byteField21, "twenty-one bytes here", 21);
    // Values differ from one population to the next, and dispt runs backwards (3, 2, 1, 0), so
    // swapped or repeated records would be noticed.
    for (int i = 0; i < 4; ++i) {
        render::PopulationRec& p = block.popTable[i];
        p.mrktyp = 10 + i;
        p.qlnmrkon = 1;
        p.org_id = i;
        p.lnmapt->color = 3 + i;
        p.lnsppt->interpolation = 8;
        *p.dispt = 3 - i;
    }
    const std::string path = dir_.File("four.cht");
    ASSERT_EQ(WriteChartFile(path, *a), 0);
    // 108 (377 bytes), then four 114s (284 bytes each), then the derived axis of a line chart.
    const std::string bytes = dir_.Read("four.cht");
    // A record opens with its length and its tag, low byte first: 0x179 is 377 and 0x6c is 108.
    // The explicit size of 8 keeps the zero bytes, at which a plain literal would end.
    const size_t at = bytes.find(std::string("\x79\x01\0\0\x6c\0\0\0", 8));
    ASSERT_NE(at, std::string::npos);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bytes.substr(at + 377 + 284 * i, 8), std::string("\x1c\x01\0\0\x72\0\0\0", 8)) << i;
    // Skips the four populations (377 + 1136 bytes) and the next record's length, to look at its
    // tag alone: 0x67 is 103.
    EXPECT_EQ(bytes.substr(at + 377 + 284 * 4 + 4, 4), std::string("\x67\0\0\0", 4));

    b->header->chartType = render::ChartType::Line;
    // One population fewer than the file holds, so the read has to replace the table and not just
    // fill it.
    Rebuild(*b, 3);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::CategoryTypeBlockRec& read = b->typeBlock->category;
    // An ASSERT, because the loop below indexes four entries and a smaller table would be overrun.
    ASSERT_EQ(PopAllocated(read), 4);
    EXPECT_EQ(read.popCount, 4);
    EXPECT_EQ(read.barMode, 3);
    EXPECT_EQ(read.stackedFlag, 1);
    EXPECT_EQ(read.originValue, 2.5f);
    EXPECT_EQ(read.projectionStart, 3);
    EXPECT_EQ(read.lineOption, 7);
    EXPECT_EQ(read.barLabelTextStyle.textSize, 14);
    EXPECT_EQ(std::memcmp(read.byteField21, "twenty-one bytes here", 21), 0);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const render::PopulationRec& p = read.popTable[i];
        EXPECT_EQ(p.mrktyp, 10 + i);
        EXPECT_EQ(p.qlnmrkon, 1);
        EXPECT_EQ(p.org_id, i);
        EXPECT_EQ(p.lnmapt->color, 3 + i);
        EXPECT_EQ(p.lnsppt->interpolation, 8);
        EXPECT_EQ(*p.dispt, 3 - i);
    }
}

// A fixture-written 108 of version 9 for a chart of type 2 (no derived axis follows).
cf::ChartFile BlockFile(const cf::Record& block, std::initializer_list<cf::Record> followers) {
    // Followers are added as given, without a check against the block's stored count, so that a
    // damaged case can hold too few or the wrong ones.
    cf::ChartFile f = FileWith(render::ChartType::Type2, {cf::Record(100).Long("chartType", 2), block});
    for (const cf::Record& r : followers) f.Add(r);
    return f;
}

TEST_F(CategoryBlock, StoredFieldsLandInTheTableFromTheFormat) {
    // No Rebuild comes before this read: the two entries have to be allocated from storedCount.
    const cf::Record block = cf::Record(108).Long("popCount", 2).Long("storedCount", 2).Long("barMode", 2)
                                 .Long("lineOption", 4).Long("stacked", 1);
    // The leading 6 of the marker attribute is its colour and comes back in lnmapt.
    const cf::Record pop0 = cf::Record(114).Long("mrktyp", 5).Attr("marker", {6, 0, 0, 0, 1}, 1).Long("orgId", 1);
    const cf::Record pop1 = cf::Record(114).Long("dtype", 4).Long("orgId", 2).Long("order", 1);
    const std::string path = dir_.File("two.cht");
    ASSERT_TRUE(cf::WriteFile(path, BlockFile(block, {pop0, pop1}).Build()));
    b->header->chartType = render::ChartType::Type2;
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::CategoryTypeBlockRec& read = b->typeBlock->category;
    ASSERT_EQ(PopAllocated(read), 2);
    EXPECT_EQ(read.barMode, 2);
    EXPECT_EQ(read.lineOption, 4);
    EXPECT_EQ(read.stackedFlag, 1);
    EXPECT_EQ(read.popTable[0].mrktyp, 5);
    EXPECT_EQ(read.popTable[0].qlnmrkon, 1);
    EXPECT_EQ(read.popTable[0].lnmapt->color, 6);
    EXPECT_EQ(read.popTable[1].dtype, 4);
    EXPECT_EQ(*read.popTable[1].dispt, 1);
}

TEST_F(CategoryBlock, DamagedBlocksStopTheReadWithoutHarm) {
    struct Case {
        const char* what;
        cf::ChartFile file;
        int32_t status;
    };
    const cf::Record two = cf::Record(108).Long("popCount", 2).Long("storedCount", 2);
    // popCount may not exceed storedCount, which says how many 114s follow. With two announced, a
    // file that stops after one answers kFileEnded, while another record in the second place
    // answers kFileWrongTag.
    const Case cases[] = {
        {"a negative stored count", BlockFile(cf::Record(108).Long("storedCount", -1), {}), files::kFileTooLong},
        {"more populations than records", BlockFile(cf::Record(108).Long("popCount", 3).Long("storedCount", 2), {}),
         files::kFileTooLong},
        {"a table past one block", BlockFile(cf::Record(108).Long("storedCount", 100000), {}), files::kFileTooLong},
        {"a 108 cut short", BlockFile(cf::Record(108).DeclaredLength(300), {}), files::kFileTooLong},
        {"one 114 of two", BlockFile(two, {cf::Record(114)}), files::kFileEnded},
        {"a 109 in place of a 114", BlockFile(two, {cf::Record(114), cf::Record(109)}), files::kFileWrongTag},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = dir_.File("bad.cht");
        ASSERT_TRUE(cf::WriteFile(path, k.file.Build()));
        // Each case starts from a context of its own, so nothing a failed read left behind reaches
        // the next one. TearDown does not know this context, hence the free at the end of the
        // loop.
        Context c;
        c->header->chartType = render::ChartType::Type2;
        // EXPECT lets the loop go on to the free below even when the status is wrong.
        EXPECT_EQ(ReadChartFile(path, *c), k.status);
        charts::category::PopTableFree(&c->typeBlock->category);
    }
}

// The block is one union: a 108 in a file whose chart was built as a pie is not taken for
// a category block, whatever its record 100 says.
TEST_F(CategoryBlock, IsReadOnlyIntoACategoryChartsBlock) {
    const std::string path = dir_.File("pie.cht");
    // The file's header says pie while its record 100 says type 2, so the two disagree on purpose.
    const cf::ChartFile f = FileWith(render::ChartType::Pie, {cf::Record(100).Long("chartType", 2),
                                          cf::Record(108).Long("popCount", 1).Long("storedCount", 1), cf::Record(114)});
    ASSERT_TRUE(cf::WriteFile(path, f.Build()));
    b->header->chartType = render::ChartType::Pie;
    // A value to watch: filling the block as a category block would write over the same memory.
    b->typeBlock->pie.slice_count = 7;
    EXPECT_EQ(ReadChartFile(path, *b), 0);
    EXPECT_EQ(b->typeBlock->pie.slice_count, 7);
    EXPECT_EQ(files::TypeBlockChartType(), render::ChartType::Pie);
    // Cleared because TearDown passes this same memory to PopTableFree as a category block, where
    // the 7 would be taken for category data.
    b->typeBlock->pie.slice_count = 0;
}

}  // namespace
