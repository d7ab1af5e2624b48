/*
 * Turns a pie into a chart of the category family by making the new chart on the pie's segment and
 * name, over the pie's matrix. The way to a category chart leaves the pie's data selection alone
 * and either applies a subtype at once or asks for the variables. The way to a range chart first
 * regroups the pie's selected series, so a saver stands around it and is told to restore when the
 * new chart is refused. In both, a refused chart is deleted here and null is the answer. The pie
 * reaches the two functions through its conversion slots, which must be installed first.
 */
#include "charts/category/pie_conversions.h"

#include "charts/category/category_chart.h"
#include "charts/category/type2425_chart.h"
#include "charts/category/type3_chart.h"
#include "charts/category/type9_chart.h"
#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_conversion_slots.h"
#include "scene/data_spec_saver.h"

namespace charts::category {

namespace {

constexpr int16_t kDropLineVariant = 6;

// The remaining variants go through RespecifyForConversion, which may be refused.
bool AppliesWithoutDialog(int16_t variant) { return variant == 0 || variant == 4 || variant == 7; }

// A chart of class T on the pie's window and name, over the pie's matrix.
template <class T, class... Args>
T* MakeOnPie(pie::PieChart& from, Args... args) {
    from.GetCategoryCount();  // makes the pie's matrix the current one
    return scene::MakeChart<T>(args..., from.GetSegment(), from.GetName());
}

// Each layer group keeps only its first series: the first layer's list stays, the others go.
void KeepFirstOfGroups(pie::PieChart& from) {
    // With series A, B, C and D dealt into groups of 2, the first layer's list is A, C, and that
    // list alone is kept. With no layer at all the selection stays as it is.
    scene::DataItemListList layers, kept;
    scene::DataItemList rest;
    from.SplitLayerGroups(layers, rest);
    const scene::DataItemList* first = layers.At(0);
    scene::DataItemList* list = first ? kept.AddList() : nullptr;
    if (!list) return;
    for (int32_t i = 0; i < first->Count(); ++i) {
        const scene::DataItemRec* item = first->At(i);
        // The placeholder is one shared record known by its address, so it is passed on as it is.
        // Other items are copied, so that the new list does not share records with the list they
        // came from.
        list->Append(item == scene::DataItemPlaceholder() ? scene::DataItemPlaceholder()
                                                           : new scene::DataItemRec(*item));
    }
    from.SetLayerGroups(kept);
}

// The first selected series as the first group and an empty second group.
void FirstSeriesAsFirstGroup(pie::PieChart& from) {
    scene::DataItemList series, rest;
    from.SplitSeries(series, rest);
    scene::DataItemListList layers;
    scene::DataItemList* first = layers.AddList();
    // The second AddList makes the empty second group. If either list cannot be had, the pie's
    // selection is left unchanged.
    if (!first || !layers.AddList()) return;
    if (const scene::DataItemRec* item = series.At(0)) first->Append(new scene::DataItemRec(*item));
    from.SetLayerGroups(layers);
}

}  // namespace

scene::Chart* PieToCategory(pie::PieChart& from, render::ChartType chartType, int16_t variant) {
    auto* chart = MakeOnPie<CategoryChart>(from, chartType);
    if (!chart) return nullptr;
    // Either call answers null for a refusal. The new chart belongs to this function until it is
    // returned, so it is deleted in that case.
    scene::Chart* made =
        AppliesWithoutDialog(variant) ? chart->ApplySubtypeKinds(variant) : chart->RespecifyForConversion(variant);
    if (!made) {
        delete chart;
        return nullptr;
    }
    if (variant == kDropLineVariant) chart->ShowDropLines();
    return chart;
}

scene::Chart* PieToRange(pie::PieChart& from, int16_t variant) {
    // Must be made before the switch, because the cases below change the pie's selection through
    // SeriesToGroups and SetLayerGroups.
    scene::DataSpecSaver saver(from);
    scene::Chart* chart = nullptr;
    bool accepted = false;
    switch (variant) {
    case 0:
    case 1:
        from.SeriesToGroups(2);
        KeepFirstOfGroups(from);
        // Kept in a pointer of its own type for the call of RespecifyData. The other cases ask
        // through EditVariables on the base class.
        if (auto* bars = MakeOnPie<Type9Chart>(from)) {
            chart = bars;
            accepted = bars->RespecifyData() == 1;
        }
        break;
    case 2:
        FirstSeriesAsFirstGroup(from);
        if ((chart = MakeOnPie<Type3Chart>(from))) {
            accepted = chart->EditVariables() == 1;
            // Built only once the variables are accepted.
            if (accepted) chart->Build();
        }
        break;
    case 3:
    case 6:
        from.SeriesToGroups(3);
        if ((chart = MakeOnPie<Type25Chart>(from))) accepted = chart->EditVariables() == 1;
        break;
    default: return nullptr;
    }
    if (accepted) return chart;
    // Reached on refusal and also when no chart could be made, where chart is null and the delete
    // does nothing. An accepted chart returns above without asking for the restore.
    saver.SetRestore(1);
    delete chart;
    return nullptr;
}

void InstallPieConversionSlots() {
    pie::PieConversionSlots slots;
    slots.makeCategoryChart = &PieToCategory;
    slots.makeRangeChart = &PieToRange;
    pie::SetPieConversionSlots(slots);
}

}  // namespace charts::category
