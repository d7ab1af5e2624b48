// Events to the active chart window.
#include "controls/active_window_events.h"

#include <cstdio>

namespace controls {

namespace {
// Hands events to a single shared receiver and formats them as text; without a receiver an event
// is dropped.
ActiveWindowEventFn receiver = nullptr;
}  // namespace

ActiveWindowEventFn SetActiveWindowEventReceiver(ActiveWindowEventFn r) {
    // The previous receiver is returned so that a caller can reinstate it.
    ActiveWindowEventFn before = receiver;
    receiver = r;
    return before;
}

void SendEventToActive(toolkit::EventMessage& message) {
    if (receiver) receiver(message);
}

std::string DescribeEvent(const toolkit::EventMessage& message) {
    std::string text = "event " + std::to_string(message.Id());
    const auto* bytes = static_cast<const unsigned char*>(message.Data());
    // Id 5 with bytes 10 and 255 gives "event 5 0a ff"; null data leaves just the id.
    for (uint16_t i = 0; bytes && i < message.Length(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", bytes[i]);
        text += hex;
    }
    return text;
}

}  // namespace controls
