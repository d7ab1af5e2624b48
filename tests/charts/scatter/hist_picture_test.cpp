// Whole histograms through the engine's passes: reference pictures under tests/golden/ (a
// normal curve with the statistics block; bar labels in boxes), the notices of the normal
// curve and the statistics texts.
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <utility>

#include "charts/scatter/hist_driver_internal.h"
#include "charts/scatter/hist_intervals_internal.h"
#include "charts/scatter/hist_records.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/graphics/view_queries.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/chart_type.h"
#include "render/style_apply.h"
#include "support/picture_compare.h"
#include "util/memory.h"
#include "scatter_fixture.h"

namespace charts::scatter::testing {
namespace {

constexpr int32_t kWidth = 1000, kHeight = 600;
constexpr render::WindowId kWindow = 8;
constexpr const char* kPictureDriver = "/driver/image/histpicture";

using HistEdit = void (*)(render::ChartContextRec&);

class HistPicture : public ScatterFixture {
protected:
    void SetUp() override {
        ScatterFixture::SetUp();
        gfx::CloseSegment();
        setUpOnLoad = false;
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kWindow ? std::string(kPictureDriver) : std::string(); };
        hooks.getChartAspectRatio = [] { return static_cast<float>(kWidth) / kHeight; };
        render::SetWindowHooks(hooks);
        HistInstallHooks();
        gfx::OpenSegment("/chart");  // closed again by the fixture
    }
    // A histogram data set of the values (weights when given), the normal curve on or off.
    void LoadValues(const std::vector<double>& values, bool curve, const std::vector<double>& weights = {}) {
        std::vector<support::Record> r = {rec::ChartKind(5), rec::XScaleSetting(1), rec::SystemMissing(-99),
                                          rec::Title1("Reaction times"), rec::RowTitle("Time (ms)")};
        if (curve) r.push_back(rec::ItemType(8));
        for (double v : values) r.push_back(rec::Point(1, v, 0));
        if (!weights.empty()) {
            r.push_back(rec::CaseWeightLabel(1, "Count"));
            for (size_t i = 0; i < weights.size(); ++i) r.push_back(rec::CaseWeight(static_cast<int32_t>(i + 1), weights[i]));
        }
        r.push_back(rec::EndOfDataSet());
        LoadPoints(r, true);
    }
    // Draws the current data set as a new histogram (the edit after the compute pass), into
    // NAME.png, compared with its reference unless the name is empty.
    void Draw(const std::string& name, HistEdit edit = nullptr) {
        const std::string out = files.File((name.empty() ? "hist" : name) + ".png");
        ASSERT_TRUE(gfx::BindImageDriver(kPictureDriver, out, width, height));
        render::ChartContextRec* c = render::ChartContextAlloc(0);
        ASSERT_NE(c, nullptr);
        c->header->chartType = render::ChartType::Histogram;
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c->options->colorTable);
        render::FontTableFindOrAddDefault(&c->options->fontTable);
        // Texts keep their share of a 1000 x 600 picture in the largest such picture that fits.
        c->options->textSizeFactor = std::min(width / 1000.0f, height / 600.0f);
        render::SegResetWindowView(kWindow);
        render::SegSetChartCamera(kWindow, static_cast<float>(width) / height);
        render::SegOpenChart(kWindow);
        render::ColorMapWrite(std::string(kPictureDriver) + "/chart", c->options->colorTable);
        g_edit = edit;
        HistRunNewChart(*c);
        if (edit && c->header->errorCode == 0) {
            edit(*c);
            c->header->passCode = render::kPassPrepare;
            if (HistRunPhase(*c) == 0) {
                c->header->passCode = render::kPassDraw;
                HistRunPhase(*c);
            }
        }
        error = c->header->errorCode;
        notice = c->header->noticeCode;
        statistics = Texts(c->typeBlock->hist.statsKey);
        legendTitle = Texts(c->legend->titleKey);
        render::SegFinishChart(*c);
        HistFreeArrays(c->typeBlock->hist);
        render::ChartContextFree(c);
        ASSERT_TRUE(gfx::UpdateDisplay());
        drawn = gfx::ComputeDrawnTexts(kPictureDriver);
        if (name.empty()) return;
        EXPECT_TRUE(support::MatchesGolden(out, name)) << name;
    }
    static std::vector<std::string> Texts(int32_t key) {
        std::vector<std::string> out;
        if (key == 0) return out;
        for (int32_t k : Items(key, "text")) {
            gfx::Point p{};
            std::string t;
            if (gfx::ShowText(k, &p, &t)) out.push_back(t);
        }
        return out;
    }
    static inline HistEdit g_edit = nullptr;
    int32_t width = kWidth, height = kHeight;  // the picture's size
    std::vector<gfx::DrawnText> drawn;           // the texts the last picture drew
    int32_t error = -1, notice = -1;
    std::vector<std::string> statistics, legendTitle;
};

std::vector<double> ReactionTimes() {
    std::vector<double> v;
    for (int i = 0; i < 150; ++i) {
        // A sum of three uniform-looking steps: roughly normal around 300.
        const double a = std::fmod(i * 0.618034, 1.0), b = std::fmod(i * 0.414214, 1.0),
                     c = std::fmod(i * 0.732051, 1.0);
        v.push_back(std::round(300 + 60 * (a + b + c - 1.5)));
    }
    return v;
}

TEST_F(HistPicture, NormalCurveOverTheBarsAndTheStatistics) {
    LoadValues(ReactionTimes(), true);
    Draw("hist_curve_statistics");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(notice, 0);
    ASSERT_EQ(statistics.size(), 3u);
    EXPECT_EQ(statistics[0], "N = 150");  // a count of cases is a whole number
    EXPECT_EQ(statistics[1].rfind("Mean = ", 0), 0u) << statistics[1];
    EXPECT_EQ(statistics[2].rfind("Std. dev. = ", 0), 0u) << statistics[2];
}

// Gives the legend a title of more than the 20 characters the statistics block shows.
void SetLegendTitle(render::ChartContextRec& c) {
    const char* title = "Reaction times of the first group";
    render::LegendRec& lg = *c.legend;
    util::MemFree(lg.titleText);
    lg.titleText = static_cast<char*>(util::MemAlloc(std::strlen(title) + 1));
    ASSERT_NE(lg.titleText, nullptr);
    std::strcpy(lg.titleText, title);
    lg.titleLength = static_cast<int32_t>(std::strlen(title));
    c.typeBlock->hist.statsState = render::kStateToDraw;
}

// The legend's title heads the statistics block, cut to its first 20 characters.
TEST_F(HistPicture, TheLegendTitleHeadsTheStatistics) {
    LoadValues(ReactionTimes(), true);
    Draw("", &SetLegendTitle);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(statistics.size(), 3u);
    ASSERT_EQ(legendTitle.size(), 1u);
    EXPECT_EQ(legendTitle[0], "Reaction times of th");
}

// At every size and shape every text (the legend's title and the statistics, the interval
// labels of a plot narrowed for them) stands inside the picture and clear of the others.
class HistTitledPicture : public HistPicture, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

TEST_P(HistTitledPicture, TheLegendTitleStaysInsideAndApart) {
    std::tie(width, height) = GetParam();
    LoadValues(ReactionTimes(), true);
    Draw("", &SetLegendTitle);
    ASSERT_EQ(legendTitle.size(), 1u);
    ASSERT_FALSE(drawn.empty());
    for (size_t i = 0; i < drawn.size(); ++i) {
        const gfx::DrawnText& t = drawn[i];
        EXPECT_TRUE(t.left >= -1 && t.top >= -1 && t.right <= width + 1 && t.bottom <= height + 1)
            << t.text << " (" << t.left << ", " << t.top << ") - (" << t.right << ", " << t.bottom << ")";
        for (size_t j = 0; j < i; ++j) {
            const gfx::DrawnText& u = drawn[j];
            const double x = std::min(t.right, u.right) - std::max(t.left, u.left);
            const double y = std::min(t.bottom, u.bottom) - std::max(t.top, u.top);
            EXPECT_FALSE(x > 2 && y > 2) << t.text << " over " << u.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HistTitledPicture,
                         ::testing::Values(std::pair{1000, 600}, std::pair{400, 300}, std::pair{1600, 600},
                                           std::pair{600, 900}, std::pair{300, 800}));

TEST_F(HistPicture, BarLabelsInBoxes) {
    LoadValues(ReactionTimes(), false);
    Draw("hist_bar_labels", [](render::ChartContextRec& c) {
        render::HistTypeBlockRec& b = c.typeBlock->hist;
        b.showBarLabels = b.showLabelBoxes = 1;
        b.barLabelState = b.labelBoxState = render::kStateToDraw;
    });
    EXPECT_EQ(error, 0);
    // The first bar, too short to hold its count, has it above its end.
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const gfx::DrawnText& t) { return t.text == "1"; }));
}

TEST_F(HistPicture, CurveNoticesAndAMissingDeviation) {
    LoadValues({42}, true);  // one case: no deviation
    Draw("");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(notice, kNoticeNoDeviation);
    ASSERT_EQ(statistics.size(), 3u);
    EXPECT_EQ(statistics[2], "Std. dev. = .");
    std::vector<double> far;
    for (int i = 0; i < 20; ++i) far.push_back(1e9 + 100 * std::sin(i));
    LoadValues(far, true);  // sd against the mean below 1e-6
    Draw("");
    EXPECT_EQ(error, 0);
    EXPECT_EQ(notice, kNoticeNarrowCurve);
    std::vector<double> centred;
    for (int i = -10; i <= 10; ++i) centred.push_back(i * 0.3);
    LoadValues(centred, true);  // a mean of exactly 0 draws the curve
    Draw("");
    EXPECT_EQ(notice, 0);
}

// A chart built for a chart file computes once with the axis states at 1, so that the ends its
// file brings stand; the flag is cleared, and the next compute pass recomputes.
TEST_F(HistPicture, TheFromFileFlagIsReadByOneComputePass) {
    LoadValues({1, 2, 3, 4}, false);
    render::ChartContextRec* c = render::ChartContextAlloc(0);
    ASSERT_NE(c, nullptr);
    c->header->chartType = render::ChartType::Histogram;
    c->fromFile = 1;
    for (int32_t expected : {render::kStateToDraw, render::kStateRecompute}) {
        SCOPED_TRACE(expected);
        c->header->passCode = render::kPassCompute;
        ASSERT_EQ(HistRunPhase(*c), 0);
        EXPECT_EQ(c->fromFile, 0);
        EXPECT_EQ(c->histAxis->rangestate, expected);
        EXPECT_EQ(c->histAxis->modestate, expected);
        EXPECT_EQ(c->histAxis->formatstate, expected);
        EXPECT_EQ(c->histAxis->factorstate, render::kStateRecompute);
        EXPECT_EQ(c->typeBlock->hist.scaleState, expected);
    }
    HistFreeArrays(c->typeBlock->hist);
    render::ChartContextFree(c);
}

TEST_F(HistPicture, BadInputGivesAnError) {
    LoadValues({-99, -99, -99}, true);  // every value missing
    Draw("");
    EXPECT_EQ(error, kHistErrorData);
    LoadValues({1, 2, 3, 4}, false);
    Draw("", [](render::ChartContextRec& c) {  // a stored fixed count of 0
        c.histAxis->intervalmode = kIntervalsFixedCount;
        c.typeBlock->hist.intervalCount = 0;
        c.typeBlock->hist.plotState = render::kStateRecompute;
    });
    EXPECT_EQ(error, kHistErrorData);
    Draw("", [](render::ChartContextRec& c) {  // a fixed width of 0
        c.histAxis->intervalmode = kIntervalsFixedWidth;
        c.typeBlock->hist.intervalWidth = 0;
        c.typeBlock->hist.plotState = render::kStateRecompute;
    });
    EXPECT_EQ(error, kHistErrorData);
    Draw("", [](render::ChartContextRec& c) {  // stored intervals without bounds
        c.histAxis->intervalmode = kIntervalsStored;
        HistFreeArrays(c.typeBlock->hist);
        c.typeBlock->hist.boundsCapacity = 0;
        c.typeBlock->hist.plotState = render::kStateRecompute;
    });
    EXPECT_EQ(error, kHistErrorData);
}

}  // namespace
}  // namespace charts::scatter::testing
