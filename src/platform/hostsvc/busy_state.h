// The host application's busy state: entered and left in pairs around every chart edit.
#pragma once

#include <cstdint>

namespace hostsvc {

// Enters the busy state (one level deeper).
void BusyEnter();
// Leaves one level of the busy state; a leave without an enter is counted but leaves the depth
// at 0.
void BusyLeave();
// How often the state was entered and left since the process started (or the last reset), and
// how deep it is now.
int32_t BusyEnterCount();
int32_t BusyLeaveCount();
int32_t BusyDepth();
// Tests only: all three counts back to 0.
void BusyResetForTesting();

}  // namespace hostsvc
