// The computed layout: the margins of a chart without texts, the title and footnote stack, the
// left axis texts, the fallbacks for a plot too low or too narrow, the legend column, the second
// value axis, staggered labels and the label column.
#include "render/layout_edges_internal.h"

#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "render/chart_type.h"
#include "render/layout_measure.h"
#include "render/right_column.h"

namespace render {
namespace {

// Fills the fixture's chart records with texts, runs LayoutChart through Lay and compares the plot
// edges and text positions left in f.layout with sums of measured text sizes and fixed gaps. The
// expected sizes come from the layout's measuring functions, so the gaps are what the tests pin
// down. Several tests call Lay repeatedly on one record: `l` is a reference to f.layout and shows
// the latest result, while measured values are copies and stay.
class ComputedLayout : public testing::LayoutTest {};

TEST_F(ComputedLayout, NoTextsGive500OnEverySide) {
    Lay();
    const PlotLayoutRec& l = f.layout;
    EXPECT_EQ(l.layoutStatus, 0);
    EXPECT_FLOAT_EQ(l.plotX0, 500);
    EXPECT_FLOAT_EQ(l.plotX1, l.winX1 - 500);
    EXPECT_FLOAT_EQ(l.plotY0, 500);
    EXPECT_FLOAT_EQ(l.plotY1, l.winY1 - 500);
    EXPECT_EQ(f.header.layoutState, 1);

    // A chart type without axes on the left, and without side computation.
    f.header.chartType = render::ChartType::Pie;
    // A marker value: with side flag 0 the layout must leave plotX0 as it finds it, while top and
    // bottom are still computed.
    f.layout.plotX0 = 1234;
    Lay(0);
    EXPECT_FLOAT_EQ(f.layout.plotX0, 1234);
    EXPECT_FLOAT_EQ(f.layout.plotY0, 500);
    EXPECT_FLOAT_EQ(f.layout.plotY1, f.layout.winY1 - 500);
}

TEST_F(ComputedLayout, TitleLinesHangFromTheTop) {
    SetLine(2, "A lone subtitle");
    Lay();
    const PlotLayoutRec& l = f.layout;
    const float h3 = Height("A lone subtitle", 12);
    ASSERT_GT(h3, 0);
    // A title's y is the bottom of its text. A line of height 300 stands at winY1 - 525 and puts
    // the plot's top at winY1 - 875.
    EXPECT_FLOAT_EQ(l.title3Y, l.winY1 - 225 - h3);
    EXPECT_FLOAT_EQ(l.plotY1, l.title3Y - 350);

    SetLine(0, "Title", 14);
    Lay();
    const float h1 = Height("Title", 14);
    EXPECT_FLOAT_EQ(l.title1Y, l.winY1 - 225 - h1);
    EXPECT_FLOAT_EQ(l.title3Y, l.title1Y - 400 - h3);  // line 3 under line 1 when 2 is absent

    SetLine(1, "Second", 14);
    Lay();
    const float h2 = Height("Second", 14);
    EXPECT_FLOAT_EQ(l.title2Y, l.title1Y - 300 - h2);
    EXPECT_FLOAT_EQ(l.title3Y, l.title2Y - 400 - h3);
    EXPECT_FLOAT_EQ(l.plotY1, l.title3Y - 350);
}

TEST_F(ComputedLayout, FootnotesAndTheBottomTitleStackFromTheBottom) {
    SetLine(4, "Footnote five", 10);
    f.categoryAxis.ttltext = Keep("Categories");
    f.categoryAxis.ttllen = 10;
    Lay();
    const PlotLayoutRec& l = f.layout;
    const float h5 = Height("Footnote five", 10), hT = Height("Categories", 10);
    EXPECT_FLOAT_EQ(l.foot5Y, 250);
    // The stack grows upwards and each y is a text's bottom, so the next one starts above this
    // height and a gap. With both heights 200 the footnote is at 250, the title at 750 and the
    // plot's bottom at 1300.
    EXPECT_FLOAT_EQ(l.bottomTitleY, l.foot5Y + h5 + 300);
    EXPECT_FLOAT_EQ(l.plotY0, l.bottomTitleY + hT + 350);

    SetLine(3, "Footnote four", 10);
    f.categoryAxis.ttllen = 0;
    Lay();
    const float h4 = Height("Footnote four", 10);
    EXPECT_FLOAT_EQ(l.foot4Y, 250 + h5 + 250);
    EXPECT_FLOAT_EQ(l.plotY0, l.foot4Y + h4 + 350);
}

TEST_F(ComputedLayout, LeftAxisTitleAndLabels) {
    const std::string labels = testing::LabelFields({"0", "1000", "2000"});
    ScaleAxisRec& s = f.scaleAxis;
    s.qlabels = 1;
    s.labcount = 3;
    s.labtext = Keep(labels);
    s.ttltext = Keep("Value axis");
    s.ttllen = 10;
    Lay();
    const PlotLayoutRec& l = f.layout;
    float tw = 0, lw = 0;
    LayoutMeasureTextItem(3, s.labtext, s.labstyle, 0, 6, &tw, l, f.options);
    LayoutMeasureTitleRotated(s.ttltext, s.ttllen, s.ttlstyle, &lw, l, f.options);
    ASSERT_GT(tw, 0);
    ASSERT_GT(lw, 0);
    EXPECT_FLOAT_EQ(l.leftLabelsWidth, tw);
    EXPECT_FLOAT_EQ(l.leftTitleX, 300 + lw);
    // Both x values are right edges, so each adds its own width. With lw 200 and tw 600 the title
    // ends at 500, the labels at 1200 and the plot starts at 1325.
    EXPECT_FLOAT_EQ(l.leftLabelsX, 300 + lw + 100 + tw);
    EXPECT_FLOAT_EQ(l.plotX0, 300 + lw + 100 + tw + 125);

    s.ttllen = 0;  // labels only
    Lay();
    EXPECT_FLOAT_EQ(l.leftLabelsX, 300 + tw);
    EXPECT_FLOAT_EQ(l.plotX0, 300 + tw + 125);

    s.ttllen = 10;  // title only
    s.qlabels = 0;
    Lay();
    EXPECT_FLOAT_EQ(l.plotX0, 300 + lw + 300);

    s.qlabels = 1;  // blank labels measure 0 but keep their gaps
    s.ttllen = 0;
    s.labtext = Keep(testing::LabelFields({"", " ", ""}));
    Lay();
    EXPECT_FLOAT_EQ(l.leftLabelsWidth, 0);
    EXPECT_FLOAT_EQ(l.plotX0, 425);
}

TEST_F(ComputedLayout, PlotTooLowTakesTheFallbackBand) {
    SetLine(0, "Huge", 160);
    SetLine(1, "Huge", 160);
    Lay();
    const PlotLayoutRec& l = f.layout;
    EXPECT_EQ(l.layoutStatus, 12);
    EXPECT_FLOAT_EQ(l.plotY0, 2200);
    EXPECT_FLOAT_EQ(l.plotY1, l.winY1 - 2200);
    EXPECT_FLOAT_EQ(l.title2Y, l.plotY1 + 1100);
    EXPECT_FLOAT_EQ(l.title1Y, l.title2Y + 400);
}

TEST_F(ComputedLayout, PlotTooNarrowTakesTheFallbackBand) {
    ScaleAxisRec& s = f.scaleAxis;
    s.qlabels = 1;
    s.labcount = 1;
    s.labtext = Keep(testing::LabelFields({"12345678901234567890"}));
    s.labstyle = testing::StyleOfSize(120);
    Lay();
    const PlotLayoutRec& l = f.layout;
    EXPECT_EQ(l.layoutStatus, 13);
    // The fixed places fit together: the labels end 150 left of the plot and are 1450 wide, so
    // their left edge is at the title's x, 1600 left of the plot.
    EXPECT_FLOAT_EQ(l.leftTitleX, l.plotX0 - 1600);
    EXPECT_FLOAT_EQ(l.leftLabelsX, l.plotX0 - 150);
    EXPECT_FLOAT_EQ(l.leftLabelsWidth, 1450);
    EXPECT_GE(l.plotX1 - l.plotX0, 1250);
}

TEST_F(ComputedLayout, LegendColumnOnTheRight) {
    LegendEntryRec entries[2] = {{Keep("First series"), nullptr}, {Keep("Second"), Keep("a longer line two")}};
    LegendEntryRec* table[2] = {&entries[0], &entries[1]};
    f.legend.shown = 1;
    f.legend.entryCount = 2;
    f.legend.entries = table;
    Lay();
    const PlotLayoutRec& l = f.layout;
    const double w = l.winX1 - l.plotX1;
    EXPECT_GT(w, 825);
    EXPECT_FLOAT_EQ(l.rightColumnX, l.plotX1);
    // The widest line decides: with it gone the column narrows.
    entries[1].line2 = nullptr;
    Lay();
    EXPECT_LT(l.winX1 - l.plotX1, w);
    // The entries are locals of this test and f outlives its body, so the record must not keep
    // pointers to them.
    f.legend.entries = nullptr;
    f.legend.entryCount = 0;
}

TEST_F(ComputedLayout, SecondValueAxisWithoutLegend) {
    ScaleAxisRec& a = f.axes3d[1];
    a.labstyle = a.ttlstyle = testing::StyleOfSize(10);
    a.qlabels = 1;
    a.labcount = 2;
    a.labtext = Keep(testing::LabelFields({"10", "20"}));
    a.ttltext = Keep("Derived");
    a.ttllen = 7;
    f.typeBlock.category.derivedAxisFlag = 1;
    Lay();
    const PlotLayoutRec& l = f.layout;
    // The names are swapped against the left axis test: tw is the title here and lw the labels.
    float tw = 0, lw = 0;
    LayoutMeasureTitleRotated(a.ttltext, a.ttllen, a.ttlstyle, &tw, l, f.options);
    LayoutMeasureTextItem(2, a.labtext, a.labstyle, 0, 6, &lw, l, f.options);
    EXPECT_FLOAT_EQ(l.rightColumnX, l.winX1);
    EXPECT_FLOAT_EQ(l.rightTitleX, l.winX1 - 300 - tw);
    EXPECT_FLOAT_EQ(l.rightLabelsX, l.rightTitleX - 100 - lw);
    EXPECT_FLOAT_EQ(l.rightLabelsWidth, lw);
    // With tw 200 and lw 300 the title starts at winX1 - 500, the labels at winX1 - 900 and the
    // plot ends at winX1 - 1025.
    EXPECT_NEAR(l.plotX1, l.winX1 - (tw + 300 + lw + 100 + 125), 0.01);

    // Beside a legend column the outer gap is 100.
    f.layout.rightColumnX = 15000;
    // The call returns the width and also writes the title and label positions into the layout,
    // counted from rightColumnX.
    EXPECT_NEAR(LayoutSecondAxisWidth(a, f.layout, f.options, 0), tw + 100 + lw + 100 + 125, 0.01);
    EXPECT_FLOAT_EQ(l.rightTitleX, 15000 - 100 - tw);
    a.ttllen = 0;
    EXPECT_NEAR(LayoutSecondAxisWidth(a, f.layout, f.options, 0), lw + 100 + 125, 0.01);
    EXPECT_FLOAT_EQ(l.rightLabelsX, 15000 - 100 - lw);
}

TEST_F(ComputedLayout, StaggeredLabelsReserveTwoRows) {
    CategoryAxisRec& c = f.categoryAxis;
    c.qlabels = 1;
    c.labcount = 3;
    c.labtext = Keep(testing::LabelFields({"One", "Two", "Three"}));
    c.laborient = 5;
    Lay();
    const PlotLayoutRec& l = f.layout;
    // One row's height, read back from the result: the y values here are the tops of the rows, and
    // the lower row stands on 250.
    const float h = l.bottomLabelsRow2Y - 250;
    ASSERT_GT(h, 0);
    // The upper row leaves 0.2 of a row between the two. With h 200 the lower row's top is at 450,
    // the upper one's at 690 and the plot's bottom at 815.
    EXPECT_NEAR(l.bottomLabelsY, 250 + 2.2f * h, 0.01);
    EXPECT_NEAR(l.bottomLabelsHeight, 2.2f * h, 0.01);
    EXPECT_NEAR(l.plotY0, l.bottomLabelsY + 125, 0.01);

    c.laborient = 1;
    Lay();
    EXPECT_FLOAT_EQ(l.bottomLabelsRow2Y, 250);
    EXPECT_NEAR(l.bottomLabelsY, 250 + h, 0.01);
    EXPECT_NEAR(l.bottomLabelsHeight, h, 0.01);
}

TEST_F(ComputedLayout, FirstBottomLabelKeepsInsideTheWindow) {
    f.header.chartType = render::ChartType::Line;  // line chart: the first label stands on the axis's left end
    CategoryAxisRec& c = f.categoryAxis;
    c.qlabels = 1;
    c.labcount = 2;
    c.labtext = Keep(testing::LabelFields({"A very long first label", "b"}));
    c.laborient = 1;
    Lay();
    float x[4], y[4];
    LabelMeasureBox(0, c.labtext, 2, c.labstyle, 1, 1, x, y, f.layout, f.options);
    // Half of the label hangs left of the axis end. If it fitted into the plain margin of 500,
    // nothing would have to move.
    ASSERT_GT(BoxWidth(x) / 2, 500);
    // Moved by the overhang, then the left texts (500 here) are added again on the moved edge.
    EXPECT_FLOAT_EQ(f.layout.plotX0, BoxWidth(x) / 2);
    EXPECT_FLOAT_EQ(f.layout.plotX1, f.layout.winX1 - 500);
}

TEST_F(ComputedLayout, LabelColumnRowUnderTheLabels) {
    f.typeBlock.category.labelColumnFlag = 1;
    f.typeBlock.category.labelColumnStyle = testing::StyleOfSize(10);
    Lay();
    const PlotLayoutRec& l = f.layout;
    const float e = l.labelColumnY - 250;
    EXPECT_GT(e, 100);
    EXPECT_FLOAT_EQ(l.plotY0, l.labelColumnY + 125);
    EXPECT_EQ(f.typeBlock.category.labelColumnStyle.fittedSize, -1);
    f.header.orientation = 1;  // a turned chart has no label column
    Lay();
    // The flag is still set, so the orientation alone takes the plot's bottom off the row.
    EXPECT_NE(l.plotY0, l.labelColumnY + 125);
}

}  // namespace
}  // namespace render
