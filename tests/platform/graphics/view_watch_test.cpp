// The watch over the open segment's views: what it reports as a change and what it lets pass.
#include "platform/graphics/view_watch.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/window_model.h"
#include "segment_fixture.h"

namespace gfx {
namespace {

class ViewWatch : public testing::SegmentTreeTest {
protected:
    void SetUp() override {
        SegmentTreeTest::SetUp();
        toolkit::ResetWindowModel();
        OpenSegment("/driver/image/chart/part");
        SetTextFont("size = 12 pt");
        SetTextPath(1, 0, 0);
        ASSERT_TRUE(watch.Changed());  // the first look
        ASSERT_FALSE(watch.Changed());
    }
    void TearDown() override {
        toolkit::ResetWindowModel();
        SegmentTreeTest::TearDown();
    }
    OpenViewWatch watch;
};

// The text attributes count by value: a chart sets them again before each text it measures,
// and unsets and sets them around it.
TEST_F(ViewWatch, TextAttributesSetAgainToTheSameValuesPass) {
    SetTextFont("size = 12 pt");
    SetTextPath(1, 0, 0);
    SetUserValue(3);
    UnsetUserValue();
    UnsetTextPath();
    SetTextPath(1, 0, 0);
    InsertLine(0, 0, 0, 1, 1, 0);  // geometry is no part of a view
    EXPECT_FALSE(watch.Changed());

    SetTextFont("size = 13 pt");
    EXPECT_TRUE(watch.Changed());
    SetTextFont("size = 12 pt");
    EXPECT_TRUE(watch.Changed());  // back to the first value: a change from the last look
    EXPECT_FALSE(watch.Changed());
    SetTextPath(0, 1, 0);
    EXPECT_TRUE(watch.Changed());
    SetTextSpacing(2);
    EXPECT_TRUE(watch.Changed());
    SetTextAlignment("<v");
    EXPECT_TRUE(watch.Changed());
    UnsetTextAlignment();
    EXPECT_TRUE(watch.Changed());
}

// What only says how things are drawn is no part of a view, nor is what another segment without
// segments below it sets on its texts.
TEST_F(ViewWatch, DrawingAttributesAndOtherSegmentsTextsPass) {
    CreateSegment("/elsewhere");
    ASSERT_TRUE(watch.Changed());
    SetColor("text = red");
    SetLinePattern("---");
    SetLineWeight(2);
    SetMarkerSymbol("x");
    SetVisibility("markers = off");
    SetWindowFrame("off");
    SetUserOptions("tag = 1");
    {
        SegmentScope other("/elsewhere");
        SetTextFont("size = 40 pt");
        SetTextPath(0, 1, 0);
    }
    EXPECT_FALSE(watch.Changed());
}

TEST_F(ViewWatch, EveryOtherChangeCounts) {
    struct Case {
        const char* what;
        void (*change)();
    } cases[] = {
        {"a window", [] { SetWindow(-1, 0, -1, 1); }},
        {"the handedness", [] { SetHandedness("right"); }},
        {"a modelling matrix unset", [] { UnsetModellingMatrix(); }},
        {"an owner's window", [] { SetWindowOf("/driver/image/chart", -1, 0, -1, 1); }},
        {"a camera", [] { SetCameraByVolume("stretched", 0, 10, 0, 10); }},
        {"the driver", [] { BindImageDriver("/driver/image", "unused.png", 300, 200, 96); }},
        {"the driver's options", [] { SetDriverOptionsOf("/driver/image", "weight scale = 2"); }},
        {"a rename", [] { RenameSegment("/driver/image/chart", "/driver/image/other"); }},
        {"a child", [] { CreateSegment("child"); }},
        {"an open and close", [] {
             OpenSegment("..");
             SetTextFont("size = 30 pt");
             CloseSegment();
         }},
        {"a reset", [] {
             ResetSystem();
             OpenSegment("/driver/image/chart/part");
         }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_TRUE(watch.Changed()) << c.what;
        EXPECT_FALSE(watch.Changed()) << c.what;
    }
}

// A window's size changes with no call of the graphics layer: the watch looks at it itself.
TEST_F(ViewWatch, AWindowsResizeCounts) {
    toolkit::WindowInit init;
    init.rect = {0, 0, 400, 200};
    const toolkit::WindowId w = toolkit::CreateWindow(init);
    CloseSegment();
    SetDriverOptionsOf("/driver/msw/a", "use window ID = " + std::to_string(w));
    OpenSegment("/driver/msw/a/chart");
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed());
    toolkit::MoveWindow(w, {0, 0, 800, 200});
    EXPECT_TRUE(watch.Changed());
    EXPECT_FALSE(watch.Changed());
    CloseSegment();
}

TEST_F(ViewWatch, AfterAFailedOpenEveryLookIsAChange) {
    OpenSegment("bad*");
    EXPECT_TRUE(watch.Changed());
    EXPECT_TRUE(watch.Changed());
    CloseSegment();
    ClearErrors();
}

}  // namespace
}  // namespace gfx
