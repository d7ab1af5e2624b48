// The axis choice dialog (7113) in its three modes, and through the runner.
#include <gtest/gtest.h>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/axis_choice_dialog.h"
#include "dialogs/engine_dialog_runner.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/category_dialog_requests.h"

namespace {

using support::ShippedDialogTest;
using Choice = ShippedDialogTest;

// Id 0 stands for no label and gives an empty text without asking the resources.
std::string Text(int32_t id) { return id ? toolkit::ResStringText(id) : std::string(); }

TEST_F(Choice, EachModeShowsItsLabelsAndItsHelp) {
    // One row for each form of the dialog. The variant matters to mode 0 and the third flag to
    // mode 2: the last two rows differ in that flag, which brings up the third radio and changes
    // the help from 7303 to 7304.
    const struct {
        int mode;
        int16_t variant, third;
        int32_t labels[3];
        bool thirdVisible, thirdEnabled;
        int32_t help;
    } cases[] = {
        {0, 0, 0, {7027, 7028, 0}, false, false, 7300}, {0, 4, 0, {7027, 7030, 0}, false, false, 7301},
        {1, 0, 0, {7032, 7033, 7034}, true, true, 7302}, {2, 0, 0, {7036, 7037, 0}, false, false, 7303},
        {2, 0, 1, {7036, 7037, 7038}, true, true, 7304},
    };
    for (const auto& c : cases) {
        // Modes 1 and 2 come from named functions and mode 0 from the constructor, so the row's
        // mode decides how the dialog is made.
        std::unique_ptr<dialogs::ChoiceDialog> d = c.mode == 1   ? dialogs::ChoiceDialog::ChoiceDialogMode1(nullptr)
                                                   : c.mode == 2 ? dialogs::ChoiceDialog::ChoiceDialogMode2(nullptr, c.third)
                                                                 : std::make_unique<dialogs::ChoiceDialog>(nullptr, c.variant);
        hostsvc::ClearTrace();
        // Button 900 asks for help and leaves the dialog open, so OK can follow in the same
        // script.
        Script(7113, "click 900\nclick 1\n");
        support::DialogPeek peek{100, 101, 102};
        d->Run();
        ASSERT_TRUE(peek.taken);
        for (int i = 0; i < 3; ++i) {
            // A row without a third label leaves that text unchecked; the radio is covered by the
            // visible and enabled checks.
            if (c.labels[i]) {
                EXPECT_EQ(peek.texts[i], Text(c.labels[i])) << c.mode << " " << i;
            }
        }
        EXPECT_EQ(peek.visible[2], c.thirdVisible) << c.mode;
        EXPECT_EQ(peek.enabled[2], c.thirdEnabled) << c.mode;
        EXPECT_EQ(peek.checked, (std::vector<bool>{true, false, false}));
        // The trace was cleared for this row, so exactly one help request must be in it.
        EXPECT_EQ(hostsvc::HelpRequests(), std::vector<int32_t>{c.help}) << c.mode;
        // OK without a click answers the first axis.
        int16_t choice = 0;
        // Choices count from 1, so the first radio answers 1 and not 0.
        d->GetChoice(&choice);
        EXPECT_EQ(d->Result(), 1);
        EXPECT_EQ(choice, 1);
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(Choice, AClickMovesTheCheckAndTheRunnerAnswersTheChoice) {
    dialogs::InstallDialogRunner();
    Script(7113, "click 101\nclick 1\n");
    scene::AxisChoiceDialogRequest request(0, 1);
    EXPECT_EQ(scene::RunDialog(request), 1);
    // The second radio, item 101, answers 2.
    EXPECT_EQ(request.choice, 2);
    Script(7113, "click 101\nclick 2\n");
    scene::AxisChoiceDialogRequest cancelled(0, 2);
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // The click moved the check, but after Cancel the request keeps the 0 it had, which is no
    // valid choice.
    EXPECT_EQ(cancelled.choice, 0);
    // The third radio of a two-axis mode is hidden: a click on it fails.
    Script(7113, "click 102\nclick 1\n");
    dialogs::ChoiceDialog two(nullptr, 0);
    two.Run();
    // The failed click is counted, and the script still reaches OK and ends the dialog.
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    dialogs::RemoveDialogRunner();
}

}  // namespace
