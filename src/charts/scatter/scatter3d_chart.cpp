// The chart class of the 3-D scatterplot.
#include "charts/scatter/scatter3d_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/scatter/scatter_records_internal.h"
#include "charts/plot3d/plot3d_view.h"
#include "charts/scatter/scatter3d_build.h"
#include "charts/scatter/scatter3d_draw_internal.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/window_hooks.h"
#include "scene/busy_guard.h"
#include "scene/chart_classes.h"
#include "scene/leaf_element.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "scene/text_element.h"

namespace charts::scatter {

namespace {

// Ties the elements of a 3-D scatterplot to the records of its chart context, and runs that
// context through its passes. A build swaps in a fresh context, computes it, sets the drawing
// defaults and then makes the axes, legend, plot, cube and tripod from addresses inside the new
// records. Option setters change fields of the type block and mark the matching state as to be
// drawn, which leaves the work to a later draw. Drawing runs the prepare pass and then the draw
// pass, and stops early on a header error. During a rotation the view is updated inside the
// existing plot segment, without those passes.
constexpr const char* kPlotSegment = "Plot/scat3d";
constexpr int32_t kCycle = 15;
constexpr int32_t kSymbols = 28;

// The group's style is read first and then written back, so the fields not named here, such as the
// marker size, keep their values. The meaning of a depends on markers: a symbol for markers, a
// line style for lines. For markers b is ignored.
void ApplyColours(scene::SelectionGroup* group, int16_t colour, int16_t a, int16_t b, bool markers) {
    if (!group) return;
    scene::StyleRec s;
    group->GetStyle(s);
    s.color = colour;
    if (markers) {
        s.markerSymbol = a;
    } else {
        s.lineStyle = a;
        s.lineWeight = b;
    }
    group->SetStyle(s);
}

// What a new chart shows before its file or the user says otherwise: spikes to the floor, which
// tie every marker to its place on the floor (the show-all flags stay as computed, so the legend
// keeps to the groups drawn), and no case labels, whose names over many points hide each other
// and the markers; the plot options turn them on.
void SetDrawingDefaults(render::ScatterTypeBlockRec& b) {
    b.spikeMode = kSpikesFloor;
    b.showSpikes = 1;
    b.linesState = render::kStateToDraw;
    if (b.showLabels != 0) {
        b.showLabels = 0;
        b.labelsState = render::kStateToDraw;
    }
}

}  // namespace

// ---- the group

Scatter3dGroup::Scatter3dGroup(scene::ChartElement* parent, render::ScatterTypeBlockRec* block, int32_t index)
    : CompositeElement(parent), block_(block), index_(index) {
    // The elements below are built on addresses inside this record, so index must lie within the
    // block's groups and the array must stay in place while they are in use.
    render::ScatterSubgroupRec& g = block->groups[index];
    firstLine_ = new scene::LineElement(&g.spikesKey, g.meanStyle, &g.markerState, this);
    // Both lines take the same style and state fields of the record and differ only in their key,
    // so a style change applies to the spikes and to the second line alike.
    secondLine_ = new scene::LineElement(&g.meanKey, g.meanStyle, &g.markerState, this);
    scene::ElementPtrList lines;
    lines.Add(firstLine_);
    lines.Add(secondLine_);
    lineGroup_ = new scene::SelectionGroup(this, lines);
    firstMarkers_ = new scene::MarkerElement(&g.markersKey, g.markerStyle, &g.markerState, &g.markerSymbol,
                                             &g.markerSize, &block->pointsState, &g.markersShown, this);
    secondMarkers_ = new scene::MarkerElement(&g.legendMarkerKey, g.markerStyle, &g.markerState, &g.markerSymbol,
                                              &g.markerSize, &block->pointsState, &g.markersShown, this);
    markerGroup_ = new scene::SelectionGroup(this);
    markerGroup_->Add(firstMarkers_);
    markerGroup_->Add(secondMarkers_);
}

Scatter3dGroup::~Scatter3dGroup() {
    delete firstMarkers_;
    delete secondLine_;
    delete secondMarkers_;
    delete firstLine_;
    if (lineGroup_) lineGroup_->GetMembers().ForEach(nullptr);
    if (markerGroup_) markerGroup_->GetMembers().ForEach(nullptr);
    delete lineGroup_;
    delete markerGroup_;
}

// Answers 0 unless the marker group is the selected element, so a selected line group opens no
// dialog. Otherwise the answer is 1, whatever the variables dialog returned.
int16_t Scatter3dGroup::Edit() {
    scene::Chart* chart = GetRootChart();
    if (!chart || chart->GetSelected() != markerGroup_) return 0;
    chart->EditVariables();
    return 1;
}

void Scatter3dGroup::GetChildren(scene::ElementPtrList& list) {
    list.Add(markerGroup_);
    list.Add(lineGroup_);
}

void Scatter3dGroup::GetLineStyle(scene::StyleRec& out) const { lineGroup_->GetStyle(out); }
void Scatter3dGroup::SetLineStyle(const scene::StyleRec& style) { lineGroup_->SetStyle(style); }
void Scatter3dGroup::GetMarkerStyle(scene::StyleRec& out) const { markerGroup_->GetStyle(out); }
void Scatter3dGroup::SetMarkerStyle(const scene::StyleRec& style) { markerGroup_->SetStyle(style); }

// ---- the plot

Scatter3dPlot::Scatter3dPlot(scene::ChartElement* parent, render::ScatterTypeBlockRec* block, bool control,
                             bool names)
    : CompositeElement(parent), block_(block), control_(control), names_(names) {
    // Without a block the plot stays empty, with null texts and no groups. That is why the text
    // accessors and GetChildren test their pointers.
    if (!block_) return;
    pointLabels_ = new scene::TextElement(&block_->labelsKey, &block_->labelTextStyle, &block_->labelsState, this);
    // The type block's second text: the key after its annotation text style.
    secondText_ = new scene::TextElement(&block_->legendKey, &block_->annotationTextStyle,
                                         &block_->annotationTextState, this);
    if (!block_->groups) return;
    // Group numbers and record numbers differ by one without a control variable. With four
    // records, a control variable gives groups on records 0 to 3; without one, Group(0) stands on
    // record 1 and there are three groups.
    for (int32_t i = control ? 0 : 1; i < block_->recordCount; ++i) groups_.Add(new Scatter3dGroup(this, block_, i));
}

Scatter3dPlot::~Scatter3dPlot() {
    groups_.DeleteAll();
    delete secondText_;
    delete pointLabels_;
}

void Scatter3dPlot::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    CompositeElement::ApplyStyleDefaults(defaults);
    // The cycle runs after the base class has passed the defaults down, so its colours, symbols
    // and line styles replace the ones the defaults gave the groups.
    if (defaults.useColours != 0) {
        CycleColors();
    } else {
        CyclePatterns();
    }
}

void Scatter3dPlot::GetLabelStyle(scene::StyleRec& out) const {
    if (pointLabels_) pointLabels_->GetStyle(out);
}

void Scatter3dPlot::SetLabelStyle(const scene::StyleRec& style) {
    if (pointLabels_) pointLabels_->SetStyle(style);
}

void Scatter3dPlot::ExportStyles(model::StyleRecList& list, bool markers) const {
    for (int32_t n = 0; n < GroupCount(); ++n) {
        auto* style = new model::StyleRec;
        if (markers) {
            Group(n)->GetMarkerStyle(*style);
        } else {
            Group(n)->GetLineStyle(*style);
        }
        // The iterator is set to the last item anew for each style, so every style lands behind
        // the one before and the list keeps the group order.
        model::StyleRecIter it(list);
        it.Last();
        it.InsertAfter(style);
    }
}

void Scatter3dPlot::ImportStyles(model::StyleRecList& list, bool markers) {
    model::StyleRecIter it(list);
    int32_t n = 0;
    // The shorter side ends the loop: surplus groups keep their style and surplus items are
    // ignored. Each group's own style is read before three fields are replaced, so the rest of it
    // survives the import.
    for (const model::StyleRec* item = it.First(); item && n < GroupCount(); item = it.Next(), ++n) {
        Scatter3dGroup& g = *Group(n);
        scene::StyleRec s;
        if (markers) {
            g.GetMarkerStyle(s);
            s.color = item->color, s.markerSymbol = item->markerSymbol, s.markerSize = item->markerSize;
            g.SetMarkerStyle(s);
        } else {
            g.GetLineStyle(s);
            s.color = item->color, s.lineStyle = item->lineStyle, s.lineWeight = item->lineWeight;
            g.SetLineStyle(s);
        }
    }
}

void Scatter3dPlot::GetChildren(scene::ElementPtrList& list) {
    if (secondText_) list.Add(secondText_);
    if (pointLabels_) list.Add(pointLabels_);
    scene::ElementPtrListIter it(groups_);
    for (scene::ChartElement* g = it.First(); g; g = it.Next()) list.Add(g);
}

Scatter3dGroup* Scatter3dPlot::Group(int32_t i) const {
    return i >= 0 && i < groups_.Count() ? static_cast<Scatter3dGroup*>(groups_.At(i)) : nullptr;
}

// The record stores the opposite sense: groupsMerged 0 means the subgroups are shown apart.
int16_t Scatter3dPlot::AreSubgroupsShown() const { return block_->groupsMerged == 0 ? 1 : 0; }

// Exactly one of the two flags is 1 afterwards. They follow from groupsMerged, so a caller that
// changes groupsMerged must do so before this call.
void Scatter3dPlot::SetShowAll() {
    const bool apart = AreSubgroupsShown() != 0;
    block_->fitWhole = apart ? 0 : 1;
    block_->meanWhole = apart ? 1 : 0;
}

void Scatter3dPlot::ShowSubgroups(int16_t flag) {
    // Any nonzero flag becomes 1 before the comparison; otherwise a 5 would look like a change
    // when the subgroups are already shown.
    flag = flag != 0 ? 1 : 0;
    if (flag == AreSubgroupsShown()) return;
    block_->groupsMerged = flag != 0 ? 0 : 1;
    // With spikes off the two flags can wait, because SetSpikeType sets them itself when it turns
    // a spike mode on.
    if (block_->spikeMode != 0) SetShowAll();
    block_->pointsState = render::kStateToDraw;
    if (flag == 0)
        if (scene::Chart* chart = GetRootChart()) chart->SetSelected(0);
}

int16_t Scatter3dPlot::ArePointLabelsShown() const { return static_cast<int16_t>(block_->showLabels); }

void Scatter3dPlot::ShowPointLabels(int16_t flag) {
    flag = flag != 0 ? 1 : 0;
    if (flag == ArePointLabelsShown()) return;
    block_->showLabels = flag;
    block_->labelsState = render::kStateToDraw;
}

// The dialog's numbers are not the record's modes, so this switch and the chain in SetSpikeType
// must stay inverse to each other. An unknown mode reads as 0, no spikes.
int16_t Scatter3dPlot::GetSpikeType() const {
    switch (block_->spikeMode) {
        case kSpikesFloor: return 1;
        case kSpikesOrigin: return 3;
        case kSpikesCentroid: return 2;
        default: return 0;
    }
}

void Scatter3dPlot::SetSpikeType(int16_t v) {
    // A value outside 1 to 3 means no spikes. The early return below leaves the lines' state alone
    // when the mode stays the same.
    const int32_t mode = v == 1 ? kSpikesFloor : v == 2 ? kSpikesCentroid : v == 3 ? kSpikesOrigin : kSpikesNone;
    if (mode == block_->spikeMode) return;
    block_->spikeMode = mode;
    block_->showSpikes = mode != 0 ? 1 : 0;
    if (mode != 0) SetShowAll();
    block_->linesState = render::kStateToDraw;
}

int16_t Scatter3dPlot::IsWeightAvailable() const { return block_->weightMode == 1 || block_->weightMode == 2; }

// Modes 0, 1 and 4 count as unweighted and all others as weighted. Mode 3 is therefore weighted
// although IsWeightAvailable denies it, and SetWeighted leaves it as it is; only modes 1 and 2 can
// be switched into each other.
int16_t Scatter3dPlot::IsWeighted() const {
    const int32_t w = block_->weightMode;
    return w == 0 || w == 1 || w == 4 ? 0 : 1;
}

void Scatter3dPlot::SetWeighted(int16_t flag) {
    if ((flag != 0 ? 1 : 0) == IsWeighted() || !IsWeightAvailable()) return;
    block_->weightMode = flag != 0 ? 2 : 1;
    block_->weightState = render::kStateToDraw;
}

// All groups get colour 1 and are told apart by shape. Group 5 gets symbol 5, line style 1 and
// weight 1; group 30 wraps to symbol 2, with line style 2 and weight 7.
void Scatter3dPlot::CyclePatterns() {
    for (int32_t n = 0; n < GroupCount(); ++n) {
        Scatter3dGroup* g = Group(n);
        ApplyColours(g->MarkerGroup(), 1, static_cast<int16_t>(n % kSymbols), 0, true);
        ApplyColours(g->LineGroup(), 1, static_cast<int16_t>(n % 4), static_cast<int16_t>(n / 4), false);
    }
}

void Scatter3dPlot::CycleColors() {
    // Cycles of up to 15 groups; without a control variable the first cycle starts at colour 2.
    int32_t k = control_ ? 1 : 2, r = 0;
    for (int32_t n = 0; n < GroupCount(); ++n) {
        Scatter3dGroup* g = Group(n);
        const int16_t colour = static_cast<int16_t>(k);
        ApplyColours(g->MarkerGroup(), colour, static_cast<int16_t>(r % kSymbols), 0, true);
        ApplyColours(g->LineGroup(), colour, static_cast<int16_t>(r % 4), static_cast<int16_t>(r / 4), false);
        // Symbol and line style change only when the colours wrap. With a control variable group
        // 14 has colour 15 and symbol 0, and group 15 has colour 1 and symbol 1. Starting at 2
        // without one makes up for the skipped record 0, so a given record gets the same colour in
        // both cases.
        if (++k > kCycle) k = 1, ++r;
    }
}

// ---- the chart

void RegisterScatter3dChartClass() {
    scene::RegisterChartClass(render::ChartType::Scatter3d, [](render::ChartType, int32_t window, const char* name) -> scene::Chart* {
        return scene::MakeChart<Scatter3dChart>(window, name);
    });
}

Scatter3dChart::Scatter3dChart(render::ChartContextRec* context, int32_t window, const char* name)
    : Chart(render::ChartType::Scatter3d, window, context, name) {
    SetFamily(kFamily, kSubfamily);
}

Scatter3dChart::~Scatter3dChart() {
    if (render::ChartContextRec* c = GetContext(); c && c->typeBlock) scatter::ScatterFreeSubgroups(c->typeBlock->scatter);
    ReleaseParts();
}

void Scatter3dChart::ReleaseParts() {
    DeletePart(legend_);
    for (scene::ScaleAxis*& a : axes_) DeletePart(a);
    DeletePart(plot_);
    if (cube_) cube_->GetMembers().ForEach(nullptr);  // the axes' own line elements
    DeletePart(cube_);
    // The tripod's lines are created in CreateParts and kept only in this group, so they are
    // deleted through it, unlike the cube's edges, which belong to the axes.
    if (tripod_) tripod_->DeleteMembers();
    DeletePart(tripod_);
    DestroyParts();
}

void Scatter3dChart::Compute() {
    render::ChartContextRec& c = *GetContext();
    // The matrix handle is saved across the clear and put back, since the compute pass needs it.
    // The chart type, options tag and pass code are likewise set only after the clear.
    const int32_t handle = c.dataMatrix;
    render::ChartContextClear(c);
    c.dataMatrix = handle;
    c.header->chartType = render::ChartType::Scatter3d;
    c.options->optionsTag = 16;
    c.header->passCode = render::kPassCompute;
    Plot3dScatterBuild(c);
    c.options->frameState = render::kStateDrawn;
}

void Scatter3dChart::LoadView() {
    const render::ChartOptionsRec& o = *GetContext()->options;
    angles_[0] = o.viewAngleX, angles_[1] = o.viewAngleY, angles_[2] = o.viewAngleZ;
    std::copy(o.viewMatrix, o.viewMatrix + 16, matrix_);
}

// Changes only the chart's own copy of the view. The options record, from which LoadView reads, is
// left alone; Rotate writes it separately.
void Scatter3dChart::KeepView(const int16_t* angles, const float* matrix) {
    for (int k = 0; k < 3; ++k) angles_[k] = angles[k];
    std::copy(matrix, matrix + 16, matrix_);
}

void Scatter3dChart::CreateParts() {
    // Releasing first lets this run again on a chart that already has parts.
    ReleaseParts();
    Chart::CreateParts();
    render::ChartContextRec& c = *GetContext();
    legend_ = new scene::Legend(this);
    // One separate bit per axis, in the order x, y, z.
    const int16_t ids[3] = {1, 2, 4};
    for (int k = 0; k < 3; ++k) {
        axes_[k] = new scene::ScaleAxis(this, &c.axes3d[k], 1, 1);
        axes_[k]->SetStateFlag(ids[k]);
    }
    // The first flag decides whether record 0 gets a group of its own. Without an extra record
    // both flags are false.
    plot_ = new Scatter3dPlot(this, &c.typeBlock->scatter, c.extra && c.extra->grouped != 0,
                              c.extra && c.extra->labelsAvailable != 0);
    cube_ = new scene::SelectionGroup(this);
    tripod_ = new scene::SelectionGroup(this);
    for (int k = 0; k < 3; ++k) {
        if (scene::LineElement* edge = axes_[k]->GetSecondLineElement()) cube_->Add(edge);
        render::ScaleAxisRec& a = c.axes3d[k];
        // The spin-axis lines belong to the chart: a group is never its members' parent, or
        // what a member forwards would come back to the group.
        tripod_->Add(new scene::LineElement(&a.key3d2, &a.auxstyle, &a.derivstate, this));
    }
    LoadView();
}

void Scatter3dChart::GetChildren(scene::ElementPtrList& list) {
    for (scene::ScaleAxis* a : axes_)
        if (a) list.Add(a);
    if (plot_) list.Add(plot_);
    if (legend_) list.Add(legend_);
    if (cube_) list.Add(cube_);
    if (tripod_) list.Add(tripod_);
    Chart::GetChildren(list);
}

void Scatter3dChart::Build() {
    // The selection is dropped first, because it may point to an element that is about to be
    // deleted.
    Select(nullptr);
    // Every build starts from fresh records: a new context over the same data matrix takes the
    // place of the old one, which goes with the arrays it holds (labels, titles, subgroups).
    render::ChartContextRec* old = GetContext();
    // If no new context can be had, the old one stays in use: only its subgroups are freed here,
    // and Compute clears it before the pass runs.
    if (render::ChartContextRec* fresh = render::ChartContextAlloc(old->dataMatrix)) {
        ReleaseParts();
        if (old->typeBlock) scatter::ScatterFreeSubgroups(old->typeBlock->scatter);
        // ReplaceContext hands back the context it displaced, and that one is freed. The old
        // pointer must not be used after this, so the reference below is fetched anew.
        render::ChartContextFree(ReplaceContext(fresh));
    } else if (old->typeBlock) {
        scatter::ScatterFreeSubgroups(old->typeBlock->scatter);
    }
    render::ChartContextRec& c = *GetContext();
    SetSelected(0);
    if (GetBuildMode() != 0) render::SegClearChart(GetSegment());
    render::SegOpenChart(GetSegment());
    Compute();
    // The defaults go in after the compute pass, which would otherwise overwrite them, and before
    // the parts are made. After an error the block is left as it is.
    if (c.header->errorCode == 0) SetDrawingDefaults(c.typeBlock->scatter);
    LoadView();
    SetPendingValueA(c.header->errorCode);
    SetFamily(kFamily, kSubfamily);
    CreateParts();
    render::SegCloseChart();
}

template <class Step>
void Scatter3dChart::WithPlotSegment(Step step) {
    // The step is skipped without notice when the chart segment does not open or holds no plot
    // segment yet. The inner scope ends before the chart segment is closed.
    if (render::SegOpenChart(GetSegment()) && gfx::SegmentExists(kPlotSegment)) {
        gfx::SegmentScope plot(kPlotSegment);
        step();
    }
    render::SegCloseChart();
}

void Scatter3dChart::Draw() {
    render::ChartContextRec& c = *GetContext();
    if (c.header->errorCode != 0) return;
    {
        scene::BusyGuard busy;
        render::SegOpenChart(GetSegment());
        // Text size follows both the window's scale and the chart's text share, and is set before
        // the prepare pass so that both passes see the same value.
        c.options->textSizeFactor = render::WinGetScale(GetSegment()) * TextShare();
        c.plotTextShare = TextShare();
        c.header->passCode = render::kPassPrepare;
        Plot3dScatterBuild(c);
        // The prepare pass can itself report an error, such as no case with three values. The draw
        // pass is then left out, but the chart is still finished and the code is passed on below.
        if (c.header->errorCode == 0) {
            c.header->passCode = render::kPassDraw;
            Plot3dScatterBuild(c);
        }
        render::SegFinishChart(c);
    }
    LoadView();
    WithPlotSegment([&] { plot3d::Plot3dViewUpdate(c, matrix_, rotating_); });
    SetSelected(1);
    // A redraw in the middle of a rotation has replaced the plot, so the rotation is started again
    // on the new segments.
    if (rotating_ != 0) WithPlotSegment([&] { plot3d::Plot3dViewBeginRotation(c, matrix_, rotating_); });
    SetPendingValueA(c.header->errorCode);
    SetPendingValueB(c.header->noticeCode);
    ApplyPendingValues();
}

void Scatter3dChart::BeginRotation() {
    SetSelected(0);
    // The user's axis update flag is saved here and forced to 1 while the chart turns; EndRotation
    // puts it back, so the two calls must come in pairs.
    savedAxisUpdate_ = GetAxisUpdateFlag();
    SetAxisUpdateFlag(1);
    rotating_ = 1;
    WithPlotSegment([&] {
        plot3d::Plot3dViewEnterRotatingState();
        plot3d::Plot3dViewBeginRotation(*GetContext(), matrix_, rotating_);
    });
    SetSelected(1);
}

void Scatter3dChart::Rotate(const int16_t* angles, const float* matrix) {
    KeepView(angles, matrix);
    // The view goes into the options record as well, so that a Draw during the rotation, which
    // calls LoadView, finds the current angles and matrix.
    render::ChartOptionsRec& o = *GetContext()->options;
    o.viewAngleX = angles[0], o.viewAngleY = angles[1], o.viewAngleZ = angles[2];
    std::copy(matrix, matrix + 16, o.viewMatrix);
    WithPlotSegment([&] { plot3d::Plot3dViewRotate(*GetContext(), matrix_, rotating_); });
    SetSelected(1);
}

void Scatter3dChart::EndRotation(const int16_t* angles, const float* matrix) {
    KeepView(angles, matrix);  // the options record keeps the last step's view
    SetAxisUpdateFlag(static_cast<int16_t>(savedAxisUpdate_));
    rotating_ = 0;
    WithPlotSegment([&] {
        plot3d::Plot3dViewLeaveRotatingState();
        plot3d::Plot3dViewEndRotation(*GetContext(), matrix_);
    });
    SetSelected(1);
}

int16_t Scatter3dChart::GetAxisUpdateFlag() { return static_cast<int16_t>(GetContext()->options->axisUpdateFlag); }

void Scatter3dChart::SetAxisUpdateFlag(int16_t flag) {
    if (flag == GetAxisUpdateFlag()) return;
    scene::BusyGuard busy;
    GetContext()->options->axisUpdateFlag = flag;
}

int16_t Scatter3dChart::Edit() {
    scene::ChartElement* selected = GetSelected();
    // The cube and the tripod have no dialog of their own here, so they lead to the plot options,
    // as does an empty selection.
    if (!selected || selected == cube_ || selected == tripod_) return EditPlotOptions();
    return selected->Edit();
}

int16_t Scatter3dChart::EditPlotOptions() { return plot_ ? plot_->EditPlotOptions() : 1; }

void Scatter3dChart::CyclePatterns() {
    if (plot_) plot_->CyclePatterns();
}

void Scatter3dChart::CycleColors() {
    if (plot_) plot_->CycleColors();
}

// The x axis answers for all three, which holds as long as the edges are switched through
// SetCubeType, where each axis gets the same code.
int32_t Scatter3dChart::GetCubeType() { return axes_[0] ? axes_[0]->IsSecondLineShown() : 0; }

void Scatter3dChart::SetCubeType(int32_t code) {
    for (scene::ScaleAxis* a : axes_)
        if (a) a->ShowSecondLine(code);
}

int16_t Scatter3dChart::GetViewState(Scatter3dViewRec& v) {
    v.spikeType = plot_ ? plot_->GetSpikeType() : 0;
    v.cubeType = static_cast<int16_t>(GetCubeType());
    v.axisUpdate = GetAxisUpdateFlag();
    // Fractions are cut toward zero: 29.9 becomes 29 and -29.9 becomes -29. The matrix is copied
    // in full, so it can be finer than the angles beside it.
    for (int k = 0; k < 3; ++k) v.angles[k] = static_cast<int16_t>(std::trunc(angles_[k]));
    std::copy(matrix_, matrix_ + 16, v.matrix);
    if (cube_) cube_->GetStyle(v.cubeStyle);
    return 1;
}

}  // namespace charts::scatter
