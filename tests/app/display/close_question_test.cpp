// The close question on a real X server (run through tests/support/with_xvfb): a changed chart
// window closed with its Close command asks whether to save; Escape pressed at the question, by
// the X server's own keyboard (XTest), keeps the window open with its edit.
#include <gtest/gtest.h>

#include <glib.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/window_exports.h"
#include "model/host_data_file.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_model.h"
#include "scene/chart.h"
#include "support/sample_sources.h"
#include "support/scratch_folder.h"

// Last: Xlib's macros (None, Bool) would clash with the engine's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// The viewable top-level X windows, bottom to top.
std::vector<Window> TopLevels(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> shown;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable) shown.push_back(children[i]);
    }
    if (children) XFree(children);
    return shown;
}

// Waits for a top-level window that was not there before, puts the pointer over it and presses
// Escape; false when none came within five seconds.
bool PressEscapeInNewWindow(const std::set<Window>& before, std::atomic<bool>* pressed) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    for (int i = 0; i < 500 && !*pressed; ++i) {
        for (Window w : TopLevels(display)) {
            if (before.count(w)) continue;
            XWindowAttributes a;
            XGetWindowAttributes(display, w, &a);
            XWarpPointer(display, 0, w, 0, 0, 0, 0, a.width / 2, a.height / 2);
            g_usleep(200000);
            const KeyCode escape = XKeysymToKeycode(display, XK_Escape);
            XTestFakeKeyEvent(display, escape, True, CurrentTime);
            XTestFakeKeyEvent(display, escape, False, CurrentTime);
            XFlush(display);
            *pressed = true;
            break;
        }
        g_usleep(10000);
    }
    XCloseDisplay(display);
    return *pressed;
}

TEST(CloseQuestion, EscapeAtTheQuestionKeepsTheWindowAndItsEdit) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "run through tests/support/with_xvfb";
    support::ScratchFolder here;
    hostsvc::SetSettingsFolder(here.Path());
    toolkit::ResetWindowModel();
    ASSERT_TRUE(toolkit::gtk::PresenterStart());
    ASSERT_TRUE(host::HostSessionStart());
    const std::vector<std::string> sources = support::SampleSources(here.File("sample.hdf"));
    ASSERT_FALSE(sources.empty());
    const toolkit::WindowId top = host::_BUILD_CHART_WINDOW(sources[0].c_str(), "Edited", 0, 0, 0, 0);
    host::HostDrainEvents();
    auto* w = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(top));
    ASSERT_TRUE(w && w->View());
    for (int i = 0; i < 60; ++i) {
        host::HostDrainEvents();
        toolkit::gtk::PresenterIterate(false);
        g_usleep(2000);
    }
    w->OnCommand(3111);  // an edit: the chart is changed
    ASSERT_EQ(w->View()->IsChanged(), 1);

    const std::vector<Window> shown = TopLevels(display);
    const std::set<Window> before(shown.begin(), shown.end());
    std::atomic<bool> pressed{false};
    std::thread user([&] { PressEscapeInNewWindow(before, &pressed); });
    toolkit::Event close;
    close.type = toolkit::E_COMMAND;
    close.data[0] = host::kCommandCloseWindow;
    toolkit::QueueEvent(top, close);
    host::HostDrainEvents();  // the question runs here until it is answered
    pressed = true;
    user.join();
    toolkit::gtk::PresenterIterate(false);
    EXPECT_TRUE(toolkit::WindowExists(top));
    EXPECT_EQ(w->View()->IsChanged(), 1);

    w->View()->GetChart()->ClearChanged();  // the session's end closes it without a question
    host::HostSessionEnd();
    toolkit::gtk::PresenterStop();
    model::HdfCleanUp();
    XCloseDisplay(display);
}

}  // namespace
