// The 3-D bar chart class.
#include "charts/category/bar3d_chart.h"
#include "charts/category/bar3d_conversions_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/category/bar3d_engine.h"
#include "charts/category/bar3d_parts_internal.h"
#include "charts/category/bar3d_view_internal.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/chart_errors.h"
#include "render/chart_segment.h"
#include "render/window_hooks.h"
#include "scene/busy_guard.h"
#include "scene/category_axis.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_window_hooks.h"
#include "scene/scale_axis.h"

namespace charts::category {

namespace {

using render::Bar3dFaceGroupRec;
using render::Bar3dTypeBlockRec;

// Runs a 3-D bar chart from data to screen and through rotation, editing and conversion to other
// chart types. Build clears the context, computes it again and then creates the axis and frame
// objects on the resulting records; Draw, Recompute and the rotation calls work on that context.
// Each stage opens the chart segment, does its work and closes it, and error and notice codes
// travel from the header into the pending values. The current view is held in angles_ and view_,
// which ApplyView puts on the plot block, so these have to be set before it is called.
constexpr const char* kBlockPath = "Plot/Block3d";
constexpr int16_t kCategoryFamily = 0;
constexpr int16_t kRangeFamily = 1;
constexpr int16_t kPieFamily = 3;
constexpr int16_t kThreedSubfamily = 3;
constexpr int16_t kRangeSubtype = 2;
constexpr int32_t kColourWord = 16;
constexpr int32_t kFramesDrawn = 2;
constexpr int32_t kReadDone = 6;
constexpr int32_t kFaceCycle = 15;

// The cycles count fill patterns with 0 solid and 1 hollow; the style records with 0 no fill and
// 1 solid: the two lowest codes change places.
int32_t StoredPattern(int32_t cycled) { return cycled == 0 ? 1 : cycled == 1 ? 0 : cycled; }

// Calls fn once per face group that has styles; counters inside fn start afresh for each group, so
// the groups get the same sequence.
template <class Fn>
void EachList(Bar3dTypeBlockRec& b, Fn fn) {
    for (Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides})
        if (g->styles) fn(g->styles, g->styleCount);
}

}  // namespace

// Several subtypes share one kind, which is why ChangeType passes the subtype along with it.
render::ChartType Bar3dKindOfSubtype(int16_t subtype) {
    using T = render::ChartType;
    switch (subtype) {
        case 2: return T::StackedBars;
        case 4: case 5: case 6: return T::Line;
        case 7: case 8: return T::Area;
        case 9: return T::Mixed;
        default: return T::Bars;  // 0, 1 and any other subtype
    }
}

// Walks the category and series cursors of the current matrix, which the caller has to select
// first, and stops at the first value that can be read and is not missing.
int32_t Bar3dCheckSelection() {
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    model::DmResetCategoryCursor();
    for (int32_t cat = model::DmNextCategory(); cat != -1; cat = model::DmNextCategory()) {
        // The series cursor is used up by the previous category and has to start again for each
        // one.
        model::DmResetSeriesCursor();
        for (int32_t var = model::DmNextSeries(); var != -1; var = model::DmNextSeries()) {
            double v = 0;
            if (model::DmGetValue(cat, var, &v) == kReadDone && v != missing) return 0;
        }
    }
    return kBar3dNoUsableData;
}

void Bar3dSetLabelStep(render::CategoryAxisRec& axis, int32_t count) {
    // A step of 0 or less counts as 1.
    const int32_t step = std::max(axis.labevery, 1);
    const int32_t thinned = render::CategoryLabelStep(count, step);
    if (thinned == step) {
        axis.labevery = 1;
        return;
    }
    axis.labevery = thinned;
    // The content is marked for recomputing only when the label mode really changes.
    if (axis.tickmode != scene::kLabelModeOff) {
        axis.tickmode = scene::kLabelModeOff;
        axis.tickcontent = render::kStateRecompute;
    }
}

// Indexes 1 to 4 read the spacing array and 5 the gap fraction, as whole percents; other indexes
// give 0.
int32_t Bar3dGetSpacing(const Bar3dTypeBlockRec& b, int32_t index) {
    if (index < 1 || index > 5) return 0;
    const float f = index == 5 ? b.gapFraction : b.spacing[index - 1];
    // The added 0.005 rounds to the nearest percent: 0.29 as a float lies just below 0.29 and
    // would otherwise be cut to 28.
    return static_cast<int32_t>((f + 0.005) * 100);
}

void Bar3dSetSpacing(Bar3dTypeBlockRec& b, int32_t index, int32_t value) {
    // The comparison is in whole percents, so setting 25 over a stored 0.254 changes nothing and
    // keeps the finer fraction.
    if (index < 1 || index > 5 || value == Bar3dGetSpacing(b, index)) return;
    const float f = static_cast<float>(value / 100.0);
    if (index == 5) {
        b.gapFraction = f;
        // The gap sets the data state to redraw, while the other four spacings set the setup
        // state.
        b.dataState = render::kStateToDraw;
    } else {
        b.spacing[index - 1] = f;
        b.setupState = render::kStateToDraw;
    }
}

void Bar3dCyclePatterns(Bar3dTypeBlockRec& b) {
    EachList(b, [](render::StyleItemRec* styles, int32_t count) {
        int32_t n = 0;
        // n runs ahead of i whenever the hollow pattern is skipped. The stored codes come out as
        // 1, 2, 3, 4, 5, 6, 7 and then start again at 1.
        for (int32_t i = 0; i < count; ++i, ++n) {
            if (n % 8 == 1) ++n;  // the hollow pattern is never dealt
            // Border colour 1: a default cycle hands out no background-coloured edges.
            styles[i].fillColor = 1, styles[i].color = 1, styles[i].fillPattern = StoredPattern(n % 8);
        }
    });
}

void Bar3dCycleColors(Bar3dTypeBlockRec& b) {
    EachList(b, [](render::StyleItemRec* styles, int32_t count) {
        // The first 14 faces get colours 2 to 15 in solid; the 15th starts the next round with
        // colour 1 and pattern 2, since pattern 1 is skipped. Later rounds use all 15 colours.
        int32_t r = 0, k = 2;  // the first cycle starts at colour 2
        for (int32_t i = 0; i < count; ++i) {
            if (k > kFaceCycle) {
                if (++r % 8 == 1) ++r;
                k = 1;
            }
            styles[i].fillColor = k++, styles[i].color = 1, styles[i].fillPattern = StoredPattern(r % 8);
        }
    });
}

Bar3dChartBase::Bar3dChartBase(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name)
    : scene::Chart(subtype, window, context, name) {}

Bar3dChartBase::~Bar3dChartBase() { ReleaseAxes(); }

// Runs repeatedly on one chart: before parts are created again, in the destructor of Bar3dChart
// and once more in the base destructor.
void Bar3dChartBase::ReleaseAxes() {
    DeletePart(valueAxis_);
    DeletePart(seriesAxis_);
    DeletePart(categoryAxis_);
    DestroyParts();
}

void Bar3dChartBase::CreateParts() {
    ReleaseAxes();
    scene::Chart::CreateParts();
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    // An axis object is created only where the context has its record, so any of the three
    // pointers can stay null.
    if (c->scaleAxis) valueAxis_ = new scene::ScaleAxis(this, c->scaleAxis, 1, 1);
    if (c->categoryAxis8) seriesAxis_ = new Bar3dLabelList(this, c->categoryAxis8);
    if (c->categoryAxis9) categoryAxis_ = scene::CategoryAxis::CategoryAxisOnRecord(this, c->categoryAxis9, 0);
}

void Bar3dChartBase::GetChildren(scene::ElementPtrList& list) {
    scene::Chart::GetChildren(list);
    list.Add(valueAxis_);
    list.Add(seriesAxis_);
    list.Add(categoryAxis_);
}

int16_t Bar3dChartBase::EditAxis() {
    // A result of 1 means the base class has already dealt with the request.
    if (scene::Chart::EditAxis() == 1) return 1;
    scene::AxisChoiceDialogRequest request(GetChartWindow(), 1);
    // Cancelling the dialog also returns 1, since the request counts as handled.
    if (scene::RunDialog(request) != 1) return 1;
    switch (request.choice) {
    case 1:
        if (valueAxis_) valueAxis_->EditAxis();
        break;
    case 2:
        if (seriesAxis_) seriesAxis_->EditAxis();
        break;
    case 4:
        if (categoryAxis_) categoryAxis_->EditAxis();
        break;
    default:
        break;
    }
    return 1;
}

Bar3dChart::Bar3dChart(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name)
    : Bar3dChartBase(context, subtype, window, name) {
    SetFamily(kCategoryFamily, kThreedSubfamily);
    if (context && context->header) {
        context->header->chartType = render::ChartType::Bars3d;
        context->header->rebuildFlag = 1;
    }
}

Bar3dChart::~Bar3dChart() {
    // The parts go while the block still has its memory. Left to the base destructor, the axes
    // would be released only after Bar3dBlockFree.
    DeletePart(frame_);
    ReleaseAxes();
    if (render::ChartContextRec* c = GetContext(); c && c->typeBlock) Bar3dBlockFree(c->typeBlock->bar3d);
}

void Bar3dChart::CreateParts() {
    DeletePart(frame_);
    Bar3dChartBase::CreateParts();
    if (GetContext() && GetContext()->typeBlock) frame_ = new Bar3dFrame(*this);
}

void Bar3dChart::GetChildren(scene::ElementPtrList& list) {
    Bar3dChartBase::GetChildren(list);
    list.Add(frame_);
}

int16_t Bar3dChart::EditPlotOptions() { return frame_ ? frame_->EditPlotOptions() : 0; }
int16_t Bar3dChart::EditSpacing() { return frame_ ? frame_->EditSpacing() : 0; }

// Does not check the context or its type block; both have to exist before any caller gets here.
Bar3dTypeBlockRec& Bar3dChart::Block() const { return GetContext()->typeBlock->bar3d; }

void Bar3dChart::Compute() {
    render::ChartContextRec& c = *GetContext();
    // ChartContextClear would wipe these three fields, so they are saved here and put back after
    // it.
    const int32_t matrix = c.dataMatrix, rebuild = c.header->rebuildFlag;
    const int32_t keep = c.header->keepAttributes;
    // The arrays have to be freed before the clear, which would lose the pointers to them.
    Bar3dChartArraysFree(c);
    render::ChartContextClear(c);
    c.dataMatrix = matrix;
    c.header->chartType = render::ChartType::Bars3d;
    c.header->rebuildFlag = rebuild;
    c.header->keepAttributes = keep;
    c.options->optionsTag = kColourWord;
    Plot3dBarCompute(c);
    c.options->frameState = kFramesDrawn;
}

void Bar3dChart::LoadView() {
    int16_t angles[3] = {};
    // The base version is named explicitly: a plain GetView call would reach this class's
    // override, which just returns the members to be loaded here.
    scene::Chart::GetView(angles, view_);
    for (int i = 0; i < 3; ++i) angles_[i] = angles[i];
}

void Bar3dChart::Build() {
    SetSelected(0);
    // A chart built on a window that showed another one starts from an empty chart segment.
    if (GetBuildMode() != 0) {
        render::SegClearChart(GetSegment());
        scene::WinUpdate(GetSegment());
    }
    render::ChartContextRec& c = *GetContext();
    c.header->rebuildFlag = 1;
    SetPendingValueA(0);
    SetPendingValueB(0);
    // The selection in cursor order, selected again.
    Bar3dListPair selected, rest;
    SplitSelection(selected, rest);
    {
        // The inner scope ends the data source before the computation starts.
        scene::MatrixDataSource source(c.dataMatrix);
        source.SetSeriesSelection(selected.series);
        source.SetCategorySelection(selected.categories);
    }
    c.header->errorCode = c.header->noticeCode = 0;
    // If the segment cannot be opened, the computation is skipped but the steps below still run.
    if (render::SegOpenChart(GetSegment())) {
        Compute();
        render::SegCloseChart();
    }
    LoadView();
    SetPendingValueA(c.header->errorCode);
    SetPendingValueB(c.header->noticeCode);
    // The parts are created after Compute, because they are built on the context records that it
    // clears and computes again.
    CreateParts();
    // The series labels run along the width and the category labels along the depth, so each axis
    // is thinned by its own count.
    if (c.categoryAxis8) Bar3dSetLabelStep(*c.categoryAxis8, Block().widthCount);
    if (c.categoryAxis9) Bar3dSetLabelStep(*c.categoryAxis9, Block().depthCount);
    ApplyPendingValues();
}

void Bar3dChart::ApplyView(int32_t rotating) {
    if (!render::SegOpenChart(GetSegment())) return;
    // Without a plot block, for instance before the first drawing, the view stays in the members
    // and nothing is applied.
    if (gfx::SegmentExists(kBlockPath)) {
        gfx::SegmentScope block(kBlockPath);
        Plot3dBarApplyView(*GetContext(), angles_[0], angles_[1], angles_[2], view_, rotating);
    }
    render::SegCloseChart();
}

void Bar3dChart::Draw() {
    // A pending error from Build or Recompute stops the drawing.
    if (HasPendingValueA()) return;
    render::ChartContextRec& c = *GetContext();
    c.header->errorCode = c.header->noticeCode = 0;
    c.options->textSizeFactor = render::WinGetScale(GetSegment()) * TextShare();
    c.plotTextShare = TextShare();
    {
        scene::BusyGuard busy;
        if (render::SegOpenChart(GetSegment())) {
            Plot3dBarDraw(c);
            render::SegFinishChart(c);
        }
    }
    // The segment is opened a second time because SegFinishChart ended the first pass. Hidden
    // surface removal keeps bars at the back from showing through those in front.
    if (render::SegOpenChart(GetSegment())) {
        if (gfx::SegmentExists(kBlockPath)) {
            gfx::SegmentScope block(kBlockPath);
            gfx::SetHeuristics("Hidden surfaces=on");
        }
        render::SegCloseChart();
    }
    // ApplyView reads angles_ and view_, so they are loaded first. Passing rotating_ keeps a
    // redraw during a rotation in rotation mode.
    LoadView();
    ApplyView(rotating_);
    SetPendingValueA(c.header->errorCode);
    SetPendingValueB(c.header->noticeCode);
    ApplyPendingValues();
}

// Unlike Build, this keeps the context and its selection and does not reload the view or thin the
// labels again.
void Bar3dChart::Recompute() {
    SetSelected(0);
    render::ChartContextRec& c = *GetContext();
    c.options->textSizeFactor = render::WinGetScale(GetSegment()) * TextShare();
    c.plotTextShare = TextShare();
    {
        scene::BusyGuard busy;
        c.header->errorCode = c.header->noticeCode = 0;
        if (render::SegOpenChart(GetSegment())) {
            Plot3dBarRecompute(c);
            render::SegCloseChart();
        }
        SetPendingValueA(c.header->errorCode);
        SetPendingValueB(c.header->noticeCode);
    }
    // The part objects are made anew so that they match the recomputed records.
    CreateParts();
    ApplyPendingValues();
}

void Bar3dChart::BeginRotation() {
    // The selection is taken off while the view changes and put back afterwards.
    SetSelected(0);
    // Stays 1 until EndRotation, so each step and any redraw in between uses rotation mode.
    rotating_ = 1;
    ApplyView(1);
    SetSelected(1);
    scene::WinUpdate(GetSegment());
}

// The matrix has to supply 16 floats. The step is stored in the chart for ApplyView and also in
// the options record.
void Bar3dChart::Rotate(const int16_t* angles, const float* matrix) {
    render::ChartOptionsRec& o = *GetContext()->options;
    for (int i = 0; i < 3; ++i) angles_[i] = angles[i];
    std::memcpy(view_, matrix, sizeof view_);
    o.viewAngleX = angles[0], o.viewAngleY = angles[1], o.viewAngleZ = angles[2];
    std::memcpy(o.viewMatrix, matrix, sizeof o.viewMatrix);
    ApplyView(rotating_);
    SetSelected(1);
}

void Bar3dChart::EndRotation(const int16_t* angles, const float* matrix) {
    // Only the chart's own copy of the view: the options record keeps the last step's.
    for (int i = 0; i < 3; ++i) angles_[i] = angles[i];
    std::memcpy(view_, matrix, sizeof view_);
    SetSelected(0);
    // Cleared before the final view is applied, so later drawings leave rotation mode too.
    rotating_ = 0;
    ApplyView(0);
    SetSelected(1);
    scene::WinUpdate(GetSegment());
}

// Answers from the chart's own copy, which after EndRotation can differ from the options record.
void Bar3dChart::GetView(int16_t angles[3], float matrix[16]) {
    for (int i = 0; i < 3; ++i) angles[i] = static_cast<int16_t>(angles_[i]);
    std::memcpy(matrix, view_, sizeof view_);
}

int16_t Bar3dChart::GetOriginLine(int16_t* flag, float* value) {
    // Either pointer may be null when the caller wants just the other value.
    if (flag) *flag = static_cast<int16_t>(Block().originFlag);
    if (value) *value = Block().origin;
    return 1;
}

void Bar3dChart::SetOriginLine(int16_t flag, float value) {
    Block().originFlag = flag, Block().origin = value;
    Block().setupState = render::kStateToDraw;
}

int16_t Bar3dChart::CanTranspose() {
    // The counts below refer to the current matrix, so this chart's matrix is selected first.
    // Transposing needs a category and at least two series.
    model::DmSetCurrentMatrixHandle(GetContext()->dataMatrix);
    return model::DmCategoryCount() > 0 && model::DmSeriesCount() >= 2 ? 1 : 0;
}

// Returns this chart itself when the type stays the same and null when there is no conversion, so
// a caller has to tell both from a new chart.
scene::Chart* Bar3dChart::ChangeType(int16_t family, int16_t subtype) {
    if (family == kCategoryFamily && subtype == kThreedSubfamily) return this;
    if (family == kCategoryFamily) return Bar3dToCategory(*this, Bar3dKindOfSubtype(subtype), subtype);
    if (family == kRangeFamily && subtype == kRangeSubtype) return Bar3dToType3(*this);
    if (family == kPieFamily) return Bar3dToPie(*this, subtype);
    return nullptr;
}

void Bar3dChart::CyclePatterns() { Bar3dCyclePatterns(Block()); }
void Bar3dChart::CycleColors() { Bar3dCycleColors(Block()); }

int16_t Bar3dChart::CheckData(int16_t subtype) {
    SetSubtype(subtype);
    // Bar3dCheckSelection walks the current matrix, so the chart's own has to be selected before
    // it.
    model::DmSetCurrentMatrixHandle(GetContext()->dataMatrix);
    const int32_t code = Bar3dCheckSelection();
    if (code != 0) {
        // Without usable data the message is shown and the chart is not rebuilt.
        render::ChartShowErrorMessage(GetSegment(), code);
        return 0;
    }
    Build();
    return 1;
}

// The cube type has no field of its own; it is held in the value axis record.
int32_t Bar3dChart::GetCubeType() const { return GetContext()->scaleAxis->qaxline2; }

void Bar3dChart::SetCubeType(int32_t type) {
    render::ScaleAxisRec& a = *GetContext()->scaleAxis;
    // Choosing the same type again neither redraws the axis nor marks the chart as changed.
    if (a.qaxline2 == type) return;
    a.qaxline2 = type;
    a.axlstate = render::kStateToDraw;
    // The edit is kept when the window closes.
    SetChanged();
}

}  // namespace charts::category
