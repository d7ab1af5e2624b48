// The engine's memory pools and the tracking list of live blocks.
#include "util/memory.h"

#include "platform/toolkit/note.h"
#include "util/block_limit.h"
#include "util/file_io.h"
#include "util/hooks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace util {

namespace {

constexpr size_t kSourcePathSize = 256;

struct MemState {
    int16_t tracking = 0;
    // True until ReadTrackMem has looked at the environment; cleared even when the variable is not
    // set, so the lookup happens once.
    bool trackMemUnread = true;
    MemBlockHeaderRec* oldest = nullptr;
    MemBlockHeaderRec* newest = nullptr;
    uint32_t liveBytes = 0;
    int32_t liveBlocks = 0;
    // A handle of 0 means that the pool does not exist; EnsurePool creates it on demand.
    hostsvc::PoolHandle hoopsPool = 0;
    hostsvc::PoolHandle kqPool = 0;
    hostsvc::PoolHandle kqcppPool = 0;
    int16_t active = 1;
    // Set by a failed graphics block; cleared when the shut-down is carried out or forgotten.
    bool shutDownPending = false;
    // Below 0 no failure is forced, 0 makes every graphics allocation fail, and a positive value
    // counts down to 0.
    int32_t graphicsFailAfter = -1;
    char sourcePath[kSourcePathSize] = {};
    int16_t sourceLine = kMemInitialLine;
    int16_t sourceTag = 0;

    // The path is copied in a loop because constinit needs a constructor that runs at compile
    // time, which the library's string copies do not. The bound leaves the last character of the
    // zeroed array as the NUL.
    constexpr MemState() {
        for (size_t i = 0; kMemSourcePath[i] != '\0' && i + 1 < kSourcePathSize; ++i)
            sourcePath[i] = kMemSourcePath[i];
    }
};

// Constant-initialised, so that allocations during other files' start-up find it ready.
constinit MemState state;

void ReadTrackMem() {
    if (!state.trackMemUnread) return;
    // Tracking must not change while blocks are live: MemTrackedFree decides by it whether a
    // header lies in front of the block, and would otherwise pass a wrong address to the heap.
    state.trackMemUnread = false;
    if (const char* value = std::getenv(kTrackMemVariable))
        state.tracking = static_cast<int16_t>(std::atol(value));
}

hostsvc::PoolHandle EnsurePool(hostsvc::PoolHandle& cell, const char* name) {
    if (cell == 0) cell = hostsvc::HeapCreatePool(name, 1);
    return cell;
}

void* FailAllocation() {
    // This path carries out the shut-down itself, so a waiting one is dropped; otherwise the next
    // allocation would repeat it.
    state.shutDownPending = false;
    GraphicsShutDownOnError();
    hostsvc::HeapReportOutOfMemory();
    return nullptr;
}

// A block of the graphics layer failed inside one of its calls: the shut-down waits.
void* FailGraphicsAllocation() {
    state.shutDownPending = true;
    return nullptr;
}

using FailFn = void* (*)();

void* TrackedAlloc(hostsvc::PoolHandle pool, size_t size, const char* file, int16_t line, FailFn fail);

void CopyFileField(char (&field)[kMemFileField], const char* path) {
    if (!path) path = "";
    size_t n = std::strlen(path);
    const size_t keep = kMemFileField - 1;
    // The end of a path tells more than its start: of the 19 characters of "src/util/memory.cpp"
    // the first 4 are skipped and "util/memory.cpp" is kept.
    const char* from = n > keep ? path + (n - keep) : path;
    std::strncpy(field, from, keep);
    field[keep] = '\0';
}

// Appends at the newest end, which keeps the report in order of allocation. The size must already
// be stored in the header, because liveBytes grows by it here and shrinks by the same field in
// Unlink.
void Link(MemBlockHeaderRec* h) {
    h->next = nullptr;
    h->previous = state.newest;
    if (state.newest)
        state.newest->next = h;
    else
        state.oldest = h;
    state.newest = h;
    ++state.liveBlocks;
    state.liveBytes += h->size;
}

// Needs a header that is still in the list and still allocated, so callers unlink before they give
// the memory back.
void Unlink(MemBlockHeaderRec* h) {
    --state.liveBlocks;
    state.liveBytes -= h->size;
    if (h->next)
        h->next->previous = h->previous;
    else
        state.newest = h->previous;
    if (h->previous)
        h->previous->next = h->next;
    else
        state.oldest = h->next;
    h->next = h->previous = nullptr;
}

// Valid only for blocks handed out while tracking was on; others have no header in front.
MemBlockHeaderRec* HeaderOf(void* block) {
    return reinterpret_cast<MemBlockHeaderRec*>(static_cast<char*>(block) - kMemHeaderSize);
}

}  // namespace

namespace {

void* TrackedAlloc(hostsvc::PoolHandle pool, size_t size, const char* file, int16_t line, FailFn fail) {
    ReadTrackMem();
    if (state.tracking == 0) {
        if (size > kMemRequestLimit) return fail();
        void* block = hostsvc::HeapAlloc(size, pool, 0);
        return block ? block : fail();
    }
    // The header is subtracted from the limit and not added to the size, since a size near the top
    // of size_t would wrap around to a small sum and pass.
    if (size > kMemRequestLimit - kMemHeaderSize) return fail();
    void* raw = hostsvc::HeapAlloc(size + kMemHeaderSize, pool, 0);
    if (!raw) return fail();
    auto* h = static_cast<MemBlockHeaderRec*>(raw);
    CopyFileField(h->file, file);
    h->line = line;
    h->size = static_cast<uint32_t>(size);
    Link(h);
    // The caller gets the address behind the header. With 8-byte pointers and 16-byte alignment
    // the record takes 40 bytes and the step is 48, so the block is aligned like the raw one.
    return static_cast<char*>(raw) + kMemHeaderSize;
}

}  // namespace

void* MemTrackedAlloc(hostsvc::PoolHandle pool, size_t size, const char* file, int16_t line) {
    // A waiting shut-down runs before the new block is taken. _HOOPSALLOC calls TrackedAlloc
    // directly and so passes this step by, because the graphics layer is then in the middle of its
    // own work.
    MemShutDownIfPending();
    return TrackedAlloc(pool, size, file, line, &FailAllocation);
}

bool MemShutDownIfPending() {
    if (!state.shutDownPending) return false;
    // Cleared before the hook is called, so an allocation made during the shut-down comes through
    // here without starting it again.
    state.shutDownPending = false;
    GraphicsShutDownOnError();
    hostsvc::HeapReportOutOfMemory();
    return true;
}

void MemForgetPendingShutDown() { state.shutDownPending = false; }

void MemFailGraphicsBlocksAfter(int32_t n) { state.graphicsFailAfter = n < 0 ? -1 : n; }

void MemTrackedFree(void* block) {
    if (!state.active || !block) return;
    if (state.tracking == 0) {
        hostsvc::HeapFree(block);
        return;
    }
    MemBlockHeaderRec* h = HeaderOf(block);
    Unlink(h);
    // The heap knows the block by its raw address, which is that of the header and not the
    // caller's pointer.
    hostsvc::HeapFree(h);
}

void* MemAlloc(size_t size) { return MemAllocAt(size, kMemSourcePath, kMemAllocLine); }

void* MemAllocAt(size_t size, const char* file, int16_t line) {
    return MemTrackedAlloc(EnsurePool(state.kqPool, "KQ"), size, file, line);
}

void MemFree(void* block) { MemTrackedFree(block); }

void* MemAllocCpp(size_t size) {
    return MemTrackedAlloc(EnsurePool(state.kqcppPool, "KQCPP"), size, state.sourcePath,
                           state.sourceLine);
}

void MemFreeCpp(void* block) { MemTrackedFree(block); }

void* MemAllocChecked(int32_t size, const char* file, int16_t line) {
    // The sign is tested while the size is still signed; converted to size_t first, -1 would
    // become a huge request.
    if (size < 0 || !FitsInBlock(size, 1, kMemCheckedLimit)) {
        toolkit::ShowNote("BAD MEMORY ALLOCATION SIZE= %ld\nFILE=\t'%s' \nLINE=\t%d",
                         static_cast<long>(size), file ? file : "", static_cast<int>(line));
        return FailAllocation();
    }
    return MemTrackedAlloc(EnsurePool(state.kqPool, "KQ"), static_cast<size_t>(size), file, line);
}

void MemDeactivate() { state.active = 0; }

void MemDestroyHoopsPool() {
    if (state.hoopsPool == 0) return;
    for (MemBlockHeaderRec* h = state.oldest; h;) {
        // Read ahead, because Unlink sets the links of the header to null.
        MemBlockHeaderRec* newer = h->next;
        // The headers lie inside the pool's own memory, so they must leave the list before the
        // pool is destroyed; the list would otherwise run through released memory. The header is
        // asked for its pool because it is the address the heap gave out. With tracking off the
        // list is empty and the loop does nothing.
        if (hostsvc::HeapBlockPool(h) == state.hoopsPool) Unlink(h);
        h = newer;
    }
    hostsvc::HeapDestroyPool(state.hoopsPool);
    state.hoopsPool = 0;
}

void MemWriteReport(const char* name) {
    if (!name) return;
    FILE* f = FileOpen(name, "w");
    if (!f) return;
    if (state.tracking != 0) {
        std::fprintf(f, "Size=%ld Number alloced %ld\n", static_cast<long>(state.liveBytes),
                     static_cast<long>(state.liveBlocks));
        // A block of 100 bytes from MemAlloc gives the line "util/memory.cpp   131   100".
        for (const MemBlockHeaderRec* h = state.oldest; h; h = h->next)
            std::fprintf(f, "%s %5d %5ld\n", h->file, static_cast<int>(h->line),
                         static_cast<long>(h->size));
    }
    std::fclose(f);
}

void MemReport() { MemWriteReport(kMemReportFile); }

void MemSetSourcePos(const char* file, int16_t line, int16_t tag) {
    std::strncpy(state.sourcePath, file ? file : "", kSourcePathSize - 1);
    // strncpy writes no NUL when the path fills the whole length, so the last character is set by
    // hand.
    state.sourcePath[kSourcePathSize - 1] = '\0';
    state.sourceLine = line;
    state.sourceTag = tag;
}

void MemGetSourcePos(char* buffer, size_t bufferSize, int16_t* lineAndTag) {
    if (buffer && bufferSize > 0) {
        std::strncpy(buffer, state.sourcePath, bufferSize - 1);
        buffer[bufferSize - 1] = '\0';
    }
    if (lineAndTag) {
        lineAndTag[0] = state.sourceLine;
        lineAndTag[1] = state.sourceTag;
    }
}

bool MemTrackingOn() {
    // Needed when nothing has been allocated yet; tracking would still hold its initial 0.
    ReadTrackMem();
    return state.tracking != 0;
}

int32_t MemLiveBlocks() { return state.liveBlocks; }
uint32_t MemLiveBytes() { return state.liveBytes; }

void MemResetForTesting() {
    // The pools go first, because the assignment below forgets their handles. The tracking list
    // needs no walk, since its headers vanish with the pools and both ends are reset to null.
    for (hostsvc::PoolHandle pool : {state.hoopsPool, state.kqPool, state.kqcppPool})
        if (pool != 0) hostsvc::HeapDestroyPool(pool);
    state = MemState();
}

}  // namespace util

extern "C" {

void* _HOOPSALLOC(size_t size) {
    util::MemState& s = util::state;
    // With a value of 2, two calls pass and count it down to 0; the third and later ones fail
    // until the value is set anew.
    if (s.graphicsFailAfter == 0) return util::FailGraphicsAllocation();
    if (s.graphicsFailAfter > 0) --s.graphicsFailAfter;
    // The failure function only marks the shut-down as pending, so the pool is not destroyed under
    // the graphics call that asked for the block.
    return util::TrackedAlloc(util::EnsurePool(s.hoopsPool, "HOOPS"), size, util::kMemSourcePath,
                              util::kHoopsAllocLine, &util::FailGraphicsAllocation);
}

void _HOOPSFREE(void* block) { util::MemTrackedFree(block); }
}
