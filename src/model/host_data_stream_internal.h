// Record streams: byte streams held partly in a file and partly in a chain of memory blocks, or
// kept in place of the file they were read from.
//
// The contents of a stream are its file part (the bytes written out to its file) followed by
// its memory part (the filled bytes of its blocks, in block order). A stream kept in place holds
// no copy of what it was given: its contents are ranges of a source file and the few bytes
// written to it, in the order they were given, until its write-out makes it a file stream.
#pragma once

#include <cstdint>
#include <cstdio>

#include "model/host_data_list_internal.h"

namespace model {

inline constexpr int16_t kMediumMemory = 1;
inline constexpr int16_t kMediumFile = 2;

inline constexpr int16_t kStreamMemory = 1;          // HdfStreamCreate kinds
inline constexpr int16_t kStreamFile = 2;
inline constexpr int16_t kStreamMemoryOrFile = 3;

inline constexpr int32_t kHdfFileChunk = 32767;      // largest single file transfer

// One memory block. Only the last block of a store is partly filled.
struct HdfBlockRec {
    uint16_t position;  // bytes before the read/write position
    uint16_t fill;      // bytes that hold data
    uint16_t capacity;  // the block size at its creation
    uint8_t* data;      // capacity bytes
};

// The memory part: a list of HdfBlockRec whose cursor is the current block.
using HdfBlockStore = HdfList;

struct HdfInPlace;  // the ranges and bytes of a stream kept in place

// Bytes of a stream kept in place that its read buffer holds from the read position on, in one
// range of its source, for a reader that takes them where they lie (HdfStreamOpenWindow): the
// reader moves `next` on, at most to `end`, and the stream counts the bytes passed as read at
// its next call. Empty (next == end) otherwise.
struct HdfReadWindow {
    const uint8_t* next = nullptr;
    const uint8_t* end = nullptr;
    const uint8_t* start = nullptr;  // where the window was opened
    int64_t fileOffset = -1;         // HdfStreamFileTell's answer at `start`
};

struct HdfStreamRec {
    HdfBlockStore* blocks;  // null when the stream has no memory part
    FILE* file;             // null while the file is not open
    char* name;             // owned; null until given or made
    int16_t medium;         // where the position lies: 1 memory, 2 file
    int16_t home;           // what the stream was made for: 1 memory, 2 file
    int16_t fresh;          // 1 until the stream has created its file
    int16_t ownsFile;       // 1 for a stream made by HdfStreamCreate: closing may delete its file
    char* fileBuffer = nullptr;  // the open file's stdio buffer, owned; null until a file is opened
    HdfInPlace* inPlace = nullptr;  // owned; null for a stream with a file or memory part
    HdfReadWindow window{};         // of a stream kept in place
};

// A stream on an existing file, opened at once with the mode; null without memory or when
// the file cannot be opened (error 231). A file opened for reading ("rb") is read in place, by
// offset through a buffer of the stream's own.
HdfStreamRec* HdfStreamOpenFile(const char* name, const char* mode);
// A new stream (kind 1 memory, 2 file, 3 memory or else file); null when neither could be set
// up (no memory for the name: error 281; the file cannot be created: error 231).
HdfStreamRec* HdfStreamCreate(const char* name, int16_t kind);

// A new stream kept in place of the source file (which it opens for reading at its first read)
// and named for its own file, the one its write-out fills; null without memory (error 281).
HdfStreamRec* HdfStreamCreateInPlace(const char* name, const char* source);
// Appends `length` bytes of the source from `offset` to a stream kept in place; false for any
// other stream.
bool HdfStreamAppendSource(HdfStreamRec* stream, int64_t offset, int64_t length);
// The offset in its file of the next byte read from a stream on a file opened for reading; -1
// for any other stream.
int64_t HdfStreamFileTell(HdfStreamRec* stream);

// Reads up to n bytes at the position; answers the count read. A fresh stream in the file
// medium reads nothing.
int32_t HdfStreamRead(HdfStreamRec* stream, void* buffer, int32_t n);
// Opens the stream's read window on the bytes its buffer holds from the position on (which may
// be fewer than the stream has left); false, with the window empty, for a stream not kept in place
// and where nothing is buffered. The window lasts until the next call on the stream.
bool HdfStreamOpenWindow(HdfStreamRec* stream);
// The file offset of the window's next byte, as HdfStreamFileTell would answer it.
inline int64_t HdfWindowFileOffset(const HdfReadWindow& w) {
    return w.fileOffset < 0 ? -1 : w.fileOffset + (w.next - w.start);
}
// Writes n bytes at the position; answers the count written. spill 0: the memory part grows
// without limit; spill 1: it holds one block and is written out to the file when full.
int32_t HdfStreamWrite(HdfStreamRec* stream, const void* buffer, int32_t n, int16_t spill);
// whence 0 from the start, 1 from the position, 2 from the end. Answers 0 when the position
// was set, non-zero for a target outside the stream or a file that cannot be sought.
int32_t HdfStreamSeek(HdfStreamRec* stream, int32_t offset, int16_t whence);
// Position 0 of the whole stream (errors 251, 231, 331).
void HdfStreamRewind(HdfStreamRec* stream);
// True when the open file has its error indicator set.
bool HdfStreamFailed(const HdfStreamRec* stream);
// Moves the memory part to the end of the file and closes it (a stream kept in place: copies its
// contents to its file, which it empties first); 1 when done or nothing to do, 0 when the file
// could not be opened or written (the stream is then as it was).
int16_t HdfStreamWriteOut(HdfStreamRec* stream);
// Closes the file and frees the stream. With del 1 the file is deleted when the stream made
// it or its name is one of the reader's temporary names (never a file merely opened).
void HdfStreamClose(HdfStreamRec* stream, int16_t del);

// The total length of the stream's contents (file part and memory part), -1 when the file
// part cannot be measured.
int64_t HdfStreamLength(HdfStreamRec* stream);

}  // namespace model
