// The 3-D bar block in chart files: record 119 with its face styles (120) written by the engine
// and read back, stored counts against the chart's lists, the damaged forms and the layout of
// version 4. The old-version cases check the format tables, not files made by an earlier release.
#include <gtest/gtest.h>

#include "files_test_support.h"

namespace {

using namespace filetest;

// Charts a and b play writer and reader: a test either fills a and saves it, or builds a file by
// hand, then reads it into b and checks the bar block. Before a read, b needs its chart type in
// the header and its three face lists allocated, because the lists' size limits how many stored
// faces are kept. Lists does that allocation and ReadIntoB sets the type and answers the reader's
// status. The lists belong to the charts' blocks until TearDown releases them.
constexpr render::ChartType kBar3d = render::ChartType::Bars3d;

// Face lists of n styles each, as the chart built on the data holds them; style i of list g has
// colour 10 g + i.
void Lists(render::Bar3dTypeBlockRec& b, int32_t n) {
    // Numbered in the order frontBack, sides, bottomTop, which is not the order of the faces in a
    // file: with n = 4 the last style of bottomTop gets 10 * 2 + 3 = 23.
    int32_t g = 0;
    for (render::Bar3dFaceGroupRec* list : {&b.frontBack, &b.sides, &b.bottomTop}) {
        // Dropping the earlier array first lets a test call this again on the same chart, as the
        // loop over damaged files does.
        util::MemFree(list->styles);
        list->styles = static_cast<render::StyleItemRec*>(util::MemAlloc(sizeof(render::StyleItemRec) * n));
        for (int32_t i = 0; i < n; ++i) list->styles[i] = render::StyleItemRec{10 * g + i, 0, 1, 1, 1};
        list->styleCount = n;
        ++g;
    }
}

// The counts stay as they were, so a list must not be walked by its styleCount after this.
void FreeLists(render::Bar3dTypeBlockRec& b) {
    for (render::Bar3dFaceGroupRec* list : {&b.frontBack, &b.sides, &b.bottomTop}) {
        util::MemFree(list->styles);
        list->styles = nullptr;
    }
}

cf::Record Face(int32_t colour) {
    std::string style(20, '\0');
    // The colour fills only the lowest byte of the style's first field, so it has to fit in one
    // byte.
    style[0] = static_cast<char>(colour);
    return cf::Record(120).BlockBytes("style", style);
}

// The records 103, 109, 109 that follow a block 119.
void AxesBehind(cf::ChartFile& f, int32_t version = 9) {
    f.Add(cf::Record(103, version)).Add(cf::Record(109, version)).Add(cf::Record(109, version));
}

class Bar3dBlock : public ::testing::Test {
protected:
    // Runs before the contexts are destroyed, and also after an ASSERT has ended a test early.
    void TearDown() override {
        FreeLists(a->typeBlock->bar3d);
        FreeLists(b->typeBlock->bar3d);
    }
    int32_t ReadIntoB(const cf::ChartFile& f) {
        const std::string path = dir_.File("bars.cht");
        // EXPECT rather than ASSERT, since the ASSERT macros return without a value and cannot
        // stand in a function that answers one.
        EXPECT_TRUE(cf::WriteFile(path, f.Build()));
        b->header->chartType = kBar3d;
        return ReadChartFile(path, *b);
    }
    CurrentMatrix matrix_{3, 4};
    support::ScratchFolder dir_;
    Context a, b;
};

TEST_F(Bar3dBlock, FourStylesAListTravelAsTwelveFaces) {
    a->header->chartType = b->header->chartType = kBar3d;
    render::Bar3dTypeBlockRec& bars = a->typeBlock->bar3d;
    Lists(bars, 4);
    bars.origin = 2.5f;
    bars.originFlag = 1;
    bars.gapFraction = 0.3f;
    // Six styles a list in b, so the count of 4 checked below can only come from the file.
    Lists(b->typeBlock->bar3d, 6);
    const std::string path = dir_.File("bars.cht");
    ASSERT_EQ(WriteChartFile(path, *a), 0);
    ASSERT_EQ(ReadChartFile(path, *b), 0);
    const render::Bar3dTypeBlockRec& r = b->typeBlock->bar3d;
    EXPECT_EQ(r.origin, 2.5f);
    EXPECT_EQ(r.originFlag, 1);
    EXPECT_EQ(r.gapFraction, 0.3f);
    int32_t g = 0;
    for (const render::Bar3dFaceGroupRec* list : {&r.frontBack, &r.sides, &r.bottomTop}) {
        EXPECT_EQ(list->styleCount, 4);
        for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(list->styles[i].color, 10 * g + i);
        ++g;
    }
}

TEST_F(Bar3dBlock, TheFacesComeThirdListFirst) {
    // An n of 1 means one face for each of the three lists. Lists gave b the colours 0, 10 and 20,
    // so 30 to 32 must have been read.
    cf::ChartFile f = FileWith(kBar3d, {cf::Record(119).Long("n", 1), Face(30), Face(31), Face(32)});
    AxesBehind(f);
    Lists(b->typeBlock->bar3d, 1);
    ASSERT_EQ(ReadIntoB(f), 0);
    EXPECT_EQ(b->typeBlock->bar3d.bottomTop.styles[0].color, 30);
    EXPECT_EQ(b->typeBlock->bar3d.frontBack.styles[0].color, 31);
    EXPECT_EQ(b->typeBlock->bar3d.sides.styles[0].color, 32);
}

TEST_F(Bar3dBlock, StoredFacesPastTheListsAreReadAndDropped) {
    cf::ChartFile f = FileWith(kBar3d, {cf::Record(119).Long("n", 3)});
    // Three lists of three: 40 to 42 go to bottomTop, 43 to 45 to frontBack, 46 to 48 to sides.
    // Lists of two keep the first two of each run, so 42, 45 and 48 are dropped.
    for (int32_t i = 0; i < 9; ++i) f.Add(Face(40 + i));
    AxesBehind(f);
    // A record behind the block shows that the dropped faces were still consumed: its 77 arrives
    // only if the reader is in step.
    f.Add(cf::Record(112).Long("state", 77));
    Lists(b->typeBlock->bar3d, 2);
    ASSERT_EQ(ReadIntoB(f), 0);
    const render::Bar3dTypeBlockRec& r = b->typeBlock->bar3d;
    EXPECT_EQ(r.bottomTop.styleCount, 2);
    EXPECT_EQ(r.bottomTop.styles[1].color, 41);
    EXPECT_EQ(r.frontBack.styles[0].color, 43);
    EXPECT_EQ(r.sides.styles[1].color, 47);
    EXPECT_EQ(b->legend->legendState, 77);
}

TEST_F(Bar3dBlock, DamagedBlocksStopTheRead) {
    struct Case {
        const char* what;
        cf::ChartFile file;
        int32_t status;
    };
    // A declared length of 20 includes the 8-byte record header, which leaves 12 bytes of fields,
    // and n starts at offset 12.
    const Case cases[] = {
        {"a negative count", FileWith(kBar3d, {cf::Record(119).Long("n", -1)}), files::kFileTooLong},
        {"faces past one block", FileWith(kBar3d, {cf::Record(119).Long("n", 800)}), files::kFileTooLong},
        {"a 119 cut short", FileWith(kBar3d, {cf::Record(119).DeclaredLength(20)}), files::kFileTooLong},
        {"two faces of three", FileWith(kBar3d, {cf::Record(119).Long("n", 1), Face(1), Face(2)}), files::kFileEnded},
        {"a 121 among the faces", FileWith(kBar3d, {cf::Record(119).Long("n", 1), Face(1), cf::Record(121)}),
         files::kFileWrongTag},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Lists(b->typeBlock->bar3d, 2);
        EXPECT_EQ(ReadIntoB(k.file), k.status);
    }
}

TEST_F(Bar3dBlock, VersionFourSkipsItsFloatsAndKeepsTheOrigin) {
    cf::Record old(119, 4);
    // The 9s sit in fields the reader must pass over; one taken by mistake would show up in the
    // origin or the spacing checked below.
    old.Float("float0", 9).Float("float3", 9).Float("gap", 0.4f).Long("long20", 9).Long("n", 2);
    cf::ChartFile f = FileWith(kBar3d, {old}, 4);
    for (int32_t i = 0; i < 6; ++i) f.Add(Face(50 + i));
    AxesBehind(f, 4);
    Lists(b->typeBlock->bar3d, 2);
    // Set before the read because this layout brings no origin: both values must come through
    // untouched.
    b->typeBlock->bar3d.origin = 1.5f;
    b->typeBlock->bar3d.originFlag = 1;
    ASSERT_EQ(ReadIntoB(f), 0);
    const render::Bar3dTypeBlockRec& r = b->typeBlock->bar3d;
    EXPECT_EQ(r.gapFraction, 0.4f);
    EXPECT_EQ(r.origin, 1.5f);
    EXPECT_EQ(r.originFlag, 1);
    EXPECT_EQ(r.sides.styles[1].color, 55);
    for (float s : r.spacing) EXPECT_EQ(s, 0.0f);
}

}  // namespace
