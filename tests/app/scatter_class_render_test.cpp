// The histogram, scatterplot and matrix classes draw what the render command's direct road draws:
// each sample data set of those types drawn both ways, at several sizes, gives the same segment
// dump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart_render.h"
#include "chart_source.h"
#include "charts/scatter/scatter_chart_classes.h"
#include "data_sets.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "render/window_text_scale.h"
#include "scene/chart.h"
#include "scene/chart_classes.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"
#include "util/settings.h"

namespace {

constexpr int32_t kClassWindow = 77;
const std::string kDirectDriver = "/driver/image/direct";
const std::string kClassDriver = "/driver/image/classes";

struct Drawn {
    float aspect = 1, scale = 1;
};
Drawn g_drawn;

class ScatterClassRender : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        path_ = files_.File("sample.hdf");
        ASSERT_TRUE(support::WriteBytes(path_, support::SampleHostDataFile()));
        charts::scatter::RegisterScatterChartClasses();
    }
    void TearDown() override {
        scene::ClearChartClasses();
        gfx::ResetSystem();
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }

    static std::string Dump(const std::string& driver) {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(driver + "/chart", options);
    }

    std::string Direct(int32_t set, int32_t w, int32_t h) {
        gfx::ResetSystem();
        gfx::OpenSegment(kDirectDriver);
        gfx::CloseSegment();
        app::RenderRequest r;
        r.file = path_;
        r.dataSet = set;
        r.width = w;
        r.height = h;
        EXPECT_EQ(app::DrawDataSetUnder(r, "render", kDirectDriver), 0);
        return Dump(kDirectDriver);
    }

    std::string ThroughClass(int32_t set, int32_t w, int32_t h) {
        gfx::ResetSystem();
        gfx::OpenSegment(kClassDriver);
        gfx::CloseSegment();
        app::HostDataSession session;
        app::ChartSource source;
        EXPECT_TRUE(app::OpenChartSource(path_, set, "render", &source));
        g_drawn.aspect = static_cast<float>(w) / static_cast<float>(h);
        g_drawn.scale = render::WindowTextScale(w, h, util::OptionChartAspectRatio());
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId id) { return id == kClassWindow ? kClassDriver : std::string(); };
        hooks.getChartAspectRatio = [] { return g_drawn.aspect; };
        hooks.getScale = [](render::WindowId) { return g_drawn.scale; };
        const render::WindowHooks found = render::GetWindowHooks();
        render::SetWindowHooks(hooks);
        render::SegResetWindowView(kClassWindow);
        render::SegSetChartCamera(kClassWindow, g_drawn.aspect);
        render::ColorMapWrite(kClassDriver + "/chart", render::kDefaultColorTable);
        scene::Chart* chart = scene::MakeChartOfType(source.chartType, kClassWindow, "");
        EXPECT_NE(chart, nullptr);
        if (chart) {
            chart->Build();
            chart->Draw();
        }
        std::string dump = Dump(kClassDriver);
        delete chart;
        app::CloseChartSource(source);
        render::SetWindowHooks(found);
        return dump;
    }

    support::ScratchFolder work_, settings_, files_;
    std::string path_;
};

TEST_F(ScatterClassRender, ClassesDrawWhatTheDirectRoadDraws) {
    struct Size {
        int32_t w, h;
    };
    for (int32_t set : {3, 13, 14, 16, 4, 17}) {
        for (const Size s : {Size{1000, 600}, Size{1600, 600}, Size{600, 900}, Size{400, 300}}) {
            const std::string direct = Direct(set, s.w, s.h);
            const std::string classes = ThroughClass(set, s.w, s.h);
            ASSERT_GT(direct.size(), 1000u) << set;
            if (direct == classes) continue;
            // The first line that differs, to say where.
            size_t at = 0;
            while (at < direct.size() && at < classes.size() && direct[at] == classes[at]) ++at;
            const size_t from = direct.rfind('\n', at) == std::string::npos ? 0 : direct.rfind('\n', at) + 1;
            ADD_FAILURE() << "data set " << set << " at " << s.w << "x" << s.h << " differs at\n  direct: "
                          << direct.substr(from, 160) << "\n  class:  " << classes.substr(from, 160);
        }
    }
}

}  // namespace
