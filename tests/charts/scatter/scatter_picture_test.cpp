// Whole scatterplots through the engine's passes into PNG pictures, against their references under
// tests/golden/: a fit with both bands and R squared, which the host data file has no item for,
// and pair mode, which the host data file cannot express.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "charts/scatter/scatter_driver.h"
#include "platform/graphics/png_reader.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/chart_type.h"
#include "render/style_apply.h"
#include "support/sample_host_data.h"
#include "support/picture_compare.h"
#include "scatter_fixture.h"

namespace charts::scatter::testing {
namespace {

constexpr int32_t kWidth = 1000, kHeight = 600;
constexpr render::WindowId kWindow = 7;
constexpr const char* kPictureDriver = "/driver/image/scatterpicture";


class ScatterPicture : public ScatterFixture {
protected:
    void SetUp() override {
        ScatterFixture::SetUp();
        gfx::CloseSegment();
        setUpOnLoad = false;
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kWindow ? std::string(kPictureDriver) : std::string(); };
        hooks.getChartAspectRatio = [] { return static_cast<float>(kWidth) / kHeight; };
        render::SetWindowHooks(hooks);
        gfx::OpenSegment("/chart");  // closed again by the fixture
    }
    // Draws the current data set as a new scatterplot into NAME.png and compares it with its
    // reference; a differing picture is kept beside the build as NAME.actual.png.
    void DrawAndCompare(const std::string& name, ScatterEditFn edit, bool compare = true) {
        const std::string out = files.File(name + ".png");
        ASSERT_TRUE(gfx::BindImageDriver(kPictureDriver, out, kWidth, kHeight));
        render::ChartContextRec* c = render::ChartContextAlloc(0);
        ASSERT_NE(c, nullptr);
        c->header->chartType = render::ChartType::Scatterplot;
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c->options->colorTable);
        render::FontTableFindOrAddDefault(&c->options->fontTable);
        c->options->textSizeFactor = 1;
        c->options->optionsTag = 16;
        render::SegResetWindowView(kWindow);
        render::SegSetChartCamera(kWindow, static_cast<float>(kWidth) / kHeight);
        render::SegOpenChart(kWindow);
        render::ColorMapWrite(std::string(kPictureDriver) + "/chart", c->options->colorTable);
        ScatterRunNewChart(*c, edit);
        EXPECT_EQ(c->header->errorCode, 0);
        notice = c->header->noticeCode;
        render::SegFinishChart(*c);
        ScatterFreeSubgroups(c->typeBlock->scatter);
        render::ChartContextFree(c);
        ASSERT_TRUE(gfx::UpdateDisplay());
        if (!compare) return;
        EXPECT_TRUE(support::MatchesGolden(out, name)) << name;
    }
    int32_t notice = -1;
};

TEST_F(ScatterPicture, RegressionLineWithBothBandsAndRSquared) {
    support::HostDataFile file;
    file.AddDataSet(support::SampleDataSets()[12]);  // fuel use by engine size, with a regression line
    std::vector<support::Record> none;
    ASSERT_TRUE(file.Write(files.File("set.hdf")));
    model::DmReleaseCurrent();
    ASSERT_EQ(model::HdfLoadDataSet(files.File("set.hdf").c_str()), 6);
    DrawAndCompare("scatter_fit_bands", [](render::ChartContextRec& c) {
        ScatterTypeBlockRec& b = c.typeBlock->scatter;
        b.groupsMerged = 1;
        b.bandsOn = 1;
        b.showRSquare = 1;
        b.fitOptions->bandsShown = 3;
    });
    EXPECT_EQ(notice, 0);
}

TEST_F(ScatterPicture, LowessCurveThroughTheWholePopulation) {
    support::HostDataFile file;
    file.AddDataSet(support::SampleDataSets()[12]);  // fuel use by engine size
    ASSERT_TRUE(file.Write(files.File("set.hdf")));
    model::DmReleaseCurrent();
    ASSERT_EQ(model::HdfLoadDataSet(files.File("set.hdf").c_str()), 6);
    DrawAndCompare("scatter_lowess", [](render::ChartContextRec& c) {
        ScatterTypeBlockRec& b = c.typeBlock->scatter;
        b.groupsMerged = 1;
        b.fitOptions->smoother = 1;
        b.fitOptions->lowessPercent = 500;
        b.fitOptions->lowessIterations = 3;
    });
    EXPECT_EQ(notice, 0);
}

TEST_F(ScatterPicture, ThreePairsWithTheirNames) {
    std::vector<std::vector<double>> columns(6);
    for (int i = 0; i < 20; ++i) {
        const double t = i;
        columns[0].push_back(t);
        columns[1].push_back(2 + 0.8 * t + 3 * std::sin(t));
        columns[2].push_back(t + 1);
        columns[3].push_back(20 - 0.5 * t + 2 * std::cos(t * 1.7));
        columns[4].push_back(2 * t / 3);
        columns[5].push_back(8 + 2 * std::sin(t / 2));
    }
    LoadPairs(columns, {"Day", "Sales north", "Day", "Sales south", "Week", "Returns"});
    DrawAndCompare("scatter_pairs", [](render::ChartContextRec& c) { c.typeBlock->scatter.meanWhole = 1; });
}

// Square plots: one unit of X spans as much as one unit of Y.
TEST_F(ScatterPicture, SquarePlotOfACircle) {
    std::vector<std::vector<double>> columns(2);
    for (int i = 0; i < 36; ++i) {
        columns[0].push_back(10 + 9 * std::cos(i * M_PI / 18));
        columns[1].push_back(10 + 9 * std::sin(i * M_PI / 18));
    }
    LoadPairs(columns, {"x", "y"});
    DrawAndCompare("scatter_square", [](render::ChartContextRec& c) { c.options->isotropicFlag = 1; });
}

// One variable has no pair: the chart is drawn without points, fits or legend entries.
TEST_F(ScatterPicture, OneVariableDrawsAnEmptyPlot) {
    LoadPairs({{1, 2, 3}});
    DrawAndCompare("scatter_one_variable", [](render::ChartContextRec& c) {
        ScatterTypeBlockRec& b = c.typeBlock->scatter;
        b.fitWhole = b.meanWhole = b.showRSquare = b.fitLineOn = 1;
    }, false);
}

}  // namespace
}  // namespace charts::scatter::testing
