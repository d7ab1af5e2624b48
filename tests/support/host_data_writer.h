// Writer of host data files for tests: header, tagged records, trailer.
//
// Written from the file format alone (it shares no code with the engine's reader), so
// that a test compares the reader against an independent description of the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

using Bytes = std::vector<uint8_t>;

// Little-endian fields of a payload, appended in order.
class Payload {
public:
    Payload& Long(int32_t v);
    Payload& Short(int16_t v);
    Payload& Double(double v);
    Payload& Text(std::string_view s);  // the bytes and a NUL
    Payload& Raw(std::string_view s);   // the bytes only
    Payload& Fill(size_t n, uint8_t byte = 0);
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// One record before it is placed in a file: the data-set id comes from where it is placed.
struct Record {
    int32_t tag = 0;
    Bytes payload;
    std::optional<int32_t> declaredLength;  // written instead of the payload's size when set
};

// A record whose length field says `length` whatever its payload holds (edge inputs: 0, -5,
// 65001, or a length longer than the bytes that follow).
Record WithLength(Record r, int32_t length);

// Records by tag with their payload layouts (numbers counted from 1 as in the file).
namespace rec {
Record Raw(int32_t tag, const Payload& p = Payload());
Record Long(int32_t tag, int32_t v);
Record Double(int32_t tag, double v);
Record Text(int32_t tag, std::string_view s);

Record Unused(int32_t v = 0);                         // 10
Record ChartKind(int32_t kind);                       // 20
Record SeriesCount(int32_t n);                        // 50
Record RowCount(int32_t n);                           // 60
Record RowTitle(std::string_view s);                  // 90 (point data sets: x label and title)
Record YAxisTitle(std::string_view s);                // 100
Record Title1(std::string_view s);                    // 110
Record Title2(std::string_view s);                    // 120
Record DataSetTitle(std::string_view s);              // 130
Record RowLabelValue(int32_t row, double v);          // 140
Record RowLabel(int32_t row, std::string_view s);     // 150
Record ColumnLabel(int32_t number, std::string_view s);        // 160
Record ColumnLabelSecond(int32_t number, std::string_view s);  // 161
Record OverlayLegend(int32_t id, std::string_view s, int32_t first = 0);  // 162
Record Cell(int32_t row, int32_t column, double v);   // 170
Record Point(int32_t category, double x, double y);   // 180
Record EndOfDataSet();                                // 190
Record NamedPoint(int32_t category, double x, double y, std::string_view s);  // 200
Record Hidden();                                      // 210
Record AxisItem(int32_t tag, int32_t subCode, double v);   // 230, 240, 241
Record ItemType(int32_t type);                        // 280
Record SplitFileHeader(std::string_view s);           // 290
Record RefPoint(int32_t subCode, int32_t point);      // 320
Record RowLabelLong(int32_t row, int32_t v);          // 330
Record GroupedLayout(int32_t v);                      // 340
Record Foot1(std::string_view s);                     // 350
Record Foot2(std::string_view s);                     // 360
Record TextValue(int32_t row, std::string_view s);    // 370
Record YScaleSetting(int32_t v);                      // 400
Record DerivedTitle(int32_t flag, std::string_view s);                 // 405
Record DerivedUnits(int32_t flag, double unit, double derived);        // 406
Record DerivedPoints(int32_t flag, double point, double derived);      // 407
Record Increments(int32_t flag, double major, double minor, int32_t second = 0);  // 408
Record XScaleSetting(int32_t v);                      // 420
Record SeriesDescriptor(int32_t variable, int32_t representation, int32_t members = 0);  // 430, table
Record PointSeriesDescriptor(int32_t variable, int32_t representation);                 // 430, point
Record PlotOrientation(int32_t v);                    // 440
Record FrameType(int32_t v);                          // 460
Record CellWeight(int32_t row, int32_t series, double w);                        // 470
Record Outlier(int32_t category, int32_t series, int32_t flag, double v, std::string_view s);  // 480 (text at 24)
Record Variables(int32_t x, int32_t y, int32_t z);    // 490
Record TemplateFile(std::string_view s);              // 500
Record ColumnTitle(std::string_view s);               // 510 (point data sets: legend title)
Record SystemMissing(double v);                       // 520
Record MissingIndex(int32_t index);                   // 521
Record ControlLabel(std::string_view s);              // 530
Record NameLabel(std::string_view s);                 // 531
Record InterBarSpacing(int32_t spacing);              // 532
Record BarOrigin(double v);                           // 533
Record LabelEvery(int32_t every, int32_t skip);       // 534
Record AttrRecord(int32_t id1, int32_t type, int32_t value, int32_t cycle, int32_t id2);  // 535
Record ValuesPerSeries(int32_t n);                    // 550
Record MemberLabel(int32_t series, int32_t member, std::string_view s);          // 560
Record Values(int32_t row, int32_t member, const std::vector<double>& v);        // 570
Record CaseWeight(int32_t row, double w);             // 580
Record CaseWeightLabel(int32_t kind, std::string_view s);                        // 581
Record Sizes(int32_t rows, int32_t columns, int32_t series);                     // 610
}  // namespace rec

// The records of one data set, in order; the closing record 190 is not added for you.
struct DataSet {
    int32_t id = 1;
    std::vector<Record> records;
};

// A whole host data file. Without explicit calls the header is {30000, 3, 3, 0} and the
// trailer counts the data sets added with AddDataSet / Interleave.
class HostDataFile {
public:
    HostDataFile& Header(int32_t magic = 30000, int32_t version = 3, int32_t third = 3, int32_t fourth = 0);
    HostDataFile& Add(int32_t id, const Record& r);        // one record with that data-set id
    HostDataFile& AddDataSet(const DataSet& d);            // its records in order
    HostDataFile& Interleave(const std::vector<DataSet>& sets);  // round-robin, record by record
    HostDataFile& Trailer(int32_t count);                  // the trailer's data-set count
    HostDataFile& NoTrailer();

    Bytes Build() const;
    bool Write(const std::string& path) const;

private:
    Bytes head_;
    Bytes body_;
    int32_t dataSets_ = 0;
    std::optional<int32_t> trailerCount_;
    bool trailer_ = true;
};

// The bytes of a record placed with a data-set id: 12-byte header and payload.
Bytes RecordBytes(int32_t id, const Record& r);

// A single-data-set file as the engine's split writes it: header {30000, 3, 3, 0}, the
// records with their id, the sizes record {610, 0, 12, rows, columns, series} when rows and
// columns are both above 0, and the trailer {220, 0, 4, 1}.
Bytes SingleDataSetFile(const DataSet& d, int32_t rows, int32_t columns, int32_t series);

bool WriteBytes(const std::string& path, const Bytes& b);
Bytes ReadBytes(const std::string& path);  // empty when the file cannot be read

// Raw corruptions of a built file.
namespace corrupt {
void SetLong(Bytes& b, size_t offset, int32_t v);
Bytes BadMagic(Bytes b);                  // first long 30001
Bytes BadVersion(Bytes b);                // second long 2
Bytes BadTrailer(Bytes b);                // the trailer's tag becomes 221
Bytes TrailerCount(Bytes b, int32_t n);   // the trailer's payload long
Bytes Truncate(Bytes b, size_t keep);     // the first `keep` bytes
}  // namespace corrupt

}  // namespace support
