// The model's picture of a window the presenter draws itself: what GTK draws of its widget.
#pragma once

#include <gtk/gtk.h>

#include "platform/toolkit/window_model.h"

namespace toolkit::gtk {

// Draws the realized widget into the window's picture buffer at the window's size, as GTK draws
// it on the screen (without asking the screen for pixels, which another window may cover);
// nothing for a widget that is not realized or a window of no size.
void TakeWidgetPicture(GtkWidget* widget, WindowState& window);

// Paints a window's picture buffer at the origin of the context (a picture of scale 2 in half its
// pixels' size); nothing for an empty buffer.
void PaintPictureBuffer(const PictureBuffer& picture, cairo_t* cr);

}  // namespace toolkit::gtk
