// What the display tests do as a person at the screen: wait while the screen catches up, act on
// a dialog from inside its run once it shows, and read a window's properties as a window manager
// reads them (xprop).
#pragma once

#include <glib.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_model.h"

namespace support {

// What xprop says of the properties of a window (the root window for 0); "" when it cannot run.
inline std::string Xprop(unsigned long window, const std::string& properties) {
    const std::string command = (window ? "xprop -id " + std::to_string(window) : std::string("xprop -root")) + " " +
                                properties + " 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 512> buffer;
        size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
        pclose(p);
    }
    return out;
}

// A window's id as xprop writes it ("0x200007").
inline std::string XidText(unsigned long window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

// Runs GTK for a while: what the server and a window manager do in the meantime arrives.
inline void Pump(int milliseconds) {
    const gint64 until = g_get_monotonic_time() + milliseconds * 1000;
    while (g_get_monotonic_time() < until) {
        toolkit::gtk::PresenterIterate(false);
        g_usleep(5000);
    }
}

// Once a dialog shows on the screen (the front one of the model), `act` gets it: from inside the
// dialog's own run when it is modal. Call before the dialog opens.
inline void WhenDialogShows(std::function<void(toolkit::WindowId)> act) {
    static std::function<void(toolkit::WindowId)> person;
    person = std::move(act);
    g_timeout_add(30, [](gpointer) -> gboolean {
        const std::vector<toolkit::WindowId> stack = toolkit::DialogStack();
        if (stack.empty() || toolkit::gtk::PresenterNativeWindow(stack.back()) == 0) return G_SOURCE_CONTINUE;
        Pump(300);
        person(stack.back());
        return G_SOURCE_REMOVE;
    }, nullptr);
}

}  // namespace support
