// The pie chart: construction, the compute, build and draw steps, its parts, and the variable
// choice with its check.
#include "charts/pie/pie_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/pie/pie_builder_internal.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "scene/busy_guard.h"
#include "scene/chart_window_hooks.h"
#include "scene/dialog_runner.h"

namespace charts::pie {

// Keeps the chart's context, its plot part and the pie builder in step. Build puts a fresh context
// in place of the old one, runs the compute pass on it and then creates the parts; Draw runs the
// builder on the context already there, first to prepare and then to draw. The two share their
// outcome through the chart's pending values. A new choice of variable goes through
// PieCheckSelection before it is applied: EditVariables marks what changed and redraws, while
// Respecify and CheckData build anew.
PieChart* MakePieChart(int16_t subtype, int32_t window, const char* name) {
    return scene::MakeChart<PieChart>(subtype, window, name);
}

PieChart::PieChart(render::ChartContextRec* context, int16_t subtype, int32_t window, const char* name)
    : Chart(subtype, window, context, name) {
    SetFamily(GetFamily(), subtype);
}

PieChart::~PieChart() {
    // The plot works on the context's pie record, so it goes before the arrays of that record are
    // freed.
    DeletePart(plot_);
    if (render::ChartContextRec* c = GetContext(); c && c->typeBlock)
        PieFreeArrays(c->typeBlock->pie, 0, nullptr, 0, nullptr);
}

void PieChart::Compute(render::ChartContextRec& c) {
    // The colour and font tables are the chart's, not the computation's: they survive the clear.
    int32_t colours[16];
    std::copy(c.options->colorTable, c.options->colorTable + 16, colours);
    const util::FontTableHead fonts = c.options->fontTable;
    render::ChartContextClear(c);
    std::copy(colours, colours + 16, c.options->colorTable);
    c.options->fontTable = fonts;
    // These fields are set after the clear, which would otherwise wipe them; passCode tells
    // PieBuild which pass to run.
    c.header->chartType = render::ChartType::Pie;
    c.options->optionsTag = kPieColourMode;
    c.header->passCode = render::kPassCompute;
    model::DmSetCurrentMatrixHandle(c.dataMatrix);
    PieBuild(c);
}

void PieChart::Build() {
    // Done while the parts still exist, so that the selection does not refer to an element deleted
    // further down.
    ForgetSelectionWithin(this);
    const int32_t window = GetSegment();
    if (GetBuildMode() != 0) {
        render::SegClearChart(window);
        scene::WinUpdate(window);
    }
    render::SegOpenChart(window);
    render::ChartContextRec* old = GetContext();
    // A chart without a context takes the same path as a failed allocation, since fresh is null in
    // both cases.
    render::ChartContextRec* fresh = old ? render::ChartContextAlloc(old->dataMatrix) : nullptr;
    if (!fresh) {
        // Without a new context the old one stays, so the chart keeps what it showed.
        SetPendingValueA(kPieErrorNoMemory);
        ApplyPendingValues();
        render::SegCloseChart();
        return;
    }
    fresh->dataMatrix = old->dataMatrix;
    fresh->header->rebuildFlag = old->header->rebuildFlag;
    // The chart's colours and fonts move to the new context; a chart that has none yet takes the
    // default colours and font.
    std::copy(old->options->colorTable, old->options->colorTable + 16, fresh->options->colorTable);
    // Swapped rather than copied, so that the old context no longer holds the chart's fonts when
    // it is freed.
    std::swap(fresh->options->fontTable, old->options->fontTable);
    // Only a table of 16 zeros counts as having no colours; one entry other than 0 keeps the whole
    // table as it is.
    if (std::all_of(fresh->options->colorTable, fresh->options->colorTable + 16, [](int32_t v) { return v == 0; }))
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, fresh->options->colorTable);
    render::FontTableFindOrAddDefault(&fresh->options->fontTable);

    // The parts are bound to the old records: they go first.
    DeletePart(plot_);
    DestroyParts();
    if (old->typeBlock) PieFreeArrays(old->typeBlock->pie, 0, nullptr, 0, nullptr);
    // ReplaceContext hands back the old context to be freed; old must not be used after this line.
    render::ChartContextFree(ReplaceContext(fresh));

    scene::DataItemList series, otherSeries, categories, otherCategories;
    SplitSeries(series, otherSeries);
    SplitCategories(categories, otherCategories);
    // The source has to carry the selected series and categories before Compute runs, and it lives
    // until the end of Build.
    scene::MatrixDataSource source(fresh->dataMatrix);
    source.SetSeriesSelection(series);
    source.SetCategorySelection(categories);

    Compute(*fresh);
    SetPendingValueA(fresh->header->errorCode);
    SetPieSubtype(GetSubtype());
    // The parts can only be made now, because they bind to the records of the new context. They
    // are made even when the compute pass reported an error.
    CreateParts();
    render::SegCloseChart();
    // A failed build draws nothing: its error is shown now, once.
    ApplyPendingValues();
}

void PieChart::Draw() {
    scene::BusyGuard busy;
    render::ChartContextRec* c = GetContext();
    // An error still pending from a build or an earlier drawing stops the drawing before its codes
    // are reset.
    if (!c || HasPendingValueA()) return;
    render::ChartHeaderRec& h = *c->header;
    h.errorCode = 0;
    h.noticeCode = 0;
    // Read again for each drawing, so that the text follows the window's present scale.
    c->options->textSizeFactor = render::WinGetScale(GetSegment());
    model::DmSetCurrentMatrixHandle(c->dataMatrix);
    render::SegOpenChart(GetSegment());
    h.passCode = render::kPassPrepare;
    PieBuild(*c);
    // The draw pass relies on what the prepare pass worked out, so an error there skips it. The
    // segment is closed either way.
    if (h.errorCode == 0) {
        h.passCode = render::kPassDraw;
        PieBuild(*c);
    }
    render::SegCloseChart();
    SetPendingValueA(h.errorCode);
    SetPendingValueB(h.noticeCode);
    ApplyPendingValues();
}

void PieChart::CreateParts() {
    DeletePart(plot_);
    Chart::CreateParts();
    plot_ = new PiePlot(this);
    if (!plot_ || GetSubtype() != kPieSubtypeExploded) return;
    plot_->ExplodeAll(1);
    // Build has already run the compute pass when the slices are exploded here, so the data is
    // marked for the builder to take up again in the next pass.
    if (PieTypeBlockRec* b = plot_->GetPieRecord()) b->data_state = render::kStateRecompute;
}

void PieChart::GetChildren(scene::ElementPtrList& list) {
    Chart::GetChildren(list);
    list.Add(plot_);
}

// These calls are passed on to the plot; while there is none, the two that return a value answer 0
// and the others do nothing.
int16_t PieChart::EditPlotOptions() { return plot_ ? plot_->EditPlotOptions() : 0; }
int16_t PieChart::ExplodeSelected(int16_t flag) { return plot_ ? plot_->ExplodeSelected(flag) : 0; }
void PieChart::CyclePatterns() {
    if (plot_) plot_->CyclePatterns();
}
void PieChart::CycleColors() {
    if (plot_) plot_->CycleColors();
}

void PieChart::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    CompositeElement::ApplyStyleDefaults(defaults);
    // The frame can only be flipped here, so it is flipped just when its state differs from the
    // default: shown 1 against a default of 0 toggles once, 1 against 1 leaves it alone.
    if (IsOuterFrameShown() != util::ElemFlagBit5(defaults)) ToggleOuterFrame();
    if (GetOptionFlag() != util::ElemFlagBit6(defaults)) ToggleOptionFlag();
}

// ---- the variable choice

int32_t PieCheckSelection(int32_t matrixHandle, const scene::DataItemRec& series,
                          const scene::DataItemList& categories) {
    // DmGetValue takes no matrix argument and reads the current one, so the matrix has to be
    // chosen first.
    model::DmSetCurrentMatrixHandle(matrixHandle);
    double missing = 0;
    const bool haveMissing = model::DmGetSystemMissing(&missing) != 0;
    bool positive = false, negative = false;
    for (const util::ListNodeRec* n = categories.FirstNode(); n; n = n->next) {
        const auto* category = static_cast<const scene::DataItemRec*>(n->element);
        double value = 0;
        if (model::DmGetValue(category->id, series.id, &value) != 6) continue;
        // A zero has no sign and gives no slice, so it neither helps nor spoils the choice. With
        // 5, 0 and -2 the 5 sets positive, the 0 is passed over and the -2 ends the loop with
        // 4000.
        if (!std::isfinite(value) || (haveMissing && value == missing) || value == 0) continue;
        positive = positive || value > 0;
        negative = negative || value < 0;
        if (positive && negative) return kPieCheckMixedSigns;
    }
    // Values of one sign are accepted even when all are negative: -3 and -1 give 0. An empty
    // category list gives 4001.
    return positive || negative ? 0 : kPieCheckNoValue;
}

int16_t PieChart::AcceptChoice(const scene::DataItemRec& series, const scene::DataItemList& categories) {
    const int32_t code = PieCheckSelection(GetMatrixHandle(), series, categories);
    if (code == 0) return 1;
    render::ChartShowErrorMessage(GetSegment(), code);
    return 0;
}

namespace {

void AppendCopy(scene::DataItemList& list, const scene::DataItemRec* item) {
    if (!item) return;
    // The list receives a record of its own, so that the dialog's lists and the chart's lists
    // share none.
    auto* copy = new scene::DataItemRec(*item);
    if (copy) list.Append(copy);
}

// The skip counts positions from the front: with skip 1, a list of A, B, C adds B and C.
void AppendAllCopies(scene::DataItemList& list, const scene::DataItemList& from, int32_t skip) {
    int32_t index = 0;
    for (const util::ListNodeRec* n = from.FirstNode(); n; n = n->next, ++index)
        if (index >= skip) AppendCopy(list, static_cast<const scene::DataItemRec*>(n->element));
}

}  // namespace

int16_t PieChart::EditVariables() {
    scene::DataItemList series, otherSeries, categories, otherCategories;
    SplitSeries(series, otherSeries);
    SplitCategories(categories, otherCategories);
    scene::VariableListDialogRequest request(GetChartWindow());
    // The dialog shows one series as chosen. With A and B selected and C not, A goes into the
    // first list, and B and C are offered as the others.
    AppendCopy(request.firstList, series.At(0));
    AppendAllCopies(request.otherSeries, series, 1);
    AppendAllCopies(request.otherSeries, otherSeries, 0);
    request.categories.Assign(categories);
    request.otherCategories.Assign(otherCategories);
    if (scene::RunDialog(request) != 1) return 0;
    const scene::DataItemRec* chosen = request.FirstOfFirstList();
    if (!chosen) return 0;
    // A chart that had no series selected counts as changed.
    const bool seriesChanged = !series.At(0) || series.At(0)->id != chosen->id;
    const bool categoriesChanged = scene::DataItemList::Equals(request.categories, categories) == 0;
    if (!seriesChanged && !categoriesChanged) return 0;
    // The check comes before anything is applied, so a refused choice leaves the selection and the
    // drawing as they were.
    if (!AcceptChoice(*chosen, request.categories)) return 0;
    PieTypeBlockRec* b = plot_ ? plot_->GetPieRecord() : nullptr;
    // Each change marks only its own state: another series the data, other categories the
    // grouping. The builder passes in Draw find these marks.
    if (seriesChanged) {
        SelectSingleSeries(chosen->id);
        if (b) b->data_state = render::kStateRecompute;
    }
    if (categoriesChanged) {
        SetCategorySelection(request.categories);
        if (b) b->grouping.grouping_state = render::kStateRecompute;
    }
    SetChanged();
    Draw();
    return 1;
}

int16_t PieChart::Respecify(int16_t subtype) {
    // Set before Build, where CreateParts reads the subtype to decide whether the slices are
    // exploded.
    SetPieSubtype(subtype);
    scene::DataItemList series, otherSeries, categories, otherCategories;
    SplitSeries(series, otherSeries);
    SplitCategories(categories, otherCategories);
    scene::VariableListDialogRequest request(GetChartWindow());
    if (series.Count() < 2) {
        request.firstList.Assign(series);
    } else {
        AppendCopy(request.firstList, series.At(0));
        AppendAllCopies(request.otherSeries, series, 1);
    }
    AppendAllCopies(request.otherSeries, otherSeries, 0);
    request.categories.Assign(categories);
    request.otherCategories.Assign(otherCategories);
    if (scene::RunDialog(request) != 1) return 0;
    const scene::DataItemRec* chosen = request.FirstOfFirstList();
    if (!chosen || !AcceptChoice(*chosen, request.categories)) return 0;
    // Build reads the selection back from the chart, so both parts of the choice are stored first.
    // Unlike in EditVariables, an unchanged choice is built too.
    SelectSingleSeries(chosen->id);
    SetCategorySelection(request.categories);
    Build();
    return 1;
}

int16_t PieChart::CheckData(int16_t subtype) {
    SetPieSubtype(subtype);
    scene::DataItemList series, otherSeries, categories, otherCategories;
    SplitSeries(series, otherSeries);
    SplitCategories(categories, otherCategories);
    const scene::DataItemRec* first = series.At(0);
    // With no series selected there is nothing to read, which is reported like a series without
    // usable values.
    const int32_t code = first ? PieCheckSelection(GetMatrixHandle(), *first, categories) : kPieCheckNoValue;
    if (code != 0) {
        render::ChartShowErrorMessage(GetSegment(), code);
        return 0;
    }
    Build();
    return 1;
}

}  // namespace charts::pie
