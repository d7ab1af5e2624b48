// The chart class of the 3-D scatterplot (chart type 27): the chart with its x, y and z axes,
// its legend, the plot with one group per point group, the cube and tripod selection groups,
// the view it keeps and the rotation protocol of the chart window; and the plot and group
// elements on the type block's subgroup records.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "charts/plot3d/plot3d_view.h"
#include "render/chart_type.h"
#include "render/type_block_records.h"
#include "scene/chart.h"
#include "scene/composite_element.h"
#include "scene/scatter_exchange_records.h"

namespace model {
enum class AttrChange : int16_t;
}

namespace scene {
class Legend;
class LineElement;
class MarkerElement;
class ScaleAxis;
class TextElement;
}

namespace charts::scatter {

class Scatter3dChart;

// One point group: its markers (the point markers and their second segment) and its spikes.
class Scatter3dGroup : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "Scatter3dGroup"; }
    Scatter3dGroup(scene::ChartElement* parent, render::ScatterTypeBlockRec* block, int32_t index);
    ~Scatter3dGroup() override;
    // The chart's variables dialog when the markers are selected.
    int16_t Edit() override;
    void GetChildren(scene::ElementPtrList& list) override;
    int32_t Index() const { return index_; }
    void GetLineStyle(scene::StyleRec& out) const;
    void SetLineStyle(const scene::StyleRec& style);
    void GetMarkerStyle(scene::StyleRec& out) const;
    void SetMarkerStyle(const scene::StyleRec& style);
    scene::SelectionGroup* MarkerGroup() const { return markerGroup_; }
    scene::SelectionGroup* LineGroup() const { return lineGroup_; }

private:
    render::ScatterTypeBlockRec* block_;
    int32_t index_;
    scene::LineElement* firstLine_ = nullptr;
    scene::LineElement* secondLine_ = nullptr;
    scene::MarkerElement* firstMarkers_ = nullptr;
    scene::MarkerElement* secondMarkers_ = nullptr;
    scene::SelectionGroup* lineGroup_ = nullptr;
    scene::SelectionGroup* markerGroup_ = nullptr;
};

// The plot: the groups of the subgroup records (from record 0 with a control variable, else from
// record 1), its two texts (the case labels and the type block's second text) and the switches
// of the plot options.
class Scatter3dPlot : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "Scatter3dPlot"; }
    Scatter3dPlot(scene::ChartElement* parent, render::ScatterTypeBlockRec* block, bool controlVariable,
                  bool nameVariable);
    ~Scatter3dPlot() override;
    int16_t Edit() override { return EditPlotOptions(); }
    // Dialog 7166 on the chart's window; on OK the chosen options and a redraw. Always 1.
    int16_t EditPlotOptions() override;
    // The defaults pass to the children, then the colour cycle (or the pattern cycle when the
    // defaults say no colours).
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    // The second text, the case labels, then the groups.
    void GetChildren(scene::ElementPtrList& list) override;

    int32_t GroupCount() const { return groups_.Count(); }
    Scatter3dGroup* Group(int32_t i) const;
    scene::TextElement* PointLabels() const { return pointLabels_; }
    scene::TextElement* SecondText() const { return secondText_; }
    bool HasControlVariable() const { return control_; }
    bool HasNameVariable() const { return names_; }
    void GetLabelStyle(scene::StyleRec& out) const;
    void SetLabelStyle(const scene::StyleRec& style);
    // One new style per group, in group order, appended to the list.
    void ExportMarkerStyles(model::StyleRecList& list) const { ExportStyles(list, true); }
    void ExportLineStyles(model::StyleRecList& list) const { ExportStyles(list, false); }
    // Groups and items side by side until either ends: markers take colour, symbol and size,
    // lines colour, style and weight.
    void ImportMarkerStyles(model::StyleRecList& list) { ImportStyles(list, true); }
    void ImportLineStyles(model::StyleRecList& list) { ImportStyles(list, false); }
    int16_t AreSubgroupsShown() const;
    void ShowSubgroups(int16_t flag);
    int16_t ArePointLabelsShown() const;
    void ShowPointLabels(int16_t flag);
    // The spike mode as the plot options dialog numbers it: 1 floor, 2 centroid, 3 origin.
    int16_t GetSpikeType() const;
    void SetSpikeType(int16_t value);
    int16_t IsWeightAvailable() const;
    int16_t IsWeighted() const;
    void SetWeighted(int16_t flag);
    void CyclePatterns();
    void CycleColors();

private:
    void SetShowAll();
    void ExportStyles(model::StyleRecList& list, bool markers) const;
    void ImportStyles(model::StyleRecList& list, bool markers);

    render::ScatterTypeBlockRec* block_;
    bool control_;
    bool names_;
    scene::ElementPtrList groups_;
    scene::TextElement* secondText_ = nullptr;
    scene::TextElement* pointLabels_ = nullptr;
};

// Makes the chart a conversion turns the 3-D scatterplot into: chart type 22 (the scatterplot
// matrix), 14 (the scatterplot) or 11 (the histogram) for the chart's window and name, over the
// data matrix of the handle (made current first). Unset, the class registered for the type in
// the chart class table makes it; null when there is none.
using Scatter3dConvertFn = scene::Chart* (*)(render::ChartType chartType, int32_t window, const char* name,
                                             int32_t matrixHandle);
void SetScatter3dConvertHook(Scatter3dConvertFn fn);

// Registers the chart class of type 27 in the chart class table.
void RegisterScatter3dChartClass();

// The view record of the chart (what GetScatter3dOptionsRecord answers).
using Scatter3dViewRec = scene::Scatter3dOptionsExchangeRec;
inline constexpr int32_t kScatter3dNoCommonCase = 1018;  // chart error: no case has all three values

class Scatter3dChart : public scene::Chart {
public:
    inline static constexpr int16_t kFamily = 2;
    inline static constexpr int16_t kSubfamily = 3;

    Scatter3dChart(render::ChartContextRec* context, int32_t window, const char* name);
    ~Scatter3dChart() override;

    void Build() override;
    void Draw() override;
    void CreateParts() override;
    void GetChildren(scene::ElementPtrList& list) override;
    int16_t Edit() override;
    int16_t EditPlotOptions() override;
    // Dialog 7146: the x, y and z variable; a changed choice rebuilds the chart and keeps its
    // attributes. 1 when applied.
    int16_t EditVariables() override;
    // The selected element's axis dialog, else the axis choice (x, y, z) first. Always 1.
    int16_t EditAxis() override;
    int16_t EditLegend() override;
    // Itself for (2, 3); the scatterplot matrix for (2, 2), the scatterplot for other subtypes
    // of 2 and the histogram for family 4, with this chart's attributes; none for other
    // families or when the target is not made or refused (the data selection then restored).
    scene::Chart* ChangeType(int16_t family, int16_t subtype) override;
    void SetOrientation(int16_t) override {}
    int16_t GetOrientation() override { return 0; }
    int16_t HasMarkerParts() override { return 1; }
    float TextShare() const override { return plot3d::kPlot3dTextShare; }
    void BeginRotation() override;
    void Rotate(const int16_t* angles, const float* matrix) override;
    void EndRotation(const int16_t* angles, const float* matrix) override;
    int16_t GetAxisUpdateFlag() override;
    void SetAxisUpdateFlag(int16_t flag) override;
    void CyclePatterns() override;
    void CycleColors() override;
    int16_t GetViewState(Scatter3dViewRec& view);

    // ---- attribute exchange
    void TakeOverAttributes(scene::ChartExchange& source, int16_t mode) override;
    void ExportAttributes(model::AttrSet& set) override;
    void ImportAttributes(model::AttrSet& set) override;
    int16_t GetLegendRecord(scene::LegendExchangeRec& record) override { return ExportLegend(record); }
    int16_t GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) override {
        return ExportAxis(record, index);
    }
    int16_t GetPlotStyleRecord(scene::PlotStyleExchangeRec& record) override { return ExportPlotStyles(record); }
    int16_t GetScatter3dOptionsRecord(scene::Scatter3dOptionsExchangeRec& record) override {
        return GetViewState(record);
    }
    // Index 0, 1, 2: the x, y or z axis's record, answer 1; any other index answers 0.
    int16_t ExportAxis(scene::ScaleAxisExchangeRec& record, int16_t index);
    int16_t ExportLegend(scene::LegendExchangeRec& record);
    int16_t ExportPlotStyles(scene::PlotStyleExchangeRec& record);

    // The phase-5 computation over a cleared context.
    void Compute();
    void ReleaseParts();
    int32_t GetCubeType();
    void SetCubeType(int32_t code);

    Scatter3dPlot* Plot() const { return plot_; }
    scene::ScaleAxis* Axis(int k) const { return axes_[k]; }
    scene::Legend* GetLegend() const { return legend_; }
    scene::SelectionGroup* CubeGroup() const { return cube_; }
    scene::SelectionGroup* TripodGroup() const { return tripod_; }
    const double* Angles() const { return angles_; }
    const float* ViewMatrix() const { return matrix_; }
    int32_t IsRotating() const { return rotating_; }

private:
    void LoadView();
    void ExportView(model::AttrSet& set);
    void ExportMask(model::AttrSet& set);
    void ImportView(const model::AttrSet& set);
    // One nice scale over the three axes' common data range, 3 % wider each side.
    void IsotropicAxes();
    // The converted chart with this chart's attributes through the change preset, or none.
    scene::Chart* ConvertTo(int16_t family, int16_t subtype);
    void PassAttributes(scene::Chart& target, model::AttrChange change);
    void KeepView(const int16_t* angles, const float* matrix);
    template <class Step>
    void WithPlotSegment(Step step);

    scene::ScaleAxis* axes_[3] = {nullptr, nullptr, nullptr};
    Scatter3dPlot* plot_ = nullptr;
    scene::Legend* legend_ = nullptr;
    scene::SelectionGroup* cube_ = nullptr;
    scene::SelectionGroup* tripod_ = nullptr;
    scene::LineElement* tripodLines_[3] = {nullptr, nullptr, nullptr};
    double angles_[3] = {0, 0, 0};
    float matrix_[16] = {};
    int32_t rotating_ = 0;
    int32_t savedAxisUpdate_ = 0;
};

}  // namespace charts::scatter
