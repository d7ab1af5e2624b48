// The chart header record keeps the keep-attributes long of the 3-D bars out of files: a file
// that holds 1 there is read as 0. A chart type outside 0..27 is a damaged record.
#include <gtest/gtest.h>

#include "files/chart_file_format.h"
#include "files/chart_level_records_internal.h"
#include "files/record_codec.h"

namespace files {
namespace {

void PutLong(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST(HeaderRecord, TheKeepAttributesLongIsClearedOnReading) {
    Bytes record(8 + kHeaderRecordSize, 0);
    PutLong(record, 0, static_cast<int32_t>(record.size()));
    PutLong(record, 4, 100);
    PutLong(record, 8 + 0, 20);      // chart type
    PutLong(record, 8 + 12, 1);      // keep attributes
    PutLong(record, 8 + 16, 0x0201); // the reserved bytes after it
    PutLong(record, 8 + 1092, 1);    // the rebuild long
    render::ChartHeaderRec header{};
    int32_t status = -1;
    ChartFileReadChartHeader(header, record, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(header.chartType, render::ChartType::Bars3d);
    EXPECT_EQ(header.keepAttributes, 0);
    EXPECT_EQ(header.reserved[0], 1);
    EXPECT_EQ(header.reserved[1], 2);
    EXPECT_EQ(header.rebuildFlag, 1);
}

TEST(HeaderRecord, AChartTypeOutsideTheTableIsADamagedRecordAndChangesNothing) {
    for (int32_t type : {-1, 28, 0x7fffffff}) {
        Bytes record(8 + kHeaderRecordSize, 0);
        PutLong(record, 0, static_cast<int32_t>(record.size()));
        PutLong(record, 4, 100);
        PutLong(record, 8 + 0, type);
        PutLong(record, 8 + 4, 1);  // orientation
        render::ChartHeaderRec header{};
        header.chartType = render::ChartType::Pie;
        int32_t status = -1;
        ChartFileReadChartHeader(header, record, &status);
        EXPECT_EQ(status, kFileTooLong) << type;
        EXPECT_EQ(header.chartType, render::ChartType::Pie) << type;
        EXPECT_EQ(header.orientation, 0) << type;
    }
}

}  // namespace
}  // namespace files
