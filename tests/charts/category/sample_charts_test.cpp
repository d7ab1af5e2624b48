// The sample host data file's area, paired-line, range-bar and I-beam data sets go through the
// compute pass of their chart types.
#include <string>

#include "group_fixture.h"
#include "support/sample_host_data.h"

namespace charts::category::testing {
namespace {

// Runs five sample data sets through the compute pass without a chart class: each case gets a new
// context, loads a file holding just its data set, and checks the error code, the population count
// and the scale.
class SampleCharts : public GroupChartTest {};

TEST_F(SampleCharts, TheRangeAndAreaDataSetsCompute) {
    struct Case {
        int32_t dataSet;
        render::ChartType kind;
        int32_t populations;
    } cases[] = {{5, render::ChartType::Area, 3},
                 {6, render::ChartType::PairedLines, 2},
                 {7, render::ChartType::RangeBars, 2},
                 {8, render::ChartType::Type24, 2},
                 {9, render::ChartType::Type25, 1}};
    const std::vector<support::DataSet> sets = support::SampleDataSets();
    for (const Case& c : cases) {
        SCOPED_TRACE(support::SampleDataSetTitles()[c.dataSet - 1]);
        // The context of the previous case is released before the member is overwritten with a new
        // one.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        const std::string path = files_.File("sample" + std::to_string(c.dataSet) + ".hdf");
        // Data sets are numbered from 1 and the vector from 0, so data set 5 is element 4.
        ASSERT_TRUE(support::HostDataFile().AddDataSet(sets[c.dataSet - 1]).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
        Compute(c.kind);
        EXPECT_EQ(H().errorCode, 0);
        EXPECT_EQ(B().popAllocCount, c.populations);
        EXPECT_GT(Scale().smax, Scale().smin);
    }
}

}  // namespace
}  // namespace charts::category::testing
