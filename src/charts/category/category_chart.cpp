// The category chart: build, draw, plot options and the window's questions.
#include "charts/category/category_chart.h"
#include "scene/chart_classes.h"

#include <algorithm>

#include "charts/category/category_plot_internal.h"
#include "charts/category/pass_driver.h"
#include "charts/category/population_table.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/window_hooks.h"
#include "scene/busy_guard.h"
#include "scene/category_axis.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_window_hooks.h"
#include "scene/scale_axis.h"
#include "util/code_tables.h"
#include "util/font_table.h"

namespace charts::category {

namespace {

// Item kinds of a series: how the mixed chart draws it.
constexpr int16_t kItemBars = 0, kItemLine = 1, kItemArea = 2;

}  // namespace

// Several subtypes fold into one chart type, as one bar and many bars both give Bars. An empty
// result makes UpdateGalleryItem leave the type in the header as it is, which is what happens for
// lines with drop lines.
std::optional<render::ChartType> ChartTypeOfSubtype(int16_t subtype) {
    using T = render::ChartType;
    switch (subtype) {
        case kSubtypeOneBar: case kSubtypeBars: return T::Bars;
        case kSubtypeStackedBars: return T::StackedBars;
        case kSubtypeOneLine: case kSubtypeLines: return T::Line;
        case kSubtypeOneArea: case kSubtypeAreas: return T::Area;
        case kSubtypeMixed: return T::Mixed;
        default: return std::nullopt;  // the 3-D bars, the drop lines and any other number
    }
}

// The parts are not made here but in CreateParts, which needs the context records; this is why the
// methods below test plot_ before they use it.
CategoryChart::CategoryChart(render::ChartContextRec* context, render::ChartType type, int32_t window, const char* name)
    : CategoryAxisChart(context, type, window, name) {
    SetFamily(0, 0);
}

CategoryChart::~CategoryChart() {
    DestroyOwnParts();
    DestroyParts();
}

// Called again by CreateParts after Build has already called it, so a deleted part must leave an
// empty pointer behind.
void CategoryChart::DestroyOwnParts() {
    DeletePart(plot_);
    DeletePart(derivedAxis_);
}

void CategoryChart::CreateParts() {
    // Removing the old parts first lets this be called again without leaking them.
    DestroyOwnParts();
    CategoryAxisChart::CreateParts();
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    plot_ = new CategoryPlot(this);
    // Puts this chart's own kind of axis in place of the scale axis the base class holds, over the
    // same record.
    ReplaceScaleAxis(new scene::ScaleAxisKind1(this, c->scaleAxis));
    // The derived axis uses the second record of axes3d, the one PopDrawBody draws or releases.
    // Without that array the axis is made with a null record.
    derivedAxis_ = new scene::ScaleAxisKind1(this, c->axes3d ? c->axes3d + 1 : nullptr);
    UpdatePlotOptions();
}

void CategoryChart::GetChildren(scene::ElementPtrList& list) {
    CategoryAxisChart::GetChildren(list);
    list.Add(plot_);
    list.Add(derivedAxis_);
}

// ---- building and drawing

void CategoryChart::SetSeriesKindsOfType(render::ChartType type) {
    scene::DataItemList series, rest;
    SplitSeries(series, rest);
    using T = render::ChartType;
    // The types are listed out without a default, so a compiler that checks switches over enums
    // can point to a newly added type.
    switch (type) {
        case T::Line: case T::ProjectedLine:
            series.SetKinds(kItemLine);
            break;
        case T::Area:
            series.SetKinds(kItemArea);
            break;
        case T::Bars: case T::StackedBars:
            series.SetKinds(kItemBars);
            break;
        case T::Type2: case T::PairedLines: case T::Type4: case T::Type8:
        case T::RangeBars: case T::Type10: case T::Histogram: case T::Pie:
        case T::Type13: case T::Scatterplot: case T::Type15: case T::Type16:
        case T::Type17: case T::Type18: case T::Type19: case T::Bars3d:
        case T::Type21: case T::ScatterMatrix: case T::Boxplot: case T::Type24:
        case T::Type25: case T::Mixed: case T::Scatter3d:
            break;  // mixed: each series keeps its kind
    }
    // The kinds were changed in a local list and take effect in the chart only when the list is
    // set back. The items in rest are left alone.
    SetSeriesSelection(series);
    KeepSelectedCategories();
}

void CategoryChart::ResetAndCompute(render::ChartType type) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    // A fresh context for the same data matrix; the chart's colours and fonts go with it. Without
    // memory the old records stay and the chart is not drawn.
    if (!RenewContext()) return;
    // RenewContext replaces the records, so the pointer taken above is stale and must be fetched
    // again.
    c = GetContext();
    // The type goes into the fresh header before the compute pass, which works from these records.
    c->header->chartType = type;
    c->options->optionsTag = 16;
    PassCategoryCompute(*c);
    c->options->frameState = 2;
}

void CategoryChart::ThinCategoryLabels() {
    scene::CategoryAxis* axis = GetCategoryAxis();
    if (!axis) return;
    // A step the user chose (other than 1) is kept as it is; the axis thins a step of 1.
    if (axis->LabelInterval().Get() <= 1) axis->RefreshLabels();
}

void CategoryChart::Build() {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    // The steps below depend on their order: old parts go, series kinds are set, the context is
    // renewed and computed, and only then are new parts made over the new records.
    SetSelected(0);
    // The parts point into the records about to be cleared: they go first, with the selection.
    Select(nullptr);
    DestroyOwnParts();
    DestroyParts();
    // Remembers whether the chart segment was opened here, so that it is closed at the end only in
    // that case.
    const bool opened = StartBuild();
    render::ChartType type = ChartType();
    // A type that is not a category or line type is built as Mixed, which lets each series keep
    // its own kind.
    if (!render::IsCategoryLineType(type)) type = render::ChartType::Mixed;
    SetSeriesKindsOfType(type);
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    ResetAndCompute(type);
    // The context may have been replaced in ResetAndCompute, so the codes must be read from the
    // current one.
    c = GetContext();
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    CreateParts();
    // Needs the category axis, which exists only after CreateParts.
    ThinCategoryLabels();
    UpdatePlotOptions();
    if (opened) render::SegCloseChart();
    ApplyPendingValues();
}

void CategoryChart::Draw() {
    render::ChartContextRec* c = GetContext();
    // An error code still pending from an earlier build or draw blocks drawing, so a chart that
    // failed to compute is not drawn from incomplete records.
    if (!c || HasPendingValueA()) return;
    // The rules come before the drawing pass because they can change the scale type and the origin
    // line that the pass reads.
    EnforceStackingRules();
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    if (scene::ScaleAxis* axis = GetScaleAxis()) axis->SetFlag(GetOrientation() != 0 ? 1 : 0);
    scene::BusyGuard busy;
    const bool opened = render::SegOpenChart(GetSegment());
    PassCategoryPrepareDraw(*c);
    // Finishing matches a successful open; if the segment was not opened here, it is not finished
    // here either.
    if (opened) render::SegFinishChart(*c);
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    UpdatePlotOptions();
    ApplyPendingValues();
}

// ---- plot options

void CategoryChart::EnforceStackingRules() {
    if (!plot_) return;
    // Comes first because the two rules below ask whether the plot is stacked, and a chart without
    // bars must not trigger them on that ground.
    if (CountBarSeries() == 0) plot_->SetStacked(0);
    // Stacked bars, or more than one area, put the scale back to option 0.
    if (plot_->IsStacked() || CountAreaSeries() > 1)
        if (scene::ScaleAxis* axis = GetScaleAxis()) axis->SetScaleType(util::AxisOptionToStored(0));
    // A stacked plot has no origin line, which agrees with GetOriginLine refusing one for several
    // stacked bars.
    if (plot_->IsStacked()) SetOriginLine(0, 0.0f);
}

void CategoryChart::UpdatePlotOptions() {
    const int32_t bars = CountBarSeries(), lines = CountLineSeries(), areas = CountAreaSeries();
    if (plot_) {
        const auto setBoth = [this](int16_t flag) {
            plot_->SetScaleToPercent(flag);
            plot_->SetPercentMirror(flag);
        };
        // The rules run in order and the last one reads what the first has set. Three bar series
        // with one of the two flags on end with both on; adding a line turns both off. With one
        // bar series and two areas the flags are cleared first, so the last test finds nothing to
        // switch on.
        if (bars == 1 || areas == 1) setBoth(0);
        if (lines > 0)
            setBoth(0);
        else if ((bars > 0 || areas > 0) && (plot_->IsScaledToPercent() || plot_->IsPercentMirror()))
            setBoth(1);
    }
    UpdateGalleryItem(plot_ ? plot_->IsStacked() : 0, plot_ ? plot_->IsDropLineShown() : 0);
}

// Picks the subtype from the mix of series, stores it and brings the header's chart type into
// line. Three bar series with a stack request of 1 give stacked bars, while two bar series and a
// line pass none of the tests and stay mixed. A chart without series falls into the bar branch.
// The answer is the number of bar series.
int32_t CategoryChart::UpdateGalleryItem(int16_t stackRequest, int16_t dropLines) {
    const int32_t series = CountSeries(), bars = CountBarSeries(), lines = CountLineSeries(),
                  areas = CountAreaSeries();
    int16_t subtype = kSubtypeMixed;
    if (lines == 0 && areas == 0)
        subtype = series == 1 ? kSubtypeOneBar : stackRequest == 1 ? kSubtypeStackedBars : kSubtypeBars;
    else if (lines == 0 && bars == 0)
        subtype = series == 1 ? kSubtypeOneArea : kSubtypeAreas;
    else if (bars == 0 && areas == 0)
        subtype = series == 1 ? kSubtypeOneLine : dropLines ? kSubtypeDropLines : kSubtypeLines;
    SetGallerySubtype(subtype);
    const std::optional<render::ChartType> type = ChartTypeOfSubtype(subtype);
    render::ChartContextRec* c = GetContext();
    // Subtypes without a chart type of their own leave the header unchanged.
    if (type && c && c->header) c->header->chartType = *type;
    return bars;
}

int16_t CategoryChart::EditPlotOptions() {
    // A single bar or area series without lines has no options to edit, so the call answers 1
    // without opening a dialog.
    if (CountBarSeries() < 2 && CountLineSeries() == 0 && CountAreaSeries() < 2) return 1;
    return plot_ ? plot_->EditPlotOptions() : 1;
}

// ---- axes

int16_t CategoryChart::EditAxis() {
    scene::ChartElement* selected = GetSelected();
    scene::CategoryAxis* categoryAxis = GetCategoryAxis();
    // A selected axis is edited directly. The user is asked which one only when nothing is
    // selected or the selection lies outside the three axes.
    if (selected) {
        if (categoryAxis && selected->IsWithin(categoryAxis)) return categoryAxis->EditAxis();
        if (GetScaleAxis() && selected->IsWithin(GetScaleAxis())) return EditScaleAxes(0);
        if (derivedAxis_ && selected->IsWithin(derivedAxis_)) return EditScaleAxes(1);
    }
    switch (AskAxis(2)) {
    case 1: return EditScaleAxes(0);
    case 2: return categoryAxis ? categoryAxis->EditAxis() : 1;
    default: return 1;  // cancel, and answer 4, do nothing
    }
}

int16_t CategoryChart::EditScaleAxes(int16_t which) {
    scene::ScaleAxis* axis = GetScaleAxis();
    if (!axis) return 1;
    scene::ScaleAxisDialogRec scale;
    axis->GetCategoryScaleRecord(scale);
    scale.orientationChoice = GetOrientation() == 0 ? 1 : 0;
    // This field carries the flag of the derived axis, whatever its name says; it is read back
    // from the dialog below and given to SetDerivedAxisShown.
    scale.orientationChangeable = IsOrientationFixed();
    scale.callerFlag = which;
    scene::DerivedScaleRec derived;
    if (derivedAxis_) derivedAxis_->GetDerivedScaleRecord(derived);
    scene::ScaleAxisDialogRequest request(GetChartWindow(), scale, &derived);
    // Any answer other than 1 leaves the chart untouched. Both ways return 1, so the caller cannot
    // tell a cancel from a change.
    if (scene::RunDialog(request) != 1) return 1;
    SetChanged();
    axis->ApplyScaleDialog(request.scale);
    SetDerivedAxisShown(request.scale.orientationChangeable);
    if (derivedAxis_) derivedAxis_->ApplyCategoryScaleRecord(&request.derived);
    Redraw();
    return 1;
}

void CategoryChart::SetDerivedAxisShown(int16_t flag) {
    render::CategoryTypeBlockRec* b = TypeBlock();
    // An unchanged flag returns before the block state is touched, so confirming the dialog
    // without a change does not mark the block.
    if (!b || flag == IsOrientationFixed()) return;
    b->derivedAxisFlag = flag;
    b->blockState = 3;
}

// Reads the derived axis flag, the same field SetDerivedAxisShown writes; without a type block it
// answers 0.
int16_t CategoryChart::IsOrientationFixed() {
    const render::CategoryTypeBlockRec* b = TypeBlock();
    return b ? static_cast<int16_t>(b->derivedAxisFlag) : 0;
}

// ---- forwarded to the plot

int16_t CategoryChart::SetInterpolationAll(int16_t choice) { return plot_ ? plot_->SetInterpolationAll(choice) : 0; }
// Without a plot the setters in this group answer 0 and the getters -1.
int16_t CategoryChart::SetBarEffect(int16_t choice) { return plot_ ? plot_->SetBarEffect(choice) : 0; }
int16_t CategoryChart::GetBarEffect() { return plot_ ? plot_->GetBarEffect() : -1; }
int16_t CategoryChart::SetBarLabelStyle(int16_t style) { return plot_ ? plot_->SetBarLabelStyle(style) : 0; }
int16_t CategoryChart::GetBarLabelStyle() { return plot_ ? plot_->GetBarLabelStyle() : -1; }
int16_t CategoryChart::SetBarDepth(int32_t depth) { return plot_ ? plot_->SetBarDepth(depth) : 0; }
int32_t CategoryChart::GetBarDepth() { return plot_ ? plot_->GetBarDepth() : -1; }
int16_t CategoryChart::SetMarkersShownAll(int16_t flag) { return plot_ ? plot_->SetMarkersShownAll(flag) : 0; }
int16_t CategoryChart::EditSpacing() { return plot_ ? plot_->EditSpacing() : 0; }

void CategoryChart::CyclePatterns() {
    if (plot_) plot_->CyclePatterns();
}

void CategoryChart::CycleColors() {
    if (plot_) plot_->CycleColors();
}

// ---- the window's questions

int16_t CategoryChart::CanTranspose() { return GetCategoryCount() >= 2 && CountSeries() >= 2 ? 1 : 0; }

int16_t CategoryChart::HasLineParts() { return CountLineSeries() > 0 || CountAreaSeries() > 0 ? 1 : 0; }

int16_t CategoryChart::CanSetLineOption() { return CountLineSeries() > 0 ? 1 : 0; }

// Needs a chart with lines or areas and no bars. UpdatePlotOptions clears both percent flags once
// there is a line, so after it has run only areas can give 1.
int16_t CategoryChart::TestChartOption() {
    if (!plot_ || CountBarSeries() != 0 || !HasLineParts()) return 0;
    return plot_->IsScaledToPercent() || plot_->IsPercentMirror() ? 1 : 0;
}

int16_t CategoryChart::GetOriginLine(int16_t* flag, float* value) {
    // Both outputs are optional and are filled even when the answer is 0, so a caller can show the
    // values while the option is unavailable.
    if (flag) *flag = plot_ ? plot_->IsOriginLineShown() : 0;
    if (value) *value = plot_ ? plot_->GetOriginValue() : 0.0f;
    if (!plot_) return 0;
    const int32_t bars = CountBarSeries();
    // An origin line needs at least one bar series. Three stacked series give 0, while a single
    // one passes even when marked stacked; scaling to percent then rules it out as well.
    if (bars == 0 || (plot_->IsStacked() && bars > 1)) return 0;
    return plot_->IsScaledToPercent() || plot_->IsPercentMirror() ? 0 : 1;
}

void CategoryChart::SetOriginLine(int16_t flag, float value) {
    if (!plot_) return;
    plot_->ShowOriginLine(flag);
    plot_->SetOriginValue(value);
}

void RegisterCategoryChartClasses() {
    for (int32_t n = 0; n < render::kChartTypeCount; ++n) {
        // The result is used without a test, so each number below kChartTypeCount must convert to
        // a chart type.
        const render::ChartType type = *render::ChartTypeFromInt(n);
        if (!render::IsCategoryLineType(type)) continue;
        // One factory serves each registered type; the type comes in as an argument, so the
        // function captures nothing.
        scene::RegisterChartClass(type, [](render::ChartType t, int32_t window, const char* name) -> scene::Chart* {
            return scene::MakeChart<CategoryChart>(t, window, name);
        });
    }
}

}  // namespace charts::category
