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

// The screen window a window of the model owner lies in (a window inside a chart window gives
// the chart window; a control its dialog). Without one (no owner, or the frame, which the
// screen does not show) the front dialog's, else the active chart window's; null when the
// screen shows none of them.
GtkWindow* OwnerWindow(WindowId owner);

}  // namespace toolkit::gtk
