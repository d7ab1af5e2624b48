// The category chart's data check, subtype changes, transposition and conversions through the
// sample host data file's data sets and small tables.
#include <algorithm>
#include <cstring>
#include <vector>

#include "chart_class_fixture.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "scene/chart_classes.h"
#include "scene/legend.h"
#include "scene/category_dialog_requests.h"
#include "scene/category_axis.h"
#include "scene/scale_axis.h"
#include "util/code_tables.h"

namespace charts::category::testing {
namespace {

// Fixture for changes of type and subtype. Each test starts with an OK scripted for the variables
// dialog, so a conversion that asks goes on with the series it offered. A test that needs another
// choice scripts its own answer over this one.
class TypeChange : public ChartClassTest {
protected:
    void SetUp() override {
        ChartClassTest::SetUp();
        runner.Script(scene::kCategoryVariablesDialog, 1);  // OK with what the dialog was given
    }
    void TearDown() override {
        // The class table outlives a test. Without this, the fake targets registered further down
        // would still be found by a later test that expects no pie or 3D bar class.
        for (render::ChartType type : {render::ChartType::Pie, render::ChartType::Bars3d}) scene::RegisterChartClass(type, nullptr);
        ChartClassTest::TearDown();
    }
    int32_t SeriesShown() { return chart->CountSeries(); }
};

TEST_F(TypeChange, SampleDataSetsBuildAsTheirTypes) {
    struct Case {
        int32_t dataSet;
        render::ChartType type, wantType;
        // The subtype expected back when the chart is built from its type alone: 1 for bars, 2 for
        // stacked bars, 5 for a line and 8 for an area.
        int16_t wantSubtype;
    } cases[] = {{1, render::ChartType::Bars, render::ChartType::Bars, 1},
                 {10, render::ChartType::StackedBars, render::ChartType::StackedBars, 2},
                 {2, render::ChartType::Line, render::ChartType::Line, 5},
                 {5, render::ChartType::Area, render::ChartType::Area, 8}};
    for (const Case& c : cases) {
        // Names the data set in a failure message, as the checks are the same for all four cases.
        SCOPED_TRACE(c.dataSet);
        BuildSample(c.dataSet, c.type);
        EXPECT_EQ(Type(), c.wantType);
        EXPECT_EQ(chart->GetSubtype(), c.wantSubtype);
    }
}

TEST_F(TypeChange, TheDataCheckRefusesStackedMixedSignsAndNegativeAreas) {
    BuildSample(2, render::ChartType::Line);  // Inland is -0.7 in July
    // Null is the refusal. The chart itself stays as it was, which lets the same object go through
    // the next two changes.
    EXPECT_EQ(chart->ChangeType(0, 2), nullptr);
    EXPECT_EQ(ShownMessages(), std::vector<int32_t>{7145});
    // Messages pile up in the list, so 7145 would still be in front of 7146 in the next
    // comparison.
    ShownMessages().clear();
    EXPECT_EQ(chart->ChangeType(0, 8), nullptr);
    EXPECT_EQ(ShownMessages(), std::vector<int32_t>{7146});
    // Simple bars accept the negative value that stacked bars and areas refuse. A change within
    // the family answers the same chart object.
    EXPECT_EQ(chart->ChangeType(0, 1), chart);
    EXPECT_EQ(Type(), render::ChartType::Bars);
    EXPECT_EQ(chart->GetSubtype(), 1);
}

TEST_F(TypeChange, AChainOfSubtypesWithoutADialog) {
    BuildSample(1, render::ChartType::Bars);
    // Taken before the first step, so that each later count is compared with the untouched chart
    // and a series lost on the way shows at its step.
    const int32_t series = SeriesShown();
    struct Step {
        int16_t subtype;
        render::ChartType type;
        int16_t wantSubtype;
    } steps[] = {{2, render::ChartType::StackedBars, 2},
                 {5, render::ChartType::Line, 5},
                 {6, render::ChartType::Line, 6},
                 {1, render::ChartType::Bars, 1}};
    // The chart is not rebuilt between steps. Each change starts from what the step before left
    // behind.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.subtype);
        EXPECT_EQ(chart->ChangeType(0, s.subtype), chart);
        EXPECT_EQ(Type(), s.type);
        EXPECT_EQ(chart->GetSubtype(), s.wantSubtype);
        EXPECT_EQ(SeriesShown(), series);
    }
    // All four steps keep the full set of series, so there is nothing for the user to choose and
    // the dialog stays closed.
    EXPECT_TRUE(runner.Asked().empty());
}

TEST_F(TypeChange, ToOneSeriesAsksAndKeepsTheFirstAndBetweenSingleSubtypesNothingAsks) {
    BuildSample(1, render::ChartType::Bars);
    // Subtype 4 holds one series and the chart has several, so the dialog is asked. The fixture's
    // OK accepts the one it offers.
    EXPECT_EQ(chart->ChangeType(0, 4), chart);
    EXPECT_EQ(runner.Asked(), std::vector<int32_t>{scene::kCategoryVariablesDialog});
    EXPECT_EQ(Type(), render::ChartType::Line);
    EXPECT_EQ(chart->GetSubtype(), 4);
    EXPECT_EQ(SeriesShown(), 1);
    EXPECT_EQ(chart->GetLegend()->IsShown(), 0);  // one series needs no legend
    EXPECT_EQ(chart->ChangeType(0, 7), chart);
    // Subtypes 4 and 7 both hold one series. The choice is already made, and the count of dialogs
    // stays at 1.
    EXPECT_EQ(runner.Asked().size(), 1u);
    EXPECT_EQ(chart->GetSubtype(), 7);
    EXPECT_EQ(chart->ChangeType(0, 9), chart);
    EXPECT_EQ(runner.Asked().size(), 2u);
    EXPECT_EQ(chart->ChangeType(0, 9), chart);  // the mixed subtype always asks
    EXPECT_EQ(runner.Asked().size(), 3u);
}

TEST_F(TypeChange, StackedBarsOfOneBarSeriesAreSimpleBars) {
    BuildChart(Table({{"bars", kBar, {1, 2, 3}}, {"line", kLine, {2, 3, 4}}}), render::ChartType::Mixed);
    EXPECT_EQ(chart->ChangeType(0, 0), chart);
    // One of the two columns is of the bar kind. With a single bar series there is nothing to
    // stack, so the chart reports the one-bar subtype and an unstacked plot.
    EXPECT_EQ(chart->GetSubtype(), kSubtypeOneBar);
    EXPECT_EQ(Plot().IsStacked(), 0);
}

TEST_F(TypeChange, TransposeSwapsSeriesAndCategories) {
    BuildSample(1, render::ChartType::Bars);
    EXPECT_EQ(chart->Transpose(), 1);
    // The data set has four categories, and they are the series after the swap.
    EXPECT_EQ(SeriesShown(), 4);
}

// A scale axis with every number format option set away from plain numbers.
void DecorateScale(scene::ScaleAxis& axis) {
    // The values differ from what ExpectPlainFormat looks for, such as '$' against a blank and
    // 1000 against 1, so a format that was never reset cannot pass for a plain one.
    axis.SetLeadingChar('$');
    axis.SetTrailingChar('%');
    axis.SetScaleFactor(1000.0f);
    axis.SetThousandsSep(util::ThousandsSepToStored(1));
    axis.SetTitleText("Money");
}

// Checks the format alone. The title is left to the callers, because it differs from step to step:
// a series name or no text.
void ExpectPlainFormat(scene::ScaleAxis& axis) {
    EXPECT_EQ(axis.GetLeadingChar(), ' ');
    EXPECT_EQ(axis.GetTrailingChar(), ' ');
    EXPECT_EQ(axis.GetScaleFactor(), 1.0f);
    EXPECT_EQ(axis.GetThousandsSep(), util::ThousandsSepToStored(0));
}

std::string ScaleTitle(CategoryChart& chart) {
    // The buffer has the full length of the axis title field and starts zeroed, so it reads as an
    // empty string if nothing is written into it.
    char title[scene::kAxisTitleField] = {};
    chart.GetScaleAxis()->GetTitleText(title);
    return title;
}

// The dialog answers with the series at the `keep` positions of all it offered; the others are
// remaining.
scene::ScriptedDialogRunner::Edit ChooseSeries(std::vector<int32_t> keep) {
    // The positions are captured by value, because the edit runs when the dialog is asked, after
    // this function has returned and its argument is gone.
    return [keep](scene::DialogRequest& r) {
        auto& q = static_cast<scene::CategoryVariablesDialogRequest&>(r);
        std::vector<scene::DataItemRec> items;
        // Positions count through the chosen series first and then through the others. With North
        // chosen and South left over, {1} means South.
        for (scene::DataItemList* list : {&q.series, &q.otherSeries}) {
            scene::DataItemListIter it(*list);
            // Items are copied out before Clear empties the list they belong to. The lists are
            // then filled again with new items made from the copies.
            for (scene::DataItemRec* item = it.First(); item; item = it.Next()) items.push_back(*item);
            list->Clear();
        }
        for (size_t i = 0; i < items.size(); ++i)
            (std::count(keep.begin(), keep.end(), static_cast<int32_t>(i)) ? q.series : q.otherSeries)
                .Append(new scene::DataItemRec(items[i]));
    };
}

TEST_F(TypeChange, ToOneSeriesTheScaleTakesItsNameAndAPlainFormat) {
    BuildChart(Table({{"North", kBar, {1, 2, 3}}, {"South", kBar, {2, 3, 4}}}), render::ChartType::Bars);
    DecorateScale(*chart->GetScaleAxis());
    // No script of its own here: the fixture's OK takes the offered series, which is the first,
    // North.
    EXPECT_EQ(chart->ChangeType(0, kSubtypeOneBar), chart);
    EXPECT_EQ(ScaleTitle(*chart), "North");
    ExpectPlainFormat(*chart->GetScaleAxis());
    // One series to another: the new one's name and a plain format again.
    DecorateScale(*chart->GetScaleAxis());
    // The format was decorated again just before, since the last step left it plain and a missing
    // reset would go unseen. North is chosen at this point, so position 1 is South.
    runner.Script(scene::kCategoryVariablesDialog, 1, ChooseSeries({1}));
    EXPECT_EQ(chart->EditVariables(), 1);
    EXPECT_EQ(ScaleTitle(*chart), "South");
    ExpectPlainFormat(*chart->GetScaleAxis());
    // Back to several series: no scale title, a plain format.
    DecorateScale(*chart->GetScaleAxis());
    // Both positions are kept, so the result does not depend on which of the two series is listed
    // first by now.
    runner.Script(scene::kCategoryVariablesDialog, 1, ChooseSeries({0, 1}));
    EXPECT_EQ(chart->ChangeType(0, kSubtypeBars), chart);
    EXPECT_EQ(SeriesShown(), 2);
    EXPECT_EQ(ScaleTitle(*chart), "");
    ExpectPlainFormat(*chart->GetScaleAxis());
}

TEST_F(TypeChange, TheSameSeriesKeepTheScaleFormat) {
    BuildChart(Table({{"North", kBar, {1, 2, 3}}, {"South", kBar, {2, 3, 4}}}), render::ChartType::Bars);
    DecorateScale(*chart->GetScaleAxis());
    // The counterpart of the test above: both series stay in the chart, so the '$' and the factor
    // of 1000 still fit the data and survive the change.
    EXPECT_EQ(chart->ChangeType(0, kSubtypeStackedBars), chart);
    EXPECT_EQ(chart->GetScaleAxis()->GetLeadingChar(), '$');
    EXPECT_EQ(chart->GetScaleAxis()->GetScaleFactor(), 1000.0f);
}

// Transposed, the series are the cases: the one left gives the scale its name ("c0"), and the
// titles of the chart before go.
TEST_F(TypeChange, TransposedToOneSeriesTheScaleTakesTheFirstRowVariablesName) {
    BuildChart(Table({{"North", kBar, {1, 2, 3}}, {"South", kLine, {2, 3, 4}}}), render::ChartType::Mixed);
    chart->GetCategoryAxis()->TitleText().Set("Quarter");
    chart->GetScaleAxis()->SetTitleText("Sales");
    // After the swap the three cases are offered as series, and position 0 is the case c0.
    runner.Script(scene::kCategoryVariablesDialog, 1, ChooseSeries({0}));
    EXPECT_EQ(chart->Transpose(), 1);
    ASSERT_EQ(SeriesShown(), 1);
    EXPECT_EQ(ScaleTitle(*chart), "c0");
    // Null and an empty string both count as no title. Without the replacement a null pointer
    // would not compare equal to "".
    EXPECT_STREQ(chart->GetContext()->categoryAxis->ttltext ? chart->GetContext()->categoryAxis->ttltext : "", "");
}

TEST_F(TypeChange, TransposeRefusesMoreThan400Categories) {
    // The limit from both sides: 401 categories are refused and 400 still become series.
    for (int32_t categories : {401, 400}) {
        SCOPED_TRACE(categories);
        BuildChart(Series(kBar, 2, categories), render::ChartType::Bars);
        ShownMessages().clear();
        // The answer is 1 in both runs, so a refusal can be told only by message 7149 and by the
        // two series that stay.
        EXPECT_EQ(chart->Transpose(), 1);
        if (categories == 401) {
            EXPECT_EQ(ShownMessages(), std::vector<int32_t>{7149});
            EXPECT_EQ(SeriesShown(), 2);
        } else {
            EXPECT_TRUE(ShownMessages().empty());
            EXPECT_EQ(SeriesShown(), 400);
        }
    }
}

TEST_F(TypeChange, WithoutATargetTheConversionsAnswerNull) {
    BuildSample(1, render::ChartType::Bars);
    // The pie is asked for as family 3, and 3D bars as subtype 3 of family 0. No class is
    // registered for either here, so there is nothing to make.
    EXPECT_EQ(chart->ChangeType(3, 0), nullptr);
    EXPECT_EQ(chart->ChangeType(0, 3), nullptr);
    EXPECT_EQ(chart->ChangeType(1, 0), nullptr);
    EXPECT_EQ(chart->ChangeType(1, 2), nullptr);
    EXPECT_EQ(chart->ChangeType(1, 3), nullptr);
    EXPECT_EQ(chart->ChangeType(7, 0), nullptr);
    // After six failed conversions the chart is still the one that was built.
    EXPECT_EQ(Type(), render::ChartType::Bars);
}

// A chart of another family, made through the class table: it records what it imports, and its
// conversion operations answer as the test says.
class FakeTarget : public scene::Chart {
public:
    FakeTarget(render::ChartContextRec* context, const char* name) : Chart(12, kChartWindow, context, name) {}
    // Both ways of asking a target, with a dialog and without, give the same answer, so a test
    // need not know which one a conversion takes. 0 refuses.
    int16_t Respecify(int16_t) override { return accept; }
    int16_t CheckData(int16_t) override { return accept; }
    void ImportAttributes(model::AttrSet& set) override {
        imported = true;
        legendShown = set.legend.shown;
        // Copies the whole field, so title must be as long as a title line of the set. Both use
        // kAttrTextLineField.
        std::memcpy(title, set.titleLines[0], sizeof title);
        std::memcpy(&legendTitleStyle, &set.legend.titleStyle, sizeof legendTitleStyle);
    }
    // The record is static because a refused target is gone before the test could look at it.
    // Nothing resets it between tests, so a test sets accept and imported itself before it
    // converts.
    static inline char title[model::kAttrTextLineField] = {};
    static inline model::StyleRec legendTitleStyle;
    static inline bool imported = false;
    static inline int16_t legendShown = -1;
    static inline int16_t accept = 1;
};

void RegisterFakeTargets() {
    // The fixture's TearDown takes the same two types out of the table. A type added here has to
    // be added there too.
    for (render::ChartType type : {render::ChartType::Pie, render::ChartType::Bars3d})
        scene::RegisterChartClass(type, [](render::ChartType, int32_t, const char* name) -> scene::Chart* {
            return scene::MakeChart<FakeTarget>(name);
        });
}

TEST_F(TypeChange, APieThroughAFakeTargetImportsAndARefusalDeletesIt) {
    RegisterFakeTargets();
    BuildSample(1, render::ChartType::Bars);
    FakeTarget::imported = false;
    FakeTarget::accept = 0;
    EXPECT_EQ(chart->ChangeType(3, 0), nullptr);
    // The target is asked before the attributes are handed over, so a refusal leaves no trace of
    // an import.
    EXPECT_FALSE(FakeTarget::imported);
    FakeTarget::accept = 1;
    scene::Chart* pie = chart->ChangeType(3, 0);
    ASSERT_NE(pie, nullptr);
    EXPECT_TRUE(FakeTarget::imported);
    // A conversion to another family answers a new chart, and the caller has to delete it.
    delete pie;
}

// What each fake target imports is what the conversion's transfer mask lets through.
TEST_F(TypeChange, TheConversionsCarryWhatTheirTransferMaskAllows) {
    RegisterFakeTargets();
    FakeTarget::accept = 1;
    struct Case {
        int16_t family, subtype;
        model::AttrCategoryClass target;
    } cases[] = {{3, 0, model::AttrCategoryClass::Pie}, {0, 3, model::AttrCategoryClass::Bar3d}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        BuildSample(1, render::ChartType::Bars);
        model::AttrSet source, expected;
        chart->ExportAttributes(source);
        // The expected set comes from the same export, put through the conversion by hand.
        // Comparing with the source would fail for whatever the mask holds back.
        model::AttrCategoryConvert(model::AttrCategoryClass::Category, c.target, source, expected);
        // Cleared for each case, or the second would pass on the import of the first.
        FakeTarget::imported = false;
        scene::Chart* converted = chart->ChangeType(c.family, c.subtype);
        ASSERT_NE(converted, nullptr);
        EXPECT_TRUE(FakeTarget::imported);
        EXPECT_STREQ(FakeTarget::title, expected.titleLines[0]);
        EXPECT_EQ(FakeTarget::legendShown, expected.legend.shown);
        EXPECT_TRUE(FakeTarget::legendTitleStyle == expected.legend.titleStyle);
        delete converted;
    }
}

}  // namespace
}  // namespace charts::category::testing
