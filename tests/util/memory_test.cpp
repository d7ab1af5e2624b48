// Pools and tracking: headers, the live list, the report, failures and the source position.
#include "util/memory.h"

#include "platform/hostsvc/heap.h"
#include "platform/hostsvc/messages.h"
#include "util/hooks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The tests drive the allocator through process-wide state: the tracking variable, the pools, the
// live list, the simulated heap failure and this counter. The fixture resets that state before and
// after a test, because the choice to track is made once and then sticks. A test sets the variable
// first, allocates, and then compares the live counts, the report text and the recorded messages.
// The counter is at namespace scope because the hook is a plain function pointer and can carry no
// state of its own.
int shutDownCalls = 0;
void CountShutDown() { ++shutDownCalls; }

class MemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset reopens the tracking decision, so the next allocation reads the variable
        // afresh. Without it the choice of an earlier test in the same process would still hold.
        util::MemResetForTesting();
        unsetenv(util::kTrackMemVariable);
        shutDownCalls = 0;
        util::SetGraphicsShutDownOnErrorHook(&CountShutDown);
        // With -1 no failure is simulated, while 0 makes allocations fail from the next one on.
        hostsvc::HeapSetAllocFailAfter(-1);
        // The process id and the test name keep the folder apart from those of other tests and of
        // runs going on at the same time.
        dir_ = std::filesystem::temp_directory_path() /
               ("ce_memory_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        util::SetGraphicsShutDownOnErrorHook(nullptr);
        hostsvc::HeapSetAllocFailAfter(-1);
        util::MemResetForTesting();
        unsetenv(util::kTrackMemVariable);
        std::filesystem::remove_all(dir_);
    }
    // Works only before the first allocation or the first MemTrackingOn call, since either one
    // fixes the decision. The last argument lets setenv replace a value that is already there.
    void Track(const char* value) { setenv(util::kTrackMemVariable, value, 1); }
    // The stream check is an EXPECT because gtest's ASSERT macros need a function that returns
    // void. It also tells an empty report from a file that was not written, since both would give
    // an empty string.
    std::string Report() {
        std::string path = (dir_ / "memory.rpt").string();
        util::MemWriteReport(path.c_str());
        std::ifstream in(path);
        EXPECT_TRUE(in.good()) << "report file not created";
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
    // Must stay ahead of scoped_, which is built with a reference to it. Members are destroyed in
    // reverse order, so the recorder outlives the scope that uses it.
    hostsvc::RecordingMessageHandler messages_;
    hostsvc::ScopedMessageHandler scoped_{messages_};
};

TEST_F(MemoryTest, WithoutTrackingNothingIsCountedAndTheReportIsEmpty) {
    // The cast gives nullptr the type of the other elements, without which the braced list has no
    // single type. The value 65536, whose low 16 bits are zero, counts as off just like 0 and text
    // that is no number.
    for (const char* value : {static_cast<const char*>(nullptr), "0", "65536", "junk"}) {
        SCOPED_TRACE(value ? value : "(absent)");
        util::MemResetForTesting();
        if (value) Track(value); else unsetenv(util::kTrackMemVariable);
        void* a = util::MemAlloc(10);
        void* b = util::MemAllocCpp(20);
        void* c = _HOOPSALLOC(30);
        ASSERT_TRUE(a && b && c);
        EXPECT_EQ(util::MemLiveBlocks(), 0);
        EXPECT_EQ(util::MemLiveBytes(), 0u);
        EXPECT_FALSE(util::MemTrackingOn());
        EXPECT_EQ(Report(), "");
        util::MemFree(a);
        util::MemFreeCpp(b);
        _HOOPSFREE(c);
        // The pool itself remains after the last release; only its block count returns to zero.
        EXPECT_EQ(hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("KQ")), 0);
    }
}

TEST_F(MemoryTest, ReportListsLiveBlocksFromOldestToNewest) {
    Track("1");
    EXPECT_EQ(Report(), "");  // nothing allocated yet: tracking is not decided
    void* a = util::MemAlloc(10);
    void* b = util::MemAllocAt(20, "model/data_matrix.cpp", 7);
    void* c = _HOOPSALLOC(30);
    void* d = util::MemAllocCpp(40);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(Report(),
              "Size=100 Number alloced 4\n"
              "util/memory.cpp   131    10\n"
              "data_matrix.cpp     7    20\n"
              "util/memory.cpp    76    30\n"
              "util/memory.cpp   142    40\n");
    // The releases take out the newest block, then a middle one, then the oldest, so unlinking is
    // tried at both ends and inside the list.
    util::MemFreeCpp(d);
    EXPECT_EQ(Report(),
              "Size=60 Number alloced 3\n"
              "util/memory.cpp   131    10\n"
              "data_matrix.cpp     7    20\n"
              "util/memory.cpp    76    30\n");
    util::MemFree(b);  // a middle block
    util::MemFree(a);  // the oldest
    EXPECT_EQ(Report(), "Size=30 Number alloced 1\nutil/memory.cpp    76    30\n");
    _HOOPSFREE(c);
    // Once tracking is decided, an empty list still gives the heading with zeros, unlike the empty
    // file at the start of this test.
    EXPECT_EQ(Report(), "Size=0 Number alloced 0\n");
    EXPECT_EQ(util::MemLiveBlocks(), 0);
}

TEST_F(MemoryTest, FileFieldKeepsTheLast15Characters) {
    Track("1");
    struct Case { const char* path; const char* field; };
    const Case cases[] = {
        {"abcdefghijklmno", "abcdefghijklmno"},    // 15: whole
        {"abcdefghijklmnop", "bcdefghijklmnop"},   // 16: loses the first
        {"x.cpp", "x.cpp"},
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        void* block = util::MemAllocAt(1, c.path, 5);
        ASSERT_NE(block, nullptr);
        // The header lies directly before the address handed out, so stepping back kMemHeaderSize
        // bytes reaches it. This holds only with tracking on; an untracked block has no header to
        // read.
        auto* h = reinterpret_cast<util::MemBlockHeaderRec*>(static_cast<char*>(block) -
                                                             util::kMemHeaderSize);
        EXPECT_STREQ(h->file, c.field);
        EXPECT_EQ(h->line, 5);
        EXPECT_EQ(h->size, 1);
        util::MemFree(block);
    }
}

TEST_F(MemoryTest, TrackingIsDecidedOnceAtTheFirstAllocation) {
    void* a = util::MemAlloc(8);  // TRACKMEM absent: off for good
    Track("1");
    void* b = util::MemAlloc(8);
    // The variable now says 1, but the first allocation has already settled the matter, so b is
    // not counted either.
    EXPECT_FALSE(util::MemTrackingOn());
    EXPECT_EQ(util::MemLiveBlocks(), 0);
    util::MemFree(a);
    util::MemFree(b);
}

TEST_F(MemoryTest, TrackingStateQueriedBeforeAnyAllocationReportsTheEmptyLine) {
    Track("1");
    // The query makes the decision by itself. That is why the report below has a heading, while a
    // report asked for before any query or allocation is empty.
    EXPECT_TRUE(util::MemTrackingOn());
    EXPECT_EQ(Report(), "Size=0 Number alloced 0\n");
}

TEST_F(MemoryTest, AfterDeactivateReleasesDoNothing) {
    Track("1");
    void* a = util::MemAlloc(12);
    util::MemDeactivate();
    util::MemFree(a);
    // The release was ignored, so the block keeps its 12 bytes on the list and its place in the
    // pool. The next allocation therefore brings both counts to 2, not 1.
    EXPECT_EQ(util::MemLiveBlocks(), 1);
    EXPECT_EQ(util::MemLiveBytes(), 12u);
    void* b = util::MemAlloc(3);  // allocation still works
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(util::MemLiveBlocks(), 2);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("KQ")), 2);
}

TEST_F(MemoryTest, DestroyHoopsPoolTakesItsBlocksOffTheListAndCanRepeat) {
    Track("1");
    void* a = util::MemAlloc(10);
    void* h1 = _HOOPSALLOC(30);
    void* h2 = _HOOPSALLOC(31);
    ASSERT_TRUE(a && h1 && h2);
    util::MemDeactivate();
    _HOOPSFREE(h1);  // after the graphics layer's reset: does nothing
    // Both graphics blocks leave the list together with their pool, although single releases no
    // longer work by now. If they stayed listed, the report would walk through headers in
    // destroyed memory.
    util::MemDestroyHoopsPool();
    EXPECT_EQ(hostsvc::HeapFindPool("HOOPS"), 0u);
    EXPECT_EQ(Report(), "Size=10 Number alloced 1\nutil/memory.cpp   131    10\n");
    util::MemDestroyHoopsPool();  // the second call does nothing
    // Counted after the pool is gone, so creating it again adds exactly one.
    int32_t pools = hostsvc::HeapPoolCount();
    void* h3 = _HOOPSALLOC(5);  // a new "HOOPS" pool
    ASSERT_NE(h3, nullptr);
    EXPECT_NE(hostsvc::HeapFindPool("HOOPS"), 0u);
    EXPECT_EQ(hostsvc::HeapPoolCount(), pools + 1);
}

TEST_F(MemoryTest, EachAllocatorCreatesOnlyItsOwnPool) {
    // The lookups between the allocations matter: a pool is made by the first request of its own
    // allocator, and the lookup gives 0 until then.
    void* a = util::MemAlloc(1);
    EXPECT_NE(hostsvc::HeapFindPool("KQ"), 0u);
    EXPECT_EQ(hostsvc::HeapFindPool("KQCPP"), 0u);
    EXPECT_EQ(hostsvc::HeapFindPool("HOOPS"), 0u);
    void* b = util::MemAllocCpp(1);
    EXPECT_NE(hostsvc::HeapFindPool("KQCPP"), 0u);
    EXPECT_EQ(hostsvc::HeapFindPool("HOOPS"), 0u);
    // Tracking is off here, so the address handed out is the heap's own block. A tracked block
    // would first need the step back over its header.
    EXPECT_EQ(hostsvc::HeapBlockPool(b), hostsvc::HeapFindPool("KQCPP"));
    EXPECT_EQ(hostsvc::HeapBlockPool(a), hostsvc::HeapFindPool("KQ"));
    util::MemFree(a);
    util::MemFreeCpp(b);
}

TEST_F(MemoryTest, MemAllocCheckedRefusesBadSizesWithANote) {
    Track("1");
    // The values lie just outside the accepted range of 0 to 65000, plus the most negative one.
    for (int32_t size : {-1, 65001, INT32_MIN}) {
        SCOPED_TRACE(size);
        // The recorder gathers messages across the loop, so it must be emptied for the count of
        // two to hold.
        messages_.messages.clear();
        shutDownCalls = 0;
        // The heap's report counter is compared as a difference, since this loop does not set it
        // back.
        int32_t reports = hostsvc::HeapOutOfMemoryReports();
        EXPECT_EQ(util::MemAllocChecked(size, "render/axis.cpp", 321), nullptr);
        // An ASSERT, because the next lines index the list and must not run when it is empty.
        ASSERT_EQ(messages_.messages.size(), 2u);
        EXPECT_EQ(messages_.messages[0].kind, hostsvc::MessageKind::Note);
        EXPECT_EQ(messages_.messages[0].text, "BAD MEMORY ALLOCATION SIZE= " + std::to_string(size) +
                                                  "\nFILE=\t'render/axis.cpp' \nLINE=\t321");
        EXPECT_EQ(shutDownCalls, 1);
        EXPECT_EQ(hostsvc::HeapOutOfMemoryReports(), reports + 1);
    }
    EXPECT_EQ(util::MemLiveBlocks(), 0);
}

TEST_F(MemoryTest, MemAllocCheckedCreatesTheMissingPool) {
    Track("1");
    ASSERT_EQ(hostsvc::HeapFindPool("KQ"), 0u);
    // 65000 is the largest size accepted. Zero is accepted as well and gives a real block that
    // adds nothing to the live bytes.
    void* a = util::MemAllocChecked(65000, "f.cpp", 1);
    void* b = util::MemAllocChecked(0, "f.cpp", 2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(hostsvc::HeapBlockPool(reinterpret_cast<char*>(a) - util::kMemHeaderSize),
              hostsvc::HeapFindPool("KQ"));
    EXPECT_EQ(util::MemLiveBytes(), 65000u);
    EXPECT_EQ(shutDownCalls, 0);
    util::MemFree(a);
    util::MemFree(b);
}

TEST_F(MemoryTest, ExhaustedHeapShutsDownReportsAndCountsNothing) {
    for (const char* value : {"0", "1"}) {
        SCOPED_TRACE(value);
        util::MemResetForTesting();
        Track(value);
        shutDownCalls = 0;
        int32_t reports = hostsvc::HeapOutOfMemoryReports();
        // The failure stays on for all three requests below and is lifted before the checks.
        hostsvc::HeapSetAllocFailAfter(0);
        EXPECT_EQ(util::MemAlloc(10), nullptr);
        EXPECT_EQ(util::MemAllocCpp(10), nullptr);
        EXPECT_EQ(_HOOPSALLOC(10), nullptr);
        hostsvc::HeapSetAllocFailAfter(-1);
        // The graphics layer's block waits for the engine's next allocation or guarded entry.
        EXPECT_EQ(shutDownCalls, 2);
        EXPECT_EQ(hostsvc::HeapOutOfMemoryReports(), reports + 2);
        // Two of the three failures shut down at once, which gives the count of 2. The graphics
        // one is only marked as pending; this call carries it out, raising the count to 3, and
        // clears the mark, so the second call answers false.
        EXPECT_TRUE(util::MemShutDownIfPending());
        EXPECT_FALSE(util::MemShutDownIfPending());
        EXPECT_EQ(shutDownCalls, 3);
        EXPECT_EQ(hostsvc::HeapOutOfMemoryReports(), reports + 3);
        EXPECT_EQ(util::MemLiveBlocks(), 0);
        EXPECT_EQ(util::MemLiveBytes(), 0u);
    }
}

TEST_F(MemoryTest, BlocksAboveTheOld16BitRequestAreTrackedAndReportedAsBefore) {
    Track("1");
    // The size of 130000 bytes, and with it the expected report, assumes pointers of 8 bytes.
    void* labels = util::MemAlloc(16250 * sizeof(char*));  // 16250 pointers counted as 65000 bytes
    void* odd = util::MemAllocAt(65536, "model/x.cpp", 9);
    void* small = util::MemAlloc(7);
    ASSERT_TRUE(labels && odd && small);
    // The heading is 130000 + 65536 + 7 = 195543. Sizes are padded to five places, and a longer
    // one such as 130000 widens its column instead of being cut.
    EXPECT_EQ(Report(),
              "Size=195543 Number alloced 3\n"
              "util/memory.cpp   131 130000\n"
              "model/x.cpp     9 65536\n"
              "util/memory.cpp   131     7\n");
    util::MemFree(odd);
    EXPECT_EQ(util::MemLiveBytes(), 130007u);
    util::MemFree(labels);
    util::MemFree(small);
    EXPECT_EQ(Report(), "Size=0 Number alloced 0\n");
}

TEST_F(MemoryTest, RequestsTooLargeForTheHeapAreRefusedNotWrapped) {
    struct Case { const char* track; size_t size; bool fits; };
    // With tracking on, the header counts against the limit, so the largest request shrinks by
    // kMemHeaderSize. The size must be checked before the header is added: SIZE_MAX -
    // kMemHeaderSize + 1 plus the header wraps to 0, which would look like a small request that
    // fits.
    const Case cases[] = {
        {"0", 65536, true},  // past the old 16-bit request
        {"0", util::kMemRequestLimit, true},
        {"0", util::kMemRequestLimit + 1, false},
        {"0", SIZE_MAX, false},
        {"1", util::kMemRequestLimit - util::kMemHeaderSize, true},
        {"1", util::kMemRequestLimit - util::kMemHeaderSize + 1, false},
        {"1", SIZE_MAX - util::kMemHeaderSize + 1, false},  // would wrap to 0 with the header
        {"1", SIZE_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.track) + " " + std::to_string(c.size));
        util::MemResetForTesting();
        Track(c.track);
        shutDownCalls = 0;
        int32_t reports = hostsvc::HeapOutOfMemoryReports();
        void* block = util::MemAlloc(c.size);
        EXPECT_EQ(block != nullptr, c.fits);
        EXPECT_EQ(shutDownCalls, c.fits ? 0 : 1);
        EXPECT_EQ(hostsvc::HeapOutOfMemoryReports(), reports + (c.fits ? 0 : 1));
        EXPECT_EQ(util::MemLiveBlocks(), c.fits && c.track[0] == '1' ? 1 : 0);
        // For the refused rows block is null, so this also relies on MemFree accepting null.
        util::MemFree(block);
    }
}

TEST_F(MemoryTest, SourcePositionIsRecordedByMemAllocCpp) {
    Track("1");
    char path[256];
    int16_t lineAndTag[2] = {0, 0};
    util::MemGetSourcePos(path, sizeof path, lineAndTag);
    EXPECT_STREQ(path, util::kMemSourcePath);
    EXPECT_EQ(lineAndTag[0], 142);
    EXPECT_EQ(lineAndTag[1], 0);

    util::MemSetSourcePos("scene/chart_element.cpp", 88, 4);
    void* block = util::MemAllocCpp(16);
    // The allocation takes over the position set just before it. The path has 23 characters, so
    // the first 8 are dropped from the file field.
    EXPECT_EQ(Report(), "Size=16 Number alloced 1\nart_element.cpp    88    16\n");
    // Room for five characters and the closing NUL, so the copy ends at "scene".
    char small[6];
    util::MemGetSourcePos(small, sizeof small, lineAndTag);
    EXPECT_STREQ(small, "scene");
    EXPECT_EQ(lineAndTag[0], 88);
    EXPECT_EQ(lineAndTag[1], 4);
    util::MemFreeCpp(block);

    std::string longPath(400, 'p');
    util::MemSetSourcePos(longPath.c_str(), 1, 0);
    // A null line pair is allowed when only the path is wanted. Of the 400 characters, 255 and a
    // NUL fit the buffer.
    util::MemGetSourcePos(path, sizeof path, nullptr);
    EXPECT_EQ(std::string(path), std::string(255, 'p'));
}

TEST_F(MemoryTest, AReportThatCannotBeCreatedWritesNothing) {
    Track("1");
    // The parent folder does not exist, and the writer must give up without creating it. A null
    // path is likewise ignored.
    util::MemWriteReport((dir_ / "missing" / "memory.rpt").string().c_str());
    util::MemWriteReport(nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

}  // namespace
