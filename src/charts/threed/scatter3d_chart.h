// The chart class of the 3-D scatterplot (chart type 27): the chart with its x, y and z axes,
// its legend, the plot with one group per point group, the cube and tripod selection groups,
// the view it keeps and the rotation protocol of the chart window; and the plot and group
// elements on the type block's subgroup records.
#pragma once

#include <cstdint>

#include "render/type_block_records.h"
#include "scene/chart.h"
#include "scene/composite_element.h"

namespace scene {
class Legend;
class LineElement;
class MarkerElement;
class ScaleAxis;
}

namespace charts::threed {

class Scatter3dChart;

// One point group: its markers (the point markers and their second segment) and its spikes.
class Scatter3dGroup : public scene::CompositeElement {
public:
    Scatter3dGroup(scene::ChartElement* parent, render::ScatterTypeBlockRec* block, int32_t index);
    ~Scatter3dGroup() override;
    // The chart's variables dialog when the markers are selected.
    int16_t Edit() override;
    void GetChildren(scene::ElementPtrList& list) override;
    int32_t Index() const { return index_; }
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
// record 1) and the switches of the plot options.
class Scatter3dPlot : public scene::CompositeElement {
public:
    Scatter3dPlot(scene::ChartElement* parent, render::ScatterTypeBlockRec* block, bool controlVariable);
    ~Scatter3dPlot() override;
    int16_t Edit() override { return EditPlotOptions(); }
    void GetChildren(scene::ElementPtrList& list) override;

    int32_t GroupCount() const { return groups_.Count(); }
    Scatter3dGroup* Group(int32_t i) const;
    bool HasControlVariable() const { return control_; }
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

    render::ScatterTypeBlockRec* block_;
    bool control_;
    scene::ElementPtrList groups_;
};

// What the chart converts itself to for a target it is not: the scatterplot matrix (type 22),
// the scatterplot (14) and the histogram (11) classes fill it; without it there is no chart.
using Scatter3dConvertFn = scene::Chart* (*)(Scatter3dChart& source, int16_t family, int16_t subtype);
void SetScatter3dConvertHook(Scatter3dConvertFn fn);

// The view record of the chart: the dialog's spike value, the cube type, the axis-update flag,
// the angles (16-bit) and the matrix.
struct Scatter3dViewRec {
    int16_t spikeType = 0;
    int16_t cubeType = 0;
    int16_t axisUpdate = 0;
    int16_t angles[3] = {0, 0, 0};
    float matrix[16] = {};
};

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
    scene::Chart* ChangeType(int16_t family, int16_t subtype) override;
    void SetOrientation(int16_t) override {}
    int16_t GetOrientation() override { return 0; }
    int16_t HasMarkerParts() override { return 1; }
    void BeginRotation() override;
    void Rotate(const int16_t* angles, const float* matrix) override;
    void EndRotation(const int16_t* angles, const float* matrix) override;
    int16_t GetAxisUpdateFlag() override;
    void SetAxisUpdateFlag(int16_t flag) override;
    void CyclePatterns() override;
    void CycleColors() override;
    int16_t GetViewState(Scatter3dViewRec& view);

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
    // How often the plot options were asked for (the dialog is the host's).
    int32_t PlotOptionsAsked() const { return plotOptionsAsked_; }

private:
    void LoadView();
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
    int32_t plotOptionsAsked_ = 0;
};

}  // namespace charts::threed
