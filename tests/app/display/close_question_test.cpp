// The close question on a real X server (run through tests/support/with_xvfb): a changed chart
// window closed with its Close command asks whether to save; Escape pressed at the question, by
// the X server's own keyboard (XTest), keeps the window open with its edit.
#include <gtest/gtest.h>

#include <glib.h>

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

#include "x_user.h"

namespace {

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

    const std::set<Window> before = display::TopLevelSet(display);
    // The user presses Escape in the question's box once it shows.
    std::thread user([&] {
        Display* own = XOpenDisplay(nullptr);
        if (const Window box = display::NewTopLevel(own, before, 10)) display::PressKeyIn(own, box, XK_Escape);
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
    host::HostSessionEnd();
    toolkit::gtk::PresenterStop();
    model::HdfCleanUp();
    XCloseDisplay(display);
}

}  // namespace
