// The engine's clipboard on the desktop's clipboard.
#include "platform/toolkit/gtk/gtk_clipboard_internal.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/win/clipboard.h"

namespace toolkit::gtk {

namespace {

// What the desktop is offered: the bytes as they were when the copy was made.
struct Offer {
    const char* target;
    std::string bytes;
};
std::vector<Offer> offers;

// GTK calls this when another application asks for the data. info is the index OfferCopy gave the
// target, so an index past the end of offers leaves the request unanswered.
void GiveTarget(GtkClipboard*, GtkSelectionData* data, guint info, gpointer) {
    if (info >= offers.size()) return;
    const std::string& bytes = offers[info].bytes;
    gtk_selection_data_set(data, gdk_atom_intern_static_string(offers[info].target), 8,
                           reinterpret_cast<const guchar*>(bytes.data()), static_cast<gint>(bytes.size()));
}

// GTK also calls this when a later copy replaces the offer. OfferCopy has refilled offers by then,
// so clearing them here would empty the new copy.
void Forget(GtkClipboard*, gpointer) {}

void OfferCopy() {
    offers.clear();
    std::string bytes;
    if (win::ClipboardFormatBytes(win::CF_BITMAP, &bytes)) offers.push_back({"image/png", bytes});
    if (win::ClipboardFormatBytes(win::CF_METAFILEPICT, &bytes)) offers.push_back({"image/svg+xml", bytes});
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (offers.empty()) return;
    std::vector<GtkTargetEntry> targets;
    for (size_t i = 0; i < offers.size(); ++i)
        targets.push_back({const_cast<gchar*>(offers[i].target), 0, static_cast<guint>(i)});
    // The announcement carries only target names and indices, and GTK keeps its own copy of the
    // list, so the local vector may go. The bytes stay in offers until asked for.
    gtk_clipboard_set_with_data(clipboard, targets.data(), static_cast<guint>(targets.size()), &GiveTarget, &Forget,
                                nullptr);
}

}  // namespace

void InstallDesktopClipboard() { win::SetClipboardObserver(&OfferCopy); }

void RemoveDesktopClipboard() {
    win::SetClipboardObserver(nullptr);
    offers.clear();
}

}  // namespace toolkit::gtk
