// A chart window on a real X server keeps a GTK user's habits (run through tests/support/with_xvfb,
// with and without a window manager): its dialogs stay over it, the print dialog has the keyboard
// and Escape closes it, and Ctrl+W and Ctrl+F4 close the window.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/chart_tool_bar.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/window_base.h"
#include "platform/toolkit/window_model.h"
#include "screen_person.h"
#include "screen_session.h"

namespace {

constexpr unsigned kKeyReturn = 0xff0d, kKeyEscape = 0xff1b, kKeyW = 0x077, kKeyF4 = 0xffc1, kKeyP = 0x070, kKeyC = 0x063;
constexpr int32_t kCommandTitles = 3105;

class WindowHabits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
        ASSERT_GE(toolkit::LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 1);
        ASSERT_TRUE(session_.Start());
    }
    // A chart window on the sample's first data set, shown for a while.
    toolkit::WindowId Open(const char* title) {
        host::ChartWindow* window = session_.Open(1, title);
        support::Pump(300);
        return window ? window->GetXvtWindow() : 0;
    }
    void Command(toolkit::WindowId window, int32_t command) {
        toolkit::Event e;
        e.type = toolkit::E_COMMAND;
        e.data[0] = command;
        toolkit::QueueEvent(window, e);
        host::HostDrainEvents();
    }
    display::ScreenSession session_;
    const support::ScratchFolder& here_ = session_.here;
};

// The chart window comes to the front while its Titles dialog is open (as a click on it brings
// it): the dialog stays over it, on the screen's stack and in the picture of the screen.
TEST_F(WindowHabits, ADialogStaysOverTheChartWindowItBlocks) {
    const toolkit::WindowId chart = Open("Habits");
    ASSERT_TRUE(toolkit::WindowExists(chart));
    bool seen = false;
    support::WhenDialogShows([&](toolkit::WindowId dialog) {
        const unsigned long chartX = toolkit::gtk::PresenterNativeWindow(chart);
        const unsigned long dialogX = toolkit::gtk::PresenterNativeWindow(dialog);
        EXPECT_NE(support::Xprop(dialogX, "WM_TRANSIENT_FOR").find(support::XidText(chartX)), std::string::npos);
        toolkit::BringToFront(chart);
        support::Pump(400);
        const std::string stacking = support::Xprop(0, "_NET_CLIENT_LIST_STACKING");
        // Without a window manager nobody keeps that list: the dialog was raised over the window.
        if (stacking.find("0x") != std::string::npos) {
            EXPECT_LT(stacking.find(support::XidText(chartX)), stacking.find(support::XidText(dialogX))) << stacking;
        }
        const std::string shot = here_.File("over.png");
        EXPECT_TRUE(toolkit::gtk::PresenterScreenCapture(chart, shot));
        std::filesystem::copy_file(shot, std::string(CE_BINARY_DIR) + "/dialog_over_window.png",
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(toolkit::gtk::PresenterHasKeyboard(dialog));
        seen = true;
        toolkit::gtk::PresenterKey(dialog, kKeyEscape);
    });
    Command(chart, kCommandTitles);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(toolkit::DialogStack().empty());
    EXPECT_TRUE(toolkit::WindowExists(chart));
}

// A person types a title into the Titles dialog and presses Enter: the chart shows the new title.
TEST_F(WindowHabits, ATitleTypedAndEnterReachTheChart) {
    const toolkit::WindowId chart = Open("Typed");
    support::WhenDialogShows([&](toolkit::WindowId dialog) {
        EXPECT_EQ(toolkit::gtk::PresenterDialogFocus(dialog), 100);
        // The field's text is selected as it takes the focus: the keys replace it.
        for (unsigned key : {0x048u, 0x061u, 0x062u, 0x069u, 0x074u, 0x073u}) toolkit::gtk::PresenterKey(dialog, key);
        support::Pump(100);
        toolkit::gtk::PresenterKey(dialog, kKeyReturn);
    });
    Command(chart, kCommandTitles);
    support::Pump(300);
    EXPECT_TRUE(toolkit::DialogStack().empty());
    const std::string tree = gfx::DumpTree();
    EXPECT_NE(tree.find("\"Habits\""), std::string::npos);
    EXPECT_EQ(tree.find("Quarterly sales"), std::string::npos);
}

// Ctrl+P opens the print dialog with the keyboard on the copies; Escape closes it and prints
// nothing; Ctrl+W and Ctrl+F4 close a chart window.
TEST_F(WindowHabits, PrintTakesTheKeyboardAndTheCloseKeysCloseTheWindow) {
    const toolkit::WindowId first = Open("First");
    const toolkit::WindowId second = Open("Second");
    ASSERT_TRUE(toolkit::WindowExists(first) && toolkit::WindowExists(second));
    bool seen = false;
    support::WhenDialogShows([&](toolkit::WindowId dialog) {
        EXPECT_EQ(toolkit::FindWindow(dialog)->resourceId, 7191);
        EXPECT_TRUE(toolkit::gtk::PresenterHasKeyboard(dialog));
        EXPECT_EQ(toolkit::gtk::PresenterDialogFocus(dialog), 102);
        seen = true;
        toolkit::gtk::PresenterKey(dialog, kKeyEscape);
    });
    ASSERT_TRUE(toolkit::gtk::PresenterKey(second, kKeyP, toolkit::gtk::kControlKey));
    host::HostDrainEvents();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(toolkit::DialogStack().empty());
    ASSERT_TRUE(toolkit::gtk::PresenterKey(second, kKeyW, toolkit::gtk::kControlKey));
    host::HostDrainEvents();
    support::Pump(100);
    EXPECT_FALSE(toolkit::WindowExists(second));
    ASSERT_TRUE(toolkit::gtk::PresenterKey(first, kKeyF4, toolkit::gtk::kControlKey));
    host::HostDrainEvents();
    support::Pump(100);
    EXPECT_FALSE(toolkit::WindowExists(first));
}

// The menus' mnemonics work as GTK's: Alt+F opens File, and C there is Close.
TEST_F(WindowHabits, AltAndAMnemonicChooseAMenuItem) {
    const toolkit::WindowId chart = Open("Mnemonics");
    constexpr unsigned kKeyF = 0x066;
    ASSERT_TRUE(toolkit::gtk::PresenterKey(chart, kKeyF, toolkit::gtk::kAltKey));
    support::Pump(200);
    // The open menu over the chart, its mnemonics underlined and its shortcuts at the right.
    const std::string shot = here_.File("menu.png");
    EXPECT_TRUE(toolkit::gtk::PresenterScreenCapture(chart, shot));
    std::filesystem::copy_file(shot, std::string(CE_BINARY_DIR) + "/menu_file.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(toolkit::gtk::PresenterKey(chart, kKeyC));
    support::Pump(200);
    host::HostDrainEvents();
    support::Pump(100);
    EXPECT_FALSE(toolkit::WindowExists(chart));
}

// The colour palette opened from the strip is a utility window of its chart window.
TEST_F(WindowHabits, APaletteFromTheStripBelongsToItsChartWindow) {
    const toolkit::WindowId chart = Open("Palette");
    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(chart));
    ASSERT_TRUE(window && window->ToolBar());
    const toolkit::WindowId button = toolkit::GetControlWindow(window->ToolBar()->GetXvtWindow(), host::kToolColor);
    ASSERT_TRUE(toolkit::gtk::PresenterClick(button, 5, 5));
    host::HostDrainEvents();
    support::Pump(300);
    ASSERT_FALSE(toolkit::DialogStack().empty());
    const toolkit::WindowId palette = toolkit::DialogStack().back();
    EXPECT_EQ(toolkit::FindWindow(palette)->type, toolkit::WindowType::ModelessDialog);
    const unsigned long x = toolkit::gtk::PresenterNativeWindow(palette);
    EXPECT_NE(support::Xprop(x, "WM_TRANSIENT_FOR").find(support::XidText(toolkit::gtk::PresenterNativeWindow(chart))),
              std::string::npos);
    EXPECT_NE(support::Xprop(x, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos);
}

// Each button of the tool strip shows its command's name as its tip.
TEST_F(WindowHabits, StripButtonsShowTheirNamesAsTips) {
    const toolkit::WindowId chart = Open("Tips");
    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(chart));
    ASSERT_TRUE(window && window->ToolBar());
    const toolkit::WindowId strip = window->ToolBar()->GetXvtWindow();
    for (const host::StripCommand& c : host::ChartToolBarCommands()) {
        std::string name = c.name;
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        EXPECT_EQ(toolkit::gtk::PresenterTip(toolkit::GetControlWindow(strip, c.id)), name) << c.id;
    }
}

// Ctrl+C puts the chart on the desktop's clipboard as PNG and SVG: another program reads it back.
TEST_F(WindowHabits, CopyPutsTheChartOnTheDesktopClipboard) {
    const toolkit::WindowId chart = Open("Copied");
    ASSERT_TRUE(toolkit::gtk::PresenterKey(chart, kKeyC, toolkit::gtk::kControlKey));
    host::HostDrainEvents();
    const std::string targets = support::OtherClientOutput("xclip -o -selection clipboard -t TARGETS");
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/svg+xml"), std::string::npos) << targets;
    const std::string png = here_.File("clipboard.png");
    support::OtherClientOutput("xclip -o -selection clipboard -t image/png > '" + png + "'");
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(png, image));
    std::filesystem::copy_file(png, std::string(CE_BINARY_DIR) + "/clipboard_copy.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_GT(image.width, 100);
    EXPECT_GT(image.height, 100);
    int64_t ink = 0;
    for (size_t i = 0; i < image.rgb.size(); i += 3) ink += image.rgb[i] < 100;
    EXPECT_GT(ink, 1000);  // the chart's bars and texts
    const std::string svg = support::OtherClientOutput("xclip -o -selection clipboard -t image/svg+xml");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
}

}  // namespace
