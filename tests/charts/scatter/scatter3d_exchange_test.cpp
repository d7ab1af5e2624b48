// The 3-D scatterplot's dialogs (plot options, axis choice, variables), its attribute export
// with the change mask and import, the take-over, the records it hands out, and the type
// changes through the conversion seam (filled here with a chart that records what it imports).
#include "scatter3d_chart_fixture.h"

#include <algorithm>
#include <optional>

#include "model/attr_keywords.h"
#include "model/attr_set.h"
#include "scene/category_dialog_requests.h"
#include "scene/plot_dialog_requests.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "scene/text_element.h"

namespace charts::scatter::testing {
namespace {

using scene::DialogRequest;

// What the conversion target saw: its type, its variables dialog, the type change it was asked
// for, the set it imported and whether it is gone.
struct TargetLog {
    std::optional<render::ChartType> type;  // none: nothing made
    int32_t matrix = 0;
    int32_t variablesAsked = 0;
    // Both stay at -1 when the target's ChangeType was not called; that is how the plain
    // scatterplot conversion is told from the overlay one.
    int16_t changeAsked[2] = {-1, -1};
    int32_t imports = 0;
    int32_t colour3 = 0;
    // Stays at -1 until an import, so an imported 0 can be told from no import.
    int16_t spikeType = -1;
    int32_t deleted = 0;
};
// Kept outside the target because a cancelled conversion deletes the target before the test could
// ask it anything, and because the conversion hook is a plain function with no state of its own.
TargetLog g_log;
int16_t g_variablesAnswer = 1;
int16_t g_targetSubfamily = 0;

// Stands in for whatever chart type a conversion asks for. It answers from the globals above and
// writes each step to g_log, so a test can check which steps ran without needing the real target
// classes.
class FakeTarget : public scene::Chart {
public:
    FakeTarget(render::ChartContextRec* context, int32_t window, const char* name)
        : Chart(0, window, context, name) {
        // The family is 2 even when a histogram is asked for; the requested type is found only in
        // g_log.type.
        SetFamily(2, g_targetSubfamily);
    }
    // Also counts a target that ChangeType deletes itself, which is the only trace left of a
    // cancelled conversion.
    ~FakeTarget() override { ++g_log.deleted; }
    int16_t EditVariables() override {
        ++g_log.variablesAsked;
        return g_variablesAnswer;
    }
    // Answers itself, so the chart that converts goes on with the same object and its import still
    // lands in this log.
    scene::Chart* ChangeType(int16_t family, int16_t subtype) override {
        g_log.changeAsked[0] = family, g_log.changeAsked[1] = subtype;
        return this;
    }
    // Writes only the spike type. With the source chart at spike type 1, an imported 0 proves that
    // the source's own value did not pass through.
    void ExportAttributes(model::AttrSet& set) override { set.spikeType = 0; }
    // Copies single values out of the set, so the log does not depend on how long the set lives.
    void ImportAttributes(model::AttrSet& set) override {
        ++g_log.imports;
        g_log.colour3 = set.colorTable[3];
        g_log.spikeType = set.spikeType;
    }
};

// Has the signature the conversion hook wants. The type and matrix are logged before the chart is
// made, so an empty g_log.type means that the hook was never reached.
scene::Chart* MakeFake(render::ChartType type, int32_t window, const char* name, int32_t matrix) {
    g_log.type = type;
    g_log.matrix = matrix;
    return scene::MakeChart<FakeTarget>(window, name);
}

// Adds to the chart fixture the reset of the conversion log. A test makes its chart with Make,
// scripts the dialog answers in runner, calls the chart and then reads the chart, its context or
// g_log.
class Scatter3dExchange : public ChartClass {
protected:
    void SetUp() override {
        ChartClass::SetUp();
        // Globals outlive a single test, so without this reset a test would see the counts and
        // answers left by the one before.
        g_log = TargetLog{};
        g_variablesAnswer = 1;
        g_targetSubfamily = 0;
    }
    // The index k is 0, 1, 2 for x, y, z. The chart is looked up on each call, so this follows a
    // chart made later in the same test.
    render::ScaleAxisRec& chartAxis(int k) { return chart->GetContext()->axes3d[k]; }
    // The caller must pass room for 16 floats, a 4 by 4 matrix; its diagonal lies at indexes 0, 5,
    // 10 and 15.
    static void Identity(float* m) {
        std::fill(m, m + 16, 0.0f);
        m[0] = m[5] = m[10] = m[15] = 1;
    }
};

// Runs the dialog twice, first accepted and then cancelled, so that the second run can show that
// the values applied by the first are still there.
TEST_F(Scatter3dExchange, ThePlotOptionsDialogStartsFromTheChartAndAppliesItsAnswer) {
    Make(Categories(2));
    chart->SetCubeType(2);
    scene::Scatter3dOptionsRequest seen(0);
    runner.Script(scene::kScatter3dOptionsDialog, 1, [&seen](DialogRequest& r) {
        auto& o = dynamic_cast<scene::Scatter3dOptionsRequest&>(r);
        // Copied before the answer is written, so seen holds what the chart offered and not what
        // the test replied.
        seen = o;
        o.flags = 0;       // the groups not apart
        o.spikeType = 2;   // centroid
        o.cubeType = 0;    // radio 0: cube type 1
    });
    EXPECT_EQ(chart->EditPlotOptions(), 1);
    EXPECT_EQ(seen.flags & 1, 1);
    EXPECT_EQ(seen.subgroupsAvailable, 1);
    EXPECT_EQ(seen.labelsAvailable, 0);
    EXPECT_EQ(seen.cubeType, 1);  // cube type 2 as radio value 1
    // The flag and the field have opposite senses: bit 0 set means the groups are apart, so
    // clearing it gives groupsMerged 1.
    EXPECT_EQ(chartBlock().groupsMerged, 1);
    EXPECT_EQ(chartBlock().spikeMode, kSpikesCentroid);
    EXPECT_EQ(chart->GetCubeType(), 1);
    EXPECT_EQ(chart->IsModified(), 1);

    runner.Script(scene::kScatter3dOptionsDialog, 0, [](DialogRequest& r) {
        dynamic_cast<scene::Scatter3dOptionsRequest&>(r).spikeType = 3;
    });
    // The call returns 1 after a cancel too, so the return value does not tell whether anything
    // was applied; the unchanged spike mode does.
    EXPECT_EQ(chart->EditPlotOptions(), 1);
    EXPECT_EQ(chartBlock().spikeMode, kSpikesCentroid);  // cancelled: nothing applied
}

TEST_F(Scatter3dExchange, EditAxisAsksWhichOfTheThreeAxesUnlessAnAxisIsSelected) {
    Make(Triples(1, 4));
    int16_t third = 0;
    runner.Script(scene::kAxisChoiceDialog, 1, [&third](DialogRequest& r) {
        auto& choice = dynamic_cast<scene::AxisChoiceDialogRequest&>(r);
        third = choice.thirdShown;
        // This answer leads to the third axis, which the minimum compared below confirms.
        choice.choice = 4;
    });
    float zMin = 0;
    // Answered with 0, because the test only needs to read the scale the dialog was opened with
    // and must leave the axis as it is.
    runner.Script(scene::kScaleAxisDialog, 0, [&zMin](DialogRequest& r) {
        zMin = dynamic_cast<scene::ScaleAxisDialogRequest&>(r).scale.scaleMin;
    });
    EXPECT_EQ(chart->EditAxis(), 1);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(runner.Asked(), (std::vector<int32_t>{scene::kAxisChoiceDialog, scene::kScaleAxisDialog}));
    EXPECT_FLOAT_EQ(zMin, chartAxis(2).smin);  // the z axis's dialog
    // With an axis selected, EditAxis already knows its target and goes straight to the scale
    // dialog.
    chart->Select(chart->Axis(1));
    EXPECT_EQ(chart->EditAxis(), 1);
    EXPECT_EQ(runner.Asked().back(), scene::kScaleAxisDialog);  // no choice asked
    // Asked keeps growing over both calls: two dialogs from the first and one from the second.
    EXPECT_EQ(runner.Asked().size(), 3u);
}

// Tries three z variables in turn against x 0 and y 1: the present one, one without a usable case,
// and a good one. The first two must leave both triples in place, and only the last may rebuild.
TEST_F(Scatter3dExchange, ANewZVariableRebuildsTheChartAndTheSameThreeChangeNothing) {
    MatrixSpec s = Triples(2, 5);
    // Columns 3, 4 and 5 are the second triple, so index 5 is its z. The first triple stays
    // complete and the chart can be built.
    s.columns[5] = std::vector<double>(5, -99);  // the second triple's z is all missing
    s.names = {"a", "b", "c", "d", "e", "f"};
    Make(s);
    ASSERT_EQ(chart->GetContext()->extra->tripleCount, 2);
    std::vector<int16_t> offered;
    // Makes a dialog script that puts variable z in the z list. The inner function holds z by
    // value because it runs later, when the argument of choose is gone; offered is held by
    // reference so the test can read it afterwards.
    auto choose = [&offered](int16_t z) {
        return [&offered, z](DialogRequest& r) {
            auto& v = dynamic_cast<scene::Scatter3dVariablesRequest&>(r);
            // Must come before the z list is cleared, since it records what the chart offered.
            offered = {v.x.At(0)->id, v.y.At(0)->id, v.z.At(0)->id};
            v.z.Clear();
            // Searches all variables for the id and appends a copy, so that no record sits in two
            // lists at once.
            scene::DataItemListIter it(v.variables);
            for (scene::DataItemRec* item = it.First(); item; item = it.Next())
                if (item->id == z) v.z.Append(new scene::DataItemRec(*item));
        };
    };
    runner.Script(scene::kScatter3dVariablesDialog, 1, choose(2));
    EXPECT_EQ(chart->EditVariables(), 0);  // the current three again
    EXPECT_EQ(offered, (std::vector<int16_t>{0, 1, 2}));
    EXPECT_EQ(chart->GetContext()->extra->tripleCount, 2);  // the selection restored

    runner.Script(scene::kScatter3dVariablesDialog, 1, choose(5));
    EXPECT_EQ(chart->EditVariables(), 0);  // no case has all three values
    EXPECT_EQ(chart->GetContext()->extra->tripleCount, 2);

    // Set before the accepted change, so that a rebuild which lost the attributes would show up in
    // the last check.
    chart->Plot()->SetSpikeType(3);
    runner.Script(scene::kScatter3dVariablesDialog, 1, choose(4));
    EXPECT_EQ(chart->EditVariables(), 1);
    const render::ChartExtraRec& e = *chart->GetContext()->extra;
    // Falls from 2 to 1: the dialog's answer names the single triple 0, 1, 4, and the second
    // triple is gone.
    EXPECT_EQ(e.tripleCount, 1);
    EXPECT_EQ(e.zColumn, 4);
    EXPECT_EQ(chart->Plot()->GetSpikeType(), 3);  // the attributes survive the rebuild
}

// Sets marked values, exports them to a, changes the same settings to others, imports a and
// exports again to b. The change in between is needed: without it an import that did nothing would
// pass.
TEST_F(Scatter3dExchange, AnImportOfTheExportGivesTheChartOfBefore) {
    Make(Categories(3));
    chart->Plot()->SetSpikeType(3);
    chart->SetCubeType(2);
    chart->SetAxisUpdateFlag(1);
    // The style is built in a function called on the spot. Group 2 gets values of its own, so its
    // record can be recognised at index 2 of the exported list.
    chart->Plot()->Group(2)->SetMarkerStyle([] {
        scene::StyleRec s;
        s.color = 9, s.markerSymbol = 4, s.markerSize = 3;
        return s;
    }());
    float m[16];
    Identity(m);
    // Makes the matrix differ from the identity that is set later. 0.25 is exact in binary, so the
    // float can be compared with EXPECT_EQ.
    m[2] = 0.25f;
    const int16_t angles[3] = {10, 20, 30};
    chart->Rotate(angles, m);
    model::AttrSet a;
    chart->ExportAttributes(a);

    // From here to the second Rotate the settings of the first export are overwritten.
    chart->Plot()->SetSpikeType(1);
    chart->SetCubeType(0);
    chart->SetAxisUpdateFlag(0);
    chart->Plot()->ShowSubgroups(0);
    chart->Plot()->CyclePatterns();
    Identity(m);
    const int16_t other[3] = {1, 2, 3};
    chart->Rotate(other, m);

    chart->ImportAttributes(a);
    model::AttrSet b;
    chart->ExportAttributes(b);
    EXPECT_EQ(b.spikeType, 3);  // origin as the dialog numbers it
    EXPECT_EQ(b.cubeType, 2);
    // Carries the axis update flag, which was 1 at the first export and 0 just before the import.
    EXPECT_EQ(b.tripodOn, 1);
    EXPECT_EQ(b.showSubpop, 1);
    EXPECT_EQ(std::vector<int16_t>(b.rotationView, b.rotationView + 3), (std::vector<int16_t>{10, 20, 30}));
    EXPECT_EQ(b.rotationMatrix[2], 0.25f);
    // Checks the chart's own options and not only the set: 20 is the second of the three angles,
    // and the later rotation had put 2 there.
    EXPECT_EQ(chart->GetContext()->options->viewAngleY, 20);  // the import rotates
    // Three categories give four style records, one more than the categories, just as two
    // categories give three series styles in the test of the records.
    ASSERT_EQ(b.subgroupMarkerStyles.Count(), 4);
    EXPECT_EQ(b.subgroupMarkerStyles.At(2)->color, 9);
    EXPECT_EQ(b.subgroupMarkerStyles.At(2)->markerSymbol, 4);
    EXPECT_TRUE(b.subgroupMarkerStyles.At(1)->color == a.subgroupMarkerStyles.At(1)->color);
    EXPECT_TRUE(b.subgroupLineStyles.At(3)->lineStyle == a.subgroupLineStyles.At(3)->lineStyle);
    EXPECT_TRUE(b.cubeStyle == a.cubeStyle);
    EXPECT_TRUE(b.view3dStyle == a.view3dStyle);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(b.axes[k].scaleMax, a.axes[k].scaleMax) << k;
    // The data and variables are the same at both exports, and the mask depends on them, so it
    // must come out equal.
    EXPECT_EQ(b.mask.Equals(a.mask), 1);
    EXPECT_EQ(b.family, 2);
    EXPECT_EQ(b.subtype, 3);
}

// Exports from two charts, one without and one with a control variable and case names, and
// compares which attributes each mask offers for change.
TEST_F(Scatter3dExchange, TheMaskFollowsTheDataAndTheVariables) {
    MatrixSpec s = Triples(1, 4);
    // Gives -1, 0, 1, 2. A logarithm needs values above 0, so y loses the LOGLINEAR bit below
    // while x keeps it.
    s.columns[1] = Ramp(4, -1, 1);  // y reaches below 0
    Make(s);
    model::AttrSet set;
    chart->ExportAttributes(set);
    using namespace model;
    EXPECT_EQ(set.mask.AxisTextGroup(0).Test(attr_axis_text::LOGLINEAR), 1);
    EXPECT_EQ(set.mask.AxisTextGroup(1).Test(attr_axis_text::LOGLINEAR), 0);
    EXPECT_EQ(set.mask.AxisTextGroup(2).Test(attr_axis_text::LABELORIENT), 0);
    EXPECT_EQ(set.mask.AxisGroup(2).Test(attr_axis::SHOWTITLE), 0);
    EXPECT_EQ(set.mask.AxisGroup(2).Test(attr_axis::LABELATTR), 1);
    const util::BitSet& legend = set.mask.Group(AttrGroup::Legend);
    EXPECT_EQ(legend.Test(attr_legend::LEGENDITEM), 0);  // no control variable
    EXPECT_EQ(legend.Test(attr_legend::LEGENDTITLE), 1);
    const util::BitSet& scatter = set.mask.Group(AttrGroup::Scatter);
    EXPECT_EQ(scatter.Test(attr_scatter::AMARKER), 1);
    EXPECT_EQ(scatter.Test(attr_scatter::SHOWSUBPOP), 0);
    EXPECT_EQ(scatter.Test(attr_scatter::POINTNAME), 0);
    EXPECT_EQ(scatter.Test(attr_scatter::FITTYPE), 0);
    EXPECT_EQ(set.mask.Group(AttrGroup::Frame).Test(attr_frame::ANNOT), 0);
    EXPECT_EQ(set.mask.Group(AttrGroup::View3d).Test(attr_view3d::ROTATIONS), 1);
    EXPECT_EQ(set.hasSubgroups, 0);

    delete chart;
    // Cleared at once, so that nothing can use or delete the old chart again before Make sets the
    // new one.
    chart = nullptr;
    MatrixSpec named = Categories(2);
    // Four names, case 0 to case 3; having them is what turns on the SHOWPOINTNAMES bit below.
    for (int i = 0; i < 4; ++i) named.caseNames.push_back("case " + std::to_string(i));
    Make(named);
    model::AttrSet grouped;
    chart->ExportAttributes(grouped);
    EXPECT_EQ(grouped.mask.Group(AttrGroup::Legend).Test(attr_legend::LEGENDITEM), 1);
    EXPECT_EQ(grouped.mask.Group(AttrGroup::Scatter).Test(attr_scatter::SHOWSUBPOP), 1);
    EXPECT_EQ(grouped.mask.Group(AttrGroup::Scatter).Test(attr_scatter::SHOWPOINTNAMES), 1);
    EXPECT_EQ(grouped.hasSubgroups, 1);
}

TEST_F(Scatter3dExchange, AnIsotropicImportGivesTheThreeAxesOneScale) {
    MatrixSpec s;
    // x runs 1 to 4, y 10 to 25 and z -3 to -1.5. One common scale must therefore reach from -3 or
    // lower to 25 or higher, which the last two checks test.
    s.columns = {Ramp(4, 1, 1), Ramp(4, 10, 5), Ramp(4, -3, 0.5)};
    Make(s);
    model::AttrSet set;
    chart->ExportAttributes(set);
    // The set is the chart's own export, so this flag is the only thing the import changes.
    set.isotropic = 1;
    chart->ImportAttributes(set);
    EXPECT_EQ(chart->GetContext()->options->isotropicFlag, 1);
    for (int k = 1; k < 3; ++k) {
        EXPECT_FLOAT_EQ(chartAxis(k).smin, chartAxis(0).smin) << k;
        EXPECT_FLOAT_EQ(chartAxis(k).smax, chartAxis(0).smax) << k;
        EXPECT_FLOAT_EQ(chartAxis(k).sinc, chartAxis(0).sinc) << k;
    }
    EXPECT_LE(chartAxis(0).smin, -3);
    EXPECT_GE(chartAxis(0).smax, 25);
}

// From another 3-D scatterplot the spikes pass, the cube and the view stay the chart's own.
TEST_F(Scatter3dExchange, ATakeOverFromAnotherThreeDimensionalScatterplotKeepsTheView) {
    Make(Triples(1, 4));
    Scatter3dChart* source = chart;
    // The first chart lives on as source, so the fixture must let go of it before Make sets the
    // second one; the test then has to delete source itself.
    chart = nullptr;
    source->Plot()->SetSpikeType(2);
    source->SetCubeType(2);
    float m[16];
    Identity(m);
    const int16_t turned[3] = {40, 50, 60};
    source->Rotate(turned, m);
    Make(Triples(1, 4));
    // Read before the take-over. The source was given cube type 2 and a turn of 40, 50, 60, so the
    // second chart's own values are what must still be there afterwards.
    const int32_t cube = chart->GetCubeType();
    const double y = chart->Angles()[1];
    chart->TakeOverAttributes(*source, 0);
    EXPECT_EQ(chart->Plot()->GetSpikeType(), 2);
    EXPECT_EQ(chart->GetCubeType(), cube);
    EXPECT_EQ(chart->Angles()[1], y);
    delete source;
}

// Checks the records against the chart's own getters, and then that a label style set on the plot
// reaches the label text in the context.
TEST_F(Scatter3dExchange, TheRecordsItHandsOut) {
    MatrixSpec s = Categories(2);
    for (int i = 0; i < 4; ++i) s.caseNames.push_back("case " + std::to_string(i));
    Make(s);
    scene::PlotStyleExchangeRec styles;
    EXPECT_EQ(chart->GetPlotStyleRecord(styles), 1);
    EXPECT_EQ(styles.subfamily, 3);
    EXPECT_EQ(styles.hasNames, 1);
    // The label style's callerWord carries whether point labels are shown; in the series styles
    // below it is 1 for both line and marker.
    EXPECT_EQ(styles.labelStyle.callerWord, chart->Plot()->ArePointLabelsShown());
    ASSERT_EQ(styles.seriesStyles.size(), 3u);
    for (int32_t n = 0; n < 3; ++n) {
        scene::StyleRec markers;
        chart->Plot()->Group(n)->GetMarkerStyle(markers);
        EXPECT_EQ(styles.seriesStyles[n].line.callerWord, 1);
        EXPECT_EQ(styles.seriesStyles[n].marker.callerWord, 1);
        EXPECT_EQ(styles.seriesStyles[n].marker.color, markers.color);
    }
    scene::ScaleAxisExchangeRec axis;
    EXPECT_EQ(chart->GetScaleAxisRecord(axis, 2), 1);
    // Only the indexes 0 to 2 name an axis; one past them is refused with 0.
    EXPECT_EQ(chart->GetScaleAxisRecord(axis, 3), 0);
    scene::LegendExchangeRec legend;
    EXPECT_EQ(chart->GetLegendRecord(legend), 1);
    scene::Scatter3dOptionsExchangeRec view;
    chart->SetCubeType(2);
    EXPECT_EQ(chart->GetScatter3dOptionsRecord(view), 1);
    // The record holds the cube type as the chart keeps it, 2, whereas the options dialog shows
    // the same type as radio value 1.
    EXPECT_EQ(view.cubeType, 2);

    // The plot's children begin with its two texts; the label style goes to the label text.
    scene::ElementPtrList children;
    chart->Plot()->GetChildren(children);
    EXPECT_EQ(children.At(0), chart->Plot()->SecondText());
    EXPECT_EQ(children.At(1), chart->Plot()->PointLabels());
    scene::StyleRec label;
    // The style is read first and one field changed, so the other fields go back as they were.
    chart->Plot()->GetLabelStyle(label);
    label.color = 6;
    chart->Plot()->SetLabelStyle(label);
    EXPECT_EQ(chart->GetContext()->typeBlock->scatter.labelTextStyle.item.color, 6);
}

// Goes through the conversions one by one from the same chart, which stays as it is each time. The
// log is renewed before each further conversion, because its counts would otherwise add up.
TEST_F(Scatter3dExchange, TypeChangesMakeTheTargetAndHandItTheAttributes) {
    // The conversions below build their target through this function, so it must be set before the
    // first ChangeType.
    SetScatter3dConvertHook(&MakeFake);
    Make(Triples(1, 4));
    // A recognisable value in entry 3, followed through the exported set into the target's log.
    chart->GetContext()->options->colorTable[3] = 0x123456;
    chart->Plot()->SetSpikeType(1);

    scene::Chart* matrix = chart->ChangeType(2, 2);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(g_log.type, render::ChartType::ScatterMatrix);
    EXPECT_EQ(g_log.matrix, chart->GetMatrixHandle());
    EXPECT_EQ(g_log.variablesAsked, 1);
    EXPECT_EQ(g_log.imports, 1);
    EXPECT_EQ(g_log.colour3, 0x123456);
    EXPECT_EQ(g_log.spikeType, 0);  // the matrix takes no 3-D options
    // A successful ChangeType hands the new chart to its caller, who must delete it.
    delete matrix;

    g_log = TargetLog{};
    g_variablesAnswer = 0;  // the user cancels the new chart's variables
    // The variables are asked before the attributes are handed over, so a cancel ends with the
    // target deleted, no import and null, and the source keeps its triple.
    EXPECT_EQ(chart->ChangeType(2, 2), nullptr);
    EXPECT_EQ(g_log.deleted, 1);
    EXPECT_EQ(g_log.imports, 0);
    EXPECT_EQ(chart->GetContext()->extra->tripleCount, 1);

    g_log = TargetLog{};
    g_variablesAnswer = 1;
    scene::Chart* histogram = chart->ChangeType(4, 1);
    ASSERT_NE(histogram, nullptr);
    EXPECT_EQ(g_log.type, render::ChartType::Histogram);
    // For a histogram the target itself is asked to change to family 4, subtype 1, and the
    // attributes go to the chart it answers with.
    EXPECT_EQ(g_log.changeAsked[0], 4);
    EXPECT_EQ(g_log.changeAsked[1], 1);
    EXPECT_EQ(g_log.imports, 1);
    delete histogram;

    g_log = TargetLog{};
    scene::Chart* scatter = chart->ChangeType(2, 0);
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(g_log.type, render::ChartType::Scatterplot);
    EXPECT_EQ(g_log.variablesAsked, 1);  // the user confirms the scatterplot's variables
    EXPECT_EQ(g_log.changeAsked[0], -1);
    EXPECT_EQ(g_log.imports, 1);
    delete scatter;

    g_log = TargetLog{};
    scene::Chart* overlay = chart->ChangeType(2, 1);  // made as subtype 0, then turned
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(g_log.changeAsked[1], 1);
    EXPECT_EQ(g_log.imports, 1);
    delete overlay;

    g_log = TargetLog{};
    // A family this chart cannot become is refused before the hook is called, so there is no
    // target to clean up.
    EXPECT_EQ(chart->ChangeType(3, 0), nullptr);
    EXPECT_FALSE(g_log.type.has_value());  // nothing made
}

}  // namespace
}  // namespace charts::scatter::testing
