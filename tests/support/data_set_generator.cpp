// Well-formed host data sets of every kind, layout and count.
#include "support/data_set_generator.h"

#include <algorithm>
#include <cmath>

namespace support {

namespace {

// Turns a shape (host kind, layout, series, categories and two flags) into a complete data set.
// GeneratedDataSet picks one of four layout writers, which writes the common heading and then
// labels and values. Values and gaps come from fixed formulas over row, series and member, with no
// random numbers, so the same shape gives the same records. AllDataSetShapes lists the
// combinations, and GeneratedHostDataFile wraps the data set of one shape in a file.
constexpr double kSystemMissing = -99;
// The representations the series take in turn (1 bars, 3 lines, 0 the host's own).
constexpr int32_t kRepresentations[] = {1, 3, 1, 0, 3};

const char* LayoutName(DataSetLayout layout) {
    switch (layout) {
        case DataSetLayout::Table: return "table";
        case DataSetLayout::Grouped: return "grouped";
        case DataSetLayout::Point: return "point";
        case DataSetLayout::PointGrouped: return "pointgrouped";
    }
    return "?";
}

// A value of row r, series s and member k (all from 1), of one sign unless asked otherwise;
// the members of one row rise, so that a group reads as low to high.
double Value(const DataSetShape& shape, int32_t r, int32_t s, int32_t k) {
    // For series 1 and member 0 the sum lies between 22 and 32, since the sine adds at most 5
    // either way. Each member adds 6. With mixed signs, cells whose r + s is even are negated,
    // such as row 1, series 1.
    const double v = 20 + 7 * s + 5 * std::sin(r * 0.7 + s) + 6 * k;
    return shape.mixedSigns && (r + s) % 2 == 0 ? -v : v;
}

// Whether the cell is missing, and how: 1 left out, 2 the system-missing value.
int MissingKind(const DataSetShape& shape, int32_t r, int32_t s) {
    if (!shape.missingCells) return 0;
    // This test comes first, so a cell that meets both is left out. Row 1, series 2 gives 5 and is
    // left out; row 1, series 3 gives 7 in the next test and gets the system-missing value.
    if ((r * 3 + s) % 5 == 0) return 1;
    if ((r + 2 * s) % 7 == 0) return 2;
    return 0;
}

// The caller passes the row count because it depends on the layout: the categories for tables, but
// categories times groups for points.
void Heading(const DataSetShape& shape, DataSet& d, int32_t rows) {
    const std::string title = ShapeName(shape);
    for (const Record& r : {rec::DataSetTitle(title), rec::ChartKind(shape.hostKind), rec::SeriesCount(shape.series),
                            rec::RowCount(rows), rec::SystemMissing(kSystemMissing), rec::Title1(title),
                            rec::Foot1("generated data set")})
        d.records.push_back(r);
}

void Table(const DataSetShape& shape, DataSet& d) {
    Heading(shape, d, shape.categories);
    for (const Record& r : {rec::XScaleSetting(0), rec::RowTitle("Category"), rec::ColumnTitle("Series"),
                            rec::YAxisTitle("Value")})
        d.records.push_back(r);
    for (int32_t s = 1; s <= shape.series; ++s) {
        d.records.push_back(rec::ColumnLabel(s, "series " + std::to_string(s)));
        // The five representations repeat: series 1 gets bars, series 2 lines and series 4 the
        // host's own. The 5 is the length of the array and must change with it.
        d.records.push_back(rec::SeriesDescriptor(s, kRepresentations[(s - 1) % 5]));
    }
    for (int32_t r = 1; r <= shape.categories; ++r) {
        d.records.push_back(rec::RowLabel(r, "c" + std::to_string(r)));
        for (int32_t s = 1; s <= shape.series; ++s) {
            const int missing = MissingKind(shape, r, s);
            // A left-out cell has no record at all, while the other kind of gap is a written cell
            // holding -99.
            if (missing == 1) continue;
            d.records.push_back(rec::Cell(r, s, missing == 2 ? kSystemMissing : Value(shape, r, s, 0)));
        }
    }
}

// The n values of series s at row r, the missing ones as the system-missing value.
std::vector<double> Members(const DataSetShape& shape, int32_t r, int32_t s, int32_t n) {
    std::vector<double> v;
    for (int32_t k = 1; k <= n; ++k) v.push_back(Value(shape, r, s, k));
    // With mixed signs a whole row is negated, which turns rising members into falling ones. Row
    // 1, series 1 with two members gives about -37.96 and -43.96, and sorting restores low to
    // high.
    std::sort(v.begin(), v.end());
    // Must come after the sort, which would otherwise carry -99 to another position. The row picks
    // the member: row 3 of two members blanks index 1.
    if (MissingKind(shape, r, s) == 2) v[static_cast<size_t>(r) % v.size()] = kSystemMissing;
    return v;
}

void Grouped(const DataSetShape& shape, DataSet& d) {
    const int32_t n = ValuesPerSeriesOfKind(shape.hostKind);
    Heading(shape, d, shape.categories);
    for (const Record& r : {rec::XScaleSetting(0), rec::GroupedLayout(1), rec::ValuesPerSeries(n),
                            rec::RowTitle("Category"), rec::ColumnTitle("Series"), rec::YAxisTitle("Value")})
        d.records.push_back(r);
    for (int32_t s = 1; s <= shape.series; ++s) {
        d.records.push_back(rec::ColumnLabel(s, "series " + std::to_string(s)));
        d.records.push_back(rec::ColumnLabelSecond(s, "series " + std::to_string(s) + " second"));
        d.records.push_back(rec::SeriesDescriptor(s, kRepresentations[(s - 1) % 5], n));
        for (int32_t k = 1; k <= n; ++k) d.records.push_back(rec::MemberLabel(s, k, "member " + std::to_string(k)));
    }
    for (int32_t r = 1; r <= shape.categories; ++r) {
        d.records.push_back(rec::RowLabel(r, "c" + std::to_string(r)));
        // A cell of missing kind 1 gets no record; kind 2 is handled inside Members, which blanks
        // a single value.
        for (int32_t s = 1; s <= shape.series; ++s)
            if (MissingKind(shape, r, s) != 1) d.records.push_back(rec::Values(r, s, Members(shape, r, s, n)));
    }
}

// The control categories of a point data set: one a series, none for 0 series.
void Groups(const DataSetShape& shape, DataSet& d) {
    if (shape.series == 0) return;
    d.records.push_back(rec::ItemType(1));
    d.records.push_back(rec::ControlLabel("Group"));
    for (int32_t s = 1; s <= shape.series; ++s) d.records.push_back(rec::ColumnLabel(s, "group " + std::to_string(s)));
}

void Point(const DataSetShape& shape, DataSet& d) {
    // Zero series still yields one group of points, but Groups then writes no labels for it. A
    // shape of 0x12 has 12 points, one of 5x12 has 60.
    const int32_t groups = std::max(shape.series, 1);
    Heading(shape, d, shape.categories * groups);
    d.records.push_back(rec::XScaleSetting(1));
    d.records.push_back(rec::RowTitle("x"));
    d.records.push_back(rec::YAxisTitle("y"));
    d.records.push_back(rec::ColumnTitle("Groups"));
    Groups(shape, d);
    for (int32_t s = 1; s <= groups; ++s)
        for (int32_t r = 1; r <= shape.categories; ++r) {
            // Both kinds of gap become a system-missing y here, so every point is written and the
            // row count in the heading holds.
            const double y = MissingKind(shape, r, s) != 0 ? kSystemMissing : Value(shape, r, s, 1);
            // Taking x three rows further on keeps it from simply following y. With mixed signs it
            // also flips the parity, so x and a present y have opposite signs. Otherwise x is
            // lowered by 10.
            d.records.push_back(rec::Point(s, Value(shape, r + 3, s, 0) - (shape.mixedSigns ? 0 : 10), y));
        }
}

void PointGrouped(const DataSetShape& shape, DataSet& d) {
    const int32_t groups = std::max(shape.series, 1);
    const int32_t n = ValuesPerSeriesOfKind(shape.hostKind);
    Heading(shape, d, shape.categories * groups);
    for (const Record& r : {rec::XScaleSetting(1), rec::GroupedLayout(1), rec::ValuesPerSeries(n),
                            rec::ColumnTitle("Groups")})
        d.records.push_back(r);
    Groups(shape, d);
    for (int32_t k = 1; k <= n; ++k) d.records.push_back(rec::MemberLabel(1, k, "variable " + std::to_string(k)));
    // Rows are numbered across all groups, not within each one: with 12 categories, the first row
    // of group 2 is row 13.
    int32_t row = 1;
    for (int32_t s = 1; s <= groups; ++s)
        for (int32_t r = 1; r <= shape.categories; ++r, ++row) {
            std::vector<double> v;
            // Shifting the row by k gives each variable its own course. The values stay unsorted,
            // unlike in Members, because they are separate variables and not a low-to-high range.
            for (int32_t k = 1; k <= n; ++k) v.push_back(Value(shape, r + k, s, k));
            if (MissingKind(shape, r, s) != 0) v[static_cast<size_t>(r) % v.size()] = kSystemMissing;
            d.records.push_back(rec::Values(row, s, v));
        }
    // The third number is 0 when the kind has only two values per series.
    d.records.push_back(rec::Variables(1, 2, n >= 3 ? 3 : 0));
}

}  // namespace

std::string ShapeName(const DataSetShape& shape) {
    return "kind " + std::to_string(shape.hostKind) + " " + LayoutName(shape.layout) + " " + std::to_string(shape.series) +
           "x" + std::to_string(shape.categories) + (shape.mixedSigns ? " mixed" : "") +
           (shape.missingCells ? " missing" : "");
}

// Carries the same parts as ShapeName but without spaces, so different shapes get different file
// names. Kind 14 with 3 groups of 12 points and both flags gives "k14-pointgrouped-3x12-m-n".
std::string ShapeFileName(const DataSetShape& shape) {
    return "k" + std::to_string(shape.hostKind) + "-" + LayoutName(shape.layout) + "-" + std::to_string(shape.series) +
           "x" + std::to_string(shape.categories) + (shape.mixedSigns ? "-m" : "") + (shape.missingCells ? "-n" : "");
}

// The result is at least 2, which the writers rely on when they take a row number modulo the
// number of values.
int32_t ValuesPerSeriesOfKind(int32_t hostKind) {
    switch (hostKind) {
        case 6: return 5;
        case 8:
        case 15:
        case 19: return 3;
        case 14: return 4;
        default: return 2;
    }
}

DataSet GeneratedDataSet(const DataSetShape& shape) {
    DataSet d;
    switch (shape.layout) {
        case DataSetLayout::Table: Table(shape, d); break;
        case DataSetLayout::Grouped: Grouped(shape, d); break;
        case DataSetLayout::Point: Point(shape, d); break;
        case DataSetLayout::PointGrouped: PointGrouped(shape, d); break;
    }
    // The end record is added here once for all layouts, so the layout writers must not add their
    // own.
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

Bytes GeneratedHostDataFile(const DataSetShape& shape) {
    HostDataFile file;
    file.AddDataSet(GeneratedDataSet(shape));
    return file.Build();
}

std::vector<DataSetShape> AllDataSetShapes() {
    // The loops give 21 kinds x 4 layouts x 5 series counts x 4 category counts x 2 = 3360 shapes,
    // including those with no series or no categories. The last loop sets mixed signs and missing
    // cells together, so no shape here has just one of them.
    std::vector<DataSetShape> shapes;
    for (int32_t kind = 0; kind <= 20; ++kind)
        for (DataSetLayout layout :
             {DataSetLayout::Table, DataSetLayout::Grouped, DataSetLayout::Point, DataSetLayout::PointGrouped})
            for (int32_t series : {0, 1, 2, 3, 5})
                for (int32_t categories : {0, 1, 2, 12})
                    for (bool rough : {false, true}) shapes.push_back({kind, layout, series, categories, rough, rough});
    return shapes;
}

}  // namespace support
