// The pie chart's type changes, its take-over of another chart's attributes and its attribute
// export and import.
#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_conversion_slots.h"
#include "model/attr_presets.h"
#include "model/matrix_handles.h"
#include "render/chart_context.h"
#include "util/font_table.h"

namespace charts::pie {

namespace {

PieConversionSlots g_slots;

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

}  // namespace

const PieConversionSlots& GetPieConversionSlots() { return g_slots; }
void SetPieConversionSlots(const PieConversionSlots& slots) { g_slots = slots; }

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

scene::Chart* PieConversionTargetMake(int16_t subtype, int32_t window, const char* name, int32_t matrixHandle) {
    if (matrixHandle != 0) model::DmSetCurrentMatrixHandle(matrixHandle);
    return MakePieChart(subtype, window, name);
}

int16_t PieConversionTargetRespecify(scene::Chart& chart) {
    auto* pie = dynamic_cast<PieChart*>(&chart);
    return pie ? pie->Respecify() : 0;
}

int16_t PieConversionTargetCheckData(scene::Chart& chart) {
    auto* pie = dynamic_cast<PieChart*>(&chart);
    return pie ? pie->CheckData() : 0;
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
    if (!g_slots.makeCategoryChart) return nullptr;
    scene::Chart* chart = g_slots.makeCategoryChart(*this, PieConvertTypeMap(variant), variant);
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
    if (!g_slots.makeRangeChart) return nullptr;
    scene::Chart* chart = g_slots.makeRangeChart(*this, variant);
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
