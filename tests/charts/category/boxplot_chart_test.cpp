// The boxplot chart class: its options and flags, labels, attribute round trip and style cycles.
#include <sstream>

#include "charts/category/boxplot_chart_internal.h"
#include "charts/category/boxplot_plot_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_set.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/toolkit/memory.h"
#include "range_chart_fixture.h"
#include "scene/category_axis.h"
#include "scene/title_block_internal.h"

namespace charts::category::testing {
namespace {

// Each test loads grouped data first and then makes the chart, since the chart is built from the
// data loaded at that moment. Tests change options through the plot and observe them through its
// getters, the state fields of the block, the exported attribute set or the graphics dump.
class BoxplotCharts : public RangeChartTest {
protected:
    // The cast is unchecked, so this may be called only after Make<BoxplotChart>() has put a
    // boxplot in the chart member.
    BoxplotChart* Boxplot() const { return static_cast<BoxplotChart*>(chart); }
    BoxplotPlot& Plot() const { return *Boxplot()->GetPlot(); }
    // Groups of five layers (whisker ends, box edges, median) over the categories.
    void LoadBoxes(int32_t groups, int32_t categories) {
        std::vector<GroupSpec> boxes;
        for (int32_t g = 0; g < groups; ++g) {
            GroupSpec s{"g" + std::to_string(g), {"lo", "hi", "q1", "q3", "md"}, {}};
            // Every category of a group gets the same five statistics, shifted by the group
            // number. Group 2, for example, has whisker ends 3 and 11, box edges 5 and 9 and
            // median 7.
            for (double v : {1.0, 9.0, 3.0, 7.0, 5.0}) s.members.push_back(std::vector<double>(categories, v + g));
            boxes.push_back(s);
        }
        LoadGroups(6, boxes, Categories(categories));
        Make<BoxplotChart>();
    }
    // The marker geometry drawn in the chart segment, selection handles ("markers" segments) aside.
    static int32_t MarkersDrawn() {
        std::istringstream in(gfx::DumpTree(std::string(kRangeDriver) + "/chart", {false}));
        int32_t n = 0;
        // npos means that no handle segment is being passed.
        size_t handles = std::string::npos;  // the indentation of the handle segment being passed
        for (std::string line; std::getline(in, line);) {
            const size_t at = line.find_first_not_of(' ');
            if (at == std::string::npos) continue;
            // Nesting shows only as indentation in the dump. Lines deeper than the handle
            // segment's own line belong to it and are skipped; the first line at the same depth or
            // further out ends the skipping and is then examined itself.
            if (handles != std::string::npos && at > handles) continue;
            handles = std::string::npos;
            if (line.compare(at, std::string::npos, "segment \"markers\"") == 0) {
                handles = at;
                continue;
            }
            if (line.compare(at, 8, "marker (") == 0) ++n;
        }
        return n;
    }
    // The style field is passed as a pointer to member, so the same loop serves colours and fill
    // patterns. The values come back in box order.
    std::vector<int16_t> BoxFills(int16_t model::StyleRec::*field) {
        std::vector<int16_t> out;
        for (int32_t i = 0; i < Plot().BoxCount(); ++i) {
            model::StyleRec s;
            Plot().BoxAt(i)->GetBoxGroup()->GetStyle(s);
            out.push_back(s.*field);
        }
        return out;
    }
};

TEST_F(BoxplotCharts, BuildsAsFamilyOneSubtypeFiveWithAGroupPerBox) {
    LoadSample(12);
    Make<BoxplotChart>();
    EXPECT_EQ(Type(), render::ChartType::Boxplot);
    EXPECT_EQ(chart->GetFamily() * 10 + chart->GetSubtype(), 15);
    EXPECT_EQ(Plot().BoxCount(), 2);
    scene::BoxStyleList styles;
    Plot().GetBoxStyles(styles);
    EXPECT_EQ(styles.Count(), 2);
    styles.DeleteAll();
    EXPECT_EQ(chart->ChangeType(0, 1), chart);  // a boxplot converts into nothing
}

TEST_F(BoxplotCharts, TheOptionsDialogSetsTheFlagsAndTheRedrawFollows) {
    LoadSample(12);
    Make<BoxplotChart>();
    // Extremes and outlier labels are switched off first, so that the markers counted before the
    // dialog are outliers and the count can fall to 0 when they are unticked.
    Plot().SetExtremesShown(0);
    Plot().SetOutlierLabelsShown(0);
    chart->Draw();
    const int32_t before = MarkersDrawn();
    EXPECT_GT(before, 0);
    int16_t initial = -1;
    // The script stands in for the user: it records the flags the dialog was opened with and then
    // replaces them. Starting from -1, the recorded value also shows whether the dialog was opened
    // at all.
    runner.Script(scene::kBoxplotOptionsDialog, 1, [&](scene::DialogRequest& r) {
        auto& request = static_cast<scene::BoxplotOptionsDialogRequest&>(r);
        initial = request.flags;
        request.flags = scene::kBoxplotCategoryCounts;  // outliers unticked
    });
    EXPECT_EQ(chart->EditPlotOptions(), 1);
    EXPECT_EQ(initial, 9);
    EXPECT_EQ(Plot().GetOutliersShown(), 0);
    EXPECT_EQ(MarkersDrawn(), 0);
    EXPECT_EQ(chart->HasMarkerParts(), 0);
    // Either kind of marker is enough for the chart to have marker parts: none while both are
    // hidden, and some as soon as the extremes are shown alone.
    Plot().SetExtremesShown(1);
    EXPECT_EQ(chart->HasMarkerParts(), 1);
    // A setter marks its part for recompute; the same value marks nothing.
    Block().outliersState = 1;
    // The outliers are already hidden by the dialog, so this call changes nothing and the state
    // stays at 1. Only the real change two lines further down moves it to 3.
    Plot().SetOutliersShown(0);
    EXPECT_EQ(Block().outliersState, 1);
    Plot().SetOutliersShown(1);
    EXPECT_EQ(Block().outliersState, 3);
}

TEST_F(BoxplotCharts, AtMostTwentyCategoryLabels) {
    LoadBoxes(1, 100);
    // The interval is the smallest that keeps to twenty labels: 100 categories need every fifth
    // one, while 20 categories can show them all.
    EXPECT_EQ(Boxplot()->GetCategoryAxis()->LabelInterval().Get(), 5);
    LoadBoxes(1, 20);
    EXPECT_EQ(Boxplot()->GetCategoryAxis()->LabelInterval().Get(), 1);
}

TEST_F(BoxplotCharts, ExportAndImportRestoreEveryFlagAndStyle) {
    LoadSample(12);
    Make<BoxplotChart>();
    // The options are given a known mix of values before the export, so that the import can be
    // checked against both switched-on and switched-off flags.
    Plot().SetOutliersShown(1);
    Plot().SetExtremesShown(0);
    Plot().SetOutlierLabelsShown(0);
    Plot().SetCategoryCountsShown(1);
    Plot().SetBarMargin(12);
    model::StyleRec outlierMarks;
    Plot().GetOutlierMarkers()->GetStyle(outlierMarks);
    outlierMarks.color = 5;
    Plot().GetOutlierMarkers()->SetStyle(outlierMarks);
    Plot().CyclePatterns();
    const std::vector<int16_t> patterns = BoxFills(&model::StyleRec::fillPattern);
    model::AttrSet set;
    chart->ExportAttributes(set);
    using namespace model;
    for (int16_t b = 0; b < kAttrBoxplotBits; ++b) EXPECT_EQ(set.mask.boxplotGroup.Test(b), 1) << b;
    EXPECT_EQ(set.mask.scatterGroup.Test(attr_scatter::POINTNAME), 1);
    EXPECT_EQ(set.mask.scatterGroup.Test(attr_scatter::SHOWPOINTNAMES), 1);
    EXPECT_EQ(set.mask.yAxisGroup.Test(attr_axis::JUST3D), 0);
    EXPECT_EQ(set.mask.yAxisTextGroup.Test(attr_axis_text::LOGLINEAR), 0);
    for (int16_t b : {attr_bar::BARMARGIN, attr_bar::INTERBARSPACE, attr_bar::INTERGROUPSPACE})
        EXPECT_EQ(set.mask.barGroup.Test(b), 1) << b;
    EXPECT_EQ(set.mask.barGroup.Test(attr_bar::STACKED), 0);
    EXPECT_EQ(set.mask.legendGroup.Test(attr_legend::LEGENDITEM), 1);  // two groups
    // The flags travel crossed: the outliers flag with the extreme markers' style.
    EXPECT_EQ(set.outlierStyle.callerWord, 1);
    EXPECT_EQ(set.extremeStyle.callerWord, 0);
    // The colour 5 was set on the outlier markers but is exported in extremeStyle. The import has
    // to cross the styles back the same way, which the colour check after it confirms.
    EXPECT_EQ(set.extremeStyle.color, 5);

    // Each option is now moved away from its exported value, and cycling the colours changes the
    // fills, so a setting that the import skipped would show up below.
    Plot().SetOutliersShown(0);
    Plot().SetExtremesShown(1);
    Plot().SetOutlierLabelsShown(1);
    Plot().SetCategoryCountsShown(0);
    Plot().SetBarMargin(40);
    Plot().CycleColors();
    chart->ImportAttributes(set);
    EXPECT_EQ(Plot().GetOutliersShown(), 1);
    EXPECT_EQ(Plot().GetExtremesShown(), 0);
    EXPECT_EQ(Plot().GetOutlierLabelsShown(), 0);
    EXPECT_EQ(Plot().GetCategoryCountsShown(), 1);
    EXPECT_EQ(Plot().GetBarMargin(), 12);
    EXPECT_EQ(BoxFills(&model::StyleRec::fillPattern), patterns);
    model::StyleRec back;
    Plot().GetOutlierMarkers()->GetStyle(back);
    EXPECT_EQ(back.color, 5);
    // A spacing beyond 32 bits leaves the spacing.
    set.barMargin = 1e30f;
    chart->ImportAttributes(set);
    EXPECT_EQ(Plot().GetBarMargin(), 12);
}

TEST_F(BoxplotCharts, TheCyclesComputeTheirPatternsAndLeaveTheSelectionAlone) {
    LoadBoxes(8, 3);
    scene::ChartElement* title = chart->GetTitleBlock()->Line(0);
    model::StyleRec before;
    title->GetStyle(before);
    chart->Select(title);
    chart->CyclePatterns();
    // Six patterns, 2 to 7, are used in turn, so the seventh box starts again at 2. All boxes
    // share the colour 1 in this cycle.
    EXPECT_EQ(BoxFills(&model::StyleRec::fillPattern), (std::vector<int16_t>{2, 3, 4, 5, 6, 7, 2, 3}));
    EXPECT_EQ(BoxFills(&model::StyleRec::color), std::vector<int16_t>(8, 1));
    LoadBoxes(16, 3);
    // Loading again makes another chart, so the title line has to be fetched from it; the earlier
    // pointer belonged to the previous chart.
    title = chart->GetTitleBlock()->Line(0);
    title->GetStyle(before);
    chart->Select(title);
    chart->CycleColors();
    std::vector<int16_t> colours, patterns;
    // Fourteen boxes take the colours 2 to 15 with pattern 0. The fifteenth gets colour 1, the
    // sixteenth begins the colours again at 2, and both carry pattern 2, which keeps the sixteenth
    // apart from the first.
    for (int16_t c = 2; c <= 15; ++c) colours.push_back(c);
    colours.push_back(1);
    colours.push_back(2);
    patterns.assign(14, 0);
    patterns.push_back(2);
    patterns.push_back(2);
    EXPECT_EQ(BoxFills(&model::StyleRec::color), colours);
    EXPECT_EQ(BoxFills(&model::StyleRec::fillPattern), patterns);
    model::StyleRec after;
    title->GetStyle(after);
    // A title line was selected during the cycle, and its style must come out as it went in: the
    // cycles address the boxes, not the selection.
    EXPECT_EQ(after.fillPattern, before.fillPattern);
    EXPECT_EQ(after.color, before.color);
}

TEST_F(BoxplotCharts, ATakeOverWithoutMemoryForItsSetsChangesNothing) {
    LoadSample(12);
    Make<BoxplotChart>();
    auto* source = scene::MakeChart<BoxplotChart>(kRangeWindow, "source");
    ASSERT_NE(source, nullptr);
    source->Build();
    // The source is given values that differ from the target's, so that both a refused and a
    // completed takeover can be recognised.
    source->GetPlot()->SetCategoryCountsShown(0);
    source->GetPlot()->SetBarMargin(33);
    // From here the first object allocation fails. The takeover must then stop before it has
    // applied anything, and the limit is lifted with -1 before the results are read.
    toolkit::SetObjectAllocFailAfter(0);
    chart->TakeOverAttributes(*source, 0);
    toolkit::SetObjectAllocFailAfter(-1);
    EXPECT_EQ(Plot().GetCategoryCountsShown(), 1);
    EXPECT_NE(Plot().GetBarMargin(), 33);
    // With memory the boxplot takes the other boxplot's options over.
    chart->TakeOverAttributes(*source, 0);
    EXPECT_EQ(Plot().GetCategoryCountsShown(), 0);
    // The second chart is not held by the fixture, so the test deletes it itself.
    delete source;
}

}  // namespace
}  // namespace charts::category::testing
