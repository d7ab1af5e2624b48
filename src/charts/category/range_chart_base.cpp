// The base of the layer-group charts: build, draw, rebuild and the data selection.
#include "charts/category/range_chart_base_internal.h"

#include <cmath>
#include <optional>

#include "charts/category/category_chart.h"
#include "charts/category/pass_driver.h"
#include "charts/category/population_table.h"
#include "model/attr_set.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/window_hooks.h"
#include "scene/busy_guard.h"
#include "scene/category_axis.h"
#include "scene/chart_window_hooks.h"
#include "scene/data_spec_saver.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"

namespace charts::category {

using scene::DataItemList;
using scene::DataItemListList;
using scene::DataItemRec;

// A null answer covers an index out of range, an empty list and the placeholder alike, so callers
// need a single test before using the item.
const DataItemRec* FirstLayerItem(const DataItemListList& layers, int32_t k) {
    if (k < 0 || k >= layers.Count()) return nullptr;
    const DataItemList* list = layers.At(k);
    const DataItemRec* item = list ? list->At(0) : nullptr;
    return item == scene::DataItemPlaceholder() ? nullptr : item;
}

bool AppendListCopy(DataItemListList& out, const DataItemList& from) {
    DataItemList* list = out.AddList();
    if (!list) return false;
    list->Assign(from);
    return true;
}

// The upper limit is exclusive because 2147483647 has no exact float: it rounds to 2147483648,
// which would overflow the conversion. NaN and infinities are refused first.
bool SpacingFits(float v) { return std::isfinite(v) && v >= -2147483648.0f && v < 2147483648.0f; }

// Subtypes without an entry in the general table still get a usable kind: drop lines are drawn as
// a line chart, everything else as bars.
render::ChartType CategoryTypeOfSubtype(int16_t subtype) {
    const std::optional<render::ChartType> type = ChartTypeOfSubtype(subtype);
    if (type) return *type;
    return subtype == kSubtypeDropLines ? render::ChartType::Line : render::ChartType::Bars;
}

RangeChartBase::RangeChartBase(render::ChartContextRec* context, render::ChartType chartType, int32_t window,
                               const char* name)
    : CategoryAxisChart(context, chartType, window, name) {
    SetFamily(kRangeFamily, 0);
}

RangeChartBase::~RangeChartBase() {
    // The parts are deleted directly and not through DestroyAllParts, since a virtual call from a
    // destructor would not reach a derived class's version.
    DeletePart(plot_);
    DestroyParts();
}

void RangeChartBase::DestroyAllParts() {
    DeletePart(plot_);
    DestroyParts();
}

void RangeChartBase::CreateParts() {
    // Existing parts are dropped first, so calling this twice does not leave a second plot behind.
    // Without a context the chart gets no plot.
    DestroyAllParts();
    CategoryAxisChart::CreateParts();
    if (GetContext()) plot_ = MakePlot();
}

// The position of the plot in the list decides the pick order, so PlotFirst changes what is hit
// first where parts overlap.
void RangeChartBase::GetChildren(scene::ElementPtrList& list) {
    if (PlotFirst()) list.Add(plot_);
    CategoryAxisChart::GetChildren(list);
    if (!PlotFirst()) list.Add(plot_);
}

void RangeChartBase::StoreWindowScale() {
    if (render::ChartContextRec* c = GetContext()) c->options->textSizeFactor = render::WinGetScale(GetSegment());
}

void RangeChartBase::ArrangeLabels() {
    if (scene::CategoryAxis* axis = GetCategoryAxis()) axis->RefreshLabels();
}

void RangeChartBase::Build() {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    SetSelected(0);
    // The parts point into the records about to be replaced: they go first, with the selection.
    Select(nullptr);
    DestroyAllParts();
    const bool opened = StartBuild();
    // The kind is remembered before the context is renewed, because the fresh header has to be
    // given it before the compute pass runs.
    const render::ChartType kind = ChartType();
    PrepareBuildSelection();
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    // When no new context can be had, the compute is skipped and the parts are made from what the
    // context holds.
    if (RenewContext()) {
        c = GetContext();
        c->header->chartType = kind;
        c->options->optionsTag = 16;
        PassCategoryCompute(*c);
        c->options->frameState = 2;
    }
    // Renewing may have replaced the record, so the pointer is fetched again before the codes are
    // read.
    c = GetContext();
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    SetFamily(kRangeFamily, 0);
    SetGallerySubtype(GallerySubtype());
    CreateParts();
    ArrangeLabels();
    // Only a chart segment that this call opened is closed; one that was already open stays with
    // whoever opened it.
    if (opened) render::SegCloseChart();
    ApplyPendingValues();
}

// The codes are cleared for this pass and then handed on as pending values. Because a pending
// error blocks drawing, a failed compute is not followed by a draw over incomplete records.
void RangeChartBase::Draw() {
    render::ChartContextRec* c = GetContext();
    if (!c || HasPendingValueA()) return;
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    if (DrawSetsAxisFlag())
        if (scene::ScaleAxis* axis = GetScaleAxis()) axis->SetFlag(GetOrientation() != 0 ? 1 : 0);
    StoreWindowScale();
    scene::BusyGuard busy;
    const bool opened = render::SegOpenChart(GetSegment());
    PassCategoryPrepareDraw(*c);
    if (opened) render::SegFinishChart(*c);
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    ApplyPendingValues();
}

void RangeChartBase::Rebuild() {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    // The gallery subtype follows the new data (one group or several).
    SetGallerySubtype(GallerySubtype());
    // A missing scale axis is taken as the sign that the chart has no parts yet. The full build
    // then does all the work, and the steps below would only repeat it.
    if (!GetScaleAxis()) {
        Build();
        Draw();
        return;
    }
    SetSelected(0);
    Select(nullptr);
    StoreWindowScale();
    scene::BusyGuard busy;
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    // The parts point into the records the rebuild replaces.
    DestroyAllParts();
    const bool opened = render::SegOpenChart(GetSegment());
    PassCategoryRebuild(*c);
    if (opened) render::SegCloseChart();
    // A failed rebuild stays pending, and the draw then draws nothing.
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    Draw();
    // Parts are made after the draw and therefore refer to the records and segments of the new
    // state.
    CreateParts();
    ApplyPendingValues();
}

// Only the selection and the codes change here. The chart keeps its old picture until the caller
// builds or rebuilds it.
void RangeChartBase::ApplyLayerSelection(const DataItemListList& layers, const DataItemList& categories) {
    SetChanged();
    SetLayerGroups(layers);
    SetCategorySelection(categories);
    SetSelected(0);
    StoreWindowScale();
    if (render::ChartContextRec* c = GetContext()) {
        c->header->errorCode = 0;
        c->header->noticeCode = 0;
    }
}

bool RangeChartBase::TooManyToTranspose() {
    // The limit itself is still allowed: 400 categories can be swapped, 401 bring the message.
    if (GetCategoryCount() <= kMaxTransposedCategories) return false;
    render::WinShowMessage(GetChartWindow(), kTooManyToTransposeMessage);
    return true;
}

// The order matters. The groups are flattened to series before rows and columns swap, and the
// categories are chosen after it, since the swap gives the chart a different set of them. Only the
// first group dealt is kept.
void RangeChartBase::RegroupTransposed(int32_t groupSize) {
    GroupsToSeries();
    ToggleTranspose();
    SelectAllCategories();
    SeriesToGroups(groupSize);
    KeepFirstGroup();
}

void RangeChartBase::ApplyTransposed(const DataItemListList& layers, const DataItemList& categories,
                                     model::AttrSet& before, const model::AttrMask& mask) {
    ApplyLayerSelection(layers, categories);
    Build();
    // The attributes are exported again after the build, so the merge starts from those of the new
    // chart and brings in the earlier ones only where the mask allows. Importing comes before the
    // draw, so the picture shows them at once.
    model::AttrSet after;
    ExportAttributes(after);
    model::AttrSet::MergeMasked(after, before, mask);
    ImportAttributes(after);
    Draw();
    scene::WinUpdate(GetSegment());
}

int16_t RangeChartBase::TransposeThrough(int32_t groupSize, const LayerChoice& ask,
                                         const std::function<void(model::AttrMask& mask)>& mark) {
    scene::DataSpecSaver saver(*this);
    // The attributes must be exported before the regrouping, while they still describe the chart
    // as the user left it.
    model::AttrSet before;
    ExportAttributes(before);
    RegroupTransposed(groupSize);
    DataItemListList layers;
    DataItemList categories;
    // Any answer but 1 cancels. The second toggle undoes the one made in RegroupTransposed, and
    // the saver is told to put the data selection back when it goes out of scope.
    if (ask(layers, categories) != 1) {
        ToggleTranspose();
        saver.SetRestore(1);
        return 0;
    }
    model::AttrMask mask = model::AttrMask::Default();
    mark(mask);
    ApplyTransposed(layers, categories, before, mask);
    return 1;
}

void RangeChartBase::GetTitles(char (&legendTitle)[scene::kAxisTitleField], char (&axisTitle)[scene::kAxisTitleField]) {
    // Both titles are emptied first, so a chart without a legend or category axis gives empty
    // strings. The parameters are references to arrays, so sizeof gives the full field length and
    // not that of a pointer.
    legendTitle[0] = axisTitle[0] = '\0';
    if (scene::Legend* legend = GetLegend()) legend->GetTitle(legendTitle, sizeof legendTitle);
    if (scene::CategoryAxis* axis = GetCategoryAxis()) axis->TitleText().Get(axisTitle, sizeof axisTitle);
}

}  // namespace charts::category
