// The scatter plot's option dialogs, style cycles, attribute lists and plot-style record.
#include "charts/scatter/scatter_plot_internal.h"

#include "model/attr_list_walk.h"
#include "render/chart_context.h"
#include "render/geometry_points.h"
#include "scene/chart.h"
#include "scene/scatter_dialog_requests.h"
#include "scene/text_element.h"

namespace charts::scatter {

namespace {

constexpr int16_t kColourFirst = 1;
constexpr int16_t kColourLast = 15;  // the last entry of the 16-entry colour table

// Loads the values that both option dialogs have in common; ApplyFitValues and ApplyBandWord write
// them back after OK. A fit type of -1 is passed on as 0, so the dialog starts from linear.
void FillFitValues(ScatterPlot& p, scene::ScatterFitDialogValues& v) {
    v.namesAvailable = p.HasNames();
    v.weightingAvailable = p.IsWeightingAvailable();
    v.fitType = p.GetFitType() < 0 ? 0 : p.GetFitType();
    v.bandWord = static_cast<int16_t>((p.GetMeanBand() ? scene::kBandMean : 0) |
                                      (p.GetPredictionBand() ? scene::kBandPrediction : 0) |
                                      (p.GetThroughOrigin() ? 0 : scene::kBandConstant) |
                                      (p.GetRSquare() ? scene::kBandRSquare : 0));
    v.curveParam = p.GetCurveParam();
    v.lowessPercent = p.GetLowessPercent();
    v.lowessIterations = p.GetLowessIterations();
    v.confidence = p.GetConfidence();
    v.legendApplies = p.LegendOptionsApply();
}

// Values that were not changed drop out in the setters, so this marks work only for real changes.
// SetFitType switches bandsOn on for a new type, so the callers apply the band word afterwards,
// letting a changed band choice set that switch last.
void ApplyFitValues(ScatterPlot& p, const scene::ScatterFitDialogValues& v) {
    p.SetConfidence(v.confidence);
    p.SetLowessPercent(v.lowessPercent);
    p.SetLowessIterations(v.lowessIterations);
    p.SetCurveParam(v.curveParam);
    p.SetFitType(v.fitType);
}

void ApplyBandWord(ScatterPlot& p, int16_t word) {
    p.SetBands((word & scene::kBandMean) != 0, (word & scene::kBandPrediction) != 0);
    p.SetThroughOrigin((word & scene::kBandConstant) == 0);
    p.SetRSquare((word & scene::kBandRSquare) != 0);
}

int16_t Bit(int16_t flag, int16_t bit) { return flag ? bit : 0; }

}  // namespace

// Cancelling returns before any setter runs, so the plot stays as it was. On OK the chart is
// marked as changed even when the values are the same as before.
int16_t ScatterPlot::EditListOptions() {
    scene::ListOptionsDialogRequest r(GetChartWindow());
    FillFitValues(*this, r);
    // The numbers packed here must match those read back below. Point names and spikes alone give
    // 2 + 16 = 18.
    r.flags = static_cast<int16_t>(Bit(GetShowPointNames(), 2) | Bit(GetMeanWhole(), 4) | Bit(GetMeanGroups(), 8) |
                                   Bit(GetSpikes(), 16) | Bit(GetFitWhole(), 32) | Bit(GetWeighting(), 128));
    if (scene::RunDialog(r) != 1) return 0;
    SetRootChanged();
    ApplyFitValues(*this, r);
    SetShowPointNames(r.Value(2));
    SetMeanWhole(r.Value(4));
    SetMeanGroups(r.Value(8));
    SetSpikes(r.Value(16));
    SetFitWhole(r.Value(32));
    SetWeighting(r.Value(128));
    ApplyBandWord(*this, r.bandWord);
    return 1;
}

// Works like the list dialog, with bits added for subgroups (1), group fits (64) and sunflowers
// (256), and with the petal settings carried in fields of their own.
int16_t ScatterPlot::EditOptions() {
    scene::ScatterOptionsDialogRequest r(GetChartWindow());
    FillFitValues(*this, r);
    r.optionWord = static_cast<int16_t>(Bit(GetShowSubgroups(), 1) | Bit(GetShowPointNames(), 2) |
                                        Bit(GetMeanWhole(), 4) | Bit(GetMeanGroups(), 8) | Bit(GetSpikes(), 16) |
                                        Bit(GetFitWhole(), 32) | Bit(GetFitGroups(), 64) | Bit(GetWeighting(), 128) |
                                        Bit(GetSunflowers(), 256));
    r.hasSubgroups = HasSubgroups();
    r.sunflowerType = GetSunflowerType();
    // This field and the next have the opposite sense to their getters and are turned round again
    // when applied.
    r.petalsNotCentred = GetPlaceCenter() ? 0 : 1;
    r.automaticPetalsOff = GetAutoBin() ? 0 : 1;
    r.pointsPerPetal = GetPointsPerPetal();
    if (scene::RunDialog(r) != 1) return 0;
    SetRootChanged();
    ApplyFitValues(*this, r);
    SetFitWhole(r.HasOption(32));
    SetShowSubgroups(r.HasOption(1));
    SetFitGroups(r.HasOption(64));
    SetMeanGroups(r.HasOption(8));
    // Must come before the type: SetSunflowerType does nothing while sunflowers are off, so a
    // dialog that turns them on and picks the coarse type would lose the type.
    SetSunflowers(r.HasOption(256));
    SetSunflowerType(r.sunflowerType);
    SetShowPointNames(r.HasOption(2));
    SetMeanWhole(r.HasOption(4));
    SetSpikes(r.HasOption(16));
    SetWeighting(r.HasOption(128));
    ApplyBandWord(*this, r.bandWord);
    SetPlaceCenter(r.petalsNotCentred ? 0 : 1);
    SetAutoBin(r.automaticPetalsOff ? 0 : 1);
    SetPointsPerPetal(r.pointsPerPetal);
    return 1;
}

// ---- style cycles

void ScatterPlot::StyleElement(ScatterSubgroupElement& e, int16_t colour, int16_t symbol, int16_t cycle) {
    e.Markers().SetColor(colour);
    e.Markers().SetMarkerSymbol(symbol);
    e.Lines().SetColor(colour);
    // The line style changes fastest and the weight moves on after every four steps, giving 16
    // combinations before they repeat. Cycle 6 gives style 6 % 4 = 2 and weight 6 / 4 = 1.
    e.Lines().SetLineStyle(static_cast<int16_t>(cycle % 4));
    e.Lines().SetLineWeight(static_cast<int16_t>((cycle / 4) % 4));
}

// Keeps one colour and tells the elements apart by symbol and line, using the element's index as
// the cycle number. The remainder keeps that index within the int16_t range.
void ScatterPlot::CyclePatterns() {
    for (size_t k = 0; k < elements_.size(); ++k) {
        const int16_t n = static_cast<int16_t>(k % 32768);
        StyleElement(*elements_[k], kColourFirst, static_cast<int16_t>(n % render::kMarkerSymbolCount), n);
    }
}

void ScatterPlot::CycleColors() {
    // Blocks of up to 15 elements, each block with its own symbol and line; without subgroups the
    // first block starts at colour 2 and still ends at 15.
    int16_t colour = hasSubgroups_ ? kColourFirst : kColourFirst + 1;
    int16_t block = 0;
    for (ScatterSubgroupElement* e : elements_) {
        // Without subgroups elements 0 to 13 take colours 2 to 15, and element 14 gets colour 1 in
        // block 1. With subgroups the first block holds 15 elements, so the change comes at
        // element 15.
        if (colour > kColourLast) {
            colour = kColourFirst;
            block = static_cast<int16_t>((block + 1) % 32768);
        }
        StyleElement(*e, colour, static_cast<int16_t>(block % render::kMarkerSymbolCount), block);
        ++colour;
    }
}

void ScatterPlot::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    // The base class goes first, so the cycle chosen below has the last word on the elements'
    // colours, symbols and lines.
    CompositeElement::ApplyStyleDefaults(defaults);
    if (util::ElemWord2(defaults) != 0)
        CycleColors();
    else
        CyclePatterns();
    if (render::ChartContextRec* c = GetContext()) c->options->frameState = render::kStateDrawn;
}

// ---- attribute lists

namespace {

// The list receives a heap copy, as the caller's record is a local. If the list refuses the copy
// it is deleted here; otherwise it stays with the list.
void Append(model::StyleRecList& list, const model::StyleRec& style) {
    auto* copy = new model::StyleRec(style);
    if (copy && !model::AttrListAppend(list, copy)) delete copy;
}

// The callback has no way to end the walk, so entries beyond the last element are passed over one
// by one. Elements beyond the last entry keep their styles.
template <class Fn>
void Pair(const std::vector<ScatterSubgroupElement*>& elements, const model::StyleRecList& list, Fn fn) {
    size_t k = 0;
    model::AttrListWalk(list, [&](const model::StyleRec& s) {
        if (k < elements.size()) fn(*elements[k], s);
        ++k;
    });
}

}  // namespace

void ScatterPlot::ExportMarkerStyles(model::StyleRecList& list) {
    for (ScatterSubgroupElement* e : elements_) {
        model::StyleRec s;
        e->Markers().GetStyle(s);
        // The markers-shown flag travels in callerWord. ImportMarkerStyles does not read it back;
        // ImportInterpolations takes the flag from its own list.
        s.callerWord = e->GetMarkersShown();
        Append(list, s);
    }
}

void ScatterPlot::ImportMarkerStyles(const model::StyleRecList& list) {
    Pair(elements_, list, [](ScatterSubgroupElement& e, const model::StyleRec& s) {
        // A negative value means the list has nothing to say about that property, so the element
        // keeps its own.
        if (s.markerSize >= 0) e.Markers().SetMarkerSize(s.markerSize);
        if (s.markerSymbol >= 0) e.Markers().SetMarkerSymbol(s.markerSymbol);
        if (s.color >= 0) e.Markers().SetColor(s.color);
    });
}

void ScatterPlot::ExportLineStyles(model::StyleRecList& list) {
    for (ScatterSubgroupElement* e : elements_) {
        model::StyleRec s;
        e->Lines().GetStyle(s);
        Append(list, s);
    }
}

void ScatterPlot::ImportLineStyles(const model::StyleRecList& list) {
    Pair(elements_, list, [](ScatterSubgroupElement& e, const model::StyleRec& s) {
        if (s.lineWeight >= 0) e.Lines().SetLineWeight(s.lineWeight);
        if (s.lineStyle >= 0) e.Lines().SetLineStyle(s.lineStyle);
        if (s.color >= 0) e.Lines().SetColor(s.color);
    });
}

void ScatterPlot::ExportInterpolations(model::StyleRecList& list) {
    for (ScatterSubgroupElement* e : elements_) {
        model::StyleRec s;
        s.interpolation = e->GetInterpolation();
        s.callerWord = e->GetMarkersShown();
        Append(list, s);
    }
}

void ScatterPlot::ImportInterpolations(const model::StyleRecList& list) {
    Pair(elements_, list, [](ScatterSubgroupElement& e, const model::StyleRec& s) {
        // The order matters: changing the interpolation to 0 turns the markers on, so the saved
        // flag must be applied afterwards or hidden markers would reappear.
        e.SetInterpolation(s.interpolation);
        e.SetMarkersShown(s.callerWord);
    });
}

// ---- the plot-style record

void ScatterPlot::ExportStyles(scene::PlotStyleExchangeRec& r) {
    r.subfamily = chart_ ? chart_->GetSubfamily() : 0;
    // The style is read only when a label text exists, but the shown flag below is stored either
    // way.
    if (pointLabels_) labelGroup_.GetStyle(r.labelStyle);
    r.labelStyle.callerWord = GetShowPointNames();
    if (annotationText_) annotationGroup_.GetStyle(r.annotationStyle);
    r.annotationStyle.callerWord = GetRSquare();
    r.weighting = GetWeighting();
    r.fitWhole = GetFitWhole();
    r.meanWhole = GetMeanWhole();
    r.meanGroups = GetMeanGroups();
    r.meanBand = GetMeanBand();
    r.predictionBand = GetPredictionBand();
    r.throughOrigin = GetThroughOrigin();
    r.spikes = GetSpikes();
    r.fitType = GetFitType();
    r.confidence = GetConfidence();
    r.curveParam = GetCurveParam();
    r.lowessPercent = GetLowessPercent();
    r.lowessIterations = GetLowessIterations();
    r.sunflowers = GetSunflowers();
    r.automaticPetals = GetAutoBin();
    r.sunflowerType = GetSunflowerType();
    r.petalsAtCentre = GetPlaceCenter();
    r.fitGroups = GetFitGroups();
    r.hasNames = HasNames();
    // A record that is used again must not keep the series of an earlier export.
    r.seriesStyles.clear();
    // Without subgroups the series are exported only for a single element. A plot with several
    // pairs leaves the list empty.
    if (!hasSubgroups_ && elements_.size() != 1) return;
    for (ScatterSubgroupElement* e : elements_) {
        scene::ScatterSeriesStyleRec s;
        e->Lines().GetStyle(s.line);
        e->Markers().GetStyle(s.marker);
        s.marker.callerWord = e->GetMarkersShown();
        s.interpolation = e->GetInterpolation();
        r.seriesStyles.push_back(s);
    }
}

// The subfamily of the record, not of this plot, decides which parts are taken over. 0 and 2 bring
// everything, 1 brings the common options without the sunflower and group settings, and 3 brings
// only the labels and the series styles.
void ScatterPlot::ImportStyles(const scene::PlotStyleExchangeRec& r) {
    // Labels are taken over only when both sides have a name variable; otherwise this plot keeps
    // its label style and switch.
    if (r.hasNames && HasNames()) {
        labelGroup_.SetStyle(r.labelStyle);
        SetShowPointNames(r.labelStyle.callerWord);
    }
    const int16_t sub = r.subfamily;
    if (sub == 0 || sub == 2) {
        // Applied before the type for the same reason as in the dialog: the type setter needs
        // sunflowers to be on.
        SetSunflowers(r.sunflowers);
        SetAutoBin(r.automaticPetals);
        SetSunflowerType(r.sunflowerType);
        SetMeanGroups(r.meanGroups);
        SetFitGroups(r.fitGroups);
    }
    if (sub == 0 || sub == 1 || sub == 2) {
        SetFitWhole(r.fitWhole);
        SetWeighting(r.weighting);
        SetRSquare(r.annotationStyle.callerWord);
        annotationGroup_.SetStyle(r.annotationStyle);
        SetPlaceCenter(r.petalsAtCentre);
        SetMeanWhole(r.meanWhole);
        SetBands(r.meanBand, r.predictionBand);
        SetThroughOrigin(r.throughOrigin);
        SetSpikes(r.spikes);
        SetConfidence(r.confidence);
        SetCurveParam(r.curveParam);
        SetLowessIterations(r.lowessIterations);
        SetLowessPercent(r.lowessPercent);
        SetFitType(r.fitType);
    }
    // The same rule as in the export: with several pair elements there is no series to match, so
    // their styles stay untouched.
    if (sub == 1 || (!hasSubgroups_ && elements_.size() != 1)) return;
    size_t k = 0;
    for (const scene::ScatterSeriesStyleRec& s : r.seriesStyles) {
        // Series and elements are paired in order, and surplus entries on either side are ignored.
        if (k >= elements_.size()) break;
        ScatterSubgroupElement& e = *elements_[k++];
        scene::StyleRec line = s.line, marker = s.marker;
        // Both copies get the element's present interpolation, so SetStyle is not handed a
        // different one. The record's own choice is applied separately below, and not for
        // subfamily 3.
        line.interpolation = marker.interpolation = e.GetInterpolation();
        e.Lines().SetStyle(line);
        e.Markers().SetStyle(marker);
        e.SetMarkersShown(s.marker.callerWord);
        if (sub != 3) e.SetInterpolation(s.interpolation);
    }
}

}  // namespace charts::scatter
