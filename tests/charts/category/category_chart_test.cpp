// The category chart class: build over line, area, bar and mixed data, the label step, the
// stacking rules, the plot options and the window's questions.
#include "chart_class_fixture.h"
#include "scene/category_axis.h"
#include "scene/category_dialog_requests.h"
#include "scene/scale_axis.h"
#include "util/code_tables.h"

namespace charts::category::testing {
namespace {

using CategoryChartClass = ChartClassTest;

// BuildChart is asked for the type in the third column, and the chart must report the one in the
// fourth. One line series asked for as ProjectedLine comes back as Line with the one-line subtype,
// and one bar series asked for as StackedBars comes back as Bars. The series count therefore
// decides between the singular and plural subtypes.
TEST_F(CategoryChartClass, BuildGivesTheTypeAndSubtypeOfTheSeries) {
    using T = render::ChartType;
    struct Case {
        int16_t code, series;
        render::ChartType type, wantType;
        int16_t wantSubtype;
    } cases[] = {
        {kLine, 2, T::Line, T::Line, kSubtypeLines},         {kLine, 1, T::ProjectedLine, T::Line, kSubtypeOneLine},
        {kBar, 3, T::Bars, T::Bars, kSubtypeBars},           {kBar, 1, T::StackedBars, T::Bars, kSubtypeOneBar},
        {kArea, 2, T::Area, T::Area, kSubtypeAreas},         {kArea, 1, T::Area, T::Area, kSubtypeOneArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BuildChart(Series(c.code, c.series, 4), c.type);
        EXPECT_EQ(Type(), c.wantType);
        EXPECT_EQ(chart->GetSubtype(), c.wantSubtype);
        EXPECT_EQ(Plot().SeriesCount(), c.series);
        EXPECT_EQ(chart->GetContext()->header->errorCode, 0);
    }
}

// Both requests must end as Mixed. The kind of each plotted series comes from its own code in the
// table, so the bars stay at position 0 and the line at position 1.
TEST_F(CategoryChartClass, ATypeOutsideTheClassBecomesMixedAndMixedStays) {
    TableSpec t = Table({{"bars", kBar, {1, 2, 3}}, {"line", kLine, {2, 3, 4}}});
    for (render::ChartType type : {render::ChartType::Type2, render::ChartType::Mixed}) {
        BuildChart(t, type);
        EXPECT_EQ(Type(), render::ChartType::Mixed);
        EXPECT_EQ(chart->GetSubtype(), kSubtypeMixed);
        // Fatal, because SeriesAt(1) is dereferenced below and needs a second series.
        ASSERT_EQ(Plot().SeriesCount(), 2);
        EXPECT_EQ(Plot().SeriesAt(0)->GetSeriesKind(), kSeriesBars);
        EXPECT_EQ(Plot().SeriesAt(1)->GetSeriesKind(), kSeriesLine);
    }
}

TEST_F(CategoryChartClass, ManyCategoriesThinTheLabelsOnce) {
    // In all four rows the wanted step equals the category count divided by 20, rounded up: 21
    // gives 2, 20 gives 1 and 41 gives 3. The row with 45 categories starts at 3, which already is
    // that value, so it must come through the build unchanged and not be raised again.
    struct Case {
        int32_t categories, step, want;
    } cases[] = {{21, 1, 2}, {20, 1, 1}, {45, 3, 3}, {41, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.categories);
        Load(Series(kBar, 1, c.categories));
        // The chart is made by hand because the step has to be set between two builds. The
        // previous one is deleted first, since the fixture's pointer is about to be overwritten.
        delete chart;
        chart = scene::MakeChart<CategoryChart>(render::ChartType::Bars, kChartWindow, "labels");
        ASSERT_NE(chart, nullptr);
        chart->Build();
        // Set after the first Build, so it replaces whatever step that build chose. The second
        // Build is the one under test.
        chart->GetCategoryAxis()->LabelInterval().Set(c.step);
        chart->Build();
        EXPECT_EQ(chart->GetCategoryAxis()->LabelInterval().Get(), c.want);
    }
}

// The origin line is requested once before stacking and once after it, so neither order of calls
// may leave it shown. The scale type is moved off the linear option as well, and all results are
// read after Draw.
TEST_F(CategoryChartClass, StackedBarsHaveNoOriginLineAndALinearScale) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::StackedBars);
    chart->SetOriginLine(1, 2.0f);
    Plot().SetStacked(1);
    chart->SetOriginLine(1, 2.0f);
    chart->GetScaleAxis()->SetScaleType(util::AxisOptionToStored(1));
    chart->Draw();
    EXPECT_EQ(Plot().IsOriginLineShown(), 0);
    EXPECT_EQ(chart->GetScaleAxis()->GetScaleType(), util::AxisOptionToStored(0));
    int16_t flag = 0;
    float value = 0;
    // The call reports failure through its return value even though both output pointers are
    // valid. The outputs themselves are not compared.
    EXPECT_EQ(chart->GetOriginLine(&flag, &value), 0);
    EXPECT_EQ(chart->GetSubtype(), kSubtypeStackedBars);
    EXPECT_EQ(Type(), render::ChartType::StackedBars);
}

// SetStacked is not called here: two area series are enough for Draw to put the scale type back to
// option 0.
TEST_F(CategoryChartClass, TwoAreaSeriesGetALinearScale) {
    BuildChart(Series(kArea, 2, 4), render::ChartType::Area);
    chart->GetScaleAxis()->SetScaleType(util::AxisOptionToStored(1));
    chart->Draw();
    EXPECT_EQ(chart->GetScaleAxis()->GetScaleType(), util::AxisOptionToStored(0));
}

// The options are set directly on the plot, which goes around the chart's own dialog path. Draw is
// then what has to clear both of them, since the data holds just one bar series and one line
// series.
TEST_F(CategoryChartClass, OneBarAndOneLineLoseThePercentOptionAtTheNextDraw) {
    BuildChart(Table({{"bars", kBar, {1, 2, 3}}, {"line", kLine, {2, 3, 4}}}), render::ChartType::Mixed);
    Plot().SetScaleToPercent(1);
    Plot().SetPercentMirror(1);
    chart->Draw();
    EXPECT_EQ(Plot().IsScaledToPercent(), 0);
    EXPECT_EQ(Plot().IsPercentMirror(), 0);
}

TEST_F(CategoryChartClass, PlotOptionsWithOneBarSeriesOpenNoDialog) {
    BuildChart(Series(kBar, 1, 4), render::ChartType::Bars);
    // An answer is scripted although no dialog is expected. The empty Asked list then shows that
    // the dialog was not opened, while EditPlotOptions still returns 1.
    runner.Script(scene::kPlotOptionsDialog, 1);
    EXPECT_EQ(chart->EditPlotOptions(), 1);
    EXPECT_TRUE(runner.Asked().empty());
}

TEST_F(CategoryChartClass, PlotOptionsStackTheBarsAndShowDropLines) {
    BuildChart(Series(kBar, 2, 4), render::ChartType::Bars);
    // The function plays the user: it runs when the dialog is requested, first checks what the
    // chart put into the request, then writes the choices. If the dialog were not opened, its
    // inner checks would not run, but the stacking and drop line checks after EditPlotOptions
    // would still fail.
    runner.Script(scene::kPlotOptionsDialog, 1, [](scene::DialogRequest& r) {
        auto& p = static_cast<scene::PlotOptionsDialogRequest&>(r);
        EXPECT_EQ(p.barSeries, 2);
        EXPECT_EQ(p.categories.Count(), 4);
        p.stacking = 1;
        p.dropLines = 1;
    });
    EXPECT_EQ(chart->EditPlotOptions(), 1);
    EXPECT_EQ(Plot().IsStacked(), 1);
    EXPECT_EQ(Plot().IsDropLineShown(), 1);
    EXPECT_EQ(chart->IsModified(), 1);
}

// Stacking chosen in the plot options goes through the chart's selection check: its message is
// shown and no option changes.
TEST_F(CategoryChartClass, PlotOptionsRefuseAStackThatTheCheckRejects) {
    // Each row breaks a different rule and expects its own message. In the first, the second
    // category stacks -2 with 3. In the second, the bars are all positive, so the area's -3 alone
    // causes the refusal. In the third there is no value at all to stack.
    struct Case {
        const char* name;
        TableSpec table;
        int32_t message;
    } cases[] = {
        {"bars of both signs", Table({{"a", kBar, {1, -2, 3}}, {"b", kBar, {2, 3, 4}}}), 7145},
        {"a negative area", Table({{"a", kBar, {1, 2, 3}}, {"b", kBar, {1, 2, 3}}, {"c", kArea, {2, -3, 4}}}), 7146},
        {"no valid value", Table({{"a", kBar, {kMissing, kMissing}}, {"b", kBar, {kMissing, kMissing}}}), 7184},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildChart(c.table, render::ChartType::Mixed);
        // Messages add up from case to case, and the comparison below wants exactly one, so the
        // list is emptied after the build and before the edit.
        ShownMessages().clear();
        // Remembered before the edit because the script asks for drop lines together with
        // stacking. A refused stack must not let the other option through.
        const int16_t dropLines = Plot().IsDropLineShown();
        runner.Script(scene::kPlotOptionsDialog, 1, [](scene::DialogRequest& r) {
            auto& p = static_cast<scene::PlotOptionsDialogRequest&>(r);
            p.stacking = 1;
            p.dropLines = 1;
        });
        EXPECT_EQ(chart->EditPlotOptions(), 0);
        EXPECT_EQ(ShownMessages(), std::vector<int32_t>{c.message});
        EXPECT_EQ(Plot().IsStacked(), 0);
        EXPECT_EQ(Plot().IsDropLineShown(), dropLines);
    }
}

TEST_F(CategoryChartClass, TheSpacingDialogSetsTheThreeSpacings) {
    BuildChart(Series(kBar, 2, 4), render::ChartType::Bars);
    // The three values differ from one another, so a spacing stored in the wrong field would be
    // noticed. The request arrives with clustered set because the two bar series stand side by
    // side.
    runner.Script(scene::kSpacingDialog, 1, [](scene::DialogRequest& r) {
        auto& s = static_cast<scene::SpacingDialogRequest&>(r);
        EXPECT_EQ(s.clustered, 1);
        s.barMargin = 12;
        s.interBarSpace = 3;
        s.interGroupSpace = 40;
    });
    EXPECT_EQ(chart->EditSpacing(), 1);
    // Read from the chart's type block and not from the request, so the values must have been
    // carried over and must outlast the redraw.
    EXPECT_EQ(Block().barMargin, 12);
    EXPECT_EQ(Block().interBarSpace, 3);
    EXPECT_EQ(Block().interGroupSpace, 40);
    EXPECT_EQ(chart->IsModified(), 1);  // and drawn again with them
}

// The same questions are put to two lines and then to one bar series. The second build changes the
// kind and the series count together, so a changed answer does not tell which of the two it
// depends on.
TEST_F(CategoryChartClass, TheWindowsQuestions) {
    BuildChart(Series(kLine, 2, 3), render::ChartType::Line);
    EXPECT_EQ(chart->CanTranspose(), 1);
    EXPECT_EQ(chart->HasLineParts(), 1);
    EXPECT_EQ(chart->CanSetLineOption(), 1);
    EXPECT_EQ(chart->HasOrientationCommand(), 1);
    EXPECT_EQ(chart->IsOrientationFixed(), 0);
    BuildChart(Series(kBar, 1, 3), render::ChartType::Bars);
    EXPECT_EQ(chart->CanTranspose(), 0);
    EXPECT_EQ(chart->HasLineParts(), 0);
    EXPECT_EQ(chart->TestChartOption(), 0);
}

TEST_F(CategoryChartClass, TheAxisChoiceOpensTheScaleDialogWithTheDerivedPage) {
    BuildChart(Series(kBar, 2, 3), render::ChartType::Bars);
    // Both dialogs are scripted in advance, because the single EditAxis call opens them one after
    // the other. Choice 1 in the first dialog leads to the scale axis dialog.
    runner.Script(scene::kAxisChoiceDialog, 1, [](scene::DialogRequest& r) {
        auto& a = static_cast<scene::AxisChoiceDialogRequest&>(r);
        EXPECT_EQ(a.mode, 2);
        a.choice = 1;
    });
    runner.Script(scene::kScaleAxisDialog, 1, [](scene::DialogRequest& r) {
        EXPECT_TRUE(static_cast<scene::ScaleAxisDialogRequest&>(r).hasDerived);
    });
    EXPECT_EQ(chart->EditAxis(), 1);
    // Fatal, because element 1 is read next. The count also shows that no third dialog followed.
    ASSERT_EQ(runner.Asked().size(), 2u);
    EXPECT_EQ(runner.Asked()[1], scene::kScaleAxisDialog);
}

// The two axes answer to different indices. The scale record is refused on both sides of 1, and
// the category record is refused at 1 and given at 0, so a caller cannot use one index for both.
TEST_F(CategoryChartClass, TheScaleAxisRecordIsThereForIndexOneOnly) {
    BuildChart(Series(kBar, 1, 3), render::ChartType::Bars);
    scene::ScaleAxisExchangeRec record;
    EXPECT_EQ(chart->GetScaleAxisRecord(record, 0), 0);
    EXPECT_EQ(chart->GetScaleAxisRecord(record, 2), 0);
    EXPECT_EQ(chart->GetScaleAxisRecord(record, 1), 1);
    scene::CategoryAxisExchangeRec axis;
    EXPECT_EQ(chart->GetCategoryAxisRecord(axis, 1), 0);
    EXPECT_EQ(chart->GetCategoryAxisRecord(axis, 0), 1);
}

}  // namespace
}  // namespace charts::category::testing
