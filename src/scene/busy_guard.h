// The scoped busy state of the host application around a chart edit.
#pragma once

namespace scene {

// Enters the host's busy state when made and leaves it when destroyed: exactly one enter and one
// leave per guard. Held on the stack around every palette and menu application and every draw.
class BusyGuard {
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
};

}  // namespace scene
