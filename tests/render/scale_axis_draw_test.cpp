// The scale axis: defaults, states, the left, bottom and right drawings with labels, ticks,
// grids and reference lines, linear and logarithmic, through the graphics dump.
#include "render/scale_axis_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axis_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_type.h"
#include "render/ref_line_list.h"
#include "render/scale_tick_labels.h"
#include "util/number_locale.h"

namespace render {
namespace {

// Draws scale axes into graphics segments, reads the dumped lines and texts back and compares
// their coordinates with the layout. The fixture resets the axis record before each test; a test
// then sets a range through Linear or Log, which also build the tick labels, switches parts on and
// calls Draw. That order matters, because drawing uses the labels already built. A part's state of
// 1 asks for drawing and 2 marks it as done, so a second drawing in the same test needs either a
// state put back to 1 or a record freed and reset.
class ScaleAxis : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        ScaleAxisRecReset(axis());
        f.header.chartType = render::ChartType::Bars;
    }
    void TearDown() override {
        ScaleAxisRecFree(axis());
        // The separators are shared beyond this fixture, so they are put back here; otherwise the
        // test that swaps them would change the labels of later tests.
        util::NumberLocaleSet('.', ',');
        AxisTest::TearDown();
    }
    ScaleAxisRec& axis() { return f.scaleAxis; }
    // A linear range with its labels built as the prepare pass builds them.
    void Linear(float lo, float hi, float major, float minor) {
        axis().scaletype = 1;
        axis().smin = lo, axis().smax = hi, axis().sinc = major, axis().sminor = minor;
        int32_t error = 0;
        ScaleBuildTicks(&axis(), f.header.chartType, &error);
        // A failing ASSERT leaves only this helper, not the test that called it, which then runs
        // on.
        ASSERT_EQ(error, 0);
    }
    void Log(float lo, float hi) {
        axis().scaletype = 2;
        // No increment is set here: a logarithmic range has a tick at each of the mantissas 1 to 9
        // in a decade, plus one at the end, so 1 to 1000 gives 3 * 9 + 1 = 28.
        axis().smin = lo, axis().smax = hi;
        int32_t error = 0;
        ScaleBuildTicks(&axis(), f.header.chartType, &error);
        ASSERT_EQ(error, 0);
    }
    void Draw() {
        f.header.chartState = 1;
        ScaleAxisDraw(f.context);
    }
    void AddRefLine(double value) {
        int32_t status = 0;
        RefLineItemList::AddItem(&axis().refhead, &axis().refcount, MakeStyleItem(3, 0, 0, 1, 2), value, 0, &status);
    }
    std::vector<float> Ys(const std::string& dump) {
        std::vector<float> y;
        // These lines are horizontal, so the start point's y is enough to place them.
        for (const Line& l : Lines(dump)) y.push_back(l.y0);
        return y;
    }
};

TEST_F(ScaleAxis, Defaults) {
    const ScaleAxisRec& a = axis();
    EXPECT_EQ(a.ttlstyle.long24, 1);
    EXPECT_EQ(a.labstyle.long24, 1);
    EXPECT_EQ(a.labstyle.textSize, 8);
    EXPECT_EQ(a.tickstyle.fillPattern, 1);
    EXPECT_EQ(a.mingridstyle.linePattern, 2);
    EXPECT_EQ(a.scalefactor, 1.0f);
    EXPECT_EQ(a.laborient, 4);
    EXPECT_EQ(a.labfmt2, 1);
    EXPECT_EQ(a.qmingrid, 0);
    EXPECT_EQ(a.derived[0], 1.0);
    EXPECT_EQ(a.derived[3], 0);
    EXPECT_EQ(a.derivstate, 1);
    EXPECT_EQ(a.refflag, -1);
    // State 1 asks for drawing, so a freshly reset axis has its parts drawn the first time.
    for (int32_t s : {a.ttlstate, a.rangestate, a.typestate, a.labvalstate, a.mintickstate, a.refstate})
        EXPECT_EQ(s, 1);
}

TEST_F(ScaleAxis, LeftAxisZeroToHundredByTwentyWithMinorGrids) {
    // The major increment of 20 makes 5 intervals with 6 ticks, and the minor one of 5 cuts each
    // interval into 4 steps; the line counts below follow from these numbers.
    Linear(0, 100, 20, 5);
    axis().qgrid = 1;
    axis().qmingrid = 1;
    axis().qminticks = 1;
    Draw();
    EXPECT_EQ(f.header.errorCode, 0);
    const auto labels = TextsOnly(Dump(gfx::FullPathOf(axis().labsid)));
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
    // Every label stands centred at its own tick, the "0" on the bottom edge too.
    const auto placed = Texts(DumpOf(axis().labsid));
    const float step = (f.layout.plotY1 - f.layout.plotY0) / 5;
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_FLOAT_EQ(placed[i].y, f.layout.plotY0 + i * step);
    EXPECT_EQ(placed[0].x, f.layout.leftLabelsX);
    // Depth comes from a drawing order as (26000 - order) * 10: the labels at order 24000 get
    // 20000, and a higher order gives a smaller z, nearer the front.
    EXPECT_EQ(placed[0].z, (26000 - 24000) * 10);
    EXPECT_EQ(DumpOf(axis().labsid).find("text alignment: \">v\""), std::string::npos);
    // Major grid at every tick, the minor one three between each two (major lines left out).
    EXPECT_EQ(Lines(DumpOf(axis().gridsid)).size(), 6u);
    const auto minor = Ys(DumpOf(axis().mingridsid));
    // Each of the 5 intervals has 4 steps, less the one that falls on a major line: 5 * 3 = 15.
    ASSERT_EQ(minor.size(), 15u);
    EXPECT_FLOAT_EQ(minor[0], f.layout.plotY0 + step / 4);
    EXPECT_EQ(Lines(DumpOf(axis().mingridsid))[0].z0, (26000 - 400) * 10);
    // Minor ticks: four in each interval and one on the last tick.
    EXPECT_EQ(Lines(DumpOf(axis().minticksid)).size(), 21u);
    const auto ticks = Lines(DumpOf(axis().ticksid));
    ASSERT_EQ(ticks.size(), 6u);
    // A tick of the left axis crosses the plot's edge, from 75 outside to 50 inside.
    EXPECT_EQ(ticks[0].x0, f.layout.plotX0 - 75);
    EXPECT_EQ(ticks[0].x1, f.layout.plotX0 + 50);
    EXPECT_EQ(axis().rangestate, 2);
    EXPECT_EQ(axis().labcontent, 2);

    // Without the major grid the minor one fills every step and ends at the plot's top.
    axis().qgrid = 0;
    // The grid was handled by the first Draw, so its state goes back to 1 to have it worked on
    // again with the changed flag.
    axis().gridstate = 1;
    Draw();
    const auto alone = Ys(DumpOf(axis().mingridsid));
    // Nothing is left out for major lines now: 5 * 4 steps and the closing line make 21.
    ASSERT_EQ(alone.size(), 21u);
    EXPECT_EQ(alone.back(), f.layout.plotY1);
}

TEST_F(ScaleAxis, LogAxisLabelsOnlyTheLabelledTicks) {
    Log(1, 1000);
    axis().qgrid = 1;
    axis().qminticks = 1;
    Draw();
    // 28 ticks from 1 to 1000: only the mantissas 1 to 5 are ticks that take labels.
    EXPECT_EQ(axis().labcount, 16);
    const auto placed = Texts(DumpOf(axis().labsid));
    std::vector<std::string> texts;
    for (const Placed& p : placed) texts.push_back(p.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "4", "5", "10", "20", "30", "40", "50", "100",
                                               "200", "300", "400", "500", "1000"}));
    const float height = f.layout.plotY1 - f.layout.plotY0;
    // Heights follow the decimal logarithm over three decades, so 10 stands a third of the way up
    // and 100 two thirds.
    for (const Placed& p : placed)
        EXPECT_NEAR(p.y, f.layout.plotY0 + std::log10(std::stof(p.text)) / 3 * height, 0.5) << p.text;
    EXPECT_EQ(Lines(DumpOf(axis().ticksid)).size(), 16u);
    EXPECT_EQ(Lines(DumpOf(axis().gridsid)).size(), 16u);

    // 1..100 has 19 ticks: the odd mantissas but 1 keep their ticks without a text, and get
    // neither a major tick nor a grid line; the minor ticks stand at every tick.
    ScaleAxisRecFree(axis());
    // Reset brings back the defaults, state 1 for the parts among them, so the next Draw starts
    // afresh with the new range.
    ScaleAxisRecReset(axis());
    Log(1, 100);
    axis().qgrid = 1;
    axis().qminticks = 1;
    Draw();
    // labcount counts ticks, not texts: 2 * 9 + 1 = 19 ticks, of which 1, 2, 4, 6 and 8 in each
    // decade and the final 100 show a text, 11 in all.
    EXPECT_EQ(axis().labcount, 19);
    EXPECT_EQ(TextsOnly(DumpOf(axis().labsid)),
              (std::vector<std::string>{"1", "2", "4", "6", "8", "10", "20", "40", "60", "80", "100"}));
    EXPECT_EQ(Lines(DumpOf(axis().ticksid)).size(), 11u);
    EXPECT_EQ(Lines(DumpOf(axis().gridsid)).size(), 11u);
    EXPECT_EQ(Lines(DumpOf(axis().minticksid)).size(), 19u);
}

TEST_F(ScaleAxis, ReferenceLinesByValue) {
    Linear(0, 100, 20, 20);
    AddRefLine(25);
    AddRefLine(150);  // outside the range: not drawn
    Draw();
    const auto line = Lines(DumpOf(axis().refhead->refitemsid));
    ASSERT_EQ(line.size(), 1u);
    // The value 25 lies a quarter of the way through 0 to 100.
    EXPECT_FLOAT_EQ(line[0].y0, f.layout.plotY0 + (f.layout.plotY1 - f.layout.plotY0) / 4);
    EXPECT_EQ(line[0].x0, f.layout.plotX0);
    EXPECT_EQ(line[0].x1, f.layout.plotX1);
    // This depth of 33500 puts a reference line behind the labels at 20000 and in front of the
    // minor grid at 256000.
    EXPECT_EQ(line[0].z0, (26000 - 22650) * 10);
    // An item outside the range gets no segment, yet its state still becomes 2, so it does not ask
    // for drawing again.
    EXPECT_EQ(axis().refhead->refnext->refitemsid, 0);
    EXPECT_EQ(axis().refhead->refnext->refitemstate, 2);

    // On a log axis by the decimal logarithm, across the layout's data window in decades.
    ScaleAxisRecFree(axis());
    ScaleAxisRecReset(axis());
    Log(1, 1000);
    f.layout.dataY0 = 0, f.layout.dataY1 = 3;
    AddRefLine(100);
    Draw();
    const auto logLine = Lines(DumpOf(axis().refhead->refitemsid));
    ASSERT_EQ(logLine.size(), 1u);
    // The value 100 is decade 2 in a window from 0 to 3, hence two thirds of the height.
    EXPECT_NEAR(logLine[0].y0, f.layout.plotY0 + 2.0f / 3 * (f.layout.plotY1 - f.layout.plotY0), 0.5);
}

TEST_F(ScaleAxis, LabelsInTheUsersNotation) {
    // Only the drawn text is translated into these separators. The stored text in labtext, where
    // the second label begins at offset 20, keeps the point and comma.
    util::NumberLocaleSet(',', '.');
    // Both formats are set before Linear, because that call builds the label text from them.
    axis().labfmt1 = 1;  // one decimal
    axis().labfmt2 = 2;  // thousands separators
    Linear(0, 2469, 1234.5f, 1234.5f);
    Draw();
    const auto labels = TextsOnly(Dump(gfx::FullPathOf(axis().labsid)));
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], "0,0");
    EXPECT_EQ(labels[1], "1.234,5");
    EXPECT_EQ(labels[2], "2.469,0");
    // The record keeps the engine's notation.
    EXPECT_EQ(std::string(axis().labtext + 20, 7), "1,234.5");
}

TEST_F(ScaleAxis, BottomAxisOfAHorizontalChartWithStaggeredLabels) {
    // Orientation 1 puts the scale along the bottom, so values now run in x and the grid lines
    // stand upright.
    f.header.orientation = 1;
    Linear(0, 100, 10, 10);
    axis().laborient = 5;
    axis().qgrid = 1;
    axis().ttltext = testing::PoolText("Share of orders");
    axis().ttllen = 15;
    // Justification 1 centres the title between the plot's left and right ends, as checked at the
    // end.
    axis().ttlstyle.justification = 1;
    Draw();
    const auto labels = Texts(DumpOf(axis().labsid));
    ASSERT_EQ(labels.size(), 11u);
    const float step = (f.layout.plotX1 - f.layout.plotX0) / 10;
    for (int k = 0; k < 11; ++k) {
        EXPECT_NEAR(labels[k].x, f.layout.plotX0 + k * step, 0.01);
        // Staggering puts even labels on the first row and odd ones on the second, so neighbours
        // do not share a row.
        EXPECT_EQ(labels[k].y, k % 2 == 0 ? f.layout.bottomLabelsY : f.layout.bottomLabelsRow2Y) << k;
    }
    const auto ticks = Lines(DumpOf(axis().ticksid));
    ASSERT_EQ(ticks.size(), 11u);
    EXPECT_EQ(ticks[0].y0, f.layout.plotY0);
    // Bottom ticks go outward only, 75 below the edge, unlike those of the left axis, which also
    // reach into the plot.
    EXPECT_EQ(ticks[0].y1, f.layout.plotY0 - 75);
    const auto grid = Lines(DumpOf(axis().gridsid));
    ASSERT_EQ(grid.size(), 11u);
    EXPECT_EQ(grid[3].y0, f.layout.plotY0);
    EXPECT_EQ(grid[3].y1, f.layout.plotY1);
    const auto title = Texts(DumpOf(axis().ttlsid));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].x, (f.layout.plotX0 + f.layout.plotX1) / 2, 0.01);
    EXPECT_EQ(title[0].y, f.layout.bottomTitleY);
    // The title's segment is opened so that the attribute queries below read what was set on it.
    gfx::SegmentScope s(axis().ttlsid);
    EXPECT_EQ(gfx::ShowNetTextAlignment(), "*v");
    EXPECT_TRUE(gfx::IsSetLocally("window"));
}

TEST_F(ScaleAxis, BarEffectGridsStandInFront) {
    Linear(0, 100, 20, 20);
    axis().qgrid = 1;
    // The bar effect of 2 lifts the grid to order 26000, and (26000 - 26000) * 10 gives depth 0.
    f.typeBlock.category.barEffect = 2;
    Draw();
    EXPECT_EQ(Lines(DumpOf(axis().gridsid))[0].z0, 0);  // order 26000
}

TEST_F(ScaleAxis, RightAxisOfTheDerivedScaleDrawsNoGrid) {
    // This axis is a local record apart from the fixture's, so the test has to reset it, build its
    // ticks and free it itself.
    ScaleAxisRec right{};
    ScaleAxisRecReset(right);
    right.smin = 0, right.smax = 50, right.sinc = 10, right.sminor = 10;
    right.qgrid = 1;
    int32_t error = 0;
    ScaleBuildTicks(&right, render::ChartType::Line, &error);
    // The tick range of the derived axis is handed over in the layout; here it equals the whole
    // scale from 0 to 50.
    f.layout.derivedTickLow = 0, f.layout.derivedTickHigh = 50;
    f.header.layoutState = 1;
    ScaleAxisDrawForLineBar(right, f.header, f.layout, f.options, &f.typeBlock);
    // The grid flag is set, yet no grid segment appears: on the right axis the flag has no effect.
    EXPECT_EQ(right.gridsid, 0);
    const auto labels = Texts(DumpOf(right.labsid));
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0].x, f.layout.rightLabelsX);
    const auto ticks = Lines(DumpOf(right.ticksid));
    ASSERT_EQ(ticks.size(), 6u);
    // The offsets mirror the left axis: 75 outside the plot's right edge and 50 inside.
    EXPECT_EQ(ticks[0].x0, f.layout.plotX1 + 75);
    EXPECT_EQ(ticks[0].x1, f.layout.plotX1 - 50);
    EXPECT_EQ(Lines(DumpOf(right.axlsid))[0].x0, 1);
    EXPECT_EQ(f.layout.leftLabelsWidth, 1200);  // restored after the right column
    ScaleAxisRecFree(right);
}

TEST_F(ScaleAxis, SyncStates) {
    Linear(0, 100, 20, 20);
    f.header.chartState = 2;
    f.header.layoutState = 2;
    // These states all start as done, so a 1 found afterwards can only come from the sync.
    for (int32_t* s : {&axis().ttlstate, &axis().axlstate, &axis().labstate, &axis().gridstate, &axis().tickstate,
                       &axis().mingridstate, &axis().mintickstate, &axis().refstate, &axis().typestate,
                       &axis().rangestate, &axis().labcontent})
        *s = 2;
    axis().rangestate = 1;  // a new range redraws the scale's parts and the annotations, not the title
    AnnotationItemRec items[kAnnotationCount] = {};
    f.annotations.items = items;
    f.annotations.itemsPresent = 1;
    ScaleAxisSyncStates(axis(), f.header, &f.annotations);
    // The items are a local array, so the record must not point at them once the test is over.
    f.annotations.items = nullptr;
    EXPECT_EQ(items[0].textState, 1);
    EXPECT_EQ(items[19].frameState, 1);
    EXPECT_EQ(axis().labstate, 1);
    EXPECT_EQ(axis().mingridstate, 1);
    EXPECT_EQ(axis().refstate, 1);
    EXPECT_EQ(axis().ttlstate, 2);
    EXPECT_EQ(axis().axlstate, 2);
    // A new layout moves everything, the title included, and the call also accepts a null
    // annotations pointer.
    f.header.layoutState = 1;
    ScaleAxisSyncStates(axis(), f.header, nullptr);
    EXPECT_EQ(axis().ttlstate, 1);
}

TEST_F(ScaleAxis, MinorStepsAreBounded) {
    const float positions[3] = {0, 100, 200};
    ScaleAxisFields a{};
    a.sinc = 20, a.sminor = 5;
    // The step count is 20 / 5 = 4, and positions 100 apart give a step of 100 / 4 = 25.
    MinorSteps m = ScaleMinorSteps(a, positions, 3);
    EXPECT_EQ(m.k, 4);
    EXPECT_DOUBLE_EQ(m.s, 25);
    a.sminor = 0;  // no minor increment: only the major positions
    // Here 20 / 0 has no usable result, so each interval counts as a single step.
    m = ScaleMinorSteps(a, positions, 3);
    EXPECT_EQ(m.k, 1);
    a.sminor = 1e-6f;  // far too many: at most 3000 over the axis
    // The increments alone would ask for 20 million steps per interval; the limit of 3000 shared
    // by two intervals leaves 1500 each.
    m = ScaleMinorSteps(a, positions, 3);
    EXPECT_EQ(m.k, 1500);
    EXPECT_DOUBLE_EQ(m.s, 100.0 / 1500);
}

TEST_F(ScaleAxis, PanelDefaultsKeepTheReferenceLines) {
    AddRefLine(5);
    // Comparing the pointer afterwards proves that the same list is kept, not a rebuilt one.
    RefLineItemRec* head = axis().refhead;
    axis().laborient = 3;
    ScaleAxisRecPanelDefaults(axis());
    EXPECT_EQ(axis().refhead, head);
    EXPECT_EQ(axis().refcount, 1);
    // Of the parts checked here, a panel axis shows its labels but neither axis line nor ticks.
    EXPECT_EQ(axis().qlabels, 1);
    EXPECT_EQ(axis().qaxline, 0);
    EXPECT_EQ(axis().qticks, 0);
    EXPECT_EQ(axis().refflag, -1);
    EXPECT_EQ(axis().scalefactor, 1.0f);
    // The panel defaults clear the label size to 0, where a full reset gives 8.
    EXPECT_EQ(axis().labstyle.textSize, 0);
    EXPECT_EQ(axis().tickstate, 1);
}

}  // namespace
}  // namespace render
