// The colour dialog and the printer set-up on a screen: the GTK colour chooser and page set-up.
#pragma once

namespace toolkit::gtk {

void InstallGtkColorAndSetup();
void RemoveGtkColorAndSetup();

}  // namespace toolkit::gtk
