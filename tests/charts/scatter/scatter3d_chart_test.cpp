// The chart class of the 3-D scatterplot: its groups, the edit dispatch, the spike values, the
// conversions, the view it keeps through the rotation protocol and the colour cycle.
#include "scatter3d_chart_fixture.h"

#include "charts/plot3d/plot3d_view.h"
#include "platform/hostsvc/settings_folder.h"
#include "render/chart_type.h"
#include "render/window_hooks.h"
#include "scene/chart_classes.h"
#include "scene/leaf_element.h"
#include "scene/plot_dialog_requests.h"
#include "support/scratch_folder.h"

namespace charts::scatter::testing {
namespace {

TEST_F(ChartClass, TriplesMakeOneGroupEachAndAControlVariableAddsTheWholePopulationFirst) {
    Make(Triples(3, 4));
    // Without a control variable the whole population is not among the plot's groups, so the first
    // one has record index 1. With three categories it comes first, with index 0, and makes the
    // count 4.
    EXPECT_EQ(chart->Plot()->GroupCount(), 3);
    EXPECT_EQ(chart->Plot()->Group(0)->Index(), 1);
    // Make overwrites the pointer and TearDown deletes only the last chart, so the first has to be
    // deleted here. Clearing the pointer keeps TearDown from ever meeting a deleted chart.
    delete chart;
    chart = nullptr;
    Make(Categories(3));
    EXPECT_EQ(chart->Plot()->GroupCount(), 4);
    EXPECT_EQ(chart->Plot()->Group(0)->Index(), 0);
}

TEST_F(ChartClass, TheChartClassTableMakesTypeTwentySeven) {
    Load(Triples(1, 4));
    RegisterScatter3dChartClass();
    scene::Chart* made = scene::MakeChartOfType(render::ChartType::Scatter3d, render::testing::kChartWindow, "table");
    // The class table is shared by the whole process. Emptying it before the assertions means that
    // a failed one, which leaves the test at once, cannot leave the registration behind for later
    // tests.
    scene::ClearChartClasses();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Scatter3dChart*>(made), nullptr);
    EXPECT_EQ(made->GetFamily(), 2);
    EXPECT_EQ(made->GetSubfamily(), 3);
    // This chart was never stored in the fixture's pointer, so TearDown would not free it.
    delete made;
}

// A new chart draws spikes to the floor and no case labels, even with case names; the legend
// keeps to the groups drawn; the texts take the 3-D share of the window's scale.
TEST_F(ChartClass, ANewChartDrawsFloorSpikesWithoutCaseLabels) {
    MatrixSpec s = Categories(3);
    // Categories(3) has two cases per category, so six names cover every case.
    for (int i = 0; i < 6; ++i) s.caseNames.push_back("case " + std::to_string(i + 1));
    Make(s);
    // With a name variable present, the missing labels below come from the chart's default and not
    // from a lack of names.
    ASSERT_TRUE(chart->Plot()->HasNameVariable());
    EXPECT_EQ(chart->Plot()->GetSpikeType(), 1);
    EXPECT_EQ(chartBlock().showSpikes, 1);
    EXPECT_EQ(chart->Plot()->ArePointLabelsShown(), 0);
    EXPECT_EQ(chartBlock().fitWhole, 0);
    EXPECT_EQ(chartBlock().meanWhole, 0);
    chart->Draw();
    ASSERT_EQ(chart->GetContext()->header->errorCode, 0);
    // The plot holds four groups, but the whole population is not drawn by default and so gets no
    // legend item.
    EXPECT_EQ(chart->GetContext()->legend->shownItems, 3);
    EXPECT_FLOAT_EQ(chart->GetContext()->options->textSizeFactor,
                    render::WinGetScale(render::testing::kChartWindow) * plot3d::kPlot3dTextShare);
    // The loop starts at 1 to pass over the whole population's record. Each category has two cases
    // and therefore two spikes.
    for (int32_t i = 1; i < chartBlock().recordCount; ++i)
        EXPECT_EQ(Count(chartBlock().groups[i].spikesKey, "line"), 2) << i;
    // A zero key means that no label segment was made at all, rather than an empty one.
    EXPECT_EQ(chartBlock().labelsKey, 0);
    // The plot options turn the labels on.
    chart->Plot()->ShowPointLabels(1);
    chart->Draw();
    EXPECT_EQ(Count(chartBlock().labelsKey, "text"), 6);
}

TEST_F(ChartClass, EditWithTheCubeOrTripodSelectedOpensThePlotOptions) {
    Make(Triples(1, 4));
    // The null entry stands for nothing being selected, which must open the same dialog. The casts
    // give the list's entries one common type.
    for (scene::ChartElement* e : {static_cast<scene::ChartElement*>(chart->CubeGroup()),
                                   static_cast<scene::ChartElement*>(chart->TripodGroup()),
                                   static_cast<scene::ChartElement*>(nullptr)}) {
        // The runner keeps its record of dialogs across the passes, so each pass compares with the
        // count just before its own edit.
        const size_t before = runner.Asked().size();
        chart->Select(e);
        EXPECT_EQ(chart->Edit(), 1);
        ASSERT_EQ(runner.Asked().size(), before + 1);
        EXPECT_EQ(runner.Asked().back(), scene::kScatter3dOptionsDialog);
    }
}

TEST_F(ChartClass, SpikeDialogValuesTwoAndThreeStoreCentroidAndOrigin) {
    Make(Triples(1, 4));
    Scatter3dPlot& plot = *chart->Plot();
    const struct {
        int16_t value;
        int32_t mode;
    } cases[] = {{1, kSpikesFloor}, {2, kSpikesCentroid}, {3, kSpikesOrigin}, {0, kSpikesNone}};
    // Each value is checked both as the mode stored in the block and as the dialog value read
    // back, so the two mappings must be inverses. Zero comes last, where it has to clear the
    // origin mode set before it.
    for (const auto& c : cases) {
        plot.SetSpikeType(c.value);
        EXPECT_EQ(chartBlock().spikeMode, c.mode) << c.value;
        EXPECT_EQ(plot.GetSpikeType(), c.value);
    }
}

TEST_F(ChartClass, ChangeTypeAnswersItselfOrNoneAndHandsTheScatterFamilyToTheConversion) {
    Make(Triples(1, 4));
    // Family 2, subfamily 3 is this chart's own type, so the same object comes back. The null
    // answers make no new chart, and the fixture goes on owning the present one.
    EXPECT_EQ(chart->ChangeType(2, 3), chart);
    EXPECT_EQ(chart->ChangeType(0, 0), nullptr);
    EXPECT_EQ(chart->ChangeType(3, 1), nullptr);
    EXPECT_EQ(chart->ChangeType(2, 2), nullptr);  // no class for the scatterplot matrix
}

TEST_F(ChartClass, RotateBeforeThePlotExistsOnlyStoresTheView) {
    Make(Triples(1, 4));
    const int16_t angles[3] = {30, 200, 5};
    float m[16] = {};
    m[0] = m[5] = m[10] = m[15] = 1;
    // One entry off the identity makes this matrix recognisable in both places it is stored, the
    // chart and its options. 0.5 is exact in a float, so plain equality is enough.
    m[1] = 0.5f;
    chart->Rotate(angles, m);
    EXPECT_EQ(chart->Angles()[1], 200);
    EXPECT_EQ(chart->ViewMatrix()[1], 0.5f);
    const render::ChartOptionsRec& o = *chart->GetContext()->options;
    EXPECT_EQ(o.viewAngleX, 30);
    EXPECT_EQ(o.viewMatrix[1], 0.5f);
    // Make builds the chart without drawing it, so the plot segment does not exist yet, and
    // rotating must not create it.
    EXPECT_FALSE(gfx::SegmentExists(std::string(render::testing::kDriverPath) + "/chart/Plot/scat3d"));
}

TEST_F(ChartClass, EndRotationLeavesTheOptionsWithTheLastRotateStep) {
    Make(Triples(1, 4));
    chart->Draw();
    ASSERT_TRUE(gfx::SegmentExists(std::string(render::testing::kDriverPath) + "/chart/Plot/scat3d"));
    float m[16] = {};
    m[0] = m[5] = m[10] = m[15] = 1;
    // The step and the end use different angles so that the checks can tell which call wrote what:
    // the options keep 20 and 140 from Rotate, while the chart's own copy takes 40 and 10 from
    // EndRotation.
    const int16_t step[3] = {20, 140, 0}, end[3] = {40, 160, 10};
    chart->BeginRotation();
    EXPECT_EQ(chart->IsRotating(), 1);
    EXPECT_EQ(chart->GetAxisUpdateFlag(), 1);
    chart->Rotate(step, m);
    chart->EndRotation(end, m);
    EXPECT_EQ(chart->IsRotating(), 0);
    const render::ChartOptionsRec& o = *chart->GetContext()->options;
    EXPECT_EQ(o.viewAngleX, 20);
    EXPECT_EQ(o.viewAngleY, 140);
    Scatter3dViewRec view;
    chart->GetViewState(view);
    EXPECT_EQ(view.angles[0], 40);  // the chart's own copy has the end's view
    EXPECT_EQ(view.angles[2], 10);
}

// The rotating state through the chart: texts and axis parts off, the spin parts on, hidden
// surfaces by z-sorting; the end of a rotation at the same view gives the drawing of before.
TEST_F(ChartClass, ARotationAtTheSameViewEndsWithTheDrawingOfBefore) {
    support::ScratchFolder settings;
    // The settings are read from an empty scratch folder, so an application ini on the machine
    // cannot change which hidden surface method is used.
    hostsvc::SetSettingsFolder(settings.Path());
    Make(Triples(1, 4));
    chart->Draw();
    const std::string plot = std::string(render::testing::kDriverPath) + "/chart/Plot/scat3d";
    const std::string before = Dump(plot);
    int16_t angles[3];
    for (int k = 0; k < 3; ++k) angles[k] = static_cast<int16_t>(chart->Angles()[k]);
    float m[16];
    // The view is copied out before the rotation begins, so EndRotation receives exactly the view
    // the first dump was drawn with.
    std::copy(chart->ViewMatrix(), chart->ViewMatrix() + 16, m);
    chart->BeginRotation();
    const std::string rotating = Dump(plot);
    EXPECT_NE(rotating.find("hsr algorithm=Z-sort only"), std::string::npos);
    EXPECT_NE(rotating.find("text=off"), std::string::npos);
    EXPECT_NE(rotating, before);
    chart->EndRotation(angles, m);
    // The end leaves texts switched on explicitly; the rest is the drawing of before.
    std::string after = Dump(plot);
    const std::string textOn = "  visibility: text=on\n";
    if (const size_t at = after.find(textOn); at != std::string::npos) after.erase(at, textOn.size());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both complete dumps.
    EXPECT_TRUE(after == before);
    // The setting is written only after the first rotation has been compared. The second rotation
    // must pick it up on the same chart, without a rebuild, and end with the hardware z-buffer.
    settings.Write(hostsvc::kApplicationIni, "[VOZAVER]\nPSZSLOW=1\n");
    chart->BeginRotation();
    chart->EndRotation(angles, m);
    EXPECT_NE(Dump(plot).find("hsr algorithm=hardware z-buffer"), std::string::npos);
    // The settings folder is global and outlasts this test, while the scratch folder does not, so
    // the path is replaced before the test ends.
    hostsvc::SetSettingsFolder("");
}

TEST_F(ChartClass, CycleColorsDealsOutFifteenColoursACycle) {
    Make(Categories(19));  // 20 groups with the whole population
    ASSERT_EQ(chart->Plot()->GroupCount(), 20);
    chart->CycleColors();
    for (int32_t n = 0; n < 20; ++n) {
        scene::StyleRec markers, lines;
        chart->Plot()->Group(n)->MarkerGroup()->GetStyle(markers);
        chart->Plot()->Group(n)->LineGroup()->GetStyle(lines);
        // Colours run from 1 to 15 and then start again: n = 14 gets colour 15 in cycle 0, n = 15
        // gets colour 1 in cycle 1, and n = 19 gets colour 5. The cycle number becomes the marker
        // symbol and line style, which keeps groups 0 and 15 apart although they share a colour.
        const int16_t colour = static_cast<int16_t>(n < 15 ? n + 1 : n - 14), cycle = n < 15 ? 0 : 1;
        EXPECT_EQ(markers.color, colour) << n;
        EXPECT_EQ(markers.markerSymbol, cycle) << n;
        EXPECT_EQ(lines.color, colour) << n;
        EXPECT_EQ(lines.lineStyle, cycle) << n;
    }
}

}  // namespace
}  // namespace charts::scatter::testing
