// The engine's memory pools "KQ", "KQCPP" and "HOOPS", with optional allocation tracking.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/hostsvc/heap.h"

namespace util {

// The environment variable that switches tracking on (its decimal value, non-zero = on).
inline constexpr const char* kTrackMemVariable = "TRACKMEM";
// The report that MemReport writes into the current directory.
inline constexpr const char* kMemReportFile = "memory.rpt";
// The origins recorded for the layer's own allocations; in a report the line tells the pool.
inline constexpr const char* kMemSourcePath = "src/util/memory.cpp";
inline constexpr int16_t kMemAllocLine = 131;     // MemAlloc ("KQ")
inline constexpr int16_t kHoopsAllocLine = 76;    // _HOOPSALLOC ("HOOPS")
inline constexpr int16_t kMemInitialLine = 142;   // the current source position at start
// MemAllocChecked refuses sizes below 0 or above this.
inline constexpr int32_t kMemCheckedLimit = 65000;
// No native request (header included) may exceed this. Callers count their blocks with the old
// widths against the 65000-byte limit (a far pointer as 4 bytes, FitsInBlock); the same block
// natively is larger (8-byte pointers, padding), and four times the old 16-bit request leaves
// room for any block that passed that count.
inline constexpr size_t kMemRequestLimit = 4 * 65535;
// Characters kept of a recorded path (the last ones), plus the NUL.
inline constexpr size_t kMemFileField = 16;

// Lies in front of every block while tracking is on; live blocks form one list, oldest first.
struct MemBlockHeaderRec {
    MemBlockHeaderRec* next;        // the next newer live block; null for the newest
    MemBlockHeaderRec* previous;    // the next older live block; null for the oldest
    char file[kMemFileField];       // the last 15 characters of the recorded path, and a NUL
    int16_t line;                   // the recorded line
    uint32_t size;                  // the size the caller asked for
};
// The step from a block back to its header: the header rounded up so blocks stay aligned.
inline constexpr size_t kMemHeaderSize =
    (sizeof(MemBlockHeaderRec) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
    alignof(std::max_align_t);

// Every allocation answers null on failure: a request above kMemRequestLimit (with the header
// while tracking) or an exhausted heap. Failure shuts the graphics down
// (GraphicsShutDownOnError) and shows the heap's out-of-memory report first; nothing is counted.
// A failed block of the graphics layer (_HOOPSALLOC) only asks for that: the layer may be growing
// a container of its pool at that moment, so the pool is destroyed once the engine is outside
// the graphics calls again, at its next allocation of its own or the end of its guarded entry
// (MemShutDownIfPending). The graphics call itself fails.

// A block of the pool "KQ", recorded as the layer's own path, line 131.
void* MemAlloc(size_t size);
// A block of the pool "KQ" (created on first use), recorded with that path and line.
void* MemAllocAt(size_t size, const char* file, int16_t line);
// Releases a block of any pool; null is ignored; nothing happens after MemDeactivate.
void MemFree(void* block);
// A block of the pool "KQCPP" (created on first use), recorded at the current source position.
void* MemAllocCpp(size_t size);
void MemFreeCpp(void* block);
// A size below 0 or above 65000 is refused: a note "BAD MEMORY ALLOCATION SIZE= ..." is shown,
// then the failure path. Otherwise a block of the pool "KQ" (created when it does not exist yet).
void* MemAllocChecked(int32_t size, const char* file, int16_t line);

// The allocation core: a block of that pool, tracked when tracking is on. A null file records
// the empty path. The first call of the process decides tracking from TRACKMEM.
void* MemTrackedAlloc(hostsvc::PoolHandle pool, size_t size, const char* file, int16_t line);
// The release core: null is ignored; after MemDeactivate it does nothing.
void MemTrackedFree(void* block);

// Carries out a shut-down that a failed graphics block asked for; true when there was one.
bool MemShutDownIfPending();
// A shut-down carried out otherwise (a guarded entry's error) leaves none waiting.
void MemForgetPendingShutDown();
// Tests: the graphics layer's blocks (_HOOPSALLOC) fail after n more succeeded; below 0 never.
void MemFailGraphicsBlocksAfter(int32_t n);

// From now on releases do nothing; allocations still work.
void MemDeactivate();
// Gives the whole pool "HOOPS" back at once (its tracked blocks leave the tracking list) and
// forgets it; a later _HOOPSALLOC creates a new one. Nothing when the pool does not exist.
void MemDestroyHoopsPool();

// Writes the tracking report to the file: "Size=%ld Number alloced %ld\n" with the live bytes
// and blocks, then "%s %5d %5ld\n" (file, line, size) per live block from the oldest. With
// tracking off the file is created empty; when it cannot be opened (or the name is null) nothing
// is written.
void MemWriteReport(const char* name);
// MemWriteReport("memory.rpt").
void MemReport();

// The current source position that MemAllocCpp records. The path is cut to 255 characters; a
// null path counts as empty.
void MemSetSourcePos(const char* file, int16_t line, int16_t tag);
// Copies the path into the buffer (cut to bufferSize - 1 characters; nothing when bufferSize
// is 0) and stores line and tag into lineAndTag[0] and lineAndTag[1]. Null arguments are skipped.
void MemGetSourcePos(char* buffer, size_t bufferSize, int16_t* lineAndTag);

// Whether tracking is on; decides it from TRACKMEM now when no allocation has done so yet.
bool MemTrackingOn();
// Live tracked blocks and the bytes their callers asked for (0 while tracking is off).
int32_t MemLiveBlocks();
uint32_t MemLiveBytes();

// Tests only: forgets the layer's state as if the process had just started (TRACKMEM unread,
// active, no pools: the three pools are destroyed with every block in them).
void MemResetForTesting();

}  // namespace util

// The two memory hooks that the graphics layer calls, exported with C linkage.
extern "C" {
// A block of the pool "HOOPS" (created on first use), recorded as the layer's path, line 76.
void* _HOOPSALLOC(size_t size);
void _HOOPSFREE(void* block);
}
