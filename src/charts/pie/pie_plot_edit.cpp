// The pie plot's editing: the options dialog, explosion, and the colour and pattern cycles.
#include <cstring>

#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_plot_internal.h"
#include "scene/dialog_runner.h"

namespace charts::pie {

namespace {

// The next fill pattern of a cycle: patterns run modulo 8 and skip 1.
int16_t NextPattern(int16_t counter) {
    ++counter;
    // Starting from 0 the counter runs 0, 2, 3 to 8, then 10. Callers take it modulo 8 and so get
    // the patterns 0, 2 to 7, 0, 2.
    if (counter % 8 == 1) ++counter;
    return counter;
}

constexpr int16_t kLastColour = 15;

}  // namespace

// A selected sector of this plot leads to the element's own variables; any other selection, or
// none, opens the options of the whole plot.
int16_t PiePlot::Edit() {
    const scene::ChartElement* selected = GetRootSelected();
    util::TypedListIter<PieSector> it(sectors_);
    for (PieSector* s = it.First(); s; s = it.Next())
        if (s == selected) return ChartElement::EditVariables();
    return EditPlotOptions();
}

// Fills the request from the plot's copies of the options, runs the dialog and applies only what
// differs from the state before it. The answer is 1 when something changed and 0 otherwise, also
// when the dialog was not confirmed.
int16_t PiePlot::EditPlotOptions() {
    PieChart* chart = Chart();
    scene::PieOptionsDialogRequest request(GetChartWindow());
    scene::DataItemList selected, rest;
    chart->SplitCategories(selected, rest);
    const PieTypeBlockRec* b = GetPieRecord();
    std::vector<int32_t> slots;
    // Only the names the block holds: a failed compute leaves the name slots short or missing.
    for (const util::ListNodeRec* n = selected.FirstNode(); n; n = n->next) {
        // The category's id serves as the index of its name slot.
        const int32_t slot = static_cast<const scene::DataItemRec*>(n->element)->id;
        if (!b || !b->slice_names || slot < 0 || slot >= b->name_count) continue;
        char text[kPieOtherNameLength + 1];
        PieSlotText(b->slice_names + kSlotWidth * slot, text);
        request.names.emplace_back(text);
        // Grows in step with request.names, so a skipped category does not shift the others:
        // names[i] always goes back to slots[i].
        slots.push_back(slot);
    }
    request.otherName = otherName_;
    request.flags = flags_;
    request.startHour = startHour_;
    request.thresholdPercent = request.otherPercent = GetThresholdPercent();
    request.labelLayout = layoutChoice_;
    request.numberFormat = formatChoice_;
    request.decimals = decimals_;
    // The dialog edits the request in place, so this copy is needed to tell afterwards whether a
    // name was changed.
    const std::vector<std::string> names = request.names;
    if (scene::RunDialog(request) != 1) return 0;

    int16_t changed = 0;
    const int16_t percent = request.ThresholdPercent();
    // Compared as whole percents, so an untouched field does not round the stored threshold: 0.123
    // is shown as 12 and stays 0.123.
    if (percent != GetThresholdPercent()) changed = static_cast<int16_t>(changed | SetThresholdPercent(percent));
    changed = static_cast<int16_t>(changed | SetFlag(kBitGroupSmall, request.Value(kBitGroupSmall)));
    // Must stand before the other options: up to here changed reflects only the threshold and the
    // grouping, which decide what the slices are. A selected sector is then deselected.
    if (changed && chart->GetSelected() && chart->GetSelected()->IsSelectedSector()) chart->SetSelected(0);
    // This setter and the next three answer 1 regardless, so the comparison has to be made here.
    if (request.startHour != startHour_) changed = static_cast<int16_t>(changed | SetStartHour(request.startHour));
    if (request.labelLayout != layoutChoice_)
        changed = static_cast<int16_t>(changed | SetLabelLayout(request.labelLayout));
    if (request.numberFormat != formatChoice_)
        changed = static_cast<int16_t>(changed | SetNumberFormat(request.numberFormat));
    if (request.decimals != decimals_) changed = static_cast<int16_t>(changed | SetDecimals(request.decimals));
    // Starts after the grouping bit, which was handled above. SetFlag does its own comparison and
    // answers 0 for an unchanged bit.
    for (int bit = kBitLabelA; bit < kPieOptionBitCount; ++bit)
        changed = static_cast<int16_t>(changed | SetFlag(bit, request.Value(bit)));
    // One edited name is enough to write all listed slots again; the double bound protects against
    // lists of different length.
    if (request.names != names) {
        for (size_t i = 0; i < slots.size() && i < request.names.size(); ++i)
            StoreSliceName(slots[i], request.names[i].c_str());
        changed = 1;
    }
    if (request.otherName != otherName_) {
        SetOtherName(request.otherName.c_str());
        changed = 1;
    }
    // All changes are written before the single redraw, so no half-applied state is drawn.
    if (changed) {
        SetRootChanged();
        RedrawRoot();
    }
    return changed;
}

int16_t PiePlot::ExplodeSelected(int16_t flag) {
    scene::ChartElement* selected = GetRootSelected();
    if (!selected || !selected->IsSelectedSector()) return 0;
    // The cast is needed to reach SetExploded, which is declared on the pie's sector and not on
    // the general element.
    auto* sector = dynamic_cast<PieSector*>(selected);
    if (!sector) return 0;
    const int16_t result = sector->SetExploded(flag);
    if (result == 1) {
        SetRootChanged();
        RedrawRoot();
    }
    return result;
}

void PiePlot::ExplodeAll(int16_t flag) {
    int16_t any = 0;
    util::TypedListIter<PieSector> it(sectors_);
    // Every sector is visited even after a success; those without a flag entry answer 0 and do not
    // count.
    for (PieSector* s = it.First(); s; s = it.Next())
        if (s->SetExploded(flag) == 1) any = 1;
    if (!any) return;
    SetRootChanged();
    SetSelected(1);
}

void PiePlot::CyclePatterns() {
    int16_t counter = 0;
    util::TypedListIter<PieSector> it(sectors_);
    for (PieSector* s = it.First(); s; s = it.Next()) {
        scene::StyleRec style;
        // Reading the style first preserves the fields that the cycle does not set.
        s->GetStyle(style);
        style.color = 1;
        style.borderColor = 1;  // outlined: a sparsely hatched slice would merge with the paper
        style.fillPattern = static_cast<int16_t>(counter % 8);
        s->SetStyle(style);
        counter = NextPattern(counter);
    }
}

void PiePlot::CycleColors() {
    int16_t group = 0, colour = 2;
    util::TypedListIter<PieSector> it(sectors_);
    for (PieSector* s = it.First(); s; s = it.Next()) {
        // The first round starts at colour 2, so slices 1 to 14 get colours 2 to 15 with pattern
        // 0. Slice 15 starts again at colour 1 with pattern 2, and slice 30 at colour 1 with
        // pattern 3, which keeps the pairs distinct.
        if (colour > kLastColour) {
            colour = 1;
            group = NextPattern(group);
        }
        scene::StyleRec style;
        s->GetStyle(style);
        style.color = colour++;
        style.borderColor = 1;
        style.fillPattern = static_cast<int16_t>(group % 8);
        s->SetStyle(style);
    }
}

void PiePlot::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    // The base class goes first, so the cycle chosen below has the last word on the slices'
    // colours and patterns.
    CompositeElement::ApplyStyleDefaults(defaults);
    if (util::ElemWord2(defaults) != 0)
        CycleColors();
    else
        CyclePatterns();
}

}  // namespace charts::pie
