// Resource dialogs on a real X server keep a GTK user's habits (run through tests/support/with_xvfb,
// with and without a window manager): each lies over its owner as a dialog (a palette as a utility
// window), the keyboard starts on the first field, Tab walks the layout file's tab stops, Enter
// presses the default button, Escape is Cancel, and the dialog has the keyboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_model.h"
#include "screen_person.h"

namespace {

constexpr unsigned kKeyTab = 0xff09, kKeyReturn = 0xff0d, kKeyEscape = 0xff1b;

// The control ids the dialog's procedure heard of (focus notifications aside); OK and Cancel end
// the dialog.
std::vector<int32_t> heard;
int32_t RecordingProc(toolkit::WindowId dialog, const toolkit::Event& e, const toolkit::RequestRec*) {
    if (e.type != toolkit::E_CONTROL || e.data[1] != 0) return 0;
    heard.push_back(e.data[0]);
    if (e.data[0] == 1 || e.data[0] == 2) toolkit::DestroyWindow(dialog);
    return 0;
}

// Opens the dialog of the template over the owner: `act` gets it once it shows (a modal one runs
// here until it closes; a modeless one stays open).
toolkit::WindowId OpenDialog(toolkit::WindowType kind, int32_t resourceId, toolkit::WindowId owner,
                             std::function<void(toolkit::WindowId)> act) {
    heard.clear();
    support::WhenDialogShows(std::move(act));
    return toolkit::CreateResDialog(kind, resourceId, &RecordingProc, nullptr, owner);
}

bool Key(toolkit::WindowId dialog, unsigned key, bool shift = false) {
    return toolkit::gtk::PresenterKey(dialog, key, shift ? toolkit::gtk::kShiftKey : 0);
}

class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
        toolkit::ResetWindowModel();
        toolkit::SetDialogTemplateFolder("");
        ASSERT_TRUE(toolkit::gtk::PresenterStart());
        toolkit::WindowInit init;
        init.type = toolkit::WindowType::Document;
        init.rect = {100, 80, 900, 680};
        init.title = "Owner";
        owner_ = toolkit::CreateWindow(init);
        support::Pump(200);
        ASSERT_NE(toolkit::gtk::PresenterNativeWindow(owner_), 0u);
    }
    void TearDown() override {
        toolkit::gtk::PresenterStop();
        toolkit::ResetWindowModel();
    }
    toolkit::WindowId owner_ = 0;
};

struct KeyCase {
    int32_t resourceId;
    std::vector<int16_t> tabOrder;  // from the first field, as Tab walks
};

TEST_F(DialogKeys, TabEnterAndEscapeInTheTitlesPrintAndScaleAxisDialogs) {
    const KeyCase cases[] = {
        {7112, {100, 101, 110, 102, 111, 1, 2, 900}},
        // The first field is the copies, not the printer set-up button before it.
        {7191, {102, 101, 110, 112, 1, 2, 900, 120}},
        {7115, {100, 110, 112, 120, 131, 133, 141, 142, 143, 145, 146, 147, 150, 151, 160, 161, 170, 171, 1, 2, 900}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.resourceId);
        // The owner and the kind, as a window manager reads them; the keyboard, the first field,
        // the default button; Tab round the tab stops and back; Enter presses OK.
        OpenDialog(toolkit::WindowType::ModalDialog, c.resourceId, owner_, [&](toolkit::WindowId dialog) {
            const unsigned long x = toolkit::gtk::PresenterNativeWindow(dialog);
            const std::string ownerX = support::XidText(toolkit::gtk::PresenterNativeWindow(owner_));
            EXPECT_NE(support::Xprop(x, "WM_TRANSIENT_FOR").find(ownerX), std::string::npos);
            EXPECT_NE(support::Xprop(x, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_DIALOG"), std::string::npos);
            EXPECT_NE(support::Xprop(x, "_NET_WM_STATE").find("_NET_WM_STATE_MODAL"), std::string::npos);
            EXPECT_TRUE(toolkit::gtk::PresenterHasKeyboard(dialog));
            EXPECT_EQ(toolkit::gtk::PresenterDialogDefault(dialog), 1);
            for (size_t i = 0; i <= c.tabOrder.size(); ++i) {
                EXPECT_EQ(toolkit::gtk::PresenterDialogFocus(dialog), c.tabOrder[i % c.tabOrder.size()]) << "tab " << i;
                Key(dialog, kKeyTab);
            }
            Key(dialog, kKeyTab, true);
            Key(dialog, kKeyTab, true);
            EXPECT_EQ(toolkit::gtk::PresenterDialogFocus(dialog), c.tabOrder.back());
            Key(dialog, kKeyTab);
            EXPECT_EQ(toolkit::gtk::PresenterDialogFocus(dialog), c.tabOrder.front());
            Key(dialog, kKeyReturn);
        });
        EXPECT_EQ(heard, std::vector<int32_t>{1});
        // Escape is Cancel.
        OpenDialog(toolkit::WindowType::ModalDialog, c.resourceId, owner_,
                   [](toolkit::WindowId dialog) { Key(dialog, kKeyEscape); });
        EXPECT_EQ(heard, std::vector<int32_t>{2});
        // A focused push button takes Enter itself: Cancel, reached with Shift+Tab from the end.
        OpenDialog(toolkit::WindowType::ModalDialog, c.resourceId, owner_, [&](toolkit::WindowId dialog) {
            for (int i = 0; i < 40 && toolkit::gtk::PresenterDialogFocus(dialog) != 2; ++i) Key(dialog, kKeyTab, true);
            Key(dialog, kKeyReturn);
            support::Pump(100);
        });
        EXPECT_EQ(heard, std::vector<int32_t>{2});
        EXPECT_TRUE(toolkit::DialogStack().empty());
    }
}

// A palette is a utility window over its chart window, not a dialog that blocks it.
TEST_F(DialogKeys, APaletteIsAUtilityWindowOfItsOwner) {
    bool checked = false;
    auto look = [&](toolkit::WindowId dialog) {
        const unsigned long x = toolkit::gtk::PresenterNativeWindow(dialog);
        const std::string ownerX = support::XidText(toolkit::gtk::PresenterNativeWindow(owner_));
        EXPECT_NE(support::Xprop(x, "WM_TRANSIENT_FOR").find(ownerX), std::string::npos);
        EXPECT_NE(support::Xprop(x, "_NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos);
        EXPECT_EQ(support::Xprop(x, "_NET_WM_STATE").find("_NET_WM_STATE_MODAL"), std::string::npos);
        checked = true;
    };
    const toolkit::WindowId palette = OpenDialog(toolkit::WindowType::ModelessDialog, 7108, owner_, look);
    for (int i = 0; i < 100 && !checked; ++i) support::Pump(20);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(toolkit::WindowExists(palette));
}

}  // namespace
