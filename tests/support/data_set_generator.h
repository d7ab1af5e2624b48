// Well-formed host data sets of every shape a host sends: each host chart kind in the table,
// grouped and point layouts, with 0 to 5 series over 0, 1, 2 or many categories, of one sign or
// both, with or without missing cells. The kind sweep draws each; the fuzz loop damages them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/host_data_writer.h"

namespace support {

enum class DataSetLayout {
    Table,         // categories in rows, one column a series (records 170)
    Grouped,       // table with n values a series (records 340, 550, 570)
    Point,         // one row a point, the series as control categories (records 180)
    PointGrouped,  // one row a case of n values, with the variables record 490 (records 340, 550, 570)
};

struct DataSetShape {
    int32_t hostKind = 2;
    DataSetLayout layout = DataSetLayout::Table;
    int32_t series = 1;
    int32_t categories = 4;    // the rows: categories of a table, points a series of a point data set
    bool mixedSigns = false;   // every other value negative
    bool missingCells = false; // some cells left out, some given as the system-missing value
};

// "kind 12 table 3x4 mixed missing", for messages and file names (no blanks: "k12-table-3x4-mm").
std::string ShapeName(const DataSetShape& shape);
std::string ShapeFileName(const DataSetShape& shape);

// The values a grouped series carries at each row: 5 for the boxplot (kind 6), 3 for kinds 8
// and 15, 4 for the scatterplot matrix (kind 14), 3 for the 3-D scatterplot (19), else 2.
int32_t ValuesPerSeriesOfKind(int32_t hostKind);

DataSet GeneratedDataSet(const DataSetShape& shape);
Bytes GeneratedHostDataFile(const DataSetShape& shape);

// The whole sweep: host kinds 0 to 20 (20 is no kind of the table), every layout, 0, 1, 2, 3 and
// 5 series, 0, 1, 2 and 12 categories, plain and with mixed signs and missing cells.
std::vector<DataSetShape> AllDataSetShapes();

}  // namespace support
