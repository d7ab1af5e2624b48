// The engine's three window classes in the window model: the axis control's cube, the bitmap
// button's cache, clicks and auto-repeat, and the pattern button's patterns, colours, group and
// Tab walks; their pictures through the graphics layer.
#include <gtest/gtest.h>

#include <filesystem>

#include "controls/axis_control.h"
#include "controls/bmp_button.h"
#include "controls/controls_lifecycle.h"
#include "controls/dialog_fixture.h"
#include "controls/pat_button.h"
#include "controls/window_painter.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/png_writer_internal.h"
#include "platform/graphics/window_driver.h"
#include "platform/hostsvc/heap.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_class.h"
#include "support/picture_compare.h"

namespace {

using toolkit::WindowId;

// A window that records the commands its children send it.
std::vector<std::pair<int32_t, int32_t>>* commands = nullptr;
// Child events end here: the first data word of an E_CONTROL event is the sender's id (a click on
// button 3 is recorded as 3), and the second half of the pair is a fixed 0. With commands null the
// event is dropped, so a window that outlives the fixture's list can still send. The answer is 1
// for every event, where DialogRecorder answers 0.
int32_t Recorder(WindowId, const toolkit::Event& e, const toolkit::RequestRec*) {
    if (e.type == toolkit::E_CONTROL && commands) commands->push_back({e.data[0], 0});
    return 1;
}

// Fixture with one 400 by 300 document window as the parent of the controls under test. Its
// callback is Recorder, so whatever the children send ends up in clicks_.
class WindowClasses : public support::DialogTest {
protected:
    // commands points at clicks_ before the parent is created, so an event sent during creation
    // already lands in this test's own list. The controls are started up before that too, because
    // Make needs their window classes to be registered.
    void SetUp() override {
        DialogTest::SetUp();
        gfx::ResetSystem();
        toolkit::SetBitmapFolder(std::string(CE_SOURCE_DIR) + "/resources/bitmaps");
        controls::ControlsStartUp();
        commands = &clicks_;
        toolkit::WindowInit init;
        init.type = toolkit::WindowType::Document;
        init.rect = {0, 0, 400, 300};
        init.callback = &Recorder;
        parent_ = toolkit::CreateWindow(init);
    }
    // The global pointer is cleared first: clicks_ dies with the fixture, and events sent while
    // the windows go away must not reach it. The window model is reset before the controls are
    // cleaned up, the reverse of the order in SetUp.
    void TearDown() override {
        commands = nullptr;
        toolkit::ResetWindowModel();
        controls::ControlsCleanUp();
        toolkit::SetBitmapFolder("");
        gfx::ResetSystem();
        DialogTest::TearDown();
    }
    // Creates a visible child of parent_. The rectangle is left, top, right, bottom, so {40, 0,
    // 70, 30} is 30 wide. For a bitmap button the bitmap id travels in the style, as in 7410, with
    // further style bits or-ed on top.
    WindowId Make(const char* cls, int32_t style, toolkit::WinRect r, int16_t id = 7) {
        return toolkit::CreateClassWindow(cls, style | toolkit::WS_VISIBLE, r, parent_, id);
    }
    // The picture tree as text, so that a test can look for coordinates, labels or line patterns
    // as substrings.
    std::string Dump(WindowId w) { return gfx::DumpTree(controls::WindowPicturePath(w), {false}); }

    // The windows' pictures side by side (4 pixels apart, on white) as tests/golden/NAME.png.
    void SideBySide(const std::vector<WindowId>& windows, const std::string& name) {
        // The width starts at the left margin and every picture adds itself and the gap to its
        // right. The height is the tallest picture plus 4 pixels above and below. Four pictures of
        // 40 by 40 give 4 + 4 * 44 = 180 by 48.
        int32_t width = 4, height = 0;
        for (WindowId w : windows) {
            width += toolkit::FindWindow(w)->picture.width + 4;
            height = std::max(height, toolkit::FindWindow(w)->picture.height + 8);
        }
        // Four bytes a pixel, all 0xFF, so whatever no picture covers stays white.
        std::vector<unsigned char> pixels(static_cast<size_t>(width) * 4 * height, 0xFF);
        int32_t x = 4;
        for (WindowId w : windows) {
            const toolkit::PictureBuffer& p = toolkit::FindWindow(w)->picture;
            // Copied row by row because the source rows are stride bytes apart while the target
            // rows are width * 4 apart. Both the y + 4 and the starting x leave the margin; with
            // pictures 40 wide the second one begins at x = 48.
            for (int32_t y = 0; y < p.height; ++y)
                std::copy_n(&p.pixels[static_cast<size_t>(y) * p.stride], p.width * 4,
                            &pixels[(static_cast<size_t>(y + 4) * width + x) * 4]);
            x += p.width + 4;
        }
        const std::string out = std::string(CE_BINARY_DIR) + "/" + name + ".png";
        std::FILE* f = std::fopen(out.c_str(), "wb");
        // A failed ASSERT returns from this helper and not from the calling test, which goes on to
        // its next line.
        ASSERT_NE(f, nullptr);
        // The result is kept in a variable so that the file is closed before an ASSERT can leave
        // the function.
        const bool written = gfx::WritePngRgb24(f, pixels.data(), width * 4, width, height, 96);
        std::fclose(f);
        ASSERT_TRUE(written);
        EXPECT_TRUE(support::MatchesGolden(out, name));
    }

    WindowId parent_ = 0;
    std::vector<std::pair<int32_t, int32_t>> clicks_;
};

TEST_F(WindowClasses, TheModelSendsMessagesAndRunsTimersOnItsClock) {
    // The start-up has registered this class name already, so a second registration is refused.
    EXPECT_FALSE(toolkit::RegisterWindowClass({"AxisControl", 0, 0, &controls::AXISCONTROLWNDPROC}));
    // An unknown class name yields window 0 and no failure of its own.
    EXPECT_EQ(toolkit::CreateClassWindow("NoSuchClass", 0, {0, 0, 10, 10}, parent_, 1), 0);
    const WindowId w = Make("BmpButton", 0, {0, 0, 30, 30});
    toolkit::SetTimer(w, 5, 40);
    // The clock moves when it is told to, so the limit can be tested exactly: 39 is one short of
    // the 40 interval and brings no click. One more reaches 40, and a further 80 passes 80 and
    // 120, which makes three clicks.
    toolkit::AdvanceTimerClock(39);
    EXPECT_EQ(clicks_.size(), 0u);
    toolkit::AdvanceTimerClock(1);  // the button clicks on every timer
    toolkit::AdvanceTimerClock(80);
    EXPECT_EQ(clicks_.size(), 3u);
    toolkit::KillTimer(w, 5);
    EXPECT_FALSE(toolkit::HasTimer(w, 5));
    toolkit::DestroyWindow(w);
    // With the window destroyed, no window is left holding the focus.
    EXPECT_EQ(toolkit::GetFocus(), 0);
}

TEST_F(WindowClasses, AxisControlPlacesTheCubeOfTheSharedMatrix) {
    const WindowId a = Make("AxisControl", 0, {0, 0, 100, 60});
    // The edge word is measured from the centre in both directions, so the corners below follow
    // from these three values: x is 50 - 13 = 37 or 50 + 13 = 63, and y is 30 + 13 = 43 or 30 - 13
    // = 17.
    EXPECT_EQ(toolkit::GetWindowWord(a, controls::kAxisWordCentreX), 50);
    EXPECT_EQ(toolkit::GetWindowWord(a, controls::kAxisWordCentreY), 30);
    EXPECT_EQ(toolkit::GetWindowWord(a, controls::kAxisWordEdge), 13);
    controls::AxisControlSetMatrix(a, gfx::IdentityMatrix());
    const struct {
        controls::AxisCorner corner;
        int16_t x, y;
    } kCorners[] = {{controls::kOrigin, 37, 43}, {controls::kZEnd, 37, 43}, {controls::kXEnd, 63, 43}, {controls::kYEnd, 37, 17}};
    // Under the identity matrix the z axis points straight at the viewer, which is why its end
    // falls on the origin at 37, 43. The y axis runs upwards, towards smaller y.
    for (const auto& c : kCorners) {
        int16_t x = 0, y = 0;
        controls::AxisControlCorner(a, c.corner, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    const std::string dump = Dump(a);
    // The origin followed by the x end is the flat x edge. The checks below use this text as the
    // mark of corners computed under the identity matrix at the small size.
    EXPECT_NE(dump.find("(37 43 0) (63 43 0)"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"x\""), std::string::npos);
    // A resize without 1035 draws the old corners.
    toolkit::MoveWindow(a, {0, 0, 200, 120});
    toolkit::DispatchPendingEvents();
    // The resize updates the edge word, 13 becoming 26 as both sides double, but the stored
    // corners stay as they were until they are recomputed.
    EXPECT_EQ(toolkit::GetWindowWord(a, controls::kAxisWordEdge), 26);
    EXPECT_NE(Dump(a).find("(37 43 0) (63 43 0)"), std::string::npos);
    // Two controls share the matrix: the other keeps its corners until its own 1035.
    const WindowId b = Make("AxisControl", 0, {0, 0, 100, 60}, 8);
    // This gives b its flat corners. The next call turns the matrix through a, and b is not told
    // of it.
    controls::AxisControlSetMatrix(b, gfx::IdentityMatrix());
    controls::AxisControlSetMatrix(a, gfx::ComputeRotationMatrix(20, 30, 0));
    // The forced repaint shows that painting uses b's stored corners. Without it the old picture
    // would prove nothing, since b might simply not have been drawn again.
    toolkit::InvalidateWindow(b);
    toolkit::UpdateWindow(b);
    EXPECT_NE(Dump(b).find("(37 43 0) (63 43 0)"), std::string::npos);
    // Now b takes its corners from the shared matrix that a has turned, so the flat x edge is gone
    // from its picture.
    toolkit::SendMessage(b, controls::kAxisRecompute, 0, 0);
    EXPECT_EQ(Dump(b).find("(37 43 0) (63 43 0)"), std::string::npos);
    // The values: stored and answered unsigned.
    controls::AxisControlSetA(a, -1);
    // The -1 comes back as the unsigned 16-bit value 65535, so a caller that wants a negative
    // number must convert it itself.
    EXPECT_EQ(controls::AxisControlGetA(a), 65535);
}

TEST_F(WindowClasses, ATurnedCubeMatchesItsPicture) {
    const WindowId a = Make("AxisControl", 0, {0, 0, 160, 120});
    // Seen straight on, the z end hides behind the origin. The two turns combined bring the three
    // axes apart, so this picture covers what the corner values under the identity matrix cannot.
    controls::AxisControlSetMatrix(a, gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0),
                                                                gfx::ComputeRotationMatrix(15, 0, 0)));
    const std::string out = std::string(CE_BINARY_DIR) + "/axis_control_turned.png";
    ASSERT_TRUE(gfx::WriteWindowPicture(a, out));
    EXPECT_TRUE(support::MatchesGolden(out, "axis_control_turned"));
}

TEST_F(WindowClasses, BitmapButtonsShareTheirBitmapsThroughTheCache) {
    // The load counter may already have moved, so the checks compare against its value at the
    // start.
    const int32_t loads = toolkit::BitmapLoadCount();
    const WindowId a = Make("BmpButton", 7410, {0, 0, 30, 30}, 1);
    const WindowId b = Make("BmpButton", 7410, {40, 0, 70, 30}, 2);
    // The second button with the same id adds a use but no load: one load, a count of 2, and one
    // block in the heap pool for both.
    EXPECT_EQ(toolkit::BitmapLoadCount(), loads + 1);
    EXPECT_EQ(controls::BmpCacheCount(7410), 2);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("bitmap buttons")), 1);
    controls::_SETBITMAPBUTTONBITMAP(a, 7410);  // the same id again: acquired before released
    EXPECT_EQ(toolkit::BitmapLoadCount(), loads + 1);
    // Destroying a button gives back its use. The count falls from 2 to 1, which also shows that
    // setting the same id again left no extra use behind.
    toolkit::DestroyWindow(a);
    EXPECT_EQ(controls::BmpCacheCount(7410), 1);
    controls::_SETBITMAPBUTTONBITMAP(b, 0);  // id 0: no picture, the old one released
    EXPECT_EQ(controls::BmpCacheCount(7410), 0);
    EXPECT_EQ(toolkit::GetWindowLong(b, controls::kBmpWordBitmap), 0);
    EXPECT_EQ(controls::BmpCacheAcquire(9999), 0);  // no such bitmap
    // A failed acquire leaves nothing counted for the id, so the caller has nothing to release.
    EXPECT_EQ(controls::BmpCacheCount(9999), 0);
}

TEST_F(WindowClasses, BitmapButtonClicksOnReleaseInsideAndRepeatsWhenContinuous) {
    const WindowId b = Make("BmpButton", 7410, {0, 0, 30, 30}, 3);
    // The press is inside, but at x = 50 the pointer is beyond the 30 pixel wide button when it is
    // released, so no click is sent.
    toolkit::UserMouse(b, toolkit::WM_LBUTTONDOWN, 5, 5);
    toolkit::UserMouse(b, toolkit::WM_MOUSEMOVE, 50, 5);
    toolkit::UserMouse(b, toolkit::WM_LBUTTONUP, 50, 5);
    EXPECT_TRUE(clicks_.empty());
    toolkit::UserMouse(b, toolkit::WM_LBUTTONDOWN, 5, 5);
    toolkit::UserMouse(b, toolkit::WM_LBUTTONUP, 5, 5);
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_EQ(clicks_[0].first, 3);

    clicks_.clear();
    const WindowId c = Make("BmpButton", 7410 | controls::kBmpStyleContinuous, {40, 0, 70, 30}, 4);
    const int64_t start = toolkit::TimerClock();
    std::vector<int64_t> at;
    // Mouse positions are relative to the window: c stands at x = 40 in the parent, yet 5, 5 is
    // inside it.
    toolkit::UserMouse(c, toolkit::WM_LBUTTONDOWN, 5, 5);
    // The first entry, 0, stands for the press itself. Later entries are added when a step of the
    // clock has brought a new click.
    at.push_back(toolkit::TimerClock() - start);
    // Seven steps of 100 take the clock to 700. Those up to 400 bring nothing; the first repeat
    // comes at 500, and from there one follows every 100.
    for (int i = 0; i < 7; ++i) {
        const size_t before = clicks_.size();
        toolkit::AdvanceTimerClock(100);
        if (clicks_.size() > before) at.push_back(toolkit::TimerClock() - start);
    }
    EXPECT_EQ(at, (std::vector<int64_t>{0, 500, 600, 700}));
    toolkit::UserMouse(c, toolkit::WM_MOUSEMOVE, 80, 5);  // the pointer leaves: the repeat stops
    const size_t count = clicks_.size();
    toolkit::AdvanceTimerClock(1000);
    toolkit::UserMouse(c, toolkit::WM_LBUTTONUP, 80, 5);
    // Neither the 1000 that passed outside nor the release there has added a click.
    EXPECT_EQ(clicks_.size(), count);
}

TEST_F(WindowClasses, BitmapButtonStatesDraw) {
    // Raised, pressed, focused and disabled.
    const WindowId raised = Make("BmpButton", 7410, {0, 0, 40, 40}, 1);
    const WindowId pressed = Make("BmpButton", 7410, {0, 0, 40, 40}, 2);
    const WindowId focused = Make("BmpButton", 7410, {0, 0, 40, 40}, 3);
    const WindowId disabled = Make("BmpButton", 7410 | toolkit::WS_DISABLED, {0, 0, 40, 40}, 4);
    // The press is not followed by a release, so this button is still held down when it is drawn.
    toolkit::UserMouse(pressed, toolkit::WM_LBUTTONDOWN, 5, 5);
    toolkit::SetFocus(focused);
    toolkit::DispatchPendingEvents();
    for (WindowId w : {raised, pressed, focused, disabled}) {
        // Each button is painted again once all four states are set, so no picture dates from
        // before its state changed.
        toolkit::InvalidateWindow(w);
        toolkit::UpdateWindow(w);
    }
    EXPECT_NE(Dump(focused).find("...."), std::string::npos);  // the focus rectangle
    // The dots are the line pattern of the focus rectangle; the raised button must not have them,
    // or the check on the focused one would prove nothing.
    EXPECT_EQ(Dump(raised).find("...."), std::string::npos);
    // The disabled picture is grey, the enabled one black.
    EXPECT_NE(Dump(disabled).find("0.50196"), std::string::npos) << Dump(disabled);
    toolkit::EnableWindow(disabled, true);
    toolkit::DispatchPendingEvents();
    // This compares positions in the two texts, so it holds if the grey is missing from both or
    // stands at the same place in both. Once enabled, the button must draw like the raised one.
    EXPECT_EQ(Dump(disabled).find("0.50196"), Dump(raised).find("0.50196"));
    // Disabled again, because the side by side picture is to show the grey state.
    toolkit::EnableWindow(disabled, false);
    toolkit::DispatchPendingEvents();
    SideBySide({raised, pressed, focused, disabled}, "bmp_button_states");
}

// A dialog of eight swatches in one group between two push buttons.
constexpr const char* kSwatches =
    "DIALOG 300 100 \"Swatches\"\n"
    "ITEM 10 push 10 10 60 30 gt 0 \"Before\"\n"
    "ITEM 120 PatButton 10 40 30 60 gt 0 \"\"\n"
    "ITEM 121 PatButton 32 40 52 60 - 2 \"\"\n"
    "ITEM 122 PatButton 54 40 74 60 - 3 \"\"\n"
    "ITEM 123 PatButton 76 40 96 60 - 4 \"\"\n"
    "ITEM 124 PatButton 98 40 118 60 - 5 \"\"\n"
    "ITEM 125 PatButton 120 40 140 60 - 6 \"\"\n"
    "ITEM 126 PatButton 142 40 162 60 - 7 \"\"\n"
    "ITEM 127 PatButton 164 40 184 60 - 1 \"\"\n"
    "ITEM 11 push 200 10 260 30 gt 0 \"After\"\n";

// Records like Recorder but answers 0, so it can serve as the callback of a dialog.
int32_t DialogRecorder(WindowId, const toolkit::Event& e, const toolkit::RequestRec*) {
    if (e.type == toolkit::E_CONTROL && commands) commands->push_back({e.data[0], 0});
    return 0;
}

// Adds the swatch dialog to the window fixture. The flags gt on items 120 and 11 bound the group:
// 120 to 127 belong together, and the push buttons 10 and 11 lie outside it on either side.
class Swatches : public WindowClasses {
protected:
    void SetUp() override {
        // The base goes first: it starts up the controls that the template names and points
        // commands at clicks_.
        WindowClasses::SetUp();
        Template(7990, kSwatches);
        dialog_ = toolkit::CreateResDialog(toolkit::WindowType::ModelessDialog, 7990, &DialogRecorder, nullptr, 0);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // valid dialog.
        ASSERT_NE(dialog_, 0);
    }
    WindowId Item(int16_t id) { return toolkit::GetDlgItem(dialog_, id); }
    // WM_USER with both parameters 0 asks for the selected state, 1 or 0, and changes nothing.
    int32_t Selected(int16_t id) { return toolkit::SendMessage(Item(id), toolkit::WM_USER, 0, 0); }
    WindowId dialog_ = 0;
};

TEST_F(Swatches, PatternCodesAndColours) {
    // Code 2 gives hatch 3, code 3 hatch 2, code 0 solid (read back as 65535).
    EXPECT_EQ(toolkit::SendMessage(Item(121), controls::kPatGetPattern, 0, 0), 3);
    EXPECT_EQ(toolkit::SendMessage(Item(122), controls::kPatGetPattern, 0, 0), 2);
    EXPECT_EQ(toolkit::SendMessage(Item(120), controls::kPatGetPattern, 0, 0), 65535);
    // Bit 15 with an unknown id: a bitmap pattern with nothing to draw inside.
    toolkit::SendMessage(Item(123), controls::kPatSetPattern, 0, 0x8000 | 9999);
    // Pattern numbers below zero are answered as unsigned 16-bit values: -3 reads as 65533 here,
    // as -1 reads as 65535 for the solid one.
    EXPECT_EQ(toolkit::SendMessage(Item(123), controls::kPatGetPattern, 0, 0), 65533);
    // Painted at once, so the dump shows the picture after the pattern change.
    toolkit::UpdateWindow(Item(123));
    EXPECT_EQ(Dump(Item(123)).find("polygon"), std::string::npos) << Dump(Item(123));
    toolkit::SendMessage(Item(124), controls::kPatSetColor, 0, 0);
    EXPECT_EQ(controls::SwapColorBytes(0x123456), 0x563412u);
    // Setting by item swaps the outer bytes on the way: 0x123456 arrives as 0x563412, with the
    // middle 0x34 in place. The message itself hands back the stored order, so a caller mixing the
    // two must swap; doing it twice gives the first value again.
    controls::PatButtonSetColorItem(dialog_, 124, 0x123456);
    EXPECT_EQ(static_cast<uint32_t>(toolkit::SendMessage(Item(124), controls::kPatGetColor, 0, 0)), 0x563412u);
    EXPECT_EQ(controls::SwapColorBytes(0x563412), 0x123456u);
    // A code outside the list leaves the pattern.
    toolkit::SendMessage(Item(124), controls::kPatSetPattern, 0, 9);
    // The template gave this item code 5, which reads back as 1, and the rejected 9 has left it
    // so.
    EXPECT_EQ(toolkit::SendMessage(Item(124), controls::kPatGetPattern, 0, 0), 1);
}

TEST_F(Swatches, SelectionIsARadioGroup) {
    toolkit::SendMessage(Item(121), controls::kPatSetSelected, 1, 0);
    // Selecting 122 takes the selection away from 121 without a message to 121 from the caller.
    toolkit::SendMessage(Item(122), controls::kPatSetSelected, 1, 0);
    EXPECT_EQ(Selected(121), 0);
    EXPECT_EQ(Selected(122), 1);
    // Queued events are delivered first, so that a notification still on its way would be seen by
    // the check.
    toolkit::DispatchPendingEvents();
    EXPECT_TRUE(clicks_.empty());  // 1025 tells nobody
    // A click released outside sends nothing and leaves it unselected.
    toolkit::UserMouse(Item(124), toolkit::WM_LBUTTONDOWN, 5, 5);
    // The swatch is 20 wide in the template, and x = 50 lies beyond it.
    toolkit::UserMouse(Item(124), toolkit::WM_LBUTTONUP, 50, 5);
    EXPECT_TRUE(clicks_.empty());
    EXPECT_EQ(Selected(124), 0);
    // A click inside selects, deselects the others and notifies.
    toolkit::UserMouse(Item(124), toolkit::WM_LBUTTONDOWN, 5, 5);
    toolkit::UserMouse(Item(124), toolkit::WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(Selected(124), 1);
    EXPECT_EQ(Selected(122), 0);
    ASSERT_EQ(clicks_.size(), 1u);
    EXPECT_EQ(clicks_[0].first, 124);
    // Space on the selected one: nothing.
    toolkit::SendMessage(Item(124), toolkit::WM_CHAR, 32, 0);
    // Still the one entry from the click above: selecting what is already selected does not notify
    // again.
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(Swatches, TabLeavesTheGroupAndFocusLandsOnTheSelectedMember) {
    toolkit::SendMessage(Item(125), controls::kPatSetSelected, 1, 0);
    // The focus must start outside the group, since it is the step in from there that is passed on
    // to the selected member.
    toolkit::SetFocus(Item(10));
    toolkit::SetFocus(Item(120));  // from outside the group: on to the selected member
    EXPECT_EQ(toolkit::GetFocus(), Item(125));
    toolkit::SendMessage(Item(125), toolkit::WM_CHAR, 9, 0);
    // The Tab does not visit 126 and 127: it goes from 125 straight to the first stop behind the
    // group.
    EXPECT_EQ(toolkit::GetFocus(), Item(11));
    toolkit::SetFocus(Item(125));
    toolkit::SetShiftDown(true);
    toolkit::SendMessage(Item(125), toolkit::WM_CHAR, 9, 0);
    // The shift state is shared by later input, so it is put back at once; otherwise the Tab
    // further down would walk backwards.
    toolkit::SetShiftDown(false);
    EXPECT_EQ(toolkit::GetFocus(), Item(10));
    // Every tab stop in the group and the button not one: one round, then the first candidate.
    for (int16_t id : {10, 11}) toolkit::EnableWindow(Item(id), false);
    toolkit::SetFocus(Item(126));
    // With 10 and 11 disabled the walk finds no stop outside the group. It must end after one
    // round instead of searching for ever, and it settles on 120.
    toolkit::SendMessage(Item(126), toolkit::WM_CHAR, 9, 0);
    EXPECT_EQ(toolkit::GetFocus(), Item(120));
}

TEST_F(Swatches, ThePatternsDraw) {
    // Solid, the six hatches and hollow, one framed and one with the focus marker.
    static const int32_t kStyles[8] = {0, 4, 5, 3, 2, 6, 7, 1};
    // Item 120 + k gets the code at place k, so k = 2 gives item 122 code 5. The colour goes
    // through the byte swap: 0x0000C0 is stored as 0xC00000.
    for (int16_t k = 0; k < 8; ++k) {
        toolkit::SendMessage(Item(static_cast<int16_t>(120 + k)), controls::kPatSetPattern, 0, kStyles[k]);
        controls::PatButtonSetColorItem(dialog_, static_cast<int16_t>(120 + k), 0x0000C0);
    }
    toolkit::SendMessage(Item(122), controls::kPatSetSelected, 1, 0);
    toolkit::SetFocus(Item(124));  // the focus goes on to the group's selected member
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(toolkit::GetFocus(), Item(122));
    EXPECT_NE(Dump(Item(121)).find("=="), std::string::npos);
    // The focus was set on 124, but the dotted marker is drawn on 122, the selected member it was
    // passed on to.
    EXPECT_NE(Dump(Item(122)).find("...."), std::string::npos);
    std::vector<WindowId> all;
    for (int16_t k = 0; k < 8; ++k) all.push_back(Item(static_cast<int16_t>(120 + k)));
    SideBySide(all, "pat_button_patterns");
}

}  // namespace
