// Message boxes of the host shown as GTK dialogs while the presenter runs.
#pragma once

namespace toolkit::gtk {

// Installs the dialog handler in place of the current one; Remove puts the old one back.
void InstallGtkMessageHandler();
void RemoveGtkMessageHandler();

}  // namespace toolkit::gtk
