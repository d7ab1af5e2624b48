// The toolkit's windows under the native window procedures (platform/win/window_procs.h). A
// toolkit window's native handle is its window id. Until a procedure is installed on it, its
// procedure is the toolkit's own (ToolkitWindowProc) and its events go straight to its callback.
// Once one is installed, the events that are Windows messages go through the installed procedure
// first: E_UPDATE as WM_PAINT, E_SIZE as WM_SIZE (width in the low word, height in the high), and
// an MDI child's activation (E_FOCUS gained by a document window) as WM_CHILDACTIVATE; the
// toolkit's own procedure at the end of the chain hands the event to the window's callback. The
// installed procedure goes with the window (at its E_DESTROY).
#pragma once

#include <cstdint>

#include "platform/toolkit/events.h"

namespace toolkit {

// The toolkit's own procedure of its windows: the event that the message stands for goes to the
// window's callback (the routed event itself; for a message sent by other code, a paint, or a
// size from the lParam); other messages answer 0.
int32_t ToolkitWindowProc(int32_t nativeWindow, uint16_t message, uint16_t wParam, int32_t lParam);
// For DeliverEvent: true when the window's installed procedure took the event (its answer set).
bool RouteThroughWindowProc(WindowId window, const Event& event, const RequestRec* request, int32_t* answer);

}  // namespace toolkit
