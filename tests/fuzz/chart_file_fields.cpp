// One field of a well-formed chart file set to an edge value.
#include "fuzz/chart_file_fields.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "fuzz/data_block_fields.h"
#include "support/chart_file_fixture.h"

namespace fuzz {

namespace {

namespace cf = support::chartfile;

constexpr int32_t kLongs[] = {0,     1,     -1,         2,   12,  13,  99,  100,  255, 256, 511, 512, 513, 1000, 16250,
                              65000, 65001, 1090519040, std::numeric_limits<int32_t>::max(),
                              std::numeric_limits<int32_t>::min()};
constexpr int16_t kShorts[] = {0, 1, -1, 2, 3, 4, 12, 255, 256, 1000, std::numeric_limits<int16_t>::max(),
                               std::numeric_limits<int16_t>::min()};
constexpr double kReals[] = {0.0, 1.0, -1.0, 1e-30, 1e30, FLT_MAX,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
constexpr uint8_t kBytes[] = {0, 1, 255};
// How much of a record whose layout the fixture does not know is walked long by long.
constexpr int32_t kUnknownWalk = 512;

struct Field {
    int32_t offset;
    char kind;
};

int32_t GetLong(const Bytes& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

void Put(Bytes& b, size_t at, const void* bytes, size_t n) {
    if (at + n <= b.size()) std::memcpy(b.data() + at, bytes, n);
}

// The fields of a record of `payload` bytes: those the layout names, as their kind gives them,
// then every aligned long of the fixed part (or of the first bytes) that none of them covers.
std::vector<Field> FieldsOf(int32_t tag, int32_t version, int32_t payload) {
    std::vector<Field> out;
    std::set<int32_t> covered;
    const cf::LayoutSpec* layout = cf::FindLayout(tag, version);
    const int32_t fixed = std::min(payload, layout ? layout->fixed : kUnknownWalk);
    auto add = [&](int32_t offset, char kind, int32_t size) {
        if (offset < 0 || offset + size > fixed) return;
        out.push_back({offset, kind});
        for (int32_t i = 0; i < size; ++i) covered.insert(offset + i);
    };
    for (const cf::FieldSpec& f : layout ? layout->fields : std::vector<cf::FieldSpec>{}) {
        switch (f.kind) {
            case cf::Kind::Long: add(f.offset, 'l', 4); break;
            case cf::Kind::Float: add(f.offset, 'f', 4); break;
            case cf::Kind::Double: add(f.offset, 'd', 8); break;
            case cf::Kind::Byte: add(f.offset, 'b', 1); break;
            case cf::Kind::Text:     // length and pool offset, then the text style's longs
            case cf::Kind::Counted:  // length and pool offset
            case cf::Kind::Attr:     // the five longs of the style item and its value
            case cf::Kind::Block:
                for (int32_t at = 0; at + 4 <= cf::FieldSize(f); at += 4) add(f.offset + at, 'l', 4);
                break;
        }
    }
    for (int32_t at = 0; at + 4 <= fixed; at += 4)
        if (!covered.count(at) && !covered.count(at + 3)) add(at, 'l', 4);
    return out;
}

template <class T>
const T& Pick(const T* values, size_t n, std::mt19937& random) {
    return values[std::uniform_int_distribution<size_t>(0, n - 1)(random)];
}

// The field at `where` set to an edge value of its kind, told in `edit`.
void SetField(Bytes& b, size_t where, char kind, std::mt19937& random, FieldEdit* edit) {
    edit->at = where;
    edit->kind = kind;
    if (kind == 'l') {
        const int32_t v = Pick(kLongs, std::size(kLongs), random);
        Put(b, where, &v, 4);
        edit->value = std::to_string(v);
    } else if (kind == 's') {
        const int16_t v = Pick(kShorts, std::size(kShorts), random);
        Put(b, where, &v, 2);
        edit->value = std::to_string(v);
    } else if (kind == 'b') {
        const uint8_t v = Pick(kBytes, std::size(kBytes), random);
        Put(b, where, &v, 1);
        edit->value = std::to_string(v);
    } else {
        const double v = Pick(kReals, std::size(kReals), random);
        const float single = static_cast<float>(v);
        if (kind == 'f') Put(b, where, &single, 4);
        else Put(b, where, &v, 8);
        edit->value = std::to_string(v);
    }
}

// A record, then one of its fields: each record and each field as likely as the others.
bool EditRecordField(Bytes& b, const std::vector<size_t>& records, std::mt19937& random, FieldEdit* edit) {
    const int32_t version = HeaderVersion(b);
    for (int tries = 0; tries < 8; ++tries) {
        const size_t at = records[std::uniform_int_distribution<size_t>(0, records.size() - 1)(random)];
        const int32_t tag = GetLong(b, at + 4);
        const std::vector<Field> fields = FieldsOf(tag, version, GetLong(b, at) - 8);
        if (fields.empty()) continue;
        const Field f = fields[std::uniform_int_distribution<size_t>(0, fields.size() - 1)(random)];
        edit->block = false;
        edit->tag = tag;
        edit->offset = f.offset;
        SetField(b, at + 8 + static_cast<size_t>(f.offset), f.kind, random, edit);
        edit->part = "record " + std::to_string(tag) + " +" + std::to_string(f.offset);
        return true;
    }
    return false;
}

// An item of the data-matrix block, then one of its fields, likewise.
bool EditBlockField(Bytes& b, const std::vector<BlockItem>& items, std::mt19937& random, FieldEdit* edit) {
    const BlockItem& item = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
    if (item.fields.empty()) return false;
    const BlockField& f = item.fields[std::uniform_int_distribution<size_t>(0, item.fields.size() - 1)(random)];
    edit->block = true;
    edit->tag = item.tag;
    edit->offset = static_cast<int32_t>(f.at - item.at);
    SetField(b, f.at, f.kind, random, edit);
    edit->part = "data block: " + item.part + " " + f.name + " (byte " + std::to_string(f.at) + " of the file)";
    return true;
}

}  // namespace

Bytes WithFieldAtEdge(const Bytes& file, std::mt19937& random, FieldEdit* edit) {
    Bytes b = file;
    const std::vector<size_t> records = RecordOffsets(b);
    const std::vector<BlockItem> items = DataBlockItems(b);
    if (records.empty() && items.empty()) return b;
    const bool block = records.empty() || (!items.empty() && std::uniform_int_distribution<int>(0, 2)(random) == 0);
    if (block ? EditBlockField(b, items, random, edit) : EditRecordField(b, records, random, edit)) return b;
    return file;
}

}  // namespace fuzz
