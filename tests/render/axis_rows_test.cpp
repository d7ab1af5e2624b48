// Tick and label rows of the numeric axes, vertical and horizontal, through the graphics dump.
#include "render/axis_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axis_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_type.h"
#include "render/text_primitives.h"

namespace render {
namespace {

// The tests draw with a copy of this, since fitting writes fittedSize back into the style it is
// given.
constexpr TextStyleRec kLabelStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 1, 1, 0, 8, 100, 3, -1, 175, 2});

// Opens an unnamed part inside the chart segment and leaves it open, so the row functions draw
// into it and "." in the flushes means this part. Part() then dumps what was drawn.
class AxisRows : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        part = gfx::OpenSegment("");
    }
    // Segments nest, so the part is closed before the base class closes the chart.
    void TearDown() override {
        gfx::CloseSegment();
        util::MemFree(labels);
        AxisTest::TearDown();
    }
    // Replaces the label block and its count together; the fields are 20 characters wide, so
    // longer texts are cut.
    void SetLabels(const std::vector<std::string>& texts) {
        util::MemFree(labels);
        labels = testing::PoolLabels(texts);
        count = static_cast<int32_t>(texts.size());
    }
    std::string Part() const { return DumpOf(part); }
    // Asks the segment that is open at the moment, so it speaks of the part only while the part is
    // the innermost open one.
    bool PartHasWindow() {
        double l, r, b, t;
        return gfx::ShowWindow(&l, &r, &b, &t);
    }
    gfx::Key part = 0;
    char* labels = nullptr;
    int32_t count = 0;
    TextStyleRec style = kLabelStyle;
};

TEST_F(AxisRows, MinorTickRowPutsKTicksInEachIntervalAndOneOnTheLast) {
    SetLabels({"0", "1", "2", "3"});
    const float positions[4] = {3000, 4000, 5000, 6000};
    // Three intervals of 1000 with 5 ticks each, 200 apart, make 15, and the last position adds
    // one: 16. The ticks run from x 2125 to 2250.
    AxisDrawTickRow(positions, labels, 0, 0, 2, 4, 5, 200, 2250, 2125, kMinorTickOrder);
    const auto lines = Lines(Part());
    ASSERT_EQ(lines.size(), 16u);
    for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(lines[i].y0, 3000 + i * 200) << i;
    EXPECT_EQ(lines[15].y0, 6000);
    EXPECT_EQ(lines[0].x0, 2125);
    EXPECT_EQ(lines[0].x1, 2250);
    EXPECT_EQ(lines[0].z0, (26000 - 300) * 10);

    // Horizontally: from plotY0 + 50 to plotY0 - 75.
    gfx::FlushContents(".", "geometry");
    // The earlier lines were flushed, or they would be counted too. Here 2 ticks in each of 3
    // intervals and one at the end make 7, the second at 3000 + 500.
    ScaleAxisDrawTickRow(f.layout, positions, labels, 0, 0, 2, 4, 2, 500, kMinorTickOrder);
    const auto bottom = Lines(Part());
    ASSERT_EQ(bottom.size(), 7u);
    EXPECT_EQ(bottom[1].x0, 3500);
    EXPECT_EQ(bottom[1].y0, f.layout.plotY0 + 50);
    EXPECT_EQ(bottom[1].y1, f.layout.plotY0 - 75);
}

TEST_F(AxisRows, TickModesReadTheLabels) {
    SetLabels({"1", "", "", "10", "", "100"});
    const float positions[6] = {3000, 3300, 3500, 5000, 5300, 7000};
    struct Case {
        int32_t mode;
        size_t ticks;
    } cases[] = {{0, 0}, {1, 0}, {2, 6}, {3, 6}, {4, 3}, {7, 3}};
    for (const Case& c : cases) {
        gfx::FlushContents(".", "everything");
        AxisDrawTickRow(positions, labels, 1, 1, c.mode, 6, 1, 0, 2250, 2125, kMajorTickOrder);
        EXPECT_EQ(Lines(Part()).size(), c.ticks) << c.mode;
        gfx::FlushContents(".", "everything");
        ScaleAxisDrawTickRow(f.layout, positions, labels, 1, 1, c.mode, 6, 1, 0, kMajorTickOrder);
        EXPECT_EQ(Lines(Part()).size(), c.ticks) << c.mode;
    }
    // A logarithmic minor row has a tick at every position.
    gfx::FlushContents(".", "everything");
    // The 9 does not subdivide the intervals here: six positions give six ticks.
    AxisDrawTickRow(positions, labels, 1, 0, 2, 6, 9, 1, 2250, 2125, kMinorTickOrder);
    EXPECT_EQ(Lines(Part()).size(), 6u);
}

TEST_F(AxisRows, SingleLabelColumnWindows) {
    SetLabels({"42"});
    const float positions[1] = {5000};
    f.header.chartType = render::ChartType::Histogram;  // the histogram: the whole plot height less 100 at each end
    // The window is set in -1..1 of the whole chart. With the plot from 2200 to 7800 of 10000, the
    // ends 2300 and 7700 become -0.54 and 0.54.
    AxisDrawLabelRow(1, labels, positions, style, 8, 2050, f.header, f.layout, f.options);
    double l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(gfx::ShowWindow(&l, &r, &b, &t));
    EXPECT_NEAR(b, 2 * (f.layout.plotY0 + 100) / f.layout.winY1 - 1, 1e-6);
    EXPECT_NEAR(t, 2 * (f.layout.plotY1 - 100) / f.layout.winY1 - 1, 1e-6);
    EXPECT_NEAR(r - l, 2 * f.layout.leftLabelsWidth / f.layout.winX1, 1e-6);

    f.header.chartType = render::ChartType::Bars;  // other charts: two box heights up, one and a half down
    AxisDrawLabelRow(1, labels, positions, style, 8, 2050, f.header, f.layout, f.options);
    ASSERT_TRUE(gfx::ShowWindow(&l, &r, &b, &t));
    // Turns the window back into layout units. Measured from the label's position at 5000, half a
    // box is added each way, which gives 2.5 to 2.0.
    const double bottom = (b + 1) / 2 * f.layout.winY1, top = (t + 1) / 2 * f.layout.winY1;
    EXPECT_NEAR((top - 5000) / (5000 - bottom), 2.5 / 2.0, 0.01);

    // The window of the previous draw would otherwise still be there and hide that this chart type
    // sets none.
    gfx::UnsetWindow();
    f.header.chartType = render::ChartType::ScatterMatrix;  // the scatterplot matrix's panels have none
    AxisDrawLabelRow(1, labels, positions, style, 8, 2050, f.header, f.layout, f.options);
    EXPECT_FALSE(PartHasWindow());
}

TEST_F(AxisRows, CrowdedLabelColumnShrinks) {
    std::vector<std::string> texts;
    std::vector<float> positions;
    // Forty labels 140 apart run from 2200 to 7660, just inside the plot, too close for size 8.
    // Fitting must make them smaller without dropping one.
    for (int i = 0; i < 40; ++i) {
        texts.push_back(std::to_string(i * 5));
        positions.push_back(f.layout.plotY0 + i * 140);
    }
    SetLabels(texts);
    style.fittingMode = 1;
    AxisDrawLabelRow(count, labels, positions.data(), style, 8, 2050, f.header, f.layout, f.options);
    EXPECT_GT(style.fittedSize, 0);
    EXPECT_LT(style.fittedSize, 8);
    EXPECT_EQ(Texts(Part()).size(), 40u);
    // The right-hand column: alignment 2, its window to the right of the labels.
    gfx::FlushContents(".", "everything");
    // The negative width turns the window to the right of x 14600; its size is still 900. The
    // style keeps the fittedSize of the first draw.
    f.layout.leftLabelsWidth = -900;
    style.fittingMode = 2;
    AxisDrawLabelRow(count, labels, positions.data(), style, 2, 14600, f.header, f.layout, f.options);
    double l = 0, r = 0, b = 0, t = 0;
    ASSERT_TRUE(gfx::ShowWindow(&l, &r, &b, &t));
    EXPECT_NEAR(l, 2 * 14600 / f.layout.winX1 - 1, 0.002);  // from the last label's left edge
    EXPECT_NEAR(r - l, 2 * 900 / f.layout.winX1, 1e-6);
    EXPECT_NE(Part().find("text \"0\" (14600 2200 20000)"), std::string::npos) << Part();  // at its tick
}

TEST_F(AxisRows, StaggeredRowAlternatesOverTheNonEmptyLabels) {
    SetLabels({"0", "", "20", "30", "", "50", "60"});
    std::vector<float> positions;
    for (int i = 0; i < 7; ++i) positions.push_back(3000 + i * 1500);
    // Orientation 5 staggers the labels between 2050 and 1650. Empty ones do not take a turn: "20"
    // is third in the block but second drawn, so it goes to 1650. Counting the blanks would put it
    // back on 2050.
    ScaleAxisDrawTickLabels(count, labels, positions.data(), style, 5, 1, 2050, 1650, 1, f.layout, render::ChartType::Scatterplot, nullptr,
                            f.options);
    const auto placed = Texts(Part());
    ASSERT_EQ(placed.size(), 5u);
    const float rows[5] = {2050, 1650, 2050, 1650, 2050};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(placed[k].y, rows[k]) << placed[k].text;
    EXPECT_TRUE(PartHasWindow());
}

TEST_F(AxisRows, AutomaticRowTurnsCrowdedLabels) {
    std::vector<std::string> texts;
    std::vector<float> positions;
    for (int i = 0; i < 25; ++i) {
        texts.push_back(std::to_string(100000 + i * 1000));
        positions.push_back(f.layout.plotX0 + i * 500);
    }
    SetLabels(texts);
    style.fittingMode = 1;
    // Orientation 4 leaves the choice to the row. Six-digit labels only 500 apart do not fit side
    // by side, so the text path turns to run along y, and all 25 are still drawn.
    ScaleAxisDrawTickLabels(count, labels, positions.data(), style, 4, 1, 2050, 1650, 4, f.layout, render::ChartType::Scatterplot, nullptr,
                            f.options);
    EXPECT_EQ(gfx::ShowNetTextPath().y, 1);  // too wide to stand flat: upright
    EXPECT_EQ(Texts(Part()).size(), 25u);
}

TEST_F(AxisRows, PanelRowsHaveNoWindowButHiddenHandles) {
    SetLabels({"1", "2", "3", "4", "5"});
    const float positions[5] = {3000, 4000, 5000, 6000, 7000};
    // With five labels the second and second-to-last are different positions, and the middle one
    // at 5000 is left without a handle.
    ScaleAxisDrawTickLabels(5, labels, positions, style, 2, 1, 2050, 1650, 1, f.layout, render::ChartType::ScatterMatrix, nullptr, f.options);
    EXPECT_FALSE(PartHasWindow());
    const std::string dump = Part();
    // First, last, second and second-to-last positions, each at the row and 100 below.
    for (const char* at : {"marker (3000 2050 0)", "marker (7000 1950 0)", "marker (4000 2050 0)",
                           "marker (6000 1950 0)"})
        EXPECT_NE(dump.find(at), std::string::npos) << at;
    EXPECT_EQ(dump.find("marker (5000 2050 0)"), std::string::npos);
}

TEST_F(AxisRows, SingleCategoryBarsLowerTheRow) {
    SetLabels({"0", "50", "100"});
    const float positions[3] = {3000, 8000, 13000};
    ChartTypeBlockRec block{};
    block.category.singleCategoryFlag = 1;
    // The single-category flag overrides the row passed in: the labels go to 2200 - 400 = 1800
    // instead of 2050. The block is needed for this; the other tests pass null.
    ScaleAxisDrawTickLabels(3, labels, positions, style, 1, 0, 2050, 1650, 1, f.layout, render::ChartType::StackedBars, &block, f.options);
    for (const Placed& p : Texts(Part())) EXPECT_EQ(p.y, f.layout.plotY0 - 400) << p.text;
}

}  // namespace
}  // namespace render
