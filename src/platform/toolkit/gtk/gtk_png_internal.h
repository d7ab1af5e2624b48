// Screenshots of the presenter's windows written as PNG files.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

namespace toolkit::gtk {

// Writes the pixels to the PNG file and releases them. False when they could not be written (the
// reason goes to standard error).
bool SavePixbufPng(GdkPixbuf* pixels, const std::string& pngFile);

}  // namespace toolkit::gtk
