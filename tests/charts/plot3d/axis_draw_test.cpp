// The drawing of a 3-D axis in its placements: box edges by cube type, grids, the spin title,
// what a changed state redraws, the limit of the tick positions and the defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "box_fixture.h"
#include "platform/graphics/searches.h"
#include "util/settings.h"

namespace charts::plot3d {
namespace {

using render::kStateDrawn;
using render::kStateToDraw;

// x and y refer to the axis records of the context itself, so a field set in a test is what the
// next Draw sees, and the states that Draw leaves behind carry over to the one after it.
class AxisDraw : public testing::BoxTest {
protected:
    render::ScaleAxisRec& x = axis(0);
    render::ScaleAxisRec& y = axis(1);
    void SetUp() override {
        BoxTest::SetUp();
        FillAxes();
    }
    void Draw(render::ScaleAxisRec& a) {
        // Keeps the chart segment open for the whole call, so the axis is drawn inside it.
        gfx::SegmentScope chart(testing::kChartPath);
        Plot3dAxisDraw(a);
    }
};

TEST_F(AxisDraw, MinorGridLeavesTheMajorLinesToTheMajorGrid) {
    x.smin = 0, x.smax = 10, x.sinc = 5, x.sminor = 1;  // 3 ticks, M = 5
    // The labels are rebuilt because the new range changes the tick count, and drawing takes its
    // tick positions from that count.
    Plot3dAxisBuildLabels(x, *context().header);
    x.qmingrid = 1;
    x.qgrid = 0;
    Draw(x);
    // Minor lines at 0, 1, ... 10 make 11. Once the major grid is on, those at 0, 5 and 10 are
    // left out, which gives 8.
    EXPECT_EQ(Items(x.mingridsid, "", "line"), 11);
    x.qgrid = 1;
    x.gridstate = kStateToDraw;  // a changed major grid redraws the minor grid too
    Draw(x);
    EXPECT_EQ(x.mingridstate, kStateDrawn);
    EXPECT_EQ(Items(x.mingridsid, "", "line"), 8);
    EXPECT_EQ(Items(x.gridsid, "", "line"), 1) << "the two end ticks are box edges";
}

TEST_F(AxisDraw, MinorStepsOnlyForAUsableMinorIncrement) {
    x.qmingrid = 1;
    x.qminticks = 1;
    x.qgrid = 0;
    // None of these increments can step through an interval, so no minor line or tick may appear;
    // the major ones are not examined.
    for (float minor : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        x.sminor = minor;
        // The previous pass left these states drawn; without the mark Draw would skip both and the
        // counts would be stale.
        x.mingridstate = x.mintickstate = kStateToDraw;
        Draw(x);
        EXPECT_EQ(Items(x.mingridsid, "", "line"), 0) << minor;
        EXPECT_EQ(Items(x.minticksid, "Back", "line"), 0) << minor;
    }
    // A minor increment far below the major one: at most 1000 minor steps in an interval.
    x.sminor = 1e-6f;
    x.mingridstate = kStateToDraw;
    Draw(x);
    // Five intervals of 1000 steps each, plus the closing line at the end of the axis: 5001.
    EXPECT_EQ(Items(x.mingridsid, "", "line"), 5 * 1000 + 1);
}

TEST_F(AxisDraw, CubeTypeSetsTheEdgesOfEachPlacement) {
    x.qaxline2 = 0;
    Draw(x);
    EXPECT_EQ(Items(x.key3d1, "Back", "line"), 1);
    EXPECT_EQ(Items(x.key3d1, "Front", "line"), 1);
    EXPECT_EQ(Items(x.ttlsid, "Spin", "text"), 0);
    EXPECT_EQ(Items(x.gridsid, "", "line"), 6) << "grid lines at both ends too";
    x.qaxline2 = 2;
    // Changing qaxline2 alone redraws nothing; the axis line and the title have to be marked as
    // well.
    x.axlstate = x.ttlstate = kStateToDraw;
    Draw(x);
    EXPECT_EQ(Items(x.key3d1, "Back", "line"), 4);
    EXPECT_EQ(Items(x.key3d1, "Front", "line"), 4);
    EXPECT_EQ(Items(x.ttlsid, "Spin", "text"), 1);
    y.qaxline2 = 2;
    // The y axis has not been drawn in this test yet, so it needs no marks.
    Draw(y);
    for (const char* edge : {"Y1", "Y2", "Y3", "Y4"}) EXPECT_EQ(Items(y.key3d1, edge, "line"), 4) << edge;
}

TEST_F(AxisDraw, ChangedStatesRedrawTheirDependants) {
    Draw(x);
    // A redraw gives a new id, so comparing ids shows which parts were drawn again and which were
    // kept.
    const int32_t labels = x.labsid, minorGrid = x.mingridsid, ticks = x.ticksid;
    ASSERT_NE(labels, 0);
    x.labcontent = kStateToDraw;  // the label orientation changed
    Draw(x);
    EXPECT_NE(x.labsid, labels);
    EXPECT_EQ(x.ticksid, ticks) << "the ticks stay";
    EXPECT_EQ(x.labcontent, kStateDrawn);
    x.qmingrid = 1;
    // Marked as drawn on purpose: the new minor grid can then come only from the recompute mark on
    // the major grid.
    x.mingridstate = kStateDrawn;
    x.gridstate = render::kStateRecompute;
    Draw(x);
    EXPECT_NE(x.mingridsid, minorGrid);
    EXPECT_EQ(x.ticksid, ticks);
}

TEST_F(AxisDraw, TooManyTickPositionsStopAfterTitleAndAxisLine) {
    // The tick positions take 4 bytes each for labcount + 1 entries, here 65004 bytes against a
    // limit of 65000. Title and axis line come before that allocation and end up drawn; the later
    // parts keep their mark, so a later Draw can still make them.
    x.labcount = 16250;  // 4 x 16251 bytes exceed one block
    Draw(x);
    EXPECT_EQ(Plot3dBuilderStatus(), 9);
    EXPECT_NE(x.ttlsid, 0);
    EXPECT_NE(x.key3d1, 0);
    EXPECT_EQ(x.ttlstate, kStateDrawn);
    EXPECT_EQ(x.axlstate, kStateDrawn);
    EXPECT_EQ(x.labsid, 0);
    EXPECT_EQ(x.labstate, kStateToDraw);
    EXPECT_EQ(x.tickstate, kStateToDraw);
    EXPECT_EQ(x.gridstate, kStateToDraw);
    EXPECT_EQ(x.mingridstate, kStateToDraw);
    x.labcount = 16249;  // 4 x 16250 = 65000 bytes fit; labels beyond the block are blank
    // The status still holds the 9 of the first Draw and is cleared by hand, so that the check
    // below speaks for the second one alone.
    Plot3dBuilderStatus() = 0;
    Draw(x);
    EXPECT_EQ(Plot3dBuilderStatus(), 0);
    EXPECT_NE(x.labsid, 0);
    EXPECT_EQ(x.labstate, kStateDrawn);
}

TEST_F(AxisDraw, DefaultsOfTheRecord) {
    render::ScaleAxisRec a{};
    a.axpos3d = 3;
    // Placement and range are filled in before the call to show that setting the defaults leaves
    // them alone.
    a.smin = 1, a.smax = 9;
    Plot3dAxisSetDefaults(a);
    const int32_t title[15] = {1, 0, 1, 1, 1, 0, 8, 1, 0, 10, 100, 1, -1, 175, 2};
    const int32_t label[15] = {1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2};
    // Compares 15 consecutive 32-bit fields from ttlstyle on, so reordering or resizing the style
    // fields breaks this check even when the defaults are unchanged. Title and label differ only
    // in the entries at index 6, 9 and 11.
    EXPECT_EQ(std::memcmp(&a.ttlstyle, title, sizeof title), 0);
    EXPECT_EQ(std::memcmp(&a.labstyle, label, sizeof label), 0);
    EXPECT_EQ(a.axpos3d, 3);
    EXPECT_EQ(a.smin, 1);
    EXPECT_EQ(a.smax, 9);
    EXPECT_EQ(a.scaletype, 1);
    EXPECT_EQ(a.qaxline, 0);
    EXPECT_EQ(a.qlabels, 1);
    EXPECT_EQ(a.laborient, 4);
    EXPECT_EQ(a.labfmt2, 1);
    // This default comes from the settings, so it is compared with the same getter and not with a
    // fixed number.
    EXPECT_EQ(a.qgrid, util::OptionGet132());
    EXPECT_EQ(a.qticks, 1);
    EXPECT_EQ(a.tickstyle.weight, 2);
    EXPECT_EQ(a.qmingrid, 0);
    EXPECT_EQ(a.mingridstyle.linePattern, 2);
    EXPECT_EQ(a.qminticks, 0);
    EXPECT_EQ(a.leadch, ' ');
    EXPECT_EQ(a.trailch, ' ');
    EXPECT_EQ(a.qaxline2, 1);
    // A fresh record must have every one of these parts waiting to be drawn, or the first Draw
    // would leave it out.
    for (int32_t s : {a.ttlstate, a.rangestate, a.typestate, a.axlstate, a.labstate, a.tickvalstate, a.labcontent,
                      a.labvalstate, a.gridstate, a.tickstate, a.mingridstate, a.mintickstate, a.refstate}) {
        EXPECT_EQ(s, kStateToDraw);
    }
}

}  // namespace
}  // namespace charts::plot3d
