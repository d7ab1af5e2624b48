// A paired-line, range-bar, I-beam or boxplot chart object over a loaded data set: the chart
// class on a fresh graphics tree with a driver segment for its window, a scripted dialog runner
// and the messages it showed.
#pragma once

#include <string>
#include <vector>

#include "charts/category/category_chart.h"
#include "charts/category/range_chart_classes.h"
#include "group_fixture.h"
#include "platform/graphics/segments.h"
#include "render/window_hooks.h"
#include "scene/chart_classes.h"
#include "scene/dialog_runner.h"
#include "scene/range_dialog_requests.h"
#include "support/sample_host_data.h"

namespace charts::category::testing {

inline constexpr int32_t kRangeWindow = 9;
inline constexpr const char* kRangeDriver = "/driver/image/rangewin";

inline std::vector<int32_t>& RangeMessages() {
    static std::vector<int32_t> messages;
    return messages;
}

class RangeChartTest : public GroupChartTest {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        GroupChartTest::SetUp();
        ReleaseChart();  // the chart class makes its own context
        RangeMessages().clear();
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) {
            return w == kRangeWindow ? std::string(kRangeDriver) : std::string();
        };
        hooks.showMessage = [](render::WindowId, int32_t id) { RangeMessages().push_back(id); };
        render::SetWindowHooks(hooks);
        gfx::CreateSegment(std::string(kRangeDriver) + "/chart");
        scene::SetDialogRunner(&runner);
        // A pie changes into these charts through the class table.
        RegisterCategoryChartClasses();
        RegisterRangeChartClasses();
    }
    void TearDown() override {
        delete chart;
        chart = nullptr;
        scene::SetDialogRunner(nullptr);
        scene::ClearChartClasses();
        render::SetWindowHooks({});
        GroupChartTest::TearDown();
        gfx::ResetSystem();
    }
    // Loads data set n of the sample host data file.
    void LoadSample(int32_t n) {
        const std::vector<support::DataSet> sets = support::SampleDataSets();
        const std::string path = files_.File("sample" + std::to_string(n) + ".hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet(sets[n - 1]).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }
    // A chart of class T built over what is loaded.
    template <class T, class... Args>
    T* Make(Args... args) {
        delete chart;
        T* made = scene::MakeChart<T>(args..., kRangeWindow, "range");
        chart = made;
        if (made) made->Build();
        return made;
    }
    // Answers a scripted OK for each id (with what the dialog was given).
    void AnswerOk(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids) runner.Script(id, 1);
    }
    // Replaces the chart by a conversion's answer when it is a new chart.
    scene::Chart* Change(int16_t family, int16_t subtype) {
        scene::Chart* answer = chart->ChangeType(family, subtype);
        if (answer && answer != chart) {
            delete chart;
            chart = answer;
        }
        return answer;
    }
    render::ChartType Type() const { return chart->GetContext()->header->chartType; }
    render::CategoryTypeBlockRec& Block() const { return chart->GetContext()->typeBlock->category; }

    scene::Chart* chart = nullptr;
    scene::ScriptedDialogRunner runner;
};

}  // namespace charts::category::testing
