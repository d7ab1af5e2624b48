// Large table data sets for pictures and benchmarks.
#include "support/table_data_set.h"

#include <cmath>

namespace support {

// Builds chart data sets as ordered lists of records: header records first, then labels and cells,
// then the end record that closes the set. Cells, rows and series are numbered from 1.
// TableDataSet fills its cells from TableValue, which depends on nothing but its two arguments, so
// repeated runs give the same picture. For series 1 the values stay between 40 and 80, and higher
// series lie higher, so no table cell meets the -99 declared as system missing.
double TableValue(int32_t category, int32_t series) { return 50 + 10 * series + 20 * std::sin(category * 0.05 + series); }

Bytes PieHostDataFile(const std::vector<double>& values) {
    const int32_t n = static_cast<int32_t>(values.size());
    DataSet d{1, {rec::DataSetTitle("Pie"), rec::ChartKind(1), rec::SeriesCount(1), rec::RowCount(n),
                  rec::SystemMissing(-99), rec::XScaleSetting(0), rec::SeriesDescriptor(1, 1),
                  rec::ColumnLabel(1, "Value")}};
    // The vector counts from 0 and the records from 1, so values[0] becomes row 1, labelled "case
    // 1".
    for (int32_t i = 0; i < n; ++i) {
        d.records.push_back(rec::RowLabel(i + 1, "case " + std::to_string(i + 1)));
        d.records.push_back(rec::Cell(i + 1, 1, values[i]));
    }
    d.records.push_back(rec::EndOfDataSet());
    HostDataFile file;
    file.AddDataSet(d);
    return file.Build();
}

DataSet TableDataSet(const std::string& title, int32_t hostKind, int32_t series, int32_t categories,
                     int32_t representation) {
    DataSet d{1, {rec::DataSetTitle(title), rec::ChartKind(hostKind), rec::SeriesCount(series),
                  rec::RowCount(categories), rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1(title),
                  rec::RowTitle("Category"), rec::ColumnTitle("Series"), rec::YAxisTitle("Value")}};
    for (int32_t s = 1; s <= series; ++s) {
        d.records.push_back(rec::ColumnLabel(s, "series " + std::to_string(s)));
        d.records.push_back(rec::SeriesDescriptor(s, representation));
    }
    for (int32_t c = 1; c <= categories; ++c) {
        d.records.push_back(rec::RowLabel(c, "c" + std::to_string(c)));
        for (int32_t s = 1; s <= series; ++s)
            d.records.push_back(rec::Cell(c, s, TableValue(c, s)));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

}  // namespace support
