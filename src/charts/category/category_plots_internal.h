// The plot objects of the category family: the element that stands for the plot area and holds
// the series elements in display order. The bases give the plot-wide commands (style cycles,
// interpolation of every line, series styles out and in, bar spacing, value labels, bar effect
// and depth); Type3Plot, Type9Plot and Type2425Plot are the plots of the paired-line, range-bar
// and I-beam charts.
#pragma once

#include <cstdint>

#include "charts/category/series_elements_internal.h"
#include "model/attr_records.h"
#include "scene/composite_element.h"
#include "scene/text_element.h"

namespace charts::category {

using SeriesElementList = scene::ElementPtrList;
using SeriesElementIter = scene::ElementPtrListIter;

// The category type block of the element's chart, or null.
render::CategoryTypeBlockRec* GetTypeBlock(const scene::ChartElement& element);

class CategoryPlotBase : public scene::CompositeElement {
public:
    explicit CategoryPlotBase(scene::ChartElement* parent) : CompositeElement(parent) {}
    ~CategoryPlotBase() override;

    // Series n (0, 1, ... in list order) takes the n-th step of the cycle.
    virtual void CyclePatterns();
    virtual void CycleColors();

    void GetChildren(scene::ElementPtrList& list) override;
    int16_t SetInterpolationAll(int16_t choice) override;
    void ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) override;

    // One record per series, appended in order.
    void ExportSeriesStyles(model::SeriesStyleList& list);
    // Record i to series i, until the shorter of the two ends.
    void ImportSeriesStyles(model::SeriesStyleList& list);

    SeriesElementList& GetSeries() { return series_; }
    int32_t SeriesCount() const { return series_.Count(); }
    StyledPlotElement* SeriesAt(int32_t i) const;

protected:
    // The populations in display order: positions 0 .. count - 1, the population whose index the
    // position's display-order cell holds; a cell outside 0 .. allocated - 1 is skipped.
    template <class Fn>
    void ForEachShownPopulation(int32_t count, Fn fn);
    void AddSeries(StyledPlotElement* element) { series_.Add(element); }

private:
    SeriesElementList series_;
};

class SeriesPlotBase : public CategoryPlotBase {
public:
    using CategoryPlotBase::CategoryPlotBase;
    // 1 when several bars stand side by side in one category.
    virtual int16_t IsClustered() { return 0; }
    // The spacing dialog 7180.
    int16_t EditSpacing() override;

    int32_t GetBarMargin() const;
    int32_t GetInterBarSpace() const;
    int32_t GetInterGroupSpace() const;
    void SetBarMargin(int32_t value);
    void SetInterBarSpace(int32_t value);
    void SetInterGroupSpace(int32_t value);
};

class LabeledPlotBase : public SeriesPlotBase {
public:
    explicit LabeledPlotBase(scene::ChartElement* parent);
    ~LabeledPlotBase() override;

    // Bars per category group; 0: the plot has no bars.
    virtual int32_t GetClusterSize() { return 0; }
    // Value labels the engine draws for each bar.
    virtual int32_t LabelsPerBar() { return 1; }

    void GetChildren(scene::ElementPtrList& list) override;
    int16_t GetBarEffect() override;
    int16_t SetBarEffect(int16_t choice) override;
    int16_t GetBarLabelStyle() override;
    // Refused (message 7148, answer 0) when the engine would not draw that many labels.
    int16_t SetBarLabelStyle(int16_t choice) override;
    int32_t GetBarDepth() override;
    int16_t SetBarDepth(int32_t depth) override;

    int32_t GetLabelMode() const;
    void SetLabelMode(int32_t mode);
    int32_t GetLabelFlag() const;
    void SetLabelFlag(int32_t flag);

    scene::TextElement* GetValueLabelText() const { return labelText_; }
    scene::FillElement* GetValueLabelBox() const { return labelBox_; }
    scene::FillElement* GetDropShadow() const { return shadow_; }

private:
    scene::TextElement* labelText_ = nullptr;
    scene::FillElement* labelBox_ = nullptr;
    scene::FillElement* shadow_ = nullptr;
};

// The paired-line chart's plot: one band series per population.
class Type3Plot : public CategoryPlotBase {
public:
    const char* ClassName() const override { return "Type3Plot"; }
    explicit Type3Plot(scene::ChartElement* parent);
    int16_t Edit() override { return EditVariables(); }
};

// The range-bar chart's plot: one bar series per population.
class Type9Plot : public LabeledPlotBase {
public:
    const char* ClassName() const override { return "Type9Plot"; }
    explicit Type9Plot(scene::ChartElement* parent);
    int16_t Edit() override { return EditVariables(); }
    int16_t IsClustered() override { return GetClusterSize() >= 2 ? 1 : 0; }
    int32_t GetClusterSize() override;
    int32_t LabelsPerBar() override { return 2; }  // one at each end of a range bar
};

// The I-beam charts' plot: the I-beams, and the markers of a third value.
class Type2425Plot : public SeriesPlotBase {
public:
    const char* ClassName() const override { return "Type2425Plot"; }
    explicit Type2425Plot(scene::ChartElement* parent);
    int16_t Edit() override;
    int16_t IsClustered() override;
    // The I-beams and the markers each count their own cycle from 0.
    void CyclePatterns() override;
    void CycleColors() override;

private:
    void Cycle(bool colour);
};

template <class Fn>
void CategoryPlotBase::ForEachShownPopulation(int32_t count, Fn fn) {
    render::CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b || !b->popTable) return;
    const int32_t allocated = b->popAllocCount;
    if (count > allocated) count = allocated;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t* cell = b->popTable[i].dispt;
        if (!cell) continue;
        const int32_t index = *cell;
        if (index < 0 || index >= allocated) continue;
        fn(b->popTable[index]);
    }
}

}  // namespace charts::category
