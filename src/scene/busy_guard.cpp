// The scoped busy state of the host application.
#include "scene/busy_guard.h"

#include "platform/hostsvc/busy_state.h"

namespace scene {

BusyGuard::BusyGuard() { hostsvc::BusyEnter(); }
BusyGuard::~BusyGuard() { hostsvc::BusyLeave(); }

}  // namespace scene
