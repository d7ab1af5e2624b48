// The event queue of the window model.
#include "platform/toolkit/event_queue.h"

#include <algorithm>
#include <deque>

#include "platform/toolkit/memory.h"
#include "platform/toolkit/native_window_procs_internal.h"
#include "platform/toolkit/window_model.h"

namespace toolkit {

namespace {

// Holds events in one shared first-in, first-out queue and hands them to window callbacks.
// DispatchNextEvent takes the oldest entry and passes it to DeliverEvent, which tries the native
// procedure route before the callback. The data block of an application event belongs to the queue
// from QueueAppEvent until Release frees it.
struct Queued {
    WindowId window = 0;
    Event event;
    bool hasRequest = false;
    RequestRec request;
};

std::deque<Queued>& Queue() {
    static std::deque<Queued> queue;
    return queue;
}

void Release(Queued& q) {
    if (q.hasRequest) ObjectFree(q.request.data);
    q.request.data = nullptr;
}

}  // namespace

void QueueEvent(WindowId window, const Event& event) { Queue().push_back({window, event, false, {}}); }

void QueueAppEvent(WindowId window, int16_t eventNumber, uint16_t length, void* data) {
    Queued q;
    q.window = window;
    q.event.type = E_POSTED;
    q.event.data[0] = eventNumber;
    q.hasRequest = true;
    q.request = {eventNumber, length, data};
    Queue().push_back(q);
}

int32_t DeliverEvent(WindowId window, const Event& event, const RequestRec* request) {
    int32_t answer = 0;
    if (RouteThroughWindowProc(window, event, request, &answer)) return answer;
    return DeliverToCallback(window, event, request);
}

int32_t DeliverToCallback(WindowId window, const Event& event, const RequestRec* request) {
    WindowState* w = FindWindow(window);
    if (!w || !w->callback) return 0;
    // Cleared before the callback, so an update requested while it runs stays pending.
    if (event.type == E_UPDATE) w->updatePending = false;
    return w->callback(window, event, request);
}

bool DispatchNextEvent() {
    if (Queue().empty()) return false;
    // Copied and removed before delivery, since the callback may queue or drop events, or run a
    // nested modal loop on this same queue.
    Queued q = Queue().front();
    Queue().pop_front();
    if (WindowExists(q.window)) DeliverEvent(q.window, q.event, q.hasRequest ? &q.request : nullptr);
    // Runs even when the window is gone. The request's data is therefore valid only during the
    // callback.
    Release(q);
    return true;
}

// The limit ends the loop even if each delivery queues another event.
int32_t DispatchPendingEvents(int32_t limit) {
    int32_t n = 0;
    while (n < limit && DispatchNextEvent()) ++n;
    return n;
}

size_t PendingEventCount() { return Queue().size(); }

void DropEventsOf(WindowId window) {
    auto& queue = Queue();
    // Blocks are released before remove_if, which overwrites entries and would lose their
    // pointers.
    for (Queued& q : queue)
        if (q.window == window) Release(q);
    queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const Queued& q) { return q.window == window; }),
                queue.end());
}

void ClearEventQueue() {
    for (Queued& q : Queue()) Release(q);
    Queue().clear();
}

}  // namespace toolkit
