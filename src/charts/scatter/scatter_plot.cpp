// The scatter plot element: its subgroup elements and their parts, and the option getters and
// setters over its type blocks.
#include "charts/scatter/scatter_plot_internal.h"

#include "render/chart_context.h"
#include "scene/chart.h"
#include "scene/leaf_element.h"
#include "scene/text_element.h"
#include "util/code_tables.h"

namespace charts::scatter {

using scene::ChartElement;

// ---- subgroup elements

ScatterSubgroupElement::ScatterSubgroupElement(ChartElement* parent)
    : CompositeElement(parent), lines_(this), markers_(this) {}

// The selection is dropped first when it lies within this element; otherwise the chart would keep
// a pointer to a deleted part. The parts are deleted through parts_, which has one entry for each
// part made, while the two selection groups only list them.
ScatterSubgroupElement::~ScatterSubgroupElement() {
    if (scene::Chart* chart = GetRootChart(); chart && chart->GetSelected() && chart->GetSelected()->IsWithin(this))
        chart->Select(nullptr);
    for (ChartElement* part : parts_) delete part;
}

// Makes two marker parts and six line parts over the record. They are given the addresses of the
// record's own fields, and the binding keeps both raw pointers, so the block and its array of
// records must stay in place for as long as the element lives. A null block or record adds
// nothing.
void ScatterSubgroupElement::AddRecord(ScatterTypeBlockRec* block, ScatterSubgroupRec* r) {
    if (!block || !r) return;
    bindings_.push_back({block, r});
    auto keep = [this](ChartElement* part, scene::SelectionGroup& group) {
        if (!part) return;
        parts_.push_back(part);
        group.Add(part);
    };
    keep(new scene::MarkerElement(&r->markersKey, r->markerStyle, &r->markerState, &r->markerSymbol, &r->markerSize,
                                  &block->pointsState, &r->markersShown, this),
         markers_);
    // The plot and legend markers are built on the same symbol, size and state fields, so the two
    // can't hold different values.
    keep(new scene::MarkerElement(&r->legendMarkerKey, r->markerStyle, &r->markerState, &r->markerSymbol,
                                  &r->markerSize, &block->pointsState, &r->markersShown, this),
         markers_);
    keep(new scene::LineElement(&r->fitKey, r->fitStyle, &r->fitState, this), lines_);
    keep(new scene::LineElement(&r->bandsKey, r->fitStyle, &r->fitState, this), lines_);
    keep(new scene::LineElement(&r->lineKey, r->fitStyle, &r->fitState, this), lines_);
    // The mean line and its spikes have a style of their own but share markerState with the
    // markers, where the fit, bands and connecting line above use fitState.
    keep(new scene::LineElement(&r->meanKey, r->meanStyle, &r->markerState, this), lines_);
    keep(new scene::LineElement(&r->spikesKey, r->meanStyle, &r->markerState, this), lines_);
    keep(new scene::LineElement(&r->legendLineKey, r->fitStyle, &r->markerState, this), lines_);
}

// Only the first binding is compared, and then every binding is written, which keeps the panels of
// a shared element in step. -1 means no choice and changes nothing; the answer is 1 in either
// case.
int16_t ScatterSubgroupElement::SetInterpolation(int16_t choice) {
    if (choice == -1 || choice == GetInterpolation()) return 1;
    const int32_t stored = util::InterpolationToStored(choice);
    for (const Binding& b : bindings_) {
        b.record->interpolation = stored;
        b.block->linesState = render::kStateToDraw;
    }
    // A change to choice 0 also turns the markers on. A caller that wants them hidden must
    // therefore set the marker flag after the interpolation.
    if (choice == 0) markers_.SetMarkersShown(1);
    return 1;
}

int16_t ScatterSubgroupElement::GetInterpolation() {
    // Without a binding the answer is -1, the same value that the setter takes as no choice.
    if (bindings_.empty()) return -1;
    return util::InterpolationFromStored(bindings_.front().record->interpolation);
}

int16_t ScatterSubgroupElement::Edit() {
    scene::Chart* chart = GetRootChart();
    if (chart && chart->GetSelected() == &lines_) return chart->EditPlotOptions();
    return EditVariables();
}

void ScatterSubgroupElement::GetChildren(scene::ElementPtrList& list) {
    list.Add(&markers_);
    list.Add(&lines_);
}

// ---- the plot

ScatterPlot::ScatterPlot(scene::Chart* chart, int16_t hasSubgroups)
    : CompositeElement(chart), chart_(chart), annotationGroup_(this), labelGroup_(this),
      hasSubgroups_(hasSubgroups) {}

// Elements and texts are owned here. The type blocks are only referred to and are left alone.
ScatterPlot::~ScatterPlot() {
    for (ScatterSubgroupElement* e : elements_) delete e;
    for (scene::TextElement* t : texts_) delete t;
}

// Grows the list up to the index: with one element present, asking for index 2 makes elements 1
// and 2. Later blocks asking for the same index get the same element, which is how one element
// comes to stand for records of several blocks.
ScatterSubgroupElement* ScatterPlot::ElementFor(size_t index) {
    while (elements_.size() <= index) {
        auto* e = new ScatterSubgroupElement(this);
        if (!e) return nullptr;
        elements_.push_back(e);
    }
    return elements_[index];
}

// Call once for each type block, in order. The first block passed becomes the one that the getters
// read and that the setters compare against.
void ScatterPlot::BuildSubgroupElements(ScatterTypeBlockRec* b) {
    if (!b) return;
    auto text = [this](int32_t* key, render::TextStyleRec* style, int32_t* state, scene::SelectionGroup& group) {
        auto* t = new scene::TextElement(key, style, state, this);
        if (!t) return static_cast<scene::TextElement*>(nullptr);
        texts_.push_back(t);
        group.Add(t);
        return t;
    };
    scene::TextElement* a = text(&b->legendKey, &b->annotationTextStyle, &b->annotationTextState, annotationGroup_);
    scene::TextElement* l = text(&b->labelsKey, &b->labelTextStyle, &b->labelTextState, labelGroup_);
    // Every block adds its own texts to the groups, but the first block's texts are the ones the
    // plot hands out singly.
    if (!annotationText_) annotationText_ = a;
    if (!pointLabels_) pointLabels_ = l;
    // Added before the records are checked, so the option setters also reach a block that has no
    // records.
    blocks_.push_back(b);
    // A block whose compute failed has no records to bind, whatever its counts say.
    if (!b->groups || b->recordCount <= 0) return;
    const size_t count = static_cast<size_t>(b->recordCount);
    if (hasSubgroups_) {
        // Starts at record 0, unlike the two cases below. Element 0 therefore stands for the
        // merged points and elements 1 and up for the single groups, an order ForEachShownElement
        // depends on.
        for (size_t i = 0; i < count; ++i)
            if (ScatterSubgroupElement* e = ElementFor(i)) e->AddRecord(b, &b->groups[i]);
        return;
    }
    if (chart_ && chart_->GetSubfamily() == 2) {
        // Record 1 is the one bound, so a block with fewer than two records adds nothing to the
        // shared element.
        if (count < 2) return;
        if (ScatterSubgroupElement* e = ElementFor(0)) e->AddRecord(b, &b->groups[1]);
        return;
    }
    // Record 0 gets no element: a block of 4 records adds three. These are appended and never
    // shared, so a second block adds its own.
    for (size_t i = 1; i < count; ++i) {
        auto* e = new ScatterSubgroupElement(this);
        if (!e) return;
        elements_.push_back(e);
        e->AddRecord(b, &b->groups[i]);
    }
}

void ScatterPlot::GetChildren(scene::ElementPtrList& list) {
    list.Add(&annotationGroup_);
    list.Add(&labelGroup_);
    for (ScatterSubgroupElement* e : elements_) list.Add(e);
}

// The answer is 1 whether or not the options were changed; only the redraw depends on it.
int16_t ScatterPlot::Edit() {
    scene::Chart* chart = GetRootChart();
    if (chart && chart->EditPlotOptions() == 1) chart->Redraw();
    return 1;
}

// Visits the elements that are on view. With 4 elements, shown subgroups give 1, 2 and 3, merged
// subgroups give only 0, and a plot without subgroups gives all four. The showing test can't be
// true for a plot without subgroups, so its element 0 is not skipped.
template <class Fn>
void ScatterPlot::ForEachShownElement(Fn fn) {
    const bool shown = GetShowSubgroups() == 1;
    const bool merged = hasSubgroups_ && !shown;
    for (size_t i = 0; i < elements_.size(); ++i) {
        if (shown && i == 0) continue;
        if (merged && i > 0) break;
        fn(*elements_[i]);
    }
}

int16_t ScatterPlot::SetInterpolationAll(int16_t choice) {
    ForEachShownElement([choice](ScatterSubgroupElement& e) { e.SetInterpolation(choice); });
    return 1;
}

int16_t ScatterPlot::SetMarkersShownAll(int16_t flag) {
    ForEachShownElement([flag](ScatterSubgroupElement& e) { e.SetMarkersShown(flag); });
    return 1;
}

// ---- options

void ScatterPlot::SetField(int32_t ScatterTypeBlockRec::*field, int32_t value, int32_t ScatterTypeBlockRec::*state,
                           int32_t stateValue) {
    // The first block alone decides whether anything is written. The blocks must therefore hold
    // equal values, because one that differs is not corrected when the first already has the new
    // value.
    if (!First() || First()->*field == value) return;
    for (ScatterTypeBlockRec* b : blocks_) {
        b->*field = value;
        b->*state = stateValue;
    }
}

// Like SetField, but for the options record that a block points to. A new parameter changes the
// curve itself, so the fits are marked for recompute and not just for drawing. A block without an
// options record is still marked.
void ScatterPlot::SetFitField(int32_t ScatterFitOptionsRec::*field, int32_t value) {
    if (!First() || !First()->fitOptions || First()->fitOptions->*field == value) return;
    for (ScatterTypeBlockRec* b : blocks_) {
        if (b->fitOptions) b->fitOptions->*field = value;
        b->fitsState = render::kStateRecompute;
    }
}

// The smoother must be tested before the degree, because SetFitType stores 1 in both for LOWESS
// and a degree test would read that as linear. A cubic has smoother 0 and degree 3, which gives 3
// - 1 = 2.
int16_t ScatterPlot::GetFitType() {
    const ScatterTypeBlockRec* b = First();
    if (!b || !b->fitOptions) return -1;
    const ScatterFitOptionsRec& o = *b->fitOptions;
    if (o.smoother == 1) return kFitLowess;
    if (o.smoother == 5) return kFitSpline;
    if (o.degree >= 1 && o.degree <= 3) return static_cast<int16_t>(o.degree - 1);
    return -1;
}

// A type equal to the current one returns early and so does not turn the fit line or bands on
// again.
void ScatterPlot::SetFitType(int16_t type) {
    if (!First() || type == GetFitType()) return;
    for (ScatterTypeBlockRec* b : blocks_) {
        b->fitsState = render::kStateRecompute;
        // A type outside the five choices leaves the options as they are, although the block has
        // been marked for recompute by then.
        if (type < kFitLinear || type > kFitLowess || !b->fitOptions) continue;
        b->fitLineOn = 1;
        b->bandsOn = 1;
        ScatterFitOptionsRec& o = *b->fitOptions;
        if (type <= kFitCubic) {
            // The inverse of the getter's degree - 1: quadratic is type 1 and is stored as degree
            // 2. Clearing the smoother is needed as well, or the getter would go on answering the
            // old spline or LOWESS.
            o.degree = type + 1;
            o.smoother = 0;
            o.polyFit = 1;
        } else if (type == kFitSpline) {
            // The degree takes the smoother's code too, so it is no polynomial degree here, and
            // polyFit is cleared to match.
            o.degree = o.smoother = 5;
            o.polyFit = 0;
        } else {
            o.degree = o.smoother = 1;
            o.polyFit = 0;
        }
    }
}

int16_t ScatterPlot::GetCurveParam() {
    return First() && First()->fitOptions ? static_cast<int16_t>(First()->fitOptions->curveParam) : 0;
}
void ScatterPlot::SetCurveParam(int16_t value) { SetFitField(&ScatterFitOptionsRec::curveParam, value); }

float ScatterPlot::GetLowessPercent() {
    // The percentage is stored as a whole number of tenths, so 50.0 is held as 500.
    return First() && First()->fitOptions ? static_cast<float>(First()->fitOptions->lowessPercent) / 10.0f : 0.0f;
}
void ScatterPlot::SetLowessPercent(float percent) {
    // The cast cuts off anything below a tenth: 33.37 becomes 333 and reads back as 33.3.
    SetFitField(&ScatterFitOptionsRec::lowessPercent, static_cast<int32_t>(percent * 10.0f));
}

int16_t ScatterPlot::GetLowessIterations() {
    return First() && First()->fitOptions ? static_cast<int16_t>(First()->fitOptions->lowessIterations) : 0;
}
void ScatterPlot::SetLowessIterations(int16_t value) { SetFitField(&ScatterFitOptionsRec::lowessIterations, value); }

float ScatterPlot::GetConfidence() {
    return First() && First()->fitOptions ? static_cast<float>(First()->fitOptions->ciPercent) / 10.0f : 0.0f;
}
void ScatterPlot::SetConfidence(float percent) {
    // Adding 0.05 first makes the cast round to the nearest tenth. 94.99 gives 950.4 and is stored
    // as 950, where a plain cut would store 949. A value read from the getter comes back
    // unchanged, so an untouched dialog field causes no recompute.
    SetFitField(&ScatterFitOptionsRec::ciPercent, static_cast<int32_t>((percent + 0.05f) * 10.0f));
}

// bandsShown packs two switches into one number: 0 none, 1 mean, 2 prediction, 3 both.
int16_t ScatterPlot::GetMeanBand() {
    const int32_t s = First() && First()->fitOptions ? First()->fitOptions->bandsShown : 0;
    return s == 1 || s == 3 ? 1 : 0;
}
int16_t ScatterPlot::GetPredictionBand() {
    const int32_t s = First() && First()->fitOptions ? First()->fitOptions->bandsShown : 0;
    return s == 2 || s == 3 ? 1 : 0;
}
// Takes both switches together because they share one field. The single-band setters read the
// other band first: with the mean band on, adding the prediction band calls this with 1 and 1 and
// stores 3.
void ScatterPlot::SetBands(int16_t mean, int16_t prediction) {
    const int32_t shown = mean && prediction ? 3 : mean ? 1 : prediction ? 2 : 0;
    if (!First() || !First()->fitOptions || First()->fitOptions->bandsShown == shown) return;
    for (ScatterTypeBlockRec* b : blocks_) {
        if (b->fitOptions) b->fitOptions->bandsShown = shown;
        b->bandsOn = shown != 0 ? 1 : 0;
        b->fitsState = render::kStateRecompute;
    }
}

int16_t ScatterPlot::GetThroughOrigin() {
    return First() && First()->fitOptions ? static_cast<int16_t>(First()->fitOptions->throughOrigin) : 0;
}
// The flag is reduced to 0 or 1 before it is compared, so a caller passing another nonzero value
// does not trigger a needless recompute.
void ScatterPlot::SetThroughOrigin(int16_t flag) { SetFitField(&ScatterFitOptionsRec::throughOrigin, flag ? 1 : 0); }

int16_t ScatterPlot::GetFitWhole() { return First() ? static_cast<int16_t>(First()->fitWhole) : 0; }
// Turning a fit on or off marks the options state for drawing and leaves fitsState alone.
void ScatterPlot::SetFitWhole(int16_t f) {
    SetField(&ScatterTypeBlockRec::fitWhole, f ? 1 : 0, &ScatterTypeBlockRec::optionsState, render::kStateToDraw);
}
int16_t ScatterPlot::GetFitGroups() { return First() ? static_cast<int16_t>(First()->fitGroups) : 0; }
void ScatterPlot::SetFitGroups(int16_t f) {
    SetField(&ScatterTypeBlockRec::fitGroups, f ? 1 : 0, &ScatterTypeBlockRec::optionsState, render::kStateToDraw);
}
int16_t ScatterPlot::GetMeanWhole() { return First() ? static_cast<int16_t>(First()->meanWhole) : 0; }
void ScatterPlot::SetMeanWhole(int16_t f) {
    SetField(&ScatterTypeBlockRec::meanWhole, f ? 1 : 0, &ScatterTypeBlockRec::meanState, render::kStateToDraw);
}
int16_t ScatterPlot::GetMeanGroups() { return First() ? static_cast<int16_t>(First()->meanGroups) : 0; }
void ScatterPlot::SetMeanGroups(int16_t f) {
    SetField(&ScatterTypeBlockRec::meanGroups, f ? 1 : 0, &ScatterTypeBlockRec::meanState, render::kStateToDraw);
}
int16_t ScatterPlot::GetSpikes() { return First() ? static_cast<int16_t>(First()->showSpikes) : 0; }
void ScatterPlot::SetSpikes(int16_t f) {
    SetField(&ScatterTypeBlockRec::showSpikes, f ? 1 : 0, &ScatterTypeBlockRec::meanState, render::kStateToDraw);
}

// The stored flag has the opposite sense. A plot without subgroups answers 0 whatever its blocks
// hold.
int16_t ScatterPlot::GetShowSubgroups() {
    return hasSubgroups_ && First() && First()->groupsMerged == 0 ? 1 : 0;
}
void ScatterPlot::SetShowSubgroups(int16_t f) {
    if (!First() || (f ? 1 : 0) == GetShowSubgroups()) return;
    for (ScatterTypeBlockRec* b : blocks_) {
        b->groupsMerged = f ? 0 : 1;
        b->pointsState = render::kStateToDraw;
    }
    // Tested after the blocks are written, since the getter reads the first of them. Once the
    // groups are no longer shown separately, the chart's selection is set to 0.
    if (GetShowSubgroups() == 0 && chart_) chart_->SetSelected(0);
}

int16_t ScatterPlot::GetShowPointNames() { return First() ? static_cast<int16_t>(First()->showLabels) : 0; }
void ScatterPlot::SetShowPointNames(int16_t f) {
    SetField(&ScatterTypeBlockRec::showLabels, f ? 1 : 0, &ScatterTypeBlockRec::labelsState, render::kStateToDraw);
}
int16_t ScatterPlot::GetRSquare() { return First() ? static_cast<int16_t>(First()->showRSquare) : 0; }
void ScatterPlot::SetRSquare(int16_t f) {
    // Marks the legend for recompute, not just for drawing as the label switch above does with its
    // own state.
    SetField(&ScatterTypeBlockRec::showRSquare, f ? 1 : 0, &ScatterTypeBlockRec::legendState, render::kStateRecompute);
}

int16_t ScatterPlot::GetSunflowers() { return First() && First()->sunflowerMode != 0 ? 1 : 0; }
void ScatterPlot::SetSunflowers(int16_t f) {
    // Compares on and off, not the mode itself. With mode 2 stored, a flag of 1 returns here and
    // keeps the coarse type instead of resetting it to 1.
    if (!First() || (f ? 1 : 0) == GetSunflowers()) return;
    SetField(&ScatterTypeBlockRec::sunflowerMode, f ? 1 : 0, &ScatterTypeBlockRec::pointsState, render::kStateToDraw);
}
int16_t ScatterPlot::GetSunflowerType() { return GetSunflowers() && First()->sunflowerMode == 2 ? 1 : 0; }
void ScatterPlot::SetSunflowerType(int16_t coarse) {
    // The type shares its field with the on/off switch, so it can be set only while sunflowers are
    // on. Callers must switch them on first, or the type is dropped.
    if (!GetSunflowers() || (coarse ? 1 : 0) == GetSunflowerType()) return;
    SetField(&ScatterTypeBlockRec::sunflowerMode, coarse ? 2 : 1, &ScatterTypeBlockRec::pointsState,
             render::kStateToDraw);
}
int16_t ScatterPlot::GetAutoBin() { return First() && First()->petalMode == 0 ? 1 : 0; }
void ScatterPlot::SetAutoBin(int16_t f) {
    // Automatic is stored as 0, so the flag is turned round. Any stored mode other than 0 counts
    // as off and is kept when off is asked for again.
    if (!First() || (f == 1 ? 1 : 0) == GetAutoBin()) return;
    SetField(&ScatterTypeBlockRec::petalMode, f == 1 ? 0 : 1, &ScatterTypeBlockRec::pointsState, render::kStateToDraw);
}
int16_t ScatterPlot::GetPlaceCenter() { return First() && First()->petalPlacement == 1 ? 1 : 0; }
void ScatterPlot::SetPlaceCenter(int16_t f) {
    // Centre is stored as 1 and the other placement as 2. Just the flag value 1 selects the
    // centre.
    SetField(&ScatterTypeBlockRec::petalPlacement, f == 1 ? 1 : 2, &ScatterTypeBlockRec::pointsState,
             render::kStateToDraw);
}
float ScatterPlot::GetPointsPerPetal() { return First() ? First()->pointsPerPetal : 0.0f; }
void ScatterPlot::SetPointsPerPetal(float value) {
    // The field is a float, which SetField can't take, so the same compare, write and mark steps
    // are done here.
    if (!First() || First()->pointsPerPetal == value) return;
    for (ScatterTypeBlockRec* b : blocks_) {
        b->pointsPerPetal = value;
        b->pointsState = render::kStateToDraw;
    }
}

// Modes 0, 1 and 4 read as unweighted and the others as weighted, a wider range than the two modes
// the setter can switch between.
int16_t ScatterPlot::GetWeighting() {
    const int32_t m = First() ? First()->weightMode : 0;
    return m != 0 && m != 1 && m != 4 ? 1 : 0;
}
int16_t ScatterPlot::IsWeightingAvailable() {
    const int32_t m = First() ? First()->weightMode : 0;
    return m == 1 || m == 2 ? 1 : 0;
}
void ScatterPlot::SetWeighting(int16_t f) {
    // Only modes 1 and 2 can be exchanged. When the first block holds another mode the request is
    // ignored, so that mode is not lost.
    if (!IsWeightingAvailable()) return;
    SetField(&ScatterTypeBlockRec::weightMode, f == 1 ? 2 : 1, &ScatterTypeBlockRec::weightState, render::kStateToDraw);
}

int16_t ScatterPlot::HasNames() { return chart_ && chart_->GetNameVariable() != -1 ? 1 : 0; }

int16_t ScatterPlot::LegendOptionsApply() {
    if (!chart_ || chart_->GetLegendSetting() == 0) return 0;
    const int16_t s = chart_->GetSubfamily();
    return s == 0 || s == 1 ? 1 : 0;
}

}  // namespace charts::scatter
