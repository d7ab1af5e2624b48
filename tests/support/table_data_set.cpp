// Large table data sets for pictures and benchmarks.
#include "support/table_data_set.h"

#include <cmath>

namespace support {

double TableValue(int32_t category, int32_t series) { return 50 + 10 * series + 20 * std::sin(category * 0.05 + series); }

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
