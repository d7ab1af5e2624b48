// The close question on a real X server (run through tests/support/with_xvfb): a changed chart
// window closed with its Close command asks whether to save; Escape pressed at the question, by
// the X server's own keyboard (XTest), keeps the window open with its edit.
#include <gtest/gtest.h>

#include <thread>

#include "host/chart_view.h"
#include "host/chart_window.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_model.h"
#include "scene/chart.h"
#include "screen_session.h"

#include "x_user.h"

namespace {

TEST(CloseQuestion, EscapeAtTheQuestionKeepsTheWindowAndItsEdit) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "run through tests/support/with_xvfb";
    display::ScreenSession session;
    ASSERT_TRUE(session.Start());
    host::ChartWindow* w = session.Open(1, "Edited");
    ASSERT_TRUE(w && w->View());
    const toolkit::WindowId top = w->GetXvtWindow();
    w->OnCommand(3111);  // an edit: the chart is changed
    ASSERT_EQ(w->View()->IsChanged(), 1);

    const std::set<Window> before = display::TopLevelSet(display);
    // The user presses Escape in the question's box once it shows.
    std::thread user([&] {
        Display* own = XOpenDisplay(nullptr);
        if (const Window box = display::NewTopLevel(own, before, 10)) display::PressKeyUntilGone(own, box, XK_Escape, 10);
        XCloseDisplay(own);
    });
    toolkit::Event close;
    close.type = toolkit::E_COMMAND;
    close.data[0] = host::kCommandCloseWindow;
    toolkit::QueueEvent(top, close);
    host::HostDrainEvents();  // the question runs here until it is answered
    user.join();
    toolkit::gtk::PresenterIterate(false);
    EXPECT_TRUE(toolkit::WindowExists(top));
    EXPECT_EQ(w->View()->IsChanged(), 1);

    w->View()->GetChart()->ClearChanged();  // the session's end closes it without a question
    XCloseDisplay(display);
}

}  // namespace
