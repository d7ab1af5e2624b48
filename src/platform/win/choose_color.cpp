// The colour dialog's run: the hook's start, the presenter or the scripted user.
#include "platform/win/choose_color.h"

namespace win {

namespace {

// Runs a colour dialog over one static state that holds the presenter, the scripted answer and a
// record of the last run. ChooseColor lets the hook adjust a fresh dialog record, then hands
// working colours to the presenter or, when none is installed, to the scripted answer. Only an
// accepted choice is copied back to the caller.
struct ColorDialogState {
    ColorPresenter presenter = nullptr;
    ScriptedColorAnswer scripted;
    ColorDialogRec last;
    int32_t count = 0;
};

ColorDialogState& S() {
    static ColorDialogState s;
    return s;
}

struct HelpContext {
    CHOOSECOLOR* cc;
    ColorDialogRec* dialog;
};

void PressHelp(void* context) {
    auto* h = static_cast<HelpContext*>(context);
    if ((h->cc->Flags & CC_ENABLEHOOK) && h->cc->lpfnHook != nullptr)
        h->cc->lpfnHook(h->dialog, WM_COMMAND, kColorHelpButton, 0);
}

bool ScriptedAnswer(ColorPresentation* p, HelpContext* help) {
    const ScriptedColorAnswer& a = S().scripted;
    if (a.pressHelp) PressHelp(help);
    if (a.customIndex >= 0 && a.customIndex < 16) p->custom[a.customIndex] = a.customColor;
    if (!a.color) return false;
    p->color = *a.color;
    return true;
}

}  // namespace

int16_t ChooseColor(CHOOSECOLOR* cc) {
    if (cc == nullptr || cc->lpCustColors == nullptr) return 0;
    ColorDialogRec dialog;
    dialog.owner = cc->hwndOwner;
    if ((cc->Flags & CC_ENABLEHOOK) && cc->lpfnHook != nullptr) cc->lpfnHook(&dialog, WM_INITDIALOG, 0, 0);
    // Taken after the hook's start message, so tests see the title and OK text the hook set;
    // changes it makes later, on the help button, are not in this copy. A cancelled dialog is
    // counted too.
    S().last = dialog;
    ++S().count;

    // The dialog edits this copy, so a run that changes entry 3 and is then cancelled leaves the
    // caller's entry 3 as it was.
    uint32_t custom[16];
    for (int i = 0; i < 16; ++i) custom[i] = cc->lpCustColors[i];
    ColorPresentation p{&dialog, (cc->Flags & CC_RGBINIT) ? cc->rgbResult : 0, custom,
                        (cc->Flags & CC_SHOWHELP) != 0};
    HelpContext help{cc, &dialog};
    bool chosen = S().presenter != nullptr ? S().presenter(&p, &PressHelp, &help) : ScriptedAnswer(&p, &help);
    if (!chosen) return 0;
    cc->rgbResult = p.color;
    for (int i = 0; i < 16; ++i) cc->lpCustColors[i] = custom[i];
    return 1;
}

void SetColorPresenter(ColorPresenter presenter) { S().presenter = presenter; }
void SetScriptedColorAnswer(const ScriptedColorAnswer& answer) { S().scripted = answer; }
const ColorDialogRec& LastColorDialog() { return S().last; }
int32_t ColorDialogCount() { return S().count; }

void ResetColorDialog() {
    // The presenter survives the reset; the scripted answer, last dialog and count go back to
    // their defaults.
    ColorPresenter presenter = S().presenter;
    S() = ColorDialogState{};
    S().presenter = presenter;
}

}  // namespace win
