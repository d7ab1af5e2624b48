// Whole scatterplots through the engine's passes into PNG pictures, against their references under
// tests/golden/: a fit with both bands and R squared, which the host data file has no item for,
// and pair mode, which the host data file cannot express.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "charts/scatter/scatter_driver_internal.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/graphics/tree_dump_internal.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/chart_type.h"
#include "render/style_apply.h"
#include "util/memory.h"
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

namespace charts::scatter::testing {
namespace {

// The numbers after `label` on the dump line that starts with it at `from` or later.
std::vector<double> Numbers(const std::string& dump, const std::string& label, size_t from) {
    std::vector<double> out;
    const size_t at = dump.find(label, from);
    if (at == std::string::npos) return out;
    std::istringstream line(dump.substr(at + label.size(), dump.find('\n', at) - at - label.size()));
    for (double v; line >> v;) out.push_back(v);
    return out;
}

// The legend's body and title are sub-windows of the legend column: frame off, pattern clear,
// a window placed inside the column's camera and a camera stretched over the same box, so that
// what they hold stays where it was laid out.
TEST_F(ScatterPicture, TheLegendsBodyAndTitleAreSubWindowsOfTheColumn) {
    std::vector<std::vector<double>> columns(4);
    for (int i = 0; i < 10; ++i) {
        columns[0].push_back(i);
        columns[1].push_back(2 * i);
        columns[2].push_back(i);
        columns[3].push_back(10 - i);
    }
    LoadPairs(columns, {"Day", "North", "Day", "South"});
    DrawAndCompare("scatter_legend_windows", [](render::ChartContextRec& c) {
        util::MemFree(c.legend->titleText);
        c.legend->titleText = static_cast<char*>(util::MemAlloc(8));
        std::memcpy(c.legend->titleText, "Regions", 8);
        c.legend->titleLength = 7;
    }, false);
    const std::string dump = gfx::DumpTree(std::string(kPictureDriver) + "/chart/Right", {false});
    const std::vector<double> column = Numbers(dump, "camera: volume stretched", 0);
    ASSERT_EQ(column.size(), 4u) << dump;
    for (const char* text : {"text \"North\"", "text \"Regions\""}) {
        SCOPED_TRACE(text);
        const size_t at = dump.find(text);
        ASSERT_NE(at, std::string::npos) << dump;
        const size_t segment = dump.rfind("  segment (nameless)", at);
        ASSERT_NE(segment, std::string::npos);
        const std::string own = dump.substr(segment, at - segment);
        EXPECT_NE(own.find("window frame: off"), std::string::npos) << own;
        EXPECT_NE(own.find("window pattern: \"clear\""), std::string::npos) << own;
        const std::vector<double> window = Numbers(dump, "window:", segment);
        const std::vector<double> box = Numbers(dump, "camera: volume stretched", segment);
        ASSERT_EQ(window.size(), 4u);
        ASSERT_EQ(box.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const double lo = column[i < 2 ? 0 : 2], hi = column[i < 2 ? 1 : 3];
            EXPECT_NEAR(window[i], 2 * (box[i] - lo) / (hi - lo) - 1, 1e-6) << i;
        }
        EXPECT_GT(box[1], box[0]);
        EXPECT_GT(box[3], box[2]);
        EXPECT_NEAR(box[1], column[1], 1e-3);  // both reach the column's right edge
    }
}

}  // namespace
}  // namespace charts::scatter::testing
