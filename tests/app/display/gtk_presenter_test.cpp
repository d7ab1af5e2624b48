// The GTK presenter over the window model (run through tests/support/with_xvfb): a chart window
// shows its picture on the screen, a size the model gives it reaches the screen and the chart, and
// Ctrl+Q quits.
#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/app_quit.h"
#include "host/host_loop.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "model/host_data_file.h"
#include "support/sample_sources.h"
#include "host/window_exports.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/window_class.h"
#include "platform/toolkit/window_model.h"
#include "support/scratch_folder.h"
#include "util/memory.h"

namespace {

// Runs the host loop and GTK until the view has painted a picture of that width.
bool PumpUntilPainted(toolkit::WindowId view, int32_t width) {
    for (int i = 0; i < 400; ++i) {
        host::HostDrainEvents();
        toolkit::gtk::PresenterIterate(false);
        const toolkit::WindowState* w = toolkit::FindWindow(view);
        if (w && w->picture.width == width && toolkit::gtk::PresenterPaints(view) > 0 && i > 20) return true;
        g_usleep(5000);
    }
    return false;
}

TEST(GtkPresenter, AChartWindowFollowsTheSizeTheModelGivesIt) {
    support::ScratchFolder here;
    hostsvc::SetSettingsFolder(here.Path());
    toolkit::ResetWindowModel();
    ASSERT_TRUE(toolkit::gtk::PresenterStart());
    ASSERT_TRUE(host::HostSessionStart());
    const std::vector<std::string> sources = support::SampleSources(here.File("sample.hdf"));
    ASSERT_FALSE(sources.empty());
    const toolkit::WindowId w = host::_BUILD_CHART_WINDOW(sources[0].c_str(), "Presented", 0, 0, 0, 0);
    ASSERT_NE(w, 0);
    host::HostDrainEvents();
    auto* chartWindow = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
    ASSERT_TRUE(chartWindow && chartWindow->View());
    const toolkit::WindowId view = chartWindow->View()->GetXvtWindow();
    ASSERT_TRUE(PumpUntilPainted(view, 992));
    toolkit::MoveWindow(w, {4, 24, 604, 424});
    ASSERT_TRUE(PumpUntilPainted(view, 600));
    const int32_t strip = chartWindow->ToolBarHeight();
    EXPECT_EQ(toolkit::GetWindowRect(view), (toolkit::WinRect{0, strip, 600, 400}));
    const std::string shot = here.File("small.png");
    ASSERT_TRUE(toolkit::gtk::PresenterScreenshot(view, shot));
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(shot, image));
    std::filesystem::copy_file(shot, std::string(CE_BINARY_DIR) + "/presenter_small.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(image.width, 600);
    EXPECT_EQ(image.height, 400 - strip);
    // The chart is drawn inside its fit: ink in the middle, white in the corners.
    int64_t ink = 0;
    for (size_t i = 0; i < image.rgb.size(); i += 3) ink += image.rgb[i] < 160;
    EXPECT_GT(ink, 1000);
    EXPECT_GT(image.rgb[3 * (5 * image.width + 5)], 200);
    // The menu's Close: the window goes from the model and from the screen.
    toolkit::Event close;
    close.type = toolkit::E_COMMAND;
    close.data[0] = host::kCommandCloseWindow;
    toolkit::QueueEvent(w, close);
    host::HostDrainEvents();
    toolkit::gtk::PresenterIterate(false);
    EXPECT_FALSE(toolkit::WindowExists(w));
    EXPECT_EQ(toolkit::gtk::PresenterPaints(view), 0);

    // With the shipped menus, Ctrl+Q is the menu's Quit: both windows go (two windows on the
    // screen also settle which one has the focus); a key without Ctrl does nothing.
    ASSERT_GE(toolkit::LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 1);
    const toolkit::WindowId a = host::_BUILD_CHART_WINDOW(sources[0].c_str(), "A", 0, 0, 0, 0);
    const toolkit::WindowId b = host::_BUILD_CHART_WINDOW(sources[1].c_str(), "B", 0, 0, 0, 0);
    host::HostDrainEvents();
    ASSERT_TRUE(toolkit::WindowBase::FromXvtWindow(a) && toolkit::WindowBase::FromXvtWindow(b));
    ASSERT_TRUE(PumpUntilPainted(toolkit::FindWindow(b)->children.at(0), 992));
    constexpr unsigned kKeyQ = 0x071;  // GDK's key value of the letter q
    ASSERT_TRUE(toolkit::gtk::PresenterKey(b, kKeyQ));
    host::HostDrainEvents();
    EXPECT_FALSE(host::QuitRequested());
    ASSERT_TRUE(toolkit::gtk::PresenterKey(b, kKeyQ, toolkit::gtk::kControlKey));
    host::HostDrainEvents();
    toolkit::gtk::PresenterIterate(false);
    EXPECT_TRUE(host::QuitRequested());
    EXPECT_FALSE(toolkit::WindowExists(a));
    EXPECT_FALSE(toolkit::WindowExists(b));
    host::HostSessionEnd();
    toolkit::gtk::PresenterStop();
    model::HdfCleanUp();
    // The graphics tree goes before the memory it lives in (later tests of the process use both).
    gfx::ResetSystem();
    util::MemResetForTesting();
}

std::vector<uint16_t> probeMessages;
int32_t Probe(toolkit::WindowId, uint16_t message, int32_t, int32_t) {
    probeMessages.push_back(message);
    return 0;
}

// A class window (a tool strip's bitmap button) gets its data after the window is made and shown:
// a click on the screen still reaches it as the class's mouse messages.
TEST(GtkPresenter, AClassWindowMadeOnTheScreenGetsItsClicks) {
    toolkit::ResetWindowModel();
    toolkit::ClearWindowClasses();
    ASSERT_TRUE(toolkit::RegisterWindowClass({"ScreenProbe", 0, 0, &Probe}));
    ASSERT_TRUE(toolkit::gtk::PresenterStart());
    toolkit::WindowInit init;
    init.type = toolkit::WindowType::Document;
    init.rect = {100, 50, 400, 250};
    init.visible = true;
    const toolkit::WindowId document = toolkit::CreateWindow(init);
    const toolkit::WindowId probe =
        toolkit::CreateClassWindow("ScreenProbe", toolkit::WS_CHILD | toolkit::WS_VISIBLE, {10, 10, 60, 40}, document, 7);
    ASSERT_NE(probe, 0);
    for (int i = 0; i < 50; ++i) toolkit::gtk::PresenterIterate(false);
    probeMessages.clear();
    ASSERT_TRUE(toolkit::gtk::PresenterClick(probe, 20, 10));
    EXPECT_NE(std::find(probeMessages.begin(), probeMessages.end(), toolkit::WM_LBUTTONDOWN), probeMessages.end());
    EXPECT_NE(std::find(probeMessages.begin(), probeMessages.end(), toolkit::WM_LBUTTONUP), probeMessages.end());
    toolkit::gtk::PresenterStop();
    toolkit::ResetWindowModel();
    toolkit::ClearWindowClasses();
}

}  // namespace

