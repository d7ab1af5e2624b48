// Screenshots written as PNG files.
#include "platform/toolkit/gtk/gtk_png_internal.h"

#include <cstdio>

namespace toolkit::gtk {

// Saves a pixbuf through gdk-pixbuf's PNG writer and drops the caller's reference on success and
// failure alike, so pixels must be non-null.
bool SavePixbufPng(GdkPixbuf* pixels, const std::string& pngFile) {
    GError* error = nullptr;
    const bool ok = gdk_pixbuf_save(pixels, pngFile.c_str(), "png", &error, nullptr);
    if (error) {
        std::fprintf(stderr, "chartengine: %s\n", error->message);
        g_error_free(error);
    }
    g_object_unref(pixels);
    return ok;
}

}  // namespace toolkit::gtk
