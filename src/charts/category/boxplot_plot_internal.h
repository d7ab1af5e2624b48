// The plot elements of a boxplot: the extreme and outlier markers, the outlier labels and the
// category counts as four selection groups, and one BoxplotBox per box population with the
// groups of its boxes, medians and whiskers. A click on any box, median or whisker of a
// population selects that population's group; a style set on a group goes to its members.
#pragma once

#include <cstdint>

#include "model/attr_records.h"
#include "render/type_block_records.h"
#include "scene/boxplot_options_record.h"
#include "scene/composite_element.h"

namespace charts::category {

class BoxplotBox : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "BoxplotBox"; }
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    BoxplotBox(scene::ChartElement* plot, render::PopulationRec* population);
    ~BoxplotBox() override;

    // Box group, whisker group, median group.
    void GetChildren(scene::ElementPtrList& list) override;
    void GetStyles(scene::BoxStyleRec& out);
    void SetStyles(const scene::BoxStyleRec& styles);

    render::PopulationRec* GetPopulation() const { return population_; }
    scene::SelectionGroup* GetBoxGroup() const { return box_; }
    scene::SelectionGroup* GetMedianGroup() const { return median_; }
    scene::SelectionGroup* GetWhiskerGroup() const { return whisker_; }

private:
    render::PopulationRec* population_;
    scene::SelectionGroup* box_ = nullptr;
    scene::SelectionGroup* median_ = nullptr;
    scene::SelectionGroup* whisker_ = nullptr;
};

class BoxplotPlot : public scene::CompositeElement {
public:
    const char* ClassName() const override { return "BoxplotPlot"; }
    scene::PartName NamePart(const scene::ChartElement& part) const override;
    explicit BoxplotPlot(scene::ChartElement* chart);
    ~BoxplotPlot() override;

    int16_t Edit() override { return EditPlotOptions(); }
    // Dialog 7123 with the flags word (outliers 1, extremes 2, outlier labels 4, counts 8).
    int16_t EditPlotOptions() override;
    // Dialog 7180.
    int16_t EditSpacing() override;
    // Every child takes the defaults, then the colour or the pattern cycle.
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;
    // The four groups, then the boxes.
    void GetChildren(scene::ElementPtrList& list) override;

    // The flags of the type block; a setter stores a changed value and marks its part for
    // recompute (state 3).
    int16_t GetOutliersShown() const;
    void SetOutliersShown(int16_t flag);
    int16_t GetExtremesShown() const;
    void SetExtremesShown(int16_t flag);
    int16_t GetOutlierLabelsShown() const;
    void SetOutlierLabelsShown(int16_t flag);
    int16_t GetCategoryCountsShown() const;
    void SetCategoryCountsShown(int16_t flag);
    int32_t GetBarMargin() const;
    void SetBarMargin(int32_t value);
    int32_t GetInterBarSpace() const;
    void SetInterBarSpace(int32_t value);
    int32_t GetInterGroupSpace() const;
    void SetInterGroupSpace(int32_t value);

    // One record per box, in box order, appended at the end.
    void GetBoxStyles(scene::BoxStyleList& list);
    // The boxes take the records in order while both last.
    void SetBoxStyles(scene::BoxStyleList& list);
    void GetBoxFillStyles(model::StyleRecList& list);
    void GetWhiskerStyles(model::StyleRecList& list);
    void GetMedianStyles(model::StyleRecList& list);
    void SetBoxFillStyles(model::StyleRecList& list);
    void SetWhiskerStyles(model::StyleRecList& list);
    void SetMedianStyles(model::StyleRecList& list);

    // Black and white: box n takes pattern n mod 8, skipping none (0) and solid (1). The patterns
    // are computed here; the chart's selection is left alone.
    void CyclePatterns();
    // Colour: cycles of 15 boxes (14 in the first, which starts at colour 2) through colours 1 to
    // 15; cycle r's pattern is r mod 8 skipping 1, so the first cycle is solid.
    void CycleColors();

    int32_t BoxCount() const { return boxes_.Count(); }
    BoxplotBox* BoxAt(int32_t i) const { return static_cast<BoxplotBox*>(boxes_.At(i)); }
    scene::SelectionGroup* GetExtremeMarkers() const { return extremes_; }
    scene::SelectionGroup* GetOutlierMarkers() const { return outliers_; }
    scene::SelectionGroup* GetCountText() const { return counts_; }
    scene::SelectionGroup* GetOutlierLabelText() const { return labels_; }

private:
    void DestroyMembers();
    template <class Get>
    void AppendStyles(model::StyleRecList& list, Get get);
    template <class Set>
    void ApplyStyles(model::StyleRecList& list, Set set);

    scene::SelectionGroup* extremes_ = nullptr;
    scene::SelectionGroup* outliers_ = nullptr;
    scene::SelectionGroup* counts_ = nullptr;
    scene::SelectionGroup* labels_ = nullptr;
    scene::ElementPtrList boxes_;
};

}  // namespace charts::category
