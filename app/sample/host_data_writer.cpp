// The demo's writer of host data files.
#include "sample/host_data_writer.h"

#include <cstdio>
#include <cstring>

namespace app::hdf {

namespace {

// Turns numbers, texts and data sets into the bytes of a host data file and writes them to disk.
// Payload gathers the fields of a record, the rec functions join such a payload to its tag, and
// FileBytes lays the records out between header and trailer. A record does not know its data set;
// FileBytes takes the id from the set that holds it. Numbers are split by shifts, low byte first,
// so the output does not depend on the machine's byte order.
void PutLong(Bytes& b, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    // 30000 is 0x7530 and becomes 30 75 00 00; -99 becomes 9D FF FF FF.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// The bytes are copied into the record, so the temporary payloads passed in may end with the call.
Record Make(int32_t tag, const Payload& p) { return Record{tag, p.bytes()}; }
Record Long(int32_t tag, int32_t v) { return Make(tag, Payload().Long(v)); }
Record Text(int32_t tag, std::string_view s) { return Make(tag, Payload().Text(s)); }

}  // namespace

Payload& Payload::Long(int32_t v) {
    PutLong(bytes_, v);
    return *this;
}

Payload& Payload::Double(double v) {
    uint64_t u;
    // Copying the bits avoids reading a double through an integer pointer. 1.0 is
    // 0x3FF0000000000000, stored as six zero bytes, then F0 3F.
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

Payload& Payload::Text(std::string_view s) {
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    // An empty text still takes one byte.
    bytes_.push_back(0);
    return *this;
}

Payload& Payload::Fill(size_t n) {
    bytes_.insert(bytes_.end(), n, 0);
    return *this;
}

namespace rec {

Record ChartKind(int32_t kind) { return Long(20, kind); }
Record SeriesCount(int32_t n) { return Long(50, n); }
Record RowCount(int32_t n) { return Long(60, n); }
Record RowTitle(std::string_view s) { return Text(90, s); }
Record YAxisTitle(std::string_view s) { return Text(100, s); }
Record Title1(std::string_view s) { return Text(110, s); }
Record Title2(std::string_view s) { return Text(120, s); }
Record DataSetTitle(std::string_view s) { return Text(130, s); }
Record RowLabel(int32_t row, std::string_view s) { return Make(150, Payload().Long(row).Text(s)); }
Record ColumnLabel(int32_t number, std::string_view s) { return Make(160, Payload().Long(number).Text(s)); }
Record ColumnLabelSecond(int32_t number, std::string_view s) { return Make(161, Payload().Long(number).Text(s)); }
Record Cell(int32_t row, int32_t column, double v) { return Make(170, Payload().Long(row).Long(column).Double(v)); }
Record Point(int32_t category, double x, double y) { return Make(180, Payload().Long(category).Double(x).Double(y)); }
// With no payload, this record is just its 12-byte header in the file.
Record EndOfDataSet() { return Make(190, Payload()); }
Record ItemType(int32_t type) { return Long(280, type); }
Record GroupedLayout(int32_t v) { return Long(340, v); }
Record Foot1(std::string_view s) { return Text(350, s); }
Record TextValue(int32_t row, std::string_view s) { return Make(370, Payload().Long(row).Text(s)); }
Record XScaleSetting(int32_t v) { return Long(420, v); }
Record SeriesDescriptor(int32_t variable, int32_t representation) {
    return Make(430, Payload().Long(variable).Long(representation).Long(0).Long(0));
}
Record CellWeight(int32_t row, int32_t series, double w) {
    return Make(470, Payload().Long(row).Long(series).Double(w));
}
// The text lies at byte 24, behind four bytes of padding.
Record Outlier(int32_t category, int32_t series, int32_t flag, double v, std::string_view s) {
    // The three longs fill bytes 0 to 11 and the double 12 to 19, so the four zeros cover 20 to
    // 23.
    return Make(480, Payload().Long(category).Long(series).Long(flag).Double(v).Fill(4).Text(s));
}
Record Variables(int32_t x, int32_t y, int32_t z) { return Make(490, Payload().Long(x).Long(y).Long(z)); }
Record ColumnTitle(std::string_view s) { return Text(510, s); }
Record SystemMissing(double v) { return Make(520, Payload().Double(v)); }
Record ControlLabel(std::string_view s) { return Text(530, s); }
Record NameLabel(std::string_view s) { return Text(531, s); }
Record ValuesPerSeries(int32_t n) { return Long(550, n); }
Record MemberLabel(int32_t series, int32_t member, std::string_view s) {
    return Make(560, Payload().Long(series).Long(member).Text(s));
}
Record Values(int32_t row, int32_t member, const std::vector<double>& v) {
    Payload p;
    p.Long(row).Long(member);
    // The number of values is not stored; it follows from the payload length. Three values make 8
    // + 24 = 32 bytes.
    for (double d : v) p.Double(d);
    return Make(570, p);
}

}  // namespace rec

Bytes FileBytes(const std::vector<DataSet>& sets) {
    Bytes b;
    for (int32_t v : {30000, 3, 3, 0}) PutLong(b, v);
    for (const DataSet& d : sets)
        for (const Record& r : d.records) {
            // In set 1, a series count of 3 is written as 50, 1, 4 and then the payload 3, 16
            // bytes in all.
            for (int32_t v : {r.tag, d.id, static_cast<int32_t>(r.payload.size())}) PutLong(b, v);
            b.insert(b.end(), r.payload.begin(), r.payload.end());
        }
    // The trailer has the shape of a record: tag 220, id 0, length 4 and the set count as its
    // payload.
    for (int32_t v : {220, 0, 4, static_cast<int32_t>(sets.size())}) PutLong(b, v);
    return b;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector may have a null data pointer, so fwrite is skipped for it.
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; its own result
    // counts too, since buffered bytes may fail to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace app::hdf
