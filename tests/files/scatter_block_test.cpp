// The scatter block in chart files: records 107 and 113 with their subgroups (115) written by the
// engine and read back, stored subgroups against the chart's arrays, the damaged forms and the
// layouts of versions 1 to 3. The old-version cases check the format tables, not files made by
// an earlier release.
#include <gtest/gtest.h>

#include <algorithm>

#include "charts/scatter/scatter_records_internal.h"
#include "files_test_support.h"

namespace {

using namespace filetest;

// Checks how a chart's scatter block survives a trip through a chart file. One test writes from
// one context and reads into a second; the others assemble the file record by record, which lets
// them choose counts, lengths, tags and versions freely. Build gives the reading chart its
// subgroup arrays before ReadChartFile runs, and the size of those arrays decides how many stored
// subgroups are kept. ScatterFreeSubgroups releases them afterwards, in TearDown for the fixture's
// two contexts and in the test body for local ones.
constexpr render::ChartType kScatter = render::ChartType::Scatterplot;
constexpr render::ChartType kScatter3d = render::ChartType::Scatter3d;

// Subgroup arrays of `n` records, as the chart built on the data holds them.
void Build(render::ChartContextRec& c, int32_t n) {
    int32_t failed = 0;
    charts::scatter::ScatterAllocSubgroups(&n, &failed, c.typeBlock->scatter, *c.header);
    // A fatal assertion leaves only this function, so the calling test carries on after a failure
    // here.
    ASSERT_EQ(failed, 0);
    c.typeBlock->scatter.recordCount = n;
    // One less than the records: 3 subgroups give a groupCount of 2, a single one gives 0.
    c.typeBlock->scatter.groupCount = n - 1;
}

class ScatterBlock : public ::testing::Test {
protected:
    // Runs after tests that never called Build on a or b too, so the free has to accept a block
    // without subgroup arrays.
    void TearDown() override {
        charts::scatter::ScatterFreeSubgroups(a->typeBlock->scatter);
        charts::scatter::ScatterFreeSubgroups(b->typeBlock->scatter);
    }
    // Declared ahead of the contexts, so it is constructed before them and destroyed after them.
    CurrentMatrix matrix_{6, 2};
    support::ScratchFolder dir_;
    Context a, b;
};

TEST_F(ScatterBlock, BlockAndSubgroupsTravelForBothScatterplots) {
    for (render::ChartType type : {kScatter, kScatter3d}) {
        SCOPED_TRACE(type);
        Context from, into;
        from->header->chartType = into->header->chartType = type;
        Build(*from, 3);
        Build(*into, 3);
        render::ScatterTypeBlockRec& s = from->typeBlock->scatter;
        s.fitLineOn = 1;
        s.fitWhole = 1;
        s.sunflowerMode = 2;
        s.pointsPerPetal = 2.5f;
        s.showRSquare = 1;
        s.labelTextStyle.textSize = 11;
        s.fitOptions->degree = 3;
        s.fitOptions->ciPercent = 950;
        // Each subgroup gets its own symbol (4, 5, 6), colour (7, 8, 9) and weight (2, 3, 4), so
        // subgroups that came back in the wrong order would show.
        for (int i = 0; i < 3; ++i) {
            s.groups[i].markerSymbol = 4 + i;
            s.groups[i].interpolation = 6;
            s.groups[i].markersShown = 1;
            s.markerStyles[i].color = 7 + i;
            s.lineStyles[i].weight = 2 + i;
            // The fit key does not travel: 99 is set here and the reading side has to end with 0.
            s.groups[i].fitKey = 99;
        }
        const std::string path = dir_.File("scatter.cht");
        ASSERT_EQ(WriteChartFile(path, *from), 0);
        ASSERT_EQ(ReadChartFile(path, *into), 0);
        const render::ScatterTypeBlockRec& r = into->typeBlock->scatter;
        EXPECT_EQ(r.fitLineOn, 1);
        EXPECT_EQ(r.fitWhole, 1);
        EXPECT_EQ(r.sunflowerMode, 2);
        EXPECT_EQ(r.pointsPerPetal, 2.5f);
        EXPECT_EQ(r.showRSquare, 1);
        EXPECT_EQ(r.labelTextStyle.textSize, 11);
        EXPECT_EQ(r.fitOptions->degree, 3);
        EXPECT_EQ(r.fitOptions->ciPercent, 950);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.groups[i].markerSymbol, 4 + i);
            EXPECT_EQ(r.groups[i].interpolation, 6);
            EXPECT_EQ(r.groups[i].markersShown, 1);
            EXPECT_EQ(r.markerStyles[i].color, 7 + i);
            EXPECT_EQ(r.lineStyles[i].weight, 2 + i);
            EXPECT_EQ(r.groups[i].fitKey, 0);
        }
        // The styles read are kept: the prepare pass does not cycle them again.
        EXPECT_EQ(r.groups[0].markerState, 1);
        EXPECT_EQ(r.pointsState, 1);
        charts::scatter::ScatterFreeSubgroups(from->typeBlock->scatter);
        charts::scatter::ScatterFreeSubgroups(into->typeBlock->scatter);
    }
}

// Puts the followers directly behind the block, where the reader looks for the 115s. The version
// given here goes to record 100 and the file; the block and its followers carry their own, so a
// test of an old layout has to pass the same number to each of them.
cf::ChartFile ScatterFile(const cf::Record& block, std::initializer_list<cf::Record> followers, int32_t version = 9) {
    cf::ChartFile f = FileWith(kScatter, {cf::Record(100, version).Long("chartType", render::ChartTypeToInt(kScatter)), block}, version);
    for (const cf::Record& r : followers) f.Add(r);
    return f;
}

// The file holds four subgroups and the chart has room for two. The first two are stored, the
// other two must still be consumed, and recordCount stays 2.
TEST_F(ScatterBlock, StoredSubgroupsPastTheChartsArraysAreReadAndDropped) {
    cf::ChartFile f = ScatterFile(cf::Record(107).Long("subgroups", 4),
                                  {cf::Record(115).Long("long68", 1), cf::Record(115), cf::Record(115), cf::Record(115)});
    // Sits behind the four 115s, so its 77 reaches the legend only if the read stepped over the
    // dropped subgroups as well.
    f.Add(cf::Record(112).Long("state", 77));
    const std::string path = dir_.File("four.cht");
    ASSERT_TRUE(cf::WriteFile(path, f.Build()));
    b->header->chartType = kScatter;
    Build(*b, 2);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    EXPECT_EQ(b->typeBlock->scatter.recordCount, 2);
    EXPECT_EQ(b->typeBlock->scatter.groups[0].meanShown, 1);
    EXPECT_EQ(b->legend->legendState, 77);
}

TEST_F(ScatterBlock, DamagedBlocksStopTheRead) {
    struct Case {
        const char* what;
        cf::ChartFile file;
        int32_t status;
    };
    // Counts of -1 and 900 are refused as too long even though no 115 follows. With two promised
    // and one present the file simply ends, and another record in the place of a 115 is a wrong
    // tag. The version 1 case places only the first of its two 72-byte subgroups, so the second
    // would lie outside the record.
    const Case cases[] = {
        {"a negative subgroup count", ScatterFile(cf::Record(107).Long("subgroups", -1), {}), files::kFileTooLong},
        {"subgroups past one block", ScatterFile(cf::Record(107).Long("subgroups", 900), {}), files::kFileTooLong},
        {"a 107 cut short", ScatterFile(cf::Record(107).DeclaredLength(200), {}), files::kFileTooLong},
        {"one 115 of two", ScatterFile(cf::Record(107).Long("subgroups", 2), {cf::Record(115)}), files::kFileEnded},
        {"a 112 in place of a 115", ScatterFile(cf::Record(107).Long("subgroups", 1), {cf::Record(112)}),
         files::kFileWrongTag},
        {"version-1 subgroups outside the record",
         ScatterFile(cf::Record(107, 1).Long("subgroups", 2).Inline(0, cf::Bytes(72, 0)), {}, 1), files::kFileTooLong},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string path = dir_.File("bad.cht");
        ASSERT_TRUE(cf::WriteFile(path, k.file.Build()));
        // A new context for each case keeps what a stopped read left behind out of the next one.
        Context c;
        c->header->chartType = kScatter;
        Build(*c, 2);
        // Not a fatal check, so that the arrays below are freed even when the status differs.
        EXPECT_EQ(ReadChartFile(path, *c), k.status);
        charts::scatter::ScatterFreeSubgroups(c->typeBlock->scatter);
    }
}

TEST_F(ScatterBlock, VersionOneHoldsItsSubgroupsInline) {
    // Three subgroups at 252, 324 and 396 (the marker symbol 60 bytes into each), no 115s.
    cf::Record block(107, 1);
    block.Long("subgroups", 3).Long("smoother", 5).Long("long256", 4);
    for (int32_t i = 0; i < 3; ++i) {
        // 72 bytes is the distance from one inline subgroup to the next (324 - 252). Only byte 60
        // is set, which puts the symbols 20, 21 and 22 at 312, 384 and 456 of the record.
        cf::Bytes one(72, 0);
        one[60] = static_cast<uint8_t>(20 + i);
        block.Inline(i, one);
    }
    // Checks the test's own record builder: the later check of the smoother means little unless
    // the field was written at its version 1 place.
    EXPECT_EQ(block.OffsetOf("smoother"), 184);
    cf::ChartFile f = ScatterFile(block, {}, 1);
    // Follows the block at once: a version 1 read that looked for 115s would meet this record
    // instead.
    f.Add(cf::Record(112, 1).Long("state", 77));
    const std::string path = dir_.File("v1.cht");
    ASSERT_TRUE(cf::WriteFile(path, f.Build()));
    b->header->chartType = kScatter;
    Build(*b, 3);
    // Set before the read, because a version 1 block is expected to bring no other value for it.
    b->typeBlock->scatter.pointsPerPetal = 1.0f;
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::ScatterTypeBlockRec& r = b->typeBlock->scatter;
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(r.groups[i].markerSymbol, 20 + i);
    EXPECT_EQ(r.fitOptions->smoother, 5);
    EXPECT_EQ(r.pointsPerPetal, 1.0f);
    EXPECT_EQ(b->legend->legendState, 77);
}

TEST_F(ScatterBlock, VersionsTwoAndThreeTakeTheirShorterLayout) {
    // In this layout the subgroup is a 115 of its own again, float260 supplies pointsPerPetal and
    // long24 of the 115 supplies the interpolation.
    const cf::Record block = cf::Record(107, 2).Long("subgroups", 1).Long("bandsShown", 2).Float("float260", 3.5f);
    const std::string path = dir_.File("v2.cht");
    ASSERT_TRUE(cf::WriteFile(path, ScatterFile(block, {cf::Record(115, 2).Long("long24", 9)}, 2).Build()));
    b->header->chartType = kScatter;
    Build(*b, 1);
    // The shorter block has no value for this field, so the 10 must still be there after the read.
    b->typeBlock->scatter.petalMode = 10;
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::ScatterTypeBlockRec& r = b->typeBlock->scatter;
    EXPECT_EQ(r.fitOptions->bandsShown, 2);
    EXPECT_EQ(r.pointsPerPetal, 3.5f);
    EXPECT_EQ(r.petalMode, 10);
    EXPECT_EQ(r.groups[0].interpolation, 9);
}

// Values out of range are no read error: the status stays 0 and each value is moved to the nearer
// limit, 1 to 99 for iterations, 10 to 990 for the percent and 100 to 999 for the confidence.
TEST_F(ScatterBlock, FitOptionsAreHeldToTheDialogsRanges) {
    struct Case {
        int32_t version, iterations, percent, confidence;
        int32_t heldIterations, heldPercent, heldConfidence;
    };
    // In the second row 1090519040 iterations become 99, 2147483647 percent becomes 990 and a
    // confidence of -1 becomes 100. The fifth row lies within the limits and passes unchanged. The
    // lowest int32 is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {9, 1000000000, 500, 950, 99, 500, 950},
        {9, 1090519040, 2147483647, -1, 99, 990, 100},
        {9, 0, 0, 0, 1, 10, 100},
        {9, -5, -2147483647 - 1, 5000, 1, 10, 999},
        {9, 3, 10, 999, 3, 10, 999},
        {2, 1000000000, 1000, 1000, 99, 990, 999},
        {1, 99, 990, 100, 99, 990, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.version) + ": " + std::to_string(k.iterations));
        cf::Record block(107, k.version);
        block.Long("subgroups", 0).Long("smoother", 1).Long("lowessIterations", k.iterations);
        block.Long("lowessPercent", k.percent).Long("ciPercent", k.confidence);
        const std::string path = dir_.File("fit.cht");
        ASSERT_TRUE(cf::WriteFile(path, ScatterFile(block, {}, k.version).Build()));
        Context c;
        c->header->chartType = kScatter;
        Build(*c, 1);
        EXPECT_EQ(ReadChartFile(path, *c), 0);
        const render::ScatterFitOptionsRec& o = *c->typeBlock->scatter.fitOptions;
        EXPECT_EQ(o.smoother, 1);
        EXPECT_EQ(o.lowessIterations, k.heldIterations);
        EXPECT_EQ(o.lowessPercent, k.heldPercent);
        EXPECT_EQ(o.ciPercent, k.heldConfidence);
        charts::scatter::ScatterFreeSubgroups(c->typeBlock->scatter);
    }
}

}  // namespace
