// Conversions between the charts of the category family.
#include "charts/category/range_conversions_internal.h"

#include "charts/category/category_chart.h"
#include "charts/category/range_chart_base_internal.h"
#include "charts/category/type2425_chart_internal.h"
#include "charts/category/type3_chart_internal.h"
#include "charts/category/type9_chart_internal.h"
#include "model/attr_set.h"
#include "render/chart_context.h"
#include "scene/chart_classes.h"
#include "scene/data_spec_saver.h"

namespace charts::category {

using model::AttrCategoryClass;

namespace {

// Answers 0 for a chart without a context, so the pie and 3-D bar conversions can pass the result
// straight on. They call it inside their `make` step, after the data were prepared.
int32_t MatrixOf(scene::Chart& chart) {
    render::ChartContextRec* c = chart.GetContext();
    return c ? c->dataMatrix : 0;
}

// A new chart of class T on the source's window and name, over its data matrix (made current).
template <class T, class... Args>
T* MakeOnSource(scene::Chart& from, Args... args) {
    from.GetCategoryCount();  // makes the source's matrix the current one
    // Extra constructor arguments go in front of the segment and name. The category target uses
    // this for its chart type; the range charts pass none.
    return scene::MakeChart<T>(args..., from.GetSegment(), from.GetName());
}

}  // namespace

// The order of steps is the contract: save the selection, adapt the data, make the target, let it
// accept, and only then move attributes. The callers differ just in the steps they plug in. All
// callbacks run before this returns, so they may capture the caller's locals by reference.
scene::Chart* RunConversion(const ConversionSource& from, AttrCategoryClass to, const ConversionStep& prepare,
                            const std::function<scene::Chart*()>& make,
                            const std::function<bool(scene::Chart&)>& accept,
                            const std::function<void(scene::Chart&)>& after) {
    // Has to be constructed before `prepare` runs, because that step changes the selection of
    // series or groups that the saver remembers.
    scene::DataSpecSaver saver(from.chart);
    model::AttrSet source;
    // `prepare` works on the source chart itself, so an early export catches the attributes as
    // they stood before its series were regrouped. Conversions that leave `exportFirst` false
    // export at the later call instead, so exactly one of the two exports runs.
    if (from.exportFirst) from.chart.ExportAttributes(source);
    if (prepare) prepare();
    scene::Chart* target = make ? make() : nullptr;
    // A failed make and a refused target share this branch: `accept` is skipped for null, and
    // deleting null does nothing. The restore request must come before the return, where the saver
    // goes out of scope.
    if (!target || !accept(*target)) {
        delete target;
        saver.SetRestore(1);
        return nullptr;
    }
    if (!from.exportFirst) from.chart.ExportAttributes(source);
    // `own` starts as the target's own attributes and the conversion then works the source's into
    // it. The import therefore receives a complete set, not just the attributes that pass between
    // the two classes.
    model::AttrSet own;
    target->ExportAttributes(own);
    model::AttrCategoryConvert(from.kind, to, source, own);
    target->ImportAttributes(own);
    if (after) after(*target);
    return target;
}

scene::Chart* ConvertIntoType9(const ConversionSource& from, const ConversionStep& prepare) {
    // Only the answer 1 counts as acceptance; any other result makes RunConversion delete the new
    // chart and answer null. The types 3 and 25 follow the same rule with their own Respecify
    // argument.
    return RunConversion(
        from, AttrCategoryClass::Type9, prepare, [&] { return MakeOnSource<Type9Chart>(from.chart); },
        [](scene::Chart& t) { return t.Respecify(0) == 1; });
}

scene::Chart* ConvertIntoType3(const ConversionSource& from, const ConversionStep& prepare) {
    return RunConversion(
        from, AttrCategoryClass::Type3, prepare, [&] { return MakeOnSource<Type3Chart>(from.chart); },
        [](scene::Chart& t) { return t.Respecify(2) == 1; });
}

scene::Chart* ConvertIntoType25(const ConversionSource& from, const ConversionStep& prepare) {
    return RunConversion(
        from, AttrCategoryClass::Type2425, prepare, [&] { return MakeOnSource<Type25Chart>(from.chart); },
        [](scene::Chart& t) { return t.Respecify(3) == 1; });
}

scene::Chart* ConvertIntoCategory(const ConversionSource& from, int16_t subtype, const ConversionStep& prepare,
                                  const std::function<bool(CategoryChart&)>& accept,
                                  const std::function<void(scene::Chart&)>& after) {
    // The cast to CategoryChart in the accept step holds because the make step of this same call
    // created exactly that class. A change to `make` must keep the two in agreement.
    return RunConversion(
        from, AttrCategoryClass::Category, prepare,
        [&] { return MakeOnSource<CategoryChart>(from.chart, CategoryTypeOfSubtype(subtype)); },
        [&](scene::Chart& t) { return accept(static_cast<CategoryChart&>(t)); },
        [&](scene::Chart& t) {
            if (after) after(t);
            // Drawing comes last so that it shows the imported attributes and whatever `after`
            // changed. It also happens when no `after` was given.
            t.Draw();
        });
}

bool RespecifyCategoryTarget(CategoryChart& target, int16_t subtype, int16_t mixedAs) {
    switch (subtype) {
    case kSubtypeOneBar:
    case kSubtypeOneLine:
    case kSubtypeOneArea: return target.RespecifyForConversion(subtype) != nullptr;
    // The mixed subtype is asked for under another subtype: with `mixedAs` equal to
    // kSubtypeOneLine, the target is respecified just as a one-line chart would be.
    case kSubtypeMixed: return target.RespecifyForConversion(mixedAs) != nullptr;
    case kSubtypeDropLines:
        // The kinds must be in place before the drop lines are shown; a null answer refuses the
        // target with no drop lines switched on.
        if (!target.ApplySubtypeKinds(subtype)) return false;
        target.ShowDropLines();
        return true;
    default: return target.ApplySubtypeKinds(subtype) != nullptr;
    }
}

scene::Chart* ConvertGroupsIntoCategory(const ConversionSource& from, int16_t subtype, int16_t mixedAs,
                                        bool allAsSeries) {
    scene::Chart& chart = from.chart;
    return ConvertIntoCategory(
        from, subtype,
        [&] {
            // The groups must become series first, since both following steps act on the series
            // selection. At most one of them applies, because a subtype cannot be a one-series
            // subtype and the mixed one at once.
            chart.GroupsToSeries();
            if (subtype == kSubtypeOneBar || subtype == kSubtypeOneLine || subtype == kSubtypeOneArea)
                chart.KeepFirstSeries();
            if (allAsSeries && subtype == kSubtypeMixed) chart.SelectAllVariablesAsSeries(0);
        },
        [subtype, mixedAs](CategoryChart& t) { return RespecifyCategoryTarget(t, subtype, mixedAs); });
}

scene::Chart* ConvertIntoPie(const ConversionSource& from, int16_t subtype, const ConversionStep& prepare) {
    // The matrix is passed explicitly here, whereas MakeOnSource makes the source's matrix current
    // through GetCategoryCount.
    return RunConversion(
        from, AttrCategoryClass::Pie, prepare,
        [&] { return scene::MakeChartOfType(render::ChartType::Pie, from.chart.GetSegment(), from.chart.GetName(), MatrixOf(from.chart)); },
        [&](scene::Chart& pie) { return pie.Respecify(subtype) == 1; });
}

scene::Chart* ConvertIntoBar3d(const ConversionSource& from, const ConversionStep& prepare) {
    // This target is accepted by a check of the adapted data instead of a Respecify call, so data
    // that do not suit it end the conversion with null.
    return RunConversion(
        from, AttrCategoryClass::Bar3d, prepare,
        [&] { return scene::MakeChartOfType(render::ChartType::Bars3d, from.chart.GetSegment(), from.chart.GetName(), MatrixOf(from.chart)); },
        [](scene::Chart& bars) { return bars.CheckData(kSubtype3dBars) == 1; });
}

// ---- the category chart's rows

scene::Chart* CategoryToType9(CategoryChart& from, int16_t /*subtype*/) {
    return ConvertIntoType9({from, AttrCategoryClass::Category, true}, [&] {
        // Grouping comes before the cut, because KeepFirstGroup picks from the groups that this
        // call forms.
        from.SeriesToGroups(2);
        from.KeepFirstGroup();
    });
}

scene::Chart* CategoryToType3(CategoryChart& from, int16_t /*subtype*/) {
    return ConvertIntoType3({from, AttrCategoryClass::Category, true}, [&] {
        // The first two chosen series become one group of two layers; a missing second series
        // leaves its place to the placeholder, and the dialog asks for it.
        scene::DataItemList series, rest;
        from.SplitSeries(series, rest);
        scene::DataItemListList layers;
        for (int32_t k = 0; k < 2; ++k) {
            scene::DataItemList* list = layers.AddList();
            // Leaving here skips SetLayerGroups, so the selection stays ungrouped; the conversion
            // itself still goes on to make the target.
            if (!list) return;
            const scene::DataItemRec* item = series.At(k);
            // With one chosen series, k = 0 copies it and k = 1 finds null and appends the
            // placeholder, so the group has two layers either way. The item is copied because
            // `series` is local to this step and keeps its own records.
            list->Append(item ? new scene::DataItemRec(*item) : scene::DataItemPlaceholder());
        }
        from.SetLayerGroups(layers);
    });
}

scene::Chart* CategoryToType25(CategoryChart& from, int16_t /*subtype*/) {
    return ConvertIntoType25({from, AttrCategoryClass::Category, false}, [&] {
        from.SeriesToGroups(3);
        from.KeepFirstGroup();
    });
}

}  // namespace charts::category
