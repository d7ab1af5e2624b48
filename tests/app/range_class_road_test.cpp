// The paired-line, range-bar, I-beam and boxplot charts are drawn by their own chart classes: the
// render command's chart window builds each sample data set of these types through the factory
// into its class (family 1 and the type's subtype), which draws a whole chart; the pictures are
// compared with the references in render_command_test.
#include <gtest/gtest.h>

#include <string>

#include "host/chart_render.h"
#include "charts/category/range_chart_base_internal.h"
#include "host/chart_view.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "scene/chart.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

class RangeClassRoad : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        support::HostDataFile file;
        for (const support::DataSet& d : support::SampleDataSets()) file.AddDataSet(d);
        path_ = files_.File("sample.hdf");
        ASSERT_TRUE(file.Write(path_));
    }
    void TearDown() override {
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }
    support::ScratchFolder work_, settings_, files_;
    std::string path_;
};

TEST_F(RangeClassRoad, EachSampleDataSetIsDrawnByItsClass) {
    using T = render::ChartType;
    struct Case {
        int32_t dataSet;
        render::ChartType type;
        int32_t family, subtype;
    } cases[] = {{6, T::PairedLines, 1, 2}, {7, T::RangeBars, 1, 1}, {8, T::Type24, 1, 4},
                 {9, T::Type25, 1, 3},      {12, T::Boxplot, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataSet);
        std::string drawn;
        render::ChartType type = render::ChartType::Line;
        int16_t family = -1, subtype = -1;
        bool rangeClass = false;
        host::RenderRequest request;
        request.file = path_;
        request.dataSet = c.dataSet;
        request.output = files_.File("road.png");
        request.writePicture = false;
        request.afterDraw = [&](host::ChartView& view) {
            scene::Chart* chart = view.GetChart();
            if (!chart) return false;
            type = chart->GetContext()->header->chartType;
            rangeClass = dynamic_cast<charts::category::RangeChartBase*>(chart) != nullptr;
            family = chart->GetFamily();
            subtype = chart->GetSubtype();
            drawn = gfx::DumpTree(view.DriverPath() + "/chart", {false});
            return true;
        };
        ASSERT_EQ(host::RenderDataSet(request, "road"), 0);
        EXPECT_EQ(type, c.type);
        EXPECT_TRUE(rangeClass);
        EXPECT_EQ(family, c.family);
        EXPECT_EQ(subtype, c.subtype);
        // The plot, its axes and the titles are in the chart segment.
        EXPECT_GT(drawn.size(), 1000u);
    }
}

}  // namespace
