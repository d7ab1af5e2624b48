// Large table data sets for pictures and benchmarks: many series over many categories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/host_data_writer.h"

namespace support {

// A table data set of `series` series over `categories` categories of the host chart kind, each
// series drawn as `representation` (1 bars, 3 lines); series s (1-based) runs about 50 + 10 s
// in a slow wave, its categories labelled c1, c2, ...
// The value of series `series` at category `category` (both 1-based).
double TableValue(int32_t category, int32_t series);

DataSet TableDataSet(const std::string& title, int32_t hostKind, int32_t series, int32_t categories,
                     int32_t representation);

// A host data file of one pie data set: one series over the cases, case i labelled "case i".
Bytes PieHostDataFile(const std::vector<double>& values);

}  // namespace support
