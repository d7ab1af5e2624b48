// Runs of markers and lines: consecutive inserts kept as one geometry whose items keep a key,
// a place in the dumps and searches, a hit and a drawing of their own.
#include "segment_fixture.h"

#include "platform/graphics/segment_store_internal.h"

#include <fstream>
#include <set>
#include <sstream>

namespace gfx::testing {
namespace {

class GeometryRunTest : public SegmentTreeTest {
protected:
    static std::string KeyedDump(std::string_view path) { return DumpTree(path, DumpOptions{true}); }

    static std::string Line(const char* kind, Key key, const std::string& points) {
        return "  " + std::string(kind) + " #" + std::to_string(key) + " " + points + "\n";
    }

    static std::vector<Key> ContentsKeys(std::string_view path, std::string_view types) {
        std::vector<Key> keys;
        BeginContentsSearch(path, types);
        std::string type;
        Key key;
        while (FindContentsMatch(&type, &key)) keys.push_back(key);
        EndContentsSearch();
        return keys;
    }

    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
};

TEST_F(GeometryRunTest, ConsecutiveMarkersShareOneRecordAndKeepTheirKeys) {
    Key segment = OpenSegment("/runs");
    const int64_t before = LiveBlockCount();
    std::vector<Key> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back(InsertMarker(i, 2 * i, 0));
    EXPECT_EQ(LiveBlockCount() - before, 1);  // one geometry record holds them all
    CloseSegment();
    for (int i = 1; i < 1000; ++i) ASSERT_EQ(keys[i], keys[0] + i);
    Point p;
    ASSERT_TRUE(ShowMarker(keys[3], &p));
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 6);
    GeometryKind kind = GeometryKind::Line;
    ASSERT_TRUE(ShowGeometryKind(keys[999], &kind));
    EXPECT_EQ(kind, GeometryKind::Marker);
    EXPECT_EQ(OwnerOf(keys[500]), segment);
    EXPECT_EQ(FullPathOf(keys[500]), "/runs");
    EXPECT_EQ(ContentsKeys("/runs", "markers"), keys);
    EXPECT_FALSE(ShowMarker(keys[999] + 1, &p));  // past the run: no marker
    ClearErrors();
    const std::string dump = KeyedDump("/runs");
    EXPECT_NE(dump.find(Line("marker", keys[0], "(0 0 0)") + Line("marker", keys[1], "(1 2 0)")), std::string::npos)
        << dump;
}

// When the key counter comes round past its last value, the keys it hands out skip 0, -1 and
// every key still in use (a segment's, and the items of a run made before).
TEST_F(GeometryRunTest, KeysStayUniqueWhenTheCounterComesRound) {
    detail::System& sys = detail::Sys();
    sys.nextKey = 5;
    const Key low = OpenSegment("/low");
    for (int i = 0; i < 3; ++i) InsertMarker(i, 0, 0);  // the keys 6, 7 and 8, in one run
    CloseSegment();
    sys.nextKey = 0xfffffff8u;
    OpenSegment("/high");
    std::vector<Key> keys;
    for (int i = 0; i < 20; ++i) keys.push_back(InsertMarker(i, 1, 0));
    CloseSegment();
    std::set<Key> distinct(keys.begin(), keys.end());
    EXPECT_EQ(distinct.size(), keys.size());
    for (Key k : {Key{0}, Key{-1}, low, Key{6}, Key{7}, Key{8}}) EXPECT_EQ(distinct.count(k), 0u) << k;
    Point p;
    ASSERT_TRUE(ShowMarker(keys.back(), &p));
    EXPECT_EQ(p.x, 19);
    EXPECT_EQ(FullPathOf(keys.back()), "/high");
    ResetSystem();
    sys.nextKey = 1;  // a fresh tree: no key in use
    sys.keysWrapped = false;
}

TEST_F(GeometryRunTest, AnItemIsDeletedMovedAndEditedOnItsOwn) {
    Key segment = OpenSegment("/runs");
    std::vector<Key> k;
    for (int i = 0; i < 5; ++i) k.push_back(InsertMarker(i, 0, 0));
    CloseSegment();
    auto expect = [&](const std::vector<std::pair<Key, int>>& items) {
        std::string text = "segment \"runs\" #" + std::to_string(segment) + "\n";
        for (auto [key, x] : items) text += Line("marker", key, "(" + std::to_string(x) + " 0 0)");
        EXPECT_EQ(KeyedDump("/runs"), text);
    };
    DeleteByKey(k[2]);  // from the middle
    expect({{k[0], 0}, {k[1], 1}, {k[3], 3}, {k[4], 4}});
    Point p;
    EXPECT_FALSE(ShowMarker(k[2], &p));
    ClearErrors();
    BringToFrontByKey(k[0]);  // the first
    expect({{k[1], 1}, {k[3], 3}, {k[4], 4}, {k[0], 0}});
    EditPosition(k[4], 9, 0, 0);
    DeleteByKey(k[3]);
    DeleteByKey(k[1]);
    expect({{k[4], 9}, {k[0], 0}});
    OpenSegmentByKey(segment);
    Key next = InsertMarker(7, 0, 0);
    CloseSegment();
    for (Key old : k) EXPECT_NE(next, old);
    expect({{k[4], 9}, {k[0], 0}, {next, 7}});
    EXPECT_EQ(ContentsKeys("/runs", "geometry"), (std::vector<Key>{k[4], k[0], next}));
    FlushContents("/runs", "markers");
    expect({});
    EXPECT_FALSE(ShowMarker(k[0], &p));
    ClearErrors();
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(GeometryRunTest, LinesRunLikeMarkersAndACopyTakesFreshKeys) {
    OpenSegment("/lines");
    Key first = InsertLine(0, 0, 0, 1, 1, 0);
    Key second = InsertLine(2, 0, 0, 3, 1, 0);
    InsertMarker(5, 5, 0);  // another kind: a record of its own
    CloseSegment();
    EXPECT_EQ(second, first + 1);
    std::vector<Point> points;
    ASSERT_TRUE(ShowGeometryPoints(second, &points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x, 2);
    EXPECT_EQ(points[1].x, 3);
    const std::string original = Dump("/lines");
    EXPECT_EQ(original, "segment \"lines\"\n  line (0 0 0) (1 1 0)\n  line (2 0 0) (3 1 0)\n  marker (5 5 0)\n");
    Key copy = CopySegment("/lines", "/copy");
    ASSERT_NE(copy, kNoKey);
    EXPECT_EQ(Dump("/copy"), "segment \"copy\"\n  line (0 0 0) (1 1 0)\n  line (2 0 0) (3 1 0)\n  marker (5 5 0)\n");
    std::vector<Key> copied = ContentsKeys("/copy", "lines");
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_NE(copied[0], first);
    EXPECT_NE(copied[1], second);
    ASSERT_TRUE(ShowGeometryPoints(copied[1], &points));
    EXPECT_EQ(points[0].x, 2);
}

// A tree drawn with its markers and lines in runs gives the same picture as the tree drawn with
// each in a record of its own (a key taken elsewhere between inserts breaks a run), with hidden
// surfaces sorting each item by its own depth among the faces, and without.
TEST_F(GeometryRunTest, RunsDrawAndPickLikeSingleItems) {
    auto draw = [&](const std::string& name, bool hidden, bool runs) {
        const std::string png = OutputDir() + "/runs-" + name + ".png";
        EXPECT_TRUE(BindImageDriver("/driver/image/" + name, png, 120, 80));
        OpenSegment("/driver/image/" + name);
        SetCameraByVolume("stretched", 0, 120, 0, 80);
        SetHeuristics(hidden ? "hidden surfaces" : "no hidden surfaces");
        SetSelectability("everything = v");
        OpenSegment("items");
        SetColorByIndex("markers", 2);
        SetColorByIndex("lines", 3);
        SetMarkerSymbol("[*]");
        SetMarkerSize(1.2);
        std::vector<Key> markers;
        for (int i = 0; i < 10; ++i) {
            markers.push_back(InsertMarker(10 + 10 * i, 40, i % 2 == 0 ? 100 : 900));
            if (!runs) CreateSegment("/spare/" + name + std::to_string(i));
        }
        for (int i = 0; i < 10; ++i) {
            InsertLine(15 + 10 * i, 10, i % 2 == 0 ? 100 : 900, 15 + 10 * i, 70, i % 2 == 0 ? 100 : 900);
            if (!runs) CreateSegment("/spare/" + name + "l" + std::to_string(i));
        }
        CloseSegment();
        OpenSegment("face");  // between the near and the far items
        SetColorByIndex("faces", 4);
        InsertPolygon({{0, 30, 500}, {120, 30, 500}, {120, 50, 500}, {0, 50, 500}});
        CloseSegment();
        CloseSegment();
        EXPECT_TRUE(UpdateDisplay());
        // The fourth marker (x 40), picked at its place among the items: its own key comes first.
        EXPECT_GT(ComputeSelection("/driver/image/" + name, "/driver/image/" + name + "/items", "v", 40.0 / 60 - 1, 0), 0);
        Key key = kNoKey;
        int32_t o1 = 0, o2 = 0;
        EXPECT_TRUE(ShowSelection(&key, &o1, &o2));
        EXPECT_EQ(key, markers[3]) << name;
        return ReadBytes(png);
    };
    for (bool hidden : {false, true}) {
        const std::string tag = hidden ? "hidden" : "flat";
        const std::string asRuns = draw(tag + "-runs", hidden, true);
        const std::string single = draw(tag + "-single", hidden, false);
        EXPECT_FALSE(asRuns.empty());
        EXPECT_TRUE(asRuns == single) << tag;
    }
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
}

}  // namespace
}  // namespace gfx::testing
