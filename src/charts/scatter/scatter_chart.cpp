// The scatterplot: construction, compute, build and draw, its parts and its axis and annotation
// dialogs.
#include "charts/scatter/scatter_chart_internal.h"

#include "charts/scatter/class_support_internal.h"
#include "charts/scatter/scatter_driver_internal.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "scene/annotations.h"
#include "scene/busy_guard.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_window_hooks.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"

namespace charts::scatter {

// Runs the life cycle of the scatterplot. Build computes into a fresh context, swaps it for the
// old one and recreates the parts on its records; Draw then runs the prepare and draw passes over
// that context, with ScatterRunPhase doing the work in both. Error codes move from the context
// header into pending values, and Draw returns at once while an error is pending. The axis,
// reference line and annotation dialogs act on the parts, so they do nothing where a part is
// missing.
ScatterChart* MakeScatterChart(int32_t window, const char* name) {
    return scene::MakeChart<ScatterChart>(window, name);
}

ScatterChart::ScatterChart(render::ChartContextRec* context, int32_t window, const char* name)
    : ScatterChartBase(context, render::ChartType::Scatterplot, window, name) {
    SetScatterSubfamily(0);
}

// The parts go before the subgroups, because the plot's elements were built on the subgroup data
// in the type block.
ScatterChart::~ScatterChart() {
    DestroyParts();
    if (render::ChartContextRec* c = GetContext(); c && c->typeBlock) ScatterFreeSubgroups(c->typeBlock->scatter);
}

// Build calls this directly and again through CreateParts, so it must stay harmless when the parts
// are already gone.
void ScatterChart::DestroyParts() {
    DeletePart(xAxis_);
    DeletePart(yAxis_);
    DeletePart(annotations_);
    ScatterChartBase::DestroyParts();
}

void ScatterChart::Compute(render::ChartContextRec& c) {
    ClearForCompute(c, render::ChartType::Scatterplot);
    // The pass code is set after the clearing and before the phase runs, since ScatterRunPhase is
    // given only the context and has to learn the pass from it.
    c.header->passCode = render::kPassCompute;
    ScatterRunPhase(c);
    c.options->frameState = render::kStateDrawn;
}

void ScatterChart::Build() {
    render::ChartContextRec* old = GetContext();
    if (!old) return;
    scene::DataItemList rows;
    ListRows(rows);
    // Fewer than two row variables give subfamily 0, two or more give 1. MakePlot later reads the
    // subfamily to decide on subgroups.
    SetScatterSubfamily(rows.Count() < 2 ? 0 : 1);
    SetSelected(0);
    const int32_t window = GetSegment();
    if (GetBuildMode() != 0) {
        render::SegClearChart(window);
        scene::WinUpdate(window);
    }
    // The new context is obtained before the old one is touched. If that fails, the error is
    // reported and the old context and parts stay in place.
    render::ChartContextRec* fresh = FreshContextFrom(*old);
    if (!fresh) {
        SetPendingValueA(kScatterErrorNoMemory);
        ApplyPendingValues();
        return;
    }
    // The parts are bound to the old records: they go first.
    DestroyParts();
    if (old->typeBlock) ScatterFreeSubgroups(old->typeBlock->scatter);
    // ReplaceContext installs the fresh context and hands back the old one to be freed. The old
    // subgroups need their own release first, while the type block is still reachable.
    render::ChartContextFree(ReplaceContext(fresh));
    render::SegOpenChart(window);
    fresh->header->errorCode = 0;
    Compute(*fresh);
    SetPendingValueA(fresh->header->errorCode);
    render::SegCloseChart();
    // The parts are made after the compute pass, because the plot takes its subgroup elements from
    // the type block that pass has worked on.
    CreateParts();
    SetOrientation(0);
    SetScatterSubfamily(GetSubfamily());
}

void ScatterChart::Draw() {
    render::ChartContextRec* c = GetContext();
    if (!c || HasPendingValueA()) return;
    scene::BusyGuard busy;
    render::ChartHeaderRec& h = *c->header;
    // Cleared first, so that the code read after the passes comes from this drawing and not from
    // an earlier one.
    h.errorCode = 0;
    render::SegOpenChart(GetSegment());
    RunPrepareAndDraw(*c, GetSegment(), ScatterRunPhase);
    render::SegFinishChart(*c);
    SetPendingValueA(h.errorCode);
    SetPendingValueB(h.noticeCode);
    ApplyPendingValues();
    // The notice has been handed on by now. Clearing it keeps the next Draw from reporting it
    // again.
    h.noticeCode = 0;
}

// Starts from an empty chart and lets the base make the legend before the plot, axes and
// annotations. MakePlot has to precede BuildSubgroupElements, which works on the new plot. Without
// a context only the base parts exist.
void ScatterChart::CreateParts() {
    DestroyParts();
    ScatterChartBase::CreateParts();
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    MakePlot();
    if (plot_ && c->typeBlock) plot_->BuildSubgroupElements(&c->typeBlock->scatter);
    xAxis_ = new scene::ScaleAxis(this, c->scaleAxis, 1, 0);
    if (xAxis_) xAxis_->SetStateFlag(1);
    yAxis_ = new scene::ScaleAxis2(this, c->horizAxis, 0, 0);
    if (yAxis_) yAxis_->SetStateFlag(2);
    annotations_ = new scene::AnnotationList(this);
}

void ScatterChart::GetChildren(scene::ElementPtrList& list) {
    ScatterChartBase::GetChildren(list);
    list.Add(xAxis_);
    list.Add(yAxis_);
    list.Add(annotations_);
}

// A cancelled dialog gives 0, which falls into the default branch of the callers, so no axis is
// edited.
int16_t ScatterChart::AskAxis() {
    scene::AxisChoiceDialogRequest request(GetChartWindow(), 2);
    if (scene::RunDialog(request) != 1) return 0;
    return request.choice;
}

int16_t ScatterChart::EditAxis() {
    if (GetSelected() && Chart::EditAxis() == 1) return 1;
    switch (AskAxis()) {
        case 1:
            if (xAxis_) xAxis_->EditAxis();
            break;
        case 2:
            if (yAxis_) yAxis_->EditAxis();
            break;
        default: break;
    }
    return 1;
}

int16_t ScatterChart::EditReferenceLines() {
    if (GetSelected() && Chart::EditReferenceLines() == 1) return 1;
    switch (AskAxis()) {
        case 1:
            if (xAxis_) xAxis_->EditReferenceLines();
            break;
        case 2:
            if (yAxis_) yAxis_->EditReferenceLines();
            break;
        default: break;
    }
    return 1;
}

int16_t ScatterChart::EditAnnotations() {
    if (!annotations_) return 1;
    scene::AnnotationDlgItemList items;
    annotations_->ExportToDialog(items);
    scene::NamedRangeListDialogRequest request(GetChartWindow(), items, annotations_->IndexOf(GetSelected()));
    // The request has been built from these items and the answer is read from request.items, so
    // the local records can be freed before the dialog runs.
    scene::FreeRecords(items);
    // The dialog receives the current scale limits of both axes; the request keeps its own initial
    // limits for an axis that is missing.
    if (xAxis_) {
        request.xMin = xAxis_->GetScaleMin();
        request.xMax = xAxis_->GetScaleMax();
    }
    if (yAxis_) {
        request.yMin = yAxis_->GetScaleMin();
        request.yMax = yAxis_->GetScaleMax();
    }
    if (scene::RunDialog(request) != 1) return 1;
    SetChanged();
    annotations_->ImportFromDialog(request.items);
    Redraw();
    return 1;
}

int16_t ScatterChart::GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) {
    // Index 0 is the x axis and 1 the y axis; anything else, or a missing axis, answers 0. The
    // cast gives the two axis classes a common pointer type.
    scene::Axis* axis = index == 0 ? static_cast<scene::Axis*>(xAxis_) : index == 1 ? yAxis_ : nullptr;
    if (!axis) return 0;
    axis->GetRecord(record);
    return 1;
}

int16_t ScatterChart::GetAnnotationItemsA(scene::AnnotationAExchangeList& items) {
    if (!annotations_) return 0;
    annotations_->ExportItemsA(items);
    return 1;
}

}  // namespace charts::scatter
