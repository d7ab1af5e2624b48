// The system menu of a dialog: its entries by id and position, the host's move entries, the
// scripted user's choice of an entry, and the model dump.
#include "platform/toolkit/system_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/model_dump_internal.h"
#include "support/scratch_folder.h"

namespace toolkit {
namespace {

// Checks a dialog's system menu from both sides: the calls that list, extend and grey its entries,
// and a simulated user who picks one. The fixture writes a small template, creates dialog 7990
// from it and routes its events to Record, which appends control notifications to the vector this
// pointer names. A choice thus travels from UserChooseMenu through the event queue to events_. The
// script test checks only how a menu line is parsed into an action.
std::vector<Event>* received = nullptr;

int32_t Record(WindowId, const Event& e, const RequestRec*) {
    // Other event types are dropped, so what creation or painting delivers does not disturb the
    // count of choices.
    if (received && e.type == E_CONTROL) received->push_back(e);
    return 0;
}

class SystemMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWindowModel();
        ClearDialogScripts();
        received = &events_;
        // The folder and its template file have to exist before CreateResDialog looks for 7990.
        SetDialogTemplateFolder(folder_.Path());
        folder_.Write("7990.txt", "DIALOG 200 100 \"W\"\nITEM 1 push 10 10 50 30 gt 0 \"OK\"\n");
        dialog_ = CreateResDialog(WindowType::ModelessDialog, 7990, Record, nullptr, 0);
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely
        // on a real dialog.
        ASSERT_NE(dialog_, 0);
    }
    void TearDown() override {
        // events_ dies with the fixture, so the global must not keep pointing at it.
        received = nullptr;
        ResetWindowModel();
        ClearDialogScripts();
        SetDialogTemplateFolder("");
    }
    support::ScratchFolder folder_;
    std::vector<Event> events_;
    WindowId dialog_ = 0;
};

TEST_F(SystemMenu, TheMoveEntriesStandOnceAtPositionThreeAndTheirChoiceNotifies) {
    EXPECT_EQ(GetSystemMenuItemId(dialog_, 0), kSystemMenuMove);
    EXPECT_EQ(GetSystemMenuItemId(dialog_, 1), kSystemMenuClose);
    EXPECT_EQ(GetSystemMenuItemId(dialog_, 2), -1);
    EXPECT_EQ(GetSystemMenuItemId(dialog_, -1), -1);
    EXPECT_EQ(UserChooseMenu(dialog_, kMoveUpMenuItem), "dialog 7990: the system menu has no entry 901");
    ASSERT_EQ(AddMoveMenuItems(dialog_), 1);
    // Adding again reports success but changes nothing: two original entries, a separator and two
    // move entries make five.
    ASSERT_EQ(AddMoveMenuItems(dialog_), 1);
    EXPECT_EQ(GetSystemMenu(dialog_)->size(), 5u);
    // A separator's id is 0, while a position outside the menu gives -1.
    EXPECT_EQ(GetSystemMenuItemId(dialog_, 2), 0);  // the separator
    EXPECT_EQ(GetSystemMenuItemId(dialog_, kMoveItemsPosition), kMoveUpMenuItem);
    EXPECT_EQ(GetSystemMenuItemId(dialog_, 4), kMoveDownMenuItem);
    EXPECT_TRUE(EnableSystemMenuItem(dialog_, kMoveDownMenuItem, false));
    EXPECT_FALSE(EnableSystemMenuItem(dialog_, 903, false));
    EXPECT_NE(DumpWindowModel().find("  system menu: 61456 \"Move\" 61536 \"Close\" - 901 \"Move up\" 902 \"Move down\" "
                                     "disabled\n"),
              std::string::npos)
        << DumpWindowModel();
    // A greyed entry cannot be chosen; an enabled one arrives as a control notification.
    EXPECT_EQ(UserChooseMenu(dialog_, kMoveDownMenuItem), "dialog 7990: system menu entry 902 is greyed");
    EXPECT_EQ(UserChooseMenu(dialog_, kMoveUpMenuItem), "");
    while (DispatchNextEvent()) {
    }
    // Exactly one event after the queue has drained: the earlier refusals, for the absent entry
    // and the greyed one, notified nobody.
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].data[0], kMoveUpMenuItem);
    // Windows without a system menu: nothing to find, nothing added.
    WindowInit init;
    const WindowId plain = CreateWindow(init);
    EXPECT_EQ(GetSystemMenu(plain), nullptr);
    EXPECT_EQ(AddMoveMenuItems(plain), 0);
    EXPECT_EQ(GetSystemMenuItemId(plain, 3), -1);
}

TEST_F(SystemMenu, TheScriptVerbNamesTheEntry) {
    std::string error;
    ASSERT_TRUE(LoadDialogScript("DIALOG 7990\nmenu 902\n", &error)) << error;
    std::vector<UserAction> run;
    // Hands over the actions loaded for this dialog id; "menu 902" becomes one action with the
    // entry id in its control field.
    ASSERT_TRUE(TakeScriptRun(7990, &run));
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(run[0].verb, UserAction::Verb::Menu);
    EXPECT_EQ(run[0].control, 902);
    // The verb without an entry id fails the whole load.
    EXPECT_FALSE(LoadDialogScript("DIALOG 7990\nmenu\n", &error));
}

}  // namespace
}  // namespace toolkit
