// The common base of the chart classes whose data are groups of layers: the paired lines (type 3),
// the range bars (type 9), the boxplot (type 23) and the I-beam charts (types 24 and 25). A
// category-axis chart with one plot object; it builds from a fresh chart context through the
// category engine under its own chart kind, draws, rebuilds after a change of the data and runs
// the conversions into the other classes of the family.
#pragma once

#include <cstdint>
#include <functional>

#include "charts/category/category_axis_chart_internal.h"
#include "model/attr_mask.h"
#include "render/chart_type.h"
#include "scene/dialog_records.h"

namespace model {
class AttrSet;
}

namespace charts::category {

// The gallery family of these charts.
inline constexpr int16_t kRangeFamily = 1;

// The first item of layer list k: null when the list is missing or empty or its first item is
// the placeholder of a missing variable.
const scene::DataItemRec* FirstLayerItem(const scene::DataItemListList& layers, int32_t k);
// Appends to `out` a new list holding copies of the items of `from`; false without memory.
bool AppendListCopy(scene::DataItemListList& out, const scene::DataItemList& from);
// 1 when a spacing read from a set fits a 32-bit long (finite and within range).
bool SpacingFits(float value);
// The chart type of a category chart made for a gallery subtype of family 0.
render::ChartType CategoryTypeOfSubtype(int16_t subtype);

class RangeChartBase : public CategoryAxisChart {
public:
    RangeChartBase(render::ChartContextRec* context, render::ChartType chartType, int32_t window, const char* name);
    ~RangeChartBase() override;

    void GetChildren(scene::ElementPtrList& list) override;
    void CreateParts() override;
    // Deselects, drops the parts, takes a fresh context, computes under the chart's kind, then
    // makes the parts and sets family 1 and the gallery subtype.
    void Build() override;
    // Nothing while a computation error is pending.
    void Draw() override;

    // Full rebuild after a change of the data selection (a chart without parts is built); the
    // gallery subtype follows the data.
    void Rebuild();
    // The new groups and categories are selected; the chart is deselected and its codes cleared.
    void ApplyLayerSelection(const scene::DataItemListList& layers, const scene::DataItemList& categories);
    // The legend title and the category axis title (empty without the part).
    void GetTitles(char (&legendTitle)[scene::kAxisTitleField], char (&axisTitle)[scene::kAxisTitleField]);

protected:
    virtual scene::ChartElement* MakePlot() = 0;
    // The gallery subtype the data give.
    virtual int16_t GallerySubtype() = 0;
    // The build's choice of the data before the compute (the I-beam charts' placeholders).
    virtual void PrepareBuildSelection() {}
    // The category labels after the parts are made: at most render::kMostCategoryLabels shown.
    void ArrangeLabels();
    // Whether Draw tells the scale axis the orientation.
    virtual bool DrawSetsAxisFlag() { return true; }
    // The plot first, then the base's parts (the paired-line chart's pick order).
    virtual bool PlotFirst() { return false; }
    // Deletes the plot and every other part.
    virtual void DestroyAllParts();

    scene::ChartElement* PlotElement() const { return plot_; }
    void StoreWindowScale();
    // More than 400 categories: message 7149 says they cannot be swapped, and the answer is true.
    bool TooManyToTranspose();
    // The first half of a transposition: the groups become series, rows and columns swap, every
    // category is chosen and the series are dealt into one group of `groupSize` layers.
    void RegroupTransposed(int32_t groupSize);
    // The second half: the chosen groups and categories are applied and built, the attributes
    // from before the transposition pass under the mask, the chart is drawn and its window updated.
    void ApplyTransposed(const scene::DataItemListList& layers, const scene::DataItemList& categories,
                         model::AttrSet& before, const model::AttrMask& mask);
    // A whole transposition: the data selection kept, the attributes exported, the first half
    // with `groupSize`, then `ask` chooses the groups and categories (1 when confirmed) and the
    // second half runs with a default mask that `mark` sets. A choice not confirmed swaps rows and
    // columns back and restores the data selection. 1 when applied, else 0.
    using LayerChoice = std::function<int16_t(scene::DataItemListList& layers, scene::DataItemList& categories)>;
    int16_t TransposeThrough(int32_t groupSize, const LayerChoice& ask,
                             const std::function<void(model::AttrMask& mask)>& mark);


private:
    scene::ChartElement* plot_ = nullptr;
};

}  // namespace charts::category
