// The screen window of a dialog's owner.
#include "platform/toolkit/gtk/gtk_window_owner_internal.h"

namespace toolkit::gtk {

namespace {

// The screen window of the top-level window that `id` lies in, null when there is none.
GtkWidget* ShownTopLevel(WindowId id) {
    for (const WindowState* w = FindWindow(id); w; w = FindWindow(w->parent)) {
        if (IsDialogWindow(w->id)) return ShownDialogWindow(w->id);
        if (w->type == WindowType::Document) return ShownDocumentWindow(w->id);
        if (w->type != WindowType::Child && w->type != WindowType::Control) return nullptr;
    }
    return nullptr;
}

}  // namespace

GtkWindow* OwnerWindow(WindowId owner, WindowId dialog) {
    GtkWidget* window = ShownTopLevel(owner);
    if (!window) {
        const std::vector<WindowId> stack = DialogStack();
        for (auto d = stack.rbegin(); d != stack.rend() && !window; ++d)
            if (*d != dialog && FindWindow(*d)->visible) window = ShownDialogWindow(*d);
    }
    if (!window) window = ShownTopLevel(ActiveWindow());
    return window ? GTK_WINDOW(window) : nullptr;
}

}  // namespace toolkit::gtk
