// Widgets drawn into the model's picture buffers.
#include "platform/toolkit/gtk/gtk_widget_picture_internal.h"

namespace toolkit::gtk {

// Carries pictures both ways between GTK widgets and the model: TakeWidgetPicture renders a
// realized widget into a window's buffer, and PaintPictureBuffer puts such a buffer on a cairo
// context. Both use cairo's RGB24 layout, so the stride is kept with the pixels.
void PaintPictureBuffer(const PictureBuffer& p, cairo_t* cr) {
    if (p.pixels.empty()) return;
    // Cairo borrows the pixels instead of copying them, so the buffer must stay in place while
    // this image is in use; the cast only suits cairo's signature, as the image is just a source
    // here.
    cairo_surface_t* image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(p.pixels.data()),
                                                                 CAIRO_FORMAT_RGB24, p.width, p.height, p.stride);
    // A picture at the screen's scale fills the same place in its finer pixels.
    cairo_surface_set_device_scale(image, p.scale, p.scale);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(image);
}

void TakeWidgetPicture(GtkWidget* widget, WindowState& window) {
    const int width = window.rect.Width(), height = window.rect.Height();
    if (!widget || !gtk_widget_get_realized(widget) || width <= 0 || height <= 0) return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_t* cr = cairo_create(image);
    // A new image is black, so white goes down first for the places the widget leaves unpainted.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    // Pending drawing must reach memory before the bytes are read.
    cairo_surface_flush(image);
    PictureBuffer& p = window.picture;
    p.width = width;
    p.height = height;
    p.stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    p.pixels.assign(data, data + static_cast<size_t>(p.stride) * height);
    ++p.updates;
    p.withChildren = true;
    cairo_surface_destroy(image);
}

}  // namespace toolkit::gtk
