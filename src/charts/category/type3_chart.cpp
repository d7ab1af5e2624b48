// The paired-line chart: its pair of variables, transposition and conversions.
#include "charts/category/type3_chart_internal.h"

#include "charts/category/category_chart.h"
#include "charts/category/category_plots_internal.h"
#include "charts/category/range_conversions_internal.h"
#include "charts/category/range_exchange_internal.h"
#include "model/attr_set.h"
#include "render/chart_type.h"
#include "render/window_hooks.h"
#include "scene/chart_window_hooks.h"
#include "scene/range_dialog_requests.h"

namespace charts::category {

using model::AttrCategoryClass;
using scene::DataItemList;
using scene::DataItemListList;
using scene::DataItemRec;

// Runs the paired-line chart, which shows exactly two variables as two layers of one variable
// each. AskVariables is the single way to choose the pair, used for editing and for transposing;
// it fills separate lists, and the chart takes them over only after a full pair is confirmed.
// Styling calls go to the plot and have no effect without one. ChangeType regroups the pair for
// the chart kind asked for.
Type3Chart::Type3Chart(render::ChartContextRec* context, int32_t window, const char* name)
    : RangeChartBase(context, render::ChartType::PairedLines, window, name) {
    SetGallerySubtype(2);
}

// Valid because MakePlot creates a Type3Plot; null without a plot, so each caller tests it.
Type3Plot* Type3Chart::GetPlot() const { return static_cast<Type3Plot*>(PlotElement()); }

scene::ChartElement* Type3Chart::MakePlot() { return new Type3Plot(this); }

int16_t Type3Chart::SetInterpolationAll(int16_t choice) { return GetPlot() ? GetPlot()->SetInterpolationAll(choice) : 0; }

int16_t Type3Chart::SetMarkersShownAll(int16_t flag) { return GetPlot() ? GetPlot()->SetMarkersShownAll(flag) : 0; }

void Type3Chart::CyclePatterns() {
    if (GetPlot()) GetPlot()->CyclePatterns();
}

void Type3Chart::CycleColors() {
    if (GetPlot()) GetPlot()->CycleColors();
}

// ---- the pair of variables

int16_t Type3Chart::AskVariables(DataItemListList& layers, DataItemList& categories) {
    scene::Type3VariablesDialogRequest request(GetChartWindow());
    {
        DataItemListList groups;
        // Variables outside the layers go straight into the dialog's list of available ones.
        SplitLayerGroups(groups, request.variables);
        // A missing or empty list, or the placeholder of a missing variable, is no preset.
        if (const DataItemRec* first = FirstLayerItem(groups, 0)) request.first.Append(new DataItemRec(*first));
        // The dialog gets its own copies because groups is destroyed at the end of this block.
        if (const DataItemRec* second = FirstLayerItem(groups, 1)) request.second.Append(new DataItemRec(*second));
    }
    SplitCategories(request.categories, request.otherCategories);
    GetTitles(request.legendTitle, request.axisTitle);
    if (scene::RunDialog(request) != 1) return 0;
    const DataItemRec* first = request.first.At(0);
    const DataItemRec* second = request.second.At(0);
    // A pair needs both of its variables.
    if (!first || !second || first == scene::DataItemPlaceholder() || second == scene::DataItemPlaceholder())
        return 0;
    // Each variable becomes a layer list of its own: the pair a, b is answered as {a} and {b}, the
    // form that SelectionEquals compares and ApplyLayerSelection takes.
    for (const DataItemRec* item : {first, second}) {
        DataItemList* list = layers.AddList();
        if (!list || !list->Append(new DataItemRec(*item))) return 0;
    }
    categories.Assign(request.categories);
    return 1;
}

int16_t Type3Chart::EditVariables() {
    DataItemListList layers;
    DataItemList categories;
    if (AskVariables(layers, categories) != 1) return 0;
    // The same pair and categories need no rebuild unless the chart has no scale axis yet.
    if (SelectionEquals(layers, categories) == 0 || !GetScaleAxis()) {
        ApplyLayerSelection(layers, categories);
        Rebuild();
    }
    return 1;
}

// ---- transposition

int16_t Type3Chart::Transpose() {
    if (TooManyToTranspose()) return 0;
    // Works with groups of two, and the dialog is the one used for editing, with its titles
    // unswapped.
    return TransposeThrough(
        2, [this](DataItemListList& layers, DataItemList& categories) { return AskVariables(layers, categories); },
        [](model::AttrMask& mask) { RangeTransposeMask(mask, false, false); });
}

// ---- conversions

scene::Chart* Type3Chart::ChangeType(int16_t family, int16_t subtype) {
    const ConversionSource self{*this, AttrCategoryClass::Type3, false};
    switch (family) {
    case 0:
        // The 3-D bars take each variable as a series, so the pair is dissolved first.
        if (subtype == kSubtype3dBars)
            return ConvertIntoBar3d({*this, AttrCategoryClass::Type3, true}, [this] { GroupsToSeries(); });
        // The mixed subtype asks as the 3-D bars would: every series keeps its kind.
        return ConvertGroupsIntoCategory(self, subtype, kSubtype3dBars, false);
    case 1:
        switch (subtype) {
        case 0:
        case 1:
            return ConvertIntoType9(self, [this] {
                SeriesToGroups(2);
                KeepFirstGroup();
            });
        // Already the wanted kind, so the chart itself is the answer and nothing is converted.
        case 2: return this;
        case 3:
        case 6:
            return ConvertIntoType25(self, [this] {
                // The pair is broken up before new groups are formed, because an I-beam needs
                // groups of three: first end, second end and mark.
                GroupsToSeries();
                SeriesToGroups(3);
            });
        default: return nullptr;
        }
    // The groups are dissolved but no series is dropped here, so both variables are passed on.
    case 3: return ConvertIntoPie(self, subtype, [this] { GroupsToSeries(); });
    default: return nullptr;
    }
}

}  // namespace charts::category
