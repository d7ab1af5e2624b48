// Leaf and text elements against the graphics tree: restyling, handles, keys, fonts.
#include "scene/leaf_element.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics/searches.h"
#include "scene/text_element.h"
#include "scene_fixture.h"

namespace scene {
namespace {

// These tests bind an element to local variables that play the chart's records: a segment key, a
// style record and state cells, some of them null. A test calls a setter or a selection method,
// then checks the answer, the cells and, where drawing matters, the segment itself. The static
// helpers read that segment back by path. The elements work through the pointers they get, so the
// variables are declared before the element and outlive it.
class LeafTest : public testing::SceneTest {
protected:
    // The handle segment under the segment of the key.
    static std::string Handles(int32_t key) { return gfx::FullPathOf(key) + "/markers"; }
    static std::string Visibility(const std::string& path) {
        // Show calls ask about the open segment, so the path is opened here and closed again when
        // the scope ends on return.
        gfx::SegmentScope open{std::string_view(path)};
        return gfx::ShowVisibility();
    }
    static double MarkerSize(const std::string& path) {
        gfx::SegmentScope open{std::string_view(path)};
        // Starts at 0, so a size that the call did not write cannot pass for one of the expected
        // sizes.
        double size = 0;
        gfx::ShowMarkerSize(&size);
        return size;
    }
    static std::string Colour(const std::string& path) {
        gfx::SegmentScope open{std::string_view(path)};
        return gfx::ShowColor();
    }
};

TEST_F(LeafTest, FillSetColorWritesTheRecordMarksAndRecolours) {
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    // The fourth value is the fill colour. It starts at 2, so setting 5 is a real change.
    render::StyleItemRec style{1, 0, 1, 2, 1};
    // State 2 means drawn. A setter that changes the record drops it to 1, which is how the test
    // sees that a redraw was asked for.
    int32_t state = 2;
    FillElement fill(&key, &style, &state, nullptr);
    const std::string before = Dump(gfx::FullPathOf(key));
    EXPECT_EQ(fill.SetColor(5), 1);
    EXPECT_EQ(style.fillColor, 5);
    EXPECT_EQ(state, 1);
    const std::string after = Dump(gfx::FullPathOf(key));
    EXPECT_NE(before, after);
    EXPECT_NE(after.find("faces=index 5"), std::string::npos) << after;
    EXPECT_EQ(fill.GetColor(), 5);
}

// The record already holds colour 3, so the setter answers 1 for success but leaves the state at
// 2. The dump runs from the root, so a change anywhere in the tree would show.
TEST_F(LeafTest, WindowSetColorWithItsOwnColourWritesNothing) {
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    render::StyleItemRec style{1, 0, 1, 3, 1};
    int32_t state = 2;
    WindowElement window(&key, &style, &state, nullptr);
    const std::string before = Dump("/");
    EXPECT_EQ(window.SetColor(3), 1);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(Dump("/"), before);
}

// With no style record the getters answer -1 and the setter answers 0, while a setter that
// succeeds answers 1.
TEST_F(LeafTest, WindowGettersWithoutRecordActAsTheRoot) {
    int32_t key = 0;
    WindowElement window(&key, nullptr, nullptr, nullptr);
    EXPECT_EQ(window.GetColor(), -1);
    EXPECT_EQ(window.GetLineWeight(), -1);
    EXPECT_EQ(window.SetColor(2), 0);
}

// Choice 2 becomes 150 in the size cell and 0.75 on the segment, and the getter turns 150 back
// into choice 2.
TEST_F(LeafTest, MarkerSizeTwoStores150AndSizesTheSegment) {
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    render::StyleItemRec style{1, 0, 1, 1, 1};
    int32_t state = 2, symbol = 0, size = 100, markerState = 2, shown = 1;
    MarkerElement marker(&key, &style, &state, &symbol, &size, &markerState, &shown, nullptr);
    EXPECT_EQ(marker.SetMarkerSize(2), 1);
    EXPECT_EQ(size, 150);
    EXPECT_EQ(markerState, 1);
    EXPECT_FLOAT_EQ(MarkerSize(gfx::FullPathOf(key)), 0.75);
    EXPECT_EQ(marker.GetMarkerSize(), 2);
    // Shown again: nothing changes; hidden: only the cells.
    markerState = state = 2;
    EXPECT_EQ(marker.SetMarkersShown(1), 1);
    EXPECT_EQ(markerState, 2);
    EXPECT_EQ(marker.SetMarkersShown(0), 1);
    EXPECT_EQ(shown, 0);
    // Hiding marks the element's own state, not just the marker cell, so the whole element counts
    // as changed.
    EXPECT_EQ(state, 1);
}

TEST_F(LeafTest, SelectedLineShowsContrastingHandlesSizedByItsWeight) {
    // The environment is shared by the whole process, so M3 is removed first and the size checked
    // below does not depend on what the caller had set.
    unsetenv("M3");
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    render::StyleItemRec style{1, 0, 0, 0, 3};  // weight choice 2
    int32_t state = 2;
    LineElement line(&key, &style, &state, nullptr);
    ASSERT_EQ(line.GetLineWeight(), 2);
    EXPECT_EQ(line.SetSelected(1), 1);
    const std::string handles = Handles(key);
    EXPECT_FLOAT_EQ(MarkerSize(handles), 1.75);
    EXPECT_NE(Visibility(handles).find("markers=on"), std::string::npos);
    EXPECT_NE(Colour(handles).find("markers=index 1"), std::string::npos) << Colour(handles);
    // Deselecting turns the marker visibility of the handle segment off. The segment stays, since
    // its path can still be opened on the next line.
    EXPECT_EQ(line.SetSelected(0), 1);
    EXPECT_NE(Visibility(handles).find("markers=off"), std::string::npos);
}

TEST_F(LeafTest, HandlesOnABlackWindowAreDrawnWhite) {
    {
        // The box is drawn below this segment, so the window colour that its handles must contrast
        // with is black, index 1. On the plain chart the same handles get index 1, here they get
        // index 0.
        gfx::SegmentScope dark{std::string_view(ChartPath() + "/dark")};
        gfx::SetWindow(-1, 0, -1, 0);
        gfx::SetColorByIndex("windows", 1);
    }
    int32_t key = DrawBox(ChartPath() + "/dark", -0.5f, -0.5f, 0.5f, 0.5f);
    render::StyleItemRec style{1, 0, 0, 0, 1};
    // The state cell is null here and selection still answers 1, so showing handles does not
    // depend on it.
    LineElement line(&key, &style, nullptr, nullptr);
    EXPECT_EQ(line.SetSelected(1), 1);
    EXPECT_NE(Colour(Handles(key)).find("markers=index 0"), std::string::npos) << Colour(Handles(key));
}

TEST_F(LeafTest, FrameHandlesFollowTheFrameSetting) {
    // The last argument replaces a value that is already set, so the expected size of 2.0 holds in
    // any environment.
    setenv("MAFRAME", "1.0", 1);
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    render::StyleItemRec style{1, 0, 0, 0, 1};  // weight choice 0
    int32_t state = 2;
    FrameElement frame(&key, &style, &state, nullptr);
    EXPECT_EQ(frame.SetSelected(1), 1);
    EXPECT_FLOAT_EQ(MarkerSize(Handles(key)), 2.0);
    // Removed again for the tests that follow in this process. A failed EXPECT does not leave the
    // function, so this line is still reached.
    unsetenv("MAFRAME");
}

TEST_F(LeafTest, ElementWithoutHandlesAnswersZeroToSelection) {
    // A segment made this way has no child for handles, unlike the one from DrawBox, so there is
    // nothing to show and the answer is 0. Key 0, used below, means that nothing is drawn at all
    // and gives the same answer.
    int32_t key = gfx::CreateSegment(ChartPath() + "/bare");
    render::StyleItemRec style{1, 0, 0, 0, 1};
    LineElement line(&key, &style, nullptr, nullptr);
    EXPECT_EQ(line.SetSelected(1), 0);
    int32_t none = 0;
    LineElement undrawn(&none, &style, nullptr, nullptr);
    EXPECT_EQ(undrawn.SetSelected(1), 0);
}

TEST_F(LeafTest, FindByKeyOwnsSegmentsDeepInsideButNotSiblings) {
    int32_t key = gfx::CreateSegment(ChartPath() + "/part");
    const int32_t deep = gfx::CreateSegment(ChartPath() + "/part/a/b/c");
    const int32_t sibling = gfx::CreateSegment(ChartPath() + "/other");
    LineElement line(&key, nullptr, nullptr, nullptr);
    EXPECT_EQ(line.FindByKey(deep), &line);
    EXPECT_EQ(line.FindByKey(sibling), nullptr);
    // The element clears the key through its pointer, so the owner of the record sees 0 and cannot
    // reach the erased segment by a stale key.
    line.EraseSegment();
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(gfx::SegmentExists(ChartPath() + "/part"));
    line.EraseSegment();  // a second erase does nothing
}

// With null for its parts the pair still has to answer: -1 for the weight, 0 for a setter that did
// nothing, and 1 for markers shown.
TEST_F(LeafTest, LineMarkerPairWithoutPartsAnswersItsDefaults) {
    LineMarkerStyle pair(nullptr);
    EXPECT_EQ(pair.GetLineWeight(), -1);
    EXPECT_EQ(pair.SetMarkerSize(1), 0);
    EXPECT_EQ(pair.GetMarkersShown(), 1);
}

// A new font goes into the record and drops the state to 1, but the tree stays as it was. The
// segment shows the font after the next draw, not after the setter.
TEST_F(LeafTest, TextSetFontKeepsTheSegmentUntouched) {
    int32_t key = DrawBox(ChartPath(), -0.5f, -0.5f, 0.5f, 0.5f);
    render::TextStyleRec text{};
    int32_t state = 2;
    TextElement element(&key, &text, &state, nullptr);
    const std::string before = Dump("/");
    EXPECT_EQ(element.SetFont(7), 1);
    EXPECT_EQ(element.GetFont(), int32_t{7});
    EXPECT_EQ(state, 1);
    EXPECT_EQ(Dump("/"), before);
}

// Colour 5 becomes 1, black, while 0, white, and 1 stay as they are. Key 0 is enough, as the test
// looks at the record alone.
TEST_F(LeafTest, MonochromeTurnsTextColoursIntoBlackAndKeepsWhite) {
    struct Case {
        int32_t colour, expected;
    };
    for (const Case c : {Case{5, 1}, Case{0, 0}, Case{1, 1}}) {
        render::TextStyleRec text{};
        text.item.color = c.colour;
        int32_t key = 0;
        TextElement element(&key, &text, nullptr, nullptr);
        element.SetMonochrome();
        EXPECT_EQ(text.item.color, c.expected) << c.colour;
    }
}

TEST_F(LeafTest, TextInItsOwnWindowShowsAFrameWhenSelected) {
    int32_t key = 0;
    {
        gfx::SegmentScope chart{std::string_view(ChartPath())};
        gfx::SegmentScope line{std::string_view("")};
        // The segment has a window of its own, so selection is shown by that window's frame and
        // not by handles.
        gfx::SetWindow(-0.5, 0.5, 0.6, 0.9);
        gfx::SetWindowPattern("clear");
        // The key is copied out before the scopes close. The segment outlives them and is opened
        // again by this key below.
        key = line.key();
    }
    render::TextStyleRec text{};
    TextElement element(&key, &text, nullptr, nullptr);
    EXPECT_EQ(element.SetSelected(1), 1);
    std::string frame;
    {
        gfx::SegmentScope open(key);
        gfx::ShowWindowFrame(&frame);
    }
    EXPECT_EQ(frame, "on");
    EXPECT_EQ(element.SetSelected(0), 1);
    {
        gfx::SegmentScope open(key);
        gfx::ShowWindowFrame(&frame);
    }
    EXPECT_EQ(frame, "off");
}

// Even without a segment or a record the answer is 1, where a line element with key 0 answers 0.
TEST_F(LeafTest, Text3dSelectionAlwaysAnswersOne) {
    int32_t key = 0;
    TextElement3d element(&key, nullptr, nullptr, nullptr);
    EXPECT_EQ(element.SetSelected(1), 1);
}

}  // namespace
}  // namespace scene
