// The colour dialog: the hook's start and help, the scripted user, cancel.
#include <gtest/gtest.h>

#include "platform/win/choose_color.h"

namespace {

// Runs the colour dialog without a screen: a hook fills in its texts and counts help requests,
// while a scripted answer stands for the user. The dialog's state is global, so each test resets
// it at both ends. The tests compare the caller's record and custom colours after a choice and
// after a cancel.
int helpCalls = 0;

// Returns 1 for the two messages it handles, the start and the help button, and 0 for others.
int16_t Hook(win::ColorDialogRec* dialog, uint16_t message, uint16_t wParam, int32_t) {
    if (message == win::WM_INITDIALOG) {
        dialog->title = "Pick";
        dialog->okText = "Take";
        return 1;
    }
    if (message == win::WM_COMMAND && wParam == win::kColorHelpButton) {
        ++helpCalls;
        return 1;
    }
    return 0;
}

TEST(ChooseColorTest, ScriptedChoiceThroughTheHook) {
    win::ResetColorDialog();
    helpCalls = 0;
    uint32_t custom[16] = {};
    win::CHOOSECOLOR cc;
    cc.rgbResult = 0x112233;
    cc.lpCustColors = custom;
    cc.Flags = 0x19;
    cc.lpfnHook = &Hook;

    EXPECT_EQ(win::ChooseColor(&cc), 0);  // nothing scripted: cancel
    // Cancelling leaves the caller's colour as it was, though the hook has already run and set the
    // title.
    EXPECT_EQ(cc.rgbResult, 0x112233u);
    EXPECT_EQ(win::LastColorDialog().title, "Pick");
    EXPECT_EQ(win::LastColorDialog().okText, "Take");

    // The answer picks red, puts green into custom slot 3 and presses help once on the way.
    win::SetScriptedColorAnswer({0x0000FF, 3, 0x00FF00, true});
    EXPECT_EQ(win::ChooseColor(&cc), 1);
    EXPECT_EQ(cc.rgbResult, 0x0000FFu);
    EXPECT_EQ(custom[3], 0x00FF00u);
    EXPECT_EQ(helpCalls, 1);
    // The cancelled run counts as well; the call with a null record comes later.
    EXPECT_EQ(win::ColorDialogCount(), 2);
    EXPECT_EQ(win::ChooseColor(nullptr), 0);
    win::ResetColorDialog();
}

TEST(ChooseColorTest, CancelLeavesCustomColours) {
    win::ResetColorDialog();
    uint32_t custom[16] = {};
    win::CHOOSECOLOR cc;
    cc.lpCustColors = custom;
    // No chosen colour means cancel, so the white meant for slot 0 is not stored.
    win::SetScriptedColorAnswer({std::nullopt, 0, 0xFFFFFF, false});
    EXPECT_EQ(win::ChooseColor(&cc), 0);
    EXPECT_EQ(custom[0], 0u);
    win::ResetColorDialog();
}

}  // namespace
