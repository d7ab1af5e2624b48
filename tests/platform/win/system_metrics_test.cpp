// System metrics, screen capabilities, free resources and window procedures.
#include <gtest/gtest.h>

#include "platform/win/system_metrics.h"
#include "platform/win/window_procs.h"

namespace {

TEST(SystemMetrics, FrameCaptionScreenAndResources) {
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CXFRAME), 4);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CYFRAME), 4);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CYCAPTION), 20);
    EXPECT_EQ(win::GetScreenDeviceCaps(win::HORZRES), 1024);
    // The metrics are shared by the process, so they are reset before other tests read the
    // defaults.
    win::SetScreenMetrics(800, 600, 120);
    EXPECT_EQ(win::GetScreenDeviceCaps(win::LOGPIXELSY), 120);
    win::ResetScreenMetrics();
    win::SysHeapInfo info;
    ASSERT_EQ(win::SystemHeapInfo(&info), 1);
    EXPECT_GE(info.userFreePercent, 25);
    // The size field must be right before the call; it comes preset, and 10 is refused.
    info.size = 10;
    EXPECT_EQ(win::SystemHeapInfo(&info), 0);
    EXPECT_EQ(win::IsIconic(12345), 0);
}

// Adding 1000 shows in the result which procedure answered.
int32_t Outer(int32_t, uint16_t message, uint16_t, int32_t) { return 1000 + message; }
win::WindowProc previous = nullptr;
// Message 5 ends here; others go to the procedure in previous, which must be set before such a
// message is sent.
int32_t Inner(int32_t w, uint16_t message, uint16_t wp, int32_t lp) {
    return message == 5 ? 5 : win::CallWindowProc(previous, w, message, wp, lp);
}

TEST(WindowProcs, ASubclassCallsOnTheProcedureItReplaced) {
    EXPECT_EQ(win::SubclassWindow(7, &Outer), nullptr);
    previous = win::SubclassWindow(7, &Inner);
    EXPECT_EQ(previous, &Outer);
    EXPECT_EQ(win::SendMessage(7, 5, 0, 0), 5);
    EXPECT_EQ(win::SendMessage(7, 6, 0, 0), 1006);
    // A window without a procedure answers 0.
    EXPECT_EQ(win::SendMessage(8, 6, 0, 0), 0);
    win::ClearWindowProcs();
}

}  // namespace
