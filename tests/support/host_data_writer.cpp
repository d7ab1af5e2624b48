// Writer of host data files for tests.
#include "support/host_data_writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace support {

namespace {

// Shifts give the low byte first whatever the byte order of the machine. The cast to unsigned
// keeps the bit pattern of a negative value, so -5 is written as FB FF FF FF.
void PutLong(Bytes& b, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutLongs(Bytes& b, std::initializer_list<int32_t> values) {
    for (int32_t v : values) PutLong(b, v);
}

// No declared length is set here, so RecordBytes writes the true payload size unless WithLength
// later overrides it.
Record Make(int32_t tag, const Payload& p) { return Record{tag, p.bytes(), std::nullopt}; }

}  // namespace

Payload& Payload::Long(int32_t v) {
    PutLong(bytes_, v);
    return *this;
}

Payload& Payload::Short(int16_t v) {
    uint16_t u = static_cast<uint16_t>(v);
    bytes_.push_back(static_cast<uint8_t>(u));
    bytes_.push_back(static_cast<uint8_t>(u >> 8));
    return *this;
}

// The bit pattern is copied with memcpy, as reading a double through an integer pointer would be
// undefined. The eight bytes then go out low byte first, and no padding is put before them: a
// double after one long starts at offset 4.
Payload& Payload::Double(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

// The closing NUL is part of the payload and so of the record's length: "abc" takes 4 bytes.
Payload& Payload::Text(std::string_view s) {
    Raw(s);
    bytes_.push_back(0);
    return *this;
}

Payload& Payload::Raw(std::string_view s) {
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
}

Payload& Payload::Fill(size_t n, uint8_t byte) {
    bytes_.insert(bytes_.end(), n, byte);
    return *this;
}

// Only the length field changes. The payload is neither cut nor padded, so with length 0 on a
// 4-byte payload a reader that follows the length takes those 4 bytes for the start of the next
// record.
Record WithLength(Record r, int32_t length) {
    r.declaredLength = length;
    return r;
}

namespace rec {

Record Raw(int32_t tag, const Payload& p) { return Make(tag, p); }
Record Long(int32_t tag, int32_t v) { return Make(tag, Payload().Long(v)); }
Record Double(int32_t tag, double v) { return Make(tag, Payload().Double(v)); }
Record Text(int32_t tag, std::string_view s) { return Make(tag, Payload().Text(s)); }

Record Unused(int32_t v) { return Long(10, v); }
Record ChartKind(int32_t kind) { return Long(20, kind); }
Record SeriesCount(int32_t n) { return Long(50, n); }
Record RowCount(int32_t n) { return Long(60, n); }
Record RowTitle(std::string_view s) { return Text(90, s); }
Record YAxisTitle(std::string_view s) { return Text(100, s); }
Record Title1(std::string_view s) { return Text(110, s); }
Record Title2(std::string_view s) { return Text(120, s); }
Record DataSetTitle(std::string_view s) { return Text(130, s); }
Record RowLabelValue(int32_t row, double v) { return Make(140, Payload().Long(row).Double(v)); }
Record RowLabel(int32_t row, std::string_view s) { return Make(150, Payload().Long(row).Text(s)); }
Record ColumnLabel(int32_t number, std::string_view s) { return Make(160, Payload().Long(number).Text(s)); }
Record ColumnLabelSecond(int32_t number, std::string_view s) {
    return Make(161, Payload().Long(number).Text(s));
}
// The parameter order is not the file order: `first` comes last so that it can have a default, but
// it is written ahead of the id.
Record OverlayLegend(int32_t id, std::string_view s, int32_t first) {
    return Make(162, Payload().Long(first).Long(id).Text(s));
}
Record Cell(int32_t row, int32_t column, double v) {
    return Make(170, Payload().Long(row).Long(column).Double(v));
}
Record Point(int32_t category, double x, double y) {
    return Make(180, Payload().Long(category).Double(x).Double(y));
}
Record EndOfDataSet() { return Make(190, Payload()); }
Record NamedPoint(int32_t category, double x, double y, std::string_view s) {
    return Make(200, Payload().Long(category).Double(x).Double(y).Text(s));
}
Record Hidden() { return Make(210, Payload()); }
// Two zero longs hold the first 8 bytes, which puts the sub-code at offset 8 and the value at 12,
// 20 bytes in all. RefPoint has the same lead but ends in a long, which makes 16.
Record AxisItem(int32_t tag, int32_t subCode, double v) {
    return Make(tag, Payload().Long(0).Long(0).Long(subCode).Double(v));
}
Record ItemType(int32_t type) { return Long(280, type); }
Record SplitFileHeader(std::string_view s) { return Text(290, s); }
Record RefPoint(int32_t subCode, int32_t point) {
    return Make(320, Payload().Long(0).Long(0).Long(subCode).Long(point));
}
Record RowLabelLong(int32_t row, int32_t v) { return Make(330, Payload().Long(row).Long(v)); }
Record GroupedLayout(int32_t v) { return Long(340, v); }
Record Foot1(std::string_view s) { return Text(350, s); }
Record Foot2(std::string_view s) { return Text(360, s); }
Record TextValue(int32_t row, std::string_view s) { return Make(370, Payload().Long(row).Text(s)); }
Record YScaleSetting(int32_t v) { return Long(400, v); }
Record DerivedTitle(int32_t flag, std::string_view s) { return Make(405, Payload().Long(flag).Text(s)); }
Record DerivedUnits(int32_t flag, double unit, double derived) {
    return Make(406, Payload().Long(flag).Double(unit).Double(derived));
}
Record DerivedPoints(int32_t flag, double point, double derived) {
    return Make(407, Payload().Long(flag).Double(point).Double(derived));
}
// `second` is the last parameter for the sake of its default, yet it is the second long of the
// payload. The two longs fill 8 bytes, so major lies at 8 and minor at 16.
Record Increments(int32_t flag, double major, double minor, int32_t second) {
    return Make(408, Payload().Long(flag).Long(second).Double(major).Double(minor));
}
Record XScaleSetting(int32_t v) { return Long(420, v); }
Record SeriesDescriptor(int32_t variable, int32_t representation, int32_t members) {
    return Make(430, Payload().Long(variable).Long(representation).Long(0).Long(members));
}
// Shares tag 430 with SeriesDescriptor but stops after two longs: 8 bytes here against 16 there.
Record PointSeriesDescriptor(int32_t variable, int32_t representation) {
    return Make(430, Payload().Long(variable).Long(representation));
}
Record PlotOrientation(int32_t v) { return Long(440, v); }
Record FrameType(int32_t v) { return Long(460, v); }
Record CellWeight(int32_t row, int32_t series, double w) {
    return Make(470, Payload().Long(row).Long(series).Double(w));
}
Record Outlier(int32_t category, int32_t series, int32_t flag, double v, std::string_view s) {
    // Three longs and a double end at offset 20; the 4 fill bytes move the text to 24.
    return Make(480, Payload().Long(category).Long(series).Long(flag).Double(v).Fill(4).Text(s));
}
Record Variables(int32_t x, int32_t y, int32_t z) { return Make(490, Payload().Long(x).Long(y).Long(z)); }
Record TemplateFile(std::string_view s) { return Text(500, s); }
Record ColumnTitle(std::string_view s) { return Text(510, s); }
Record SystemMissing(double v) { return Double(520, v); }
Record MissingIndex(int32_t index) { return Long(521, index); }
Record ControlLabel(std::string_view s) { return Text(530, s); }
Record NameLabel(std::string_view s) { return Text(531, s); }
Record InterBarSpacing(int32_t spacing) { return Make(532, Payload().Long(0).Long(spacing)); }
Record BarOrigin(double v) { return Double(533, v); }
Record LabelEvery(int32_t every, int32_t skip) { return Make(534, Payload().Long(every).Long(skip)); }
Record AttrRecord(int32_t id1, int32_t type, int32_t value, int32_t cycle, int32_t id2) {
    return Make(535, Payload().Long(id1).Long(type).Long(value).Long(cycle).Long(id2));
}
Record ValuesPerSeries(int32_t n) { return Long(550, n); }
Record MemberLabel(int32_t series, int32_t member, std::string_view s) {
    return Make(560, Payload().Long(series).Long(member).Text(s));
}
// The payload holds no count of its values; three of them give 8 + 3 * 8 = 32 bytes. The caller
// has to keep the size of `v` in step with the ValuesPerSeries record of the same data set.
Record Values(int32_t row, int32_t member, const std::vector<double>& v) {
    Payload p;
    p.Long(row).Long(member);
    for (double d : v) p.Double(d);
    return Make(570, p);
}
Record CaseWeight(int32_t row, double w) { return Make(580, Payload().Long(row).Double(w)); }
Record CaseWeightLabel(int32_t kind, std::string_view s) { return Make(581, Payload().Long(kind).Text(s)); }
Record Sizes(int32_t rows, int32_t columns, int32_t series) {
    return Make(610, Payload().Long(rows).Long(columns).Long(series));
}

}  // namespace rec

// The header is tag, data-set id and length, and the length leaves out these 12 bytes.
// ChartKind(5) under id 1 becomes the longs 20, 1, 4, 5.
Bytes RecordBytes(int32_t id, const Record& r) {
    Bytes b;
    // The test is for a length being present, not for its value, so a declared 0 is written as 0.
    int32_t length = r.declaredLength ? *r.declaredLength : static_cast<int32_t>(r.payload.size());
    PutLongs(b, {r.tag, id, length});
    b.insert(b.end(), r.payload.begin(), r.payload.end());
    return b;
}

// Clearing first lets a later call replace an earlier header instead of adding to it.
HostDataFile& HostDataFile::Header(int32_t magic, int32_t version, int32_t third, int32_t fourth) {
    head_.clear();
    PutLongs(head_, {magic, version, third, fourth});
    return *this;
}

// Does not raise the data-set count. A file built from Add calls alone gets a trailer count of 0
// unless Trailer sets another.
HostDataFile& HostDataFile::Add(int32_t id, const Record& r) {
    Bytes b = RecordBytes(id, r);
    body_.insert(body_.end(), b.begin(), b.end());
    return *this;
}

HostDataFile& HostDataFile::AddDataSet(const DataSet& d) {
    for (const Record& r : d.records) Add(d.id, r);
    ++dataSets_;
    return *this;
}

// Sets of unequal length are allowed: once a shorter one runs out, the others go on. Sets A with 3
// records and B with 1 give A1 B1 A2 A3. The order inside each set is kept.
HostDataFile& HostDataFile::Interleave(const std::vector<DataSet>& sets) {
    size_t longest = 0;
    for (const DataSet& d : sets) longest = std::max(longest, d.records.size());
    for (size_t i = 0; i < longest; ++i)
        for (const DataSet& d : sets)
            if (i < d.records.size()) Add(d.id, d.records[i]);
    dataSets_ += static_cast<int32_t>(sets.size());
    return *this;
}

// Also switches the trailer back on after NoTrailer, so the last of the two calls decides.
HostDataFile& HostDataFile::Trailer(int32_t count) {
    trailerCount_ = count;
    trailer_ = true;
    return *this;
}

HostDataFile& HostDataFile::NoTrailer() {
    trailer_ = false;
    return *this;
}

// Changes no member, so it can be called again after more records are added.
Bytes HostDataFile::Build() const {
    Bytes b;
    if (head_.empty())
        PutLongs(b, {30000, 3, 3, 0});
    else
        b = head_;
    b.insert(b.end(), body_.begin(), body_.end());
    // The trailer is laid out like a record: tag 220, id 0, length 4 and the count, 16 bytes in
    // all. BadTrailer and TrailerCount find their fields by counting back from the end of these.
    // An explicit count of 0 still wins over the counted data sets.
    if (trailer_) PutLongs(b, {220, 0, 4, trailerCount_ ? *trailerCount_ : dataSets_});
    return b;
}

bool HostDataFile::Write(const std::string& path) const { return WriteBytes(path, Build()); }

Bytes SingleDataSetFile(const DataSet& d, int32_t rows, int32_t columns, int32_t series) {
    Bytes b;
    PutLongs(b, {30000, 3, 3, 0});
    for (const Record& r : d.records) {
        Bytes rb = RecordBytes(d.id, r);
        b.insert(b.end(), rb.begin(), rb.end());
    }
    // Like the trailer, the sizes record carries id 0 and not the id of the data set.
    if (rows > 0 && columns > 0) PutLongs(b, {610, 0, 12, rows, columns, series});
    PutLongs(b, {220, 0, 4, 1});
    return b;
}

bool WriteBytes(const std::string& path, const Bytes& b) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector skips fwrite, as its data pointer may be null; the result is then an empty
    // file.
    bool ok = b.empty() || std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose stands before `ok` so that it runs even after a short write. Its result matters too,
    // since buffered bytes may reach the disk only at this point.
    return std::fclose(f) == 0 && ok;
}

// An empty file and an unreadable one give the same result, so a caller cannot tell them apart.
// The stream buffer iterators copy bytes as they are, without skipping white space.
Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace corrupt {

// Overwrites in place and never grows the buffer. A long that crosses the end is written in part:
// offset 4 in a 6-byte buffer changes two bytes.
void SetLong(Bytes& b, size_t offset, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4 && offset + i < b.size(); ++i) b[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

Bytes BadMagic(Bytes b) {
    SetLong(b, 0, 30001);
    return b;
}

Bytes BadVersion(Bytes b) {
    SetLong(b, 4, 2);
    return b;
}

// The trailer's tag is the first long of the last 16 bytes. The size check keeps the subtraction
// from wrapping below zero, and shorter input comes back unchanged. The file must have been built
// with its trailer, or the change lands in the last record.
Bytes BadTrailer(Bytes b) {
    if (b.size() >= 16) SetLong(b, b.size() - 16, 221);
    return b;
}

Bytes TrailerCount(Bytes b, int32_t n) {
    if (b.size() >= 4) SetLong(b, b.size() - 4, n);
    return b;
}

// The check is needed because resize would otherwise lengthen a short file with zero bytes.
Bytes Truncate(Bytes b, size_t keep) {
    if (keep < b.size()) b.resize(keep);
    return b;
}

}  // namespace corrupt

}  // namespace support
