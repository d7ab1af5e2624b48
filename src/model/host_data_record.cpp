// The record reader of host data files.
#include "model/host_data_record_internal.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "model/host_data_file.h"
#include "model/host_data_stream_internal.h"

namespace model {

namespace {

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

void HdfPutLong(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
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
