// The heap module: named pools, block ownership, whole-pool destruction and the report.
#include "platform/hostsvc/heap.h"

#include "platform/hostsvc/messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// Takes blocks from two pools, traces them to their owner by address, and gives them up singly or
// with their pool. Block counts per pool show the effect of each step, so the order of the calls
// matters. The second test makes allocation fail on purpose, then checks that an out-of-memory
// report is counted and reaches the message handler.
TEST(Heap, BlocksBelongToTheirPool) {
    hostsvc::PoolHandle a = hostsvc::HeapCreatePool("test-a", 1);
    hostsvc::PoolHandle b = hostsvc::HeapCreatePool("test-b", 1);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, a);
    EXPECT_EQ(hostsvc::HeapFindPool("test-a"), a);
    void* x = hostsvc::HeapAlloc(100, a, 0);
    // A request for zero bytes must still give a real block, because y is later traced to its pool
    // and freed.
    void* y = hostsvc::HeapAlloc(0, b, 0);
    void* z = hostsvc::HeapAlloc(7, a, 0);
    ASSERT_TRUE(x && y && z);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(x) % alignof(std::max_align_t), 0u);
    std::memset(x, 0xAB, 100);
    EXPECT_EQ(hostsvc::HeapBlockPool(x), a);
    EXPECT_EQ(hostsvc::HeapBlockPool(y), b);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(a), 2);
    hostsvc::HeapFree(x);
    hostsvc::HeapFree(nullptr);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(a), 1);
    hostsvc::HeapDestroyPool(a);   // takes z with it
    // A destroyed handle answers -1, so it can't be mistaken for a pool that merely holds no
    // blocks.
    EXPECT_EQ(hostsvc::HeapPoolBlocks(a), -1);
    EXPECT_EQ(hostsvc::HeapFindPool("test-a"), 0u);
    EXPECT_EQ(hostsvc::HeapAlloc(1, a, 0), nullptr);   // a destroyed pool gives nothing
    hostsvc::HeapDestroyPool(a);
    hostsvc::HeapFree(y);
    hostsvc::HeapDestroyPool(b);
}

TEST(Heap, SimulatedExhaustionAndTheReport) {
    hostsvc::PoolHandle p = hostsvc::HeapCreatePool("test-c", 1);
    // One more allocation succeeds and the next gives null. The -1 below lifts the limit, so the
    // SIZE_MAX request then fails by its size alone.
    hostsvc::HeapSetAllocFailAfter(1);
    void* first = hostsvc::HeapAlloc(1, p, 0);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(hostsvc::HeapAlloc(1, p, 0), nullptr);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(hostsvc::HeapAlloc(SIZE_MAX, p, 0), nullptr);

    hostsvc::RecordingMessageHandler recorder;
    hostsvc::ScopedMessageHandler scoped(recorder);
    // The counter is a running total, so only its growth by one is checked.
    int32_t before = hostsvc::HeapOutOfMemoryReports();
    hostsvc::HeapReportOutOfMemory();
    EXPECT_EQ(hostsvc::HeapOutOfMemoryReports(), before + 1);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, hostsvc::MessageKind::MessageBox);
    hostsvc::HeapDestroyPool(p);
}

}  // namespace
