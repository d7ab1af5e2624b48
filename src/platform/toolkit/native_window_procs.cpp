// The toolkit's own window procedure and the routing of a subclassed window's events.
#include "platform/toolkit/native_window_procs_internal.h"

#include <vector>

#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_class.h"
#include "platform/toolkit/window_model.h"
#include "platform/win/window_procs.h"

namespace toolkit {

namespace {

// The events on their way through a window's procedures, innermost last.
struct Routed {
    WindowId window = 0;
    uint16_t message = 0;
    const Event* event = nullptr;
    const RequestRec* request = nullptr;
    bool delivered = false;
};

// One stack shared by both procedures: RouteThroughWindowProc pushes an entry, and
// ToolkitWindowProc looks it up to regain the event and request, which the message's parameters
// cannot carry.
std::vector<Routed>& RoutedEvents() {
    static std::vector<Routed> routed;
    return routed;
}

// The message an event of the window stands for; 0 for one that goes straight to the callback.
uint16_t MessageOf(WindowId window, const Event& event, int32_t* lParam) {
    *lParam = 0;
    // For E_SIZE, data[1] is the width and data[0] the height; ToolkitWindowProc unpacks them in
    // the same order.
    switch (event.type) {
        case E_UPDATE: return win::WM_PAINT;
        case E_SIZE: *lParam = MakeLParam(event.data[1], event.data[0]); return win::WM_SIZE;
        case E_FOCUS: {
            const WindowState* w = FindWindow(window);
            return w && w->type == WindowType::Document && event.data[0] != 0 ? win::WM_CHILDACTIVATE : 0;
        }
        default: return 0;
    }
}

win::WindowProc OwnProcOf(int32_t nativeWindow) { return WindowExists(nativeWindow) ? &ToolkitWindowProc : nullptr; }

// The toolkit's windows have its own procedure from the start.
[[maybe_unused]] const bool lookupInstalled = (win::SetDefaultWindowProcLookup(&OwnProcOf), true);

}  // namespace

bool RouteThroughWindowProc(WindowId window, const Event& event, const RequestRec* request, int32_t* answer) {
    const win::WindowProc proc = win::InstalledWindowProc(window);
    if (!proc) return false;
    if (event.type == E_DESTROY) {
        // The procedure is taken off before false sends the destroy event on its ordinary way to
        // the callback.
        win::SubclassWindow(window, nullptr);
        return false;
    }
    int32_t lParam = 0;
    const uint16_t message = MessageOf(window, event, &lParam);
    if (message == 0) return false;
    std::vector<Routed>& routed = RoutedEvents();
    // The entry borrows the caller's event and request by pointer; it is dropped before this call
    // returns, so they outlive it.
    routed.push_back({window, message, &event, request, false});
    const size_t at = routed.size() - 1;
    *answer = win::CallWindowProc(proc, window, message, 0, lParam);
    routed.resize(at);
    return true;
}

int32_t ToolkitWindowProc(int32_t nativeWindow, uint16_t message, uint16_t /*wParam*/, int32_t lParam) {
    std::vector<Routed>& routed = RoutedEvents();
    // Searched from the newest entry back, so with nested events of the same window and message
    // the innermost is matched first.
    for (size_t i = routed.size(); i-- > 0;) {
        Routed& r = routed[i];
        if (r.window != nativeWindow || r.message != message || r.delivered) continue;
        // Set before the callback runs: the same message sent from within it must not deliver this
        // event again. The callback may also route further events, and a push can move the
        // vector's elements, so r is not touched after the call.
        r.delivered = true;
        return DeliverToCallback(nativeWindow, *r.event, r.request);
    }
    Event e;
    switch (message) {
        case win::WM_PAINT: e.type = E_UPDATE; break;
        case win::WM_SIZE:
            e.type = E_SIZE;
            // Shifted as unsigned so that no sign bits come in. An lParam of 0x00C8012C gives
            // data[0] = 200 and data[1] = 300.
            e.data[0] = static_cast<int32_t>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
            e.data[1] = lParam & 0xFFFF;
            break;
        default: return 0;
    }
    return DeliverToCallback(nativeWindow, e);
}

}  // namespace toolkit
