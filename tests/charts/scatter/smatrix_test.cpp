// The scatterplot matrix through its passes: the grid, the diagonal names, the axes outside the
// grid, the legend of subgroups, the tick positions and bad input; a reference picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charts/scatter/smatrix_builder_internal.h"
#include "charts/scatter/smatrix_labels_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/chart_type.h"
#include "render/style_apply.h"
#include "support/picture_compare.h"
#include "scatter_fixture.h"

namespace charts::scatter::testing {
namespace {

constexpr render::WindowId kWindow = 9;
constexpr const char* kPictureDriver = "/driver/image/matrixpicture";

using MatrixEdit = void (*)(render::ChartContextRec&);

int g_width = 1000, g_height = 600;

class Smatrix : public ScatterFixture {
protected:
    void SetUp() override {
        ScatterFixture::SetUp();
        gfx::CloseSegment();
        setUpOnLoad = false;
        render::WindowHooks hooks;
        hooks.getDriverPath = [](render::WindowId w) { return w == kWindow ? std::string(kPictureDriver) : std::string(); };
        hooks.getChartAspectRatio = [] { return static_cast<float>(g_width) / g_height; };
        render::SetWindowHooks(hooks);
        gfx::OpenSegment("/chart");
    }
    void TearDown() override {
        g_width = 1000, g_height = 600;
        ScatterFixture::TearDown();
    }
    // A matrix of the variables (columns of values by case), every variable selected as a row
    // and as a column; with a control column its values 0.. name the subgroups.
    void LoadVariables(const std::vector<std::vector<double>>& variables, const std::vector<std::string>& names,
                       const std::vector<double>& control = {}) {
        model::DmReleaseCurrent();
        const int32_t rows = static_cast<int32_t>(variables[0].size());
        const int32_t n = static_cast<int32_t>(variables.size());
        const int32_t cols = n + (control.empty() ? 0 : 1);
        model::DataMatrix* m = model::DataMatrix::Create(rows, cols);
        ASSERT_NE(m, nullptr);
        m->systemMissing = -99;
        for (int32_t c = 0; c < cols; ++c)
            for (int32_t r = 0; r < rows; ++r) {
                double v = c < n ? variables[c][r] : control[r];
                ASSERT_EQ(model::DataMatrix::SetValue(m, &v, model::kDataTypeNumeric, r, c), model::kStatusDone);
            }
        for (int32_t c = 0; c < n; ++c) {
            model::DataMatrix::SetColumnLabel(m, names[c].c_str(), c);
            model::DataMatrix::AddXVariable(m, c);
            model::DataMatrix::AddYVariable(m, c);
        }
        if (!control.empty()) {
            model::DataMatrix::SetColumnLabel(m, "Site", n);
            model::DataMatrix::SetControlStatus(m, 2);
            model::DataMatrix::SetControlVariable(m, n);
            model::DataMatrix::SetControlCategoryCount(m, 3);
            const char* sites[] = {"North", "Centre", "South"};
            for (int32_t k = 0; k < 3; ++k) model::DataMatrix::SetControlCategory(m, k, k, sites[k]);
        }
        model::DmSetCurrentMatrix(m);
    }
    // Draws the current matrix as a new chart (the edit after the compute pass) into NAME.png.
    void Draw(const std::string& name, MatrixEdit edit = nullptr) {
        const std::string out = files.File(name + ".png");
        ASSERT_TRUE(gfx::BindImageDriver(kPictureDriver, out, g_width, g_height));
        context = render::ChartContextAlloc(0);
        ASSERT_NE(context, nullptr);
        render::ChartContextRec& c = *context;
        c.header->chartType = render::ChartType::ScatterMatrix;
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
        render::FontTableFindOrAddDefault(&c.options->fontTable);
        c.options->textSizeFactor = 1;
        render::SegResetWindowView(kWindow);
        render::SegSetChartCamera(kWindow, static_cast<float>(g_width) / g_height);
        render::SegOpenChart(kWindow);
        render::ColorMapWrite(std::string(kPictureDriver) + "/chart", c.options->colorTable);
        c.header->passCode = render::kPassCompute;
        SmatrixRunPhase(c);
        if (c.header->errorCode == 0) {
            if (edit) edit(c);
            c.header->passCode = render::kPassPrepare;
            SmatrixRunPhase(c);
            c.header->passCode = render::kPassDraw;
            SmatrixRunPhase(c);
        }
        error = c.header->errorCode;
        chartPath = std::string(kPictureDriver) + "/chart";
    }
    void Finish(const std::string& name, bool compare) {
        render::SegFinishChart(*context);
        ASSERT_TRUE(gfx::UpdateDisplay());
        SmatrixFree(context->typeBlock->smatrix);
        render::ChartContextFree(context);
        context = nullptr;
        if (compare) {
            EXPECT_TRUE(support::MatchesGolden(files.File(name + ".png"), name)) << name;
        }
    }
    SmatrixTypeBlockRec& T() { return context->typeBlock->smatrix; }
    // The texts of a segment and its children, with their positions.
    static std::vector<std::pair<gfx::Point, std::string>> TextsUnder(int32_t key) {
        std::vector<std::pair<gfx::Point, std::string>> out;
        if (key == 0) return out;
        for (int32_t k : Items(key, "text")) {
            gfx::Point p{};
            std::string t;
            if (gfx::ShowText(k, &p, &t)) out.push_back({p, t});
        }
        return out;
    }
    render::ChartContextRec* context = nullptr;
    int32_t error = -1;
    std::string chartPath;
};

std::vector<std::vector<double>> ThreeVariables() {
    std::vector<std::vector<double>> v(3);
    for (int i = 0; i < 30; ++i) {
        v[0].push_back(10 + i);
        v[1].push_back(50 + 2 * i + 8 * std::sin(i));
        v[2].push_back(200 - 3 * i + 20 * std::cos(i * 0.7));
    }
    return v;
}

TEST_F(Smatrix, ThreeVariablesGiveAThreeByThreeGrid) {
    LoadVariables(ThreeVariables(), {"Age", "Height", "Pressure"});
    Draw("smatrix_three");
    ASSERT_EQ(error, 0);
    const int32_t n = 3;
    int32_t panels = 0, names = 0;
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) {
            const int32_t p = j * n + i;
            EXPECT_NE(T().panelKeys[p], 0);
            if (i != j) panels += Count(T().panels[p]->scatter.groups[1].markersKey, "marker") > 0 ? 1 : 0;
        }
    EXPECT_EQ(panels, 6);
    for (int32_t i = 0; i < n; ++i) {
        const auto texts = TextsUnder(T().nameKeys[i]);
        ASSERT_EQ(texts.size(), 1u);
        names += 1;
        // Left-aligned 250 inside the cell: the name starts right of the cell's left edge.
        EXPECT_GT(texts[0].first.x, 0);
    }
    EXPECT_EQ(names, 3);
    // The x axes below the bottom row, the y axes left of the first column: one label segment
    // each, at most n - 1 labels but in the last column and the top row (fewer where labels
    // would run together), every tick marked.
    for (int32_t i = 0; i < n; ++i) {
        const int32_t xLabels = Count(T().xAxes[i]->labsid, "text");
        const int32_t yLabels = Count(T().yAxes[i]->labsid, "text");
        EXPECT_LE(xLabels, i == n - 1 ? T().xAxes[i]->labcount : T().xAxes[i]->labcount - 1) << i;
        EXPECT_LE(yLabels, i == 0 ? T().yAxes[i]->labcount : T().yAxes[i]->labcount - 1) << i;
        EXPECT_GE(xLabels, 2) << i;
        EXPECT_GE(yLabels, 2) << i;
    }
    EXPECT_FALSE(gfx::SegmentExists(chartPath + "/Right"));
    Finish("smatrix_three", true);
}

TEST_F(Smatrix, LowerHalfAndHiddenNames) {
    LoadVariables(ThreeVariables(), {"Age", "Height", "Pressure"});
    Draw("smatrix_lower", [](render::ChartContextRec& c) {
        c.typeBlock->smatrix.lowerHalf = 1;
        c.typeBlock->smatrix.namesShown = 0;
    });
    ASSERT_EQ(error, 0);
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(T().panelKeys[j * 3 + i] != 0, i <= j) << i << j;
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(T().nameKeys[i], 0);
    Finish("smatrix_lower", false);
}

TEST_F(Smatrix, SubgroupsPutTheLegendInRight) {
    std::vector<std::vector<double>> v = ThreeVariables();
    v.push_back({});
    std::vector<double> control;
    for (int i = 0; i < 30; ++i) {
        v[3].push_back(5 + std::fmod(i * 1.7, 6.0));
        control.push_back(i % 3);
    }
    LoadVariables(v, {"Age", "Height", "Pressure", "Dose"}, control);
    Draw("smatrix_subgroups");
    ASSERT_EQ(error, 0);
    EXPECT_TRUE(gfx::SegmentExists(chartPath + "/Right"));
    {
        // Its own window right of the plot.
        gfx::SegmentScope right(chartPath + "/Right");
        double left = 0, rightEdge = 0, bottom = 0, top = 0;
        ASSERT_TRUE(gfx::ShowWindow(&left, &rightEdge, &bottom, &top));
        const render::PlotLayoutRec& l = *context->layout;
        EXPECT_NEAR(left, 2 * l.plotX1 / l.winX1 - 1, 1e-4);
        EXPECT_LT(rightEdge, 1);
        EXPECT_GT(bottom, -1);
        EXPECT_LT(top, 1);
    }
    Finish("smatrix_subgroups", true);
}

TEST_F(Smatrix, WideAndTallWindowsGiveACentredSquare) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1600, 500}, {500, 1000}}) {
        g_width = w, g_height = h;
        LoadVariables(ThreeVariables(), {"Age", "Height", "Pressure"});
        Draw("smatrix_" + std::to_string(w));
        ASSERT_EQ(error, 0);
        const render::PlotLayoutRec& l = *context->layout;
        EXPECT_NEAR(l.plotX1 - l.plotX0, l.plotY1 - l.plotY0, 1.0) << w;
        Finish("smatrix_" + std::to_string(w), false);
    }
}

TEST_F(Smatrix, ALogarithmicAxisShowsThreeLabels) {
    std::vector<std::vector<double>> v = ThreeVariables();
    for (double& x : v[0]) x = std::pow(10.0, x / 12);  // 6.8 .. 2.6e3
    LoadVariables(v, {"Dose", "Height", "Pressure"});
    Draw("smatrix_log", [](render::ChartContextRec& c) {
        render::ScaleAxisRec& a = *c.typeBlock->smatrix.xAxes[0];
        a.scaletype = 2;
        a.smin = 1, a.smax = 10000;
        a.labstate = a.labcontent = render::kStateRecompute;
    });
    ASSERT_EQ(error, 0);
    // Three kept ticks; of their labels, 100 and 1000 would touch, so one of them is left out.
    EXPECT_EQ(Count(T().xAxes[0]->labsid, "text"), 2);
    EXPECT_EQ(Count(T().xAxes[0]->ticksid, "line"), 3);
    Finish("smatrix_log", false);
}

// The prepare pass: an empty linear range is replaced from the data, a manual value outside the
// range is switched off, a hidden title stays hidden.
TEST_F(Smatrix, ThePreparePassChecksRangesAndManualValues) {
    LoadVariables(ThreeVariables(), {"Age", "Height", "Pressure"});
    Draw("smatrix_prepare", [](render::ChartContextRec& c) {
        render::ScaleAxisRec& x = *c.typeBlock->smatrix.xAxes[0];
        x.smin = x.smax = 5;
        x.typestate = render::kStateRecompute;
        render::HorizAxisRec& y = *c.typeBlock->smatrix.yAxes[1];
        y.refflag = 1, y.manualvalue = 1e6f;
        y.rangestate = render::kStateRecompute;
    });
    ASSERT_EQ(error, 0);
    const render::ScaleAxisRec& x = *T().xAxes[0];
    EXPECT_LE(x.smin, 10);  // the data run 10 .. 39
    EXPECT_GE(x.smax, 39);
    EXPECT_GT(x.labcount, 1);
    EXPECT_EQ(T().yAxes[1]->refflag, 0);
    EXPECT_EQ(T().yAxes[1]->ttllen, -1);
    Finish("smatrix_prepare", false);
}

// A shown title is drawn below its column or left of its row; a hidden one draws nothing.
TEST_F(Smatrix, ShownAxisTitlesAreDrawnOnce) {
    LoadVariables(ThreeVariables(), {"Age", "Height", "Pressure"});
    Draw("smatrix_titles", [](render::ChartContextRec& c) {
        for (render::ScaleAxisFields* a : {static_cast<render::ScaleAxisFields*>(c.typeBlock->smatrix.xAxes[1]),
                                           static_cast<render::ScaleAxisFields*>(c.typeBlock->smatrix.yAxes[2])}) {
            ASSERT_NE(a->ttltext, nullptr);
            std::strcpy(a->ttltext, "Title");
            a->ttllen = 5;
            a->ttlstate = render::kStateToDraw;
        }
    });
    ASSERT_EQ(error, 0);
    EXPECT_EQ(TextsUnder(T().xAxes[1]->ttlsid).size(), 1u);
    EXPECT_EQ(TextsUnder(T().yAxes[2]->ttlsid).size(), 1u);
    EXPECT_EQ(T().xAxes[1]->ttllen, 5);
    EXPECT_EQ(T().xAxes[0]->ttlsid, 0);
    EXPECT_EQ(T().xAxes[0]->ttllen, -1);
    Finish("smatrix_titles", false);
}

TEST_F(Smatrix, OneVariableIsRefused) {
    LoadVariables({{1, 2, 3}}, {"Only"});
    Draw("smatrix_one");
    EXPECT_EQ(error, 9);  // every compute error of the matrix is error 9
    EXPECT_EQ(T().panels, nullptr);
    Finish("smatrix_one", false);
}

// Labels along one axis line: each cell keeps every s-th label at the least step that parts its
// kept labels by the gap, and a cell's last kept label gives way to the next cell's first.
TEST(SmatrixLabels, ThinningPartsNeighboursWithinAndAcrossCells) {
    auto row = [](std::vector<float> centres, float half) {
        std::vector<LabelSpan> spans;
        for (float c : centres) spans.push_back({c - half, c + half});
        return spans;
    };
    using Kept = std::vector<std::vector<bool>>;
    // Room enough: all stay.
    EXPECT_EQ(SmatrixThinLabels({row({0, 10, 20}, 3), row({30, 40}, 3)}, 1), (Kept{{true, true, true}, {true, true}}));
    // Too close within a cell: every second label.
    EXPECT_EQ(SmatrixThinLabels({row({0, 10, 20, 30}, 5)}, 1), (Kept{{true, false, true, false}}));
    // The end label meets the next cell's first, which stays.
    EXPECT_EQ(SmatrixThinLabels({row({0, 10, 20}, 3), row({24, 34}, 3)}, 1),
              (Kept{{true, true, false}, {true, true}}));
    // One label per cell, a cell with none.
    EXPECT_EQ(SmatrixThinLabels({row({0}, 3), {}, row({5}, 3)}, 1), (Kept{{true}, {}, {true}}));
    std::string texts = std::string(20, 'a') + std::string(20, 'b');
    SmatrixBlankLabels(texts, {true, false});
    EXPECT_EQ(texts, std::string(20, 'a') + std::string(20, ' '));
}

TEST(SmatrixTicks, LinearLogarithmicAndTooFew) {
    render::ScaleAxisRec a{};
    a.scaletype = 1;
    a.labcount = 5;
    EXPECT_EQ(SmatrixAxisTickPositions(a, 0, 100), (std::vector<float>{0, 25, 50, 75, 100}));
    a.labcount = 1;
    EXPECT_EQ(SmatrixAxisTickPositions(a, 10, 100), (std::vector<float>{10}));
    a.scaletype = 2;
    a.smin = 1, a.smax = 1000;
    const std::vector<float> log = SmatrixAxisTickPositions(a, 0, 300);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FLOAT_EQ(log.front(), 0);
    EXPECT_TRUE(std::is_sorted(log.begin(), log.end()));
    a.smin = 1, a.smax = 2;  // fewer than three labelled ticks: each kept index once, inside
    const std::vector<float> few = SmatrixAxisTickPositions(a, 0, 300);
    EXPECT_LE(few.size(), 3u);
    EXPECT_GE(few.size(), 1u);
    for (float x : few) EXPECT_TRUE(x >= 0 && x <= 300) << x;
}

}  // namespace
}  // namespace charts::scatter::testing
