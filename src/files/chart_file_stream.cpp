// The chart file being read and the one being written, and the record transfer.
#include "files/chart_file_stream.h"

#include <cerrno>
#include <cstring>

#include "files/chart_file_format.h"

namespace files {

namespace {

// Moves length-prefixed records between memory and two current files, one for reading and one for
// writing, kept in one state that all callers share. A read takes the length first, checks it and
// then fetches the rest into the caller's buffer; a follower read also demands a certain tag.
// Setting the read file clears the mark of a cut record, so it has to be set again for a new read.
// Nothing here closes a file.
struct StreamState {
    FILE* readFile = nullptr;
    uint8_t header[kChartFileHeaderSize] = {};
    FILE* writeFile = nullptr;
    bool recordCut = false;  // the read stream ended inside a record
};

StreamState& State() {
    static StreamState state;
    return state;
}

}  // namespace

int32_t ChartFileIoError() { return errno != 0 ? errno : EIO; }

FILE* ChartFileReadStream() { return State().readFile; }
void ChartFileSetReadStream(FILE* file) {
    State().readFile = file;
    State().recordCut = false;
}
bool ChartFileRecordCut() { return State().recordCut; }
uint8_t* ChartFileLastHeader() { return State().header; }
int32_t ChartFileHeaderVersion() { return LoadLong(State().header + kHeaderVersionAt); }

FILE* ChartFileWriteStream() { return State().writeFile; }
void ChartFileSetWriteStream(FILE* file) { State().writeFile = file; }

int16_t ChartFileReadRecord(Bytes* record, int32_t* status) {
    *status = kFileOk;
    record->clear();
    FILE* f = State().readFile;
    uint8_t frame[4];
    if (!f) return 1;
    const size_t framed = std::fread(frame, 1, 4, f);
    if (framed != 4) {
        // No bytes at all is the ordinary end of the file; 1 to 3 bytes mean that the length
        // itself was cut.
        State().recordCut = framed != 0;
        return 1;
    }
    const int32_t length = LoadLong(frame);
    // The length counts its own frame, so 8 is a record without payload. Negative lengths fail
    // here too, before the resize.
    if (length < static_cast<int32_t>(kRecordFrameSize) || length > kRecordLimit) {
        *status = kFileTooLong;
        return 1;
    }
    record->resize(static_cast<size_t>(length));
    std::memcpy(record->data(), frame, 4);
    if (std::fread(record->data() + 4, 1, record->size() - 4, f) != record->size() - 4) {
        record->clear();
        State().recordCut = true;
        return 1;
    }
    return 0;
}

bool ChartFileReadFollower(int32_t tag, Bytes* record, int32_t* status) {
    if (ChartFileReadRecord(record, status) != 0) {
        // A status the record read has set, such as 9 for a bad length, is kept.
        if (*status == kFileOk) *status = kFileEnded;
        return false;
    }
    if (LoadLong(record->data() + 4) != tag) {
        *status = kFileWrongTag;
        return false;
    }
    return true;
}

void ChartFileWriteRecord(const Bytes& record, int32_t* status) {
    FILE* f = State().writeFile;
    // Cleared so that an older error is not reported; with no file set it stays 0 and the status
    // becomes EIO.
    errno = 0;
    if (!f || std::fwrite(record.data(), 1, record.size(), f) != record.size()) *status = ChartFileIoError();
}

void ChartFileWritePacked(const RecordPacker& packer, int32_t* status) {
    *status = kFileOk;
    const Bytes record = packer.Finish(status);
    if (*status != kFileOk) return;
    ChartFileWriteRecord(record, status);
}

}  // namespace files
