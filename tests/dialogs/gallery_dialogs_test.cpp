// The chart gallery (7150 to 7157) by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <map>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/gallery_dialogs.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/gallery_dialog_requests.h"

namespace {

using Gallery = support::ShippedDialogTest;

// Runs the gallery dialogs by script and checks which subtype each button gives, which buttons are
// usable or checked on opening, and what the runner writes back into a request. A script is queued
// under the dialog's id before the dialog runs. Where the opening state matters, a DialogPeek
// records the controls just before the last scripted action. The final test needs no dialog: it
// checks the command and preselection functions directly.
TEST_F(Gallery, EachButtonStandsForItsSubtype) {
    // Each dialog id maps to pairs of button and subtype. The subtypes of 7155 and 7156 continue
    // those of 7150, at 4 and 7, and 7151 does not follow the button order: 104 gives 0 but 100
    // gives 3.
    const std::map<int16_t, std::vector<std::pair<int16_t, int16_t>>> maps = {
        {7150, {{100, 0}, {102, 1}, {104, 2}, {106, 3}}},
        {7155, {{100, 4}, {102, 5}, {104, 6}}},
        {7156, {{100, 7}, {102, 8}}},
        {7151, {{104, 0}, {106, 1}, {102, 2}, {100, 3}, {108, 6}}},
        {7152, {{100, 0}, {102, 1}, {104, 2}, {106, 3}}},
        {7153, {{100, 0}, {101, 3}}},
        {7154, {{100, 0}, {102, 1}}},
    };
    for (const auto& [id, buttons] : maps) {
        for (const auto& [button, subtype] : buttons) {
            Script(id, "click " + std::to_string(button) + "\nclick 1\n");
            // The dialog opens on the last pair's subtype, so the clicks before it must change the
            // choice. 7150 opens on 3, and clicking 100 has to bring it to 0.
            dialogs::GalleryDialog d(nullptr, id, buttons.back().second, 3);
            d.Run();
            EXPECT_EQ(d.Result(), 1) << id;
            EXPECT_EQ(d.Subtype(), subtype) << id << " " << button;
            EXPECT_EQ(d.WantsNewWindow(), 0);
        }
    }
    // No choice is clicked here: OK alone must answer subtype 9.
    Script(7157, "click 1\n");
    dialogs::GalleryCategory4Dialog text(nullptr);
    text.Run();
    EXPECT_EQ(text.Result(), 1);
    EXPECT_EQ(text.Subtype(), 9);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(Gallery, TheScatterplotsNeedTheirVariables) {
    // Two variables add button 102 and three add 106, while 100 and 104 are usable from one
    // variable on.
    const struct {
        int16_t variables;
        std::vector<bool> enabled;  // 100, 102, 104, 106
    } cases[] = {
        {1, {true, false, true, false}},
        {2, {true, true, true, false}},
        {3, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        Script(7152, "click 2\n");
        // A peek records one run only, so each case makes its own. With a single action in the
        // script it sees the dialog as it opened.
        support::DialogPeek peek{100, 102, 104, 106};
        dialogs::GalleryFamily2Dialog d(nullptr, 0, c.variables);
        d.Run();
        EXPECT_EQ(peek.enabled, c.enabled) << c.variables;
        EXPECT_EQ(d.Result(), 0);
    }
    // One variable: 7150 offers the first choice and the 3-D bars.
    Script(7150, "click 2\n");
    support::DialogPeek peek{100, 102, 104, 106};
    dialogs::GalleryCategoryDialog d(nullptr, 0, 1);
    d.Run();
    EXPECT_EQ(peek.enabled, (std::vector<bool>{true, false, false, true}));
}

TEST_F(Gallery, TheCurrentSubtypeIsCheckedAndAForeignOneOpensOnTheFirst) {
    // The field checked is an index into buttons, not a control id: subtype 6 of 7151 expects
    // index 4, which is button 108.
    const struct {
        int16_t id, subtype;
        std::vector<int16_t> buttons;
        size_t checked;
    } cases[] = {
        {7150, 3, {100, 102, 104, 106}, 3},
        {7151, 0, {104, 106, 102, 100, 108}, 0}, {7151, 1, {104, 106, 102, 100, 108}, 1},
        {7151, 2, {104, 106, 102, 100, 108}, 2}, {7151, 3, {104, 106, 102, 100, 108}, 3},
        {7151, 6, {104, 106, 102, 100, 108}, 4},
        {7155, 1, {100, 102, 104}, 0},  // subtype 1 is not this dialog's: 4 is checked
    };
    for (const auto& c : cases) {
        Script(c.id, "click 1\n");
        // The peek takes an initializer list, so the ids from the table are assigned after
        // construction and before the run.
        support::DialogPeek peek{};
        peek.controls = c.buttons;
        dialogs::GalleryDialog d(nullptr, c.id, c.subtype, 3);
        d.Run();
        // All buttons are compared, so a second checked button fails the case as well.
        std::vector<bool> expected(c.buttons.size(), false);
        expected[c.checked] = true;
        EXPECT_EQ(peek.checked, expected) << c.id << " " << c.subtype;
    }
}

TEST_F(Gallery, TheNewWindowButtonAnswersTwoAndCancelZeroThroughTheRunner) {
    dialogs::InstallDialogRunner();
    scene::GalleryDialogRequest request(scene::kGalleryFamily2Dialog, 0, 0, 3);
    Script(7152, "click 104\nclick 51\n");
    // Button 51 closes the dialog like OK but answers 2, and the subtype picked with 104 is still
    // handed back.
    EXPECT_EQ(scene::RunDialog(request), 2);
    EXPECT_EQ(request.subtype, 2);
    EXPECT_EQ(request.newWindow, 1);
    scene::GalleryDialogRequest cancelled(scene::kGalleryCategoryDialog, 0, 1, 3);
    Script(7150, "click 104\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // Button 104 was clicked before the cancel, so the old subtype 1 shows that the pick was
    // dropped.
    EXPECT_EQ(cancelled.subtype, 1);
    EXPECT_EQ(cancelled.newWindow, 0);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST(GalleryRequests, CommandsAndPreselectedSubtypes) {
    int32_t dialog = 0;
    // Starts at a value the lookup must overwrite, so a family left unset would show.
    int16_t family = -1;
    ASSERT_TRUE(scene::GalleryOfCommand(3407, &dialog, &family));
    EXPECT_EQ(dialog, 7152);
    EXPECT_EQ(family, 2);
    EXPECT_FALSE(scene::GalleryOfCommand(3409, &dialog, &family));
    // A subtype the dialog offers is kept, such as 3 in 7150 or 8 in 7156. Subtype 1 is not among
    // those of 7155, so its first, 4, is taken. With 2 as the second argument, 7150 falls back to
    // 0 although it offers 3.
    EXPECT_EQ(scene::GalleryPreselected(7150, 0, 3), 3);
    EXPECT_EQ(scene::GalleryPreselected(7150, 2, 3), 0);
    EXPECT_EQ(scene::GalleryPreselected(7155, 0, 1), 4);
    EXPECT_EQ(scene::GalleryPreselected(7156, 0, 8), 8);
}

}  // namespace
