// Message boxes and choosers of the host shown as GTK dialogs while the presenter runs.
#pragma once

namespace toolkit::gtk {

// Installs the dialog handler and chooser in place of the current ones; Remove puts the old
// handler back and the headless chooser.
void InstallGtkMessageHandler();
void RemoveGtkMessageHandler();

}  // namespace toolkit::gtk
