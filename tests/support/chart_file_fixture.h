// Writer of chart files for tests: header, data-matrix block, section header and tagged records
// laid out by one declarative table per record and version, and the broken forms the readers
// must refuse (bad magic, wrong versions, impossible lengths, truncation, wrong followers).
//
// Written from the chart file format alone: it shares no code with the engine's reader and
// writer, so a test compares them against an independent description of the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace support::chartfile {

using Bytes = std::vector<uint8_t>;

// The kinds of field a record layout holds.
enum class Kind {
    Long,     // 4 bytes
    Float,    // 4 bytes
    Double,   // 8 bytes
    Byte,     // 1 byte
    Text,     // 72-byte text descriptor: length, pool offset, 60-byte text style, value
    Attr,     // 24-byte style item (5 longs) and value
    Counted,  // 8-byte counted block: length, pool offset
    Block,    // `size` raw bytes
};

struct FieldSpec {
    const char* name;
    int32_t offset;  // from the first byte after the 8-byte frame
    Kind kind;
    int32_t size = 0;  // Block only
};

// One record layout: its tag, the versions that use it, its fixed part, whether one spare byte
// follows the pool, its fields, and the inline items of the old layouts (populations of a
// version-1 record 108, counted labels of a version-1 or 2 record 109) that lie between the
// fixed part and the pool, `inlineSize` bytes each.
struct LayoutSpec {
    int32_t tag;
    int32_t firstVersion, lastVersion;
    int32_t fixed;
    bool spare;
    std::vector<FieldSpec> fields;
    int32_t inlineSize = 0;
};

// The layout of a tag in a version; a test failure (abort) for a pair the table does not hold.
const LayoutSpec& Layout(int32_t tag, int32_t version = 9);
// The same, or null for a pair the table does not hold.
const LayoutSpec* FindLayout(int32_t tag, int32_t version);
// The bytes a field of the kind takes in the fixed part.
int32_t FieldSize(const FieldSpec& field);

// The five longs of a style item and the fifteen of a text style, in file order.
using StyleItem = std::vector<int32_t>;
using TextStyle = std::vector<int32_t>;

// One record built field by field by name.
class Record {
public:
    explicit Record(int32_t tag, int32_t version = 9);

    Record& Long(const char* field, int32_t v);
    Record& Float(const char* field, float v);
    Record& Double(const char* field, double v);
    Record& Byte(const char* field, uint8_t v);
    Record& BlockBytes(const char* field, const std::string& bytes);
    // A text into the pool: stored length `length` (greater than 0 counted, less than 0 from a
    // zero-terminated text, the pool then holding -length bytes; 0 no text), with style and value.
    Record& Text(const char* field, const std::string& text, int32_t length, int32_t value = 1,
                 const TextStyle& style = {});
    // A descriptor whose length and offset are stored as given and nothing is put in the pool.
    Record& RawDescriptor(const char* field, int32_t length, int32_t offset);
    Record& Attr(const char* field, const StyleItem& style, int32_t value);
    Record& Counted(const char* field, const std::string& bytes);
    // Inline item i (the fixed part grows to hold it): raw bytes, or a counted block whose bytes
    // go into the pool.
    Record& Inline(int32_t i, const Bytes& bytes);
    Record& InlineCounted(int32_t i, const std::string& bytes);
    // Bytes appended to the pool (the caller stores where they lie).
    Record& PoolBytes(const Bytes& bytes);
    // The frame's length says `length` whatever the record holds.
    Record& DeclaredLength(int32_t length);
    // Bytes appended after the pool (and the spare byte), counted in the length.
    Record& Trailing(const Bytes& bytes);

    int32_t OffsetOf(const char* field) const;
    int32_t PoolStart() const;  // offset of the pool from the payload start
    Bytes Build() const;

private:
    const FieldSpec& Field(const char* name) const;
    void Put(int32_t at, const void* bytes, size_t n);
    const LayoutSpec* layout_;
    Bytes fixed_;
    Bytes pool_;
    Bytes trailing_;
    std::vector<std::pair<int32_t, int32_t>> inlineCounted_;  // offset in fixed, pool offset
    bool declaredSet_ = false;
    int32_t declared_ = 0;
};

// A 76-byte font entry: link slot, charset and pitch, two 33-byte faces, id.
Bytes FontEntry(const std::string& face, int32_t id, uint16_t charsetPitch = 0);

// The data-matrix block, section by section in the order the caller gives; Build fills in the
// length (unless one was forced).
class DataBlock {
public:
    DataBlock(int32_t rows, int32_t columns, int32_t categories = 0, double missing = -1.0e300);
    DataBlock& Long(int32_t v);
    DataBlock& Short(int16_t v);
    DataBlock& Double(double v);
    DataBlock& Text(const std::string& s);  // n = length + 1, the bytes and a zero
    DataBlock& NoText();                    // n = 0
    // A numeric column: 2000, min, max, [2010 label], 2020 with the types, 2050 and the values, 3030.
    DataBlock& NumericColumn(const std::vector<double>& values, const std::string* label = nullptr);
    // The matrix section: no row labels, transpose 2, no control or name variable, the group flag.
    DataBlock& MatrixSection(int16_t groupFlag = 0);
    // 2060, the variable lists, 3040 (the caller may add sections between Lists() and EndLists()).
    DataBlock& Lists();
    DataBlock& Variables(const std::vector<int32_t>& x, const std::vector<int32_t>& y, const std::vector<int32_t>& z);
    DataBlock& EndLists();
    DataBlock& End();
    DataBlock& ForceLength(int32_t length);
    DataBlock& ForceMarker(int32_t marker);
    Bytes Build() const;

private:
    Bytes bytes_;
    int32_t forcedLength_ = -1;
};

// The smallest block: rows x columns numeric values 1, 2, 3, ... column by column, no lists.
Bytes MinimalDataBlock(int32_t rows, int32_t columns);

// A whole chart file.
class ChartFile {
public:
    ChartFile& Header(int32_t chartType, int32_t version = 9, int32_t magic = 1111,
                      const std::string& text = "VORN template file");
    ChartFile& Data(const Bytes& block);
    ChartFile& Section(int32_t first = 1000);
    ChartFile& Add(const Record& record);
    ChartFile& Raw(const Bytes& bytes);
    Bytes Build() const { return bytes_; }
    // The file cut to its first n bytes.
    Bytes Truncated(size_t n) const;

private:
    Bytes bytes_;
};

// Writes bytes to a file; false when it cannot be written.
bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace support::chartfile
