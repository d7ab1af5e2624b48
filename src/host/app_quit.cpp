// Quitting the application.
#include "host/app_quit.h"

#include <algorithm>
#include <vector>

#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/host_loop.h"
#include "host/tagged_window_internal.h"
#include "platform/toolkit/window_base.h"
#include "platform/toolkit/window_model.h"

namespace host {

namespace {

bool g_quit = false;

// The objects of the windows that quitting closed, until the host drops them.
std::vector<toolkit::WindowBase*>& Dropped() {
    static std::vector<toolkit::WindowBase*> dropped;
    return dropped;
}

}  // namespace

int32_t QuitApplication() {
    const std::vector<toolkit::WindowId> open = HostOpenTopLevelWindows();
    // Each changed chart window asks, in turn, whether to save its chart; an answer that keeps
    // the window (neither yes nor no, or a save that failed) stops the quit.
    for (toolkit::WindowId w : open) {
        auto* chart = dynamic_cast<ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
        if (chart && !chart->MayQuit()) return 0;
    }
    g_quit = true;
    for (toolkit::WindowId w : open) {
        HostSendRequest(w, kRequestAppClosing);
        HostDrainEvents();
    }
    // The requests detached the objects from their windows: they leave the window table now,
    // with the objects of windows closed before (which the table keeps until a slot is reused),
    // since the engine's clean-up will only forget them. The windows close without OnClose, and
    // the objects wait for the host to drop them.
    for (WindowTableSlotRec& slot : Engine().windowTable) {
        toolkit::WindowBase* object = slot.window;
        if (!object) continue;
        if (slot.inUse && std::find(open.begin(), open.end(), object->GetXvtWindow()) == open.end()) continue;
        if (slot.inUse) WinTableUnregister(object);
        slot.window = nullptr;
        Dropped().push_back(object);
    }
    for (toolkit::WindowId w : open) toolkit::DestroyWindow(w);
    return static_cast<int32_t>(open.size());
}

void DropQuitWindows() {
    std::vector<toolkit::WindowBase*> objects;
    objects.swap(Dropped());
    for (toolkit::WindowBase* object : objects) delete object;
}

bool QuitRequested() { return g_quit; }
void ForgetQuit() { g_quit = false; }

}  // namespace host
