// The plot-options dialog (7124) opened on a bar chart with a category left out (as the variables
// dialog 7141 allows), closed with OK and with Cancel: the chart keeps its categories and every
// item is freed once (the sanitizer build checks the last part).
#include <gtest/gtest.h>

#include <string>

#include "charts/category/category_chart.h"
#include "host/chart_render.h"
#include "host/chart_view.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/dialog_user.h"
#include "support/scratch_folder.h"
#include "support/table_data_set.h"

namespace {

using charts::category::CategoryChart;
using charts::category::SelectionLists;

class PlotOptionsLeftOut : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work_.Path());
        hostsvc::SetSettingsFolder(settings_.Path());
        settings_.Write(hostsvc::kApplicationIni, "[Options 100]\n131=1\n");
        path_ = files_.File("bars.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet(support::TableDataSet("Bars", 2, 3, 4, 1)).Write(path_));
        toolkit::ClearDialogScripts();
    }
    void TearDown() override {
        toolkit::ClearDialogScripts();
        hostsvc::SetSettingsFolder("");
        hostsvc::SetWorkDir("");
    }
    support::ScratchFolder work_, settings_, files_;
    std::string path_;
};

// The categories the chart shows.
int32_t ShownCategories(CategoryChart& chart) {
    SelectionLists selected, remaining;
    chart.SplitSelection(selected, remaining);
    return selected.categories.Count();
}

TEST_F(PlotOptionsLeftOut, OkAndCancelKeepTheChartsCategories) {
    for (const char* close : {"click 1\n", "click 2\n"}) {
        SCOPED_TRACE(close);
        host::RenderRequest r;
        r.file = path_;
        r.output = files_.File("bars.png");
        r.writePicture = false;
        r.afterDraw = [&](host::ChartView& view) {
            auto* chart = dynamic_cast<CategoryChart*>(view.GetChart());
            if (!chart) return false;
            SelectionLists selected, remaining;
            chart->SplitSelection(selected, remaining);
            EXPECT_EQ(selected.categories.Count(), 4);
            scene::DataItemListIter it(selected.categories);
            it.Last();
            delete it.Remove();  // the fourth category left out
            chart->ApplySelection(selected);
            chart->Rebuild();
            EXPECT_EQ(ShownCategories(*chart), 3);
            std::string error;
            EXPECT_TRUE(toolkit::LoadDialogScript(std::string("DIALOG 7124\n") + close, &error)) << error;
            chart->EditPlotOptions();
            EXPECT_EQ(toolkit::PendingScriptRuns(), 0) << "dialog 7124 was not opened";
            EXPECT_TRUE(toolkit::ScriptFailures().empty());
            EXPECT_EQ(ShownCategories(*chart), 3);
            // Opened a second time on the same chart: the items the first run moved are still whole.
            EXPECT_TRUE(toolkit::LoadDialogScript(std::string("DIALOG 7124\n") + close, &error)) << error;
            chart->EditPlotOptions();
            EXPECT_EQ(ShownCategories(*chart), 3);
            return true;
        };
        EXPECT_EQ(host::RenderDataSet(r, "test"), 0);
    }
}

}  // namespace
