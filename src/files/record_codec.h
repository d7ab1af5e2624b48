// One chart-file record in memory: the packer that builds its fixed part and string pool, and
// the view through which its readers take fields, texts and counted blocks out of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/style_records.h"

namespace files {

using Bytes = std::vector<uint8_t>;

// Little-endian stores and loads; the caller has made room.
void StoreLong(uint8_t* at, int32_t v);
void StoreShort(uint8_t* at, int16_t v);
void StoreFloat(uint8_t* at, float v);
void StoreDouble(uint8_t* at, double v);
int32_t LoadLong(const uint8_t* at);
int16_t LoadShort(const uint8_t* at);
float LoadFloat(const uint8_t* at);
double LoadDouble(const uint8_t* at);

// Builds one record: frame, fixed part (zero bytes until packed), the pool behind it and, for
// the records that have one, a spare byte (0). Offsets are from the start of the payload.
class RecordPacker {
public:
    RecordPacker(int32_t tag, size_t fixedSize, bool spareByte);

    void Long(size_t at, int32_t v);
    void Short(size_t at, int16_t v);
    void Float(size_t at, float v);
    void Double(size_t at, double v);
    void Byte(size_t at, char v);
    void Raw(size_t at, const void* bytes, size_t n);
    void Style(size_t at, const render::StyleItemRec& style);
    void TextStyle(size_t at, const render::TextStyleRec& style);

    // ChartFilePutAttrItem: the 20-byte style, then the value.
    void AttrItem(size_t at, const render::StyleItemRec& style, int32_t value);
    // ChartFilePutText: value and style; a length above 0 stores that many bytes of the text, one
    // below 0 the zero-terminated text as minus its length; 0, or no text, stores length 0 and
    // offset 0 and nothing in the pool.
    void Text(size_t at, int32_t value, const char* text, int32_t length, const render::TextStyleRec& style);
    // ChartFilePutCounted: length above 0 stores length, offset and the bytes; else 0 and 0.
    void Counted(size_t at, const void* bytes, int32_t length);
    // Appends n bytes to the pool (for a record whose fixed part says where its array lies);
    // answers the pool offset they start at.
    int32_t PoolBytes(const void* bytes, size_t n);

    // ChartFilePoolSize: the bytes packed into the pool so far.
    int32_t PoolSize() const { return static_cast<int32_t>(pool_.size()); }
    // The record's total length as its frame will say.
    int64_t Length() const;
    // The whole record with its length and tag; empty with status 9 when it would pass 65000
    // bytes, so that nothing of it is written.
    Bytes Finish(int32_t* status) const;

private:
    int32_t tag_;
    bool spare_;
    Bytes fixed_;
    Bytes pool_;
};

// Read access to one record (frame included) whose fixed part is `fixedSize` bytes. Fields of
// the fixed part are read only after FixedFits(); pool references are checked one by one.
class RecordView {
public:
    RecordView(const Bytes& record, size_t fixedSize);

    // The payload holds the whole fixed part.
    bool FixedFits() const { return payloadSize_ >= fixed_; }
    int32_t Tag() const;
    size_t PoolSize() const { return payloadSize_ - fixed_; }

    int32_t Long(size_t at) const;
    int16_t Short(size_t at) const;
    float Float(size_t at) const;
    double Double(size_t at) const;
    char Byte(size_t at) const;
    void Raw(size_t at, void* out, size_t n) const;
    render::StyleItemRec Style(size_t at) const;
    render::TextStyleRec TextStyle(size_t at) const;

    // The n pool bytes at offset, or null when they do not lie inside the record.
    const uint8_t* Pool(int64_t offset, int64_t n) const;

private:
    const uint8_t* payload_;
    size_t payloadSize_;
    size_t fixed_;
};

// ChartFileGetAttrItem: the value and the 20-byte style of a packed item.
void GetAttrItem(const RecordView& r, size_t at, int32_t* value, render::StyleItemRec* style);

// ChartFileGetText: the text of the descriptor at `at`. A descriptor whose bytes do not lie in
// the pool sets status 9 and stores nothing. Otherwise the value and style (each when given) are
// stored; with a text cell the old text is released and a new one of `size` bytes (-1: the stored
// length + 1) is allocated (engine pool), blank-filled, ending with a zero, with at most size - 1
// stored bytes copied to its start; the length cell gets the stored length, or -1 for a text that
// was stored from a zero-terminated string. A size below 1 or above 65000 leaves no text and
// length 0. Answers false after status 9.
bool GetText(const RecordView& r, size_t at, int32_t size, int32_t* value, char** text, int32_t* length,
             render::TextStyleRec* style, int32_t* status);
// Whether the text of the descriptor at `at`, or the bytes of the counted block at `at`, lie
// inside the record's pool (no text counts as fitting); readers check every one before they
// store anything.
bool TextFits(const RecordView& r, size_t at);
bool CountedFits(const RecordView& r, size_t at);

// ChartFileGetCounted: a new text of length + 1 bytes (blank-filled, a zero last) holding the
// stored bytes; the cell's old text is not released. A block outside the pool or past 65000
// bytes sets status 9 and leaves the cell null. Answers false after status 9.
bool GetCounted(const RecordView& r, size_t at, char** bytes, int32_t* status);

// A count stored as a float, truncated to a whole count from 0 to `most`; -1 for NaN, a
// negative value or one above `most` (never an undefined conversion).
int32_t FloatCount(float stored, int32_t most);

}  // namespace files
