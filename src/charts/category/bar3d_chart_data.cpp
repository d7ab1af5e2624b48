// The 3-D bar chart's data: the selection split and applied, the data check over lists, the
// variables dialog and the transposition with its attribute merge.
#include <cstring>

#include "charts/category/bar3d_chart.h"
#include "charts/category/bar3d_parts_internal.h"
#include "model/attr_mask.h"
#include "model/attr_set.h"
#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "render/chart_errors.h"
#include "scene/plot_dialog_requests.h"

namespace charts::category {

namespace {

// Reads and replaces the chart's choice of series and categories. A choice is split into selected
// and remaining items and tested for a cell that reads and is not missing; once it passes, it is
// written back to the chart, which is recomputed and drawn. The variables dialog keeps the
// attributes by a flag in the header, while the transposition recomputes with that flag cleared
// and then merges the earlier attributes back under a mask.
constexpr int32_t kReadDone = 6;

// The same series ids and kinds in the same order.
bool SameSeries(const scene::DataItemList& a, const scene::DataItemList& b) {
    if (a.Count() != b.Count()) return false;
    for (int32_t i = 0; i < a.Count(); ++i) {
        const scene::DataItemRec* x = a.At(i);
        const scene::DataItemRec* y = b.At(i);
        // Order counts: the same series listed in another order is a different selection. A null
        // item also makes the lists unequal.
        if (!x || !y || x->id != y->id || x->kind != y->kind) return false;
    }
    return true;
}

}  // namespace

int32_t Bar3dCheckItems(int32_t matrix, const scene::DataItemList& series, const scene::DataItemList& categories) {
    model::DmSetCurrentMatrixHandle(matrix);
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    // Stops at the first usable cell, so the whole grid is read only when nothing is usable. If
    // either list is empty no cell is read and the answer is 2015.
    for (int32_t c = 0; c < categories.Count(); ++c) {
        const scene::DataItemRec* cat = categories.At(c);
        for (int32_t s = 0; cat && s < series.Count(); ++s) {
            const scene::DataItemRec* var = series.At(s);
            double v = 0;
            if (var && model::DmGetValue(cat->id, var->id, &v) == kReadDone && v != missing) return 0;
        }
    }
    return kBar3dNoUsableData;
}

void Bar3dChart::SplitSelection(Bar3dListPair& selected, Bar3dListPair& rest) {
    SplitSeries(selected.series, rest.series);
    SplitCategories(selected.categories, rest.categories);
}

void Bar3dChart::ApplySelection(const Bar3dListPair& pair) {
    // Both lists are set before the one recompute, so the engine never counts new series against
    // old categories.
    SetSeriesSelection(pair.series);
    SetCategorySelection(pair.categories);
    Recompute();
}

int16_t Bar3dChart::EditVariables() {
    Bar3dListPair chosen, rest, before, beforeRest;
    SplitSelection(chosen, rest);
    // `chosen` is overwritten with the dialog's answer further down, so this second split keeps
    // the selection of before for the comparison.
    SplitSelection(before, beforeRest);
    scene::Bar3dVariablesRequest request(GetChartWindow());
    request.series.Assign(chosen.series);
    request.otherSeries.Assign(rest.series);
    request.categories.Assign(chosen.categories);
    request.otherCategories.Assign(rest.categories);
    if (SeriesAxis()) SeriesAxis()->TitleText().Get(request.seriesTitle, sizeof request.seriesTitle);
    if (CategoryAxisPart()) CategoryAxisPart()->TitleText().Get(request.categoryTitle, sizeof request.categoryTitle);
    if (scene::RunDialog(request) != 1) return 0;
    SetChanged();
    chosen.series.Assign(request.series);
    rest.series.Assign(request.otherSeries);
    chosen.categories.Assign(request.categories);
    rest.categories.Assign(request.otherCategories);
    if (SameSeries(chosen.series, before.series) &&
        scene::DataItemList::Equals(chosen.categories, before.categories) == 1)
        return 1;
    // The check takes the lists themselves and runs before they are applied, which is why a
    // refusal has nothing to undo.
    const int32_t code = Bar3dCheckItems(GetContext()->dataMatrix, chosen.series, chosen.categories);
    if (code != 0) {
        render::ChartShowErrorMessage(GetSegment(), code);
        return 1;
    }
    // The face styles, the origin and the label texts stay; only the counts follow the data.
    render::ChartHeaderRec& h = *GetContext()->header;
    // The engine's set-up reads this flag during the recompute, so it has to be raised before
    // ApplySelection. It is lowered right after, because it is meant for this recompute alone.
    h.keepAttributes = 1;
    ApplySelection(chosen);
    h.keepAttributes = 0;
    Draw();
    return 1;
}

int16_t Bar3dChart::Transpose() {
    if (CanTranspose() == 0) return 0;
    model::AttrSet before;
    // The export has to come before the toggle, while the axes still describe the old orientation.
    ExportAttributes(before);
    ToggleTranspose();
    Bar3dListPair selected, rest;
    SplitSelection(selected, rest);
    const int32_t code = Bar3dCheckItems(GetContext()->dataMatrix, selected.series, selected.categories);
    if (code != 0) {
        render::ChartShowErrorMessage(GetSegment(), code);
        // Up to here only the orientation was switched, so a second toggle is enough to bring the
        // old chart back.
        ToggleTranspose();
        return 1;
    }
    ApplyTransposed(selected, before);
    Draw();
    return 1;
}

void Bar3dChart::ApplyTransposed(const Bar3dListPair& pair, model::AttrSet& before) {
    SetSeriesSelection(pair.series);
    SetCategorySelection(pair.categories);
    // With the flag down the recompute takes titles and labels from the transposed data instead of
    // keeping those of the old orientation.
    GetContext()->header->keepAttributes = 0;
    Recompute();
    model::AttrSet after;
    ExportAttributes(after);
    using namespace model;
    AttrMask mask(1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    Bar3dMaskFloorAxis(mask.xAxisGroup);
    // The floor axes have exchanged their data, so an old title or label would land on the wrong
    // axis. Their text bits are therefore all cleared and only the shown parts and styles are
    // carried over. The value axis still measures the same numbers and keeps its title, range and
    // increment.
    mask.xAxisTextGroup.SetAll(0);
    mask.zAxisGroup.CopyBits(mask.xAxisGroup);
    mask.zAxisTextGroup.CopyBits(mask.xAxisTextGroup);
    Bar3dMaskValueAxis(mask.yAxisGroup);
    AttrGroupOnly(mask.yAxisTextGroup, {attr_axis_text::TITLECONTENTS, attr_axis_text::INCREMENTCONTENT,
                                        attr_axis_text::RANGECONTENT, attr_axis_text::LOGLINEAR});
    AttrGroupOnly(mask.barGroup, {attr_bar::INTERBARSPACE});
    AttrGroupOnly(mask.originLineGroup, {0, 1});
    mask.legendGroup.SetAll(0);
    AttrGroupAllBut(mask.frameGroup, {attr_frame::ANNOT, attr_frame::CATANNOT});
    AttrGroupOnly(mask.view3dGroup, {attr_view3d::CUBETYPE, attr_view3d::CUBEATTR});
    // `after` holds the fresh state of the transposed chart and receives the masked members of
    // `before`; it is then imported as a whole.
    AttrSet::MergeMasked(after, before, mask);
    SetChanged();
    ImportAttributes(after);
}

}  // namespace charts::category
