// The host's side of a session with the engine: start-up, the loop that drains the window
// model's events after every delivery, and the end that closes every window (request 53) before
// the engine stops.
#pragma once

#include <cstdint>

namespace host {

// Makes the manager's frame and starts the engine; false when the engine is not ready after it.
bool HostSessionStart();
// Delivers events until the queue is empty; answers how many were delivered.
int32_t HostDrainEvents();
// Runs until `step` answers false: the queue is drained before each step.
void RunHostLoop(bool (*step)(void* context), void* context);
// The open top-level windows of the engine's table.
int32_t HostOpenWindowCount();
// Sends request 53 (close) to every open window of the table and drains the queue after each.
void HostCloseWindows();
// HostCloseWindows, then stops the engine (once per load: its memory layer stays off after it)
// and the manager's frame.
void HostSessionEnd();

}  // namespace host
