// The record reader of host data files.
#include "model/host_data_record_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>

#include "model/host_data_file.h"
#include "model/host_data_stream_internal.h"

namespace model {

namespace {

constexpr int32_t kAcceptedTags[] = {
    10,  20,  40,  50,  60,  90,  100, 110, 120, 130, 140, 150, 160, 161, 162, 170, 180, 190, 200, 210, 220,
    230, 240, 241, 280, 290, 320, 330, 340, 350, 360, 370, 400, 405, 406, 407, 408, 420, 430, 440, 450,
    460, 470, 480, 490, 500, 510, 520, 521, 522, 530, 531, 532, 533, 534, 535, 550, 560, 570, 580, 581,
};
static_assert(sizeof kAcceptedTags / sizeof kAcceptedTags[0] == 61);

// The accepted tags as a table indexed by tag (every record is looked up).
constexpr int32_t kLargestTag = 581;
constexpr std::array<bool, kLargestTag + 1> kTagTable = [] {
    std::array<bool, kLargestTag + 1> table{};
    for (int32_t tag : kAcceptedTags) table[static_cast<size_t>(tag)] = true;
    return table;
}();
static_assert(std::end(kAcceptedTags)[-1] == kLargestTag);

// The record freed last, kept for the next read.
HdfRecordRec* g_spare = nullptr;

HdfRecordRec* NewRecord() {
    HdfRecordRec* record = g_spare;
    g_spare = nullptr;
    if (record) {
        *record = HdfRecordRec{0, 0, 0, nullptr, record->block, record->capacity};
        return record;
    }
    record = static_cast<HdfRecordRec*>(HdfAlloc(sizeof(HdfRecordRec)));
    if (record) *record = HdfRecordRec{0, 0, 0, nullptr};
    return record;
}

// The record's payload of `length` bytes (1 to the largest payload), in its block.
uint8_t* PayloadBlock(HdfRecordRec& record, int32_t length) {
    if (record.capacity < length) {
        HdfFree(record.block);
        record.block = static_cast<uint8_t*>(HdfAlloc(length));
        record.capacity = record.block ? length : 0;
    }
    return record.block;
}

// A record of an accepted tag that the stream's read window holds whole, copied from there: true
// with the record filled and the window moved past it; false with nothing read (every other
// case takes the reader's general way, with its checks and error codes).
bool ReadFromWindow(HdfStreamRec* stream, HdfRecordRec& record) {
    HdfRecordRec view{0, 0, 0, nullptr};
    if (!HdfViewRecord(stream, &view)) return false;
    if (view.length > 0 && !PayloadBlock(record, view.length)) return false;
    record.offset = view.offset;
    record.tag = view.tag;
    record.dataSetId = view.dataSetId;
    record.length = view.length;
    if (view.payload) {
        record.payload = record.block;
        std::memcpy(record.payload, view.payload, static_cast<size_t>(view.length));
    }
    HdfPassRecord(stream, view);
    return true;
}

}  // namespace

bool HdfViewRecord(HdfStreamRec* stream, HdfRecordRec* view) {
    HdfReadWindow& w = stream->window;
    if (w.end - w.next < kHdfRecordHeaderSize && !HdfStreamOpenWindow(stream)) return false;
    const uint8_t* bytes = w.next;
    const int64_t count = w.end - bytes;
    if (count < kHdfRecordHeaderSize) return false;
    const int32_t tag = HdfGetLong(bytes);
    const int32_t length = HdfGetLong(bytes + 8);
    if (!HdfTagAccepted(tag) || length > kHdfMaxPayload || length > count - kHdfRecordHeaderSize) return false;
    // The window's bytes are the stream's: a view's reader only reads them.
    uint8_t* payload = length > 0 ? const_cast<uint8_t*>(bytes + kHdfRecordHeaderSize) : nullptr;
    *view = HdfRecordRec{tag, HdfGetLong(bytes + 4), length, payload};
    view->offset = HdfWindowFileOffset(w);
    return true;
}

void HdfPutLong(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

bool HdfTagAccepted(int32_t tag) {
    return tag >= 0 && tag <= kLargestTag && kTagTable[static_cast<size_t>(tag)];
}

namespace {

// The reader's general way: records of other tags skipped, every read checked.
[[gnu::noinline]] HdfRecordRec* ReadRecordFromStream(HdfStreamRec* stream, HdfRecordRec* record) {
    while (HdfStatusGood()) {
        uint8_t header[kHdfRecordHeaderSize];
        const int64_t offset = HdfStreamFileTell(stream);
        if (HdfStreamRead(stream, header, kHdfRecordHeaderSize) < kHdfRecordHeaderSize) {
            HdfSetError(kHdfErrShortRead);
            break;
        }
        int32_t tag = HdfGetLong(header);
        int32_t length = HdfGetLong(header + 8);
        if (HdfTagAccepted(tag)) {
            record->tag = tag;
            record->dataSetId = HdfGetLong(header + 4);
            record->length = length;
            record->offset = offset;
            if (length <= 0) return record;
            record->payload = length > kHdfMaxPayload ? nullptr : PayloadBlock(*record, length);
            if (!record->payload) {
                HdfSetError(kHdfErrNoRecordMemory);
                break;
            }
            if (HdfStreamRead(stream, record->payload, length) < length) {
                HdfSetError(kHdfErrShortRead);
                break;
            }
            return record;
        }
        if (tag == kHdfMagic) {
            // The first 12 header bytes were read as a record header: pass its last long.
            if (HdfStreamSeek(stream, 4, 1) != 0) HdfSetError(kHdfErrSkipHeader);
            continue;
        }
        if (length > 0 && HdfStreamSeek(stream, length, 1) != 0) HdfSetError(kHdfErrShortRead);
    }
    HdfFreeRecord(record);
    return nullptr;
}

}  // namespace

HdfRecordRec* HdfReadRecord(HdfStreamRec* stream) {
    if (!stream || !HdfStatusGood()) return nullptr;
    HdfRecordRec* record = NewRecord();
    if (!record) {
        HdfSetError(kHdfErrNoRecordMemory);
        return nullptr;
    }
    return ReadFromWindow(stream, *record) ? record : ReadRecordFromStream(stream, record);
}

void HdfFreeRecord(HdfRecordRec* record) {
    if (!record) return;
    if (!record->block && record->payload) HdfFree(record->payload);  // a payload of its own
    record->payload = nullptr;
    if (!g_spare) {
        g_spare = record;
        return;
    }
    HdfFree(record->block);
    HdfFree(record);
}

void HdfFreeSpareRecord() {
    if (!g_spare) return;
    HdfFree(g_spare->block);
    HdfFree(g_spare);
    g_spare = nullptr;
}

const char* HdfPayloadText(const HdfRecordRec& r, int32_t offset) {
    int32_t size = HdfPayloadSize(r);
    if (offset < 0 || offset >= size) return nullptr;
    const void* nul = std::memchr(r.payload + offset, 0, static_cast<size_t>(size - offset));
    return nul ? reinterpret_cast<const char*>(r.payload + offset) : nullptr;
}

bool HdfPayloadPutLong(HdfRecordRec& r, int32_t offset, int32_t v) {
    if (!HdfFieldFits(r, offset, 4)) return false;
    HdfPutLong(r.payload + offset, v);
    return true;
}

}  // namespace model
