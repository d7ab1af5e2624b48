// The heap on huge pages: glibc's heap grows by brk, and a stretch of it marked for huge pages
// faults in two megabytes at a time, which the kernel clears and maps in far less time than the
// 512 faults of its small pages (some microseconds each: a sixth of a small chart's run).
#include "host/heap_pages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace host {

namespace {
// Blocks kept for good: stored here, so that the compiler keeps them as well.
[[maybe_unused]] void* volatile keptBlock = nullptr;

[[maybe_unused]] bool Keep(void* block) {
    keptBlock = block;
    return block != nullptr;
}
}  // namespace

void UseHugeHeapPages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHugePage = uintptr_t{2} << 20;
    constexpr int kStep = 8 << 20;         // the one large growth: room for three whole huge pages
    constexpr int kUsualPad = 128 << 10;   // glibc's own growth beyond a request
    // Memory handed back at the heap's top and taken again would come back on small pages: the
    // heap keeps up to a little more than the step at its top.
    if (mallopt(M_TRIM_THRESHOLD, kStep + kStep / 4) == 0 || mallopt(M_TOP_PAD, kStep) == 0) return;
    // A block larger than the heap's free top (and too small to be mapped on its own) makes the
    // heap grow by the step now; later growth is by the usual pad. A top as large as the block
    // (the heap's first growth leaves one of about the usual pad) is first filled with blocks
    // never freed, as small as the rest, touched only at their ends.
    constexpr size_t kProbe = 100 << 10;
    for (int fills = 0; fills < 4; ++fills) {
        const size_t top = mallinfo2().keepcost;
        if (top < kProbe + 4096) break;
        if (!Keep(std::malloc(std::min(top - 4096, kProbe)))) return;
    }
    void* probe = std::malloc(kProbe);
    mallopt(M_TOP_PAD, kUsualPad);
    if (probe == nullptr) return;
    const auto start = reinterpret_cast<uintptr_t>(probe);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    const uintptr_t boundary = (start + kHugePage - 1) & ~(kHugePage - 1);
    std::free(probe);
    // Not on the brk heap (it could not grow and the block was mapped), or too little of it.
    if (end < start || end - start > uintptr_t{2} * kStep || end < boundary + kHugePage) return;
    // The heap below the first huge page's boundary is on small pages: a block that fills it,
    // never freed and touched only at its ends, puts the blocks that follow above the boundary.
    constexpr uintptr_t kHeaders = 64;  // the block's own header and the next one's, with room
    if (boundary - start > kHeaders && !Keep(std::malloc(boundary - start - kHeaders))) return;
    madvise(reinterpret_cast<void*>(boundary), (end - boundary) & ~uintptr_t{4095}, MADV_HUGEPAGE);
#endif
}

}  // namespace host
