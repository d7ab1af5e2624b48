// The scatterplot class: build, choosing the variables again, conversions and the export mask.
#include <gtest/gtest.h>

#include <cstring>

#include "charts/scatter/scatter3d_target_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "class_fixture.h"
#include "model/attr_keywords.h"
#include "model/attr_list_walk.h"
#include "model/attr_set.h"
#include "model/matrix_handles.h"
#include "render/chart_errors.h"
#include "render/chart_type.h"
#include "scene/chart_classes.h"
#include "scene/scatter_dialog_requests.h"

namespace charts::scatter::testing {
namespace {

// The 3-D scatterplot as a test registers its class: it records the sets it imports, and its
// variables dialog answers as the test says.
int16_t g_fakeAnswer = 1;

// Lets the conversion run without the real 3-D class: the test can check that the scatterplot made
// a chart through the registered maker, asked for its variables and passed on its attributes.
class FakeScatter3d : public scene::Chart {
public:
    FakeScatter3d(render::ChartContextRec* context, int32_t window, const char* name)
        : Chart(render::ChartType::Scatter3d, window, context, name) {
        SetFamily(2, 3);
    }
    int16_t EditVariables() override { return g_fakeAnswer; }
    void ImportAttributes(model::AttrSet& set) override {
        ++imports;
        importedFamily = set.family;
    }
    int imports = 0;
    int16_t importedFamily = -1;
};

// Only points at the last chart made and does not own it; the chart belongs to whoever receives it
// from ChangeType.
FakeScatter3d* g_fake = nullptr;

scene::Chart* MakeFake(render::ChartType, int32_t window, const char* name) {
    g_fake = scene::MakeChart<FakeScatter3d>(window, name);
    return g_fake;
}

class ScatterChartTest : public ClassTest {
protected:
    void TearDown() override {
        // The registration is global. Left in place, it would reach later tests, and one test
        // below relies on the class being absent at its start.
        scene::RegisterChartClass(render::ChartType::Scatter3d, nullptr);
        ClassTest::TearDown();
    }
    // The matrix must be loaded before this call. With no selection given, the chart takes
    // variable 0 as its row, the x, and variable 1 as its column, the y.
    ScatterChart& Built() {
        ScatterChart* c = Keep(MakeScatterChart(kClassWindow, "scatter"));
        c->Build();
        c->Draw();
        return *c;
    }
    static scene::DataItemRec* Item(ScatterChart& c, int32_t index) { return c.NewVariableItem(index); }
    // Sample 16 as an overlay of the pairs (Y 2, X 0) and (Y 3, X 1).
    ScatterChart& Overlay() {
        // Replaces whatever matrix the test had loaded, so a chart from Built should be checked
        // before this is called.
        LoadSample(16);
        ScatterChart* c = Keep(MakeScatterChart(kClassWindow, "overlay"));
        scene::DataItemList rows, columns;
        rows.Append(Item(*c, 0));
        rows.Append(Item(*c, 1));
        columns.Append(Item(*c, 2));
        columns.Append(Item(*c, 3));
        // Both selections must be set before Build, which reads them. They pair by position: rows
        // 0 and 1 are the x variables, columns 2 and 3 the y variables.
        c->SetRowSelection(rows);
        c->SetColumnSelection(columns);
        c->Build();
        c->Draw();
        return *c;
    }
    // Keeps the order of the list, which matters where a test checks that pairs were swapped.
    static std::vector<int16_t> Ids(scene::DataSource& s, bool rows) {
        scene::DataItemList l;
        rows ? s.ListRows(l) : s.ListColumns(l);
        std::vector<int16_t> ids;
        for (int32_t i = 0; i < l.Count(); ++i) ids.push_back(l.At(i)->id);
        return ids;
    }
};

TEST_F(ScatterChartTest, RowCountChoosesTheSubfamily) {
    LoadSample(13);
    EXPECT_EQ(Built().GetSubfamily(), 0);
    ScatterChart& overlay = Overlay();
    EXPECT_EQ(overlay.GetSubfamily(), 1);
    EXPECT_EQ(overlay.GetFamily(), 2);
    ASSERT_NE(overlay.GetPlot(), nullptr);
    EXPECT_EQ(overlay.GetPlot()->HasSubgroups(), 0);
    // One element for each pair, not one for each variable.
    EXPECT_EQ(overlay.GetPlot()->ElementCount(), 2);
}

TEST_F(ScatterChartTest, SameTypeAnswersTheChartAndAnotherFamilyNone) {
    LoadSample(13);
    ScatterChart& c = Built();
    // The answer is the chart itself and not a new one, so a caller must compare the pointers
    // before it treats the result as a second chart to delete.
    EXPECT_EQ(c.ChangeType(2, 0), &c);
    EXPECT_EQ(c.ChangeType(0, 0), nullptr);
    EXPECT_TRUE(dialogs_.Asked().empty());
    EXPECT_EQ(Ids(c, true), std::vector<int16_t>{0});
    EXPECT_EQ(Ids(c, false), std::vector<int16_t>{1});
}

TEST_F(ScatterChartTest, TheSameXAndYAgainChangeNothing) {
    LoadSample(13);
    ScatterChart& c = Built();
    // Building may leave the chart marked as changed; cleared here, the later 0 speaks for
    // EditVariables alone.
    c.ClearChanged();
    // Accepted without touching the lists, so the dialog returns exactly the variables it was
    // opened with.
    dialogs_.Script(scene::kScatterVariablesDialog, 1);
    EXPECT_EQ(c.EditVariables(), 0);
    EXPECT_EQ(c.IsModified(), 0);
    EXPECT_EQ(Ids(c, true), std::vector<int16_t>{0});
}

TEST_F(ScatterChartTest, NoCommonCaseIsRefusedWithMessage1018) {
    // Variable a has values in cases 0 to 2 and c only in cases 3 and 4, so they share no case. a
    // and b share the first three, which lets the chart be built before the change.
    LoadColumns({{1, 2, 3, -99, -99}, {4, 5, 6, 7, 8}, {-99, -99, -99, 1, 2}}, {"a", "b", "c"});
    ScatterChart& c = Built();
    dialogs_.Script(scene::kScatterVariablesDialog, 1, [&c](scene::DialogRequest& r) {
        auto& v = static_cast<scene::ScatterVariablesDialogRequest&>(r);
        v.yList.Clear();
        v.yList.Append(c.NewVariableItem(2));
    });
    EXPECT_EQ(c.EditVariables(), 0);
    // The message may be already shown or still waiting, so both lists are counted, and together
    // they must hold it exactly once.
    EXPECT_EQ(Count(Shown().shown, render::ChartErrorMessageId(kErrorNoCommonCase)) +
                  Count(Shown().pending, render::ChartErrorMessageId(kErrorNoCommonCase)),
              1);
    // After the refusal y is variable 1 again, not the variable 2 chosen in the dialog.
    EXPECT_EQ(Ids(c, false), std::vector<int16_t>{1});
}

TEST_F(ScatterChartTest, SwappedOverlayPairsKeepTheirColoursAndMarkers) {
    ScatterChart& c = Overlay();
    ASSERT_EQ(c.GetPlot()->ElementCount(), 2);
    // The two elements get different colours and symbols, so that a style which stayed at its
    // position can be told from one that moved with its pair.
    c.GetPlot()->ElementAt(0)->Markers().SetColor(5);
    c.GetPlot()->ElementAt(0)->SetMarkerSymbol(3);
    c.GetPlot()->ElementAt(1)->Markers().SetColor(7);
    c.GetPlot()->ElementAt(1)->SetMarkerSymbol(9);
    dialogs_.Script(scene::kPairListDialog, 1, [](scene::DialogRequest& r) {
        auto& p = static_cast<scene::PairListDialogRequest&>(r);
        ASSERT_EQ(p.pairs.size(), 2u);
        std::swap(p.pairs[0], p.pairs[1]);
    });
    EXPECT_EQ(c.EditVariables(), 1);
    // The row order shows the swap. Colour 7 and symbol 9 belonged to the pair at position 1 and
    // must now be found at position 0.
    EXPECT_EQ(Ids(c, true), (std::vector<int16_t>{1, 0}));
    ASSERT_EQ(c.GetPlot()->ElementCount(), 2);
    EXPECT_EQ(c.GetPlot()->ElementAt(0)->Markers().GetColor(), 7);
    EXPECT_EQ(c.GetPlot()->ElementAt(0)->GetMarkerSymbol(), 9);
    EXPECT_EQ(c.GetPlot()->ElementAt(1)->Markers().GetColor(), 5);
    EXPECT_EQ(c.GetPlot()->ElementAt(1)->GetMarkerSymbol(), 3);
}

TEST_F(ScatterChartTest, PairListsAndStyleCopiesStayInsideTheirLists) {
    ScatterChart& c = Overlay();
    std::vector<scene::VariablePairRec> pairs;
    // The overlay has two pairs, but the limit of 1 stops the list after the first.
    c.ListPairs(pairs, 1);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].x.id, 0);
    EXPECT_EQ(pairs[0].y.id, 2);
    model::AttrSet from, to;
    // Puts a new style on the heap at the end of the list, with only its colour set, as that is
    // all the checks read.
    auto add = [](model::StyleRecList& list, int16_t colour) {
        auto* s = new model::StyleRec;
        s->color = colour;
        model::AttrListAppend(list, s);
    };
    add(from.subgroupMarkerStyles, 3);
    add(to.subgroupMarkerStyles, 8);
    add(to.subgroupMarkerStyles, 9);
    // One list has a single style and the other two, so only one of these three index pairs lies
    // inside both. It puts colour 3 over the 9 at index 1; the others are passed over, and the
    // list does not grow.
    CopySeriesStyles(from, to, {{1, 0}, {0, 5}, {0, 1}});
    EXPECT_EQ(to.subgroupMarkerStyles.At(0)->color, 8);
    EXPECT_EQ(to.subgroupMarkerStyles.At(1)->color, 3);
    EXPECT_EQ(to.subgroupMarkerStyles.Count(), 2);
}

TEST_F(ScatterChartTest, ExportMaskFollowsTheSubfamily) {
    using namespace model::attr_scatter;
    LoadSample(13);
    model::AttrSet simple;
    Built().ExportAttributes(simple);
    // These options need a single pair of variables; the same mask bits, tested on the overlay
    // below, are off.
    for (int16_t bit : {SHOWSUBPOP, FITSUBPOP, YMEANSUBPOP, SUNFLOWERS}) EXPECT_EQ(simple.mask.scatterGroup.Test(bit), 1) << bit;
    EXPECT_EQ(simple.mask.scatterGroup.Test(DIAGONALATTR), 0);
    EXPECT_EQ(simple.hasSubgroups, 1);
    model::AttrSet overlay;
    Overlay().ExportAttributes(overlay);
    for (int16_t bit : {SHOWSUBPOP, SUNFLOWERS, FITSUBPOP}) EXPECT_EQ(overlay.mask.scatterGroup.Test(bit), 0) << bit;
    // A fit can still be chosen for an overlay, though not one for each subgroup, whose bit
    // FITSUBPOP is off.
    EXPECT_EQ(overlay.mask.scatterGroup.Test(FITTYPE), 1);
    EXPECT_EQ(overlay.family, 2);
    EXPECT_EQ(overlay.subtype, 1);
}

TEST_F(ScatterChartTest, ConversionToAHistogramTakesItsKind) {
    LoadSample(13);
    ScatterChart& c = Built();
    // The first attempt is cancelled: it must give no chart and leave the scatterplot's y variable
    // as it was.
    dialogs_.Script(scene::kHistVariablesDialog, 0);
    EXPECT_EQ(c.ChangeType(4, 0), nullptr);
    EXPECT_EQ(Ids(c, false), std::vector<int16_t>{1});
    dialogs_.Script(scene::kHistVariablesDialog, 1);
    scene::Chart* made = Keep(c.ChangeType(4, 1));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFamily(), 4);
    // The second argument of ChangeType ends up as the subfamily, while the subtype of the
    // histogram is a number of its own, 11.
    EXPECT_EQ(made->GetSubfamily(), 1);
    EXPECT_EQ(made->GetSubtype(), 11);
    EXPECT_EQ(made->HasPendingValueA(), 0);
}

TEST_F(ScatterChartTest, ConversionToThe3dScatterplotGoesThroughItsClass) {
    LoadSample(13);
    ScatterChart& c = Built();
    // No class is registered yet, so the conversion gives null, and the row and column selections
    // must be the same as before.
    EXPECT_EQ(c.ChangeType(2, 3), nullptr);
    EXPECT_EQ(Ids(c, true), std::vector<int16_t>{0});
    EXPECT_EQ(Ids(c, false), std::vector<int16_t>{1});
    scene::RegisterChartClass(render::ChartType::Scatter3d, MakeFake);
    g_fakeAnswer = 1;
    scene::Chart* made = c.ChangeType(2, 3);
    ASSERT_NE(made, nullptr);
    Keep(made);
    EXPECT_EQ(made, g_fake);
    // The new chart takes over the segment, the name and the matrix of the old one, so both refer
    // to the same data and the same place in the picture.
    EXPECT_EQ(made->GetSegment(), c.GetSegment());
    EXPECT_STREQ(made->GetName(), "scatter");
    EXPECT_EQ(made->GetMatrixHandle(), c.GetMatrixHandle());
    EXPECT_EQ(g_fake->imports, 1);
    g_fakeAnswer = 0;  // the dialog cancelled
    // The class is registered this time, so the null comes from the cancelled variables dialog.
    EXPECT_EQ(c.ChangeType(2, 3), nullptr);
}

TEST_F(ScatterChartTest, AllMissingDataBuildsAndTakesEdits) {
    // Without a single valid case there is nothing to plot, yet the plot object must exist,
    // because the calls that follow use it.
    LoadColumns({{-99, -99}, {-99, -99}}, {"a", "b"});
    ScatterChart& c = Built();
    ASSERT_NE(c.GetPlot(), nullptr);
    // Built has drawn once already; this draw and the edits after it have no checks of their own,
    // and the test passes if they run to the end.
    c.Draw();
    c.GetPlot()->SetFitType(kFitLinear);
    c.CycleColors();
}

}  // namespace
}  // namespace charts::scatter::testing
