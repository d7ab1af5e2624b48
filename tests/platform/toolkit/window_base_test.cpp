// Window objects over the model: dispatch, close queries during a modal dialog, sizes after
// closing, foreign windows, menu commands of children, and application events.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/memory.h"
#include "platform/toolkit/window_base.h"

namespace {

using namespace toolkit;

// Records what reaches a window object, so tests can compare it with the events they deliver.
// Events enter through DeliverEvent, directly or from the queue, and come out as calls of the
// virtual handlers overridden here. The tests follow that path through closing, resizing, commands
// passed from child to parent, and application events with data. They also check what remains of
// an object once its toolkit window is gone.
struct Probe : MdiWindow {
    Probe() : MdiWindow(5, "probe", "", 7101, 7101, nullptr, false) {}
    void OnCommand(int32_t id) override { commands.push_back(id); }
    void OnSize(int32_t w, int32_t h) override { sizes.push_back({w, h}); }
    void OnClose() override { ++closes; }
    void OnAppEvent(EventMessage& m) override {
        events.push_back(m.Id());
        lengths.push_back(m.Length());
        // Copies the bytes during the call, because the message's data need not outlive the
        // handler. An event of length zero leaves the previous bytes in place.
        if (m.Length() > 0) last.assign(static_cast<uint8_t*>(m.Data()), static_cast<uint8_t*>(m.Data()) + m.Length());
    }
    std::vector<int32_t> commands, events, lengths;
    std::vector<std::pair<int32_t, int32_t>> sizes;
    std::vector<uint8_t> last;
    int closes = 0;
};

// The manager is started after the reset because the probes are MDI windows and each test builds
// its own inside the manager's client.
class WindowBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWindowModel();
        ManagerStart();
    }
    void TearDown() override { ResetWindowModel(); }
    // Delivers at once, without the queue, and returns the handler's result. For E_CLOSE, word 1
    // asks whether the window may close and word 0 closes it.
    static int32_t Send(WindowId w, int16_t type, int32_t word0) {
        Event e;
        e.type = type;
        e.data[0] = word0;
        return DeliverEvent(w, e);
    }
};

TEST_F(WindowBaseTest, ACloseQueryDuringAModalDialogIsRefusedAndTheCloseIgnored) {
    Probe* p = new Probe;
    WindowBase child(p, nullptr);
    child.SetDialogOpen(true);  // marks the top-level window above the child
    EXPECT_EQ(Send(p->GetXvtWindow(), E_CLOSE, 1), 0);
    Send(p->GetXvtWindow(), E_CLOSE, 0);
    EXPECT_EQ(p->closes, 0);
    child.SetDialogOpen(false);
    // With the dialog flag cleared, the same query is granted and the close that follows reaches
    // OnClose.
    EXPECT_EQ(Send(p->GetXvtWindow(), E_CLOSE, 1), 1);
    Send(p->GetXvtWindow(), E_CLOSE, 0);
    EXPECT_EQ(p->closes, 1);
    delete p;
}

TEST_F(WindowBaseTest, NoSizeReachesAWindowThatStartedClosing) {
    Probe p;
    Event size;
    size.type = E_SIZE;
    // The event carries height before width, so {300, 400} arrives as OnSize(400, 300).
    size.data = {300, 400, 0, 0};
    DeliverEvent(p.GetXvtWindow(), size);
    Send(p.GetXvtWindow(), E_CLOSE, 0);
    // The same event as before the close; the single entry expected below shows that this one was
    // dropped.
    DeliverEvent(p.GetXvtWindow(), size);
    EXPECT_EQ(p.sizes, (std::vector<std::pair<int32_t, int32_t>>{{400, 300}}));
}

TEST_F(WindowBaseTest, FromXvtWindowKnowsOnlyTheEnginesWindows) {
    Probe p;
    EXPECT_EQ(WindowBase::FromXvtWindow(p.GetXvtWindow()), &p);
    WindowInit foreign;
    const WindowId plain = CreateWindow(foreign);
    EXPECT_EQ(WindowBase::FromXvtWindow(plain), nullptr);
    auto data = std::make_unique<AppDataRec>();
    // The engine's own callback is set on purpose: it alone must not be enough to make the window
    // count as one of the engine's.
    data->callback = &_CPP_EVENT_HANDLER;
    int notAWindow[16] = {};
    data->windowObject = notAWindow;  // a record without the magic
    SetAppData(plain, std::move(data));
    EXPECT_EQ(WindowBase::FromXvtWindow(plain), nullptr);
    EXPECT_EQ(WindowBase::FromXvtWindow(9999), nullptr);
}

TEST_F(WindowBaseTest, AChildsMenuCommandReachesItsParent) {
    Probe p;
    WindowBase child(&p, nullptr);
    Send(child.GetXvtWindow(), E_COMMAND, 7199);
    EXPECT_EQ(p.commands, std::vector<int32_t>{7199});
}

TEST_F(WindowBaseTest, AHostRequestOfTwoHundredBytesSurvivesTheHandler) {
    Probe p;
    std::vector<uint8_t> hostData(200);
    for (size_t i = 0; i < hostData.size(); ++i) hostData[i] = static_cast<uint8_t>(i);
    // Event number 55 with 200 bytes that stay owned by hostData; the handler gets them through an
    // EventMessage.
    RequestRec request{55, 200, hostData.data()};
    Event e;
    e.type = E_COMMAND;
    e.data[0] = kHostAppEventCommand;
    EXPECT_EQ(DeliverEvent(p.GetXvtWindow(), e, &request), 1);
    EXPECT_EQ(p.events, std::vector<int32_t>{55});
    EXPECT_EQ(p.last, hostData);
    EXPECT_EQ(hostData[199], 199);  // still the host's, still intact
}

TEST_F(WindowBaseTest, PostedEventsArriveLaterWithTheirBytesAndEmptyOnesWithLengthZero) {
    Probe p;
    // Six bytes are the five letters and the terminator, which lets the test read the copy as a C
    // string.
    EventMessage load(1016, "sales", 6);
    EventMessage empty(1014, nullptr, 0);
    // Counted after both messages are built, so a difference at the end could come only from
    // posting and dispatching.
    const int32_t before = ObjectLiveBlocks();
    ASSERT_EQ(p.PostAppEvent(empty), 1);
    ASSERT_EQ(p.PostAppEvent(load), 1);
    EXPECT_TRUE(p.events.empty());
    DispatchPendingEvents();
    EXPECT_EQ(p.events, (std::vector<int32_t>{1014, 1016}));
    EXPECT_EQ(p.lengths, (std::vector<int32_t>{0, 6}));
    // The empty event was delivered first, and Probe ignores zero lengths, so these bytes belong
    // to the second event.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(p.last.data())), "sales");
    EXPECT_EQ(ObjectLiveBlocks(), before);
}

TEST_F(WindowBaseTest, CloseLeavesTheObjectWithoutARecordAndLaterCallsDoNothing) {
    Probe p;
    WindowBase* child = new WindowBase(&p, nullptr);
    // Saved before closing, because the object has no record afterwards.
    const WindowId w = p.GetXvtWindow();
    p.Close();
    EXPECT_EQ(p.closes, 1);
    EXPECT_FALSE(WindowExists(w));
    EXPECT_EQ(p.Record(), nullptr);
    EXPECT_EQ(child->Record(), nullptr);  // its toolkit window went with its parent's
    p.SetTitle("gone");
    // Starting from -1 shows that GetClientSize writes a zero width even without a window.
    int32_t width = -1, height = -1;
    p.GetClientSize(&width, &height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(p.TextWidth("abc"), 0);
    // Only the child's toolkit window went with the parent; the C++ object still has to be deleted
    // here.
    delete child;
}

}  // namespace
