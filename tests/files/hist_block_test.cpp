// The histogram block in chart files: record 106 with its interval bounds written by the engine
// and read back, its size limits, the tri-state rule at 24, the damaged forms and the layouts of
// versions 1 to 8. The old-version cases check the format tables, not files made by an earlier
// release.
#include <gtest/gtest.h>

#include <cstdio>

#include "files/chart_file_stream.h"
#include "files/hist_block_file_internal.h"
#include "files_test_support.h"

namespace {

using namespace filetest;

constexpr render::ChartType kHistogram = render::ChartType::Histogram;

// Bounds of n intervals of width 1 from `low`, as the chart built on the data holds them.
void Bounds(render::HistTypeBlockRec& b, int32_t n, float low = 0) {
    // The old array goes first, so a test can call this again on one block, as SizesAtTheLimits
    // does. With n at 0 the pointer becomes null and both counts 0.
    util::MemFree(b.bounds);
    // Eight bytes an interval: a lower and an upper bound, four bytes each.
    b.bounds = n > 0 ? static_cast<float*>(util::MemAlloc(8 * static_cast<size_t>(n))) : nullptr;
    // Lower bounds sit at even places, upper ones at odd. Three intervals from 10 give 10, 11, 11,
    // 12, 12, 13.
    for (int32_t i = 0; i < n; ++i) b.bounds[2 * i] = low + i, b.bounds[2 * i + 1] = low + i + 1;
    b.boundsCapacity = b.intervalCount = n;
}

// Clears the pointer but leaves both counts, so the block must not be read as holding intervals
// afterwards.
void FreeBounds(render::HistTypeBlockRec& b) {
    util::MemFree(b.bounds);
    b.bounds = nullptr;
}

// The bytes one call of the block writer writes, and its status.
cf::Bytes Written(const render::HistTypeBlockRec& b, int32_t* status) {
    // The block writer takes no file argument; it writes to the stream set here. The file starts
    // empty, so the position after the call is the number of bytes written, 0 for a refused block.
    FILE* f = std::tmpfile();
    files::ChartFileSetWriteStream(f);
    files::ChartFileWriteHistogramBlock(b, status);
    const long size = std::ftell(f);
    cf::Bytes bytes(static_cast<size_t>(size));
    std::rewind(f);
    // A short read gives an empty result, which the size checks of the callers then report.
    if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
    // The engine's stream is reset before the file closes, so that no later write can reach a
    // closed file.
    files::ChartFileSetWriteStream(nullptr);
    std::fclose(f);
    return bytes;
}

// Loads the four bytes from `at` on without a range check; the caller makes sure that they exist.
int32_t LongAt(const cf::Bytes& b, size_t at) { return files::LoadLong(b.data() + at); }

// Packs the floats as the pool of record 106 holds them: two floats, eight bytes, make one
// interval. {1, 2, 2, 4} is the 16 bytes of the intervals 1 to 2 and 2 to 4.
cf::Bytes Doubles(std::initializer_list<float> pairs) {
    cf::Bytes out;
    for (float v : pairs) {
        uint8_t b[4];
        files::StoreFloat(b, v);
        out.insert(out.end(), b, b + 4);
    }
    return out;
}

// Context a is the chart that gets written and b the one read into. The bounds of both are
// released in TearDown, while the contexts still exist; the members are destroyed only after it.
class HistBlock : public ::testing::Test {
protected:
    void TearDown() override {
        FreeBounds(a->typeBlock->hist);
        FreeBounds(b->typeBlock->hist);
    }
    // Writes the file and reads it into b, a histogram.
    int32_t ReadIntoB(const cf::ChartFile& f) {
        const std::string path = dir_.File("hist.cht");
        EXPECT_TRUE(cf::WriteFile(path, f.Build()));
        // ReadChartFile does not pass the type from the file's header on to the context, so it has
        // to be set here.
        b->header->chartType = kHistogram;
        return ReadChartFile(path, *b);
    }
    CurrentMatrix matrix_{6, 1};
    support::ScratchFolder dir_;
    Context a, b;
};

TEST_F(HistBlock, TheBlockAndItsBoundsTravel) {
    a->header->chartType = b->header->chartType = kHistogram;
    render::HistTypeBlockRec& h = a->typeBlock->hist;
    Bounds(h, 3, 10);
    // The last upper bound moves from 13 to 12.5. Intervals of unequal width show that the stored
    // bounds come back, not ones worked out again from a start and a width.
    h.bounds[5] = 12.5f;
    h.barMargin = 0.25f;
    h.density = 1;
    h.showNormalCurve = 1;
    h.curveStyle.color = 4;
    h.barStyle.fillColor = 6;
    h.showBarLabels = 1;
    h.barLabelStyle.textSize = 11;
    h.showLabelBoxes = 1;
    h.labelBoxStyle.fillPattern = 2;
    h.showStats = 0;
    h.statsStyle.justification = 2;
    h.labelPosition = 1;
    h.caseWeighting = 2;
    h.fixedCountChoice = 1;
    // The target starts with five intervals, so both counts and the array must be replaced for the
    // checks for 3 to hold.
    Bounds(b->typeBlock->hist, 5);
    // Both charts hold 2 here because fixedCountChoice is taken from the file only when the two
    // sides agree on 2; otherwise it would read back as 0.
    b->typeBlock->hist.caseWeighting = 2;
    const std::string path = dir_.File("hist.cht");
    ASSERT_EQ(WriteChartFile(path, *a), 0);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::HistTypeBlockRec& r = b->typeBlock->hist;
    EXPECT_EQ(r.intervalCount, 3);
    EXPECT_EQ(r.boundsCapacity, 3);
    ASSERT_NE(r.bounds, nullptr);
    EXPECT_EQ(r.bounds[0], 10.0f);
    EXPECT_EQ(r.bounds[4], 12.0f);
    EXPECT_EQ(r.bounds[5], 12.5f);
    EXPECT_EQ(r.barMargin, 0.25f);
    EXPECT_EQ(r.density, 1);
    EXPECT_EQ(r.showNormalCurve, 1);
    EXPECT_EQ(r.curveStyle.color, 4);
    EXPECT_EQ(r.barStyle.fillColor, 6);
    EXPECT_EQ(r.showBarLabels, 1);
    EXPECT_EQ(r.barLabelStyle.textSize, 11);
    EXPECT_EQ(r.showLabelBoxes, 1);
    EXPECT_EQ(r.labelBoxStyle.fillPattern, 2);
    EXPECT_EQ(r.showStats, 0);
    EXPECT_EQ(r.statsStyle.justification, 2);
    EXPECT_EQ(r.labelPosition, 1);
    EXPECT_EQ(r.fixedCountChoice, 1);
}

TEST_F(HistBlock, SizesAtTheLimits) {
    render::HistTypeBlockRec& h = a->typeBlock->hist;
    int32_t status = -1;
    // No bounds: length 261, and it reads back empty.
    cf::Bytes empty = Written(h, &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(empty.size(), 261u);
    EXPECT_EQ(LongAt(empty, 0), 261);
    EXPECT_EQ(LongAt(empty, 4), 106);
    EXPECT_EQ(LongAt(empty, 8), 0);
    Bounds(b->typeBlock->hist, 4);
    // The record goes straight to the block reader, with no file around it. The four intervals set
    // before must be gone afterwards, pointer and counts alike.
    files::ChartFileReadHistogramBlock(b->typeBlock->hist, empty, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(b->typeBlock->hist.bounds, nullptr);
    EXPECT_EQ(b->typeBlock->hist.intervalCount, 0);
    EXPECT_EQ(b->typeBlock->hist.boundsCapacity, 0);
    // 8092 intervals are the most one record holds (64997 bytes); one more is refused unwritten.
    Bounds(h, 8092);
    // 261 fixed bytes and 8092 times 8 make 64997; with 8093 intervals the record would need
    // 65005.
    const cf::Bytes largest = Written(h, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(largest.size(), 64997u);
    Bounds(h, 8093);
    EXPECT_TRUE(Written(h, &status).empty());
    EXPECT_EQ(status, files::kFileTooLong);
}

TEST_F(HistBlock, TheLongAt24GoesWithTheTriStateOption) {
    struct Case {
        int32_t built, stored, choice;
    };
    // The stored choice 7 survives only if chart and file both hold 2. With 1 in the chart and 2
    // in the file, or 4 and 1, it becomes 0, while caseWeighting takes the file's value in each
    // case.
    for (const Case k : {Case{2, 2, 7}, Case{1, 2, 0}, Case{4, 1, 0}}) {
        SCOPED_TRACE(k.built * 10 + k.stored);
        Context c;
        c->header->chartType = kHistogram;
        c->typeBlock->hist.caseWeighting = k.built;
        const cf::Record block = cf::Record(106).Long("choice", 7).Long("triState", k.stored);
        const std::string path = dir_.File("tri.cht");
        ASSERT_TRUE(cf::WriteFile(path, FileWith(kHistogram, {block}).Build()));
        ASSERT_EQ(ReadChartFile(path, *c), 0);
        EXPECT_EQ(c->typeBlock->hist.fixedCountChoice, k.choice);
        EXPECT_EQ(c->typeBlock->hist.caseWeighting, k.stored);
        // This context is local to the round, so TearDown does not reach its bounds.
        FreeBounds(c->typeBlock->hist);
    }
}

TEST_F(HistBlock, DamagedBlocksStopTheRead) {
    struct Case {
        const char* what;
        cf::Record block;
    };
    // Each record breaks one rule. Two intervals need 16 bytes where the pool has 12; 8126
    // intervals need 65008 bytes by themselves; a declared length of 200 is less than the 261
    // bytes of the fixed part.
    const Case cases[] = {
        {"a negative count", cf::Record(106).Long("n", -1)},
        {"bounds past the pool", cf::Record(106).Long("n", 2).PoolBytes(Doubles({1, 2, 3}))},
        {"bounds at an offset past the pool", cf::Record(106).Long("n", 1).Long("offset", 2).PoolBytes(Doubles({1, 2}))},
        {"a negative offset", cf::Record(106).Long("n", 1).Long("offset", -8).PoolBytes(Doubles({1, 2}))},
        {"bounds past one block", cf::Record(106).Long("n", 8126)},
        {"a statistics text outside the pool", cf::Record(106).RawDescriptor("stats", 4, 0)},
        {"a 106 cut short", cf::Record(106).DeclaredLength(200)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Marks for the checks below: two intervals and a showStats of 5. Both must outlast the
        // refusal, so the reader has to test the whole record before it stores a field or frees
        // the old bounds.
        Bounds(b->typeBlock->hist, 2);
        b->typeBlock->hist.showStats = 5;
        cf::ChartFile f = FileWith(kHistogram, {k.block});
        EXPECT_EQ(ReadIntoB(f), files::kFileTooLong);
        EXPECT_EQ(b->typeBlock->hist.intervalCount, 2);
        EXPECT_EQ(b->typeBlock->hist.showStats, 5);
    }
}

TEST_F(HistBlock, OlderLayouts) {
    // Versions 2 to 8: no long at 248, the pool from 248 on; both counts get n.
    b->typeBlock->hist.curveParam.interpolation = 4;
    // Five intervals beforehand, so that a count left alone would show as 5.
    Bounds(b->typeBlock->hist, 5);
    cf::Record v5 = cf::Record(106, 5).Long("n", 2).Long("float12", 0).PoolBytes(Doubles({1, 2, 2, 4}));
    // The first value is the colour and the last argument the flag: they arrive as
    // curveStyle.color 3 and showNormalCurve 1. The interpolation set above must come through the
    // read unchanged.
    v5.Attr("curve", {3, 0, 0, 1, 1}, 1);
    EXPECT_EQ(v5.PoolStart(), 248);
    ASSERT_EQ(ReadIntoB(FileWith(kHistogram, {v5}, 5)), 0);
    // A reference, so the checks after the second read see the new state of the same block.
    const render::HistTypeBlockRec& r = b->typeBlock->hist;
    EXPECT_EQ(r.intervalCount, 2);
    EXPECT_EQ(r.boundsCapacity, 2);
    EXPECT_EQ(r.bounds[3], 4.0f);
    EXPECT_EQ(r.showNormalCurve, 1);
    EXPECT_EQ(r.curveStyle.color, 3);
    EXPECT_EQ(r.curveParam.interpolation, 4);
    // Version 1 sets the first count only: the bounds keep room for the second.
    Bounds(b->typeBlock->hist, 5);
    ASSERT_EQ(ReadIntoB(FileWith(kHistogram, {cf::Record(106, 1).Long("n", 2).PoolBytes(Doubles({1, 2, 2, 4}))}, 1)), 0);
    EXPECT_EQ(r.intervalCount, 2);
    EXPECT_EQ(r.boundsCapacity, 5);
    EXPECT_EQ(r.bounds[3], 4.0f);
    // This place held 5 before the read. Room for five intervals is ten floats, the file fills
    // four of them, and the rest must be 0 rather than old contents.
    EXPECT_EQ(r.bounds[9], 0.0f);
}

}  // namespace
