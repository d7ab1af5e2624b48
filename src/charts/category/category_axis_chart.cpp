// The category-axis chart base.
#include "charts/category/category_axis_chart_internal.h"

#include <algorithm>

#include "charts/category/population_table.h"
#include "charts/category/style_preservation_internal.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_window_hooks.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "util/font_table.h"

namespace charts::category {

// Holds together a chart with one value axis and one category axis: it owns the two axes, the
// annotations and the legend, and passes dialogs and attribute exchange on to them. The parts are
// built on the chart's context, whose type block also holds the population table. A rebuild
// therefore has an order: destroy the parts, renew the context if needed, then create the parts
// again. Methods test the parts and the context before use, except where a caller must guarantee
// them.
CategoryAxisChart::CategoryAxisChart(render::ChartContextRec* context, render::ChartType chartType, int32_t window,
                                     const char* name)
    : Chart(chartType, window, context, name) {
    // A chart may be made without a context; ChartType then answers Line instead of the type given
    // here.
    if (context && context->header) {
        context->header->chartType = chartType;
        context->header->rebuildFlag = 1;
    }
}

CategoryAxisChart::~CategoryAxisChart() {
    // The parts go first, while the context they were built on still exists; the table in that
    // context is freed next.
    DestroyParts();
    if (render::CategoryTypeBlockRec* b = TypeBlock()) PopTableFree(b);
    PopStylesDiscard();
}

render::ChartType CategoryAxisChart::ChartType() const {
    render::ChartContextRec* c = GetContext();
    return c && c->header ? c->header->chartType : render::ChartType::Line;
}

void CategoryAxisChart::DestroyParts() {
    DeletePart(scaleAxis_);
    DeletePart(categoryAxis_);
    DeletePart(annotations_);
    DeletePart(legend_);
    Chart::DestroyParts();
}

void CategoryAxisChart::ReplaceScaleAxis(scene::ScaleAxis* axis) {
    // The chart owns the new axis, and DestroyParts will delete it. Call this after CreateParts,
    // which would otherwise destroy the replacement and put a plain axis back.
    DeletePart(scaleAxis_);
    scaleAxis_ = axis;
}

render::CategoryTypeBlockRec* CategoryAxisChart::TypeBlock() const {
    render::ChartContextRec* c = GetContext();
    // The address lies inside the context, so a pointer kept across RenewContext is stale.
    return c && c->typeBlock ? &c->typeBlock->category : nullptr;
}

bool CategoryAxisChart::StartBuild() {
    render::ChartContextRec* c = GetContext();
    const int32_t window = GetSegment();
    if (GetBuildMode() != 0) render::SegClearChart(window);
    scene::WinUpdate(window);
    // A failed opening does not stop the steps below: the table is freed and the pending values
    // are cleared either way, and the caller learns of it from the answer.
    const bool opened = render::SegOpenChart(window);
    if (c->typeBlock) PopTableFree(&c->typeBlock->category);
    c->header->rebuildFlag = 1;
    SetPendingValueA(0);
    SetPendingValueB(0);
    return opened;
}

bool CategoryAxisChart::RenewContext() {
    render::ChartContextRec* c = GetContext();
    if (!c) return false;
    // Allocated before anything is changed, so a failure leaves the chart with its old context
    // intact.
    render::ChartContextRec* fresh = render::ChartContextAlloc(c->dataMatrix);
    if (!fresh) {
        c->header->errorCode = 9;
        return false;
    }
    std::copy(c->options->colorTable, c->options->colorTable + 16, fresh->options->colorTable);
    fresh->options->fontTable = c->options->fontTable;
    // The font table moves rather than being shared: the old head is emptied so that freeing the
    // old context cannot take the fonts the new one now uses.
    c->options->fontTable = util::FontTableHead{};
    fresh->options->textSizeFactor = c->options->textSizeFactor;
    fresh->header->rebuildFlag = c->header->rebuildFlag;
    // Must be last, as it frees the context that c points to. The scale axis is built on a record
    // of that context, which is why the parts have to be gone by now.
    render::ChartContextFree(ReplaceContext(fresh));
    return true;
}

void CategoryAxisChart::CreateParts() {
    // Clears earlier parts so that a repeated call replaces them instead of leaking them.
    DestroyParts();
    Chart::CreateParts();
    render::ChartContextRec* c = GetContext();
    // Without a context just the base's parts are made, so the other methods have to allow for
    // null parts.
    if (!c) return;
    scaleAxis_ = new scene::ScaleAxis(this, c->scaleAxis, 0, 0);
    annotations_ = new scene::AnnotationList(this);
    categoryAxis_ = new scene::CategoryAxis(this);
    legend_ = new scene::Legend(this);
}

void CategoryAxisChart::GetChildren(scene::ElementPtrList& list) {
    Chart::GetChildren(list);
    list.Add(scaleAxis_);
    list.Add(categoryAxis_);
    list.Add(annotations_);
    list.Add(legend_);
}

int16_t CategoryAxisChart::AskAxis(int16_t mode) {
    scene::AxisChoiceDialogRequest request(GetChartWindow(), mode);
    // Any result but 1 becomes 0, which matches no axis in the callers' switches, so a cancelled
    // dialog edits nothing.
    if (scene::RunDialog(request) != 1) return 0;
    return request.choice;
}

int16_t CategoryAxisChart::EditAxis() {
    // An answer of 1 means the base has dealt with the request, so the user is not asked again.
    if (Chart::EditAxis() == 1) return 1;
    switch (AskAxis(1)) {
    case 1:
        if (scaleAxis_) scaleAxis_->EditAxis();
        break;
    case 2:
        if (categoryAxis_) categoryAxis_->EditAxis();
        break;
    default:
        break;
    }
    return 1;
}

int16_t CategoryAxisChart::EditLegend() {
    if (legend_) legend_->EditLegend();
    return 1;
}

int16_t CategoryAxisChart::EditAnnotations() {
    if (!annotations_) return 1;
    // Without a scale axis the dialog gets the empty range 0 to 0.
    const float low = scaleAxis_ ? scaleAxis_->GetScaleMin() : 0.0f;
    const float high = scaleAxis_ ? scaleAxis_->GetScaleMax() : 0.0f;
    annotations_->RunDialog(annotations_->IndexOf(GetSelected()), low, high);
    return 1;
}

int16_t CategoryAxisChart::EditReferenceLines() {
    // Unlike EditAxis, the base is tried only when something is selected; with no selection the
    // axis question comes at once.
    if (GetSelected() && Chart::EditReferenceLines() == 1) return 1;
    switch (AskAxis(1)) {
    case 1:
        if (scaleAxis_) scaleAxis_->EditReferenceLines();
        break;
    case 2:
        if (categoryAxis_) categoryAxis_->EditReferenceLines();
        break;
    default:
        break;
    }
    return 1;
}

void CategoryAxisChart::TakeOverAttributes(scene::ChartExchange& source, int16_t flag) {
    Chart::TakeOverAttributes(source, flag);
    scene::AnnotationBExchangeList items;
    // Each part is taken over on its own: if it is missing here or the source has no record for
    // it, that part is left alone and the next is tried.
    if (annotations_ && source.GetAnnotationItemsB(items)) annotations_->ImportItemsB(items);
    scene::LegendExchangeRec legend;
    if (legend_ && source.GetLegendRecord(legend)) legend_->TakeOver(legend);
    scene::ScaleAxisExchangeRec scale;
    // Index 1 here and flag 0 below are the values that this class's own getters accept, so
    // another category-axis chart can serve as the source.
    if (scaleAxis_ && source.GetScaleAxisRecord(scale, 1)) scaleAxis_->SetRecord(scale);
    scene::CategoryAxisExchangeRec category;
    if (categoryAxis_ && source.GetCategoryAxisRecord(category, 0)) categoryAxis_->SetRecord(category);
}

int16_t CategoryAxisChart::GetLineOption() {
    const render::CategoryTypeBlockRec* b = TypeBlock();
    return b ? static_cast<int16_t>(b->lineOption) : 0;
}

void CategoryAxisChart::SetLineOption(int16_t option) {
    render::CategoryTypeBlockRec* b = TypeBlock();
    // Setting the current value again returns early, so the chart is not marked as changed for
    // nothing.
    if (!b || option == GetLineOption()) return;
    b->bodyState = 1;  // the state beside the line option
    b->lineOption = option;
    SetChanged();
}

int16_t CategoryAxisChart::GetLegendRecord(scene::LegendExchangeRec& record) {
    if (!legend_) return 0;
    legend_->GetRecord(record);
    return 1;
}

int16_t CategoryAxisChart::GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) {
    // On an answer of 0 the record is left untouched, so the caller must not read it as filled.
    if (index != 1 || !scaleAxis_) return 0;
    scaleAxis_->GetRecord(record);
    return 1;
}

int16_t CategoryAxisChart::GetCategoryAxisRecord(scene::CategoryAxisExchangeRec& record, int16_t flag) {
    if (flag != 0 || !categoryAxis_) return 0;
    categoryAxis_->GetRecord(record);
    return 1;
}

int16_t CategoryAxisChart::GetAnnotationItemsB(scene::AnnotationBExchangeList& items) {
    if (!annotations_) return 0;
    annotations_->ExportItemsB(items);
    return 1;
}

}  // namespace charts::category
