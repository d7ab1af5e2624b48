// The engine's clipboard offered on the desktop's: once a copy closes the engine's clipboard, its
// picture is on the desktop's clipboard as PNG and SVG, as GTK applications offer pictures.
// Internal to the presenter.
#pragma once

namespace toolkit::gtk {

void InstallDesktopClipboard();
void RemoveDesktopClipboard();

}  // namespace toolkit::gtk
