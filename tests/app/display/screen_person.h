// What the display tests do as a person at the screen: wait while the screen catches up, act on
// a dialog from inside its run once it shows, and read a window's properties as a window manager
// reads them (xprop).
#pragma once

#include <fcntl.h>
#include <glib.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What another client of the display prints (a shell command, e.g. one that reads the clipboard),
// GTK running meanwhile so that this process can answer it; "" after 10 s without its end.
inline std::string OtherClientOutput(const std::string& command) {
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    GPid pid = 0;
    gint out = -1;
    if (!g_spawn_async_with_pipes(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                                  nullptr, &pid, nullptr, &out, nullptr, nullptr))
        return "";
    fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
    std::string text;
    bool ended = false, closed = false;
    for (const gint64 until = g_get_monotonic_time() + 10 * 1000 * 1000; !(ended && closed) && g_get_monotonic_time() < until;) {
        char buffer[4096];
        const ssize_t n = read(out, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, static_cast<size_t>(n));
        closed = closed || n == 0;
        int status = 0;
        ended = ended || waitpid(pid, &status, WNOHANG) == pid;
        toolkit::gtk::PresenterIterate(false);
        if (n <= 0) g_usleep(2000);
    }
    close(out);
    g_spawn_close_pid(pid);
    return ended && closed ? text : "";
}

}  // namespace support
