// Packing and unpacking of one chart-file record.
#include "files/record_codec.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "files/chart_file_format.h"
#include "util/memory.h"

namespace files {

// Turns chart-file records into bytes and back, low byte first whatever the machine's own order.
// RecordPacker takes fields at payload offsets in whatever order the caller likes, gathers
// variable-length bytes in a pool, and Finish joins frame, fixed part and pool into one vector.
// RecordView reads the same layout back, and GetText, GetCounted and GetAttrItem copy items out of
// it for the caller. Offsets into the fixed part come from code and are only asserted; pool
// offsets and lengths come from the file, so they are tested at run time and fail with a status.
void StoreLong(uint8_t* at, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(u >> (8 * i));
}
void StoreShort(uint8_t* at, int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    at[0] = static_cast<uint8_t>(u);
    at[1] = static_cast<uint8_t>(u >> 8);
}
// Copies the bit pattern, since a cast would convert the value: 1.0f is 0x3F800000 and is stored
// as 00 00 80 3F.
void StoreFloat(uint8_t* at, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    StoreLong(at, static_cast<int32_t>(u));
}
void StoreDouble(uint8_t* at, double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) at[i] = static_cast<uint8_t>(u >> (8 * i));
}
// Starts at the highest byte so that each shift makes room for the next lower one. The work is
// done unsigned and cast last: FE FF FF FF gives 0xFFFFFFFE, which is -2.
int32_t LoadLong(const uint8_t* at) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | at[i];
    return static_cast<int32_t>(u);
}
int16_t LoadShort(const uint8_t* at) { return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8))); }
float LoadFloat(const uint8_t* at) {
    const uint32_t u = static_cast<uint32_t>(LoadLong(at));
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}
double LoadDouble(const uint8_t* at) {
    uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | at[i];
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

RecordPacker::RecordPacker(int32_t tag, size_t fixedSize, bool spareByte)
    : tag_(tag), spare_(spareByte), fixed_(fixedSize, 0) {}

void RecordPacker::Long(size_t at, int32_t v) {
    assert(at + 4 <= fixed_.size() && "field inside the fixed part");
    StoreLong(&fixed_[at], v);
}
void RecordPacker::Short(size_t at, int16_t v) {
    assert(at + 2 <= fixed_.size() && "field inside the fixed part");
    StoreShort(&fixed_[at], v);
}
void RecordPacker::Float(size_t at, float v) {
    assert(at + 4 <= fixed_.size() && "field inside the fixed part");
    StoreFloat(&fixed_[at], v);
}
void RecordPacker::Double(size_t at, double v) {
    assert(at + 8 <= fixed_.size() && "field inside the fixed part");
    StoreDouble(&fixed_[at], v);
}
void RecordPacker::Byte(size_t at, char v) {
    assert(at < fixed_.size() && "field inside the fixed part");
    fixed_[at] = static_cast<uint8_t>(v);
}
void RecordPacker::Raw(size_t at, const void* bytes, size_t n) {
    assert(at + n <= fixed_.size() && "field inside the fixed part");
    // With n 0 nothing is touched, so bytes may be null and at may equal the fixed size.
    if (n > 0) std::memcpy(&fixed_[at], bytes, n);
}

void RecordPacker::Style(size_t at, const render::StyleItemRec& s) {
    // The array order is the file order, and RecordView::Style reads the same five longs back. A
    // change here needs the same change there.
    const int32_t v[5] = {s.color, s.linePattern, s.fillPattern, s.fillColor, s.weight};
    for (int i = 0; i < 5; ++i) Long(at + 4 * i, v[i]);
}

void RecordPacker::TextStyle(size_t at, const render::TextStyleRec& s) {
    Style(at, s.item);
    // Ten longs follow the 20-byte item style, so a text style takes 60 bytes.
    // RecordView::TextStyle lists the fields in this same order.
    const int32_t v[10] = {s.fontId,   s.long24,        s.rotationMode, s.long32, s.textSize,
                           s.long40,   s.justification, s.fittedSize,   s.long52, s.fittingMode};
    for (int i = 0; i < 10; ++i) Long(at + 20 + 4 * i, v[i]);
}

void RecordPacker::AttrItem(size_t at, const render::StyleItemRec& style, int32_t value) {
    Style(at, style);
    Long(at + 20, value);
}

void RecordPacker::Text(size_t at, int32_t value, const char* text, int32_t length,
                        const render::TextStyleRec& style) {
    // A text descriptor is 72 bytes: length at 0, pool offset at 4, style from 8 to 67, value at
    // 68.
    TextStyle(at + 8, style);
    Long(at + 68, value);
    int32_t stored = 0;
    size_t bytes = 0;
    if (text && length > 0) {
        stored = length;
        bytes = static_cast<size_t>(length);
    } else if (text && length < 0) {
        // Only the sign of a negative length counts. "abc" with length -1 and 10 bytes already in
        // the pool stores -3 and offset 10, and the pool grows to 13; the terminator is not
        // stored. An empty string stores 0, so its zero-terminated origin is lost on reading.
        bytes = std::strlen(text);
        stored = -static_cast<int32_t>(bytes);
    }
    Long(at, stored);
    // The offset is the pool's size before the insert below, so this store has to come first.
    Long(at + 4, bytes > 0 ? PoolSize() : 0);
    pool_.insert(pool_.end(), reinterpret_cast<const uint8_t*>(text), reinterpret_cast<const uint8_t*>(text) + bytes);
}

void RecordPacker::Counted(size_t at, const void* bytes, int32_t length) {
    if (!bytes || length <= 0) {
        Long(at, 0);
        Long(at + 4, 0);
        return;
    }
    Long(at, length);
    Long(at + 4, PoolSize());
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    pool_.insert(pool_.end(), p, p + length);
}

int32_t RecordPacker::PoolBytes(const void* bytes, size_t n) {
    // Taken before the insert, which moves the end. With n 0 the answer is the current end of the
    // pool.
    const int32_t at = PoolSize();
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    if (n > 0) pool_.insert(pool_.end(), p, p + n);
    return at;
}

int64_t RecordPacker::Length() const {
    return static_cast<int64_t>(kRecordFrameSize + fixed_.size() + pool_.size() + (spare_ ? 1 : 0));
}

Bytes RecordPacker::Finish(int32_t* status) const {
    const int64_t length = Length();
    // Compared as 64 bits before the length is narrowed to the frame's 32-bit field. Status is
    // written only on failure, so an earlier value survives a success.
    if (length > kRecordLimit) {
        *status = kFileTooLong;
        return {};
    }
    // The zero fill also supplies the spare byte: Length counts it, and no copy below reaches it.
    Bytes out(static_cast<size_t>(length), 0);
    StoreLong(&out[0], static_cast<int32_t>(length));
    StoreLong(&out[4], tag_);
    std::memcpy(&out[kRecordFrameSize], fixed_.data(), fixed_.size());
    if (!pool_.empty()) std::memcpy(&out[kRecordFrameSize + fixed_.size()], pool_.data(), pool_.size());
    return out;
}

// The view keeps a pointer into the record, so the record must outlive it and not be resized
// meanwhile. A record shorter than the frame gives a null payload of size 0, which FixedFits
// rejects for a fixed part of one byte or more.
RecordView::RecordView(const Bytes& record, size_t fixedSize)
    : payload_(record.size() >= kRecordFrameSize ? record.data() + kRecordFrameSize : nullptr),
      payloadSize_(record.size() >= kRecordFrameSize ? record.size() - kRecordFrameSize : 0),
      fixed_(fixedSize) {}

// The tag is the last four bytes of the frame, just before the payload, so it can be read without
// FixedFits.
int32_t RecordView::Tag() const { return payload_ ? LoadLong(payload_ - 4) : 0; }

int32_t RecordView::Long(size_t at) const {
    assert(at + 4 <= fixed_ && FixedFits() && "field inside the fixed part");
    return LoadLong(payload_ + at);
}
int16_t RecordView::Short(size_t at) const {
    assert(at + 2 <= fixed_ && FixedFits() && "field inside the fixed part");
    return LoadShort(payload_ + at);
}
float RecordView::Float(size_t at) const {
    assert(at + 4 <= fixed_ && FixedFits() && "field inside the fixed part");
    return LoadFloat(payload_ + at);
}
double RecordView::Double(size_t at) const {
    assert(at + 8 <= fixed_ && FixedFits() && "field inside the fixed part");
    return LoadDouble(payload_ + at);
}
char RecordView::Byte(size_t at) const {
    assert(at < fixed_ && FixedFits() && "field inside the fixed part");
    return static_cast<char>(payload_[at]);
}
void RecordView::Raw(size_t at, void* out, size_t n) const {
    assert(at + n <= fixed_ && FixedFits() && "field inside the fixed part");
    if (n > 0) std::memcpy(out, payload_ + at, n);
}

render::StyleItemRec RecordView::Style(size_t at) const {
    return render::StyleItemRec{Long(at), Long(at + 4), Long(at + 8), Long(at + 12), Long(at + 16)};
}

render::TextStyleRec RecordView::TextStyle(size_t at) const {
    render::TextStyleRec s{};
    s.item = Style(at);
    int32_t* v[10] = {&s.fontId,   &s.long24,        &s.rotationMode, &s.long32, &s.textSize,
                      &s.long40,   &s.justification, &s.fittedSize,   &s.long52, &s.fittingMode};
    for (int i = 0; i < 10; ++i) *v[i] = Long(at + 20 + 4 * i);
    // Sizes past those a person can enter are bounded: a damaged size of thousands of points
    // would take the drawing seconds or fail it.
    s.textSize = std::clamp(s.textSize, 0, render::kTextSizeMost);
    // Only the upper end is bounded here; a negative fittedSize passes as stored.
    s.fittedSize = std::min(s.fittedSize, render::kTextSizeMost);
    return s;
}

const uint8_t* RecordView::Pool(int64_t offset, int64_t n) const {
    const int64_t size = static_cast<int64_t>(PoolSize());
    // FixedFits comes first because PoolSize wraps around when the payload is shorter than the
    // fixed part. Subtracting the offset instead of adding n avoids overflow: in a pool of 10
    // bytes, offset 8 allows n 2 but not 3.
    if (!FixedFits() || offset < 0 || n < 0 || offset > size || n > size - offset) return nullptr;
    return payload_ + fixed_ + offset;
}

void GetAttrItem(const RecordView& r, size_t at, int32_t* value, render::StyleItemRec* style) {
    if (style) *style = r.Style(at);
    if (value) *value = r.Long(at + 20);
}

namespace {

// A new engine-pool text of n bytes: blanks, a zero last, the given bytes at its start.
char* NewText(int64_t n, const uint8_t* bytes, int64_t count) {
    char* t = static_cast<char*>(util::MemAlloc(static_cast<size_t>(n)));
    if (!t) return nullptr;
    std::memset(t, ' ', static_cast<size_t>(n));
    t[n - 1] = '\0';
    // Capping at n - 1 keeps the final zero. With n 5, seven given bytes leave four and the zero;
    // with n 6, three given bytes are followed by two blanks and the zero. The caller ensures that
    // n is at least 1.
    if (count > n - 1) count = n - 1;
    if (count > 0) std::memcpy(t, bytes, static_cast<size_t>(count));
    return t;
}

}  // namespace

bool GetText(const RecordView& r, size_t at, int32_t size, int32_t* value, char** text, int32_t* length,
             render::TextStyleRec* style, int32_t* status) {
    const int32_t stored = r.Long(at);
    // Widened before taking the absolute value, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const int64_t count = std::llabs(static_cast<int64_t>(stored));
    const uint8_t* bytes = count > 0 ? r.Pool(r.Long(at + 4), count) : nullptr;
    // Tested before the first store, so a bad descriptor leaves the caller's cells and old text as
    // they were.
    if (count > 0 && !bytes) {
        *status = kFileTooLong;
        return false;
    }
    if (style) *style = r.TextStyle(at + 8);
    if (value) *value = r.Long(at + 68);
    if (!text) return true;
    // The old text goes back to the pool here, so the cell must hold null or a text from that pool
    // on entry.
    if (*text) util::MemFree(*text);
    *text = nullptr;
    const int64_t n = size == -1 ? count + 1 : size;
    if (n < 1 || n > kRecordLimit) {
        if (length) *length = 0;
        return true;
    }
    *text = NewText(n, bytes, count);
    // The length is the stored one even when the text was cut: 7 stored bytes read with size 5
    // give 4 characters and length 7. A failed allocation gives length 0 and still answers true.
    if (length) *length = !*text ? 0 : stored >= 0 ? stored : -1;
    return true;
}

bool TextFits(const RecordView& r, size_t at) {
    const int64_t count = std::llabs(static_cast<int64_t>(r.Long(at)));
    return count == 0 || r.Pool(r.Long(at + 4), count) != nullptr;
}

bool CountedFits(const RecordView& r, size_t at) {
    const int64_t n = r.Long(at);
    // The + 1 is the terminator GetCounted adds, so both functions accept the same blocks. A
    // negative length fails here, whereas in a text descriptor it is valid.
    return n == 0 || (n > 0 && n + 1 <= kRecordLimit && r.Pool(r.Long(at + 4), n) != nullptr);
}

bool GetCounted(const RecordView& r, size_t at, char** bytes, int32_t* status) {
    const int64_t n = r.Long(at);
    const uint8_t* stored = n > 0 ? r.Pool(r.Long(at + 4), n) : nullptr;
    if (n < 0 || (n > 0 && !stored) || n + 1 > kRecordLimit) {
        *status = kFileTooLong;
        *bytes = nullptr;
        return false;
    }
    *bytes = NewText(n + 1, stored, n);
    return true;
}

int32_t FloatCount(float stored, int32_t most) {
    // The negated comparison also catches NaN, for which every ordering test is false. With most
    // 3, a stored 3.9 passes and becomes 3, while 4.0 and -0.5 give -1.
    if (!(stored >= 0.0f) || stored >= static_cast<float>(most) + 1.0f) return -1;
    const int64_t n = static_cast<int64_t>(stored);
    return n <= most ? static_cast<int32_t>(n) : -1;
}

}  // namespace files
