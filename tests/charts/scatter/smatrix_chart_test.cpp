// The scatterplot matrix class and its axes elements, and a round trip through the family's
// conversions.
#include <gtest/gtest.h>

#include <cstring>

#include "charts/scatter/hist_chart_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/smatrix_chart_internal.h"
#include "class_fixture.h"
#include "model/attr_set.h"
#include "render/chart_errors.h"
#include "scene/axis.h"
#include "scene/axis_pair_node.h"
#include "scene/leaf_element.h"
#include "scene/scatter_dialog_requests.h"

namespace charts::scatter::testing {
namespace {

// Drives a scatterplot matrix through its chart class, with scripted answers in place of a user at
// the dialogs. A test loads its data first, because Built() takes the selection from the variables
// the chart then lists, and only afterwards builds and draws. The chart is then changed through
// editors, setters or ChangeType, and the effect is read back from the row, column and layer ids,
// the text of the chart dump and the records behind the axes.
class MatrixChartTest : public ClassTest {
protected:
    ScatterMatrixChart& Built() {
        ScatterMatrixChart* c = Keep(MakeScatterMatrixChart(kClassWindow, "matrix"));
        scene::DataItemList all;
        c->ListVariables(all);
        c->SelectMatrixVariables(all);
        c->Build();
        c->Draw();
        return *c;
    }
    // Picks the list by number: 0 rows, 1 columns, 2 layers; another number gives an empty result.
    // The ids are copied out, so a result taken before an edit can be compared with one taken
    // after it.
    static std::vector<int16_t> Ids(scene::DataSource& s, int which) {
        scene::DataItemList l;
        if (which == 0) s.ListRows(l);
        if (which == 1) s.ListColumns(l);
        if (which == 2) s.ListLayers(l);
        std::vector<int16_t> ids;
        for (int32_t i = 0; i < l.Count(); ++i) ids.push_back(l.At(i)->id);
        return ids;
    }
    static size_t Occurrences(const std::string& text, const std::string& word) {
        size_t n = 0;
        // The search resumes one character after a hit, so overlapping hits count too: "aa" is
        // found twice in "aaa".
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
        return n;
    }
};

TEST_F(MatrixChartTest, BuildMakesOnePairAndNamePerVariable) {
    LoadSample(16);
    ScatterMatrixChart& c = Built();
    EXPECT_EQ(c.GetFamily(), 2);
    EXPECT_EQ(c.GetSubfamily(), 2);
    ASSERT_NE(c.GetAxes(), nullptr);
    // Four variables make 16 cells but only four axis pairs, since the cells of a row or column
    // share an axis.
    EXPECT_EQ(c.GetAxes()->Pairs().size(), 4u);
    EXPECT_EQ(c.GetAxes()->NameCount(), 4);
    EXPECT_EQ(c.GetPlot()->HasSubgroups(), 1);
    EXPECT_NE(ChartDump().find("Pressure"), std::string::npos);
}

TEST_F(MatrixChartTest, ARedrawKeepsTheLegendSamples) {
    LoadSample(16);
    ScatterMatrixChart& c = Built();
    // Comparing the whole count catches both samples lost in the second draw and markers left over
    // from the first.
    const size_t markers = Occurrences(ChartDump(), "marker (");
    c.Draw();
    EXPECT_EQ(Occurrences(ChartDump(), "marker ("), markers);
}

TEST_F(MatrixChartTest, OneVariableIsRefusedAndTheSameVariablesChangeNothing) {
    LoadSample(16);
    ScatterMatrixChart& c = Built();
    const std::vector<int16_t> before = Ids(c, 0);
    // The answer 1 accepts the dialog. Removing the entry at index 1 until one is left keeps the
    // first variable, which is too few for a matrix.
    dialogs_.Script(scene::kSmatrixVariablesDialog, 1, [](scene::DialogRequest& r) {
        auto& v = static_cast<scene::SmatrixVariablesDialogRequest&>(r);
        while (v.chosen.Count() > 1) v.chosen.RemoveById(v.chosen.At(1)->id);
    });
    EXPECT_EQ(c.EditVariables(), 0);
    const int32_t message = render::ChartErrorMessageId(kErrorNoCommonCase);
    // The message may be on display or still waiting; the sum of 1 accepts either place but not a
    // second report.
    EXPECT_EQ(Count(Shown().shown, message) + Count(Shown().pending, message), 1);
    EXPECT_EQ(Ids(c, 0), before);
    dialogs_.Script(scene::kSmatrixVariablesDialog, 1);
    // Clears marks left by building and by the refused edit, so that IsModified answers for the
    // unchanged selection alone.
    c.ClearChanged();
    EXPECT_EQ(c.EditVariables(), 0);
    EXPECT_EQ(c.IsModified(), 0);
    EXPECT_EQ(Ids(c, 0), before);
}

TEST_F(MatrixChartTest, ConversionToAScatterplotReducesTheSelectionAndACancelRestoresIt) {
    LoadColumns({{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {4, 4, 5}, {5, 6, 4}}, {"a", "b", "c", "d", "e"});
    ScatterMatrixChart& c = Built();
    ASSERT_EQ(Ids(c, 0).size(), 5u);
    std::vector<int16_t> rows, columns, layers;
    // The reduced selection has to be read while the dialog is open, because the answer 0 cancels
    // and the full lists are back when ChangeType returns. Of the five variables, 0 becomes the
    // row, 1 the column and 2 the layer.
    dialogs_.Script(scene::kScatterVariablesDialog, 0, [&](scene::DialogRequest&) {
        rows = Ids(c, 0);
        columns = Ids(c, 1);
        layers = Ids(c, 2);
    });
    EXPECT_EQ(c.ChangeType(2, 0), nullptr);
    EXPECT_EQ(rows, std::vector<int16_t>{0});
    EXPECT_EQ(columns, std::vector<int16_t>{1});
    EXPECT_EQ(layers, std::vector<int16_t>{2});
    EXPECT_EQ(Ids(c, 0), (std::vector<int16_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Ids(c, 1), (std::vector<int16_t>{0, 1, 2, 3, 4}));
}

TEST_F(MatrixChartTest, AxisDialogWithoutNamesFlagRemovesTheDiagonalNames) {
    LoadSample(16);
    ScatterMatrixChart& c = Built();
    const size_t shown = Occurrences(ChartDump(), "Pressure");
    ASSERT_GT(shown, 0u);
    std::vector<std::string> variables;
    dialogs_.Script(scene::kSmatrixAxisDialog, 1, [&variables](scene::DialogRequest& r) {
        auto& a = static_cast<scene::SmatrixAxisDialogRequest&>(r);
        for (const scene::AxisSettingsRec* s : a.axes) variables.push_back(s->variable);
        // Clears only the bit of value 2 and keeps the others: flags of 3 would become 1.
        a.flags = static_cast<int16_t>(a.flags & ~2);
    });
    EXPECT_EQ(c.EditAxis(), 1);
    EXPECT_EQ(variables, (std::vector<std::string>{"Age", "Height (cm)", "Weight (kg)", "Pressure"}));
    EXPECT_EQ(c.GetNamesShown(), 0);
    EXPECT_LT(Occurrences(ChartDump(), "Pressure"), shown);
}

TEST_F(MatrixChartTest, GroupSettersReachEveryAxisAndGettersAnswerTheFirst) {
    LoadSample(16);
    ScatterMatrixChart& c = Built();
    SmatrixAxisGroup& x = c.GetAxes()->XGroup();
    ASSERT_EQ(x.Axes().size(), 4u);
    x.SetShowTicks(1);
    for (scene::Axis* a : x.Axes()) EXPECT_EQ(a->IsMajorTicksShown(), 1);
    // Two rounds pin the getter to the first axis. With only the third axis off it still answers
    // 1, so it doesn't ask for all; with only the first off it answers 0, so one shown axis isn't
    // enough.
    x.Axes()[2]->ShowMajorTicks(0);
    EXPECT_EQ(x.GetShowTicks(), 1);
    x.Axes()[0]->ShowMajorTicks(0);
    x.Axes()[2]->ShowMajorTicks(1);
    EXPECT_EQ(x.GetShowTicks(), 0);
}

TEST_F(MatrixChartTest, SeparatorsAreStyledAsTheFirstAxisLines) {
    LoadSample(16);
    ScatterMatrixChart& c = Built();
    ASSERT_NE(c.GetAxes()->HSeparator(), nullptr);
    // The separator has no colour of its own here: the setter writes to the axis line style of the
    // first x axis, and the second axis must not follow.
    c.GetAxes()->HSeparator()->SetColor(9);
    const render::SmatrixTypeBlockRec& t = c.GetContext()->typeBlock->smatrix;
    EXPECT_EQ(t.xAxes[0]->axlstyle.color, 9);
    EXPECT_NE(t.xAxes[1]->axlstyle.color, 9);
}

TEST_F(MatrixChartTest, AFailedComputeLeavesNoAxisParts) {
    LoadSample(4);
    ScatterMatrixChart* c = Keep(MakeScatterMatrixChart(kClassWindow, "matrix"));
    c->Build();
    EXPECT_NE(c->GetContext()->header->errorCode, 0);
    ASSERT_NE(c->GetAxes(), nullptr);
    EXPECT_TRUE(c->GetAxes()->Pairs().empty());
    EXPECT_EQ(c->GetAxes()->NameCount(), 0);
    EXPECT_EQ(c->GetPlot()->ElementCount(), 0);
    // With no axes to edit, the call reports 1 without asking any dialog.
    EXPECT_EQ(c->EditAxis(), 1);
    EXPECT_TRUE(dialogs_.Asked().empty());
    // These calls carry no expectations; they have to get through with the axis parts absent.
    c->Draw();
    model::AttrSet set;
    c->ExportAttributes(set);
    c->ImportAttributes(set);
}

TEST_F(MatrixChartTest, RoundTripThroughTheFamilyKeepsWhatThePresetsCarry) {
    LoadColumns({{1, 2, 3, 4, 5}, {2, 3, 1, 5, 4}, {3, 1, 2, 2, 6}}, {"a", "b", "c"});
    HistogramChart* hist = Keep(MakeHistogramChart(kClassWindow, "trip"));
    hist->Build();
    hist->Draw();
    {
        // The set is exported first and then altered in three places, so the import hands back the
        // chart's other attributes unchanged.
        model::AttrSet set;
        hist->ExportAttributes(set);
        std::strcpy(set.titleLines[0], "Round trip");
        set.colorTable[5] = 0x123456;
        set.titleStyles[0].color = 9;
        hist->ImportAttributes(set);
    }
    // Scripts are queued before the conversions, which ask for the dialogs while they run. A
    // histogram may bring no y variable along, so this answer adds variable 1 when the list is
    // empty.
    dialogs_.Script(scene::kScatterVariablesDialog, 1, [hist](scene::DialogRequest& r) {
        auto& v = static_cast<scene::ScatterVariablesDialogRequest&>(r);
        if (v.yList.Count() == 0) v.yList.Append(hist->NewVariableItem(1));

    });
    dialogs_.Script(scene::kSmatrixVariablesDialog, 1);
    dialogs_.Script(scene::kHistVariablesDialog, 1);
    // Each step converts the result of the one before, (4, 0) to (2, 0) to (2, 2) and back to (4,
    // 0), so a null result must stop the test.
    scene::Chart* scatter = Keep(hist->ChangeType(2, 0));
    ASSERT_NE(scatter, nullptr);
    scene::Chart* matrix = Keep(scatter->ChangeType(2, 2));
    ASSERT_NE(matrix, nullptr);
    scene::Chart* back = Keep(matrix->ChangeType(4, 0));
    ASSERT_NE(back, nullptr);
    model::AttrSet end;
    back->ExportAttributes(end);
    EXPECT_STREQ(end.titleLines[0], "Round trip");
    EXPECT_EQ(end.colorTable[5], 0x123456);
    EXPECT_EQ(end.titleStyles[0].color, 9);
    EXPECT_EQ(end.family, 4);
}

}  // namespace
}  // namespace charts::scatter::testing
