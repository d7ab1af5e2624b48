// The print dialog's choices.
#include "host/print_choices_internal.h"

#include "dialogs/print_dialog.h"
#include "dialogs/print_settings.h"

namespace host {

namespace {
// Turns the print dialog's outcome into job options, reading the choices through the dialog
// module's functions after the dialog has run and been accepted.
constexpr float kFixedPrintAspect = 1.25f;
}  // namespace

bool AskPrintChoices(toolkit::WindowBase* parent, const std::string& documentName, int16_t variant, int16_t* copies,
                     PrintOptionsRec* options) {
    dialogs::PrintDialog dialog(parent, documentName, variant);
    dialog.Run();
    if (dialog.Result() != 1) return false;
    *copies = dialogs::PrintDlgCopies();
    // Choice 113 wins if both are set; neither gives 0.
    options->colorMode = dialogs::PrintDlgOption113() ? 1 : dialogs::PrintDlgOption114() ? 2 : 0;
    options->kind = dialogs::PrintDlgUseDefaults();
    // Without choice 111 the aspect the caller put in stays.
    if (dialogs::PrintDlgOption111()) options->aspect = kFixedPrintAspect;
    return true;
}

}  // namespace host
