// Selection at a window point: depth, sub-windows, selectability, visibility,
// proximity and the walk through the hits.
#include "segment_fixture.h"

namespace gfx::testing {
namespace {

class SelectionTest : public SegmentTreeTest {
protected:
    static Key Square(double half, double z) {
        return InsertPolygon({{float(-half), float(-half), float(z)},
                              {float(half), float(-half), float(z)},
                              {float(half), float(half), float(z)},
                              {float(-half), float(half), float(z)}});
    }

    static std::vector<Key> Hits(double x, double y) {
        std::vector<Key> keys;
        int32_t count = ComputeSelection("/driver/image/pick", "", "v", x, y);
        if (count == 0) return keys;
        Key key;
        int32_t o1, o2;
        do {
            EXPECT_TRUE(ShowSelection(&key, &o1, &o2));
            keys.push_back(key);
        } while (FindNextSelection());
        EXPECT_EQ(static_cast<int32_t>(keys.size()), count);
        return keys;
    }
};

TEST_F(SelectionTest, HitsComeFrontToBackWithTheSubWindowInnermostFirst) {
    OpenSegment("/driver/image/pick");
    SetSelectability("everything = v");
    SetDriverOptions("selection proximity = 0.5");
    OpenSegment("scene");
    SetHeuristics("hidden surfaces");
    Key far = Square(0.9, 50);
    Key nearest = Square(0.6, 10);
    Key middle = Square(0.7, 30);
    OpenSegment("ghost");  // in front of everything, but not selectable
    SetSelectability("everything = off");
    Square(0.95, 0);
    CloseSegment();
    OpenSegment("hidden");  // invisible
    SetVisibility("faces=off, edges=off");
    Square(0.95, 1);
    CloseSegment();
    CloseSegment();
    Key inset = OpenSegment("inset");
    SetWindow(-0.5, 0.5, -0.5, 0.5);
    Key inner = Square(0.5, 0);  // extends past its window: clipped there
    Key deepWindow = OpenSegment("deeper");
    SetWindow(-1, 0, -1, 0);
    Key deepest = Square(2, 0);
    CloseSegment();
    CloseSegment();
    CloseSegment();
    ASSERT_EQ(ErrorCount(), 0) << FirstError();

    // At the centre: the inset's square, the inset, then the scene's squares by depth.
    EXPECT_EQ(Hits(0.1, 0.1), (std::vector<Key>{inner, inset, nearest, middle, far}));
    // In the inset's lower-left quarter: the nested window answers first.
    EXPECT_EQ(Hits(-0.1, -0.1), (std::vector<Key>{deepest, deepWindow, inner, inset, nearest, middle, far}));
    // Outside the inset, where only the far square reaches: its clipped square is not hit.
    EXPECT_EQ(Hits(0.6, 0.8), (std::vector<Key>{far}));  // the default camera keeps the aspect: x 0.6 is 0.8 wide
    EXPECT_TRUE(Hits(0.99, -0.99).empty());
    Key segment = kNoKey;
    ComputeSelection("/driver/image/pick", "", "v", 0.6, 0.8);
    segment = ShowSelectionSegment();
    EXPECT_EQ(FullPathOf(segment), "/driver/image/pick/scene");
    EXPECT_EQ(OwnerOf(far), segment);
}

TEST_F(SelectionTest, WithoutHiddenSurfacesTheLastDrawnComesFirst) {
    OpenSegment("/driver/image/pick");
    SetSelectability("geometry = v");
    Key back = Square(0.5, 0);   // drawn first
    Key front = Square(0.5, 100);  // drawn over it, whatever its depth
    OpenSegment("later");
    Key last = Square(0.2, 50);
    CloseSegment();
    BringToFrontByKey(back);  // geometry order within the segment
    CloseSegment();
    EXPECT_EQ(Hits(0, 0), (std::vector<Key>{last, back, front}));
}

TEST_F(SelectionTest, ProximityActionsAndTheStartSegment) {
    OpenSegment("/driver/image/pick");
    SetSelectability("lines = v, markers = ^");
    SetDriverOptions("selection proximity = 0.1");  // 0.1 cm at 96 dpi: about 3.8 pixels
    Key under = InsertLine(-1, 0, 0, 1, 0, 0);
    Key near = InsertLine(-1, 0.01, 0, 1, 0.01, 0);  // 3 pixels above the point on an 600-pixel window
    Key away = InsertLine(-1, 0.1, 0, 1, 0.1, 0);
    Key marker = InsertMarker(0, 0, 0);
    OpenSegment("other");
    Key elsewhere = InsertLine(-1, 0, 0, 1, 0, 0);
    CloseSegment();
    CloseSegment();
    EXPECT_EQ(Hits(0, 0), (std::vector<Key>{elsewhere, under, near}));
    std::vector<SelectionHit> list = ShowSelectionList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_GT(list[2].distance, 0);
    EXPECT_EQ(list[1].offset1, 0);
    EXPECT_EQ(list[1].offset2, 1);
    // Markers are selectable only on the way up.
    EXPECT_EQ(ComputeSelection("/driver/image/pick", "", "^", 0, 0), 1);
    Key key;
    int32_t o1, o2;
    ShowSelection(&key, &o1, &o2);
    EXPECT_EQ(key, marker);
    // Only what lies inside the start segment counts.
    OpenSegment("/driver/image/pick/other");
    EXPECT_EQ(ComputeSelection("/driver/image/pick", "", "v", 0, 0), 1);
    CloseSegment();
    (void)away;
    EXPECT_EQ(ComputeSelection("/driver/image/pick", "/nowhere", "v", 0, 0), 0);
    EXPECT_EQ(ComputeSelection("/driver/image/pick", "", "x", 0, 0), 0);
    EXPECT_FALSE(ShowSelection(&key, &o1, &o2));
}

TEST_F(SelectionTest, PixelsOfTheMouseBecomeWindowPoints) {
    OpenSegment("/driver/image/pick");
    SetSelectability("everything = v");
    Key square = Square(0.1, 0);
    CloseSegment();
    Point window;
    // The default device is 800 x 600 pixels; its centre is (400, 300).
    ASSERT_TRUE(ComputeCoordinates("/driver/image/pick", "local pixels", {400, 300, 0}, "local window", &window));
    EXPECT_FLOAT_EQ(window.x, 0);
    EXPECT_FLOAT_EQ(window.y, 0);
    ASSERT_TRUE(ComputeCoordinates("/driver/image/pick", "local pixels", {0, 600, 0}, "local window", &window));
    EXPECT_FLOAT_EQ(window.x, -1);
    EXPECT_FLOAT_EQ(window.y, -1);
    Point back;
    ComputeCoordinates("/driver/image/pick", "local window", {0.5f, 0.5f, 0}, "local pixels", &back);
    EXPECT_FLOAT_EQ(back.x, 600);
    EXPECT_FLOAT_EQ(back.y, 150);
    ComputeCoordinates("/driver/image/pick", "local pixels", {410, 295, 0}, "local window", &window);
    ASSERT_EQ(ComputeSelection("/driver/image/pick", "", "v", window.x, window.y), 1);
    EXPECT_EQ(ShowSelectionList()[0].element, square);
    EXPECT_FALSE(ComputeCoordinates("/driver/image/pick", "world", {0, 0, 0}, "local window", &window));
}

}  // namespace
}  // namespace gfx::testing
