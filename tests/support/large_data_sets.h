// Large data sets of every chart family, for the render tests, the benchmarks and the measuring
// tool: point clouds, a 3-D cloud, a 3-D bar table, many long line series and a wide histogram.
#pragma once

#include <cstdint>

#include "support/host_data_writer.h"

namespace support {

// A scatterplot of `points` points in three subgroups (record 180 category 1 to 3) with a
// regression line (item type 3).
DataSet LargeScatter(int32_t points);
// A 3-D scatterplot of `cases` cases in three subgroups (record 570, three members).
DataSet LargeScatter3d(int32_t cases);
// A 3-D bar chart of `rows` categories by `series` series, every cell filled.
DataSet LargeBars3d(int32_t rows, int32_t series);
// A line chart of `series` series over `categories` categories.
DataSet LargeLines(int32_t series, int32_t categories);
// A histogram of `values` values with its normal curve.
DataSet LargeHistogram(int32_t values);

}  // namespace support
