// The histogram, scatterplot and matrix charts that the render command's chart window makes
// through the factory are those families' own classes, at every size; the pictures they draw are
// compared with the references in render_command_test.
#include <gtest/gtest.h>

#include <string>

#include "host/chart_render.h"
#include "host/chart_view.h"
#include "charts/scatter/hist_chart_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/smatrix_chart_internal.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "scene/chart.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

class ScatterClassRender : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        path_ = files_.File("sample.hdf");
        ASSERT_TRUE(support::WriteBytes(path_, support::SampleHostDataFile()));
    }
    void TearDown() override {
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }

    static std::string Dump(const std::string& driver) {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(driver + "/chart", options);
    }

    // The class of the chart the render command's hidden window made through the factory, and
    // the size of its chart segment's dump.
    void Draw(int32_t set, int32_t w, int32_t h, std::string* klass, size_t* drawn) {
        host::RenderRequest r;
        r.file = path_;
        r.dataSet = set;
        r.width = w;
        r.height = h;
        r.output = files_.File("road.png");
        r.writePicture = false;
        r.afterDraw = [&](host::ChartView& view) {
            *drawn = Dump(view.DriverPath()).size();
            scene::Chart* chart = view.GetChart();
            if (dynamic_cast<charts::scatter::HistogramChart*>(chart)) *klass = "histogram";
            if (dynamic_cast<charts::scatter::ScatterChart*>(chart)) *klass = "scatterplot";
            if (dynamic_cast<charts::scatter::ScatterMatrixChart*>(chart)) *klass = "matrix";
            return true;
        };
        EXPECT_EQ(host::RenderDataSet(r, "render"), 0);
    }

    support::ScratchFolder work_, settings_, files_;
    std::string path_;
};

TEST_F(ScatterClassRender, TheWindowDrawsThroughTheFamilysClass) {
    struct Size {
        int32_t w, h;
    };
    struct Case {
        int32_t set;
        const char* klass;
    } cases[] = {{3, "scatterplot"}, {13, "scatterplot"}, {14, "scatterplot"},
                 {16, "matrix"},     {4, "histogram"},    {17, "histogram"}};
    for (const Case& c : cases) {
        for (const Size s : {Size{1000, 600}, Size{1600, 600}, Size{600, 900}, Size{400, 300}}) {
            SCOPED_TRACE("data set " + std::to_string(c.set) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            std::string klass;
            size_t drawn = 0;
            Draw(c.set, s.w, s.h, &klass, &drawn);
            EXPECT_EQ(klass, c.klass);
            // The plot, its axes and the titles are in the chart segment.
            EXPECT_GT(drawn, 1000u);
        }
    }
}

}  // namespace
