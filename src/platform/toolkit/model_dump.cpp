// The text dump of the window model.
#include "platform/toolkit/model_dump_internal.h"

#include <sstream>

#include "platform/toolkit/window_model.h"

namespace toolkit {

namespace {

// The switch has no default label, so a value that matches none of the cases falls out of it to
// the "?" below. A new window type needs its own case here to get a word of its own in the dump.
const char* TypeName(WindowType type) {
    switch (type) {
        case WindowType::Task: return "task";
        case WindowType::Document: return "document";
        case WindowType::Frame: return "frame";
        case WindowType::Client: return "client";
        case WindowType::Child: return "child";
        case WindowType::ModalDialog: return "modal dialog";
        case WindowType::ModelessDialog: return "modeless dialog";
        case WindowType::Control: return "control";
    }
    return "?";
}

// Continues the line the caller has begun and ends it itself, also for an empty list. The items
// inside a nested pop-up are not visited; such an entry shows just its own id, text and flags.
void DumpItems(std::ostringstream& out, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        // Tested first, since a separator would otherwise print as 0 with an empty text.
        if (item.IsSeparator()) {
            out << " -";
            continue;
        }
        out << " " << item.id << " \"" << item.text << "\"";
        if (!item.enabled) out << " disabled";
        if (item.checked) out << " checked";
    }
    out << "\n";
}

void DumpMenu(std::ostringstream& out, const MenuBar& bar) {
    for (const MenuItem& popup : bar.popups) {
        out << "  menu " << popup.text << ":";
        DumpItems(out, popup.items);
    }
}

}  // namespace

std::string DumpWindowModel() {
    std::ostringstream out;
    for (WindowId id : AllWindows()) {
        const WindowState* w = FindWindow(id);
        // An id without a window state is skipped, which also guards the dereferences that follow.
        if (!w) continue;
        out << "window " << id << " " << TypeName(w->type);
        if (w->parent) out << " parent " << w->parent;
        out << " (" << w->rect.left << "," << w->rect.top << ")-(" << w->rect.right << "," << w->rect.bottom << ")";
        out << (w->visible ? " visible" : " hidden");
        if (w->iconic) out << " iconic";
        if (!w->enabled) out << " disabled";
        if (ActiveWindow() == id) out << " active";
        if (w->classData) out << " class " << w->classData->className;
        out << " \"" << w->title << "\"\n";
        DumpMenu(out, w->menu);
        if (w->systemMenu) {
            out << "  system menu:";
            DumpItems(out, *w->systemMenu);
        }
        // The picture line appears once at least one update was counted, so a window never drawn
        // has none.
        if (w->picture.updates > 0)
            out << "  picture " << w->picture.width << "x" << w->picture.height << " updates " << w->picture.updates
                << "\n";
    }
    return out.str();
}

}  // namespace toolkit
