// The plot of a scatter-family chart as a scene element: one subgroup element per drawn group
// (its markers and lines as two selection groups), the fit annotations and the point labels; the
// scatter options of every type block the plot stands for, with their getters and setters; the
// two option dialogs; the style cycles; and the exchange of options and group styles with
// attribute sets and other scatter-family charts.
//
// Getters read the first type block; setters compare with the getter and, when the value
// differs, write every block and mark the part state the option names. Without a block getters
// answer 0 (the fit type -1) and setters change nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/scatter/scatter_records_internal.h"
#include "model/attr_records.h"
#include "scene/composite_element.h"
#include "scene/scatter_exchange_records.h"

namespace scene {
class Chart;
class TextElement;
}

namespace charts::scatter {

// The groups of one or more type blocks that one element stands for, with their markers and lines.
class ScatterSubgroupElement : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "ScatterSubgroupElement"; }
    explicit ScatterSubgroupElement(scene::ChartElement* parent);
    ~ScatterSubgroupElement() override;

    // Binds the record of the block and makes its marker and line parts.
    void AddRecord(ScatterTypeBlockRec* block, ScatterSubgroupRec* record);

    int16_t SetInterpolation(int16_t choice) override;
    int16_t GetInterpolation() override;
    int16_t SetMarkerSymbol(int16_t code) override { return markers_.SetMarkerSymbol(code); }
    int16_t GetMarkerSymbol() override { return markers_.GetMarkerSymbol(); }
    int16_t SetMarkerSymbolAll(int16_t code) override { return markers_.SetMarkerSymbolAll(code); }
    int16_t SetMarkerSize(int16_t code) override { return markers_.SetMarkerSize(code); }
    int16_t GetMarkerSize() override { return markers_.GetMarkerSize(); }
    int16_t SetMarkerSizeAll(int16_t code) override { return markers_.SetMarkerSizeAll(code); }
    int16_t GetMarkersShown() override { return markers_.GetMarkersShown(); }
    int16_t SetMarkersShown(int16_t flag) override { return markers_.SetMarkersShown(flag); }
    // The plot options when the selection is this element's line group, else the variables.
    int16_t Edit() override;
    // The marker group, then the line group.
    void GetChildren(scene::ElementPtrList& list) override;

    scene::SelectionGroup& Lines() { return lines_; }
    scene::SelectionGroup& Markers() { return markers_; }
    int32_t BindingCount() const { return static_cast<int32_t>(bindings_.size()); }

private:
    struct Binding {
        ScatterTypeBlockRec* block;
        ScatterSubgroupRec* record;
    };
    std::vector<Binding> bindings_;
    std::vector<scene::ChartElement*> parts_;
    scene::SelectionGroup lines_;
    scene::SelectionGroup markers_;
};

// Fit types of the options (the dialogs' choice).
enum : int16_t { kFitLinear = 0, kFitQuadratic = 1, kFitCubic = 2, kFitSpline = 3, kFitLowess = 4 };

class ScatterPlot : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "ScatterPlot"; }
    ScatterPlot(scene::Chart* chart, int16_t hasSubgroups);
    ~ScatterPlot() override;

    // Adds the block's annotation and label texts and binds its records to elements: with
    // subgroups record i to element i; in a matrix every panel's record 1 to one shared element;
    // otherwise one new element per pair record. A block without its records binds none.
    void BuildSubgroupElements(ScatterTypeBlockRec* block);

    int16_t SetInterpolationAll(int16_t choice) override;
    int16_t SetMarkersShownAll(int16_t flag) override;
    // The chart's plot options; redraws when they answer 1.
    int16_t Edit() override;
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    // The annotation texts, the point labels, then every subgroup element.
    void GetChildren(scene::ElementPtrList& list) override;

    // ---- options
    int16_t GetFitType();
    void SetFitType(int16_t type);
    int16_t GetCurveParam();
    void SetCurveParam(int16_t value);
    float GetLowessPercent();
    void SetLowessPercent(float percent);
    int16_t GetLowessIterations();
    void SetLowessIterations(int16_t value);
    float GetConfidence();
    void SetConfidence(float percent);
    int16_t GetMeanBand();
    int16_t GetPredictionBand();
    void SetBands(int16_t mean, int16_t prediction);
    void SetMeanBand(int16_t flag) { SetBands(flag, GetPredictionBand()); }
    void SetPredictionBand(int16_t flag) { SetBands(GetMeanBand(), flag); }
    int16_t GetThroughOrigin();
    void SetThroughOrigin(int16_t flag);
    int16_t GetFitWhole();
    void SetFitWhole(int16_t flag);
    int16_t GetFitGroups();
    void SetFitGroups(int16_t flag);
    int16_t GetMeanWhole();
    void SetMeanWhole(int16_t flag);
    int16_t GetMeanGroups();
    void SetMeanGroups(int16_t flag);
    int16_t GetSpikes();
    void SetSpikes(int16_t flag);
    int16_t GetShowSubgroups();
    void SetShowSubgroups(int16_t flag);
    int16_t GetShowPointNames();
    void SetShowPointNames(int16_t flag);
    int16_t GetRSquare();
    void SetRSquare(int16_t flag);
    int16_t GetSunflowers();
    void SetSunflowers(int16_t flag);
    int16_t GetSunflowerType();
    void SetSunflowerType(int16_t coarse);
    int16_t GetAutoBin();
    void SetAutoBin(int16_t flag);
    int16_t GetPlaceCenter();
    void SetPlaceCenter(int16_t flag);
    float GetPointsPerPetal();
    void SetPointsPerPetal(float value);
    int16_t GetWeighting();
    void SetWeighting(int16_t flag);
    int16_t IsWeightingAvailable();
    int16_t HasSubgroups() const { return hasSubgroups_; }
    int16_t HasNames();
    // The chart's legend is on and it is a simple or overlay scatterplot.
    int16_t LegendOptionsApply();

    // ---- dialogs (1 on OK)
    int16_t EditListOptions();
    int16_t EditOptions();

    // ---- style cycles
    void CycleColors();
    void CyclePatterns();

    // ---- attribute lists: elements and list entries paired in order, the shorter ends the walk
    void ExportMarkerStyles(model::StyleRecList& list);
    void ImportMarkerStyles(const model::StyleRecList& list);
    void ExportLineStyles(model::StyleRecList& list);
    void ImportLineStyles(const model::StyleRecList& list);
    void ExportInterpolations(model::StyleRecList& list);
    void ImportInterpolations(const model::StyleRecList& list);

    // ---- the plot-style record
    void ExportStyles(scene::PlotStyleExchangeRec& record);
    void ImportStyles(const scene::PlotStyleExchangeRec& record);

    scene::TextElement* GetAnnotationText() const { return annotationText_; }
    scene::TextElement* GetPointLabels() const { return pointLabels_; }
    scene::SelectionGroup& AnnotationTextGroup() { return annotationGroup_; }
    scene::SelectionGroup& PointLabelGroup() { return labelGroup_; }
    int32_t ElementCount() const { return static_cast<int32_t>(elements_.size()); }
    ScatterSubgroupElement* ElementAt(int32_t i) const {
        return i >= 0 && i < ElementCount() ? elements_[static_cast<size_t>(i)] : nullptr;
    }
    const std::vector<ScatterTypeBlockRec*>& Blocks() const { return blocks_; }

private:
    ScatterTypeBlockRec* First() const { return blocks_.empty() ? nullptr : blocks_.front(); }
    ScatterSubgroupElement* ElementFor(size_t index);
    // Writes a field of every block and marks its state, when the first block's value differs.
    void SetField(int32_t ScatterTypeBlockRec::*field, int32_t value, int32_t ScatterTypeBlockRec::*state,
                  int32_t stateValue);
    void SetFitField(int32_t ScatterFitOptionsRec::*field, int32_t value);
    template <class Fn>
    void ForEachShownElement(Fn fn);
    void StyleElement(ScatterSubgroupElement& e, int16_t colour, int16_t symbol, int16_t cycle);

    scene::Chart* chart_;
    std::vector<ScatterSubgroupElement*> elements_;
    std::vector<ScatterTypeBlockRec*> blocks_;
    std::vector<scene::TextElement*> texts_;
    scene::SelectionGroup annotationGroup_;
    scene::SelectionGroup labelGroup_;
    scene::TextElement* annotationText_ = nullptr;
    scene::TextElement* pointLabels_ = nullptr;
    int16_t hasSubgroups_;
};

}  // namespace charts::scatter
