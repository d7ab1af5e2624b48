// The scatterplot's variables, type changes, take-over and attribute export and import.
#include "charts/scatter/class_support_internal.h"
#include "charts/scatter/scatter3d_target_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/scatter_family_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "scene/annotations.h"
#include "scene/axis_attr_access.h"
#include "scene/data_spec_saver.h"
#include "scene/scale_axis.h"

namespace charts::scatter {

using model::AttrChange;

// Reads and writes the chart's variable selection, asks for it again through dialogs, converts the
// chart to another type and moves its look through attribute sets. A new choice goes from the
// dialog through SetPairs into the row and column selections, which Build then reads or
// RebuildCarrying rebuilds from. ListPairs reads the same selections back, so comparisons with the
// old choice must be made on a list taken before SetPairs. The refusal paths rely on a
// DataSpecSaver held by EditVariables or ChangeType to put the selection back.
int16_t HaveCommonCase(scene::DataSource& source, int32_t a, int32_t b) {
    return source.CheckCaseValues(a, b) == 1 ? 0 : 1;
}

// Whole records are assigned over existing ones, and neither list grows. The three lists are
// checked separately, so a pair beyond the end of one list can still have its other two records
// copied. Since from and to are different sets, the order of the moves does not affect what is
// read.
void CopySeriesStyles(const model::AttrSet& from, model::AttrSet& to, const std::vector<PairMove>& moves) {
    auto copy = [](const model::StyleRecList& a, model::StyleRecList& b, const PairMove& m) {
        if (m.from >= static_cast<size_t>(a.Count()) || m.to >= static_cast<size_t>(b.Count())) return;
        *b.At(static_cast<int32_t>(m.to)) = *a.At(static_cast<int32_t>(m.from));
    };
    for (const PairMove& m : moves) {
        copy(from.subgroupLineStyles, to.subgroupLineStyles, m);
        copy(from.subgroupMarkerStyles, to.subgroupMarkerStyles, m);
        copy(from.subgroupInterpStyles, to.subgroupInterpStyles, m);
    }
}

// ---- pairs and names

void ScatterChart::ListPairs(std::vector<scene::VariablePairRec>& pairs, size_t capacity) {
    // The vector is emptied first, so a caller's earlier contents are lost even when nothing is
    // selected. Surplus rows or columns without a partner are dropped.
    pairs.clear();
    scene::DataItemList rows, columns;
    ListRows(rows);
    ListColumns(columns);
    for (int32_t i = 0; i < rows.Count() && i < columns.Count() && pairs.size() < capacity; ++i)
        pairs.push_back({*columns.At(i), *rows.At(i)});
}

void ScatterChart::SetPairs(const std::vector<scene::VariablePairRec>& pairs) {
    // Both lists are filled in the same order, because a pair exists only as equal positions in
    // the two selections. Heap copies are appended, so the caller's vector may go away afterwards.
    // An empty vector passes on two empty lists.
    scene::DataItemList xs, ys;
    for (const scene::VariablePairRec& p : pairs) {
        auto* x = new scene::DataItemRec(p.x);
        if (x) xs.Append(x);
        auto* y = new scene::DataItemRec(p.y);
        if (y) ys.Append(y);
    }
    SetRowSelection(xs);
    SetColumnSelection(ys);
}

namespace {

// The comparison is by variable id and by position: the same pairs in another order count as
// different, which matters because series styles belong to positions.
bool SamePairs(const std::vector<scene::VariablePairRec>& a, const std::vector<scene::VariablePairRec>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x.id != b[i].x.id || a[i].y.id != b[i].y.id) return false;
    return true;
}

}  // namespace

int16_t ScatterChart::NameVariableName(char* field) { return VariableNameInto(*this, GetNameVariable(), field); }
int16_t ScatterChart::ControlVariableName(char* field) { return VariableNameInto(*this, GetControlVariable(), field); }

// ---- choosing the variables again

int16_t ScatterChart::EditVariables() {
    // The saver must exist before either dialog routine runs, since RespecifyOverlay writes the
    // new selection before it has checked it. Any answer but 1, including that of a subfamily
    // other than 0 or 1, asks for the old selection back.
    scene::DataSpecSaver saver(*this);
    int16_t answer = 0;
    if (GetSubfamily() == 0) answer = RespecifySimple();
    if (GetSubfamily() == 1) answer = RespecifyOverlay();
    if (answer != 1) saver.SetRestore(1);
    return answer;
}

// Answers 1 after a build or rebuild, and 0 when the dialog is cancelled, X or Y is left empty,
// nothing changed or the two variables share no case. The selection is written after all these
// checks.
int16_t ScatterChart::RespecifySimple() {
    scene::ScatterVariablesDialogRequest request(GetChartWindow());
    ListVariables(request.variables);
    request.hasName = NameVariableName(request.nameVariable);
    request.hasControl = ControlVariableName(request.controlVariable);
    scene::DataItemList rows, columns;
    ListRows(rows);
    ListColumns(columns);
    AppendItemCopy(request.yList, columns.At(0));
    AppendItemCopy(request.xList, rows.At(0));
    std::vector<scene::VariablePairRec> old;
    ListPairs(old, kMaxOverlayPairs);
    if (scene::RunDialog(request) != 1) return 0;
    const scene::DataItemRec* y = request.FirstOfList3();
    const scene::DataItemRec* x = request.FirstOfList2();
    if (!x || !y) return 0;
    // A chart that had several pairs counts as changed even if its first pair is chosen again, and
    // a chart without a plot counts as changed whatever was chosen, so that it gets built.
    const bool changed = old.empty() || old.size() != 1 || old[0].y.id != y->id || old[0].x.id != x->id || !plot_;
    if (!changed) return 0;
    if (!HaveCommonCase(*this, x->id, y->id)) {
        render::ChartShowErrorMessage(GetSegment(), kErrorNoCommonCase);
        return 0;
    }
    SetPairs({{*y, *x}});
    SetChanged();
    // Without a plot there is no earlier look to carry over, so a plain Build is enough.
    if (!plot_) {
        Build();
        return 1;
    }
    RebuildCarrying(*this,
                    static_cast<int>(GetSubfamily() == 1 ? AttrChange::ScatterRespecify1 : AttrChange::ScatterRespecify0));
    return 1;
}

// The new pairs are stored first and then read back with ListPairs, so the tests below see the
// list as the chart will use it, cut to kMaxOverlayPairs. The answers of 0 after that point leave
// the new selection in place for the caller's saver to undo.
int16_t ScatterChart::RespecifyOverlay() {
    scene::PairListDialogRequest request(GetChartWindow());
    ListVariables(request.variables);
    std::vector<scene::VariablePairRec> old;
    ListPairs(old, kMaxOverlayPairs);
    request.pairs = old;
    request.mode = 1;
    NameVariableName(request.nameVariable);
    if (scene::RunDialog(request) != 1) return 0;
    SetPairs(request.pairs);
    std::vector<scene::VariablePairRec> now;
    ListPairs(now, kMaxOverlayPairs);
    if (SamePairs(old, now) && plot_ && GetSubfamily() == 1) return 0;
    // One pair with a common case is enough to accept the whole list; the search stops asking once
    // it is found. An empty list has none and is refused with the same message.
    bool anyCase = false;
    for (const scene::VariablePairRec& p : now) anyCase = anyCase || HaveCommonCase(*this, p.x.id, p.y.id);
    if (!anyCase) {
        render::ChartShowErrorMessage(GetSegment(), kErrorNoCommonCase);
        return 0;
    }
    SetChanged();
    if (!plot_) {
        Build();
        return 1;
    }
    // Series styles follow their pair to its new position. With old pairs A, B, C and new pairs C,
    // A, D the moves are 2 to 0 and 0 to 1; D gets no move and keeps the style the rebuild gave
    // it. A pair listed twice takes its style from the first old match both times.
    std::vector<PairMove> moves;
    for (size_t to = 0; to < now.size(); ++to)
        for (size_t from = 0; from < old.size(); ++from)
            if (old[from].x.id == now[to].x.id && old[from].y.id == now[to].y.id) {
                moves.push_back({from, to});
                break;
            }
    RebuildCarrying(*this, static_cast<int>(AttrChange::ScatterRespecify1),
                    [&moves](model::AttrSet& before, model::AttrSet& after) { CopySeriesStyles(before, after, moves); });
    return 1;
}

// ---- type changes

scene::Chart* ScatterChart::ConvertToOther(scene::Chart* made, int16_t family, int16_t subfamily) {
    // The routine owns the new chart until it returns it: a refused variable dialog deletes it
    // here. This chart is left alive in either case. Target 2/3 goes ahead without that dialog.
    if (!made) return nullptr;
    if (family != 2 || subfamily != 3) {
        if (made->EditVariables() != 1) {
            delete made;
            return nullptr;
        }
    }
    const bool overlay = GetSubfamily() == 1;
    // The histogram's change code is the starting value and stays for family 4. The matrix and 3-D
    // codes also depend on whether this chart was simple or overlay.
    AttrChange change = AttrChange::ScatterToHist;
    if (family == 4) {
        made->ChangeType(4, subfamily);
    } else if (subfamily == 2) {
        change = overlay ? AttrChange::Scatter1ToScatterMatrix : AttrChange::Scatter0ToScatterMatrix;
    } else {
        change = overlay ? AttrChange::Scatter1ToScatter3d : AttrChange::Scatter0ToScatter3d;
    }
    CarryAttributes(*this, *made, static_cast<int>(change));
    return made;
}

// The new subfamily is set before the variables are asked for, because EditVariables picks its
// dialog by it. Each refusal must therefore set the old one again before answering null.
scene::Chart* ScatterChart::SwitchSubfamily(int16_t subfamily) {
    const int16_t old = GetSubfamily();
    if (!plot_) {
        SetScatterSubfamily(subfamily);
        if (EditVariables() == 1) return this;
        SetScatterSubfamily(old);
        return nullptr;
    }
    // The old look has to be exported before the subfamily changes, since ExportAttributes writes
    // the subtype and the mask from the current subfamily.
    model::AttrSet before;
    ExportAttributes(before);
    SetScatterSubfamily(subfamily);
    const int16_t ok = subfamily == 1 ? RespecifyOverlay() : RespecifySimple();
    if (ok != 1) {
        SetScatterSubfamily(old);
        return nullptr;
    }
    Build();
    model::AttrSet after;
    ExportAttributes(after);
    model::AttrPresetChange(old == 1 ? AttrChange::ScatterSwitchFrom1 : AttrChange::ScatterSwitchFrom0, before, after);
    ImportAttributes(after);
    return this;
}

scene::Chart* ScatterChart::ChangeType(int16_t family, int16_t subfamily) {
    // Asking for the present type answers at once, without a dialog or a saver.
    if (family == GetFamily() && subfamily == GetSubfamily()) return this;
    scene::DataSpecSaver saver(*this);
    scene::Chart* result = nullptr;
    if (family == kScatterFamily && subfamily == 2)
        result = ConvertToOther(NewMatrixChartFor(*this), family, subfamily);
    else if (family == kScatterFamily && subfamily == 3)
        result = ConvertToOther(MakeScatter3dFor(*this), family, subfamily);
    else if (family == kHistogramFamily)
        result = ConvertToOther(NewHistogramChartFor(*this), family, subfamily);
    else if (family == kScatterFamily && (subfamily == 0 || subfamily == 1))
        result = SwitchSubfamily(subfamily);
    // A null result covers a refused dialog, a chart that could not be made and a target that none
    // of the branches handles.
    if (!result) saver.SetRestore(1);
    return result;
}

// ---- take-over, export and import

void ScatterChart::TakeOverAttributes(scene::ChartExchange& source, int16_t flag) {
    const auto target = GetSubfamily() == 0 ? model::AttrTakeOverTarget::ScatterSimple
                                            : model::AttrTakeOverTarget::ScatterOverlay;
    TakeOverAttrSets(source, flag, target);
}

// Values are written first, then the mask that tells which of them apply to this chart. Groups are
// set as a whole before single bits are changed, so the order of the mask statements matters.
void ScatterChart::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    set.family = GetFamily();
    set.subtype = GetSubfamily();
    ScatterChartBase::ExportAttributes(set);
    // Axis block 0 belongs to X and block 1 to Y; ImportAttributes relies on the same numbering. A
    // missing axis leaves its block untouched.
    if (xAxis_) {
        scene::ScaleAxisAttrAccess access(*xAxis_);
        AxisBlockFromScaleAxis(set.axes[0], access);
    }
    if (yAxis_) {
        scene::ScaleAxisAttrAccess access(*yAxis_);
        AxisBlockFromScaleAxis(set.axes[1], access);
    }
    if (annotations_) annotations_->ExportToAttrSet(set.annotations);

    AttrMask& m = set.mask;
    const bool subgroups = plot_ && plot_->HasSubgroups();
    const bool simple = GetSubfamily() == 0;
    AttrGroupAllBut(m.frameGroup, {attr_frame::VERTICALCHART, attr_frame::CATANNOT});
    if (!plot_ || !plot_->IsWeightingAvailable()) m.frameGroup.Set(attr_frame::WEIGHT, 0);
    m.legendGroup.SetAll(1);
    if (simple && !subgroups) AttrGroupClear(m.legendGroup, {attr_legend::LEGENDITEMATTR, attr_legend::LEGENDITEM});
    m.histGroup.SetAll(0);
    m.view3dGroup.SetAll(0);
    m.barGroup.SetAll(0);
    for (int16_t k = 0; k < 2; ++k) AttrGroupAllBut(m.AxisGroup(k), {attr_axis::SHOWTITLE, attr_axis::LABELMIDPOINT,
                                                                     attr_axis::JUST3D});
    AttrGroupAllBut(m.xAxisTextGroup, {attr_axis_text::LABELMODE});
    AttrGroupAllBut(m.yAxisTextGroup, {attr_axis_text::LABELORIENT, attr_axis_text::LABELMODE});
    // The log or linear marks come after the text groups were set as a whole; done earlier, they
    // would be overwritten.
    if (xAxis_) {
        scene::ScaleAxisAttrAccess access(*xAxis_);
        AttrMaskMarkLogLinear(m.xAxisTextGroup, access);
    }
    if (yAxis_) {
        scene::ScaleAxisAttrAccess access(*yAxis_);
        AttrMaskMarkLogLinear(m.yAxisTextGroup, access);
    }
    m.textLineGroup.SetAll(1);
    util::BitSet& s = m.scatterGroup;
    if (simple) {
        AttrGroupAllBut(s, {attr_scatter::DIAGONALATTR, attr_scatter::SHOWDIAGONAL});
        if (!subgroups) AttrGroupClear(s, {attr_scatter::SHOWSUBPOP, attr_scatter::FITSUBPOP, attr_scatter::YMEANSUBPOP});
        set.hasSubgroups = subgroups ? 1 : 0;
    } else {
        AttrGroupOnly(s, {attr_scatter::ALINE, attr_scatter::AMARKER, attr_scatter::AINTERP, attr_scatter::RSQUARE,
                          attr_scatter::RSQUAREATTR, attr_scatter::FITTYPE, attr_scatter::FITPOP, attr_scatter::YMEANPOP,
                          attr_scatter::SPIKE, attr_scatter::FITTHROUGHORIGIN, attr_scatter::PREDCI,
                          attr_scatter::MEANCI, attr_scatter::CIPERCENT, attr_scatter::SMOOTHFIT, attr_scatter::LOWESS,
                          attr_scatter::IsotropicPlot});
        set.hasSubgroups = 0;
    }
    // The two point-name bits depend on a case-name variable in both subfamilies, so they are set
    // after the branches above have filled the group.
    const int16_t names = GetNameVariable() != -1 ? 1 : 0;
    s.Set(attr_scatter::POINTNAME, names);
    s.Set(attr_scatter::SHOWPOINTNAMES, names);
}

// The parts of this class are filled before the base takes its share. Parts that do not exist are
// passed over, so a set can be imported into a chart that has not been built.
void ScatterChart::ImportAttributes(model::AttrSet& set) {
    if (xAxis_) {
        scene::ScaleAxisAttrAccess access(*xAxis_);
        model::AxisBlockToScaleAxis(set.axes[0], access);
    }
    if (yAxis_) {
        scene::ScaleAxisAttrAccess access(*yAxis_);
        model::AxisBlockToScaleAxis(set.axes[1], access);
    }
    if (annotations_) annotations_->ImportFromAttrSet(set.annotations);
    ScatterChartBase::ImportAttributes(set);
}

}  // namespace charts::scatter
