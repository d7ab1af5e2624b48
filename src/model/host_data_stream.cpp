// Record streams over a file part and a chain of memory blocks.
#include "model/host_data_stream_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include "model/host_data_file.h"
#include "util/file_io.h"

namespace model {

namespace {

HdfBlockRec* Block(const HdfListNode* node) { return static_cast<HdfBlockRec*>(node->payload); }

HdfBlockRec* NewBlock() {
    uint16_t capacity = HdfState().blockSize;
    HdfBlockRec* block = static_cast<HdfBlockRec*>(HdfAlloc(sizeof(HdfBlockRec)));
    if (!block) return nullptr;
    block->data = static_cast<uint8_t*>(HdfAlloc(capacity));
    if (!block->data) {
        HdfFree(block);
        return nullptr;
    }
    block->position = 0;
    block->fill = 0;
    block->capacity = capacity;
    return block;
}

void FreeBlock(HdfBlockRec* block) {
    HdfFree(block->data);
    HdfFree(block);
}

// A store of one empty block, or null.
HdfBlockStore* NewBlockStore() {
    HdfBlockStore* store = HdfListCreate();
    if (!store) return nullptr;
    HdfBlockRec* block = NewBlock();
    if (block && HdfListAppend(store, 0, block)) return store;
    if (block) FreeBlock(block);
    HdfListFree(store);
    return nullptr;
}

void FreeBlockStore(HdfBlockStore* store) {
    if (!store) return;
    for (HdfListNode* node = store->first; node; node = node->next) FreeBlock(Block(node));
    HdfListFree(store);
}

int64_t MemoryLength(const HdfBlockStore* store) {
    int64_t n = 0;
    for (const HdfListNode* node = store->first; node; node = node->next) n += Block(node)->fill;
    return n;
}

// Blocks before the cursor are passed whole, blocks after it are at their start.
int64_t MemoryPosition(const HdfBlockStore* store) {
    int64_t n = 0;
    for (const HdfListNode* node = store->first; node; node = node->next) n += Block(node)->position;
    return n;
}

void MemoryRewind(HdfBlockStore* store) {
    for (HdfListNode* node = store->first; node; node = node->next) Block(node)->position = 0;
    HdfListFirst(store);
}

// Places the position at byte `target` (0..length) of the memory part.
void MemorySeek(HdfBlockStore* store, int64_t target) {
    store->cursor = nullptr;
    for (HdfListNode* node = store->first; node; node = node->next) {
        HdfBlockRec* block = Block(node);
        if (store->cursor) {
            block->position = 0;
        } else if (target < block->fill || !node->next) {
            block->position = static_cast<uint16_t>(std::min<int64_t>(target, block->fill));
            store->cursor = node;
        } else {
            block->position = block->fill;
            target -= block->fill;
        }
    }
}

// Reads from the current block on, stopping at the fill of the last block.
int32_t MemoryRead(HdfBlockStore* store, uint8_t* out, int32_t n) {
    int32_t got = 0;
    HdfListNode* node = store->cursor ? store->cursor : store->first;
    while (node && got < n) {
        HdfBlockRec* block = Block(node);
        int32_t avail = block->fill - block->position;
        if (avail > 0) {
            int32_t c = std::min(avail, n - got);
            std::memcpy(out + got, block->data + block->position, static_cast<size_t>(c));
            block->position = static_cast<uint16_t>(block->position + c);
            got += c;
        }
        if (got >= n || !node->next) break;
        node = node->next;
        Block(node)->position = 0;
        store->cursor = node;
    }
    return got;
}

// Writes into the current block and, without spill, into following or new blocks.
int32_t MemoryWrite(HdfBlockStore* store, const uint8_t* in, int32_t n, int16_t spill) {
    int32_t put = 0;
    HdfListNode* node = store->cursor ? store->cursor : store->first;
    while (node && put < n) {
        HdfBlockRec* block = Block(node);
        int32_t room = block->capacity - block->position;
        if (room > 0) {
            int32_t c = std::min(room, n - put);
            std::memcpy(block->data + block->position, in + put, static_cast<size_t>(c));
            block->position = static_cast<uint16_t>(block->position + c);
            block->fill = std::max(block->fill, block->position);
            put += c;
        }
        if (put >= n || spill) break;
        if (node->next) {
            node = node->next;
            Block(node)->position = 0;
            store->cursor = node;
            continue;
        }
        HdfBlockRec* fresh = NewBlock();
        if (!fresh) break;
        if (!HdfListAppend(store, 0, fresh)) {
            FreeBlock(fresh);
            break;
        }
        node = store->last;
    }
    return put;
}

// A stream's file is used by one thread at a time: its reads and writes skip stdio's lock.
int32_t FileRead(FILE* file, uint8_t* out, int32_t n) {
    int32_t got = 0;
    while (got < n) {
        size_t want = static_cast<size_t>(std::min(n - got, kHdfFileChunk));
        size_t c = fread_unlocked(out + got, 1, want, file);
        got += static_cast<int32_t>(c);
        if (c < want) break;
    }
    return got;
}

int32_t FileWrite(FILE* file, const uint8_t* in, int32_t n) {
    int32_t put = 0;
    while (put < n) {
        size_t want = static_cast<size_t>(std::min(n - put, kHdfFileChunk));
        size_t c = fwrite_unlocked(in + put, 1, want, file);
        put += static_cast<int32_t>(c);
        if (c < want) break;
    }
    return put;
}

// The stream's file opened with a buffer of 64 KB (stdio's own is 4 KB): a data set of a few
// hundred kilobytes goes to and from its file in a few system calls. Without the memory for it
// the file keeps stdio's buffer.
constexpr size_t kFileBufferSize = 64 * 1024;

FILE* OpenBuffered(HdfStreamRec* stream, const char* name, const char* mode) {
    FILE* file = std::strcmp(mode, "w+b") == 0 ? util::FileOpenEmptied(name) : util::FileOpen(name, mode);
    if (!file) return nullptr;
    if (!stream->fileBuffer) stream->fileBuffer = static_cast<char*>(std::malloc(kFileBufferSize));
    if (stream->fileBuffer) std::setvbuf(file, stream->fileBuffer, _IOFBF, kFileBufferSize);
    return file;
}

// The stream has a file with contents of its own (a name and no longer fresh).
bool HasFile(const HdfStreamRec* stream) { return stream->name && !stream->fresh; }

// Opens the stream's file when it is not open: "w+b" the first time, then "r+b".
bool OpenStreamFile(HdfStreamRec* stream) {
    if (stream->file) return true;
    if (!stream->name) return false;
    stream->file = OpenBuffered(stream, stream->name, stream->fresh ? "w+b" : "r+b");
    if (!stream->file) return false;
    stream->fresh = 0;
    return true;
}

int64_t FileLength(FILE* file) {
    off_t here = ftello(file);
    if (here < 0 || fseeko(file, 0, SEEK_END) != 0) return -1;
    off_t end = ftello(file);
    if (fseeko(file, here, SEEK_SET) != 0) return -1;
    return end;
}

// Appends the filled bytes of every block to the open file. On a failure the file is cut
// back to its old length, so that the stream's contents stay as they were.
bool WriteBlocks(HdfStreamRec* stream) {
    FILE* file = stream->file;
    if (fseeko(file, 0, SEEK_END) != 0) return false;
    off_t end = ftello(file);
    if (end < 0) return false;
    bool ok = true;
    for (HdfListNode* node = stream->blocks->first; node && ok; node = node->next) {
        HdfBlockRec* block = Block(node);
        ok = FileWrite(file, block->data, block->fill) == block->fill;
    }
    ok = ok && std::fflush(file) == 0 && !std::ferror(file);
    if (ok) return true;
    std::fflush(file);
    std::clearerr(file);
    if (ftruncate(fileno(file), end) != 0) std::clearerr(file);
    fseeko(file, end, SEEK_SET);
    return false;
}

}  // namespace

// A stream kept in place: the pieces of its contents in order, each a range of the source file
// or bytes of its own, and the read position among them.
struct HdfInPlace {
    struct Piece {
        int64_t at;  // the offset in the source, or -1 minus the offset in `own`
        int64_t length;
    };
    std::string source;
    std::vector<Piece> pieces;
    std::vector<uint8_t> own;
    int64_t length = 0;
    size_t piece = 0;  // the read position: a piece and the bytes passed in it
    int64_t within = 0;
    FILE* file = nullptr;  // the source, opened at the first read and read by offset
    bool failed = false;   // a read of the source failed
    std::vector<uint8_t> buffer;  // source bytes from bufferAt on
    int64_t bufferAt = 0;
    int32_t bufferFill = 0;

    ~HdfInPlace() {
        if (file) std::fclose(file);
    }

    // Most appends (a record after a record) join the last piece.
    void Append(int64_t at, int64_t n) {
        if (n <= 0) return;
        Piece* last = pieces.empty() ? nullptr : &pieces.back();
        if (last && (at >= 0 ? last->at >= 0 && last->at + last->length == at : last->at < 0))
            last->length += n;
        else
            AddPiece(at, n);
        length += n;
    }

    [[gnu::noinline]] void AddPiece(int64_t at, int64_t n) { pieces.push_back({at, n}); }

    void Write(const uint8_t* in, int32_t n) {
        Append(-1 - static_cast<int64_t>(own.size()), n);
        own.insert(own.end(), in, in + n);
    }

    int32_t Read(uint8_t* out, int32_t n) {
        // Most reads (a record's header or payload) lie inside the current range and the buffer.
        if (piece < pieces.size()) {
            const Piece& p = pieces[piece];
            const int64_t at = p.at + within;
            if (p.at >= 0 && within + n < p.length && at >= bufferAt && at + n <= bufferAt + bufferFill) {
                std::memcpy(out, buffer.data() + (at - bufferAt), static_cast<size_t>(n));
                within += n;
                return n;
            }
        }
        return ReadAcross(out, n);
    }

    // The bytes from the position that the buffer holds of the current range of the source, up
    // to its end; null (and 0) when the position lies in no buffered range.
    const uint8_t* Buffered(int32_t* count) const {
        *count = 0;
        if (piece >= pieces.size()) return nullptr;
        const Piece& p = pieces[piece];
        const int64_t at = p.at + within;
        if (p.at < 0 || at < bufferAt || at >= bufferAt + bufferFill) return nullptr;
        *count = static_cast<int32_t>(std::min(p.length - within, bufferAt + bufferFill - at));
        return buffer.data() + (at - bufferAt);
    }

    // Moves the position n bytes on inside what Buffered answered.
    void Pass(int32_t n) {
        within += n;
        if (within == pieces[piece].length) ++piece, within = 0;
    }

    [[gnu::noinline]] int32_t ReadAcross(uint8_t* out, int32_t n) {
        int32_t got = 0;
        while (got < n && piece < pieces.size()) {
            const Piece& p = pieces[piece];
            const int32_t c = static_cast<int32_t>(std::min<int64_t>(p.length - within, n - got));
            const int32_t read = p.at >= 0 ? ReadSource(p.at + within, out + got, c) : CopyOwn(p, out + got, c);
            got += read;
            within += read;
            if (read < c) break;
            if (within == p.length) ++piece, within = 0;
        }
        return got;
    }

    // Places the position at byte `target` (0..length).
    void Seek(int64_t target) {
        piece = 0, within = 0;
        while (piece < pieces.size() && target >= pieces[piece].length) target -= pieces[piece++].length;
        within = target;
    }

    int64_t Position() const {
        int64_t n = within;
        for (size_t i = 0; i < piece; ++i) n += pieces[i].length;
        return n;
    }

    // Writes every piece to the file descriptor; false on a failure.
    bool WriteTo(int fd) {
        std::vector<uint8_t> chunk;
        for (const Piece& p : pieces) {
            if (p.at < 0) {
                if (!WriteAll(fd, own.data() + (-1 - p.at), p.length)) return false;
                continue;
            }
            if (!file) file = util::FileOpen(source.c_str(), "rb");
            if (!file || !CopyRange(fileno(file), p.at, fd, p.length, chunk)) return false;
        }
        return true;
    }

private:
    int32_t CopyOwn(const Piece& p, uint8_t* out, int32_t n) const {
        std::memcpy(out, own.data() + (-1 - p.at) + within, static_cast<size_t>(n));
        return n;
    }

    // Reads n bytes of the source from `at` through the buffer; the count read.
    int32_t ReadSource(int64_t at, uint8_t* out, int32_t n) {
        int32_t got = 0;
        while (got < n) {
            if (at < bufferAt || at >= bufferAt + bufferFill) {
                if (!Fill(at)) break;
            }
            const int32_t c = std::min<int32_t>(n - got, static_cast<int32_t>(bufferAt + bufferFill - at));
            std::memcpy(out + got, buffer.data() + (at - bufferAt), static_cast<size_t>(c));
            got += c, at += c;
        }
        return got;
    }

    // The buffer filled from `at`; false at the end of the source or on a failure.
    bool Fill(int64_t at) {
        bufferAt = at, bufferFill = 0;
        if (!file) file = util::FileOpen(source.c_str(), "rb");
        if (!file) return false;
        buffer.resize(kFileBufferSize);
        for (;;) {
            const ssize_t c = pread(fileno(file), buffer.data(), buffer.size(), at);
            if (c < 0 && errno == EINTR) continue;
            if (c < 0) failed = true;
            bufferFill = c > 0 ? static_cast<int32_t>(c) : 0;
            return c > 0;
        }
    }

    static bool WriteAll(int fd, const uint8_t* in, int64_t n) {
        while (n > 0) {
            const ssize_t c = write(fd, in, static_cast<size_t>(std::min<int64_t>(n, kHdfFileChunk)));
            if (c < 0 && errno == EINTR) continue;
            if (c <= 0) return false;
            in += c, n -= c;
        }
        return true;
    }

    // The kernel copies the range where it can (no byte passes through the process); what it
    // leaves is read and written a chunk at a time.
    static bool CopyRange(int from, int64_t at, int to, int64_t n, std::vector<uint8_t>& chunk) {
        off_t offset = at;
        while (n > 0) {
            const ssize_t c = copy_file_range(from, &offset, to, nullptr, static_cast<size_t>(n), 0);
            if (c < 0 && errno == EINTR) continue;
            if (c <= 0) break;
            n -= c;
        }
        if (n > 0) chunk.resize(kFileBufferSize);
        while (n > 0) {
            const ssize_t c = pread(from, chunk.data(), static_cast<size_t>(std::min<int64_t>(n, kFileBufferSize)), offset);
            if (c < 0 && errno == EINTR) continue;
            if (c <= 0 || !WriteAll(to, chunk.data(), c)) return false;
            offset += c, n -= c;
        }
        return true;
    }
};

namespace {

// Counts the bytes a reader passed in the stream's read window as read, and empties the window:
// every call on a stream kept in place does this first.
void CloseWindow(HdfStreamRec* stream) {
    HdfReadWindow& w = stream->window;
    if (w.next != w.start) stream->inPlace->Pass(static_cast<int32_t>(w.next - w.start));
    w = HdfReadWindow{};
}

// Copies a stream kept in place to its own file (emptied first) and closes the file: the stream
// is then a file stream. On a failure the file is emptied again and the stream stays in place.
int16_t WriteOutInPlace(HdfStreamRec* stream) {
    CloseWindow(stream);
    if (!stream->ownsFile) return 1;  // a file opened for reading: it is its own file
    if (!stream->name) return 0;
    FILE* file = util::FileOpenEmptied(stream->name);
    if (!file) return 0;
    const bool ok = stream->inPlace->WriteTo(fileno(file));
    if (!ok && ftruncate(fileno(file), 0) != 0) std::clearerr(file);
    if (std::fclose(file) != 0 || !ok) return 0;
    delete stream->inPlace;
    stream->inPlace = nullptr;
    stream->fresh = 0;
    stream->medium = stream->home = kMediumFile;
    return 1;
}

HdfStreamRec* NewStream() {
    HdfStreamRec* stream = static_cast<HdfStreamRec*>(HdfAlloc(sizeof(HdfStreamRec)));
    if (stream) *stream = HdfStreamRec{nullptr, nullptr, nullptr, kMediumMemory, kMediumMemory, 0, 0};
    return stream;
}

void FreeStream(HdfStreamRec* stream) {
    if (stream->file) std::fclose(stream->file);
    std::free(stream->fileBuffer);
    FreeBlockStore(stream->blocks);
    delete stream->inPlace;
    HdfFree(stream->name);
    HdfFree(stream);
}

// A file opened for reading is read in place: all of it is one range of itself, read by offset
// through the stream's buffer.
HdfStreamRec* OpenInPlace(const char* name) {
    HdfStreamRec* stream = NewStream();
    if (!stream) return nullptr;
    stream->name = HdfCopyText(name);
    stream->inPlace = stream->name ? new (std::nothrow) HdfInPlace : nullptr;
    FILE* file = stream->inPlace ? util::FileOpen(name, "rb") : nullptr;
    struct stat info;
    if (!file || fstat(fileno(file), &info) != 0) {
        if (file) std::fclose(file);
        if (stream->inPlace) HdfSetError(kHdfErrOpen);
        FreeStream(stream);
        return nullptr;
    }
    stream->inPlace->source = name;
    stream->inPlace->file = file;
    stream->inPlace->Append(0, info.st_size);
    stream->medium = stream->home = kMediumFile;
    return stream;
}

}  // namespace

HdfStreamRec* HdfStreamOpenFile(const char* name, const char* mode) {
    if (!name || !mode) return nullptr;
    if (std::strcmp(mode, "rb") == 0) return OpenInPlace(name);
    HdfStreamRec* stream = NewStream();
    if (!stream) return nullptr;
    stream->name = HdfCopyText(name);
    if (stream->name) stream->file = OpenBuffered(stream, name, mode);
    if (!stream->file) {
        if (stream->name) HdfSetError(kHdfErrOpen);
        FreeStream(stream);
        return nullptr;
    }
    stream->medium = stream->home = kMediumFile;
    return stream;
}

HdfStreamRec* HdfStreamCreate(const char* name, int16_t kind) {
    if (kind < kStreamMemory || kind > kStreamMemoryOrFile) return nullptr;
    HdfStreamRec* stream = NewStream();
    if (!stream) {
        HdfSetError(kHdfErrNoNameMemory);
        return nullptr;
    }
    stream->fresh = 1;
    stream->ownsFile = 1;
    if (name) {
        stream->name = HdfCopyText(name);
        if (!stream->name) {
            HdfSetError(kHdfErrNoNameMemory);
            FreeStream(stream);
            return nullptr;
        }
    }
    if (kind != kStreamFile) {
        stream->blocks = NewBlockStore();
        if (stream->blocks) return stream;
        if (kind == kStreamMemory) {
            FreeStream(stream);
            return nullptr;
        }
    }
    if (!stream->name) stream->name = HdfMakeTempName(HdfState().spillTemplate);
    if (!stream->name) {
        HdfSetError(kHdfErrNoNameMemory);
        FreeStream(stream);
        return nullptr;
    }
    stream->file = OpenBuffered(stream, stream->name, "w+b");
    if (!stream->file) {
        HdfSetError(kHdfErrOpen);
        FreeStream(stream);
        return nullptr;
    }
    stream->fresh = 0;
    stream->medium = stream->home = kMediumFile;
    return stream;
}

HdfStreamRec* HdfStreamCreateInPlace(const char* name, const char* source) {
    HdfStreamRec* stream = name && source ? NewStream() : nullptr;
    if (stream) {
        stream->fresh = 1;
        stream->ownsFile = 1;
        stream->name = HdfCopyText(name);
        stream->inPlace = new (std::nothrow) HdfInPlace;
    }
    if (!stream || !stream->name || !stream->inPlace) {
        HdfSetError(kHdfErrNoNameMemory);
        if (stream) FreeStream(stream);
        return nullptr;
    }
    // The source is named whatever the current folder: its records are read long after.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(source, error);
    stream->inPlace->source = error ? std::string(source) : absolute.string();
    return stream;
}

bool HdfStreamAppendSource(HdfStreamRec* stream, int64_t offset, int64_t length) {
    if (!stream || !stream->inPlace || offset < 0) return false;
    CloseWindow(stream);
    stream->inPlace->Append(offset, length);
    return true;
}

int64_t HdfStreamFileTell(HdfStreamRec* stream) {
    if (!stream || !stream->inPlace || stream->ownsFile) return -1;
    CloseWindow(stream);
    return stream->inPlace->Position();
}

namespace {

// A read of a stream with a file or memory part (kept apart, so that a read in place stays short).
[[gnu::noinline]] int32_t ReadStored(HdfStreamRec* stream, uint8_t* out, int32_t n) {
    if (stream->medium == kMediumMemory) return stream->blocks ? MemoryRead(stream->blocks, out, n) : 0;
    if (!HasFile(stream) || !OpenStreamFile(stream)) return 0;
    int32_t got = FileRead(stream->file, out, n);
    if (got < n && stream->blocks && !std::ferror(stream->file)) {
        stream->medium = kMediumMemory;
        MemoryRewind(stream->blocks);
        got += MemoryRead(stream->blocks, out + got, n - got);
    }
    return got;
}

}  // namespace

bool HdfStreamOpenWindow(HdfStreamRec* stream) {
    if (!stream || !stream->inPlace) return false;
    CloseWindow(stream);
    int32_t count = 0;
    const uint8_t* bytes = stream->inPlace->Buffered(&count);
    if (!bytes) return false;
    const int64_t offset = stream->ownsFile ? -1 : stream->inPlace->Position();
    stream->window = HdfReadWindow{bytes, bytes + count, bytes, offset};
    return true;
}

int32_t HdfStreamRead(HdfStreamRec* stream, void* buffer, int32_t n) {
    if (!stream || !buffer || n <= 0) return 0;
    if (stream->inPlace) {
        CloseWindow(stream);
        return stream->inPlace->Read(static_cast<uint8_t*>(buffer), n);
    }
    return ReadStored(stream, static_cast<uint8_t*>(buffer), n);
}


int32_t HdfStreamWrite(HdfStreamRec* stream, const void* buffer, int32_t n, int16_t spill) {
    if (!stream || !buffer || n <= 0) return 0;
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    if (stream->inPlace) {
        CloseWindow(stream);
        if (!stream->ownsFile) return 0;  // a file opened for reading
        stream->inPlace->Write(in, n);
        return n;
    }
    if (stream->medium == kMediumFile) {
        if (!stream->file) {
            HdfSetError(kHdfErrNoOpenFile);
            return 0;
        }
        return FileWrite(stream->file, in, n);
    }
    int32_t put = stream->blocks ? MemoryWrite(stream->blocks, in, n, spill) : 0;
    while (put < n && HdfStatusGood()) {
        if (!stream->name) stream->name = HdfMakeTempName(HdfState().spillTemplate);
        if (!stream->name) {
            HdfSetError(kHdfErrNoNameMemory);
            break;
        }
        if (!OpenStreamFile(stream)) {
            HdfSetError(kHdfErrOpen);
            break;
        }
        if (stream->blocks && !WriteBlocks(stream)) {
            HdfSetError(kHdfErrWrite);
            break;
        }
        FreeBlockStore(stream->blocks);
        stream->blocks = NewBlockStore();
        if (stream->blocks) {
            stream->medium = kMediumMemory;
            put += MemoryWrite(stream->blocks, in + put, n - put, spill);
            continue;
        }
        stream->medium = stream->home = kMediumFile;
        if (fseeko(stream->file, 0, SEEK_END) != 0) {
            HdfSetError(kHdfErrWrite);
            break;
        }
        put += FileWrite(stream->file, in + put, n - put);
        break;
    }
    return put;
}

int64_t HdfStreamLength(HdfStreamRec* stream) {
    if (!stream) return -1;
    if (stream->inPlace) return stream->inPlace->length;
    int64_t n = stream->blocks ? MemoryLength(stream->blocks) : 0;
    if (!HasFile(stream)) return n;
    if (!OpenStreamFile(stream)) return -1;
    int64_t file = FileLength(stream->file);
    return file < 0 ? -1 : n + file;
}

int32_t HdfStreamSeek(HdfStreamRec* stream, int32_t offset, int16_t whence) {
    if (!stream || whence < 0 || whence > 2) return -1;
    if (HdfInPlace* in = stream->inPlace) {
        CloseWindow(stream);
        const int64_t target = (whence == 0 ? 0 : whence == 1 ? in->Position() : in->length) + offset;
        if (target < 0 || target > in->length) return -1;
        in->Seek(target);
        return 0;
    }
    bool hasFile = HasFile(stream);
    if (hasFile && !OpenStreamFile(stream)) return -1;
    int64_t fileLength = hasFile ? FileLength(stream->file) : 0;
    if (fileLength < 0) return -1;
    int64_t memoryLength = stream->blocks ? MemoryLength(stream->blocks) : 0;
    int64_t here = 0;
    if (whence == 1) {
        here = (stream->medium == kMediumFile && hasFile)
                   ? static_cast<int64_t>(ftello(stream->file))
                   : fileLength + (stream->blocks ? MemoryPosition(stream->blocks) : 0);
    } else if (whence == 2) {
        here = fileLength + memoryLength;
    }
    int64_t target = here + offset;
    if (here < 0 || target < 0 || target > fileLength + memoryLength) return -1;
    if (!stream->blocks) {
        if (!hasFile || fseeko(stream->file, target, SEEK_SET) != 0) return -1;
        stream->medium = kMediumFile;
        return 0;
    }
    if (hasFile && target < fileLength) {
        if (fseeko(stream->file, target, SEEK_SET) != 0) return -1;
        MemoryRewind(stream->blocks);
        stream->medium = kMediumFile;
        return 0;
    }
    if (hasFile && fseeko(stream->file, fileLength, SEEK_SET) != 0) return -1;
    MemorySeek(stream->blocks, target - fileLength);
    stream->medium = kMediumMemory;
    return 0;
}

void HdfStreamRewind(HdfStreamRec* stream) {
    if (!stream) return;
    if (stream->inPlace) {
        CloseWindow(stream);
        stream->inPlace->Seek(0);
        return;
    }
    bool hasFile = HasFile(stream);
    if (stream->blocks && hasFile) {
        if (HdfStreamSeek(stream, 0, 0) != 0) HdfSetError(kHdfErrRewind);
        return;
    }
    if (stream->blocks) {
        MemoryRewind(stream->blocks);
        stream->medium = kMediumMemory;
        return;
    }
    if (!hasFile) {
        HdfSetError(kHdfErrCannotRewind);
        return;
    }
    if (!OpenStreamFile(stream)) {
        HdfSetError(kHdfErrOpen);
        return;
    }
    if (fseeko(stream->file, 0, SEEK_SET) != 0) HdfSetError(kHdfErrRewind);
    stream->medium = kMediumFile;
}

bool HdfStreamFailed(const HdfStreamRec* stream) {
    if (stream && stream->inPlace) return stream->inPlace->failed;
    return stream && stream->file && std::ferror(stream->file);
}

int16_t HdfStreamWriteOut(HdfStreamRec* stream) {
    if (!stream) return 0;
    if (stream->inPlace) return WriteOutInPlace(stream);
    if (!stream->blocks) return 1;
    if (!stream->name) stream->name = HdfMakeTempName(HdfState().spillTemplate);
    if (!stream->name || !OpenStreamFile(stream) || !WriteBlocks(stream)) return 0;
    int closed = std::fclose(stream->file);
    stream->file = nullptr;
    if (closed != 0) return 0;
    FreeBlockStore(stream->blocks);
    stream->blocks = nullptr;
    stream->medium = stream->home = kMediumFile;
    return 1;
}

void HdfStreamClose(HdfStreamRec* stream, int16_t del) {
    if (!stream) return;
    if (stream->file) std::fclose(stream->file);
    stream->file = nullptr;
    if (del == 1 && stream->name && (stream->ownsFile || HdfIsTempName(stream->name)))
        HdfRemoveFile(stream->name);
    FreeStream(stream);
}

}  // namespace model
