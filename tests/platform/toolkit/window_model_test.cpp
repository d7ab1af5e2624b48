// The window model: creation, moves and the dump, the event queue, the manager's MDI children and
// their menus.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/memory.h"
#include "platform/toolkit/model_dump_internal.h"
#include "platform/toolkit/window_model.h"
#include "platform/toolkit/window_paint.h"

namespace {

using namespace toolkit;

// Exercises the window model through its public calls and watches the events it produces. Windows
// are created with Record as callback, moves, posts and activations fill the queue, and
// dispatching it appends to these two vectors, which the fixture empties for every test. Creation
// order matters, since ids and sibling order appear in the expected results. Later tests leave the
// queue aside and check painted pixels, toolkit values, the menu file parser and the bitmap
// loader.
std::vector<std::pair<WindowId, Event>> delivered;
std::vector<RequestRec> requests;

// Copies the request record but not the bytes it points to. Those are released after delivery, so
// tests may read the number and length later, not the data.
int32_t Record(WindowId w, const Event& e, const RequestRec* r) {
    delivered.push_back({w, e});
    if (r) requests.push_back(*r);
    return 1;
}

class WindowModel : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWindowModel();
        // Emptied after the model is reset, so that anything the reset might deliver is not
        // counted in the test.
        delivered.clear();
        requests.clear();
    }
    void TearDown() override { ResetWindowModel(); }
};

TEST_F(WindowModel, MdiChildrenLieInTheClientWithTheirMenuAndShowInTheDump) {
    const WindowId client = ManagerStart();
    ASSERT_NE(client, 0);
    // The client's own coordinates start at 0,0; its size of 1000 by 700 is the space the MDI
    // children lie in.
    EXPECT_EQ(GetClientRect(client), (WinRect{0, 0, 1000, 700}));
    MdiCreationRec rec;
    rec.title = "Sales";
    rec.documentName = "sales.cht";
    rec.resourceId1 = 7101;
    const WindowId w = MdiCreateChild(4, 24, 996, 696, rec, &Record);
    ASSERT_NE(w, 0);
    EXPECT_EQ(GetDocumentName(w), "sales.cht");
    EXPECT_EQ(ManagerWindowList(), std::vector<WindowId>{w});
    WindowInit child;
    child.parent = w;
    const WindowId view = CreateWindow(child);
    // The document is 996 - 4 = 992 wide and 696 - 24 = 672 high, and the view takes that size
    // with its origin at 0,0.
    EXPECT_EQ(GetWindowRect(view), (WinRect{0, 0, 992, 672}));  // a child without a rectangle fills its parent
    // The text is compared whole, ids included: frame 1, client 2, document 3 and view 4 follow
    // from a fresh model and this order of creation.
    EXPECT_EQ(DumpWindowModel(),
              "window 1 frame (0,0)-(1008,748) visible \"chartengine\"\n"
              "window 2 client parent 1 (0,0)-(1000,700) visible \"\"\n"
              "window 3 document parent 2 (4,24)-(996,696) visible \"Sales\"\n"
              "  menu File: 7199 \"Close\"\n"
              "window 4 child parent 3 (0,0)-(992,672) visible \"\"\n");
}

TEST_F(WindowModel, AResizeQueuesOneSizeAndOneUpdateAndAMoveNeither) {
    WindowInit init;
    init.type = WindowType::Document;
    init.rect = {0, 0, 100, 50};
    init.callback = &Record;
    const WindowId w = CreateWindow(init);
    // Only the origin changes; 100 by 50 stays, so neither a size nor an update is queued.
    MoveWindow(w, {10, 10, 110, 60});
    EXPECT_EQ(PendingEventCount(), 0u);
    MoveWindow(w, {10, 10, 210, 90});
    // The resize to 200 by 80 has queued an update already; this request merges with it, and two
    // events are dispatched, not three.
    InvalidateWindow(w);
    EXPECT_EQ(DispatchPendingEvents(), 2);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].second.type, E_SIZE);
    EXPECT_EQ(delivered[0].second.data[0], 80);   // height first
    EXPECT_EQ(delivered[0].second.data[1], 200);  // then width
    EXPECT_EQ(delivered[1].second.type, E_UPDATE);
}

TEST_F(WindowModel, PostedEventsCarryTheirDataAndAZeroByteOneHasLengthZero) {
    WindowInit init;
    init.callback = &Record;
    const WindowId w = CreateWindow(init);
    // Taken before the blocks are allocated, so the final comparison covers their whole life.
    const int32_t liveBefore = ObjectLiveBlocks();
    void* block = ObjectAlloc(4);
    std::memcpy(block, "abc", 4);
    // The queue takes over the block; the test must not free or reuse it after this call.
    QueueAppEvent(w, 1016, 4, block);
    // Length zero still comes with a real one-byte block, which has to be released like the other.
    QueueAppEvent(w, 1014, 0, ObjectAlloc(1));
    DispatchPendingEvents();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].eventNumber, 1016);
    EXPECT_EQ(requests[1].length, 0);
    EXPECT_EQ(ObjectLiveBlocks(), liveBefore);  // each copy released once, after delivery
}

TEST_F(WindowModel, EventsOfADestroyedWindowAreDroppedWithTheirData) {
    WindowInit init;
    init.callback = &Record;
    const WindowId w = CreateWindow(init);
    const int32_t liveBefore = ObjectLiveBlocks();
    QueueAppEvent(w, 1016, 8, ObjectAlloc(9));
    // The destroy event is delivered inside this call, with no dispatch. The queued application
    // event is discarded and its block freed with it.
    DestroyWindow(w);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].second.type, E_DESTROY);
    EXPECT_EQ(PendingEventCount(), 0u);
    EXPECT_EQ(ObjectLiveBlocks(), liveBefore);
}

TEST_F(WindowModel, BringingToFrontMovesActivationAndSiblingOrder) {
    ManagerStart();
    MdiCreationRec rec;
    const WindowId a = MdiCreateChild(0, 0, 100, 100, rec, &Record);
    const WindowId b = MdiCreateChild(0, 0, 100, 100, rec, &Record);
    BringToFront(a);
    BringToFront(b);
    // Each change of front queues a loss for the old window and a gain for the new one; the first
    // call has no old window, which gives 1 + 2 + 2 = 5 events.
    BringToFront(a);
    EXPECT_EQ(ActiveWindow(), a);
    // The list runs from back to front, so the window raised last stands at the end.
    EXPECT_EQ(ManagerWindowList(), (std::vector<WindowId>{b, a}));
    DispatchPendingEvents();
    // a gained, a lost, b gained, b lost, a gained
    ASSERT_EQ(delivered.size(), 5u);
    EXPECT_EQ(delivered[3].first, b);
    // The first word is 0 when a window loses activation; entry 3 is b giving way to a.
    EXPECT_EQ(delivered[3].second.data[0], 0);
}

// Dialogs take turns among themselves over the MDI children; bringing one to front leaves its
// owner's children as they are.
TEST_F(WindowModel, DialogsStackAmongThemselvesAndLieOnTheScreen) {
    ManagerStart();
    MdiCreationRec rec;
    const WindowId child = MdiCreateChild(4, 24, 504, 324, rec, &Record);
    WindowInit inner;
    inner.parent = child;
    inner.rect = {0, 30, 500, 300};
    const WindowId view = CreateWindow(inner);
    WindowInit d;
    d.type = WindowType::ModelessDialog;
    d.rect = {300, 200, 400, 260};
    const WindowId first = CreateWindow(d);
    d.type = WindowType::ModalDialog;
    const WindowId second = CreateWindow(d);
    // Written straight into the record, so the child's list of children is not touched by it.
    FindWindow(first)->parent = child;  // an owner, which does not hold it
    EXPECT_EQ(DialogStack(), (std::vector<WindowId>{first, second}));
    BringToFront(first);
    EXPECT_EQ(DialogStack(), (std::vector<WindowId>{second, first}));
    // Raising the dialog reorders the dialog stack only; an owner does not gain the dialog as a
    // child.
    EXPECT_EQ(FindWindow(child)->children, (std::vector<WindowId>{view}));
    EXPECT_TRUE(IsDialogWindow(first));
    EXPECT_FALSE(IsDialogWindow(child));
    // Screen rectangles: a child window's moves with its MDI child; a dialog's is its own.
    EXPECT_EQ(ScreenRect(view), (WinRect{4, 54, 504, 324}));
    EXPECT_EQ(ScreenRect(first), (WinRect{300, 200, 400, 260}));
    // An unknown window gives an empty rectangle.
    EXPECT_EQ(ScreenRect(999), WinRect{});
    DestroyWindow(second);
    EXPECT_EQ(DialogStack(), (std::vector<WindowId>{first}));
}

// The client rectangle in a standard brush, outlined by a standard pen (the hollow one draws none).
TEST_F(WindowModel, TheClientRectanglePaintsWithTheStandardBrushesAndPens) {
    WindowInit init;
    // Four by three is small enough that only (1,1) and (2,1) lie inside the outline.
    init.rect = {0, 0, 4, 3};
    const WindowId w = CreateWindow(init);
    // Reads one pixel of four bytes: y rows of stride bytes, then x * 4. Valid only after the
    // first drawing has made the picture, and for x below 4 and y below 3.
    auto at = [&](int x, int y) {
        uint32_t c = 0;
        const PictureBuffer& p = FindWindow(w)->picture;
        std::memcpy(&c, &p.pixels[static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * 4], 4);
        // Drops the top byte, so only the colour is compared.
        return c & 0x00FFFFFF;
    };
    DrawClientRect(w, kStdBrushWhite, kStdPenGrey);
    ASSERT_EQ(FindWindow(w)->picture.width, 4);
    ASSERT_EQ(FindWindow(w)->picture.height, 3);
    EXPECT_EQ(at(0, 0), 0x808080u);
    // The far corner is grey too, so the outline lies inside the rectangle, not around it.
    EXPECT_EQ(at(3, 2), 0x808080u);
    EXPECT_EQ(at(1, 1), 0xFFFFFFu);
    DrawClientRect(w, kStdBrushBlack, kStdPenHollow);
    // With the hollow pen the brush reaches the edge, and the corner that was grey is now black.
    EXPECT_EQ(at(0, 0), 0u);
    EXPECT_EQ(FindWindow(w)->picture.updates, 2);
    // Unknown brushes, pens and windows paint nothing.
    DrawClientRect(w, 7, kStdPenGrey);
    DrawClientRect(w, kStdBrushWhite, 9);
    DrawClientRect(999, kStdBrushWhite, kStdPenGrey);
    // The count of updates is unchanged, which shows that the three calls above returned before
    // touching the picture.
    EXPECT_EQ(FindWindow(w)->picture.updates, 2);
}

TEST_F(WindowModel, ToolkitValuesAndScreenMetrics) {
    EXPECT_EQ(GetValue(V_SCREEN_WIDTH), 1024);
    EXPECT_EQ(GetValue(V_SCREEN_HEIGHT), 768);
    EXPECT_EQ(GetValue(V_SCREEN_DPI), 96);
    WindowInit init;
    const WindowId w = CreateWindow(init);
    // The native handle is the window id itself; an id that names no window gives 0.
    EXPECT_EQ(GetValue(V_NATIVE_WINDOW, w), w);
    EXPECT_EQ(GetValue(V_NATIVE_WINDOW, w + 100), 0);
    EXPECT_EQ(GetWindowRect(w).Width(), 500);  // the toolkit's default size
}

TEST(MenuResources, MenuFileLinesBuildBarsAndBadLinesAreSkipped) {
    const std::string dir = ::testing::TempDir();
    {
        std::FILE* f = std::fopen((dir + "/menus.txt").c_str(), "w");
        std::fputs("# c\nMENU 9001\nPOPUP Chart\nITEM 5 Redraw now\nKEY Ctrl+F12\nKEY Ctrl+F13\nKEY Ctrl+F0\n"
                   "SEPARATOR\nITEM x bad\nITEM 6\nPOPUP\tMy  Chart\r\nITEM 7   spaced  text\r\nMENU zero\n", f);
        // Closed before loading, so the buffered text is on disk when the parser opens the file.
        std::fclose(f);
    }
    // The result counts the menus accepted: 9001 is one, and the line with "zero" for an id adds
    // none.
    EXPECT_EQ(LoadMenuResources(dir), 1);
    MenuBar bar = MenuResource(9001);
    ASSERT_EQ(bar.popups.size(), 2u);
    // Only item 5 and the separator remain; "ITEM x bad" has no number and "ITEM 6" has no text.
    ASSERT_EQ(bar.popups[0].items.size(), 2u);
    // Words apart by tabs or blanks; one blank before the text is dropped, the others kept.
    EXPECT_EQ(bar.popups[1].text, "My  Chart");
    ASSERT_EQ(bar.popups[1].items.size(), 1u);
    // Three blanks follow the 7: one separates the words and two are kept.
    EXPECT_EQ(bar.popups[1].items[0].text, "  spaced  text");
    EXPECT_EQ(bar.popups[0].items[0].text, "Redraw now");
    EXPECT_EQ(bar.popups[0].items[0].shortcut, "Ctrl+F12");
    // Ctrl+F12 became the shortcut; had F13 or F0 been accepted, it would stand here as a further
    // key of the same item.
    EXPECT_TRUE(bar.popups[0].items[0].moreShortcuts.empty());  // no F13, no F0
    EXPECT_TRUE(bar.popups[0].items[1].IsSeparator());
    EXPECT_NE(FindMenuItem(bar, 5), nullptr);
    // Id 0 finds nothing, although the bar holds a separator.
    EXPECT_EQ(FindMenuItem(bar, 0), nullptr);
    EXPECT_TRUE(MenuResource(4242).popups.empty());
    // A folder without a menu file gives -1, distinct from a count of zero.
    EXPECT_EQ(LoadMenuResources(dir + "/none"), -1);
}

}  // namespace

namespace toolkit {
namespace {

TEST(MenuResources, ShippedMenusOfTheChartWindowAndTheCarousel) {
    // The lookups below depend on the shipped file, so the test stops here if it is not found or
    // holds fewer than two menus.
    ASSERT_GE(LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 2);
    MenuBar chart = MenuResource(7101);
    for (int32_t id : {3102, 3104, 3205, 3301, 3309, 3312, 3401, 3408, 4023, 5400, 10005, 10009, 10022, 11030})
        EXPECT_NE(FindMenuItem(chart, id), nullptr) << id;
    MenuBar carousel = MenuResource(7100);
    for (int32_t id : {3001, 3002, 3003, 3004, 3005, 10020, 11030}) EXPECT_NE(FindMenuItem(carousel, id), nullptr) << id;
    // Both windows must offer the same keys for these commands. The lookup ignores case, and 0
    // means that the key is not bound.
    for (MenuBar* bar : {&chart, &carousel}) {
        EXPECT_EQ(FindMenuShortcut(*bar, "Ctrl+S"), 10005);
        EXPECT_EQ(FindMenuShortcut(*bar, "ctrl+c"), 10022);
        EXPECT_EQ(FindMenuShortcut(*bar, "Ctrl+P"), 10009);
        EXPECT_NE(FindMenuShortcut(*bar, "Ctrl+Q"), 0);
        EXPECT_EQ(FindMenuShortcut(*bar, "Ctrl+Z"), 0);
        // Close has two keys; the menu shows the first.
        EXPECT_EQ(FindMenuShortcut(*bar, "Ctrl+W"), 10004);
        EXPECT_EQ(FindMenuShortcut(*bar, "ctrl+f4"), 10004);
        EXPECT_EQ(FindMenuItem(*bar, 10004)->shortcut, "Ctrl+W");
        // The stored text keeps its mnemonic ampersand.
        EXPECT_EQ(FindMenuItem(*bar, 10004)->text, "&Close");
    }
}

TEST(BitmapResources, ToolStripPicturesParseAndOthersHaveLabels) {
    SetBitmapFolder(std::string(CE_SOURCE_DIR) + "/resources/bitmaps");
    for (int32_t id : {300, 301, 302, 303, 304, 305, 306, 307, 308, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322,
                       340, 341, 342}) {
        int32_t handle = LoadBitmap(id);
        EXPECT_NE(handle, 0) << id;
        // Each loaded bitmap is released before the next one is loaded.
        DeleteBitmap(handle);
    }
    EXPECT_EQ(BitmapLabel(319), "output");
    // An id without a name gets a label made from its number.
    EXPECT_EQ(BitmapLabel(330), "#330");
    SetBitmapFolder("");
}

}  // namespace
}  // namespace toolkit
