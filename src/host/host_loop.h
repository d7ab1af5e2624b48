// The host's side of a session with the engine: start-up, the loop that drains the window
// model's events after every delivery, and the end that closes every window (request 53) before
// the engine stops.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/window_model.h"

namespace host {

// Makes the manager's frame and starts the engine; false when the engine is not ready after it.
bool HostSessionStart();
// Delivers events until the queue is empty; answers how many were delivered.
int32_t HostDrainEvents();
// Runs until `step` answers false or the application quits: the queue is drained before each
// step.
void RunHostLoop(bool (*step)(void* context), void* context);
// The open top-level windows of the engine's table.
int32_t HostOpenWindowCount();
// The toolkit windows of the table's open top-level windows, in table order.
std::vector<toolkit::WindowId> HostOpenTopLevelWindows();
// Sends the host request (no data) to the window through its event callback; answers the
// callback's answer (0 for a window that is gone).
int32_t HostSendRequest(toolkit::WindowId window, int16_t request);
// Sends request 53 (close) to every open window of the table and drains the queue after each.
void HostCloseWindows();
// HostCloseWindows, drops the objects of the windows that quitting closed, then stops the engine
// (once per load: its memory layer stays off after it) and the manager's frame.
void HostSessionEnd();

}  // namespace host
