// The scatterplot matrix chart: construction, compute, build and draw, parts and the axis dialog.
#include "charts/scatter/smatrix_chart_internal.h"

#include "charts/scatter/class_support_internal.h"
#include "charts/scatter/smatrix_builder_internal.h"
#include "render/chart_segment.h"
#include "render/chart_type.h"
#include "scene/axis_pair_node.h"
#include "scene/busy_guard.h"
#include "scene/chart_window_hooks.h"
#include "scene/scatter_dialog_requests.h"

namespace charts::scatter {

// Keeps the chart object in step with its context. The constructor gathers the variables into one
// selection, Build swaps in a fresh context, computes it and then creates the parts, and Draw runs
// the later passes on that same context. The parts and the axis dialog depend on the matrix block
// that TypeBlock finds in the current context, so the parts are destroyed before the block's
// arrays are freed and made again after the compute. Errors travel in the header's error code, and
// Draw does nothing while one is set.
ScatterMatrixChart* MakeScatterMatrixChart(int32_t window, const char* name) {
    return scene::MakeChart<ScatterMatrixChart>(window, name);
}

ScatterMatrixChart::ScatterMatrixChart(render::ChartContextRec* context, int32_t window, const char* name)
    : ScatterChartBase(context, render::ChartType::ScatterMatrix, window, name) {
    SetFamily(kScatterFamily, 2);
    scene::DataItemList columns, layers;
    ListColumns(columns);
    ListLayers(layers);
    for (int32_t i = 0; i < layers.Count(); ++i) {
        // A layer that is also a column is not filtered out here; ListMatrixVariables drops the
        // repeat by id when Build runs.
        auto* copy = new scene::DataItemRec(*layers.At(i));
        if (copy) columns.Append(copy);
    }
    SetColumnSelection(columns);
    ClearLayerSelection();
}

ScatterMatrixChart::~ScatterMatrixChart() {
    // The parts go first, because CreateParts gave the plot pointers into the panels that
    // SmatrixFree releases.
    DestroyParts();
    if (render::SmatrixTypeBlockRec* t = TypeBlock()) SmatrixFree(*t);
}

render::SmatrixTypeBlockRec* ScatterMatrixChart::TypeBlock() const {
    render::ChartContextRec* c = GetContext();
    return c && c->typeBlock ? &c->typeBlock->smatrix : nullptr;
}

void ScatterMatrixChart::DestroyParts() {
    ScatterChartBase::DestroyParts();
    DeletePart(axes_);
}

void ScatterMatrixChart::Compute(render::ChartContextRec& c) {
    ClearForCompute(c, render::ChartType::ScatterMatrix);
    // The draw pass leaves the grid empty unless kind is 1. With lowerHalf 0 each row runs to the
    // last column: of 4 variables, row 1 gets cells 0 to 3 instead of 0 to 1.
    c.typeBlock->smatrix.kind = 1;
    c.typeBlock->smatrix.lowerHalf = 0;
    c.header->passCode = render::kPassCompute;
    SmatrixRunPhase(c);
    c.options->frameState = render::kStateDrawn;
    c.typeBlock->smatrix.auxState2 = c.typeBlock->smatrix.nameState = render::kStateToDraw;
}

void ScatterMatrixChart::Build() {
    Select(nullptr);
    scene::BusyGuard busy;
    render::ChartContextRec* old = GetContext();
    // Made while the old context still exists; on failure nothing has been torn down, so the chart
    // keeps its old context and parts.
    render::ChartContextRec* fresh = old ? FreshContextFrom(*old) : nullptr;
    if (!fresh) {
        SetPendingValueA(kChartErrorNoMemory);
        ApplyPendingValues();
        return;
    }
    DestroyParts();
    if (old->typeBlock) SmatrixFree(old->typeBlock->smatrix);
    render::ChartContextFree(ReplaceContext(fresh));
    scene::DataItemList selected, other;
    ListMatrixVariables(selected, other);
    // Both selections get the same list, so the grid is square. The draw pass sets kind to 0 and
    // draws no panels when the row and column counts differ.
    SelectMatrixVariables(selected);
    const int32_t window = GetSegment();
    if (GetBuildMode() != 0) render::SegClearChart(window);
    scene::WinUpdate(window);
    render::SegOpenChart(window);
    Compute(*fresh);
    SetPendingValueA(fresh->header->errorCode);
    render::SegCloseChart();
    SetOrientation(0);
    SetFamily(kScatterFamily, 2);
    CreateParts();
}

void ScatterMatrixChart::Draw() {
    render::ChartContextRec* c = GetContext();
    if (!c || c->header->errorCode != 0) return;
    scene::BusyGuard busy;
    render::SegOpenChart(GetSegment());
    RunPrepareAndDraw(*c, GetSegment(), SmatrixRunPhase);
    render::SegFinishChart(*c);
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    ApplyPendingValues();
}

void ScatterMatrixChart::CreateParts() {
    DestroyParts();
    ScatterChartBase::CreateParts();
    render::SmatrixTypeBlockRec* t = TypeBlock();
    MakePlot();
    // A failed compute released the panels, whatever the counts still say.
    if (plot_ && t && t->panels) {
        for (int32_t i = 0; i < t->panelCount && i < t->panelBlockCount; ++i)
            if (t->panels[i]) plot_->BuildSubgroupElements(&t->panels[i]->scatter);
    }
    axes_ = new SmatrixAxes(this);
}

void ScatterMatrixChart::GetChildren(scene::ElementPtrList& list) {
    list.Add(axes_);
    ScatterChartBase::GetChildren(list);
}

int16_t ScatterMatrixChart::GetNamesShown() {
    const render::SmatrixTypeBlockRec* t = TypeBlock();
    return t && t->namesShown != 0 ? 1 : 0;
}

void ScatterMatrixChart::SetNamesShown(int16_t flag) {
    render::SmatrixTypeBlockRec* t = TypeBlock();
    const int32_t value = flag ? 1 : 0;
    if (!t || t->namesShown == value) return;
    // The value is already reduced to 0 or 1, so a flag of 5 on a chart that shows its names
    // counts as no change. Redrawing is left to the caller, as EditAxis does.
    t->namesShown = value;
    t->nameState = render::kStateRecompute;
}

namespace {

// The display flags of the axis dialog.
enum : int16_t {
    // Each is one bit of the request's flags; all ten together make 1023, which fits int16_t.
    kTitles = 1, kNames = 2, kXLine = 4, kXTicks = 8, kXGrid = 16, kYLine = 32, kYTicks = 64, kYGrid = 128,
    kXLabels = 256, kYLabels = 512
};

int16_t Flag(int16_t shown, int16_t bit) { return shown ? bit : 0; }

}  // namespace

int16_t ScatterMatrixChart::EditAxis() {
    if (!axes_ || axes_->Pairs().empty()) return 1;
    scene::SmatrixAxisDialogRequest request(GetChartWindow());
    scene::DataItemList selected, other;
    ListMatrixVariables(selected, other);
    const std::vector<scene::AxisPairNode*>& pairs = axes_->Pairs();
    for (size_t i = 0; i < pairs.size() && static_cast<int32_t>(i) < selected.Count(); ++i)
        request.axes.push_back(pairs[i]->CaptureSettings(selected.At(static_cast<int32_t>(i))->name));
    scene::AxisPairNode& first = *pairs.front();
    // The dialog has one set of flags for the whole matrix, read from the first pair. Accepting it
    // writes them to every pair, so pairs that differed become alike.
    request.flags = static_cast<int16_t>(
        Flag(first.IsXTitleShown(), kTitles) | Flag(GetNamesShown(), kNames) | Flag(first.IsXAxisLineShown(), kXLine) |
        Flag(first.IsXMajorTicksShown(), kXTicks) | Flag(first.IsXMajorGridShown(), kXGrid) |
        Flag(first.IsXLabelsShown(), kXLabels) | Flag(first.IsYAxisLineShown(), kYLine) |
        Flag(first.IsYMajorTicksShown(), kYTicks) | Flag(first.IsYMajorGridShown(), kYGrid) |
        Flag(first.IsYLabelsShown(), kYLabels));
    if (scene::RunDialog(request) != 1) return 1;
    SetChanged();
    SetNamesShown(request.HasFlag(kNames));
    for (size_t i = 0; i < pairs.size(); ++i) {
        scene::AxisPairNode& p = *pairs[i];
        p.ApplyToBothAxes(request.HasFlag(kTitles));
        p.ShowXAxisLine(request.HasFlag(kXLine));
        p.ShowXMajorTicks(request.HasFlag(kXTicks));
        p.ShowXMajorGrid(request.HasFlag(kXGrid));
        p.ShowXLabels(request.HasFlag(kXLabels));
        p.ShowYAxisLine(request.HasFlag(kYLine));
        p.ShowYMajorTicks(request.HasFlag(kYTicks));
        p.ShowYMajorGrid(request.HasFlag(kYGrid));
        p.ShowYLabels(request.HasFlag(kYLabels));
        // The settings of the single variable come after the shared flags. They were captured by
        // position, so entry i belongs to pair i; a pair without an entry gets the flags alone.
        if (i < request.axes.size() && request.axes[i]) p.RestoreSettings(*request.axes[i]);
    }
    Redraw();
    return 1;
}

}  // namespace charts::scatter
