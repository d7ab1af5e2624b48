// The scatter plot object and the scatter chart base: option setters over the type blocks, the
// subgroup elements, the style cycles and the plot-style record.
#include <gtest/gtest.h>

#include "charts/scatter/scatter_chart_internal.h"
#include "class_fixture.h"
#include "render/chart_context.h"
#include "model/attr_list_walk.h"
#include "scene/legend.h"

namespace charts::scatter::testing {
namespace {

// A block of n subgroup records made by the engine's own allocation, outside any chart.
struct LooseBlock {
    // The count is set after the option defaults and before the allocation, which takes it by
    // pointer. ScatterSubgroupDefaults is not called here, so the loop itself gives each record
    // the no-line interpolation.
    explicit LooseBlock(int32_t n) {
        ScatterOptionsDefaults(block, nullptr);
        int32_t failed = 0;
        block.recordCount = n;
        ScatterAllocSubgroups(&block.recordCount, &failed, block, header);
        for (int32_t i = 0; i < n; ++i) block.groups[i].interpolation = kNoLine;
    }
    // Tests declare the LooseBlock before the plot, so the plot, whose elements are bound to these
    // records, is destroyed before they are freed.
    ~LooseBlock() { ScatterFreeSubgroups(block); }
    ScatterTypeBlockRec block{};
    render::ChartHeaderRec header{};
};

class ScatterPlotTest : public ClassTest {
protected:
    // The data set has to be current before the chart is built, and the one draw gives a test a
    // chart that has been through a full pass. Sample 13 has a whole population with three
    // subgroups; sample 14 has sunflowers on.
    ScatterChart& Chart(int sample) {
        LoadSample(sample);
        ScatterChart* c = Keep(MakeScatterChart(kClassWindow, "scatter"));
        c->Build();
        c->Draw();
        return *c;
    }
    // Reaches the record behind the plot's setters, so that a test can check the value as stored
    // and not only as a getter converts it back.
    static ScatterTypeBlockRec& Block(ScatterChart& c) { return c.GetContext()->typeBlock->scatter; }
};

TEST_F(ScatterPlotTest, FitTypeAndPercentagesAreStoredAsTheBlockKeepsThem) {
    ScatterChart& c = Chart(13);
    ScatterPlot& p = *c.GetPlot();
    ScatterTypeBlockRec& b = Block(c);
    p.SetFitType(kFitLowess);
    EXPECT_EQ(b.fitOptions->smoother, 1);
    EXPECT_EQ(b.fitOptions->polyFit, 0);
    EXPECT_EQ(b.fitOptions->degree, 1);
    // A new fit type invalidates the computed curves, so the fits are marked for recomputing and
    // not just for drawing.
    EXPECT_EQ(b.fitsState, render::kStateRecompute);
    EXPECT_EQ(p.GetFitType(), kFitLowess);
    p.SetConfidence(94.96f);
    EXPECT_EQ(b.fitOptions->ciPercent, 950);
    p.SetLowessPercent(49.99f);
    EXPECT_EQ(b.fitOptions->lowessPercent, 499);
}

TEST_F(ScatterPlotTest, SettersThatChangeNothingMarkNothing) {
    ScatterChart& c = Chart(13);
    ScatterPlot& p = *c.GetPlot();
    ScatterTypeBlockRec& b = Block(c);
    // Both states are forced to drawn, so that any mark a setter leaves shows up as a difference.
    b.optionsState = b.pointsState = render::kStateDrawn;
    p.SetFitWhole(p.GetFitWhole());
    EXPECT_EQ(b.optionsState, render::kStateDrawn);
    p.SetSunflowers(0);
    // With sunflowers off the type has nowhere to go: the mode stays 0 and the points stay drawn.
    // Once they are on, type 1 is stored as mode 2, and the getter turns that back into 1.
    p.SetSunflowerType(1);
    EXPECT_EQ(b.sunflowerMode, 0);
    EXPECT_EQ(b.pointsState, render::kStateDrawn);
    p.SetSunflowers(1);
    p.SetSunflowerType(1);
    EXPECT_EQ(b.sunflowerMode, 2);
    EXPECT_EQ(p.GetSunflowerType(), 1);
}

TEST_F(ScatterPlotTest, HidingTheSubgroupsDropsASelectedSubgroup) {
    ScatterChart& c = Chart(13);
    ScatterPlot& p = *c.GetPlot();
    ASSERT_EQ(p.HasSubgroups(), 1);
    ASSERT_EQ(p.ElementCount(), 4);  // the whole population and three bodies
    EXPECT_EQ(p.GetShowSubgroups(), 1);
    // The selection is a marker part inside a subgroup, not the subgroup element itself. Hiding
    // must drop it too, or the chart would keep a selection on something no longer shown.
    c.Select(&p.ElementAt(2)->Markers());
    p.SetShowSubgroups(0);
    EXPECT_EQ(c.GetSelected(), nullptr);
    EXPECT_EQ(Block(c).groupsMerged, 1);
}

// The setter maps its argument to the stored code: 1 becomes 6 and 0 becomes kNoLine. Removing the
// line also turns hidden markers back on, since the subgroup would otherwise show neither points
// nor a connecting line.
TEST_F(ScatterPlotTest, NoLineShowsHiddenMarkersAgain) {
    ScatterChart& c = Chart(13);
    ScatterSubgroupElement& e = *c.GetPlot()->ElementAt(1);
    e.SetMarkersShown(0);
    EXPECT_EQ(Block(c).groups[1].markersShown, 0);
    e.SetInterpolation(1);
    EXPECT_EQ(Block(c).groups[1].interpolation, 6);
    e.SetInterpolation(0);
    EXPECT_EQ(Block(c).groups[1].interpolation, kNoLine);
    EXPECT_EQ(Block(c).groups[1].markersShown, 1);
    EXPECT_EQ(Block(c).linesState, render::kStateToDraw);
}

// While sunflowers replace the markers, a selected element reports symbol -1. The orientation
// setter is accepted without effect.
TEST_F(ScatterPlotTest, SunflowersLeaveNoMarkerPartsAndTheOrientationStaysZero) {
    ScatterChart& c = Chart(14);
    ASSERT_EQ(c.GetPlot()->GetSunflowers(), 1);
    EXPECT_EQ(c.HasMarkerParts(), 0);
    c.Select(c.GetPlot()->ElementAt(0));
    EXPECT_EQ(c.GetMarkerSymbol(), -1);
    c.SetOrientation(1);
    EXPECT_EQ(c.GetOrientation(), 0);
}

// A scatterplot whose plot claims no line parts.
class NoLineChart : public ScatterChart {
public:
    using ScatterChart::ScatterChart;
    // Makes the chart's interpolation getter take its fallback branch, while the plot's elements
    // still store an interpolation.
    int16_t HasLineParts() override { return 0; }
};

TEST_F(ScatterPlotTest, InterpolationWithoutLinePartsIsTheElementDefault) {
    LoadSample(13);
    NoLineChart* c = Keep(scene::MakeChart<NoLineChart>(kClassWindow, "nolines"));
    c->Build();
    c->Select(c->GetPlot()->ElementAt(1));
    c->GetPlot()->ElementAt(1)->SetInterpolation(1);
    // The fallback is compared with a bare element's answer, so the test does not fix the
    // default's value. The qualified call below skips virtual dispatch and shows that the selected
    // element still holds 1.
    EXPECT_EQ(c->GetInterpolation(), scene::ChartElement(nullptr).GetInterpolation());
    EXPECT_EQ(c->scene::Chart::GetInterpolation(), 1);
}

TEST_F(ScatterPlotTest, AHiddenSourceLegendLeavesAChartWithoutSubgroupsAlone) {
    ScatterChart& target = Chart(14);
    ScatterChart* source = Keep(MakeScatterChart(kClassWindow, "source"));
    source->Build();
    target.GetLegend()->SetShown(1);
    source->GetLegend()->SetShown(0);
    // The qualified name runs the base class's version whatever ScatterChart does on top. The
    // source's hidden legend must not switch off the target's.
    target.ScatterChartBase::TakeOverAttributes(*source, 0);
    EXPECT_EQ(target.GetLegend()->IsShown(), 1);
}

TEST_F(ScatterPlotTest, ALabelStyleWithNamesIsIgnoredByDataWithoutNames) {
    ScatterChart& c = Chart(13);
    ScatterPlot& p = *c.GetPlot();
    ASSERT_EQ(p.HasNames(), 0);
    // Exporting first fills the record with this plot's own values, so the name flag and label
    // style set afterwards are the only differences the import can act on.
    scene::PlotStyleExchangeRec r;
    p.ExportStyles(r);
    r.hasNames = 1;
    r.labelStyle.callerWord = 1;
    r.labelStyle.color = 9;
    p.ImportStyles(r);
    EXPECT_EQ(p.GetShowPointNames(), 0);
    EXPECT_NE(Block(c).labelTextStyle.item.color, 9);
}

TEST_F(ScatterPlotTest, PlotStyleRecordCarriesOptionsAndGroupStyles) {
    ScatterChart& from = Chart(13);
    from.GetPlot()->SetFitType(kFitQuadratic);
    from.GetPlot()->SetMeanWhole(1);
    from.GetPlot()->ElementAt(2)->Markers().SetColor(9);
    scene::PlotStyleExchangeRec r;
    ASSERT_EQ(from.GetPlotStyleRecord(r), 1);
    // One entry for the whole population and one for each of the three subgroups. Entries go by
    // element index, so the colour set on element 2 arrives at element 2 of the other chart.
    ASSERT_EQ(r.seriesStyles.size(), 4u);
    ScatterChart* to = Keep(MakeScatterChart(kClassWindow, "to"));
    to->Build();
    to->GetPlot()->ImportStyles(r);
    EXPECT_EQ(to->GetPlot()->GetFitType(), kFitQuadratic);
    EXPECT_EQ(to->GetPlot()->GetMeanWhole(), 1);
    EXPECT_EQ(to->GetPlot()->ElementAt(2)->Markers().GetColor(), 9);
}

TEST(ScatterPlotBlocks, AFailedBlockBindsNoElements) {
    ScatterTypeBlockRec b{};
    ScatterOptionsDefaults(b, nullptr);
    // The count says five records while the array pointers are null, so binding has to look at the
    // arrays and not trust the count. With nothing bound, the setters do nothing and the fit type
    // reads -1.
    b.recordCount = 5;  // the counts of a compute whose arrays were released
    ScatterPlot plot(nullptr, 1);
    plot.BuildSubgroupElements(&b);
    EXPECT_EQ(plot.ElementCount(), 0);
    plot.SetShowSubgroups(0);
    plot.SetInterpolationAll(1);
    EXPECT_EQ(plot.GetFitType(), -1);
}

TEST(ScatterPlotBlocks, ColourCycleWithoutSubgroupsStaysInsideTheColourTable) {
    LooseBlock loose(17);
    ScatterPlot plot(nullptr, 0);
    plot.BuildSubgroupElements(&loose.block);
    // 17 records give 16 elements, because without a whole population record 0 gets no element.
    ASSERT_EQ(plot.ElementCount(), 16);
    plot.CycleColors();
    // Colours start at 2 and run to 15, which elements 0 to 13 use up. Element 14 wraps to 1, not
    // to 0, and takes the next symbol; element 15 gets colour 2.
    for (int32_t k = 0; k < 14; ++k) {
        EXPECT_EQ(plot.ElementAt(k)->Markers().GetColor(), k + 2) << k;
        EXPECT_EQ(plot.ElementAt(k)->GetMarkerSymbol(), 0) << k;
    }
    EXPECT_EQ(plot.ElementAt(14)->Markers().GetColor(), 1);
    EXPECT_EQ(plot.ElementAt(14)->GetMarkerSymbol(), 1);
    EXPECT_EQ(plot.ElementAt(15)->Markers().GetColor(), 2);
    // The pattern cycle works the other way round: colour goes back to 1 and the symbol alone
    // tells elements apart, so element 15 gets symbol 15.
    plot.CyclePatterns();
    EXPECT_EQ(plot.ElementAt(15)->Markers().GetColor(), 1);
    EXPECT_EQ(plot.ElementAt(15)->GetMarkerSymbol(), 15);
}

TEST(ScatterPlotBlocks, ShortAttributeListsEndTheWalk) {
    LooseBlock loose(4);
    ScatterPlot plot(nullptr, 0);
    plot.BuildSubgroupElements(&loose.block);
    ASSERT_EQ(plot.ElementCount(), 3);
    model::StyleRecList list;
    auto* s = new model::StyleRec;
    s->color = 7;
    s->markerSymbol = 3;
    model::AttrListAppend(list, s);
    // The list holds one record for three elements: the first takes it and the walk stops, leaving
    // the others as they were. Export is not cut short in this way and appends one record per
    // element.
    plot.ImportMarkerStyles(list);
    EXPECT_EQ(plot.ElementAt(0)->Markers().GetColor(), 7);
    EXPECT_NE(plot.ElementAt(1)->Markers().GetColor(), 7);
    list.DeleteAll();
    model::StyleRecList out;
    plot.ExportInterpolations(out);
    EXPECT_EQ(out.Count(), 3);
    out.DeleteAll();
}

}  // namespace
}  // namespace charts::scatter::testing
