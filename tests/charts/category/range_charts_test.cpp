// The paired-line, range-bar and I-beam chart classes: builds, conversion chains both ways,
// refusals, transpositions and their export masks.
#include <cstring>

#include "charts/category/category_plots_internal.h"
#include "charts/category/type2425_chart_internal.h"
#include "charts/category/type3_chart_internal.h"
#include "charts/category/type9_chart_internal.h"
#include "charts/pie/pie_chart.h"
#include "model/attr_keywords.h"
#include "model/attr_set.h"
#include "range_chart_fixture.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_classes.h"

namespace charts::category::testing {
namespace {

using model::AttrSet;
namespace bar = model::attr_bar;

// Checks what the paired-line, range-bar and I-beam chart classes answer when they are built,
// converted, transposed, re-edited, and exported to or imported from an attribute set. A test
// loads a data set, makes a chart over it and calls the chart. The scripted dialog runner plays
// the user, and what it was asked shows which dialogs came up. Setup scripts an OK for five
// variable dialogs, so a conversion goes through unless the test scripts another answer for that
// id. Where a conversion fails, the test also looks at the old chart, which must still have its
// former selection.
class RangeCharts : public RangeChartTest {
protected:
    void SetUp() override {
        RangeChartTest::SetUp();
        AnswerOk({scene::kType3VariablesDialog, scene::kType9VariablesDialog, scene::kType25VariablesDialog,
                  scene::kType24VariablesDialog, scene::kCategoryVariablesDialog});
    }
    int16_t Family() const { return chart->GetFamily(); }
    int16_t Subtype() const { return chart->GetSubtype(); }
};

// Family and subtype are checked as one number, family * 10 + subtype, so 12 is family 1, subtype
// 2. The subtype also depends on the data: range bars over two groups are subtype 1, and over one
// group subtype 0.
TEST_F(RangeCharts, SampleDataSetsBuildWithTheirFamilyAndSubtype) {
    LoadSample(6);
    Make<Type3Chart>();
    EXPECT_EQ(Type(), render::ChartType::PairedLines);
    EXPECT_EQ(Family() * 10 + Subtype(), 12);
    LoadSample(7);
    Make<Type9Chart>();
    EXPECT_EQ(Family() * 10 + Subtype(), 11);  // two groups
    LoadSample(8);
    Make<Type24Chart>();
    EXPECT_EQ(Family() * 10 + Subtype(), 14);
    LoadSample(9);
    Make<Type25Chart>();
    EXPECT_EQ(Family() * 10 + Subtype(), 13);  // one group
    EXPECT_EQ(chart->CanSetLineOption(), 1);
}

// Data set 7 has two layers per group, but this chart works with three, so the missing one is
// filled in and still counted. With two groups the subtype is 6, where the single group of data
// set 9 gives 3, and the line option that data set 9 allows is refused.
TEST_F(RangeCharts, TwoLayerDataGetAPlaceholderThirdLayer) {
    LoadSample(7);  // two groups of low and high
    Make<Type25Chart>();
    EXPECT_EQ(chart->GetLayerCount(), 3);
    EXPECT_EQ(chart->CanSetLineOption(), 0);
    EXPECT_EQ(Subtype(), 6);
}

// Walks one chart through three conversions, each starting from the previous answer. Paired lines
// hold one pair, so the second group is lost at the first step: the range bars made from them are
// subtype 0, and the bars at the end have 2 series.
TEST_F(RangeCharts, RangeBarsBecomePairedLinesRangeBarsAndBars) {
    LoadSample(7);
    Make<Type9Chart>();
    ASSERT_NE(Change(1, 2), nullptr);
    EXPECT_EQ(Type(), render::ChartType::PairedLines);
    EXPECT_EQ(Subtype(), 2);
    ASSERT_NE(Change(1, 0), nullptr);
    EXPECT_EQ(Type(), render::ChartType::RangeBars);
    EXPECT_EQ(Subtype(), 0);
    ASSERT_NE(Change(0, 1), nullptr);
    EXPECT_EQ(Type(), render::ChartType::Bars);
    EXPECT_EQ(Subtype(), 1);
    EXPECT_EQ(chart->CountSeries(), 2);
    // The step to plain bars asked nothing, so two conversions out of three appear here.
    EXPECT_EQ(runner.Asked(), (std::vector<int32_t>{scene::kType3VariablesDialog, scene::kType9VariablesDialog}));
}

TEST_F(RangeCharts, ACancelledConversionBringsTheOldSelectionBack) {
    LoadSample(7);
    Make<Type9Chart>();
    // Replaces the OK scripted in setup for this dialog by a cancel.
    runner.Script(scene::kType3VariablesDialog, 0);
    EXPECT_EQ(Change(1, 2), nullptr);
    EXPECT_EQ(Type(), render::ChartType::RangeBars);
    // Converting to bars makes the selection countable: 2 groups of 2 layers give 4 series. Had
    // the cancelled conversion left its single pair behind, there would be 2, as at the end of the
    // chain in the test before.
    ASSERT_NE(Change(0, 1), nullptr);
    EXPECT_EQ(chart->CountSeries(), 4);  // both groups, not the first alone
}

TEST_F(RangeCharts, BarsBecomeRangeBarsPairedLinesAndIBeams) {
    struct Case {
        int16_t subtype;
        render::ChartType type;
        int32_t wantSubtype, dialog;
    } cases[] = {{0, render::ChartType::RangeBars, 0, scene::kType9VariablesDialog},
                 {2, render::ChartType::PairedLines, 2, scene::kType3VariablesDialog},
                 {3, render::ChartType::Type25, 3, scene::kType25VariablesDialog}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtype);
        LoadSample(1);
        Make<CategoryChart>(render::ChartType::Bars);
        // Assigning a new runner drops the answers from setup and the list of dialogs asked so
        // far. The object stays at the same address, so the pointer registered by the fixture
        // remains good.
        runner = scene::ScriptedDialogRunner();
        AnswerOk({c.dialog});
        ASSERT_NE(Change(1, c.subtype), nullptr);
        EXPECT_EQ(Type(), c.type);
        EXPECT_EQ(Subtype(), c.wantSubtype);
        EXPECT_EQ(runner.Asked(), std::vector<int32_t>{c.dialog});
        // The outer list goes by layer and the inner one by group. Two plain series therefore
        // become one group, with North as its first layer and South as its second.
        if (c.type == render::ChartType::RangeBars) {
            scene::DataItemListList layers;
            scene::DataItemList rest;
            chart->SplitLayerGroups(layers, rest);
            ASSERT_EQ(layers.Count(), 2);
            EXPECT_STREQ(layers.At(0)->At(0)->name, "North");
            EXPECT_STREQ(layers.At(1)->At(0)->name, "South");
        }
    }
}

// Starts from range bars and reduces them to a single line, so that the paired-line dialog has one
// variable to offer where it needs two.
TEST_F(RangeCharts, PairedLinesFromOneSeriesAskForTheMissingVariable) {
    LoadGroups(11, {TwoLayers("a", {1, 2, 3}, {4, 5, 6})}, Categories(3));
    Make<Type9Chart>();
    ASSERT_NE(Change(0, 4), nullptr);  // one line
    ASSERT_EQ(chart->CountSeries(), 1);
    // Starts at -1 so that a dialog that never ran cannot pass. The callback packs both counts
    // into one number: one variable in the first list and none in the second give 1 * 10 + 0 = 10.
    int32_t presets = -1;
    runner.Script(scene::kType3VariablesDialog, 1, [&](scene::DialogRequest& r) {
        auto& request = static_cast<scene::Type3VariablesDialogRequest&>(r);
        presets = request.first.Count() * 10 + request.second.Count();
    });
    // Confirmed without a second variable: no pair, no chart, the old selection back.
    EXPECT_EQ(Change(1, 2), nullptr);
    EXPECT_EQ(presets, 10);
    EXPECT_EQ(chart->CountSeries(), 1);
}

// A pie offers one series, which is enough for plain bars, so that case asks nothing. The other
// cases bring up the dialog of their target type.
TEST_F(RangeCharts, APieBecomesCategoryAndRangeCharts) {
    struct Case {
        int16_t family, subtype;
        render::ChartType type;
        int32_t dialog;  // dialog 0: none asked
    } cases[] = {{0, 0, render::ChartType::Bars, 0},
                 {0, 2, render::ChartType::StackedBars, scene::kCategoryVariablesDialog},
                 {1, 2, render::ChartType::PairedLines, scene::kType3VariablesDialog},
                 {1, 3, render::ChartType::Type25, scene::kType25VariablesDialog}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LoadSample(1);
        Make<pie::PieChart>(int16_t{0});
        runner = scene::ScriptedDialogRunner();
        AnswerOk({scene::kCategoryVariablesDialog, scene::kType25VariablesDialog});
        // The paired lines are offered the pie's series alone: the user adds the second.
        runner.Script(scene::kType3VariablesDialog, 1, [](scene::DialogRequest& r) {
            auto& request = static_cast<scene::Type3VariablesDialogRequest&>(r);
            // A failed ASSERT in here leaves the callback, not the test, so the test goes on to
            // the checks after the conversion.
            ASSERT_EQ(request.first.Count(), 1);
            EXPECT_EQ(request.second.Count(), 0);
            // Guards the access to the second variable just below.
            ASSERT_GE(request.variables.Count(), 2);
            // Appends a copy, so that the two lists of the request do not hold the same item.
            request.second.Append(new scene::DataItemRec(*request.variables.At(1)));
        });
        ASSERT_NE(Change(c.family, c.subtype), nullptr);
        EXPECT_EQ(Type(), c.type);
        // An expected dialog of 0 turns into an empty list, so a dialog that comes up unexpectedly
        // fails the case as well.
        EXPECT_EQ(runner.Asked(), c.dialog ? std::vector<int32_t>{c.dialog} : std::vector<int32_t>{});
    }
}

TEST_F(RangeCharts, ACancelledPieConversionKeepsThePiesSelection) {
    LoadSample(1);
    Make<pie::PieChart>(int16_t{0});
    const int32_t series = chart->CountSeries();
    runner.Script(scene::kType25VariablesDialog, 0);
    EXPECT_EQ(Change(1, 3), nullptr);
    EXPECT_EQ(Type(), render::ChartType::Pie);
    EXPECT_EQ(chart->CountSeries(), series);
    // The attempt must not leave groups behind either: a pie has a series selection and no layers.
    scene::DataItemListList layers;
    scene::DataItemList rest;
    chart->SplitLayerGroups(layers, rest);
    EXPECT_EQ(layers.Count(), 0);
}

// Besides a new chart, a conversion can answer the chart itself, when it already has the wanted
// type and subtype, or null, when it is refused. A caller must compare the pointers before
// deleting the old chart. None of the requests here gets as far as a dialog.
TEST_F(RangeCharts, AnswersThatAreNoNewChart) {
    LoadSample(7);
    Make<Type9Chart>();
    EXPECT_EQ(chart->ChangeType(1, 1), chart);
    EXPECT_EQ(chart->ChangeType(0, 3), nullptr);
    LoadSample(9);
    Make<Type25Chart>();
    EXPECT_EQ(chart->ChangeType(1, 4), nullptr);
    EXPECT_EQ(chart->ChangeType(1, 3), chart);
    LoadSample(8);
    Make<Type24Chart>();
    EXPECT_EQ(chart->ChangeType(0, 3), nullptr);
    LoadSample(6);
    Make<Type3Chart>();
    EXPECT_EQ(chart->ChangeType(1, 2), chart);
    EXPECT_TRUE(runner.Asked().empty());
}

// Tries both sides of the limit on three chart classes: 401 categories are refused with message
// 7149 before any dialog, and 400 reach the dialog.
TEST_F(RangeCharts, TranspositionRefusesMoreThan400Categories) {
    for (int32_t n : {401, 400}) {
        const std::vector<double> low(n, 1.0), high(n, 2.0), mid(n, 1.5);
        struct Kind {
            int32_t hostKind, dialog;
        } kinds[] = {{12, scene::kType3VariablesDialog}, {11, scene::kType9VariablesDialog},
                     {8, scene::kType25VariablesDialog}};
        for (const Kind& k : kinds) {
            SCOPED_TRACE(std::to_string(n) + " categories, dialog " + std::to_string(k.dialog));
            // The I-beam data are one group of three layers; the other two kinds get two groups of
            // two layers. The host kind also picks the chart class below.
            if (k.hostKind == 8)
                LoadGroups(8, {{"g", {"l", "h", "m"}, {low, high, mid}}}, Categories(n));
            else
                LoadGroups(k.hostKind, {TwoLayers("g", low, high), TwoLayers("h", low, high)}, Categories(n));
            if (k.hostKind == 12) Make<Type3Chart>();
            if (k.hostKind == 11) Make<Type9Chart>();
            if (k.hostKind == 8) Make<Type25Chart>();
            // The new runner has no scripted answers, so the case with 400 categories checks that
            // the dialog was reached and not what the transposition made of the data.
            runner = scene::ScriptedDialogRunner();
            RangeMessages().clear();
            chart->Transpose();
            if (n == 401) {
                EXPECT_EQ(RangeMessages(), std::vector<int32_t>{7149});
                EXPECT_TRUE(runner.Asked().empty());
                EXPECT_EQ(chart->GetCategoryCount(), 401);
            } else {
                EXPECT_TRUE(RangeMessages().empty());
                EXPECT_EQ(runner.Asked(), std::vector<int32_t>{k.dialog});
            }
        }
    }
}

// With a single category the call still answers 1, although CanTranspose says 0. The return value
// therefore does not tell whether anything was transposed; the unchanged group count does.
TEST_F(RangeCharts, RangeBarsWithOneCategoryDoNotTranspose) {
    LoadGroups(11, {TwoLayers("a", {1}, {2}), TwoLayers("b", {2}, {3})}, Categories(1));
    Make<Type9Chart>();
    EXPECT_EQ(chart->CanTranspose(), 0);
    EXPECT_EQ(chart->Transpose(), 1);
    EXPECT_TRUE(runner.Asked().empty());
    EXPECT_EQ(chart->GetGroupCount(), 2);
}

TEST_F(RangeCharts, ACancelledTranspositionChangesNothing) {
    LoadSample(7);
    Make<Type9Chart>();
    runner.Script(scene::kType9VariablesDialog, 0);
    // Read before the call, since the comparison needs the count the chart had before the dialog
    // was cancelled.
    const int32_t categories = chart->GetCategoryCount();
    chart->Transpose();
    EXPECT_EQ(chart->GetCategoryCount(), categories);
    EXPECT_EQ(chart->GetGroupCount(), 2);
}

// The pair is exported as two area series, with no bar or line series, although the chart type is
// paired lines.
TEST_F(RangeCharts, ThePairedLineExportReportsTwoAreaSeries) {
    LoadSample(6);
    Make<Type3Chart>();
    AttrSet set;
    chart->ExportAttributes(set);
    EXPECT_EQ(set.areaSeriesCount, 2);
    EXPECT_EQ(set.barSeriesCount + set.lineSeriesCount, 0);
    // Compares every bit of the bar group, so one set by mistake fails as well as one missing. The
    // bit number is printed on failure.
    for (int16_t b = 0; b < model::kAttrBarBits; ++b) EXPECT_EQ(set.mask.barGroup.Test(b), b == bar::SERIESATTR) << b;
    EXPECT_EQ(set.mask.xAxisTextGroup.Test(model::attr_axis_text::TITLECONTENTS), 1);
    EXPECT_EQ(set.mask.xAxisTextGroup.Test(model::attr_axis_text::LABELCONTENTS), 0);
    EXPECT_EQ(set.family * 10 + set.subtype, 12);
}

// The mask tells which attributes the chart exports. The x axis title is in and the y axis title
// is not, and of the bar group exactly four bits are set.
TEST_F(RangeCharts, TheRangeBarExportMask) {
    LoadSample(7);
    Make<Type9Chart>();
    AttrSet set;
    chart->ExportAttributes(set);
    const model::AttrMask& m = set.mask;
    EXPECT_EQ(m.xAxisGroup.Test(model::attr_axis::SHOWTITLE), 1);
    EXPECT_EQ(m.yAxisGroup.Test(model::attr_axis::SHOWTITLE), 0);
    EXPECT_EQ(m.yAxisTextGroup.Test(model::attr_axis_text::LABELORIENT), 0);
    EXPECT_EQ(m.frameGroup.Test(model::attr_frame::CATANNOT), 1);
    EXPECT_EQ(m.frameGroup.Test(model::attr_frame::WEIGHT), 0);
    for (int16_t b = 0; b < model::kAttrBarBits; ++b)
        EXPECT_EQ(m.barGroup.Test(b),
                  b == bar::BAREFFECT || b == bar::BARDEPTH || b == bar::SERIESATTR || b == bar::DROPSHADOWATTR)
            << b;
}

// The two I-beam classes have masks of their own, so each is checked for bits that matter to it.
TEST_F(RangeCharts, TheIBeamExportMasks) {
    LoadSample(8);
    Make<Type24Chart>();
    AttrSet set24;
    chart->ExportAttributes(set24);
    EXPECT_EQ(set24.mask.boxplotGroup.Test(model::attr_boxplot::CATEGORYCOUNTS), 1);
    EXPECT_EQ(set24.mask.yAxisTextGroup.Test(model::attr_axis_text::LOGLINEAR), 0);
    EXPECT_EQ(set24.mask.barGroup.Test(bar::BREAKATMISSING), 1);
    LoadSample(9);
    Make<Type25Chart>();
    AttrSet set25;
    chart->ExportAttributes(set25);
    EXPECT_EQ(set25.mask.barGroup.Test(bar::INTERBARSPACE), 0);
    EXPECT_EQ(set25.mask.legendGroup.Test(model::attr_legend::SHOWLEGEND), 0);
}

// NaN and 1e20 have no value in a long, and converting them would be undefined behaviour in C++.
// The import has to skip such a field and still apply the valid ones, here the group spacing of
// 40.
TEST_F(RangeCharts, SpacingsThatDoNotFitALongLeaveTheSpacing) {
    LoadSample(9);
    auto* ibeams = Make<Type25Chart>();
    // A known margin set beforehand, so that an unchanged value can be recognised after the
    // import.
    ibeams->GetPlot()->SetBarMargin(30);
    AttrSet set;
    // Exporting first fills the set with the chart's own values; the three spacings are then the
    // only fields that differ.
    chart->ExportAttributes(set);
    set.barMargin = std::nanf("");
    set.interBarSpace = 1e20f;
    set.interGroupSpace = 40.0f;
    chart->ImportAttributes(set);
    EXPECT_EQ(ibeams->GetPlot()->GetBarMargin(), 30);
    EXPECT_EQ(ibeams->GetPlot()->GetInterGroupSpace(), 40);
}

// Three groups give three I-beams, and the two that keep their third variable add a marker series
// each: 3 + 2 = 5.
TEST_F(RangeCharts, ThreePopulationsTwoWithAThirdVariableGiveFiveSeriesElements) {
    const std::vector<double> v = {1, 2, 3}, w = {2, 3, 4}, m = {1.5, 2.5, kMissing};
    LoadGroups(8, {{"a", {"l", "h", "m"}, {v, w, m}}, {"b", {"l", "h", "m"}, {v, w, m}}, {"c", {"l", "h", "m"}, {v, w, m}}},
               Categories(3));
    auto* ibeams = Make<Type25Chart>();
    // The third group loses its third variable.
    scene::DataItemListList layers;
    scene::DataItemList rest;
    chart->SplitLayerGroups(layers, rest);
    ASSERT_EQ(layers.Count(), 3);
    // The third list is the third layer and its last item belongs to the third group.
    scene::DataItemListIter it(*layers.At(2));
    it.Last();
    // Remove unlinks the item and hands it over, so it has to be deleted here.
    delete it.Remove();
    // The placeholder keeps this layer as long as the other two, so that an index still means the
    // same group in all three.
    layers.At(2)->Append(scene::DataItemPlaceholder());
    scene::DataItemList categories, others;
    chart->SplitCategories(categories, others);
    ibeams->ApplyLayerSelection(layers, categories);
    ibeams->Rebuild();
    // Fetched after the rebuild, as a pointer taken earlier might refer to a replaced plot.
    Type2425Plot* plot = ibeams->GetPlot();
    ASSERT_EQ(plot->SeriesCount(), 5);
    for (int32_t i = 0; i < Block().popCount; ++i) EXPECT_EQ(Block().popTable[i].brtapt->weight, 1) << i;
    // I-beams and markers count their cycle steps separately, so the first marker series starts at
    // colour 2 again instead of continuing after the third beam.
    plot->CycleColors();
    std::vector<int16_t> beams, marks;
    for (int32_t i = 0; i < plot->SeriesCount(); ++i) {
        model::StyleRec s;
        StyledPlotElement* e = plot->SeriesAt(i);
        // The kind decides which cast is valid: the stem carries the colour of an I-beam, the
        // marker group that of a marked series.
        if (e->GetSeriesKind() == kSeriesIBeam) {
            static_cast<LineSeriesElement2425*>(e)->GetStemGroup()->GetStyle(s);
            beams.push_back(s.color);
        } else {
            static_cast<MarkedSeriesElement*>(e)->GetMarkerGroup()->GetStyle(s);
            marks.push_back(s.color);
        }
    }
    EXPECT_EQ(beams, (std::vector<int16_t>{2, 3, 4}));  // cycle steps 0, 1, 2
    EXPECT_EQ(marks, (std::vector<int16_t>{2, 3}));     // steps 0, 1
}

TEST_F(RangeCharts, TheCategoriesOfTypeTwentyFourAndItsCounts) {
    LoadSample(8);
    auto* ibeams = Make<Type24Chart>();
    EXPECT_EQ(chart->EditVariables(), 1);  // the same order: nothing changes
    EXPECT_FALSE(chart->IsModified());
    ibeams->ShowCounts(1);
    AttrSet set;
    chart->ExportAttributes(set);
    // The switch for the counts travels in the caller word of their text style.
    EXPECT_EQ(set.categoryCountStyle.callerWord, 1);
    auto* other = scene::MakeChart<Type24Chart>(kRangeWindow, "other");
    ASSERT_NE(other, nullptr);
    other->Build();
    // Counts are turned off first, so that it must be the import that turns them on.
    other->ShowCounts(0);
    other->ImportAttributes(set);
    EXPECT_EQ(other->AreCountsShown(), 1);
    // This second chart was never handed to the fixture, whose teardown deletes just the one in
    // its own member.
    delete other;
}

TEST_F(RangeCharts, ARefusedThreeDBarConversionBringsTheGroupsBack) {
    // A 3-D bar class whose data check refuses (a base chart's answers 0).
    scene::RegisterChartClass(render::ChartType::Bars3d, [](render::ChartType, int32_t window, const char* name) -> scene::Chart* {
        return scene::MakeBaseChart(3, window, name);
    });
    LoadSample(6);
    Make<Type3Chart>();
    // One group and no loose series is the state to come back to. A conversion to bars works on
    // separate series, so a refusal has to undo that split.
    ASSERT_EQ(chart->GetGroupCount(), 1);
    EXPECT_EQ(chart->ChangeType(0, 3), nullptr);
    EXPECT_EQ(chart->GetGroupCount(), 1);  // the pair is a group again, not two series
    EXPECT_EQ(chart->CountSeries(), 0);
    scene::RegisterChartClass(render::ChartType::Bars3d, nullptr);
}

// The plot's address serves as the sign of a rebuild: the same pointer means the plot was kept.
// The answer to an unchanged confirmation differs by class, 1 for paired lines and 0 for range
// bars.
TEST_F(RangeCharts, ConfirmingTheSameVariablesDoesNotRebuild) {
    LoadSample(6);
    auto* pairs = Make<Type3Chart>();
    const Type3Plot* plot = pairs->GetPlot();
    EXPECT_EQ(chart->EditVariables(), 1);  // confirmed
    EXPECT_EQ(pairs->GetPlot(), plot);
    LoadSample(7);
    auto* bars = Make<Type9Chart>();
    const Type9Plot* barPlot = bars->GetPlot();
    EXPECT_EQ(chart->EditVariables(), 0);  // nothing changed
    EXPECT_EQ(bars->GetPlot(), barPlot);
    // A new choice of the groups rebuilds: only the first group stays.
    runner.Script(scene::kType9VariablesDialog, 1, [](scene::DialogRequest& r) {
        auto& request = static_cast<scene::Type9VariablesDialogRequest&>(r);
        // The two lists hold the two layers, with one item per group. Taking the last item from
        // both removes the second group whole and keeps the lists equally long.
        for (scene::DataItemList* list : {&request.first, &request.second}) {
            scene::DataItemListIter it(*list);
            it.Last();
            delete it.Remove();
        }
    });
    EXPECT_EQ(chart->EditVariables(), 1);
    EXPECT_EQ(chart->GetGroupCount(), 1);
    EXPECT_EQ(chart->GetSubtype(), 0);
}

TEST_F(RangeCharts, TheFamilyRegistersAClassForEachOfItsTypes) {
    // Setup has registered these classes already, so this also covers registering them twice.
    RegisterRangeChartClasses();
    LoadSample(7);
    using T = render::ChartType;
    for (render::ChartType type : {T::PairedLines, T::RangeBars, T::Boxplot, T::Type24, T::Type25}) {
        SCOPED_TRACE(type);
        scene::Chart* made = scene::MakeChartOfType(type, kRangeWindow, "table");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetContext()->header->chartType, type);
        // The common base is checked through the run-time type, since the class table hands out
        // plain chart pointers.
        EXPECT_EQ(dynamic_cast<RangeChartBase*>(made) != nullptr, true);
        delete made;
        scene::RegisterChartClass(type, nullptr);
    }
}

}  // namespace
}  // namespace charts::category::testing
