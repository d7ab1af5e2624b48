// The host's session: start, loop and end.
#include "host/host_loop.h"

#include <vector>

#include "host/engine_lifecycle.h"
#include "host/engine_state.h"
#include "host/tagged_window.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_base.h"

namespace host {

bool HostSessionStart() {
    toolkit::ManagerStart();
    _INIT_GRAPHICS();
    return Engine().ready != 0;
}

int32_t HostDrainEvents() { return toolkit::DispatchPendingEvents(); }

void RunHostLoop(bool (*step)(void* context), void* context) {
    do {
        HostDrainEvents();
    } while (step(context));
}

int32_t HostOpenWindowCount() { return Engine().openCount; }

void HostCloseWindows() {
    std::vector<toolkit::WindowId> open;
    for (const WindowTableSlotRec& slot : Engine().windowTable)
        if (slot.inUse && slot.window && slot.window->GetXvtWindow()) open.push_back(slot.window->GetXvtWindow());
    for (toolkit::WindowId w : open) {
        toolkit::Event e;
        e.type = toolkit::E_COMMAND;
        e.data[0] = toolkit::kHostAppEventCommand;
        toolkit::RequestRec request{kRequestClose, 0, nullptr};
        toolkit::DeliverEvent(w, e, &request);
        HostDrainEvents();
    }
}

void HostSessionEnd() {
    HostCloseWindows();
    _CLEANUP_GRAPHICS();
    toolkit::ManagerStop();
    toolkit::ClearEventQueue();
}

}  // namespace host
