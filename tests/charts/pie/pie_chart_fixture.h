// A pie chart class over the pie fixture's data: a window whose driver segment holds the chart
// segment, the window's messages recorded, and a scripted dialog runner.
#pragma once

#include <memory>

#include "charts/pie/pie_chart.h"
#include "pie_fixture.h"
#include "render/window_hooks.h"
#include "scene/dialog_runner.h"

namespace charts::pie::testing {

inline constexpr int32_t kPieWindow = 12;
inline constexpr const char* kPieDriver = "/driver/image/piechart";

// Messages the window showed at once and kept for its next update.
struct WindowMessages {
    std::vector<int32_t> shown, pending;
};
inline WindowMessages& Messages() {
    static WindowMessages m;
    return m;
}

class PieClassTest : public PieChartTest {
public:
    void SetUp() override {
        chartPath_ = std::string(kPieDriver) + "/chart";
        PieChartTest::SetUp();
        Messages() = {};
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kPieWindow ? std::string(kPieDriver) : std::string(); };
        hooks.showMessage = [](render::WindowId, int32_t id) { Messages().shown.push_back(id); };
        hooks.setPendingMessage = [](render::WindowId, int32_t id) { Messages().pending.push_back(id); };
        hooks.getScale = [](render::WindowId) { return 1.0f; };
        render::SetWindowHooks(hooks);
        scene::SetDialogRunner(&dialogs_);
    }
    void TearDown() override {
        pie_.reset();
        scene::SetDialogRunner(nullptr);
        render::SetWindowHooks({});
        PieChartTest::TearDown();
    }

    // Two series over named cases; kNoValue writes no cell.
    void LoadTwo(const std::vector<double>& first, const std::vector<double>& second) {
        namespace rec = support::rec;
        const int32_t n = static_cast<int32_t>(first.size());
        std::vector<support::Record> r = {rec::ChartKind(1),  rec::SeriesCount(2), rec::RowCount(n),
                                          rec::SystemMissing(kSystemMissing), rec::XScaleSetting(0),
                                          rec::SeriesDescriptor(1, 1), rec::SeriesDescriptor(2, 1),
                                          rec::ColumnLabel(1, "First"), rec::ColumnLabel(2, "Second")};
        for (int32_t c = 0; c < n; ++c) {
            r.push_back(rec::RowLabel(c + 1, "c" + std::to_string(c)));
            if (!std::isnan(first[c])) r.push_back(rec::Cell(c + 1, 1, first[c]));
            if (!std::isnan(second[c])) r.push_back(rec::Cell(c + 1, 2, second[c]));
        }
        r.push_back(rec::EndOfDataSet());
        const std::string path = scratch_.File("two.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, r}).Write(path));
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }

    // A pie of the current data, built and drawn.
    PieChart& Pie(int16_t subtype = 0) {
        pie_.reset(MakePieChart(subtype, kPieWindow, "pie"));
        EXPECT_NE(pie_, nullptr);
        pie_->Build();
        pie_->Draw();
        return *pie_;
    }
    PieTypeBlockRec& PB() { return pie_->GetContext()->typeBlock->pie; }
    PiePlot& Plot() { return *pie_->GetPlot(); }
    // The polygon of a slice's wedge in the chart's own block.
    std::vector<std::vector<double>> WedgeOf(int32_t slice) {
        const std::vector<std::string> p = Geometry(DumpOf(PB().slice_keys[slice]), "polygon");
        return p.empty() ? std::vector<std::vector<double>>{} : Points(p[0]);
    }
    std::string ChartDump() {
        gfx::DumpOptions options;
        options.keys = false;
        return gfx::DumpTree(chartPath_, options);
    }
    // Empties the chart segment for another drawing.
    void ClearChartSegment() {
        gfx::CloseSegment();
        gfx::DeleteSegment(chartPath_);
        gfx::OpenSegment(chartPath_);
        gfx::SetCameraByVolume("stretched", 0, 16666.666f, 0, 10000);
        render::ColorMapWrite(chartPath_, C().options->colorTable);
    }

    struct ChartDeleter {
        void operator()(scene::Chart* c) const { delete c; }
    };
    std::unique_ptr<PieChart, ChartDeleter> pie_;
    scene::ScriptedDialogRunner dialogs_;

private:
    support::ScratchFolder scratch_;
};

}  // namespace charts::pie::testing
