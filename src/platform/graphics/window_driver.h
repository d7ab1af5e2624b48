// Window drivers: a driver segment whose driver options say "use window ID = N" draws, at each
// update, into the picture buffer of toolkit window N at the window's client size and asks the
// window's presenter to show it again. The picture can be written as a PNG, and the toolkit's
// window font is measured here.
#pragma once

#include <cstdint>
#include <string>

namespace gfx {

// The toolkit window a driver segment's options name ("use window ID = N"); 0 for none.
int32_t WindowIdOfDriverOptions(const std::string& options);

// Binds every driver segment whose options name an existing toolkit window at the window's
// client size now (the update does it too), so that text is measured at the size it will be
// drawn; bindings of windows that are gone are dropped at the next update.
void SyncWindowDrivers();

// Writes the window's picture buffer as a PNG at 96 pixels an inch; false when the window has
// no picture or the file cannot be written.
bool WriteWindowPicture(int32_t window, const std::string& pngFile);

// Writes the window's client area as a PNG, composed as the screen stacks the windows: white, with
// the pictures of the window and of every visible window inside it drawn over it at their places,
// in drawing order, then every visible dialog over it (palettes, tool windows) at its place on the
// screen with the windows inside it (a window without a picture, such as a push button without a
// presenter, leaves its place as it is; a dialog without one shows a plain face). The pictures of
// the windows a presenter draws itself are taken from it first. False when the file cannot be
// written.
bool WriteWindowTreePicture(int32_t window, const std::string& pngFile);

// Gives the toolkit the window font's measures from the layer's fonts (DejaVu Sans, 8 points at
// 96 pixels an inch). Safe to call more than once.
void InstallToolkitFontMeasure();

}  // namespace gfx
