// The 3-D bars' type changes within the category family.
#include "charts/threed/bar3d_conversions.h"

#include "charts/category/category_chart.h"
#include "charts/category/conversion_targets.h"
#include "charts/category/range_conversions.h"
#include "charts/pie/pie_conversion_slots.h"
#include "charts/threed/bar3d_chart.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "model/matrix_handles.h"

namespace charts::threed {

namespace {

// Turns a 3-D bar chart into a category chart, a pie or a type 3 chart, and makes 3-D bars for the
// opposite direction. The category and pie paths create the new chart first, then save the series
// selection, narrow it where needed, let the new chart take it up and finally carry the attributes
// over. A refusal deletes the new chart and puts the selection back. None of this is reachable
// through the hooks until InstallBar3dConversions has run.
constexpr int16_t kDropLineSubtype = 6;

bool AsksForVariables(int16_t subtype) { return subtype == 0 || subtype == 4 || subtype == 7; }

// The chart's series selection, to be put back when a conversion is refused or cancelled: the
// matrix is shared, and the chart stays as it was.
class SeriesKept {
public:
    // The selection is read here, so construct this before KeepFirstSeries. No destructor restores
    // it: each failing path must call Restore itself, and a successful conversion leaves the
    // narrowed selection in place.
    explicit SeriesKept(Bar3dChart& chart) : chart_(chart) { chart.SplitSeries(selected_, rest_); }
    void Restore() { chart_.SetSeriesSelection(selected_); }

private:
    Bar3dChart& chart_;
    scene::DataItemList selected_, rest_;
};

void CarryAttributes(Bar3dChart& from, scene::Chart& to, model::AttrCategoryClass target) {
    model::AttrSet a, b;
    from.ExportAttributes(a);
    // The set b starts with the new chart's own attributes; the conversion then works on it from a
    // before it is imported back.
    to.ExportAttributes(b);
    model::AttrCategoryConvert(model::AttrCategoryClass::Bar3d, target, a, b);
    to.ImportAttributes(b);
}

}  // namespace

scene::Chart* Bar3dToCategory(Bar3dChart& from, render::ChartType kind, int16_t subtype) {
    // MakeChart is given no matrix here, so the bars' matrix has to be current first; the pie gets
    // its handle as an argument.
    model::DmSetCurrentMatrixHandle(from.GetContext()->dataMatrix);
    auto* chart = scene::MakeChart<category::CategoryChart>(kind, from.GetSegment(), from.GetName());
    if (!chart) return nullptr;
    SeriesKept kept(from);
    scene::Chart* made = nullptr;
    if (AsksForVariables(subtype)) {
        from.KeepFirstSeries();
        made = chart->RespecifyForConversion(subtype);
    } else {
        made = chart->ApplySubtypeKinds(subtype);
    }
    if (!made) {
        delete chart;
        kept.Restore();
        return nullptr;
    }
    if (subtype == kDropLineSubtype) chart->ShowDropLines();
    CarryAttributes(from, *chart, model::AttrCategoryClass::Category);
    return chart;
}

scene::Chart* Bar3dToPie(Bar3dChart& from, int16_t subtype) {
    scene::Chart* pie =
        pie::PieConversionTargetMake(subtype, from.GetSegment(), from.GetName(), from.GetContext()->dataMatrix);
    if (!pie) return nullptr;
    SeriesKept kept(from);
    from.KeepFirstSeries();
    if (pie::PieConversionTargetRespecify(*pie) == 0) {
        delete pie;
        kept.Restore();
        return nullptr;
    }
    CarryAttributes(from, *pie, model::AttrCategoryClass::Pie);
    return pie;
}

scene::Chart* Bar3dToType3(Bar3dChart& from) {
    model::DmSetCurrentMatrixHandle(from.GetContext()->dataMatrix);
    return category::ConvertIntoType3({from, model::AttrCategoryClass::Bar3d, true}, [&] {
        // The first chosen series forms one layer group and the second another; a group without
        // its series stays empty, and the paired-line chart's dialog asks for it.
        scene::DataItemList series, rest;
        from.SplitSeries(series, rest);
        scene::DataItemListList layers;
        for (int32_t k = 0; k < 2; ++k) {
            scene::DataItemList* list = layers.AddList();
            if (!list) return;
            // With one chosen series, At(1) gives null and the second group stays empty; a third
            // series is ignored. Items are copied because the local list ends with this lambda.
            if (const scene::DataItemRec* item = series.At(k)) list->Append(new scene::DataItemRec(*item));
        }
        from.SetLayerGroups(layers);
    });
}

scene::Chart* Bar3dConversionTargetMake(int16_t subtype, int32_t window, const char* name, int32_t matrix) {
    if (matrix != 0) model::DmSetCurrentMatrixHandle(matrix);
    return scene::MakeChart<Bar3dChart>(subtype, window, name);
}

int16_t Bar3dConversionTargetCheckData(scene::Chart& chart) {
    auto* bars = dynamic_cast<Bar3dChart*>(&chart);
    // A chart of another class gives the same 0 as bars without usable data.
    return bars ? bars->CheckData() : 0;
}

void InstallBar3dConversions() {
    Bar3dConversionHooks hooks;
    hooks.toCategory = Bar3dToCategory;
    hooks.toPie = Bar3dToPie;
    hooks.toRange = Bar3dToType3;
    SetBar3dConversionHooks(hooks);
    // Read, change and write back, so that targets set by others survive; the bars' own hooks
    // above are replaced as a whole.
    category::ConversionTargets targets = category::GetConversionTargets();
    targets.makeBar3d = Bar3dConversionTargetMake;
    targets.bar3dCheckData = Bar3dConversionTargetCheckData;
    category::SetConversionTargets(targets);
}

}  // namespace charts::threed
