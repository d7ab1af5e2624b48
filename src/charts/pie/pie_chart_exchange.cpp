// The pie chart's type changes, its take-over of another chart's attributes and its attribute
// export and import.
#include "charts/pie/pie_chart.h"
#include "model/attr_presets.h"
#include "model/matrix_handles.h"
#include "render/chart_context.h"
#include "scene/chart_classes.h"
#include "scene/data_spec_saver.h"
#include "util/font_table.h"

namespace charts::pie {

namespace {

// The import order of the flag bits: the label bits before the leader bits, so that the arrow
// bit meets the layout it depends on.
constexpr int kImportBitOrder[kPieOptionBitCount] = {kBitGroupSmall, kBitLabelA,     kBitValues,  kBitPercents,
                                                     kBitLabelBoxes, kBitLabelFrame, kBitLeaders, kBitArrows};

// A pattern mask: a default mask with the preset applied.
model::AttrMask Pattern(void (*preset)(model::AttrMask&)) {
    model::AttrMask mask = model::AttrMask::Default();
    preset(mask);
    return mask;
}

constexpr int16_t kDropLineVariant = 6;

bool AppliesWithoutDialog(int16_t variant) { return variant == 0 || variant == 4 || variant == 7; }

// Each layer group keeps only its first series: the first layer's list stays, the others go.
void KeepFirstOfGroups(PieChart& from) {
    scene::DataItemListList layers, kept;
    scene::DataItemList rest;
    from.SplitLayerGroups(layers, rest);
    const scene::DataItemList* first = layers.At(0);
    scene::DataItemList* list = first ? kept.AddList() : nullptr;
    if (!list) return;
    for (int32_t i = 0; i < first->Count(); ++i) {
        const scene::DataItemRec* item = first->At(i);
        list->Append(item == scene::DataItemPlaceholder() ? scene::DataItemPlaceholder()
                                                           : new scene::DataItemRec(*item));
    }
    from.SetLayerGroups(kept);
}

// The first selected series as the first group and an empty second group.
void FirstSeriesAsFirstGroup(PieChart& from) {
    scene::DataItemList series, rest;
    from.SplitSeries(series, rest);
    scene::DataItemListList layers;
    scene::DataItemList* first = layers.AddList();
    if (!first || !layers.AddList()) return;
    if (const scene::DataItemRec* item = series.At(0)) first->Append(new scene::DataItemRec(*item));
    from.SetLayerGroups(layers);
}

// A chart of the type on the pie's window and name, over the pie's matrix.
scene::Chart* MakeOnPie(PieChart& from, render::ChartType chartType) {
    return scene::MakeChartOfType(chartType, from.GetSegment(), from.GetName(), from.GetMatrixHandle());
}

// Kind 0: a category chart of the variant's type. Variants 0, 4 and 7 take the current selection
// without a dialog; the others ask for their variables (variant 6 with drop lines). Null when
// refused (the new chart deleted).
scene::Chart* MakeCategoryTarget(PieChart& from, int16_t variant) {
    scene::Chart* chart = MakeOnPie(from, PieConvertTypeMap(variant));
    if (!chart) return nullptr;
    const int16_t made = AppliesWithoutDialog(variant) ? chart->CheckData(variant) : chart->Respecify(variant);
    if (made == 1) return chart;
    delete chart;
    return nullptr;
}

// Kind 1, inside a saver of the pie's data selection: variants 0 and 1 a range-bar chart (the
// series dealt into 2 groups, the first of each kept), variant 2 a paired-line chart (the first
// series the first group, an empty second), variants 3 and 6 an I-beam chart (3 groups); the new
// chart asks for its variables. Null when refused: the selection comes back.
scene::Chart* MakeRangeTarget(PieChart& from, int16_t variant) {
    scene::DataSpecSaver saver(from);
    render::ChartType type = render::ChartType::RangeBars;
    switch (variant) {
        case 0:
        case 1:
            from.SeriesToGroups(2);
            KeepFirstOfGroups(from);
            break;
        case 2:
            FirstSeriesAsFirstGroup(from);
            type = render::ChartType::PairedLines;
            break;
        case 3:
        case 6:
            from.SeriesToGroups(3);
            type = render::ChartType::Type25;
            break;
        default: return nullptr;
    }
    scene::Chart* chart = MakeOnPie(from, type);
    if (chart && chart->Respecify(variant) == 1) return chart;
    saver.SetRestore(1);
    delete chart;
    return nullptr;
}

}  // namespace

render::ChartType PieConvertTypeMap(int16_t variant) {
    switch (variant) {
        case 2: return render::ChartType::StackedBars;
        case 4:
        case 5:
        case 6: return render::ChartType::Line;
        case 7:
        case 8: return render::ChartType::Area;
        case 9: return render::ChartType::Mixed;
        default: return render::ChartType::Bars;
    }
}

scene::Chart* PieChart::ChangeType(int16_t kind, int16_t variant) {
    switch (kind) {
        case 0: return ConvertToCategory(variant);
        case 1: return ConvertToRange(variant);
        case 3:
            SetSelected(1);
            if (variant != 0 && variant != kPieSubtypeExploded) return this;
            if (plot_) plot_->ExplodeAll(variant == kPieSubtypeExploded ? 1 : 0);
            SetPieSubtype(variant);
            return this;
        default: return nullptr;
    }
}

scene::Chart* PieChart::ConvertToCategory(int16_t variant) {
    scene::Chart* chart = MakeCategoryTarget(*this, variant);
    if (!chart) return nullptr;
    model::AttrSet own, target;
    ExportAttributes(own);
    chart->ExportAttributes(target);
    model::AttrCategoryConvert(model::AttrCategoryClass::Pie, model::AttrCategoryClass::Category, own, target);
    chart->ImportAttributes(target);
    return chart;
}

scene::Chart* PieChart::ConvertToRange(int16_t variant) {
    model::AttrMask mask = model::AttrMask::Default();
    switch (variant) {
        case 0:
        case 1:
            mask.Copy(Pattern(model::AttrConvPreset6));
            mask.Intersect(Pattern(model::AttrConvPreset4));
            break;
        case 2:
            mask.Copy(Pattern(model::AttrConvPreset1));
            mask.Intersect(Pattern(model::AttrConvPreset4));
            break;
        case 3:
        case 6:
            mask.Copy(Pattern(model::AttrConvPreset1));
            mask.Intersect(Pattern(model::AttrConvPreset3));
            break;
        default: return nullptr;
    }
    scene::Chart* chart = MakeRangeTarget(*this, variant);
    if (!chart) return nullptr;
    model::AttrSet own, target;
    ExportAttributes(own);
    chart->ExportAttributes(target);
    model::AttrSet::MergeMasked(target, own, mask);
    chart->ImportAttributes(target);
    return chart;
}

void PieChart::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::Pie);
    if (PieTypeBlockRec* b = plot_ ? plot_->GetPieRecord() : nullptr) b->data_state = render::kStateRecompute;
}

void PieChart::ExportAttributes(model::AttrSet& set) {
    set.family = GetFamily();
    set.subtype = GetSubfamily();
    render::ChartContextRec* c = GetContext();
    if (c) {
        util::FontTableCopy(&set.fontTable, &c->options->fontTable);
        set.PutColorTable(c->options->colorTable);
    }
    ExportCommon(set);
    if (plot_) {
        int16_t flags = 0;
        for (int bit = 0; bit < kPieOptionBitCount; ++bit)
            flags = static_cast<int16_t>(flags | (plot_->GetFlag(bit) << bit));
        set.pieFlags = flags;
        set.pieOption1 = plot_->GetStartHour();
        set.pieOption2 = plot_->GetThresholdPercent();
        set.pieOption3 = plot_->GetDecimals();
        set.pieOption4 = plot_->GetLabelLayout();
        set.pieOption5 = plot_->GetNumberFormat();
        for (int part = 0; part < kPieStyleCount; ++part) plot_->GetPartStyle(part, set.pieStyles[part]);
        plot_->ExportSliceStyles(set.pieSlices);
        set.axes[0].labelStyle = set.pieStyles[0];
    }
    model::AttrMask& m = set.mask;
    model::AttrGroupOnly(m.xAxisGroup, {model::attr_axis::LABELATTR});
    m.yAxisGroup.SetAll(0);
    m.legendGroup.SetAll(0);
    m.pieGroup.SetAll(1);
    model::AttrGroupClear(m.frameGroup, {model::attr_frame::INNER, model::attr_frame::ANNOT,
                                         model::attr_frame::VERTICALCHART, model::attr_frame::CATANNOT});
}

void PieChart::ImportAttributes(model::AttrSet& set) {
    ImportColorsFontsCommon(set);
    if (!plot_) return;
    plot_->SetStartHour(set.pieOption1);
    plot_->SetThresholdPercent(set.pieOption2);
    plot_->SetDecimals(set.pieOption3);
    plot_->SetLabelLayout(set.pieOption4);
    plot_->SetNumberFormat(set.pieOption5);
    for (int bit : kImportBitOrder) plot_->SetFlag(bit, static_cast<int16_t>((set.pieFlags >> bit) & 1));
    for (int part = 0; part < kPieStyleCount; ++part) plot_->SetPartStyle(part, set.pieStyles[part]);
    plot_->ImportSliceStyles(set.pieSlices);
    if (PieTypeBlockRec* b = plot_->GetPieRecord()) b->data_state = render::kStateRecompute;
}

}  // namespace charts::pie
