// The event queue of the window model: events wait here until the host's loop delivers them to
// their window's callback, in the order they were queued.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/toolkit/events.h"

namespace toolkit {

// Queues an event for the window.
void QueueEvent(WindowId window, const Event& event);
// Queues an application event with its data (E_POSTED with a request of that number, length and
// data). The queue takes the block (from ObjectAlloc; null with length 0 is fine) and releases it
// once, after delivery, or when the window is gone before that.
void QueueAppEvent(WindowId window, int16_t eventNumber, uint16_t length, void* data);

// Hands the event to the window's callback at once and answers its answer; 0 for a window that
// does not exist or has no callback. A window whose native procedure was replaced sees its events
// that are Windows messages through that procedure first (native_window_procs_internal.h).
int32_t DeliverEvent(WindowId window, const Event& event, const RequestRec* request = nullptr);
// The event to the window's callback, past any native procedure.
int32_t DeliverToCallback(WindowId window, const Event& event, const RequestRec* request = nullptr);

// Delivers the oldest queued event; false when the queue is empty.
bool DispatchNextEvent();
// Delivers events until the queue is empty (events queued during a delivery included), at most
// `limit` of them; answers how many were delivered.
int32_t DispatchPendingEvents(int32_t limit = 100000);
size_t PendingEventCount();
// Drops the queued events of the window (releasing posted data).
void DropEventsOf(WindowId window);
void ClearEventQueue();

}  // namespace toolkit
