// Records of a host data file: the record reader and bounded reads of payload fields.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/host_data_file.h"
#include "model/host_data_stream_internal.h"

namespace model {

struct HdfStreamRec;

// One record in memory, owned by whoever read it.
struct HdfRecordRec {
    int32_t tag;
    int32_t dataSetId;
    int32_t length;     // as the file gives it; 0 or negative means no payload
    uint8_t* payload;   // the payload's bytes (length of them), null when there is none
    uint8_t* block = nullptr;  // the reader's payload block, kept across reads (payload lies in it)
    int32_t capacity = 0;      // bytes of the block
    int64_t offset = -1;       // of its header in the file read alone (HdfStreamFileTell), else -1
};

namespace detail {

inline constexpr int32_t kAcceptedTags[] = {
    10,  20,  40,  50,  60,  90,  100, 110, 120, 130, 140, 150, 160, 161, 162, 170, 180, 190, 200, 210, 220,
    230, 240, 241, 280, 290, 320, 330, 340, 350, 360, 370, 400, 405, 406, 407, 408, 420, 430, 440, 450,
    460, 470, 480, 490, 500, 510, 520, 521, 522, 530, 531, 532, 533, 534, 535, 550, 560, 570, 580, 581,
};
static_assert(sizeof kAcceptedTags / sizeof kAcceptedTags[0] == 61);

// The accepted tags as a table indexed by tag (every record is looked up).
inline constexpr int32_t kLargestTag = 581;
inline constexpr std::array<bool, kLargestTag + 1> kTagTable = [] {
    std::array<bool, kLargestTag + 1> table{};
    for (int32_t tag : kAcceptedTags) table[static_cast<size_t>(tag)] = true;
    return table;
}();
static_assert(std::end(kAcceptedTags)[-1] == kLargestTag);

}  // namespace detail

// The tags the reader returns; every other tag is skipped.
inline bool HdfTagAccepted(int32_t tag) {
    return tag >= 0 && tag <= detail::kLargestTag && detail::kTagTable[static_cast<size_t>(tag)];
}

// The next record of an accepted tag, or null with the error set: 191 without memory or for
// a payload above 65000 bytes, 181 when a header or payload cannot be read whole (a skipped
// record that runs past the end included), 211 when the header cannot be passed. Nothing is
// read while the status is 5.
// A pass reads one record after another: the last record freed is kept, with its payload block,
// for the next read, so that a pass allocates only for a payload longer than any before it.
HdfRecordRec* HdfReadRecord(HdfStreamRec* stream);
void HdfFreeRecord(HdfRecordRec* record);  // null is ignored

// The next record as HdfReadRecord would give it, when it is of an accepted tag and the stream's
// read window holds it whole: a view whose payload lies in the window, to be read only and never
// freed, valid until the next call on the stream. False, with nothing read and the view as it
// was, in every other case. HdfPassRecord moves the stream past the record viewed (before any
// other call on the stream).
// (Inline: the split and the fill view most of their records.)
inline bool HdfViewRecord(HdfStreamRec* stream, HdfRecordRec* view);
inline void HdfPassRecord(HdfStreamRec* stream, const HdfRecordRec& view) {
    stream->window.next += kHdfRecordHeaderSize + (view.length > 0 ? view.length : 0);
}
// Frees the record kept for the next read (at shut-down).
void HdfFreeSpareRecord();

// The payload's byte count (0 for a length of 0 or less).
inline int32_t HdfPayloadSize(const HdfRecordRec& r) { return r.payload && r.length > 0 ? r.length : 0; }

// Fixed little-endian fields of a byte buffer.
inline int32_t HdfGetLong(const uint8_t* p) {
    uint32_t u = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(u);
}
void HdfPutLong(uint8_t* p, int32_t v);

inline bool HdfFieldFits(const HdfRecordRec& r, int32_t offset, int32_t width) {
    return offset >= 0 && static_cast<int64_t>(offset) + width <= HdfPayloadSize(r);
}

// Little-endian fields at an offset of the payload; false when the field does not lie whole
// inside the payload (read for every number of every record, so kept inline).
inline bool HdfPayloadLong(const HdfRecordRec& r, int32_t offset, int32_t* out) {
    if (!HdfFieldFits(r, offset, 4)) return false;
    *out = HdfGetLong(r.payload + offset);
    return true;
}
inline bool HdfPayloadDouble(const HdfRecordRec& r, int32_t offset, double* out) {
    if (!HdfFieldFits(r, offset, 8)) return false;
    uint64_t u = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&u, r.payload + offset, sizeof u);  // the file's byte order
    } else {
        for (int i = 7; i >= 0; --i) u = u << 8 | r.payload[offset + i];
    }
    std::memcpy(out, &u, sizeof u);
    return true;
}
// The NUL-terminated text at the offset, or null when no NUL lies inside the payload.
const char* HdfPayloadText(const HdfRecordRec& r, int32_t offset);
// Writes a long at the offset (false when it does not fit inside the payload).
bool HdfPayloadPutLong(HdfRecordRec& r, int32_t offset, int32_t v);

// Defined here, after the fields it reads.
inline bool HdfViewRecord(HdfStreamRec* stream, HdfRecordRec* view) {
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

}  // namespace model
