// The paired-line, range-bar, I-beam and boxplot chart classes draw what the direct engine road
// draws: each sample data set of these types is drawn by the direct road, then built and drawn
// again through its chart class on the data set opened again, and the two segment dumps are equal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_render.h"
#include "class_road.h"
#include "platform/graphics/tree_dump.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "scene/chart.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* kChartSegment = "/driver/image/render/chart";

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

TEST_F(RangeClassRoad, EachSampleDataSetDrawsTheSameThroughItsClass) {
    struct Case {
        int32_t dataSet, type, family, subtype;
    } cases[] = {{6, 3, 1, 2}, {7, 9, 1, 1}, {8, 24, 1, 4}, {9, 25, 1, 3}, {12, 23, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataSet);
        std::string direct, classRoad;
        int16_t family = -1, subtype = -1;
        app::RenderRequest request;
        request.file = path_;
        request.dataSet = c.dataSet;
        request.output = files_.File("road.png");
        request.writePicture = false;
        request.afterDraw = [&](render::ChartContextRec*& context) {
            if (context->header->chartType != c.type) return false;
            direct = gfx::DumpTree(kChartSegment, {false});
            app::ClassRoad road(path_, c.dataSet, "road");
            scene::Chart* chart = road.Build(*context, app::kRenderWindowId, "road");
            if (!chart) return false;
            chart->Draw();
            classRoad = gfx::DumpTree(kChartSegment, {false});
            family = chart->GetFamily();
            subtype = chart->GetSubtype();
            delete chart;
            return true;
        };
        ASSERT_EQ(app::RenderDataSet(request, "road"), 0);
        EXPECT_FALSE(direct.empty());
        EXPECT_EQ(classRoad, direct);
        EXPECT_EQ(family, c.family);
        EXPECT_EQ(subtype, c.subtype);
    }
}

}  // namespace
