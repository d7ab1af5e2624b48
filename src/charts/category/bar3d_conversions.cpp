// The 3-D bars' type changes into the other chart classes.
#include "charts/category/bar3d_conversions_internal.h"

#include "charts/category/bar3d_chart.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "scene/chart_classes.h"
#include "scene/data_spec_saver.h"

namespace charts::category {

namespace {

constexpr int16_t kDropLineSubtype = 6;
constexpr int16_t kPairedLinesSubtype = 2;

bool AsksForVariables(int16_t subtype) { return subtype == 0 || subtype == 4 || subtype == 7; }

// The chart's series selection, to be put back when a conversion is refused or cancelled: the
// matrix is shared, and the chart stays as it was.
class SeriesKept {
public:
    explicit SeriesKept(Bar3dChart& chart) : chart_(chart) { chart.SplitSeries(selected_, rest_); }
    void Restore() { chart_.SetSeriesSelection(selected_); }

private:
    Bar3dChart& chart_;
    scene::DataItemList selected_, rest_;
};

void CarryAttributes(model::AttrSet& a, scene::Chart& to, model::AttrCategoryClass target) {
    model::AttrSet b;
    to.ExportAttributes(b);
    model::AttrCategoryConvert(model::AttrCategoryClass::Bar3d, target, a, b);
    to.ImportAttributes(b);
}

void CarryAttributes(Bar3dChart& from, scene::Chart& to, model::AttrCategoryClass target) {
    model::AttrSet a;
    from.ExportAttributes(a);
    CarryAttributes(a, to, target);
}

scene::Chart* MakeOnBars(Bar3dChart& from, render::ChartType chartType) {
    return scene::MakeChartOfType(chartType, from.GetSegment(), from.GetName(), from.GetContext()->dataMatrix);
}

}  // namespace

scene::Chart* Bar3dToCategory(Bar3dChart& from, render::ChartType kind, int16_t subtype) {
    scene::Chart* chart = MakeOnBars(from, kind);
    if (!chart) return nullptr;
    SeriesKept kept(from);
    int16_t made = 0;
    if (AsksForVariables(subtype)) {
        from.KeepFirstSeries();
        made = chart->Respecify(subtype);
    } else {
        made = chart->CheckData(subtype);
    }
    if (made != 1) {
        delete chart;
        kept.Restore();
        return nullptr;
    }
    CarryAttributes(from, *chart, model::AttrCategoryClass::Category);
    return chart;
}

scene::Chart* Bar3dToPie(Bar3dChart& from, int16_t subtype) {
    scene::Chart* pie = MakeOnBars(from, render::ChartType::Pie);
    if (!pie) return nullptr;
    SeriesKept kept(from);
    from.KeepFirstSeries();
    if (pie->Respecify(subtype) != 1) {
        delete pie;
        kept.Restore();
        return nullptr;
    }
    CarryAttributes(from, *pie, model::AttrCategoryClass::Pie);
    return pie;
}

scene::Chart* Bar3dToType3(Bar3dChart& from) {
    scene::DataSpecSaver saver(from);
    model::AttrSet a;
    from.ExportAttributes(a);
    // The first chosen series forms one layer group and the second another; a group without its
    // series stays empty, and the paired-line chart's dialog asks for it.
    {
        scene::DataItemList series, rest;
        from.SplitSeries(series, rest);
        scene::DataItemListList layers;
        for (int32_t k = 0; k < 2; ++k) {
            scene::DataItemList* list = layers.AddList();
            if (!list) break;
            if (const scene::DataItemRec* item = series.At(k)) list->Append(new scene::DataItemRec(*item));
        }
        from.SetLayerGroups(layers);
    }
    scene::Chart* chart = MakeOnBars(from, render::ChartType::PairedLines);
    if (!chart || chart->Respecify(kPairedLinesSubtype) != 1) {
        delete chart;
        saver.SetRestore(1);
        return nullptr;
    }
    CarryAttributes(a, *chart, model::AttrCategoryClass::Type3);
    return chart;
}

}  // namespace charts::category
