// The histogram (chart type 11, family 4): one variable in intervals, with an optional normal
// curve and statistics block. It builds and draws through the histogram engine, opens its
// variable, axis, annotation and reference-line dialogs, converts into the scatter family's
// charts, and exchanges its attributes with attribute sets.
#pragma once

#include <cstdint>

#include "charts/scatter/hist_plot_internal.h"
#include "scene/chart.h"

namespace scene {
class AnnotationList;
class Legend;
class ScaleAxis;
}

namespace charts::scatter {

inline constexpr int32_t kErrorAllMissing = 3001;

class HistogramChart : public scene::Chart {
public:
    HistogramChart(render::ChartContextRec* context, int32_t window, const char* name);
    ~HistogramChart() override;

    // 0 no labels, 1 count labels, 2 count labels in boxes; other values change nothing.
    int16_t SetBarLabelStyle(int16_t style) override;
    int16_t GetBarLabelStyle() override;
    // Dialog 7140; 1 when the chart changed.
    int16_t EditVariables() override;
    int16_t EditAxis() override;
    int16_t EditLegend() override;
    int16_t EditAnnotations() override;
    int16_t EditReferenceLines() override;
    int16_t EditPlotOptions() override;
    int16_t EditSpacing() override;
    // The common parts, then plot, frequency axis, interval axis, annotations, legend.
    void GetChildren(scene::ElementPtrList& list) override;
    // Family 2 kinds 0 to 3 make a new chart; family 4 answers this chart (kind 1 the normal curve
    // on, 0 off); any other family none. A refused conversion restores the data selection.
    scene::Chart* ChangeType(int16_t family, int16_t kind) override;
    void Build() override;
    void Draw() override;
    // The frequency axis's dialog knows it belongs to a histogram.
    int16_t TestChartOption() override { return 1; }
    // A histogram is always drawn upright: its compute pass sets the orientation 0 and its bars and
    // interval axis have no turned drawing, so the orientation stays as it is.
    void SetOrientation(int16_t) override {}
    int16_t IsOrientationFixed() override { return 1; }
    void TakeOverAttributes(scene::ChartExchange& source, int16_t flag) override;
    void CyclePatterns() override;
    void CycleColors() override;
    void CreateParts() override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;
    // Index 0 the interval axis, 1 the frequency axis.
    int16_t GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) override;
    int16_t GetLegendRecord(scene::LegendExchangeRec& record) override;
    int16_t GetHistogramOptionsRecord(scene::HistogramOptionsExchangeRec& record) override;
    int16_t GetAnnotationItemsA(scene::AnnotationAExchangeList& items) override;

    void Compute(render::ChartContextRec& context);
    // The build's thinning of the interval labels: at most 20 shown, the tick placement off when
    // labels were left out.
    void ThinIntervalLabels();
    void Prepare();
    void Render();

    HistPlot* GetPlot() const { return plot_; }
    scene::ScaleAxis* GetFrequencyAxis() const { return frequencyAxis_; }
    HistIntervalAxis* GetIntervalAxis() const { return intervalAxis_; }
    scene::AnnotationList* GetAnnotations() const { return annotations_; }
    scene::Legend* GetLegend() const { return legend_; }
    int16_t IsBuilt() const { return built_; }

private:
    void DestroyParts();
    int16_t AskAxis();
    void SetSubfamilyFromCurve();
    scene::Chart* ConvertToScatterFamily(int16_t kind);

    HistPlot* plot_ = nullptr;
    scene::ScaleAxis* frequencyAxis_ = nullptr;
    HistIntervalAxis* intervalAxis_ = nullptr;
    scene::AnnotationList* annotations_ = nullptr;
    scene::Legend* legend_ = nullptr;
    int16_t built_ = 0;
};

HistogramChart* MakeHistogramChart(int32_t window, const char* name);

}  // namespace charts::scatter
