// Placement of the plot area: window extent, fixed margins, the minimum plot size, panels.
#include "render/plot_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "context_fixture.h"
#include "layout_fixture.h"
#include "render/layout_margins_internal.h"

namespace render {
namespace {

using testing::ContextFixture;

// The tests run the chart layout on a context and compare the resulting window, plot area and text
// positions with numbers worked out by hand. Margins given in the call fix the plot area directly;
// with zeros the titles, labels and legend decide it, and the parameterised cases make these so
// large that the layout must fall back. The remaining tests cover helpers that work on a layout
// record alone: the square panel, the screen scale of a 3-D box, the inset frame and the margin
// table.
TEST(PlotLayout, WindowExtentFollowsTheAspectRatio) {
    struct Case { float ratio, x1, y1; };
    // The shorter side is 10000 and the ratio stretches the other: 2 gives 20000 by 10000, 0.5
    // gives 10000 by 20000. Zero, negative and NaN ratios fall back to 5/3, hence 16666.667.
    const Case cases[] = {{2, 20000, 10000}, {0.5f, 10000, 20000}, {1, 10000, 10000},
                          {0, 16666.667f, 10000}, {-3, 16666.667f, 10000},
                          {std::numeric_limits<float>::quiet_NaN(), 16666.667f, 10000}};
    for (const Case& c : cases) {
        ContextFixture f;
        f.layout.aspectRatio = c.ratio;
        LayoutChart(0, 0, 0, 0, 0, 0, f.context, 0);
        EXPECT_FLOAT_EQ(f.layout.winX1, c.x1) << c.ratio;
        EXPECT_FLOAT_EQ(f.layout.winY1, c.y1) << c.ratio;
        EXPECT_EQ(f.layout.winX0, 0);
        EXPECT_EQ(f.layout.win3dHigh, 10000);
    }
}

TEST(PlotLayout, FixedMarginsGiveThePlotArea) {
    ContextFixture f;
    f.layout.aspectRatio = 5.0f / 3.0f;
    LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, f.context, 0);
    const PlotLayoutRec& l = f.layout;
    EXPECT_FLOAT_EQ(l.plotX0, 2200);
    // The window is 10000 x 5/3 = 16666.67 wide, less the right margin of 2200.
    EXPECT_NEAR(l.plotX1, 14466.67, 0.01);
    EXPECT_FLOAT_EQ(l.plotY0, 2200);
    EXPECT_FLOAT_EQ(l.plotY1, 7800);
    EXPECT_FLOAT_EQ(l.plot3dLow, 2200);
    EXPECT_FLOAT_EQ(l.plot3dHigh, 7800);
    EXPECT_FLOAT_EQ(l.bottomLabelsY, 2050);
    EXPECT_FLOAT_EQ(l.bottomLabelsRow2Y, 1500);
    EXPECT_FLOAT_EQ(l.bottomLabelsHeight, 850);
    EXPECT_FLOAT_EQ(l.leftLabelsWidth, 600);
    EXPECT_NEAR(l.plotFracX1, 14466.67 / 16666.67, 1e-6);
    EXPECT_FLOAT_EQ(l.plotFracY1, 0.78f);
    // The normalised height is the fraction 0.78 multiplied by the aspect ratio, so 1.3.
    EXPECT_FLOAT_EQ(l.normY1, 0.78f * 5.0f / 3.0f);
    EXPECT_FLOAT_EQ(l.plot3dNormHigh, 780);
    EXPECT_EQ(l.layoutStatus, 0);
    EXPECT_EQ(f.header.layoutState, 1);  // the plot moved from 0..0

    // Any value other than 1 would do: it shows that a layout with the same result does not touch
    // the state.
    f.header.layoutState = 2;
    LayoutChart(2200, 2200, 2200, 2200, 2200, 2200, f.context, 0);
    EXPECT_EQ(f.header.layoutState, 2);  // unchanged plot area
}

// Texts too tall or too wide for the plot between them: the plot keeps its minimum size, in the
// fallback band when its far edge leaves no room for that.
class PlotFallback : public testing::LayoutTest {
public:  // the cases name the texts they add
    // Two tall lines above the plot push its upper edge down.
    void HugeTitles() {
        SetLine(0, "Huge", 160);
        SetLine(1, "Huge", 160);
    }
    // Two tall lines below the plot push its lower edge up and leave the upper edge where it was.
    void HugeFootnotes() {
        SetLine(3, "Huge", 200);
        SetLine(4, "Huge", 200);
    }
    void WideLeftLabels() {
        ScaleAxisRec& s = f.scaleAxis;
        s.qlabels = 1;
        s.labcount = 1;
        s.labtext = Keep(testing::LabelFields({"12345678901234567890"}));
        s.labstyle = testing::StyleOfSize(120);
    }
    void WideLegend() {
        // The legend stores the address of table_, which in turn points at entry_. Both are
        // members because the layout reads them only after this function has returned.
        entry_ = {Keep("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), nullptr};
        table_[0] = &entry_;
        f.legend.shown = 1;
        f.legend.entryCount = 1;
        f.legend.entries = table_;
        f.legend.entryStyle = testing::StyleOfSize(100);
    }
    LegendEntryRec entry_{};
    LegendEntryRec* table_[1]{};
};

// How a side of the plot came out: as the texts left it, at the minimum size from its far edge,
// or in the fallback band.
enum class Kept { AsMeasured, MinimumSize, FallbackBand };

struct FallbackCase {
    const char* name;
    // Member functions that are run in order on the fixture before the layout, so one case can
    // combine several oversized texts.
    std::vector<void (PlotFallback::*)()> texts;
    // Passed on as the last argument of LayoutChart; with 0 the width is not checked.
    int32_t side;
    int32_t status;
    Kept height, width;
};

// Only the parameter interface is added, because the fixture already brings the test base class
// and a second one would make it ambiguous.
class TooLowAndTooNarrowPlots : public PlotFallback, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(TooLowAndTooNarrowPlots, FallBack) {
    const FallbackCase& c = GetParam();
    for (auto dress : c.texts) (this->*dress)();
    LayoutChart(0, 0, 0, 0, 0, 0, f.context, c.side);
    const PlotLayoutRec& l = f.layout;
    EXPECT_EQ(l.layoutStatus, c.status);
    switch (c.height) {
    case Kept::AsMeasured: EXPECT_GE(l.plotY1 - l.plotY0, kMinPlotSize); break;
    case Kept::MinimumSize:
        // This bound separates the two fallbacks: only an upper edge above it leaves room for the
        // minimum size over the band.
        EXPECT_GT(l.plotY1, kFallbackBand + kMinPlotSize);  // the upper edge stays
        EXPECT_FLOAT_EQ(l.plotY0, l.plotY1 - kMinPlotSize);
        break;
    case Kept::FallbackBand:
        EXPECT_FLOAT_EQ(l.plotY0, 2200);
        EXPECT_FLOAT_EQ(l.plotY1, 7800);
        EXPECT_FLOAT_EQ(l.title2Y, 8900);
        EXPECT_FLOAT_EQ(l.title1Y, 9300);
        EXPECT_FLOAT_EQ(l.title3Y, 8300);
        break;
    }
    if (c.height != Kept::AsMeasured) {  // the texts below the plot follow its lower edge
        EXPECT_FLOAT_EQ(l.foot4Y, 370);
        EXPECT_FLOAT_EQ(l.foot5Y, 180);
        EXPECT_FLOAT_EQ(l.bottomTitleY, 1350);
        // For the fallback band this is 2200 - 150 - 1450 = 600.
        EXPECT_FLOAT_EQ(l.bottomLabelsHeight, l.plotY0 - 150 - 1450);
        EXPECT_FLOAT_EQ(l.labelColumnY, l.plotY0 - 300);
    }
    // Cases with side 0 end here, so the width given in their rows is not tested.
    if (!c.side) return;
    switch (c.width) {
    case Kept::AsMeasured: EXPECT_GE(l.plotX1 - l.plotX0, kMinPlotSize); break;
    case Kept::MinimumSize:
        EXPECT_FLOAT_EQ(l.plotX1, l.winX1 - 500);  // the right edge stays
        EXPECT_FLOAT_EQ(l.plotX0, l.plotX1 - kMinPlotSize);
        break;
    case Kept::FallbackBand:
        EXPECT_FLOAT_EQ(l.plotX0, 2200);
        // The window width of 16666.667 less 2200, the same band as in height.
        EXPECT_FLOAT_EQ(l.plotX1, 14466.667f);
        break;
    }
    if (c.width != Kept::AsMeasured) {  // the left axis texts follow the left edge
        EXPECT_FLOAT_EQ(l.leftTitleX, l.plotX0 - 1600);
        EXPECT_FLOAT_EQ(l.leftLabelsX, l.plotX0 - 150);
        // The label gap of 150 and this width of 1450 add up to the 1600 at which the title
        // stands, so labels and title do not overlap.
        EXPECT_FLOAT_EQ(l.leftLabelsWidth, 1450);
    }
}

// The last argument turns each case name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, TooLowAndTooNarrowPlots,
    ::testing::Values(
        FallbackCase{"TitlesPushTheUpperEdgeLow", {&PlotFallback::HugeTitles}, 0, 12, Kept::FallbackBand,
                     Kept::AsMeasured},
        FallbackCase{"FootnotesLeaveRoomUnderTheUpperEdge", {&PlotFallback::HugeFootnotes}, 0, 12,
                     Kept::MinimumSize, Kept::AsMeasured},
        FallbackCase{"TextsThatFit", {}, 1, 0, Kept::AsMeasured, Kept::AsMeasured},
        FallbackCase{"LeftLabelsLeaveRoomLeftOfTheRightEdge", {&PlotFallback::WideLeftLabels}, 1, 13,
                     Kept::AsMeasured, Kept::MinimumSize},
        FallbackCase{"LegendPushesTheRightEdgeFarLeft", {&PlotFallback::WideLegend}, 1, 13, Kept::AsMeasured,
                     Kept::FallbackBand},
        // Too low and too narrow: the status ends 13.
        FallbackCase{"BothWays", {&PlotFallback::HugeTitles, &PlotFallback::WideLegend}, 1, 13,
                     Kept::FallbackBand, Kept::FallbackBand}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

TEST(PlotLayout, PanelIsACentredSquare) {
    PlotLayoutRec l{};
    // A zeroed header gives the default 5/3 window. The square's side is 10000 - 2 x 300 = 9400,
    // centred at 8333.33, so its left edge is at 3633.33.
    LayoutRecInit(l, ChartHeaderRec{});
    EXPECT_NEAR(l.winX1, 16666.67, 0.01);
    EXPECT_FLOAT_EQ(l.winY1, 10000);
    EXPECT_NEAR(l.plotX1 - l.plotX0, 9400, 0.01);
    EXPECT_NEAR(l.plotY1 - l.plotY0, 9400, 0.01);
    EXPECT_NEAR(l.plotX0, 16666.67 / 2 - 4700, 0.01);
    EXPECT_FLOAT_EQ(l.plotY0, 300);
    EXPECT_NEAR(l.normX0, l.plotFracX0 * 500, 1e-4);
}

// A 3-D box seen under the bars' camera: its bounding sphere across a share of the plot window's
// smaller side.
TEST(PlotLayout, TheBarsBoxOnTheScreen) {
    PlotLayoutRec l{};
    l.winX1 = 20000, l.winY1 = 10000;
    l.plotFracX0 = 0.1f, l.plotFracX1 = 0.2f, l.plotFracY0 = 0.2f, l.plotFracY1 = 0.5f;  // 2000 by 3000
    l.plotX0 = 100, l.plotX1 = 1100, l.plotY0 = 0, l.plotY1 = 1000, l.plot3dLow = 0, l.plot3dHigh = 1000;
    // The plot window is 2000 by 3000, so 2000 counts. The box is a cube of side 1000, whose
    // bounding sphere has the diagonal 1000 x sqrt(3) as its diameter.
    EXPECT_NEAR(LayoutBar3dScreenScale(l), 2000 * kBar3dSphereShare / (1000 * std::sqrt(3.0)), 1e-6);
    l.plotX1 = l.plotX0, l.plotY1 = l.plotY0, l.plot3dHigh = l.plot3dLow;
    // A box without extent has a sphere of size zero; the scale is then 1 instead of a division by
    // zero.
    EXPECT_EQ(LayoutBar3dScreenScale(l), 1);
}

TEST(PlotLayout, FrameRectDerivesTheInsetWindow) {
    PlotLayoutRec l{};
    // Margins are fractions of the data extent: x spans 100, so the inset runs from 10 to 80; y
    // spans 40, so it runs from 10 + 10 to 50 - 20.
    l.marginLeft = 0.1f, l.marginRight = 0.2f, l.marginBottom = 0.25f, l.marginTop = 0.5f;
    const float x0 = 0, x1 = 100, y0 = 10, y1 = 50, lo = -1, hi = 1;
    LayoutSetFrameRectEx(&x0, &x1, &y0, &y1, &lo, &hi, l);
    EXPECT_FLOAT_EQ(l.insetX0, 10);
    EXPECT_FLOAT_EQ(l.insetX1, 80);
    EXPECT_FLOAT_EQ(l.insetY0, 20);
    EXPECT_FLOAT_EQ(l.insetY1, 30);
    EXPECT_EQ(l.data3dLow, -1);
    EXPECT_EQ(l.dataX1, 100);
}

TEST(LayoutMargins, TableByChartType) {
    struct Case { render::ChartType type; float l, r, b, t; };
    const Case cases[] = {{render::ChartType::Pie, 0, 0, 0, 0},       {render::ChartType::Type8, 0, 0, 0, 0},         {render::ChartType::Type19, 0, 0, 0, 0},
                          {render::ChartType::Type16, 350, 2600, 750, 2200}, {render::ChartType::Type21, 350, 2600, 750, 2200}, {render::ChartType::Bars3d, 350, 350, 750, 2200},
                          {render::ChartType::Type2, 2200, 3450, 2200, 2200}, {render::ChartType::Type4, 2200, 3450, 2200, 2200}, {render::ChartType::Type10, 2200, 2200, 2200, 2500},
                          {render::ChartType::Histogram, 2200, 2200, 2200, 2200}, {render::ChartType::Scatter3d, 2200, 2200, 2200, 2200}};
    for (const Case& c : cases) {
        // The preset -9 appears nowhere in the table, so the rows of zeros pass only if the
        // function really writes them.
        float l = -9, r = -9, b = -9, t = -9;
        LayoutDefaultMargins(&l, &r, &b, &t, c.type);
        EXPECT_EQ(l, c.l) << c.type;
        EXPECT_EQ(r, c.r) << c.type;
        EXPECT_EQ(b, c.b) << c.type;
        EXPECT_EQ(t, c.t) << c.type;
    }
}

}  // namespace
}  // namespace render
