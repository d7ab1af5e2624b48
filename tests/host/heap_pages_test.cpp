// The heap's growth onto huge pages, from a heap that has already grown (as a test program's
// has, and as the program's has once its first blocks are taken).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "host/heap_pages.h"

namespace {

// The VmFlags of the mapping that holds `address`, from /proc/self/smaps; empty when none does.
std::string FlagsOfMappingAt(uintptr_t address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2 && line.find(' ') > line.find('-')) {
            inside = address >= from && address < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return "";
}

TEST(HeapPages, TheHeapsTopLiesOnPagesAdvisedHuge) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator keeps a heap of its own";
#endif
    if (::access("/sys/kernel/mm/transparent_hugepage/enabled", F_OK) != 0) GTEST_SKIP() << "no huge pages here";
    // The heap's free top made larger than the block that makes the heap grow: a block as large,
    // taken from the top and given back to it.
    void* volatile block = std::malloc(110 << 10);
    std::free(block);
    ASSERT_GE(mallinfo2().keepcost, size_t{100} << 10);
    host::UseHugeHeapPages();
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0)) - 1;
    EXPECT_NE(FlagsOfMappingAt(end).find(" hg"), std::string::npos) << FlagsOfMappingAt(end);
}

}  // namespace
