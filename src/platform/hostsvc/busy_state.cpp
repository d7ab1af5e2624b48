// The host application's busy state.
#include "platform/hostsvc/busy_state.h"

namespace hostsvc {

namespace {
// Plain counters of busy enters and leaves; the depth stops at zero, so after an unmatched leave
// it no longer equals enters minus leaves.
int32_t g_enters = 0;
int32_t g_leaves = 0;
int32_t g_depth = 0;
}  // namespace

void BusyEnter() {
    ++g_enters;
    ++g_depth;
}

void BusyLeave() {
    ++g_leaves;
    if (g_depth > 0) --g_depth;
}

int32_t BusyEnterCount() { return g_enters; }
int32_t BusyLeaveCount() { return g_leaves; }
int32_t BusyDepth() { return g_depth; }

void BusyResetForTesting() { g_enters = g_leaves = g_depth = 0; }

}  // namespace hostsvc
