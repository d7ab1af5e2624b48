// Quitting the application: request 48 reaches every top-level window, the chart windows let go
// of their objects and palettes, and the toolkit windows and the host loop end.
#include "host/app_quit.h"

#include <filesystem>
#include <vector>

#include "chart_window_fixture.h"
#include "host/chart_palettes_internal.h"
#include "host/host_loop.h"

namespace {

namespace fs = std::filesystem;

// A top-level window of the engine that is no chart window: it keeps the requests it is sent.
struct RecordingWindow : host::TaggedMdiWindow {
    RecordingWindow() : TaggedMdiWindow(6, "recording", "", 7100, 7100, nullptr, false) {}
    void OnAppEvent(toolkit::EventMessage& message) override { requests.push_back(message.Id()); }
    std::vector<int16_t> requests;
};

using AppQuitTest = hosttest::QuitChartWindowTest;

TEST_F(AppQuitTest, EveryWindowHearsRequest48AndTheChartWindowsLetGo) {
    host::ChartWindow* a = Open(sources_[0]);
    host::ChartWindow* b = Open(sources_[1], "B");
    ASSERT_TRUE(a && b && a->View() && b->View());
    auto* other = new RecordingWindow;
    // A window closed before: its object stays in the window table until the slot is reused.
    int destroyed = 0;
    (new hosttest::CountingWindow(&destroyed))->Close();
    ASSERT_EQ(destroyed, 0);
    const toolkit::WindowId wa = a->GetXvtWindow(), wb = b->GetXvtWindow(), wo = other->GetXvtWindow();
    b->OnCommand(3301);
    ASSERT_NE(host::OpenPalette(7101), nullptr);
    ASSERT_EQ(host::HostOpenWindowCount(), 3);

    EXPECT_EQ(host::QuitApplication(), 3);
    EXPECT_TRUE(host::QuitRequested());
    EXPECT_EQ(other->requests, std::vector<int16_t>{host::kRequestAppClosing});
    for (toolkit::WindowId w : {wa, wb, wo}) EXPECT_FALSE(toolkit::WindowExists(w)) << w;
    EXPECT_EQ(host::OpenPalette(7101), nullptr);
    EXPECT_EQ(host::Engine().noDestroyOnCleanup, 1);
    // The chart windows no longer count, and none is active for the palettes.
    EXPECT_EQ(host::ChartWindowCount(), 0);
    EXPECT_EQ(host::ActiveChartWindow(), nullptr);
    // The untitled window's spooled data set went as closing would take it; nothing else did.
    EXPECT_FALSE(fs::exists(sources_[0]));
    EXPECT_TRUE(fs::exists(sources_[1]));
    // The loop ends at once; the session's end finds no window left to close.
    int steps = 0;
    host::RunHostLoop([](void* n) { return ++*static_cast<int*>(n) < 5; }, &steps);
    EXPECT_EQ(steps, 0);
    host::HostCloseWindows();
    // The objects left the window table; the host drops them.
    EXPECT_EQ(host::HostOpenWindowCount(), 0);
    for (const host::WindowTableSlotRec& slot : host::Engine().windowTable) EXPECT_EQ(slot.window, nullptr);
    host::DropQuitWindows();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AppQuitTest, CtrlQInAChartWindowQuitsTheApplication) {
    host::ChartWindow* a = Open(sources_[0], "A");
    host::ChartWindow* b = Open(sources_[1], "B");
    ASSERT_TRUE(a && b && a->View() && b->View());
    const toolkit::WindowId wa = a->GetXvtWindow(), wb = b->GetXvtWindow();
    a->OnCommand(host::kCommandQuit);
    toolkit::DispatchPendingEvents();
    EXPECT_TRUE(host::QuitRequested());
    EXPECT_FALSE(toolkit::WindowExists(wa));
    EXPECT_FALSE(toolkit::WindowExists(wb));
    EXPECT_TRUE(toolkit::ManagerWindowList().empty());
    // Titled windows keep their files.
    EXPECT_TRUE(fs::exists(sources_[0]));
    host::DropQuitWindows();
}

// Quitting asks each changed chart window in turn; the answer that is neither yes nor no (Escape,
// the close box) stops the quit with every window and edit kept.
TEST_F(AppQuitTest, QuittingAsksEachChangedWindowAndTheThirdAnswerStopsIt) {
    host::ChartWindow* a = Open(sources_[0], "A");
    host::ChartWindow* b = Open(sources_[1], "B");
    host::ChartWindow* unchanged = Open(sources_[2], "C");
    ASSERT_TRUE(a && b && unchanged && a->View() && b->View());
    a->OnCommand(3111);
    b->OnCommand(3111);
    const toolkit::WindowId wa = a->GetXvtWindow(), wb = b->GetXvtWindow();
    messages_.answer = hostsvc::kAnswerDismissed;
    EXPECT_EQ(host::QuitApplication(), 0);
    EXPECT_FALSE(host::QuitRequested());
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{host::kQuestionSaveChanges});
    EXPECT_TRUE(toolkit::WindowExists(wa) && toolkit::WindowExists(wb));
    EXPECT_EQ(a->View()->IsChanged(), 1);

    messages_.messages.clear();
    messages_.answer = hostsvc::kAnswerNo;
    EXPECT_EQ(host::QuitApplication(), 3);
    EXPECT_TRUE(host::QuitRequested());
    EXPECT_EQ(MessageIds(), (std::vector<int32_t>{host::kQuestionSaveChanges, host::kQuestionSaveChanges}));
    EXPECT_FALSE(toolkit::WindowExists(wa));
    host::DropQuitWindows();
}

}  // namespace
