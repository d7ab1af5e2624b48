// The GTK 3 presenter: shows the window model on a real screen. Each MDI child is a GtkWindow
// with the model's menu bar; its child windows sit in a GtkLayout at the model's rectangles and
// paint their picture buffers (the push buttons of engine windows, such as the tool strips', are
// GTK buttons there; a window shows when it and the windows it lies in are visible). Mouse, keys, close, resize, menu choices and activation become the
// model's events; model changes update the widgets. The model is the one truth: the presenter
// keeps only the widgets that show it.
#pragma once

#include <string>

#include "platform/toolkit/window_model.h"

namespace toolkit::gtk {

// Starts GTK when a display is there (gtk_init_check) and begins showing the model; false when
// there is no display (nothing is shown then).
bool PresenterStart();
bool PresenterRunning();
// Runs one iteration of GTK's main loop (waiting for an event when `block`).
void PresenterIterate(bool block);
// The number of times the window's drawing area painted its picture since it was made.
int PresenterPaints(WindowId window);
// Writes the window's drawing area as a PNG as GTK draws it, into an image (no pixels are read
// back from the screen); false when it is not realized or the file cannot be written.
bool PresenterScreenshot(WindowId window, const std::string& pngFile);
// Writes what the screen shows of a resource dialog (its client area) as a PNG; false when it is
// not on the screen or the file cannot be written.
bool PresenterDialogScreenshot(WindowId dialog, const std::string& pngFile);
// Clicks the left button at (x, y) of the window's drawing area: a press and a release as GDK
// button events, through GTK's own event handling; false when the window is not on the screen.
bool PresenterClick(WindowId window, int x, int y);
// Writes what the screen shows where an MDI child's client area is, read from the screen itself
// (a window lying over it, such as a palette, shows in the picture); false when the child is not
// on the screen or the file cannot be written.
bool PresenterScreenCapture(WindowId document, const std::string& pngFile);
// Clicks a window inside an MDI child at its middle: a push button as GTK clicks it, any other
// as PresenterClick; false when it is not on the screen.
bool PresenterClickWindow(WindowId window);
// Presses the key (a GDK key value, with the modifiers held: kControlKey, kShiftKey, kAltKey
// together) in the window of an MDI child or a dialog, through GTK's own event handling; false
// when the window is not on the screen.
inline constexpr unsigned kControlKey = 1, kShiftKey = 2, kAltKey = 4;
bool PresenterKey(WindowId window, unsigned keyval, unsigned modifiers = 0);
// The X window that shows an MDI child or a dialog (its properties are what a window manager
// reads), 0 when the screen does not show it.
unsigned long PresenterNativeWindow(WindowId window);
// The tip the screen shows over a window inside an MDI child, "" for none.
std::string PresenterTip(WindowId window);
// The id of the dialog's control that holds the keyboard focus on the screen, 0 for none; and of
// its default button (drawn as the default, Enter presses it), 0 for none.
int16_t PresenterDialogFocus(WindowId dialog);
int16_t PresenterDialogDefault(WindowId dialog);
// Whether the window of an MDI child or a dialog has the keyboard of the screen.
bool PresenterHasKeyboard(WindowId window);
// Destroys every widget and stops showing the model.
void PresenterStop();

}  // namespace toolkit::gtk
