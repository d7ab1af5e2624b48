// A category chart object over a loaded table data set: the chart class on a fresh graphics tree
// with a driver segment for its window, a scripted dialog runner and the messages it showed.
#pragma once

#include <string>
#include <vector>

#include "category_fixture.h"
#include "charts/category/category_chart.h"
#include "charts/category/category_plot_internal.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "render/window_hooks.h"
#include "scene/dialog_runner.h"
#include "support/sample_host_data.h"

namespace charts::category::testing {

inline constexpr int32_t kChartWindow = 9;
inline constexpr const char* kChartDriver = "/driver/image/classwin";

inline std::vector<int32_t>& ShownMessages() {
    static std::vector<int32_t> messages;
    return messages;
}

class ChartClassTest : public CategoryChartTest {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        CategoryChartTest::SetUp();
        ReleaseChart();  // the chart class makes its own context
        ShownMessages().clear();
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) {
            return w == kChartWindow ? std::string(kChartDriver) : std::string();
        };
        hooks.showMessage = [](render::WindowId, int32_t id) { ShownMessages().push_back(id); };
        render::SetWindowHooks(hooks);
        gfx::CreateSegment(std::string(kChartDriver) + "/chart");
        scene::SetDialogRunner(&runner);
    }
    void TearDown() override {
        delete chart;
        chart = nullptr;
        scene::SetDialogRunner(nullptr);
        render::SetWindowHooks({});
        CategoryChartTest::TearDown();
        gfx::ResetSystem();
    }
    // Loads the table and builds a chart of the type on it.
    void BuildChart(const TableSpec& table, render::ChartType type) {
        Load(table);
        delete chart;
        chart = scene::MakeChart<CategoryChart>(type, kChartWindow, "class");
        ASSERT_NE(chart, nullptr);
        chart->Build();
        ASSERT_NE(chart->GetPlot(), nullptr);
    }
    // Loads data set n of the sample host data file.
    void LoadSample(int32_t n) {
        const std::vector<support::DataSet> sets = support::SampleDataSets();
        const std::string path = samples_.File("sample" + std::to_string(n) + ".hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet(sets[n - 1]).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }
    void BuildSample(int32_t n, render::ChartType type) {
        LoadSample(n);
        delete chart;
        chart = scene::MakeChart<CategoryChart>(type, kChartWindow, "sample");
        ASSERT_NE(chart, nullptr);
        chart->Build();
    }
    static TableSpec Series(int16_t code, int32_t count, int32_t categories) {
        std::vector<SeriesSpec> series;
        for (int32_t s = 0; s < count; ++s) {
            SeriesSpec one{"s" + std::to_string(s), code, {}};
            for (int32_t c = 0; c < categories; ++c) one.values.push_back(1.0 + c + s);
            series.push_back(one);
        }
        return Table(series);
    }
    render::ChartType Type() const { return chart->GetContext()->header->chartType; }
    render::CategoryTypeBlockRec& Block() const { return chart->GetContext()->typeBlock->category; }
    CategoryPlot& Plot() const { return *chart->GetPlot(); }

    CategoryChart* chart = nullptr;
    scene::ScriptedDialogRunner runner;
    support::ScratchFolder samples_;
};

constexpr int16_t kLine = 21, kArea = 22, kBar = 23;

}  // namespace charts::category::testing
