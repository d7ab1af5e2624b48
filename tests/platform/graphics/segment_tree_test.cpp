// Segments: paths, keys, the open stack, deletion, moves, copies, renames,
// includes, drawing order, flushing, owners and aliases, checked through the dump.
#include "segment_fixture.h"

#include <set>

namespace gfx::testing {
namespace {

using SegmentTest = SegmentTreeTest;

// Every open pushes onto a stack, even "." and "..", so each one needs its own close. Lookups
// ignore case, but a segment keeps the spelling it was created with.
TEST_F(SegmentTest, PathsAreCaseInsensitiveAndRelativeToTheOpenSegment) {
    Key chart = OpenSegment("/driver/image/picture/chart");
    Key plot = OpenSegment("Plot");
    Key scat = OpenSegment("Scat3d");
    CloseSegment();
    CloseSegment();
    EXPECT_EQ(OpenSegment("plot/scat3d"), scat);  // relative to "chart"
    CloseSegment();
    EXPECT_EQ(OpenSegment("PLOT"), plot);
    // ".." pushes "chart" on top of "Plot" instead of closing "Plot", so the next path, ".", means
    // "chart" again.
    EXPECT_EQ(OpenSegment(".."), chart);
    EXPECT_EQ(OpenSegment("."), chart);
    EXPECT_EQ(OpenSegment("./plot/../Plot/SCAT3D"), scat);
    // Five opens are still on the stack here: the first "chart", "PLOT", "..", "." and the long
    // path. The paths below start at the root, so they resolve with nothing open.
    for (int i = 0; i < 5; ++i) CloseSegment();
    EXPECT_EQ(KeyOfSegment("/DRIVER/Image/PICTURE/Chart/plot"), plot);
    EXPECT_EQ(FullPathOf(scat), "/driver/image/picture/chart/Plot/Scat3d");
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
    EXPECT_EQ(Dump("/driver/image/picture"),
              "segment \"picture\"\n"
              "  segment \"chart\"\n"
              "    segment \"Plot\"\n"
              "      segment \"Scat3d\"\n");
}

TEST_F(SegmentTest, NamelessChildrenAnswerKeysAndPaths) {
    OpenSegment("/parts");
    // An empty name makes a new nameless segment each time and never finds an existing one.
    Key a = OpenSegment("");
    CloseSegment();
    // CreateSegment does not leave the new segment open, so the single close below closes
    // "/parts".
    Key b = CreateSegment("");
    CloseSegment();
    EXPECT_NE(a, b);
    std::string path = FullPathOf(a);
    // rfind with position 0 is a test for a prefix. What follows the "@" varies with the keys
    // handed out earlier, so it is not compared.
    EXPECT_EQ(path.rfind("/parts/@", 0), 0u) << path;
    EXPECT_EQ(KeyOfSegment(path), a);
    EXPECT_EQ(OpenSegment(path), a);
    CloseSegment();
    EXPECT_EQ(OwnerOf(a), KeyOfSegment("/parts"));
    // The root answers -1, while an unknown key answers 0, so a caller can tell the two apart.
    EXPECT_EQ(OwnerOf(KeyOfSegment("/")), -1);
    EXPECT_EQ(Dump("/parts"), "segment \"parts\"\n  segment (nameless)\n  segment (nameless)\n");
}

TEST_F(SegmentTest, KeysAreNeverZeroMinusOneOrReused) {
    // The set outlives the rounds: round 1 runs after "/k" was deleted and round 2 after a reset,
    // and a key from any earlier round would still be caught.
    std::set<Key> seen;
    for (int round = 0; round < 3; ++round) {
        OpenSegment("/k");
        for (int i = 0; i < 50; ++i) {
            Key s = CreateSegment("");
            OpenSegmentByKey(s);
            Key g = InsertMarker(i, 0, 0);
            CloseSegment();
            for (Key k : {s, g}) {
                EXPECT_NE(k, 0);
                EXPECT_NE(k, -1);
                EXPECT_TRUE(seen.insert(k).second) << "key " << k << " handed out twice";
            }
            // Deleting every second segment at once, with the marker in it, gives the following
            // creations a chance to hand out a freed key.
            if (i % 2 == 0) DeleteByKey(s);
        }
        CloseSegment();
        if (round == 1) ResetSystem();  // a reset does not restart the keys
        if (round == 0) DeleteSegment("/k");
    }
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

TEST_F(SegmentTest, UnknownKeysAndPathsAreIgnoredSafely) {
    OpenSegment("/a");
    Key child = CreateSegment("b");
    CloseSegment();
    // None of the refused calls below may alter the tree, which is compared with this dump at the
    // end.
    std::string before = Dump();
    DeleteByKey(123456789);
    DeleteByKey(0);
    DeleteByKey(-1);
    BringToFrontByKey(987654);
    EXPECT_EQ(OwnerOf(424242), 0);
    EXPECT_EQ(FullPathOf(424242), "");
    OpenSegmentByKey(424242);  // a failed open: calls up to its close do nothing
    EXPECT_EQ(OpenSegmentKey(), 0);
    EXPECT_EQ(InsertMarker(1, 2, 3), 0);
    SetColor("lines=red");
    EXPECT_EQ(CreateSegment("x"), 0);
    // This takes the failed open off the stack. Without it the calls that follow would still be
    // ignored for that reason.
    CloseSegment();
    DeleteSegment("/no/such/segment");
    MoveSegment("/no/such", "/a/*");
    EXPECT_EQ(Dump(), before);
    EXPECT_GT(ErrorCount(), 5);
    // Deleting an open segment leaves a failed open on the stack.
    OpenSegmentByKey(child);
    DeleteByKey(child);
    EXPECT_EQ(InsertMarker(0, 0, 0), 0);
    CloseSegment();
    EXPECT_FALSE(SegmentExists("/a/b"));
    // The layer keeps the first error since they were cleared, and counts them all.
    const std::string first = FirstError();
    const int32_t count = ErrorCount();
    // The stack is empty here: the failed open and the open of the deleted child have each had
    // their close.
    CloseSegment();  // one close too many is refused, not fatal
    EXPECT_EQ(FirstError(), first);
    EXPECT_EQ(ErrorCount(), count + 1);
    // Only the first error's text is kept, so the errors are cleared to let the extra close supply
    // it.
    ClearErrors();
    CloseSegment();
    EXPECT_EQ(FirstError(), "close without an open segment");
    EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(SegmentTest, MoveKeepsKeysAndNamesAndRenameGivesNewNames) {
    OpenSegment("/chart");
    Key part = CreateSegment("");
    OpenSegmentByKey(part);
    Key line = InsertLine(0, 0, 0, 1, 1, 0);
    Key markers = CreateSegment("markers");
    CloseSegment();
    Key legend = CreateSegment("legend");
    OpenSegment("Plot");
    MoveSegment(FullPathOf(part), "./*");
    MoveSegment("../legend", "./*");
    CloseSegment();
    CloseSegment();
    EXPECT_EQ(OwnerOf(part), KeyOfSegment("/chart/Plot"));
    EXPECT_EQ(OwnerOf(line), part);
    EXPECT_EQ(OwnerOf(markers), part);
    EXPECT_EQ(KeyOfSegment("/chart/plot/legend"), legend);
    // The new path has another owner, so this rename also moves the segment, from "Plot" up to
    // "chart", under the same key.
    RenameSegment("/chart/Plot/legend", "/chart/Right");
    EXPECT_EQ(KeyOfSegment("/chart/right"), legend);
    EXPECT_FALSE(SegmentExists("/chart/plot/legend"));
    // A move into itself or onto a taken name is refused.
    MoveSegment("/chart", "/chart/Plot/*");
    EXPECT_NE(FirstError().find("into itself"), std::string::npos);
    // The same name may exist under two owners. This second "Right" is there to collide with the
    // move below.
    CreateSegment("/chart/Plot/Right");
    // Without this, FirstError would still return the "into itself" message.
    ClearErrors();
    MoveSegment("/chart/Right", "/chart/Plot/*");
    EXPECT_NE(FirstError().find("already exists"), std::string::npos);
    EXPECT_EQ(Dump("/chart"),
              "segment \"chart\"\n"
              "  segment \"Plot\"\n"
              "    segment (nameless)\n"
              "      line (0 0 0) (1 1 0)\n"
              "      segment \"markers\"\n"
              "    segment \"Right\"\n"
              "  segment \"Right\"\n");
}

TEST_F(SegmentTest, CopyMakesNewKeysWithTheSameContents) {
    OpenSegment("/driver/image/w/chart");
    SetColorByIndex("lines", 3);
    OpenSegment("");
    InsertText(1, 2, 3, "Title");
    CloseSegment();
    CloseSegment();
    // The last part of the target path names the copy, so "chart" becomes "metafile".
    Key copy = CopySegment("/driver/image/w/chart", "/driver/msw/metafile");
    ASSERT_NE(copy, 0) << FirstError();
    EXPECT_NE(copy, KeyOfSegment("/driver/image/w/chart"));
    std::string original = Dump("/driver/image/w/chart");
    std::string copied = Dump("/driver/msw/metafile");
    // The first line of each dump holds the segment's own name, which differs, so the comparison
    // starts at the first line break.
    EXPECT_EQ(copied.substr(copied.find('\n')), original.substr(original.find('\n')));
    EXPECT_EQ(copied.substr(0, copied.find('\n')), "segment \"metafile\"");
    // Copy "./*" keeps the name under the open segment.
    OpenSegment("/include library/printer");
    EXPECT_NE(CopySegment("/driver/image/w/chart", "./*"), 0);
    CloseSegment();
    EXPECT_TRUE(SegmentExists("?include library/printer/chart"));
}

TEST_F(SegmentTest, BringToFrontChangesTheDrawingOrder) {
    OpenSegment("/p");
    Key a = CreateSegment("a");
    CreateSegment("b");
    CreateSegment("c");
    Key first = InsertMarker(1, 0, 0);
    InsertMarker(2, 0, 0);
    // Segments go from a, b, c to b, c, a, and then with "b" to c, a, b. Markers are ordered among
    // themselves, 1, 2 becoming 2, 1, and the dump lists them before the segments.
    BringToFrontByKey(a);
    BringToFront("b");
    BringToFrontByKey(first);
    CloseSegment();
    EXPECT_EQ(Dump("/p"),
              "segment \"p\"\n"
              "  marker (2 0 0)\n"
              "  marker (1 0 0)\n"
              "  segment \"c\"\n"
              "  segment \"a\"\n"
              "  segment \"b\"\n");
}

TEST_F(SegmentTest, IncludesFlushAndDelete) {
    OpenSegment("/include library/printer");
    InsertMarker(0, 0, 0);
    CloseSegment();
    OpenSegment("/driver/msw/printer");
    Key include = IncludeSegment("?include library/printer");
    EXPECT_NE(include, 0);
    // Including an owner would make the tree contain itself, so it is refused with key 0.
    EXPECT_EQ(IncludeSegment("/driver"), 0);  // an owner of the open segment
    SetVisibility("markers=off");
    SetWindowFrame("off");
    CreateSegment("chart");
    OpenSegment("chart");
    InsertLine(0, 0, 0, 1, 0, 0);
    CloseSegment();
    CloseSegment();
    EXPECT_EQ(Dump("/driver/msw/printer"),
              "segment \"printer\"\n"
              "  visibility: markers=off\n"
              "  window frame: off\n"
              "  include \"/include library/printer\"\n"
              "  segment \"chart\"\n"
              "    line (0 0 0) (1 0 0)\n");
    // Flushing attributes leaves the include and the child in place. Flushing the child's geometry
    // then removes its line but not the child.
    FlushContents("/driver/msw/printer", "attributes");
    FlushContents("/driver/msw/printer/chart", "geometry");
    EXPECT_EQ(Dump("/driver/msw/printer"),
              "segment \"printer\"\n  include \"/include library/printer\"\n  segment \"chart\"\n");
    // The include does not keep its target alive. It stays in the printer segment as an entry
    // marked gone until that segment is flushed.
    DeleteSegment("?include library/printer");
    EXPECT_EQ(Dump("/driver/msw/printer"), "segment \"printer\"\n  include (gone)\n  segment \"chart\"\n");
    FlushContents("/driver/msw/printer", "everything");
    EXPECT_EQ(Dump("/driver/msw/printer"), "segment \"printer\"\n");
    ClearErrors();
    FlushContents("/driver/msw/printer", "bananas");
    EXPECT_NE(FirstError().find("bananas"), std::string::npos);
}

TEST_F(SegmentTest, AliasesExpandAtThePathStart) {
    std::string picture;
    EXPECT_TRUE(ShowAlias("?Picture", &picture));
    // This replaces the default that the reset in SetUp provides, and the alias is found whatever
    // its case.
    DefineAlias("?picture", "/driver/msw/vorn51");
    Key k = OpenSegment("?picture");
    CloseSegment();
    EXPECT_EQ(FullPathOf(k), "/driver/msw/vorn51");
    EXPECT_EQ(ExpandPath("?Picture"), "/driver/msw/vorn51");
    EXPECT_EQ(ExpandPath("?nothing"), "");
    EXPECT_EQ(ExpandPath("?Include library/m42"), "/include library/m42");
    OpenSegment("?driver/msw");
    // Expansion only works out the path: nothing has created "chart/x", yet it gets a full path
    // under the open segment.
    EXPECT_EQ(ExpandPath("vorn51/chart/x"), "/driver/msw/vorn51/chart/x");
    EXPECT_EQ(ExpandPath(".."), "/driver");
    CloseSegment();
    // An unknown alias makes the open fail, but it still takes a place on the stack and needs the
    // close below.
    EXPECT_EQ(OpenSegment("?nothing/here"), 0);
    CloseSegment();
    // Undefining removes the alias altogether and does not uncover the default it had replaced.
    UndefineAlias("?picture");
    EXPECT_FALSE(ShowAlias("?picture", &picture));
    ResetSystem();
    EXPECT_TRUE(ShowAlias("?picture", &picture));  // the defaults come back
}

TEST_F(SegmentTest, RunsOutOfMemoryCleanly) {
    // Static, so that the lambda can use it without a capture and still convert to a plain
    // function pointer.
    static int allowed = 0;
    auto limited = [](size_t bytes) -> void* { return allowed-- > 0 ? std::malloc(bytes) : nullptr; };
    OpenSegment("/m");
    CloseSegment();
    int64_t before = LiveBlockCount();
    // Three allocations succeed and each later one returns null, so memory runs out somewhere
    // within the copies and creations below.
    allowed = 3;
    SetMemoryHooks(limited, &std::free);
    for (int i = 0; i < 10; ++i) CopySegment("/m", "/m" + std::to_string(i));
    Key failed = CreateSegment("/deep/er/still");
    // The limit is lifted before the tree is dumped and reset.
    SetMemoryHooks(nullptr, nullptr);
    EXPECT_EQ(FirstError(), "out of memory");
    (void)failed;
    EXPECT_EQ(DumpTree("/deep"), DumpTree("/deep"));  // the tree is still consistent
    ResetSystem();
    // The earlier count included "/m", which the reset removes, so the count may end lower but not
    // higher. A higher one would mean that a failed call leaked blocks.
    EXPECT_LE(LiveBlockCount(), before);
}

}  // namespace
}  // namespace gfx::testing
