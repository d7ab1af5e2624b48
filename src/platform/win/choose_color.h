// The colour dialog: an initial colour, 16 custom colours and a hook that may set the dialog's
// title and OK text and answer its help button. On a screen a presenter shows it (the GTK colour
// chooser); headless the scripted user answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace win {

inline constexpr uint32_t CC_RGBINIT = 0x01;
inline constexpr uint32_t CC_FULLOPEN = 0x02;
inline constexpr uint32_t CC_SHOWHELP = 0x08;
inline constexpr uint32_t CC_ENABLEHOOK = 0x10;

inline constexpr uint16_t WM_INITDIALOG = 0x0110;
inline constexpr uint16_t WM_COMMAND = 0x0111;
// The colour dialog's help button.
inline constexpr uint16_t kColorHelpButton = 1038;

// The dialog as its hook sees it: the title and the OK button's text (control 1) that the
// presenter shows.
struct ColorDialogRec {
    int32_t owner = 0;
    std::string title = "Color";
    std::string okText = "OK";
};
// Answers 1 when it handled the message, 0 to leave it to the dialog.
using ColorHookProc = int16_t (*)(ColorDialogRec* dialog, uint16_t message, uint16_t wParam, int32_t lParam);

// Colours are 0x00BBGGRR as the dialog's callers give them.
struct CHOOSECOLOR {
    int32_t hwndOwner = 0;
    uint32_t rgbResult = 0;
    uint32_t* lpCustColors = nullptr;  // 16 entries, changed in place when the user changes them
    uint32_t Flags = 0;
    ColorHookProc lpfnHook = nullptr;
};

// Runs the dialog: WM_INITDIALOG goes to the hook first (with CC_ENABLEHOOK), then the presenter
// or the scripted user answers. 1 when a colour was chosen (rgbResult set), 0 when cancelled
// (nothing changed). A null record or custom colour array answers 0.
int16_t ChooseColor(CHOOSECOLOR* cc);

// The presenter on a screen: shows the dialog with the colour and the custom colours (in and
// out), calls `help` when its help button is pressed; answers true when a colour was chosen.
struct ColorPresentation {
    const ColorDialogRec* dialog = nullptr;
    uint32_t color = 0;
    uint32_t* custom = nullptr;
    bool showHelp = false;
};
using ColorPresenter = bool (*)(ColorPresentation* p, void (*help)(void* context), void* context);
void SetColorPresenter(ColorPresenter presenter);

// The scripted user: the next dialogs choose this colour (none: cancel), optionally set one
// custom colour and press the help button first.
struct ScriptedColorAnswer {
    std::optional<uint32_t> color;
    int16_t customIndex = -1;
    uint32_t customColor = 0;
    bool pressHelp = false;
};
void SetScriptedColorAnswer(const ScriptedColorAnswer& answer);
// The dialog last shown (title, OK text) and the number of dialogs shown, for tests.
const ColorDialogRec& LastColorDialog();
int32_t ColorDialogCount();
void ResetColorDialog();

}  // namespace win
