// The range-bar chart: variables, transposition and conversions.
#include "charts/category/type9_chart_internal.h"

#include "charts/category/category_chart.h"
#include "charts/category/category_plots_internal.h"
#include "charts/category/range_conversions_internal.h"
#include "model/attr_set.h"
#include "render/chart_type.h"
#include "render/window_hooks.h"
#include "scene/chart_window_hooks.h"
#include "scene/range_dialog_requests.h"

namespace charts::category {

using model::AttrCategoryClass;
using scene::DataItemList;
using scene::DataItemListList;

// Ties a range-bar chart to its plot, its variables dialog and the conversion helpers of the
// family. Bar settings go to the plot; while there is none, the setters answer 0 and the getters
// -1. RespecifyData, EditVariables and Transpose all gather a new selection through AskVariables
// into lists of their own, so the chart keeps its current selection until the dialog is confirmed.
// ChangeType gives most converters a callback that reduces or regroups the layers, because the
// target kinds hold fewer groups or arrange them differently.
Type9Chart::Type9Chart(render::ChartContextRec* context, int32_t window, const char* name)
    : RangeChartBase(context, render::ChartType::RangeBars, window, name) {}

Type9Plot* Type9Chart::GetPlot() const { return static_cast<Type9Plot*>(PlotElement()); }

scene::ChartElement* Type9Chart::MakePlot() { return new Type9Plot(this); }

int16_t Type9Chart::GallerySubtype() { return GetGroupCount() >= 2 ? 1 : 0; }

int16_t Type9Chart::SetBarEffect(int16_t choice) { return GetPlot() ? GetPlot()->SetBarEffect(choice) : 0; }
int16_t Type9Chart::GetBarEffect() { return GetPlot() ? GetPlot()->GetBarEffect() : -1; }
int16_t Type9Chart::SetBarLabelStyle(int16_t style) { return GetPlot() ? GetPlot()->SetBarLabelStyle(style) : 0; }
int16_t Type9Chart::GetBarLabelStyle() { return GetPlot() ? GetPlot()->GetBarLabelStyle() : -1; }
int16_t Type9Chart::SetBarDepth(int32_t depth) { return GetPlot() ? GetPlot()->SetBarDepth(depth) : 0; }
int32_t Type9Chart::GetBarDepth() { return GetPlot() ? GetPlot()->GetBarDepth() : -1; }
int16_t Type9Chart::EditSpacing() { return GetPlot() ? GetPlot()->EditSpacing() : 0; }

void Type9Chart::CyclePatterns() {
    if (GetPlot()) GetPlot()->CyclePatterns();
}

void Type9Chart::CycleColors() {
    if (GetPlot()) GetPlot()->CycleColors();
}

int16_t Type9Chart::CanTranspose() {
    // The count comes from the matrix, not from the categories chosen in the chart. With one
    // category the answer is 0, and Transpose then leaves the chart alone.
    scene::MatrixDataSource data(GetMatrixHandle());
    return data.GetCategoryCount() >= 2 ? 1 : 0;
}

// ---- variables

int16_t Type9Chart::AskVariables(DataItemListList& layers, DataItemList& categories, int16_t swap) {
    scene::Type9VariablesDialogRequest request(GetChartWindow());
    ListVariables(request.variables);
    {
        DataItemListList groups;
        DataItemList rest;
        SplitLayerGroups(groups, rest);
        // Only the first two groups are preset in the dialog. With three groups the third is not
        // carried into either list, and a confirmed dialog yields two layers.
        if (groups.Count() > 0) request.first.Assign(*groups.At(0));
        if (groups.Count() > 1) request.second.Assign(*groups.At(1));
    }
    SplitCategories(request.categories, request.otherCategories);
    if (swap)
        GetTitles(request.axisTitle, request.legendTitle);
    else
        GetTitles(request.legendTitle, request.axisTitle);
    if (scene::RunDialog(request) != 1) return 0;
    // The order is fixed: index 0 holds the first variables and index 1 the second, which
    // EditVariables relies on when it compares. A failed copy answers 0 like a cancel, possibly
    // with one list already added, so callers must drop the lists then.
    if (!AppendListCopy(layers, request.first) || !AppendListCopy(layers, request.second)) return 0;
    categories.Assign(request.categories);
    return 1;
}

int16_t Type9Chart::RespecifyData() {
    DataItemListList layers;
    DataItemList categories;
    if (AskVariables(layers, categories, 0) != 1) return 0;
    // Unlike EditVariables, this applies and builds even an unchanged selection.
    ApplyLayerSelection(layers, categories);
    Build();
    return 1;
}

int16_t Type9Chart::EditVariables() {
    DataItemListList layers;
    DataItemList categories;
    if (AskVariables(layers, categories, 0) != 1) return 0;
    DataItemListList current;
    DataItemList rest, chosen, others;
    SplitLayerGroups(current, rest);
    SplitCategories(chosen, others);
    // A null entry counts as an empty list, so a chart without a second group equals a dialog
    // answer whose second list is empty.
    const auto same = [&](int32_t k) {
        const DataItemList none;
        const DataItemList* a = current.At(k);
        const DataItemList* b = layers.At(k);
        return DataItemList::Equals(a ? *a : none, b ? *b : none) == 1;
    };
    // An unchanged selection answers 0 just as a cancel does, and skips both the rebuild and the
    // changed mark.
    if (same(0) && same(1) && DataItemList::Equals(chosen, categories) == 1) return 0;
    ApplyLayerSelection(layers, categories);
    Rebuild();
    SetChanged();
    return 1;
}

// ---- transposition

int16_t Type9Chart::Transpose() {
    if (TooManyToTranspose()) return 1;
    // Nothing to swap: the chart stays as it is.
    if (CanTranspose() == 0) return 1;
    TransposeThrough(
        2, [this](DataItemListList& layers, DataItemList& categories) { return AskVariables(layers, categories, 1); },
        [this](model::AttrMask& mask) { MarkTransposeAttributes(mask); });
    return 1;
}

// ---- conversions

scene::Chart* Type9Chart::ChangeType(int16_t family, int16_t subtype) {
    const ConversionSource self{*this, AttrCategoryClass::Type9, false};
    switch (family) {
    case 0:
        if (subtype == kSubtype3dBars) return nullptr;
        return ConvertGroupsIntoCategory(self, subtype, kSubtypeMixed, true);
    case 1:
        switch (subtype) {
        case 0:
        case 1:
            // Asking for the subtype already in use answers this same chart, so a non-null result
            // is not always a new object.
            if (subtype == GetSubtype()) return this;
            return ConvertIntoType9(self, [this] { KeepFirstGroup(); });
        case 2: return ConvertIntoType3(self, [this] { KeepFirstGroup(); });
        case 3:
        case 6:
            return ConvertIntoType25(self, [this] {
                // The order matters: the other groups must go before the layers are regrouped, or
                // they would be mixed into the new groups.
                KeepFirstGroup();
                GroupsToSeries();
                SeriesToGroups(3);
            });
        default: return nullptr;
        }
    case 3:
        return ConvertIntoPie(self, subtype, [this] {
            GroupsToSeries();
            KeepFirstSeries();
        });
    default: return nullptr;
    }
}

}  // namespace charts::category
