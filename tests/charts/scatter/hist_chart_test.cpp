// The histogram class and its scene objects: label thinning, conversions, take-over, the
// variable dialog, the plot's options and the export mask.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "charts/scatter/hist_chart_internal.h"
#include "class_fixture.h"
#include "model/attr_set.h"
#include "render/chart_errors.h"
#include "scene/scatter_dialog_requests.h"
#include "scene/leaf_element.h"

namespace charts::scatter::testing {
namespace {

// A chart that exports a fixed family and subtype and another bar colour.
class ForeignChart : public scene::Chart {
public:
    ForeignChart(render::ChartContextRec* context, int16_t family, int16_t subtype)
        : Chart(0, kClassWindow, context, "foreign"), family_(family), subtype_(subtype) {}
    // The whole group is marked as carried. If a chart then takes nothing over, the family and
    // subtype must be the reason and not a mask that holds things back.
    void ExportAttributes(model::AttrSet& set) override {
        set.family = family_;
        set.subtype = subtype_;
        set.barStyle.color = 11;
        set.mask.histGroup.SetAll(1);
    }

private:
    int16_t family_, subtype_;
};

class HistChartTest : public ClassTest {
protected:
    // Loads a sample and builds on it. Tests that load columns of their own call Fresh directly.
    HistogramChart& Built(int sample = 17) {
        LoadSample(sample);
        return Fresh();
    }
    // Needs a current data set. The chart belongs to the fixture, so the reference stays good
    // until TearDown.
    HistogramChart& Fresh() {
        HistogramChart* c = Keep(MakeHistogramChart(kClassWindow, "histogram"));
        c->Build();
        c->Draw();
        return *c;
    }
    // This and Axis give the live records behind the chart. Writing to them goes past the setters,
    // which lets a test put a chart into a state of its choice.
    static render::HistTypeBlockRec& Block(HistogramChart& c) { return c.GetContext()->typeBlock->hist; }
    static render::HistAxisRec& Axis(HistogramChart& c) { return *c.GetContext()->histAxis; }
};

TEST_F(HistChartTest, BuildDrawsBarsAndThinsLabelsToTwenty) {
    HistogramChart& c = Built();
    EXPECT_EQ(c.HasPendingValueA(), 0);
    EXPECT_GT(Block(c).intervalCount, 0);
    EXPECT_NE(ChartDump().find("polygon"), std::string::npos);
    EXPECT_EQ(c.GetFamily(), 4);
    struct Case {
        int32_t intervals, step;
        bool ticksOff;
    };
    // The step is the count divided by 20, rounded up: 45 / 20 = 2.25 gives 3, 21 gives 2 and 20
    // gives 1. Once labels are thinned the tick placement becomes 4; at 20 it keeps its value of
    // 2.
    for (const Case& k : {Case{45, 3, true}, Case{21, 2, true}, Case{20, 1, false}}) {
        Block(c).intervalCount = k.intervals;
        // Step and placement are put back each round, because the round before has changed them.
        Axis(c).labelstep = 1;
        Axis(c).tickplacement = 2;
        c.ThinIntervalLabels();
        EXPECT_EQ(Axis(c).labelstep, k.step) << k.intervals;
        EXPECT_EQ(Axis(c).tickplacement, k.ticksOff ? 4 : 2) << k.intervals;
    }
}

TEST_F(HistChartTest, FamilyFourKindOneTurnsTheCurveOn) {
    HistogramChart& c = Built(4);
    // The curve is switched off first, so that finding it on can only be the work of ChangeType.
    c.GetPlot()->SetShowNormalCurve(0);
    // The same pointer comes back: the histogram changes in place and no new chart is made. Null,
    // as for family 0 below, means the change was refused.
    EXPECT_EQ(c.ChangeType(4, 1), &c);
    EXPECT_EQ(c.GetPlot()->GetShowNormalCurve(), 1);
    EXPECT_EQ(c.GetSubfamily(), 1);
    EXPECT_EQ(c.ChangeType(0, 1), nullptr);
}

TEST_F(HistChartTest, TakeOverFromAScatterOfSubtypeSevenChangesNothing) {
    HistogramChart& c = Built();
    scene::StyleRec before;
    c.GetPlot()->GetBarStyle(before);
    // The int16_t braces give the arguments the exact types of the constructor's parameters.
    ForeignChart* odd = Keep(scene::MakeChart<ForeignChart>(int16_t{2}, int16_t{7}));
    c.TakeOverAttributes(*odd, 0);
    scene::StyleRec after;
    c.GetPlot()->GetBarStyle(after);
    EXPECT_EQ(after.color, before.color);
    // The counter-check: the same export under family 4 is taken over, so the colour 11 does reach
    // the bars when the source is accepted.
    ForeignChart* bars = Keep(scene::MakeChart<ForeignChart>(int16_t{4}, int16_t{0}));
    c.TakeOverAttributes(*bars, 0);
    c.GetPlot()->GetBarStyle(after);
    EXPECT_EQ(after.color, 11);
}

TEST_F(HistChartTest, AnAllMissingVariableIsRefusedWith3001) {
    // LoadColumns declares -99 as missing, so variable b at index 1 has no valid value, while a at
    // index 0 is the one drawn at first.
    LoadColumns({{1, 2, 3, 4}, {-99, -99, -99, -99}}, {"a", "b"});
    HistogramChart& c = Fresh();
    dialogs_.Script(scene::kHistVariablesDialog, 1, [&c](scene::DialogRequest& r) {
        auto& v = static_cast<scene::HistVariablesDialogRequest&>(r);
        v.chosen.Clear();
        v.chosen.Append(c.NewVariableItem(1));
    });
    // The mark is cleared after building, so that IsModified below speaks of the refused edit
    // alone.
    c.ClearChanged();
    EXPECT_EQ(c.EditVariables(), 0);
    const int32_t message = render::ChartErrorMessageId(kErrorAllMissing);
    // The message may arrive through either hook. The sum of 1 demands that it comes once, and not
    // through both.
    EXPECT_EQ(Count(Shown().shown, message) + Count(Shown().pending, message), 1);
    EXPECT_EQ(c.IsModified(), 0);
    scene::DataItemList rows;
    c.ListRows(rows);
    ASSERT_EQ(rows.Count(), 1);
    // The refusal leaves the old choice standing: the one row is still variable 0.
    EXPECT_EQ(rows.At(0)->id, 0);
}

TEST_F(HistChartTest, AnotherVariableRebuildsKeepingWhatThePresetCarries) {
    LoadColumns({{1, 2, 3, 4}, {5, 6, 6, 9}}, {"a", "b"});
    HistogramChart& c = Fresh();
    // Both settings are made before the variable changes and read again through a fresh GetPlot(),
    // since the rebuild may have put another plot in place.
    c.GetPlot()->SetShowStatistics(1);
    c.GetPlot()->Curve()->SetColor(6);
    dialogs_.Script(scene::kHistVariablesDialog, 1, [&c](scene::DialogRequest& r) {
        auto& v = static_cast<scene::HistVariablesDialogRequest&>(r);
        v.chosen.Clear();
        v.chosen.Append(c.NewVariableItem(1));
    });
    EXPECT_EQ(c.EditVariables(), 1);
    EXPECT_EQ(c.GetPlot()->GetShowStatistics(), 1);
    EXPECT_EQ(c.GetPlot()->Curve()->GetColor(), 6);
    // The largest value of b is 9 and that of a is 4, so this shows that the axis was computed
    // from the new variable.
    EXPECT_FLOAT_EQ(Axis(c).datamax, 9);
}

TEST_F(HistChartTest, BarMarginInWholePercent) {
    HistogramChart& c = Built();
    HistPlot& p = *c.GetPlot();
    // The setter takes whole percent and the record keeps a fraction: 12 becomes 0.12.
    p.SetBarMargin(12);
    EXPECT_FLOAT_EQ(Block(c).barMargin, 0.12f);
    EXPECT_EQ(p.GetBarMargin(), 12);
    // A fraction between two percents is rounded when read: 0.125 is 12.5 percent and gives 13.
    Block(c).barMargin = 0.125f;
    EXPECT_EQ(p.GetBarMargin(), 13);
    // Values below 0 or from 100 up are ignored, and the fraction of 0.125 set above stays as it
    // is.
    for (int32_t refused : {100, -1, 250}) {
        p.SetBarMargin(refused);
        EXPECT_FLOAT_EQ(Block(c).barMargin, 0.125f) << refused;
    }
    dialogs_.Script(scene::kHistSpacingDialog, 1, [](scene::DialogRequest& r) {
        static_cast<scene::HistSpacingDialogRequest&>(r).barMargin = 30;
    });
    c.EditSpacing();
    EXPECT_EQ(p.GetBarMargin(), 30);
}

TEST_F(HistChartTest, WeightingAndTitleSettersKeepStatesWhenNothingChanges) {
    HistogramChart& c = Built();
    HistPlot& p = *c.GetPlot();
    // In modes 0, 3 and 4 the switch has no effect. The block state must stay drawn as well, or a
    // call that changes nothing would cause needless work.
    for (int32_t mode : {0, 3, 4}) {
        Block(c).caseWeighting = mode;
        Block(c).blockState = render::kStateDrawn;
        p.SetWeighting(1);
        p.SetWeighting(0);
        EXPECT_EQ(Block(c).caseWeighting, mode);
        EXPECT_EQ(Block(c).blockState, render::kStateDrawn);
    }
    // Mode 1 is the switchable case: turning weighting on makes it 2.
    Block(c).caseWeighting = 1;
    p.SetWeighting(1);
    EXPECT_EQ(Block(c).caseWeighting, 2);
    HistIntervalAxis& a = *c.GetIntervalAxis();
    a.SetTitle("Reaction time");
    // The first SetTitle has altered the state, so it is set to drawn by hand. Only then does the
    // second call with the same text show that it leaves the state alone.
    Axis(c).ttlstate = render::kStateDrawn;
    a.SetTitle("Reaction time");
    EXPECT_EQ(Axis(c).ttlstate, render::kStateDrawn);
    a.SetTitle("Reaction time (ms)");
    EXPECT_EQ(Axis(c).ttlstate, render::kStateRecompute);
}

TEST_F(HistChartTest, ExportMaskByGroup) {
    HistogramChart& c = Built();
    model::AttrSet set;
    c.ExportAttributes(set);
    EXPECT_EQ(set.family, 4);
    const std::string path = ::testing::TempDir() + "/hist_mask.txt";
    ASSERT_EQ(set.mask.WriteText(path.c_str()), 0);
    // The lines go into a set and are looked up whole, so their order in the file does not matter
    // and a name cannot match as a part of a longer one.
    std::set<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.insert(line);
    for (const char* expected :
         {"y XSHOWAXISLINE", "y XLABELMIDPOINT", "n XSHOWTITLE", "n XSHOWMINORTICK", "y XREFATTR", "y XTITLECONTENTS",
          "y XTHOUSANDSEP", "n XLEADING", "n XLOGLINEAR", "n YSHOWTITLE", "y YSHOWMINORTICK", "y YLEADING",
          "y YLOGLINEAR", "n CATANNOT", "y ANNOT", "y BARATTR", "y SHOWNORMALCURVE", "y SHOWSTAT", "n LEGENDITEM",
          "y LEGENDTITLE", "y BARMARGIN", "n INTERBARSPACE", "n FITTYPE", "n SPIKETYPE"})
        EXPECT_EQ(lines.count(expected), 1u) << expected;
    // Whether the weight is carried depends on the data, so the expected letter is asked from the
    // plot instead of being fixed.
    const bool switchable = c.GetPlot()->IsWeightingSwitchable() == 1;
    EXPECT_EQ(lines.count(switchable ? "y WEIGHT" : "n WEIGHT"), 1u);
}

TEST_F(HistChartTest, OptionsDialogAppliesItsFlags) {
    HistogramChart& c = Built(4);
    dialogs_.Script(scene::kHistOptionsDialog, 1, [](scene::DialogRequest& r) {
        // Flags 1 and 2 together make 3, and each of them turns on one of the two parts checked
        // below.
        static_cast<scene::HistOptionsDialogRequest&>(r).flags = 1 | 2;
    });
    c.EditPlotOptions();
    EXPECT_EQ(c.GetPlot()->GetShowNormalCurve(), 1);
    EXPECT_EQ(c.GetPlot()->GetShowStatistics(), 1);
    EXPECT_EQ(c.IsModified(), 1);
    EXPECT_EQ(c.SetBarLabelStyle(2), 1);
    EXPECT_EQ(c.GetBarLabelStyle(), 2);
    // 7 is not a known style and leaves 2 in place, while 0 is a valid choice and is stored.
    c.SetBarLabelStyle(7);
    EXPECT_EQ(c.GetBarLabelStyle(), 2);
    c.SetBarLabelStyle(0);
    EXPECT_EQ(c.GetBarLabelStyle(), 0);
}

}  // namespace
}  // namespace charts::scatter::testing
