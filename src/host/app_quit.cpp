// Quitting the application.
#include "host/app_quit.h"

#include <vector>

#include "host/host_loop.h"
#include "host/tagged_window.h"
#include "platform/toolkit/window_model.h"

namespace host {

namespace {
bool g_quit = false;
}  // namespace

int32_t QuitApplication() {
    g_quit = true;
    const std::vector<toolkit::WindowId> open = HostOpenTopLevelWindows();
    for (toolkit::WindowId w : open) {
        HostSendRequest(w, kRequestAppClosing);
        HostDrainEvents();
    }
    // The requests detached the objects: the windows go without OnClose, and the window table
    // keeps the objects until the engine's clean-up forgets them.
    for (toolkit::WindowId w : open) toolkit::DestroyWindow(w);
    return static_cast<int32_t>(open.size());
}

bool QuitRequested() { return g_quit; }
void ForgetQuit() { g_quit = false; }

}  // namespace host
