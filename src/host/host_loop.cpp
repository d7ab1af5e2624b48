// The host's session: start, loop and end.
#include "host/host_loop.h"

#include <vector>

#include "host/app_quit.h"
#include "host/engine_lifecycle_internal.h"
#include "host/engine_state.h"
#include "host/tagged_window_internal.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_base.h"

namespace host {

// Starts the engine, runs its event loop and shuts it down. The manager must run before the
// graphics start, and the end goes in reverse: windows close while events can still be delivered,
// then the engine stops, then the manager, and what is left in the queue is dropped.
bool HostSessionStart() {
    ForgetQuit();
    toolkit::ManagerStart();
    _INIT_GRAPHICS();
    return Engine().ready != 0;
}

int32_t HostDrainEvents() { return toolkit::DispatchPendingEvents(); }

void RunHostLoop(bool (*step)(void* context), void* context) {
    // Draining comes before the quit test, so a quit asked for by a delivered event prevents the
    // next step.
    do {
        HostDrainEvents();
    } while (!QuitRequested() && step(context));
}

int32_t HostOpenWindowCount() { return Engine().openCount; }

std::vector<toolkit::WindowId> HostOpenTopLevelWindows() {
    // The ids are copied out because HostCloseWindows walks them while its close requests change
    // the table.
    std::vector<toolkit::WindowId> open;
    for (const WindowTableSlotRec& slot : Engine().windowTable) {
        const toolkit::WindowId w = slot.inUse && slot.window ? slot.window->GetXvtWindow() : 0;
        if (w && toolkit::WindowExists(w)) open.push_back(w);
    }
    return open;
}

int32_t HostSendRequest(toolkit::WindowId window, int16_t request) {
    // An id gathered earlier may be gone by now, closed along with another window.
    if (!toolkit::WindowExists(window)) return 0;
    toolkit::Event e;
    e.type = toolkit::E_COMMAND;
    e.data[0] = toolkit::kHostAppEventCommand;
    toolkit::RequestRec record{request, 0, nullptr};
    return toolkit::DeliverEvent(window, e, &record);
}

void HostCloseWindows() {
    for (toolkit::WindowId w : HostOpenTopLevelWindows()) {
        HostSendRequest(w, kRequestClose);
        HostDrainEvents();
    }
}

void HostSessionEnd() {
    HostCloseWindows();
    DropQuitWindows();
    _CLEANUP_GRAPHICS();
    toolkit::ManagerStop();
    toolkit::ClearEventQueue();
}

}  // namespace host
