// Large charts through `chartengine render`: the graphics layer holds every point and bar, so a
// chart far past the old 64 KB blocks draws its picture rather than fail with a memory message.
#include <gtest/gtest.h>

#include <string>

#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/large_data_sets.h"
#include "support/picture_ink.h"
#include "support/scratch_folder.h"

namespace {

class LargeCharts : public ::testing::Test {
protected:
    support::AppRun Render(const support::DataSet& d, const std::string& out) {
        support::HostDataFile().AddDataSet(d).Write(here_.File("large.hdf"));
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir work --settings settings render large.hdf -o " + out,
                               "cd '" + here_.Path() + "' && mkdir -p work settings && ");
    }
    support::ScratchFolder here_;
};

TEST_F(LargeCharts, DrawTheirPointsAndBarsWithoutAMemoryMessage) {
    struct Case {
        const char* name;
        support::DataSet data;
        double ink;  // the least share of the plot's middle that the chart inks
    } cases[] = {
        {"scatter_100k", support::LargeScatter(100000), 0.1},
        {"bars3d_26x26", support::LargeBars3d(26, 26), 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = std::string(c.name) + ".png";
        const support::AppRun r = Render(c.data, out);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("wrote " + out), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("memory"), std::string::npos) << r.out;
        EXPECT_GT(support::PlotInkShareOf(here_.File(out)), c.ink);
    }
}

}  // namespace
