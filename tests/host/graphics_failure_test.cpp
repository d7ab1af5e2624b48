// A block of the graphics layer that cannot be had while a chart is drawn: the graphics are shut
// down once the engine is outside the graphics calls again, never under a container of the
// graphics pool that is growing, so the draw fails without touching freed memory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "chart_window_fixture.h"
#include "host/engine_state.h"
#include "util/memory.h"

namespace {

class GraphicsFailure : public hosttest::ChartWindowTest {};

TEST_F(GraphicsFailure, AFailedBlockShutsTheGraphicsDownOutsideTheirCalls) {
    // The bars, the scatterplot, and a failure after ever more blocks: early ones fail the first
    // segments, later ones the growth of the geometry and attribute lists.
    std::vector<int32_t> after;
    for (int32_t n = 0; n < 40; ++n) after.push_back(n);
    for (int32_t n = 40; n < 20000; n = n * 3 / 2) after.push_back(n);
    for (size_t source : {size_t{0}, size_t{2}}) {
        ASSERT_LT(source, sources_.size());
        int failed = 0;
        for (int32_t n : after) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                util::MemFailGraphicsBlocksAfter(n);
                bool escaped = false;
                try {
                    Open(sources_[source]);
                } catch (const std::bad_alloc&) {
                    escaped = true;  // out of a window procedure of no guarded entry: the host's to end
                }
                util::MemFailGraphicsBlocksAfter(-1);
                // A shut-down still waiting is carried out by the next allocation of the engine.
                util::MemFree(util::MemAlloc(16));
                ::_exit(host::Engine().allocHook == nullptr ? 3 : escaped ? 4 : 0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status)) << "source " << source << ", failing after " << n << " blocks: signal "
                                           << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            ASSERT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4)
                << WEXITSTATUS(status);
            failed += WEXITSTATUS(status) != 0;
        }
        // Most of the failures fell inside the draw and shut the graphics down.
        EXPECT_GT(failed, 30) << source;
    }
}

}  // namespace
