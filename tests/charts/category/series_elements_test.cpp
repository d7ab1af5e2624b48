// The series elements and the plot: the two style cycles, styles carried across series kinds,
// interpolation and markers, value labels, bar effect and depth, and damaged records.
#include "chart_class_fixture.h"
#include "render/chart_context.h"

namespace charts::category::testing {
namespace {

// Checks the styling of series on three levels: the two cycle functions that turn a step number
// into a style, the series elements that take over styles and records, and the chart calls for bar
// effect, depth and value labels. The cycle tests call plain functions. The others build a chart
// first and compare its elements or its type block before and after a call. Step 16 of the colour
// cycle shows how rounds are told apart: the colour is 2 again, but fill pattern, line style and
// marker have moved on.
TEST(StyleCycles, ColourCycleAsListedWithTheBackgroundHandedOutAsBlack) {
    CycleStyles c0 = ColorCycle(0), c14 = ColorCycle(14), c16 = ColorCycle(16);
    EXPECT_EQ(c0.fill.color, 2);
    EXPECT_EQ(c0.fill.fillPattern, 0);
    EXPECT_EQ(c0.line.lineStyle, 0);
    EXPECT_EQ(c0.line.lineWeight, 0);
    EXPECT_EQ(c0.marker.markerSymbol, 0);
    EXPECT_EQ(c14.fill.color, 1);
    EXPECT_EQ(c14.line.color, 1);
    EXPECT_EQ(c16.fill.color, 2);
    EXPECT_EQ(c16.fill.fillPattern, 2);
    EXPECT_EQ(c16.line.lineStyle, 1);
    EXPECT_EQ(c16.marker.markerSymbol, 1);
    EXPECT_EQ(ColorCycle(64 * 5).line.lineWeight, 3);
}

// Seven usable patterns remain without pattern 1, so step 1 gives 2 and step 7 is back at 0. The
// line weight grows every four steps and stops at 3: step 5 gives 1, step 15 gives 3.
TEST(StyleCycles, BlackAndWhiteCycleSkipsPatternOneAndClampsTheWeight) {
    EXPECT_EQ(MonochromeCycle(1).fill.fillPattern, 2);
    EXPECT_EQ(MonochromeCycle(7).fill.fillPattern, 0);
    EXPECT_EQ(MonochromeCycle(5).line.lineStyle, 1);
    EXPECT_EQ(MonochromeCycle(5).line.lineWeight, 1);
    EXPECT_EQ(MonochromeCycle(15).line.lineWeight, 3);
    EXPECT_EQ(MonochromeCycle(16).line.lineWeight, 3);  // n div 4 would give 4, a code nobody knows
    EXPECT_EQ(MonochromeCycle(3).fill.color, 1);
    EXPECT_EQ(MonochromeCycle(3).fill.borderColor, 0);
}

using SeriesElements = ChartClassTest;

// The record says which kind of series it came from, so bars can take colour, line style and
// weight from its line part. The side face is not part of that and keeps its colour.
TEST_F(SeriesElements, ALineTurnedIntoBarsKeepsColourStyleAndWeight) {
    BuildChart(Table({{"bars", kBar, {1, 2, 3}}, {"line", kLine, {2, 3, 4}}}), render::ChartType::Mixed);
    auto* bars = static_cast<BarSeriesElement*>(Plot().SeriesAt(0));
    auto* line = static_cast<LineSeriesElement*>(Plot().SeriesAt(1));
    line->GetLineGroup()->SetColor(5);
    line->GetLineGroup()->SetLineStyle(2);
    line->GetLineGroup()->SetLineWeight(3);
    const int16_t sideColour = bars->GetSideFace()->GetColor();
    SeriesStyleRec record;
    line->GetStyleRecords(record);
    EXPECT_EQ(record.kind, kSeriesLine);
    bars->ApplyStyleRecords(record, 0);
    EXPECT_EQ(bars->GetBarGroup()->GetColor(), 5);
    EXPECT_EQ(bars->GetBarGroup()->GetLineStyle(), 2);
    EXPECT_EQ(bars->GetBarGroup()->GetLineWeight(), 3);
    EXPECT_EQ(bars->GetSideFace()->GetColor(), sideColour);
}

TEST_F(SeriesElements, InterpolationZeroSwitchesTheMarkersOn) {
    BuildChart(Series(kLine, 1, 4), render::ChartType::Line);
    auto* line = static_cast<LineSeriesElement*>(Plot().SeriesAt(0));
    line->SetMarkersShown(0);
    ASSERT_EQ(line->GetMarkersShown(), 0);
    // Makes sure the call under test is a real change and not a repeat of the value already there.
    if (line->GetInterpolation() == 0) line->SetInterpolation(1);
    // Cleared so that the 3 expected below must come from the call.
    Block().plotPartState2 = 0;
    EXPECT_EQ(line->SetInterpolation(0), 1);
    EXPECT_EQ(line->GetInterpolation(), 0);
    EXPECT_EQ(line->GetMarkersShown(), 1);
    EXPECT_EQ(Block().plotPartState2, 3);
}

// Records are matched to series by position. One record for three series changes the first and
// leaves the second as it was.
TEST_F(SeriesElements, AShorterStyleListRestylesOnlyTheFirstSeries) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::Bars);
    const int16_t second = Plot().SeriesAt(1)->GetColor();
    model::SeriesStyleList list;
    auto* r = new model::SeriesStyleRec;
    r->kind = kSeriesBars;
    r->bar.color = 9;
    model::SeriesStyleListIter it(list);
    it.Last();
    it.InsertAfter(r);
    Plot().ImportSeriesStyles(list);
    EXPECT_EQ(static_cast<BarSeriesElement*>(Plot().SeriesAt(0))->GetBarGroup()->GetColor(), 9);
    EXPECT_EQ(Plot().SeriesAt(1)->GetColor(), second);
    // The import leaves the records with the caller, who frees them through the list.
    list.DeleteAll();
}

TEST_F(SeriesElements, ARecordOfAnUnknownKindChangesNothing) {
    BuildChart(Table({{"bars", kBar, {1, 2, 3}}, {"line", kLine, {2, 3, 4}}}), render::ChartType::Mixed);
    for (int16_t kind : {-1, 6, 9999}) {
        SeriesStyleRec r;
        r.kind = kind;
        // Colour 11 is put into three parts of the record, so that a part applied in spite of the
        // unknown kind would show up in the comparison.
        r.bar.color = r.line.color = r.fill.color = 11;
        for (int32_t i = 0; i < Plot().SeriesCount(); ++i) {
            StyledPlotElement* e = Plot().SeriesAt(i);
            SeriesStyleRec before;
            e->GetStyleRecords(before);
            e->ApplyStyleRecords(r, 1);
            SeriesStyleRec after;
            e->GetStyleRecords(after);
            EXPECT_TRUE(before.bar == after.bar && before.line == after.line && before.marker == after.marker);
        }
    }
}

TEST_F(SeriesElements, TheCyclesRestyleTheSeriesInOrder) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::Bars);
    chart->CycleColors();
    auto bars = [this](int32_t i) { return static_cast<BarSeriesElement*>(Plot().SeriesAt(i))->GetBarGroup(); };
    EXPECT_EQ(bars(0)->GetColor(), 2);
    EXPECT_EQ(bars(2)->GetColor(), 4);
    // Patterns replace the colours of the first cycle: the third series, at step 2, goes from
    // colour 4 to colour 1 with pattern 3. The top face has to follow the front.
    chart->CyclePatterns();
    auto* third = static_cast<BarSeriesElement*>(Plot().SeriesAt(2));
    EXPECT_EQ(third->GetBarGroup()->GetColor(), 1);
    EXPECT_EQ(third->GetBarGroup()->GetFillPattern(), 3);
    EXPECT_EQ(third->GetTopFace()->GetFillPattern(), 3);
}

TEST_F(SeriesElements, ADisplayOrderCellOutsideTheTableGetsNoSeries) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::Bars);
    *Block().popTable[1].dispt = 9999;
    *Block().popTable[2].dispt = -1;
    // A second plot over the same chart reads the spoiled cells. It has to check each index
    // against the table and here keeps one series out of three.
    CategoryPlot plot(chart);
    EXPECT_EQ(plot.SeriesCount(), 1);
    chart->Build();  // the engine sets the cells again
    EXPECT_EQ(Plot().SeriesCount(), 3);
}

// The effect is stored under another code than the caller uses: 1 is kept as 3 and read back as 1.
// The depth goes into two fields that must agree.
TEST_F(SeriesElements, BarEffectAndDepth) {
    BuildChart(Series(kBar, 2, 4), render::ChartType::Bars);
    EXPECT_EQ(chart->SetBarEffect(1), 1);
    EXPECT_EQ(Block().barEffect, 3);
    EXPECT_EQ(chart->GetBarEffect(), 1);
    EXPECT_EQ(chart->SetBarDepth(35), 1);
    EXPECT_EQ(Block().barDepth, 35);
    EXPECT_EQ(Block().barDepthSide, 35);
    // Setting the depth it already has is accepted but must not touch the state field, hence the
    // reset before the second call.
    Block().barDepthState = 0;
    EXPECT_EQ(chart->SetBarDepth(35), 1);
    EXPECT_EQ(Block().barDepthState, 0);
}

// Without bars the getters answer -1, which callers have to tell apart from the valid style 0.
TEST_F(SeriesElements, BarAttributesOfAChartWithoutBarsAnswerMinusOne) {
    BuildChart(Series(kLine, 2, 4), render::ChartType::Line);
    EXPECT_EQ(chart->GetBarEffect(), -1);
    EXPECT_EQ(chart->GetBarLabelStyle(), -1);
}

// What counts is series times categories, which must stay below 2500: 3 * 833 = 2499 passes, 50 *
// 50 = 2500 does not. A refusal shows message 7148 and leaves the labels off.
TEST_F(SeriesElements, ValueLabelsOnlyAsManyAsTheEngineDraws) {
    struct Case {
        int32_t series, categories;
        int16_t answer;
    } cases[] = {{1, 2499, 1}, {1, 2500, 0}, {50, 50, 0}, {3, 833, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories);
        BuildChart(Series(kBar, c.series, c.categories), render::ChartType::Bars);
        ShownMessages().clear();
        EXPECT_EQ(chart->SetBarLabelStyle(2), c.answer);
        EXPECT_EQ(chart->GetBarLabelStyle(), c.answer ? 2 : 0);
        EXPECT_EQ(ShownMessages(), c.answer ? std::vector<int32_t>{} : std::vector<int32_t>{7148});
        EXPECT_EQ(chart->SetBarLabelStyle(0), 1);  // off is always accepted
    }
}

}  // namespace
}  // namespace charts::category::testing
