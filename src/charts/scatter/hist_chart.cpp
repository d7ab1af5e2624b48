// The histogram chart: construction, compute, build and draw, its parts and its dialogs.
#include "charts/scatter/hist_chart_internal.h"

#include "charts/scatter/class_support_internal.h"
#include "charts/scatter/hist_driver_internal.h"
#include "charts/scatter/hist_intervals_internal.h"
#include "charts/scatter/hist_records.h"
#include "charts/scatter/scatter_family_internal.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "scene/annotations.h"
#include "scene/busy_guard.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_window_hooks.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "scene/scatter_dialog_requests.h"

namespace charts::scatter {

// Takes a histogram from its data to the screen: Build computes a fresh context and makes the
// parts, Prepare lays the chart out, and Render draws it. The passes all run the engine through
// HistRunPhase on the chart's one context and are told apart by the header's passCode. Error codes
// go from the header into pending values, and a pending error makes Prepare and Render return at
// once. The dialogs work on the parts, which Build and CreateParts replace, so a part pointer must
// not be kept across either call.
HistogramChart* MakeHistogramChart(int32_t window, const char* name) {
    return scene::MakeChart<HistogramChart>(window, name);
}

HistogramChart::HistogramChart(render::ChartContextRec* context, int32_t window, const char* name)
    : Chart(render::ChartType::Histogram, window, context, name) {
    SetFamily(kHistogramFamily, 0);
}

HistogramChart::~HistogramChart() {
    // The parts go while the context still exists; after them the arrays that hang from its type
    // block are released.
    DestroyParts();
    if (render::ChartContextRec* c = GetContext(); c && c->typeBlock) HistFreeArrays(c->typeBlock->hist);
}

void HistogramChart::DestroyParts() {
    DeletePart(plot_);
    DeletePart(frequencyAxis_);
    DeletePart(intervalAxis_);
    DeletePart(annotations_);
    DeletePart(legend_);
    Chart::DestroyParts();
}

// Keeps the kind equal to the normal-curve switch, 0 without a plot. It has to run again after a
// step that may flip the switch or replace the plot.
void HistogramChart::SetSubfamilyFromCurve() { SetFamily(kHistogramFamily, plot_ ? plot_->GetShowNormalCurve() : 0); }

void HistogramChart::Compute(render::ChartContextRec& c) {
    HistInstallHooks();
    ClearForCompute(c, render::ChartType::Histogram);
    // Must follow the clear, which wipes the header apart from its chart-file flag.
    c.header->passCode = render::kPassCompute;
    HistRunPhase(c);
    c.options->frameState = render::kStateDrawn;
}

void HistogramChart::Build() {
    built_ = 0;
    Select(nullptr);
    const int32_t window = GetSegment();
    if (GetBuildMode() != 0) {
        render::SegClearChart(window);
        scene::WinUpdate(window);
    }
    render::ChartContextRec* old = GetContext();
    // The new context is made before anything is torn down. When that fails, the chart keeps its
    // old context and parts and only reports the memory error, though built_ is already 0 and the
    // selection gone.
    render::ChartContextRec* fresh = old ? FreshContextFrom(*old) : nullptr;
    if (!fresh) {
        SetPendingValueA(kHistErrorNoMemory);
        ApplyPendingValues();
        return;
    }
    // The order matters: the parts go first, the arrays are freed while the old type block can
    // still be reached, and only then does ReplaceContext hand back the old context to be freed.
    DestroyParts();
    if (old->typeBlock) HistFreeArrays(old->typeBlock->hist);
    render::ChartContextFree(ReplaceContext(fresh));
    render::SegOpenChart(window);
    // The charted variable is the first selected row alone.
    scene::DataItemList rows;
    ListRows(rows);
    if (const scene::DataItemRec* first = rows.At(0)) SelectSingleRow(first->id);
    ClearColumnSelection();
    ClearLayerSelection();
    Compute(*fresh);
    // A compute error stays pending, so a following Prepare and Render leave the chart undrawn.
    // The parts are made all the same.
    SetPendingValueA(fresh->header->errorCode);
    CreateParts();
    ThinIntervalLabels();
    SetSubfamilyFromCurve();
    render::SegCloseChart();
}

void HistogramChart::ThinIntervalLabels() {
    render::ChartContextRec* c = GetContext();
    if (c && c->typeBlock && c->histAxis) HistThinLabels(*c->histAxis, c->typeBlock->hist.intervalCount);
}

void HistogramChart::Prepare() {
    render::ChartContextRec* c = GetContext();
    if (!c || HasPendingValueA()) return;
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    if (frequencyAxis_) frequencyAxis_->SetFlag(0);
    c->options->textSizeFactor = render::WinGetScale(GetSegment());
    render::SegOpenChart(GetSegment());
    c->header->passCode = render::kPassPrepare;
    HistRunPhase(*c);
    render::SegCloseChart();
    // Render works only when it finds this code, so it is set once more after the engine has run.
    c->header->passCode = render::kPassPrepare;
    SetSubfamilyFromCurve();
}

void HistogramChart::Render() {
    render::ChartContextRec* c = GetContext();
    // A completed draw leaves kPassDraw behind, so a second Render needs a new Prepare before it.
    if (!c || HasPendingValueA() || c->header->passCode != render::kPassPrepare) return;
    render::ChartHeaderRec& h = *c->header;
    // An error of the prepare pass is kept: nothing is drawn over it.
    if (h.errorCode == 0) {
        h.noticeCode = 0;
        render::SegOpenChart(GetSegment());
        h.passCode = render::kPassDraw;
        HistRunPhase(*c);
        render::SegFinishChart(*c);
    }
    // Reached after a failed prepare as well, which is how that pass's error gets reported.
    SetPendingValueA(h.errorCode);
    SetPendingValueB(h.noticeCode);
    ApplyPendingValues();
}

void HistogramChart::Draw() {
    // Set before Prepare; ExportAttributes reads it to decide whether the chart still needs a
    // Prepare of its own.
    built_ = 1;
    scene::BusyGuard busy;
    Prepare();
    Render();
}

void HistogramChart::CreateParts() {
    // Clearing first lets this run again on a chart that has parts, as ImportAttributes does.
    // Without a context only the common parts come back.
    DestroyParts();
    Chart::CreateParts();
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    plot_ = new HistPlot(this);
    frequencyAxis_ = new scene::ScaleAxis(this, c->scaleAxis, 0, 0);
    if (frequencyAxis_) frequencyAxis_->SetStateFlag(2);
    intervalAxis_ = new HistIntervalAxis(this);
    annotations_ = new scene::AnnotationList(this);
    legend_ = new scene::Legend(this);
    SetSubfamilyFromCurve();
}

void HistogramChart::GetChildren(scene::ElementPtrList& list) {
    Chart::GetChildren(list);
    list.Add(plot_);
    list.Add(frequencyAxis_);
    list.Add(intervalAxis_);
    list.Add(annotations_);
    list.Add(legend_);
}

int16_t HistogramChart::SetBarLabelStyle(int16_t style) {
    if (!plot_ || style < 0 || style > 2) return 1;
    // Style 2 turns on both switches, style 1 the labels alone, and style 0 neither. The answer is
    // 1 even when the style was ignored.
    plot_->SetShowLabelBoxes(style == 2);
    plot_->SetShowBarLabels(style >= 1);
    return 1;
}

int16_t HistogramChart::GetBarLabelStyle() {
    if (!plot_) return 0;
    // Boxes are asked first, because style 2 has the label switch on too and would otherwise read
    // as 1.
    if (plot_->GetShowLabelBoxes()) return 2;
    return plot_->GetShowBarLabels() ? 1 : 0;
}

void HistogramChart::CyclePatterns() {
    if (plot_) plot_->SetBarColours(1, 0);
}

void HistogramChart::CycleColors() {
    if (plot_) plot_->SetBarColours(2, 1);
}

int16_t HistogramChart::EditLegend() {
    if (legend_) legend_->EditLegend();
    return 1;
}

int16_t HistogramChart::EditPlotOptions() { return plot_ ? plot_->EditPlotOptions() : 1; }
int16_t HistogramChart::EditSpacing() { return plot_ ? plot_->EditSpacing() : 1; }

int16_t HistogramChart::AskAxis() {
    scene::AxisChoiceDialogRequest request(GetChartWindow(), 1);
    // A cancelled dialog gives 0, which the callers' switches pass over; 1 means the frequency
    // axis and 2 the interval axis.
    if (scene::RunDialog(request) != 1) return 0;
    return request.choice;
}

int16_t HistogramChart::EditAxis() {
    // The selected element gets the first chance. The user is asked for an axis only when nothing
    // is selected or the selection did not handle the call.
    if (GetSelected() && Chart::EditAxis() == 1) return 1;
    switch (AskAxis()) {
        case 1:
            if (frequencyAxis_) frequencyAxis_->EditAxis();
            break;
        case 2:
            if (intervalAxis_) intervalAxis_->EditAxis();
            break;
        default: break;
    }
    return 1;
}

int16_t HistogramChart::EditReferenceLines() {
    if (GetSelected() && Chart::EditReferenceLines() == 1) return 1;
    switch (AskAxis()) {
        case 1:
            if (frequencyAxis_) frequencyAxis_->EditReferenceLines();
            break;
        case 2:
            if (intervalAxis_) intervalAxis_->EditReferenceLines();
            break;
        default: break;
    }
    return 1;
}

int16_t HistogramChart::EditAnnotations() {
    if (!annotations_) return 1;
    scene::AnnotationDlgItemList items;
    annotations_->ExportToDialog(items);
    // The local list is freed as soon as the request is built, so the edited items must be read
    // from request.items and not from here.
    scene::NamedRangeListDialogRequest request(GetChartWindow(), items, annotations_->IndexOf(GetSelected()));
    scene::FreeRecords(items);
    request.labelVariant = 1;
    // The ends of both axes go along as the request's ranges; a missing axis leaves that range as
    // the request set it up.
    if (frequencyAxis_) {
        request.yMin = frequencyAxis_->GetScaleMin();
        request.yMax = frequencyAxis_->GetScaleMax();
    }
    if (intervalAxis_) {
        request.xMin = intervalAxis_->GetLowEnd();
        request.xMax = intervalAxis_->GetHighEnd();
    }
    if (scene::RunDialog(request) != 1) return 1;
    SetChanged();
    annotations_->ImportFromDialog(request.items);
    Redraw();
    return 1;
}

}  // namespace charts::scatter
