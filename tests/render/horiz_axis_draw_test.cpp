// The second scale axis: defaults, its drawing along the left side of a scatter chart, and the
// category charts, for which it only ends its states.
#include "render/horiz_axis_draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "axis_fixture.h"
#include "render/chart_type.h"
#include "render/ref_line_list.h"
#include "render/scale_tick_labels.h"

namespace render {
namespace {

// Builds ticks for the second scale axis, draws it and reads the result back from the segments
// whose keys the axis record holds. The record is reset after the base fixture is set up and freed
// before that is torn down, and it starts as the axis of a scatter chart with orientation 1. A
// test sets the chart type, calls Build, marks the layout as changed with layoutState 1 and then
// draws; drawing moves the axis states to 2.
class HorizAxis : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        HorizAxisRecReset(axis());
        f.header.chartType = render::ChartType::Scatterplot;
        f.header.orientation = 1;
    }
    void TearDown() override {
        HorizAxisRecFree(axis());
        AxisTest::TearDown();
    }
    HorizAxisRec& axis() { return f.horizAxis; }
    // The chart type in the header goes into the tick building, so a test that wants another type
    // must set it before this call.
    void Build(int32_t scaletype, float lo, float hi, float inc) {
        axis().scaletype = scaletype;
        axis().smin = lo, axis().smax = hi, axis().sinc = inc, axis().sminor = inc;
        int32_t error = 0;
        HorizAxisBuildTicks(&axis(), f.header.chartType, &error);
    }
    void Draw() { HorizAxisDraw(axis(), f.header, f.layout, f.options, &f.annotations); }
};

TEST_F(HorizAxis, Defaults) {
    EXPECT_EQ(axis().labstyle.long24, 0);
    EXPECT_EQ(axis().ttlstyle.long24, 1);
    EXPECT_EQ(axis().hextra[0], 1.0f);
    EXPECT_EQ(axis().hextra[2], 0);
    EXPECT_EQ(axis().leadch, ' ');
    EXPECT_EQ(axis().labstate, 1);
    // A nonzero value makes it visible that the panel defaults clear this field while they keep
    // hextra.
    axis().hspare[1] = 7;
    HorizAxisRecPanelDefaults(axis());
    EXPECT_EQ(axis().hspare[1], 0);
    EXPECT_EQ(axis().hextra[0], 1.0f);  // kept
}

TEST_F(HorizAxis, ScatterYAxisAlongTheLeftSide) {
    Build(1, 0, 50, 10);
    axis().qgrid = 1;
    f.header.layoutState = 1;
    Draw();
    EXPECT_EQ(TextsOnly(DumpOf(axis().labsid)), (std::vector<std::string>{"0", "10", "20", "30", "40", "50"}));
    const auto grid = Lines(DumpOf(axis().gridsid));
    ASSERT_EQ(grid.size(), 6u);
    // The grid is drawn at order 450, which gives the depth (26000 - 450) * 10 = 255500.
    EXPECT_EQ(grid[0].z0, (26000 - 450) * 10);
    EXPECT_EQ(Lines(DumpOf(axis().axlsid))[0].x0, -1);
    EXPECT_EQ(axis().labcontent, 2);
    EXPECT_EQ(axis().rangestate, 2);
}

TEST_F(HorizAxis, LogReferenceLinesByTheDecimalLogarithm) {
    Build(2, 1, 100, 1);
    // The data range holds exponents: 1 to 100 becomes 0 to 2. The reference value 10 has the
    // logarithm 1 and so lands halfway up the plot.
    f.layout.dataY0 = 0, f.layout.dataY1 = 2;
    int32_t status = 0;
    RefLineItemList::AddItem(&axis().refhead, &axis().refcount, MakeStyleItem(2, 0, 0, 1, 1), 10, 0, &status);
    f.header.layoutState = 1;
    Draw();
    const auto line = Lines(DumpOf(axis().refhead->refitemsid));
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0].y0, (f.layout.plotY0 + f.layout.plotY1) / 2, 0.5);
    // The line is held by the list item's own segment, and the axis's key for reference lines
    // stays 0.
    EXPECT_EQ(axis().refsid, 0);
}

TEST_F(HorizAxis, CategoryChartsDrawNothingButEndTheirStates) {
    f.header.chartType = render::ChartType::Bars;
    f.header.orientation = 0;
    Build(1, 0, 50, 10);
    f.header.layoutState = 1;
    Draw();
    EXPECT_EQ(axis().labsid, 0);
    EXPECT_EQ(axis().axlsid, 0);
    for (int32_t s : {axis().typestate, axis().rangestate, axis().tickvalstate, axis().labcontent,
                      axis().labvalstate})
        EXPECT_EQ(s, 2);
}

TEST_F(HorizAxis, OnlyALayoutOrRangeChangeRedraws) {
    Build(1, 0, 50, 10);
    f.header.layoutState = 1;
    Draw();
    const int32_t labels = axis().labsid;
    f.header.layoutState = 2;
    f.header.chartState = 1;  // not looked at
    Draw();
    EXPECT_EQ(axis().labsid, labels);
    // State 1 on the range alone is enough to redraw, which shows as a new key for the label
    // segment.
    axis().rangestate = 1;
    Draw();
    EXPECT_NE(axis().labsid, labels);
}

}  // namespace
}  // namespace render
