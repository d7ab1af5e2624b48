// Which screen window a dialog lies over: the GtkWindow of its owner in the model. Internal to
// the presenter.
#pragma once

#include <gtk/gtk.h>

#include "platform/toolkit/window_model.h"

namespace toolkit::gtk {

// The GtkWindow of an MDI child (the presenter's), or of a resource dialog (the dialogs'); null
// when the screen does not show it.
GtkWidget* ShownDocumentWindow(WindowId document);
GtkWidget* ShownDialogWindow(WindowId dialog);

// The screen window that `owner` lies in (a window inside a chart window gives the chart window;
// a control its dialog), for a window of the screen that belongs to it: `dialog`, or 0 for one
// the model does not hold (a message box). Without one (no owner, or the frame, which the screen
// does not show) the front dialog's other than `dialog`, else the active chart window's; null
// when the screen shows none of them.
GtkWindow* OwnerWindow(WindowId owner, WindowId dialog = 0);

}  // namespace toolkit::gtk
