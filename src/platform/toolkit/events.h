// The toolkit's events: what a window's callback is handed, and the host manager's request
// record that comes with an application event.
#pragma once

#include <array>
#include <cstdint>

namespace toolkit {

using WindowId = int32_t;  // a toolkit window; 0 = none

// Event types.
enum EventType : int16_t {
    E_CREATE = 0,      // a resource dialog exists (its controls too)
    E_DESTROY = 1,     // the window is gone
    E_FOCUS = 2,       // activation: data[0] 1 gained, 0 lost
    E_SIZE = 3,        // new client size: data[0] height, data[1] width
    E_UPDATE = 4,      // paint the window
    E_CLOSE = 5,       // data[0] 1 for a query (answer 1 may close), 0 for the close itself
    E_MOUSE_DOWN = 6,  // data[0] button, data[1] x, data[2] y
    E_MOUSE_UP = 7,
    E_MOUSE_MOVE = 8,  // data[0] 0, data[1] x, data[2] y
    E_MOUSE_DBL = 9,
    E_COMMAND = 13,    // data[0] the menu command id (7000: an application event of the host)
    E_CONTROL = 15,    // data[0] the control id; in a dialog data[1] and data[2] are words 3 and 4
                       // of the control information
    E_APP_EVENT = 18,  // an application event: the request's data is the message
    E_POSTED = 1136,   // an application event posted through the manager (with a request)
};

// The first data word of a command event that carries an application event of the host.
inline constexpr int32_t kHostAppEventCommand = 7000;

struct Event {
    int16_t type = 0;
    std::array<int32_t, 4> data{};  // data[0] is the event's first data word
};

// The manager's request record of an application event: its number, the data length and the
// data. Who owns the data is the sender's business: the receiver reads it during the call only.
struct RequestRec {
    int16_t eventNumber = 0;
    uint16_t length = 0;
    void* data = nullptr;
};

// A window's event callback: answers the toolkit (1 handled, 0 refused).
using EventCallback = int32_t (*)(WindowId window, const Event& event, const RequestRec* request);

}  // namespace toolkit
