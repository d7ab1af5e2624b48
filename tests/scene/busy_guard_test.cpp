// The busy guard enters and leaves the host's busy state once per guard.
#include "scene/busy_guard.h"

#include <gtest/gtest.h>

#include "platform/hostsvc/busy_state.h"

namespace scene {
namespace {

TEST(BusyGuard, TwoGuardsInARowEnterAndLeaveInTurn) {
    hostsvc::BusyResetForTesting();
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (int i = 0; i < 2; ++i) {
        {
            BusyGuard guard;
            seen.emplace_back(hostsvc::BusyEnterCount(), hostsvc::BusyLeaveCount());
        }
        seen.emplace_back(hostsvc::BusyEnterCount(), hostsvc::BusyLeaveCount());
    }
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 0}, {1, 1}, {2, 1}, {2, 2}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(hostsvc::BusyDepth(), 0);
}

}  // namespace
}  // namespace scene
