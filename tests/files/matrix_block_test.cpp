// The scatterplot-matrix block in chart files: record 110 with its names, axes (103, 104) and
// panels (107) written by the engine and read back, stored counts against the chart's arrays, the
// damaged forms and the layout of version 1. The old-version cases check the format tables, not
// files made by an earlier release.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "charts/scatter/smatrix_builder_internal.h"
#include "files_test_support.h"

namespace {

using namespace filetest;

constexpr render::ChartType kMatrix = render::ChartType::ScatterMatrix;

// Takes zeroed memory from the engine's allocator, so that SmatrixFree can release it. No
// constructor runs: T must be a type for which all zero bytes are a valid start.
template <class T>
T* Array(int32_t n) {
    T* p = static_cast<T*>(util::MemAlloc(sizeof(T) * static_cast<size_t>(n)));
    std::memset(static_cast<void*>(p), 0, sizeof(T) * static_cast<size_t>(n));
    return p;
}

// The arrays of a square matrix of n variables named "v0", "v1", ..., as the chart built on the
// data holds them (freed by SmatrixFree).
void Square(render::SmatrixTypeBlockRec& t, int32_t n) {
    // Overwrites the pointers without freeing what they held, so a block that already has arrays
    // must go through SmatrixFree first.
    t.kind = 1;
    t.xCount = t.yCount = n;
    t.panelCount = t.panelBlockCount = n * n;
    t.xAxes = Array<render::ScaleAxisRec*>(n);
    t.yAxes = Array<render::HorizAxisRec*>(n);
    t.xNames = Array<char*>(n);
    // One array serves both directions of a square matrix. A name changed through xNames changes
    // in yNames too, and the array must be freed once only.
    t.yNames = t.xNames;
    for (int32_t i = 0; i < n; ++i) {
        t.xAxes[i] = Array<render::ScaleAxisRec>(1);
        t.yAxes[i] = Array<render::HorizAxisRec>(1);
        // Room for 20 characters and the closing zero; tests that copy a name in must stay within
        // that.
        t.xNames[i] = Array<char>(21);
        std::strcpy(t.xNames[i], ("v" + std::to_string(i)).c_str());
    }
    t.panels = Array<render::ChartTypeBlockRec*>(n * n);
    for (int32_t p = 0; p < n * n; ++p) t.panels[p] = Array<render::ChartTypeBlockRec>(1);
}

// Puts the names into the record's numbered slots in the order given, the X names first and the Y
// names behind them. The record is taken by value, so the caller's own stays as it was.
cf::Record Names(cf::Record r, std::initializer_list<const char*> names) {
    int32_t i = 0;
    for (const char* name : names) r.InlineCounted(i++, name);
    return r;
}

// Context a is written and b is read into. TearDown frees both matrices even when a test built
// only one, so it relies on SmatrixFree accepting a block that never got arrays.
class MatrixBlock : public ::testing::Test {
protected:
    void TearDown() override {
        charts::scatter::SmatrixFree(a->typeBlock->smatrix);
        charts::scatter::SmatrixFree(b->typeBlock->smatrix);
    }
    int32_t ReadIntoB(const cf::ChartFile& f) {
        const std::string path = dir_.File("matrix.cht");
        EXPECT_TRUE(cf::WriteFile(path, f.Build()));
        b->header->chartType = kMatrix;
        return ReadChartFile(path, *b);
    }
    CurrentMatrix matrix_{6, 3};
    support::ScratchFolder dir_;
    Context a, b;
};

TEST_F(MatrixBlock, NamesAxesAndPanelsTravelAndOneNameArrayServesBoth) {
    a->header->chartType = b->header->chartType = kMatrix;
    render::SmatrixTypeBlockRec& t = a->typeBlock->smatrix;
    Square(t, 3);
    std::strcpy(t.xNames[1], "weight");
    t.lowerHalf = 1;
    t.namesShown = 0;
    t.nameStyle.textSize = 9;
    // The marks sit at different places in the axis and panel arrays, so an entry read into the
    // wrong slot shows up.
    t.xAxes[2]->smax = 40;
    t.yAxes[1]->smin = -5;
    t.panels[5]->scatter.fitLineOn = 1;
    // The target needs its arrays before the read: the reader fills what the chart has and does
    // not size the arrays by the file.
    Square(b->typeBlock->smatrix, 3);
    const std::string path = dir_.File("matrix.cht");
    ASSERT_EQ(WriteChartFile(path, *a), 0);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::SmatrixTypeBlockRec& r = b->typeBlock->smatrix;
    EXPECT_STREQ(r.xNames[1], "weight");
    // Compares the pointers, not the texts: the read must not give the Y direction an array of its
    // own.
    EXPECT_EQ(r.yNames, r.xNames);
    EXPECT_EQ(r.lowerHalf, 1);
    EXPECT_EQ(r.namesShown, 0);
    EXPECT_EQ(r.nameStyle.textSize, 9);
    EXPECT_EQ(r.xAxes[2]->smax, 40.0f);
    EXPECT_EQ(r.yAxes[1]->smin, -5.0f);
    EXPECT_EQ(r.panels[5]->scatter.fitLineOn, 1);
    // The neighbour of the marked panel is still 0, which rules out a shift by one or a flag set
    // on several panels.
    EXPECT_EQ(r.panels[4]->scatter.fitLineOn, 0);
}

TEST_F(MatrixBlock, StoredEntriesPastTheChartsArraysAreReadAndDropped) {
    // Three X and Y variables and nine panels stored for a chart of two variables.
    cf::ChartFile f = FileWith(kMatrix, {Names(cf::Record(110).Long("shared", 1).Long("r", 3).Long("c", 3).Long("panels", 9),
                                               {"alpha", "beta", "gamma", "", "", ""})});
    // The followers come in a fixed order: an axis 103 for each X variable, a 104 for each Y
    // variable, then the panels. Each panel here is a 107 with one subgroup, followed by its 115.
    for (int32_t i = 0; i < 3; ++i) f.Add(cf::Record(103));
    for (int32_t i = 0; i < 3; ++i) f.Add(cf::Record(104));
    for (int32_t i = 0; i < 9; ++i) f.Add(cf::Record(107).Long("subgroups", 1)).Add(cf::Record(115));
    // A record behind all the followers. Its 77 arrives only if the surplus axes and panels were
    // taken from the file too, not just left out of the chart.
    f.Add(cf::Record(112).Long("state", 77));
    Square(b->typeBlock->smatrix, 2);
    ASSERT_EQ(ReadIntoB(f), 0);
    const render::SmatrixTypeBlockRec& r = b->typeBlock->smatrix;
    EXPECT_EQ(r.xCount, 2);
    // Two by two panels, as the chart was built, not the nine of the file.
    EXPECT_EQ(r.panelBlockCount, 4);
    EXPECT_STREQ(r.xNames[1], "beta");
    EXPECT_EQ(b->legend->legendState, 77);
}

TEST_F(MatrixBlock, DamagedBlocksStopTheRead) {
    struct Case {
        const char* what;
        cf::ChartFile file;
        int32_t status;
    };
    // Two kinds of failure: a 110 that is itself damaged gives kFileTooLong, while a sound one
    // with a bad follower gives kFileEnded if the file stops there or kFileWrongTag if another
    // record stands in its place.
    const Case cases[] = {
        {"a negative X count", FileWith(kMatrix, {cf::Record(110).Long("r", -1)}), files::kFileTooLong},
        {"a negative panel count", FileWith(kMatrix, {cf::Record(110).Long("panels", -2)}), files::kFileTooLong},
        {"panels past one block", FileWith(kMatrix, {cf::Record(110).Long("panels", 16251)}), files::kFileTooLong},
        {"names outside the record", FileWith(kMatrix, {cf::Record(110).Long("r", 2).Long("c", 2)}), files::kFileTooLong},
        {"a name outside the pool",
         FileWith(kMatrix, {Names(cf::Record(110).Long("r", 1), {"x"}).DeclaredLength(8 + 100)}), files::kFileTooLong},
        {"a 110 cut short", FileWith(kMatrix, {cf::Record(110).DeclaredLength(50)}), files::kFileTooLong},
        {"an X axis missing", FileWith(kMatrix, {Names(cf::Record(110).Long("r", 1), {"x"})}), files::kFileEnded},
        {"a 104 for an X axis", FileWith(kMatrix, {Names(cf::Record(110).Long("r", 1), {"x"}), cf::Record(104)}),
         files::kFileWrongTag},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each round starts with fresh arrays, since a case with a sound 110 can leave its "x" in
        // place of "v0". The free comes first because Square would lose the old pointers.
        charts::scatter::SmatrixFree(b->typeBlock->smatrix);
        Square(b->typeBlock->smatrix, 2);
        EXPECT_EQ(ReadIntoB(k.file), k.status);
        // A refused block stores nothing; a missing follower leaves what was read before it.
        if (k.status == files::kFileTooLong) {
            EXPECT_STREQ(b->typeBlock->smatrix.xNames[0], "v0");
        }
    }
}

TEST_F(MatrixBlock, VersionOneHoldsItsNamesFrom88) {
    // Two X and three Y variables: names at 88 to 127, the pool at 128.
    const cf::Record block = Names(cf::Record(110, 1).Long("r", 2).Long("c", 3), {"a1", "b22", "", "", ""});
    // Five name slots of eight bytes take 40 bytes, and 88 and 40 make 128.
    EXPECT_EQ(block.PoolStart(), 128);
    cf::ChartFile f = FileWith(kMatrix, {block}, 1);
    for (int32_t i = 0; i < 2; ++i) f.Add(cf::Record(103, 1));
    for (int32_t i = 0; i < 3; ++i) f.Add(cf::Record(104, 1));
    // The chart has two Y variables and the file three, so the last 104 and its name have no place
    // in the chart and are dropped.
    Square(b->typeBlock->smatrix, 2);
    // Set before the read and checked after it: reading a version-1 block must leave this field as
    // it was.
    b->typeBlock->smatrix.spare2[1] = 6;
    ASSERT_EQ(ReadIntoB(f), 0);
    EXPECT_STREQ(b->typeBlock->smatrix.xNames[0], "a1");
    EXPECT_STREQ(b->typeBlock->smatrix.xNames[1], "b22");
    EXPECT_EQ(b->typeBlock->smatrix.spare2[1], 6);
}

}  // namespace
