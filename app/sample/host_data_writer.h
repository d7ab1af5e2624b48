// The demo's writer of host data files: records of tagged little-endian payloads, the data sets
// one after another, the header {30000, 3, 3, 0} before them and the trailer after them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app::hdf {

using Bytes = std::vector<uint8_t>;

// Little-endian fields of a payload, appended in order.
class Payload {
public:
    Payload& Long(int32_t v);
    Payload& Double(double v);
    Payload& Text(std::string_view s);  // the bytes and a NUL
    Payload& Fill(size_t n);            // n zero bytes
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// One record: its data-set id comes from the data set it is placed in.
struct Record {
    int32_t tag = 0;
    Bytes payload;
};

// The records of one data set in order (the closing record 190 among them).
struct DataSet {
    int32_t id = 1;
    std::vector<Record> records;
};

// The records the demo writes, by tag (numbers counted from 1 as in the file).
namespace rec {
Record ChartKind(int32_t kind);                       // 20
Record SeriesCount(int32_t n);                        // 50
Record RowCount(int32_t n);                           // 60
Record RowTitle(std::string_view s);                  // 90
Record YAxisTitle(std::string_view s);                // 100
Record Title1(std::string_view s);                    // 110
Record Title2(std::string_view s);                    // 120
Record DataSetTitle(std::string_view s);              // 130
Record RowLabel(int32_t row, std::string_view s);     // 150
Record ColumnLabel(int32_t number, std::string_view s);        // 160
Record ColumnLabelSecond(int32_t number, std::string_view s);  // 161
Record Cell(int32_t row, int32_t column, double v);   // 170
Record Point(int32_t category, double x, double y);   // 180
Record EndOfDataSet();                                // 190
Record ItemType(int32_t type);                        // 280
Record GroupedLayout(int32_t v);                      // 340
Record Foot1(std::string_view s);                     // 350
Record TextValue(int32_t row, std::string_view s);    // 370
Record XScaleSetting(int32_t v);                      // 420
Record SeriesDescriptor(int32_t variable, int32_t representation);  // 430
Record CellWeight(int32_t row, int32_t series, double w);           // 470
Record Outlier(int32_t category, int32_t series, int32_t flag, double v, std::string_view s);  // 480
Record Variables(int32_t x, int32_t y, int32_t z);    // 490
Record ColumnTitle(std::string_view s);               // 510
Record SystemMissing(double v);                       // 520
Record ControlLabel(std::string_view s);              // 530
Record NameLabel(std::string_view s);                 // 531
Record ValuesPerSeries(int32_t n);                    // 550
Record MemberLabel(int32_t series, int32_t member, std::string_view s);    // 560
Record Values(int32_t row, int32_t member, const std::vector<double>& v);  // 570
}  // namespace rec

// The whole file: header, every record with its data set's id (12-byte record header: tag, id,
// payload length), and the trailer {220, 0, 4, number of data sets}.
Bytes FileBytes(const std::vector<DataSet>& sets);

// Writes the bytes to the file, replacing it; false when it cannot be written whole.
bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace app::hdf
