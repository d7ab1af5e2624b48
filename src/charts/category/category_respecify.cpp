// The category chart's new data, other subtypes, conversions and transposition.
#include <cstring>

#include "charts/category/category_chart.h"
#include "charts/category/category_plot_internal.h"
#include "charts/category/range_conversions_internal.h"
#include "charts/category/pass_driver.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "model/current_matrix.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "render/chart_segment.h"
#include "render/window_hooks.h"
#include "scene/busy_guard.h"
#include "scene/chart_classes.h"
#include "scene/category_axis.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart_window_hooks.h"
#include "scene/data_spec_saver.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "util/code_tables.h"
#include "util/memory.h"

namespace charts::category {

using scene::DataItemList;
using scene::DataItemListIter;
using scene::DataItemRec;

namespace {

// Changes which data a category chart shows and in what form. The selection is split into used and
// left-over lists, altered by a dialog or by the kind a subtype implies, checked against the
// current matrix, then stored and built. Edits and subtype changes go through ApplySelection,
// which carries options across Rebuild; RespecifyData, ApplySubtypeKinds and Transpose store the
// selection themselves and call Build. Rebuild destroys the chart's parts, so plot and axis
// pointers taken before it must be fetched again. Conversions to pie and 3-D bars make a second
// chart on the same segment and matrix and then pass attributes over.
constexpr int16_t kItemBars = 0, kItemLine = 1, kItemArea = 2;

// PrepareSelection uses this to decide whether series must be dropped or asked for, and
// ConvertToPie to decide whether the pie has to ask.
bool IsSingleSeriesSubtype(int16_t subtype) {
    return subtype == kSubtypeOneBar || subtype == kSubtypeOneLine || subtype == kSubtypeOneArea;
}

// The item kind of a subtype's series; -1 leaves the kinds (3 and 9).
int16_t KindOfSubtype(int16_t subtype) {
    if (subtype >= 0 && subtype <= 2) return kItemBars;
    if (subtype >= 4 && subtype <= 6) return kItemLine;
    if (subtype == 7 || subtype == 8) return kItemArea;
    // A number outside 0 to 9 also ends here, and SetSubtypeKind then changes nothing.
    return -1;
}

void SetSubtypeKind(DataItemList& list, int16_t subtype) {
    const int16_t kind = KindOfSubtype(subtype);
    if (kind >= 0) list.SetKinds(kind);
}

// Works on a list that is not stored yet, so ApplySelection can judge the coming mix of bars,
// lines and areas while the chart still has the old one.
int32_t CountKind(DataItemList& list, int16_t kind) {
    int32_t n = 0;
    DataItemListIter it(list);
    for (DataItemRec* item = it.First(); item; item = it.Next())
        if (item->kind == kind) ++n;
    return n;
}

// Takes over id, kind and mode; any other field keeps what construction gave it. AskVariables
// needs separate records because its request, with the lists in it, ends when it returns.
DataItemRec* CopyItem(const DataItemRec& from) {
    auto* item = new DataItemRec;
    if (!item) return nullptr;
    item->id = from.id;
    item->kind = from.kind;
    item->mode = from.mode;
    return item;
}

// Same ids and kinds in the same order.
bool SameOrder(DataItemList& a, DataItemList& b) {
    // With equal counts the paired walk below reaches the end of both lists together.
    // EditVariables relies on order counting here: moving a series is a change that needs a
    // rebuild.
    if (a.Count() != b.Count()) return false;
    DataItemListIter ia(a), ib(b);
    for (DataItemRec *x = ia.First(), *y = ib.First(); x && y; x = ia.Next(), y = ib.Next())
        if (x->id != y->id || x->kind != y->kind) return false;
    return true;
}

// Same ids and kinds in any order.
bool SameKinds(DataItemList& a, DataItemList& b) {
    // Equal counts make a search in one direction enough, provided no id and kind pair occurs
    // twice in a list. ApplySelection uses this looser test, so a mere reordering keeps the scale
    // format and origin line.
    if (a.Count() != b.Count()) return false;
    DataItemListIter ia(a);
    for (DataItemRec* x = ia.First(); x; x = ia.Next()) {
        bool found = false;
        DataItemListIter ib(b);
        for (DataItemRec* y = ib.First(); y && !found; y = ib.Next()) found = x->id == y->id && x->kind == y->kind;
        if (!found) return false;
    }
    return true;
}

// The options a data change keeps.
struct OptionsSnapshot {
    int16_t dropLines = 0;
    // A negative label style, effect or depth means there is nothing to put back; ApplySelection
    // then skips that setter.
    int16_t labelStyle = 0;
    int16_t effect = 0;
    int32_t depth = 0;
    int16_t originFlag = 0;
    float originValue = 0.0f;
};

// The scale axis's number format back to plain numbers: no leading or trailing character,
// scale factor 1, no thousands separator.
void ResetFormat(scene::ScaleAxis* axis) {
    if (!axis) return;
    axis->SetLeadingChar(' ');
    axis->SetTrailingChar(' ');
    axis->SetScaleFactor(1.0f);
    axis->SetThousandsSep(util::ThousandsSepToStored(0));
}

}  // namespace

// The scale axis's title becomes the name of the variable (none when it has no name).
void CategoryChart::TitleFromVariable(scene::ScaleAxis* axis, const DataItemRec* variable) {
    if (!axis || !variable) return;
    char* name = GetVariableNameConverted(variable->id);
    axis->SetTitleText(name ? name : "");
    // The name buffer belongs to this function once it is returned, so it is released after the
    // title is set.
    util::MemFree(name);
}

// Fills four lists from the chart's present state. Callers edit the lists and hand the selected
// ones to SetSeriesSelection and SetCategorySelection when the change is accepted.
void CategoryChart::SplitSelection(SelectionLists& selected, SelectionLists& remaining) {
    SplitSeries(selected.series, remaining.series);
    SplitCategories(selected.categories, remaining.categories);
}

// Answers 1 when the dialog is confirmed and 0 otherwise. On 0 nothing is written back and the
// chart is not marked changed, so callers can simply stop.
int16_t CategoryChart::AskVariables(SelectionLists& selected, SelectionLists& remaining) {
    scene::CategoryVariablesDialogRequest request(GetChartWindow());
    request.series.Assign(selected.series);
    request.otherSeries.Assign(remaining.series);
    request.categories.Assign(selected.categories);
    request.otherCategories.Assign(remaining.categories);
    if (scene::RunDialog(request) != 1) return 0;
    SetChanged();
    // The old series are cleared first so that the list ends up with the dialog's choice in the
    // dialog's order.
    selected.series.Clear();
    DataItemListIter it(request.series);
    for (DataItemRec* item = it.First(); item; item = it.Next())
        if (DataItemRec* copy = CopyItem(*item)) selected.series.Append(copy);
    selected.categories.Assign(request.categories);
    remaining.categories.Assign(request.otherCategories);
    return 1;
}

// Answers 0 for a usable selection, otherwise the message number to show. Categories form the
// outer loop because a stack is made of one category's values across the series, so the sign test
// has to start afresh for each category.
int32_t CategoryChart::CheckSelection(DataItemList& series, DataItemList& categories, int16_t stacked) {
    // The Dm calls below name no chart; they read whichever matrix is current, so this has to come
    // first.
    CategoryMakeMatrixCurrent(*GetContext());
    double missing = 0.0;
    const bool hasMissing = model::DmGetSystemMissing(&missing) != 0;
    bool seen = false;
    DataItemListIter ci(categories);
    for (DataItemRec* category = ci.First(); category; category = ci.Next()) {
        int sign = 0;
        DataItemListIter si(series);
        for (DataItemRec* s = si.First(); s; s = si.Next()) {
            double v = 0.0;
            // A cell skipped here or as system missing takes no part in the sign tests and does
            // not count as seen.
            if (model::DmGetValue(category->id, s->id, &v) != 6) continue;
            if (hasMissing && v == missing) continue;
            seen = true;
            // Refused with or without stacking, unlike bars, whose signs matter in a stack alone.
            if (s->kind == kItemArea && v < 0) return kNegativeArea;
            if (s->kind != kItemBars || stacked == 0) continue;
            // The first nonzero bar value fixes the sign of the stack and zeros fit either sign.
            // Values 0, 5, -3 in one category give kMixedSignStack, while 5 in one category and -3
            // in the next pass.
            if (sign == 0) {
                sign = v > 0 ? 1 : v < 0 ? -1 : 0;
            } else if ((sign > 0 && v < 0) || (sign < 0 && v > 0)) {
                return kMixedSignStack;
            }
        }
    }
    // Empty lists, or lists whose cells were all skipped, end with kNoValidValue.
    return seen ? 0 : kNoValidValue;
}

// Tests the selection the chart holds now and shows the message itself, so a caller getting 0 has
// nothing left to report.
int16_t CategoryChart::CheckCurrentSelection(int16_t stacked) {
    SelectionLists selected, remaining;
    SplitSelection(selected, remaining);
    const int32_t error = CheckSelection(selected.series, selected.categories, stacked);
    if (error == 0) return 1;
    render::ChartShowErrorMessage(GetChartWindow(), error);
    return 0;
}

// Fills out with the selection for the new subtype and answers 0 if the user cancels. The dialog
// appears when going from one series to several, from several to one, or from several to the mixed
// subtype; other changes go through unasked.
int16_t CategoryChart::PrepareSelection(int16_t subtype, SelectionLists& out) {
    SelectionLists remaining;
    SplitSelection(out, remaining);
    SetSubtypeKind(out.series, subtype);
    // The left-over series get the kind too, so one that the user brings in through the dialog
    // already matches the subtype.
    SetSubtypeKind(remaining.series, subtype);
    const bool toSingle = IsSingleSeriesSubtype(subtype);
    if (IsSingleSeriesSubtype(GetSubtype())) return toSingle ? 1 : AskVariables(out, remaining);
    if (toSingle) {
        // The first series stays; the others are offered as remaining ones.
        DataItemListIter it(out.series);
        if (it.First()) {
            // Steps past the first series, then moves the rest; the loop relies on Remove leaving
            // the iterator on the following item. Series A, B, C become A selected, with B and C
            // added to the remaining ones.
            it.Next();
            while (!it.AtEnd()) remaining.series.Append(it.Remove());
        }
        return AskVariables(out, remaining);
    }
    return subtype == kSubtypeMixed ? AskVariables(out, remaining) : 1;
}

// Stores a selection that the caller has already checked, rebuilds, and puts back the options that
// still suit the new data. Settings that steer the rebuild come before it, those that act on the
// new parts after it. Drawing is left to the caller.
void CategoryChart::ApplySelection(SelectionLists& next) {
    CategoryPlot* plot = GetPlot();
    const int32_t bars = CountKind(next.series, kItemBars), areas = CountKind(next.series, kItemArea),
                  lines = CountKind(next.series, kItemLine);
    SelectionLists old, oldRest;
    // Has to be read before SetSeriesSelection, since oldCount and same compare the chart's former
    // series with the new ones.
    SplitSelection(old, oldRest);
    const int32_t oldCount = old.series.Count(), newCount = next.series.Count();
    const bool same = SameKinds(old.series, next.series);
    if (plot) {
        if (bars == 0) plot->SetStacked(0);
        if (plot->IsScaledToPercent() || plot->IsPercentMirror()) {
            // CountBarSeries still reports the old selection here. A percent chart of two areas
            // that turns into two bars is stacked at this point, so the test below lets it stay in
            // percent.
            if (CountBarSeries() == 0 && bars > 1) plot->SetStacked(1);
            // Percent needs several values to share a total, so it ends with unstacked bars, a
            // single bar, a single area or any line. Three stacked bars joined by one line lose
            // it.
            if ((!plot->IsStacked() && bars > 1) || bars == 1 || areas == 1 || lines > 0) {
                plot->SetScaleToPercent(0);
                plot->SetPercentMirror(0);
            }
        }
    }
    SetChanged();
    SetSeriesSelection(next.series);
    SetCategorySelection(next.categories);
    EnforceStackingRules();
    scene::ScaleAxis* axis = GetScaleAxis();
    scene::AxisScaleSettingsRec scale;
    // Read now because the rebuild destroys this axis; the record is the one copy of its settings
    // that survives.
    if (axis) axis->GetScaleRecord(scale);
    OptionsSnapshot noted;
    noted.dropLines = plot ? plot->IsDropLineShown() : 0;
    noted.labelStyle = GetBarLabelStyle();
    noted.effect = GetBarEffect();
    noted.depth = GetBarDepth();
    GetOriginLine(&noted.originFlag, &noted.originValue);
    // The rebuild runs under scale option 0. The noted type is put back afterwards, when the new
    // data minimum shows whether a logarithmic scale is possible.
    if (axis) axis->SetScaleType(util::AxisOptionToStored(0));
    Rebuild();
    // The rebuild has replaced both objects, so the earlier pointers no longer hold.
    axis = GetScaleAxis();
    plot = GetPlot();
    if (axis) {
        // Range, decimals and increments come from the rebuilt axis; the other fields stay as
        // noted. If the old scale ended at 50 and the new data needs 200, applying the record
        // keeps the format but ends at 200.
        scale.scaleMin = axis->GetScaleMin();
        scale.scaleMax = axis->GetScaleMax();
        scale.decimals = axis->GetDecimalPlaces();
        scale.majorIncrement = axis->GetMajorIncrement();
        scale.minorIncrement = axis->GetMinorIncrement();  // the axis's own minor ticks stay
        // A logarithm needs positive values, so a data minimum of 0 or -3 turns the noted
        // logarithmic scale into a linear one.
        if (scale.scaleType == scene::kScaleLogarithmic && axis->GetDataMin() <= 0) scale.scaleType = scene::kScaleLinear;
        axis->SetScaleType(scale.scaleType);
    }
    const auto barOptions = [&] {
        if (noted.effect >= 0) SetBarEffect(noted.effect);
        if (noted.depth >= 0) SetBarDepth(noted.depth);
        if (noted.labelStyle >= 0) SetBarLabelStyle(noted.labelStyle);
    };
    DataItemListIter first(next.series);
    const DataItemRec* firstSeries = first.First();
    // Same series: the noted scale and origin line; other series: a fresh format (and, for
    // one series, the new series' name as the scale title) and no origin line.
    const auto keepOrReset = [&](bool titleFromSeries) {
        if (same && axis) {
            axis->ApplyScaleRecord(scale);
            SetOriginLine(noted.originFlag, noted.originValue);
            return;
        }
        if (titleFromSeries) TitleFromVariable(axis, firstSeries);
        ResetFormat(axis);
        SetOriginLine(0, 0.0f);
    };
    // At most one series before and after: a different series brings its own name as the title,
    // and the bar options are carried over either way.
    if (oldCount <= 1 && newCount <= 1) {
        keepOrReset(true);
        barOptions();
    } else if (oldCount <= 1) {
        if (GetLegend()) GetLegend()->SetShown(1);
        if (axis) axis->SetTitleText("");
        ResetFormat(axis);
        SetOriginLine(0, 0.0f);
    } else if (newCount > 1) {
        // Several series before and after, so the scale title is not taken from any one of them.
        keepOrReset(false);
        barOptions();
    } else {
        // From several series to one: the legend goes and the remaining series names the scale.
        // This is the one branch that puts the noted drop lines back.
        barOptions();
        if (plot) plot->ShowDropLine(noted.dropLines);
        if (axis) axis->SetTitleText("");
        ResetFormat(axis);
        TitleFromVariable(axis, firstSeries);
        ResetFormat(axis);
        if (GetLegend()) GetLegend()->SetShown(0);
        SetOriginLine(0, 0.0f);
    }
}

// Runs the category pass again on the present selection and replaces the chart's parts. Without a
// context it does nothing. Errors are not returned but passed on as pending values.
void CategoryChart::Rebuild() {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    // The selection is dropped first because it may refer to a part that is about to be destroyed.
    SetSelected(0);
    Select(nullptr);
    UpdatePlotOptions();
    scene::BusyGuard busy;
    // Both codes start from 0 so that the values picked up below belong to this pass and not to an
    // earlier one.
    c->header->errorCode = 0;
    c->header->noticeCode = 0;
    // The parts point into the records the rebuild replaces.
    DestroyParts();
    const bool opened = render::SegOpenChart(GetSegment());
    PassCategoryRebuild(*c);
    // The segment is closed here only if SegOpenChart answered true, which keeps opening and
    // closing paired.
    if (opened) render::SegCloseChart();
    SetPendingValueA(c->header->errorCode);
    SetPendingValueB(c->header->noticeCode);
    CreateParts();
    ApplyPendingValues();
}

// Answers 0 only when the dialog is cancelled. An unchanged choice and a refused one both answer
// 1, and neither alters the stored selection.
int16_t CategoryChart::EditVariables() {
    SelectionLists selected, remaining, before, beforeRest;
    SplitSelection(selected, remaining);
    // A second split serves as the baseline, because AskVariables overwrites the first one.
    SplitSelection(before, beforeRest);
    if (AskVariables(selected, remaining) != 1) return 0;
    if (SameOrder(selected.series, before.series) && SameOrder(selected.categories, before.categories)) return 1;
    // Stacking matters to the check only while two or more series remain; a single series cannot
    // mix signs within a category.
    const int16_t stacked = GetPlot() && GetPlot()->IsStacked() && selected.series.Count() >= 2 ? 1 : 0;
    const int32_t error = CheckSelection(selected.series, selected.categories, stacked);
    if (error != 0) {
        render::ChartShowErrorMessage(GetChartWindow(), error);
        return 1;
    }
    ApplySelection(selected);
    Draw();
    return 1;
}

// Asks for variables and builds from the answer, without the option carrying of ApplySelection. On
// cancel or a failed check it answers 0 before the chart's selection is touched.
int16_t CategoryChart::RespecifyData(int16_t subtype) {
    SelectionLists selected, remaining;
    SplitSelection(selected, remaining);
    SetSubtypeKind(selected.series, subtype);
    SetSubtypeKind(remaining.series, subtype);
    if (AskVariables(selected, remaining) != 1) return 0;
    const int32_t error = CheckSelection(selected.series, selected.categories, subtype == kSubtypeStackedBars);
    if (error != 0) {
        render::ChartShowErrorMessage(GetChartWindow(), error);
        return 0;
    }
    SetSeriesSelection(selected.series);
    SetCategorySelection(selected.categories);
    UpdateGalleryItem(subtype == kSubtypeStackedBars ? 1 : 0, 0);
    Build();
    // Has to follow Build, since the stacking is set on the plot that exists afterwards. With a
    // single bar series the plot is not stacked even though that subtype was asked for.
    if (subtype == kSubtypeStackedBars && CountBarSeries() > 1 && GetPlot()) GetPlot()->SetStacked(1);
    return 1;
}

scene::Chart* CategoryChart::RespecifyForConversion(int16_t subtype) {
    return RespecifyData(subtype) == 1 ? this : nullptr;
}

// Changes the kinds without asking the user and builds. Answers null, with the message already
// shown, when the data does not suit the subtype.
scene::Chart* CategoryChart::ApplySubtypeKinds(int16_t subtype) {
    {
        SelectionLists selected, remaining;
        SplitSelection(selected, remaining);
        SetSubtypeKind(selected.series, subtype);
        SetSubtypeKind(remaining.series, subtype);
        // Both lists are stored so that the left-over series take the new kind as well; the
        // selected list goes last so that it is the one left in force.
        SetSeriesSelection(remaining.series);
        SetSeriesSelection(selected.series);
    }
    // Reads the stored selection, which is why the kinds were stored first.
    if (CheckCurrentSelection(subtype == kSubtypeStackedBars ? 1 : 0) == 0) return nullptr;
    Build();
    return this;
}

// Acts on existing parts, so callers run it after building. ChangeSubtype undoes the look with
// RestoreSeriesLines and ShowDropLine(0).
void CategoryChart::ShowDropLines() {
    if (GetPlot()) GetPlot()->ShowDropLine(1);
    SetInterpolationAll(0);
}

// Answers this chart when the change is made and null when the user cancels or the data is
// refused.
scene::Chart* CategoryChart::ChangeSubtype(int16_t subtype) {
    CategoryPlot* plot = GetPlot();
    // Choosing the present subtype again resets its look. Line and drop-line charts stop there,
    // while the two area subtypes go on to the full path below.
    if (subtype == GetSubtype()) {
        switch (subtype) {
        case kSubtypeLines:
            if (plot) {
                plot->RestoreSeriesLines(kSeriesLine);
                plot->ShowDropLine(0);
                plot->SetMarkersShownAll(0);
            }
            return this;
        case kSubtypeDropLines:
            ShowDropLines();
            return this;
        case kSubtypeOneArea:
        case kSubtypeAreas:
            if (plot) {
                plot->RestoreSeriesLines(kSeriesLine);
                plot->SetMarkersShownAll(0);
            }
            break;
        default:
            return this;
        }
    }
    SelectionLists selection;
    if (PrepareSelection(subtype, selection) != 1) return nullptr;
    const int32_t bars = CountKind(selection.series, kItemBars);
    // One bar cannot form a stack, so the subtype is lowered before the check and before the plot
    // settings that depend on it.
    if (subtype == kSubtypeStackedBars && bars < 2) subtype = kSubtypeOneBar;
    int16_t stacked = 0;
    // Plain bars are checked as unstacked. A subtype other than the three bar ones keeps the
    // plot's present stacking, provided at least two bars remain.
    if (subtype == kSubtypeStackedBars)
        stacked = bars > 1;
    else if (subtype != kSubtypeOneBar && subtype != kSubtypeBars)
        stacked = plot && plot->IsStacked() && bars > 1;
    const int32_t error = CheckSelection(selection.series, selection.categories, stacked);
    if (error != 0) {
        render::ChartShowErrorMessage(GetChartWindow(), error);
        return nullptr;
    }
    // Stacking is set before ApplySelection because its percent rules and the rebuild both read
    // it.
    if (plot && (subtype == kSubtypeOneBar || subtype == kSubtypeBars)) plot->SetStacked(0);
    if (plot && subtype == kSubtypeStackedBars) plot->SetStacked(1);
    ApplySelection(selection);
    plot = GetPlot();
    if (!plot) return this;
    switch (subtype) {
    case kSubtypeOneBar:
    case kSubtypeBars:
        // Repeated after the rebuild because ApplySelection can turn stacking on: a percent area
        // chart changed to several bars arrives here stacked and in percent.
        plot->SetScaleToPercent(0);
        plot->SetPercentMirror(0);
        plot->SetStacked(0);
        Draw();
        break;
    case kSubtypeOneLine:
    case kSubtypeLines:
        plot->ShowDropLine(0);
        plot->RestoreSeriesLines(kSeriesLine);
        plot->SetMarkersShownAll(0);
        Draw();
        break;
    case kSubtypeDropLines:
        ShowDropLines();
        Draw();
        break;
    case kSubtypeOneArea:
    case kSubtypeAreas:
        plot->RestoreSeriesLines(kSeriesLine);
        plot->SetMarkersShownAll(0);
        break;
    default:
        Draw();
        break;
    }
    return this;
}

// The answer is this same chart for a subtype change within family 0, a new chart for a pie or 3-D
// bars, and null for a refused or unknown combination. ConvertToPie and ConvertToBar3d leave this
// chart in existence, so the caller has to tell the cases apart.
scene::Chart* CategoryChart::ChangeType(int16_t family, int16_t subtype) {
    switch (family) {
    case 0:
        return subtype == kSubtype3dBars ? ConvertToBar3d() : ChangeSubtype(subtype);
    case 1:
        if (subtype == 0 || subtype == 1) return CategoryToType9(*this, subtype);
        if (subtype == 2) return CategoryToType3(*this, subtype);
        if (subtype == 3 || subtype == 6) return CategoryToType25(*this, subtype);
        return nullptr;
    case 3:
        return ConvertToPie(subtype);
    default:
        return nullptr;
    }
}

// The asking route: the user chooses the variables, and drop lines follow once the build has made
// the parts they act on.
int16_t CategoryChart::Respecify(int16_t subtype) {
    if (RespecifyData(subtype) != 1) return 0;
    if (subtype == kSubtypeDropLines) ShowDropLines();
    return 1;
}

// The silent route: uses the series already selected and answers 0 when they do not suit the
// subtype.
int16_t CategoryChart::CheckData(int16_t subtype) {
    if (!ApplySubtypeKinds(subtype)) return 0;
    if (subtype == kSubtypeDropLines) ShowDropLines();
    return 1;
}

namespace {

// The target takes the source's attributes under the conversion's transfer mask.
void CarryAttributes(scene::Chart& from, scene::Chart& to, model::AttrCategoryClass target) {
    model::AttrSet a, b;
    from.ExportAttributes(a);
    // The target's own attributes are exported first so that whatever the mask leaves out keeps
    // the target's value when b is imported.
    to.ExportAttributes(b);
    model::AttrCategoryConvert(model::AttrCategoryClass::Category, target, a, b);
    to.ImportAttributes(b);
}

}  // namespace

scene::Chart* CategoryChart::ConvertToPie(int16_t subtype) {
    render::ChartContextRec* c = GetContext();
    if (!c) return nullptr;
    scene::Chart* pie = scene::MakeChartOfType(render::ChartType::Pie, GetSegment(), GetName(), c->dataMatrix);
    if (!pie) return nullptr;
    // A one-series chart gives the pie its series at once; otherwise the pie asks.
    const bool accepted =
        IsSingleSeriesSubtype(GetSubtype()) ? pie->CheckData(subtype) == 1 : pie->Respecify(subtype) == 1;
    if (!accepted) {
        // A refused pie is deleted here, so the null answer leaves the caller with the source
        // chart alone.
        delete pie;
        return nullptr;
    }
    CarryAttributes(*this, *pie, model::AttrCategoryClass::Pie);
    return pie;
}

scene::Chart* CategoryChart::ConvertToBar3d() {
    render::ChartContextRec* c = GetContext();
    if (!c) return nullptr;
    scene::Chart* bars = scene::MakeChartOfType(render::ChartType::Bars3d, GetSegment(), GetName(), c->dataMatrix);
    if (!bars) return nullptr;
    // Takes the present data without asking; if it is refused, the new chart is deleted and the
    // source remains.
    if (bars->CheckData(kSubtype3dBars) != 1) {
        delete bars;
        return nullptr;
    }
    CarryAttributes(*this, *bars, model::AttrCategoryClass::Bar3d);
    return bars;
}

namespace {

// Stops at the shorter set; further bits of the target keep their values.
void CopyBits(util::BitSet& to, const util::BitSet& from) {
    for (int32_t i = 0; i < to.Size() && i < from.Size(); ++i) to.Set(i, from.Test(i));
}

// What a transposed chart keeps of its attributes from before.
void TransposedMask(model::AttrMask& m) {
    using namespace model;
    // A bit of 1 takes the attribute from before the transposition, 0 keeps the rebuilt chart's.
    // Later lines override earlier ones: Legend and Frame start full here and are cut down to a
    // few bits below.
    m.Group(AttrGroup::Frame).SetAll(1);
    m.AxisGroup(0).SetAll(1);
    m.AxisGroup(1).SetAll(1);
    m.Group(AttrGroup::Legend).SetAll(1);
    m.Group(AttrGroup::TextLine).SetAll(1);
    util::BitSet& hist = m.Group(AttrGroup::Hist);
    hist.SetAll(0);
    for (int16_t b : std::initializer_list<int16_t>{attr_hist::BARLABELATTR, attr_hist::FRAMEATTR, attr_hist::BARLABELMODE}) hist.Set(b, 1);
    util::BitSet& bar = m.Group(AttrGroup::Bar);
    bar.SetAll(1);
    // The series are now the former categories, so series styles and projection settings would
    // land on unrelated data.
    for (int16_t b : {attr_bar::SHOWPROJECTION, attr_bar::PROJECTIONATTR, attr_bar::SERIESATTR}) bar.Set(b, 0);
    m.Group(AttrGroup::OriginLine).SetAll(1);
    util::BitSet& legend = m.Group(AttrGroup::Legend);
    legend.SetAll(0);
    legend.Set(attr_legend::LEGENDTITLEATTR, 1);
    legend.Set(attr_legend::LEGENDITEMATTR, 1);
    util::BitSet& x = m.AxisGroup(0);
    x.SetAll(1);
    for (int16_t b : std::initializer_list<int16_t>{attr_axis::JUST, attr_axis::JUST3D, 17}) x.Set(b, 0);
    // Texts of the first two axes are not carried over, since rows and columns have changed
    // places.
    m.AxisTextGroup(0).SetAll(0);
    // The copies must follow the edits to axis 0, and the copy to axis 2 must follow the one to
    // axis 1, for all three to share the same bits.
    CopyBits(m.AxisGroup(1), m.AxisGroup(0));
    CopyBits(m.AxisTextGroup(1), m.AxisTextGroup(0));
    CopyBits(m.AxisGroup(2), m.AxisGroup(1));
    util::BitSet& zt = m.AxisTextGroup(2);
    zt.SetAll(1);
    // Increments, scale factor and decimals depend on the size of the values, so the rebuilt axis
    // keeps its own.
    for (int16_t b : {attr_axis_text::INCREMENTCONTENT, attr_axis_text::SCALEFACTOR, attr_axis_text::DECIMALPLACES})
        zt.Set(b, 0);
    util::BitSet& frame = m.Group(AttrGroup::Frame);
    frame.SetAll(0);
    for (int16_t b : {attr_frame::INNER, attr_frame::OUTER, attr_frame::AUTOADJUST, attr_frame::VERTICALCHART})
        frame.Set(b, 1);
    m.Group(AttrGroup::DerivedScale).SetAll(1);
}

}  // namespace

// Answers 1 on every path, including refusals. Once ToggleTranspose has run, each refusal has to
// call it again, or the chart would read its data the wrong way round.
int16_t CategoryChart::Transpose() {
    if (GetCategoryCount() > kMaxTransposedCategories) {
        render::WinShowMessage(GetChartWindow(), kTooManyToTransposeMessage);
        return 1;
    }
    if (CanTranspose() == 0) return 1;
    model::AttrSet before;
    // Taken before the toggle and the build, while the chart still has the look that is to be
    // kept.
    ExportAttributes(before);
    ToggleTranspose();
    SelectionLists selection;
    // As the subtype stays the same, PrepareSelection asks for variables only in a mixed chart.
    if (PrepareSelection(GetSubtype(), selection) != 1) {
        ToggleTranspose();
        return 1;
    }
    const int32_t error =
        CheckSelection(selection.series, selection.categories, GetPlot() ? GetPlot()->IsStacked() : 0);
    if (error != 0) {
        render::ChartShowErrorMessage(GetChartWindow(), error);
        ToggleTranspose();
        return 1;
    }
    SetSeriesSelection(selection.series);
    SetCategorySelection(selection.categories);
    UpdatePlotOptions();
    Build();
    model::AttrSet after;
    ExportAttributes(after);
    model::AttrMask mask = model::AttrMask::Clear();
    TransposedMask(mask);
    // Lays the masked old attributes over the rebuilt ones; the import that follows applies the
    // combined set.
    model::AttrSet::MergeMasked(after, before, mask);
    ImportAttributes(after);
    if (scene::CategoryAxis* axis = GetCategoryAxis()) axis->TitleText().Set("");
    if (scene::ScaleAxis* axis = GetScaleAxis()) {
        axis->SetTitleText("");
        // With a single series the scale can be named after it, and the first listed row supplies
        // the name.
        if (CountSeries() == 1) {
            DataItemList rows;
            ListRows(rows);
            DataItemListIter it(rows);
            TitleFromVariable(axis, it.First());
            rows.Clear();
        }
    }
    SetChanged();
    Draw();
    scene::WinUpdate(GetSegment());
    return 1;
}

}  // namespace charts::category
