// Resource dialogs on the screen: each dialog a GtkWindow with one native widget per control at
// the template's rectangles. Widget changes go into the model as the user's actions; the
// model's control state shows in the widgets. Internal to the presenter.
#pragma once

#include <string>

#include "platform/toolkit/window_model.h"

namespace toolkit::gtk {

// The presenter's observer hands these the changes of dialog and control windows; each answers
// true when the window was one of theirs.
bool DialogObserve(WindowId window, ModelChange change);
bool DialogScreenshot(WindowId dialog, const std::string& pngFile);
// Every dialog's picture as GTK draws it (its controls within it).
void TakeDialogPictures();
// The dialogs over every other window of the screen, in the model's order.
void RaiseDialogs();
// Destroys every dialog widget.
void DialogsStop();
// The id of the control with the dialog's keyboard focus, 0 for none.
int16_t DialogFocus(WindowId dialog);
// The id of the dialog's default button on the screen, 0 for none.
int16_t DialogDefault(WindowId dialog);
// One step of a person at a modal dialog: waits for GTK's next event.
bool DialogScreenStep(WindowId dialog);

}  // namespace toolkit::gtk
