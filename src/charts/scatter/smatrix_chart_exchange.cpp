// The scatterplot matrix's variables, type changes, take-over, attribute export and import and
// its exchange records.
#include "charts/scatter/class_support_internal.h"
#include "charts/scatter/scatter3d_target_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/scatter_family_internal.h"
#include "charts/scatter/smatrix_chart_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_errors.h"
#include "scene/axis.h"
#include "scene/data_spec_saver.h"
#include "scene/scatter_dialog_requests.h"

namespace charts::scatter {

using model::AttrChange;

namespace {

// Decides which variables the matrix shows and carries its choices and attributes into other
// charts and records. The row and column selections are read as one list without repeats by id;
// the variables dialog edits that list, and a conversion cuts it down to one row, one column and
// one layer before the new chart is made. A selection saver brackets both paths, so that a refusal
// can bring back the selection that was there before. Export and import mirror each other: each
// handles the axes and diagonal names here and leaves the rest to the base class, and export then
// narrows the mask to what a matrix can offer.
bool Listed(const scene::DataItemList& list, int16_t id) {
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.At(i)->id == id) return true;
    return false;
}

}  // namespace

void ScatterMatrixChart::ListMatrixVariables(scene::DataItemList& selected, scene::DataItemList& other) {
    ListRows(selected);
    scene::DataItemList columns;
    ListColumns(columns);
    // The list grows while it is searched, so a column that repeats goes in once. Rows A, B with
    // columns B, C give A, B, C, and of the variables A to D only D is left for the other list.
    for (int32_t i = 0; i < columns.Count(); ++i)
        if (!Listed(selected, columns.At(i)->id)) AppendItemCopy(selected, columns.At(i));
    scene::DataItemList all;
    ListVariables(all);
    for (int32_t i = 0; i < all.Count(); ++i)
        if (!Listed(selected, all.At(i)->id)) AppendItemCopy(other, all.At(i));
}

void ScatterMatrixChart::SelectMatrixVariables(const scene::DataItemList& list) {
    SetRowSelection(list);
    SetColumnSelection(list);
}

void ScatterMatrixChart::ReduceSelection() {
    scene::DataItemList rows;
    // Read before the clears below empty the selection. Of A, B, C, D, A becomes the row, B the
    // column and C the layer, and D is dropped; with two variables there is no layer.
    ListRows(rows);
    ClearRowSelection();
    ClearColumnSelection();
    ClearLayerSelection();
    if (rows.At(0)) SelectSingleRow(rows.At(0)->id);
    if (rows.At(1)) SelectSingleColumn(rows.At(1)->id);
    if (rows.At(2)) SelectSingleLayer(rows.At(2)->id);
}

int16_t ScatterMatrixChart::EditVariables() {
    scene::DataSpecSaver saver(*this, 1);
    scene::SmatrixVariablesDialogRequest request(GetChartWindow());
    ListMatrixVariables(request.chosen, request.available);
    scene::DataItemList old;
    // The dialog edits the chosen list in place, so a copy is kept to tell whether anything
    // changed.
    old.Assign(request.chosen);
    VariableNameInto(*this, GetControlVariable(), request.controlVariable);
    request.hasName = VariableNameInto(*this, GetNameVariable(), request.nameVariable);
    if (scene::RunDialog(request) != 1) return 0;
    // An unchanged list ends here only when the axes exist. A chart that has no parts yet goes on
    // to be built, even if the proposed list was accepted as it stood.
    if (scene::DataItemList::Equals(request.chosen, old) == 1 && axes_) return 0;
    bool anyCase = false;
    // One pair with a common case is enough, and the search stops at the first; 4 variables give
    // at most 6 pairs to try. With fewer than two variables there is no pair, so the same test
    // refuses them.
    for (int32_t i = 0; i < request.chosen.Count() && !anyCase; ++i)
        for (int32_t j = i + 1; j < request.chosen.Count() && !anyCase; ++j)
            anyCase = HaveCommonCase(*this, request.chosen.At(i)->id, request.chosen.At(j)->id) == 1;
    if (!anyCase) {
        render::ChartShowErrorMessage(GetSegment(), kErrorNoCommonCase);
        return 0;
    }
    // Every refusal is behind this point, so the saver is told to let the new selection stand.
    saver.SetRestore(0);
    SetChanged();
    SelectMatrixVariables(request.chosen);
    // Without a plot there are no attributes to carry over, so a plain build is enough.
    if (!plot_) {
        Build();
        return 1;
    }
    RebuildCarrying(*this, static_cast<int>(AttrChange::ScatterMatrixRespecify));
    return 1;
}

// Answers this chart when only its variables changed, a new chart that the caller then holds after
// a conversion, and null when the change was refused or the family is not handled.
scene::Chart* ScatterMatrixChart::ChangeType(int16_t family, int16_t subfamily) {
    scene::DataSpecSaver saver(*this);
    scene::Chart* made = nullptr;
    AttrChange change = AttrChange::ScatterMatrixToScatter0;
    if (family == kScatterFamily && subfamily == 2) {
        if (EditVariables() == 1) return this;
        saver.SetRestore(1);
        return nullptr;
    }
    if (family == kScatterFamily && subfamily == 3) {
        ReduceSelection();
        made = MakeScatter3dFor(*this);
        change = AttrChange::ScatterMatrixToScatter3d;
    } else if (family == kScatterFamily && (subfamily == 0 || subfamily == 1)) {
        ReduceSelection();
        made = NewScatterChartFor(*this);
        // Subfamily 1 is reached through the new scatterplot's own type change, subfamily 0
        // through its variables dialog. If either is refused, the new chart is deleted here and
        // the selection restored below.
        const bool ok = made && (subfamily == 1 ? made->ChangeType(kScatterFamily, 1) != nullptr
                                                : made->EditVariables() != 0);
        if (!ok) {
            delete made;
            made = nullptr;
        }
        change = subfamily == 1 ? AttrChange::ScatterMatrixToScatter1 : AttrChange::ScatterMatrixToScatter0;
    } else if (family == kHistogramFamily) {
        ReduceSelection();
        made = NewHistogramChartFor(*this);
        if (made && made->EditVariables() != 1) {
            delete made;
            made = nullptr;
        }
        if (made) made->ChangeType(kHistogramFamily, subfamily);
        change = AttrChange::ScatterMatrixToHist;
    }
    if (!made) {
        saver.SetRestore(1);
        return nullptr;
    }
    CarryAttributes(*this, *made, static_cast<int>(change));
    return made;
}

void ScatterMatrixChart::TakeOverAttributes(scene::ChartExchange& source, int16_t flag) {
    TakeOverAttrSets(source, flag, model::AttrTakeOverTarget::ScatterMatrix);
}

void ScatterMatrixChart::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    set.family = kScatterFamily;
    set.subtype = 2;
    if (axes_) {
        AxisBlockFromSmatrixAxes(set.axes[0], axes_->XGroup());
        AxisBlockFromSmatrixAxes(set.axes[1], axes_->YGroup());
        if (axes_->NameGroup()) axes_->NameGroup()->GetStyle(set.diagonalStyle);
    }
    // The names-shown flag travels in this word of the diagonal style; ImportAttributes reads it
    // back from there.
    set.diagonalStyle.callerWord = GetNamesShown();
    ScatterChartBase::ExportAttributes(set);

    // The mask is narrowed after the base's export, so that these limits have the last word.
    AttrMask& m = set.mask;
    AttrGroupOnly(m.xAxisGroup, {attr_axis::SHOWAXISLINE, attr_axis::SHOWLABELS, attr_axis::SHOWTITLE,
                                 attr_axis::SHOWMAJORTICK, attr_axis::SHOWMAJORGRID, attr_axis::AXISLINEATTR,
                                 attr_axis::LABELATTR, attr_axis::TITLEATTR, attr_axis::MAJORTICKATTR,
                                 attr_axis::MAJORGRIDATTR});
    m.xAxisTextGroup.SetAll(0);
    // The y groups are copied from the x groups, so any change to the x groups must stand above
    // these lines.
    m.yAxisGroup.CopyBits(m.xAxisGroup);
    m.yAxisTextGroup.CopyBits(m.xAxisTextGroup);
    // Everything is switched on first; the subgroup test below then takes the legend items out
    // again, so the order matters.
    m.legendGroup.SetAll(1);
    AttrGroupAllBut(m.frameGroup, {attr_frame::INNER, attr_frame::ANNOT, attr_frame::CATANNOT, attr_frame::VERTICALCHART});
    AttrGroupAllBut(m.scatterGroup, {attr_scatter::RSQUARE, attr_scatter::RSQUAREATTR});
    const bool subgroups = plot_ && plot_->HasSubgroups();
    set.hasSubgroups = subgroups ? 1 : 0;
    if (!subgroups) {
        AttrGroupClear(m.scatterGroup, {attr_scatter::SHOWSUBPOP, attr_scatter::FITSUBPOP, attr_scatter::YMEANSUBPOP});
        AttrGroupClear(m.legendGroup, {attr_legend::LEGENDITEM, attr_legend::LEGENDITEMATTR});
    }
    if (!plot_ || !plot_->IsWeightingAvailable()) m.frameGroup.Set(attr_frame::WEIGHT, 0);
    if (GetNameVariable() == -1) AttrGroupClear(m.scatterGroup, {attr_scatter::POINTNAME, attr_scatter::SHOWPOINTNAMES});
    m.view3dGroup.SetAll(0);
    m.histGroup.SetAll(0);
    m.barGroup.SetAll(0);
}

void ScatterMatrixChart::ImportAttributes(model::AttrSet& set) {
    if (axes_) {
        model::AxisBlockToSmatrixAxes(set.axes[0], axes_->XGroup());
        model::AxisBlockToSmatrixAxes(set.axes[1], axes_->YGroup());
        if (axes_->NameGroup()) axes_->NameGroup()->SetStyle(set.diagonalStyle);
    }
    // Outside the axes test, because the flag lives in the type block and not in the axes.
    SetNamesShown(set.diagonalStyle.callerWord);
    ScatterChartBase::ImportAttributes(set);
}

int16_t ScatterMatrixChart::GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) {
    if (!axes_ || (index != 0 && index != 1)) return 0;
    (index == 0 ? axes_->XGroup() : axes_->YGroup()).ExportStyles(record);
    return 1;
}

int16_t ScatterMatrixChart::GetMatrixPlotStyleRecord(scene::MatrixPlotStyleExchangeRec& record) {
    if (plot_) plot_->ExportStyles(record);
    if (axes_ && axes_->NameGroup()) axes_->NameGroup()->GetStyle(record.diagonalStyle);
    record.diagonalStyle.callerWord = GetNamesShown();
    // One value stands for the whole matrix, taken from the column axes; 0 when there are no axes.
    record.titlesShown = axes_ ? axes_->XGroup().GetShowTitle() : 0;
    return 1;
}

}  // namespace charts::scatter
