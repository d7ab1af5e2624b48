// Large data sets of every chart family.
#include "support/large_data_sets.h"

#include <cmath>
#include <string>

#include "support/table_data_set.h"

namespace support {

namespace {

// A fixed linear congruential sequence in -0.5..0.5, so that every run draws the same data.
class Noise {
public:
    // The unsigned state wraps modulo 2^32 by design. The lowest bits of such a sequence repeat
    // after short periods, so bits 8 to 23 are used instead. Dividing by 65535 makes both ends
    // reachable: 0 gives -0.5 and 65535 gives 0.5.
    double Next() {
        state_ = state_ * 1103515245u + 12345u;
        return ((state_ >> 8) & 0xffff) / 65535.0 - 0.5;
    }
    // About normal, mean 0 and deviation 0.5.
    double Bell() { return Next() + Next() + Next(); }

private:
    // Each generator function makes its own Noise from this seed, so its data does not depend on
    // which others ran before. Changing the seed changes the scatter, 3-D scatter and histogram
    // data.
    uint32_t state_ = 987654321u;
};

}  // namespace

DataSet LargeScatter(int32_t points) {
    DataSet d{1, {rec::DataSetTitle("Large scatterplot"), rec::ChartKind(4), rec::XScaleSetting(1),
                  rec::SystemMissing(-99), rec::SeriesCount(3), rec::ItemType(1), rec::ItemType(3),
                  rec::Title1(std::to_string(points) + " points"), rec::RowTitle("x"), rec::YAxisTitle("y"),
                  rec::ControlLabel("Group"), rec::ColumnLabel(1, "first"), rec::ColumnLabel(2, "second"),
                  rec::ColumnLabel(3, "third")}};
    d.records.reserve(d.records.size() + size_t(points) + 1);
    Noise noise;
    for (int32_t i = 0; i < points; ++i) {
        // Points go to the groups in turn, so the group sizes differ by at most one. The group
        // counts from 0 here and from 1 in the record: point 4 has group 1 and category 2.
        const int32_t group = i % 3;
        const double x = 100 * noise.Bell() + 30 * group;
        // The y value follows x with a slope of 0.6, which gives the regression line a clear
        // trend. Group offsets pull the clouds apart: group 1 centres on x = 30 and y = 0.6 * 30 +
        // 20 = 38.
        d.records.push_back(rec::Point(group + 1, x, 0.6 * x + 40 * noise.Next() + 20 * group));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet LargeScatter3d(int32_t cases) {
    DataSet d{1, {rec::DataSetTitle("Large 3-D scatterplot"), rec::ChartKind(19), rec::XScaleSetting(1),
                  rec::GroupedLayout(1), rec::ValuesPerSeries(3), rec::SeriesCount(3), rec::SystemMissing(-99),
                  rec::ItemType(1), rec::Title1(std::to_string(cases) + " cases"), rec::ControlLabel("Group"),
                  rec::MemberLabel(1, 1, "x"), rec::MemberLabel(1, 2, "y"), rec::MemberLabel(1, 3, "z"),
                  rec::ColumnLabel(1, "first"), rec::ColumnLabel(2, "second"), rec::ColumnLabel(3, "third")}};
    // The two extra places are for the variables record and the closing record.
    d.records.reserve(d.records.size() + size_t(cases) + 2);
    Noise noise;
    for (int32_t i = 0; i < cases; ++i) {
        const int32_t group = i % 3;
        const double x = 10 * noise.Bell() + 5 * group;
        // Every case has a row of its own and fills one group only. The braced list is evaluated
        // from left to right, which fixes that y draws its noise before z. Group 2 centres on x =
        // 10, y = 5, z = -2.
        d.records.push_back(rec::Values(i + 1, group + 1, {x, 0.5 * x + 4 * noise.Bell(), 3 * noise.Bell() - group}));
    }
    d.records.push_back(rec::Variables(1, 2, 3));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// The record count grows with the product of the sizes: each row adds one label and `series`
// cells. 10 rows by 5 series give 60 row records, after two records for each series.
DataSet LargeBars3d(int32_t rows, int32_t series) {
    DataSet d{1, {rec::DataSetTitle("Large 3-D bars"), rec::ChartKind(16), rec::SeriesCount(series),
                  rec::RowCount(rows), rec::SystemMissing(-99), rec::XScaleSetting(0),
                  rec::Title1(std::to_string(rows) + " x " + std::to_string(series) + " bars"),
                  rec::RowTitle("Row"), rec::ColumnTitle("Series")}};
    for (int32_t s = 1; s <= series; ++s) {
        d.records.push_back(rec::ColumnLabel(s, "s" + std::to_string(s)));
        d.records.push_back(rec::SeriesDescriptor(s, 1));
    }
    for (int32_t r = 1; r <= rows; ++r) {
        d.records.push_back(rec::RowLabel(r, "r" + std::to_string(r)));
        for (int32_t s = 1; s <= series; ++s) d.records.push_back(rec::Cell(r, s, TableValue(r, s)));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

DataSet LargeLines(int32_t series, int32_t categories) {
    return TableDataSet("Large line chart", 3, series, categories, 3);
}

DataSet LargeHistogram(int32_t values) {
    DataSet d{1, {rec::DataSetTitle("Large histogram"), rec::ChartKind(5), rec::XScaleSetting(1),
                  rec::SystemMissing(-99), rec::Title1(std::to_string(values) + " values"), rec::RowTitle("Value"),
                  rec::ItemType(8)}};
    d.records.reserve(d.records.size() + size_t(values) + 1);
    Noise noise;
    // A histogram value travels as a point record with the value in x and a constant 0 in y. Bell
    // stays within -1.5 to 1.5, so the values lie between 240 and 360, with a deviation of about
    // 20.
    for (int32_t i = 0; i < values; ++i) d.records.push_back(rec::Point(1, 300 + 40 * noise.Bell(), 0));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

}  // namespace support
