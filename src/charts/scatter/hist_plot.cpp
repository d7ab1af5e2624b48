// The histogram plot and its bars group: parts, options, dialogs and part styles.
#include "charts/scatter/hist_plot_internal.h"

#include <cmath>

#include "scene/chart.h"
#include "scene/leaf_element.h"
#include "scene/scatter_dialog_requests.h"
#include "scene/text_element.h"

namespace charts::scatter {

using render::HistTypeBlockRec;

// The histogram's plot and bars group hold child elements but no chart values: getters read the
// type block of the chart context at each call, and setters write one cell there and raise the
// state that goes with it. The constructors create children only when a type block exists, so
// child pointers may be null and the style functions allow for that. The dialog methods load a
// request from the getters, run it and, on OK, mark the root changed, pass the answers through the
// setters and redraw.
render::HistTypeBlockRec* HistElement::TypeBlock() const {
    render::ChartContextRec* c = GetContext();
    return c && c->typeBlock ? &c->typeBlock->hist : nullptr;
}

render::HistAxisRec* HistElement::AxisRecord() const {
    render::ChartContextRec* c = GetContext();
    return c ? c->histAxis : nullptr;
}

namespace {

// Writes a cell of the block and raises a state when the value differs.
void SetCell(HistTypeBlockRec* b, int32_t HistTypeBlockRec::*cell, int32_t value, int32_t HistTypeBlockRec::*state,
             int32_t stateValue) {
    // An equal value returns before the state is raised, so setting a flag to what it already is
    // asks for no new drawing. The member pointers pair a value cell with its own state cell; a
    // wrong pair would store the value but refresh another part.
    if (!b || b->*cell == value) return;
    b->*cell = value;
    b->*state = stateValue;
}

// With a null element the record stays as the caller passed it, so callers should not count on its
// fields being filled.
void StyleOf(scene::ChartElement* e, scene::StyleRec& out) {
    if (e) e->GetStyle(out);
}

void Apply(scene::ChartElement* e, const scene::StyleRec& s) {
    if (e) e->SetStyle(s);
}

}  // namespace

// ---- bars group

HistBarsElement::HistBarsElement(scene::ChartElement* parent) : HistElement(parent) {
    HistTypeBlockRec* b = TypeBlock();
    if (!b) return;
    // The children are handed addresses inside the block, not copies of the cells. On an early
    // return above, the three pointers keep their null initialisers, which the destructor can
    // delete without effect.
    bars_ = new scene::FillElement(&b->barKey, &b->barStyle, &b->barState, this);
    labels_ = new scene::TextElement(&b->barLabelKey, &b->barLabelStyle, &b->barLabelState, this);
    boxes_ = new scene::FillElement(&b->labelBoxKey, &b->labelBoxStyle, &b->labelBoxState, this);
}

HistBarsElement::~HistBarsElement() {
    delete bars_;
    delete labels_;
    delete boxes_;
}

void HistBarsElement::GetChildren(scene::ElementPtrList& list) {
    list.Add(bars_);
    list.Add(labels_);
    list.Add(boxes_);
}

// ---- plot

HistPlot::HistPlot(scene::ChartElement* parent) : HistElement(parent) {
    HistTypeBlockRec* b = TypeBlock();
    if (!b) return;
    curve_ = new scene::LineElement(&b->curveKey, &b->curveStyle, &b->curveState, this);
    statistics_ = new scene::TextElement(&b->statsKey, &b->statsStyle, &b->statsState, this);
    bars_ = new HistBarsElement(this);
}

HistPlot::~HistPlot() {
    delete curve_;
    delete statistics_;
    delete bars_;
}

void HistPlot::GetChildren(scene::ElementPtrList& list) {
    list.Add(curve_);
    list.Add(statistics_);
    list.Add(bars_);
}

int16_t HistPlot::Edit() {
    scene::Chart* chart = GetRootChart();
    if (!chart) return 1;
    // The selection decides what is edited: with the statistics text selected the legend's answer
    // is passed on, otherwise a redraw follows only when the variables dialog answers 1.
    if (statistics_ && chart->GetSelected() == statistics_) return chart->EditLegend();
    if (EditVariables() == 1) chart->Redraw();
    return 1;
}

int16_t HistPlot::EditPlotOptions() {
    scene::HistOptionsDialogRequest r(GetChartWindow());
    // Packs the three switches into bits 1, 2 and 4: curve and weighting on with statistics off
    // gives 5. The same bits are taken apart after the dialog, so both places must change
    // together.
    r.flags = static_cast<int16_t>((GetShowNormalCurve() ? 1 : 0) | (GetShowStatistics() ? 2 : 0) |
                                   (GetWeighting() ? 4 : 0));
    r.weightingSwitchable = IsWeightingSwitchable();
    scene::Chart* chart = GetRootChart();
    r.legendShown = chart ? chart->GetLegendSetting() : 0;
    // Cancelling leaves the chart untouched, yet the method still answers 1.
    if (scene::RunDialog(r) != 1) return 1;
    // The root is marked changed and redrawn after any OK, even when the setters find nothing
    // different.
    SetRootChanged();
    SetShowNormalCurve((r.Flags() & 1) != 0);
    SetShowStatistics((r.Flags() & 2) != 0);
    SetWeighting((r.Flags() & 4) != 0);
    RedrawRoot();
    return 1;
}

int16_t HistPlot::EditSpacing() {
    scene::HistSpacingDialogRequest r(GetChartWindow(), GetBarMargin());
    if (scene::RunDialog(r) != 1) return 1;
    SetRootChanged();
    SetBarMargin(r.barMargin);
    RedrawRoot();
    return 1;
}

void HistPlot::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    CompositeElement::ApplyStyleDefaults(defaults);
    // Runs after the base class call so that these bar colours are the last ones written.
    if (util::ElemWord2(defaults) != 0)
        SetBarColours(2, 1);
    else
        SetBarColours(1, 0);
    if (render::ChartContextRec* c = GetContext()) c->options->frameState = render::kStateDrawn;
}

void HistPlot::SetBarColours(int16_t colour, int16_t border) {
    // Both tests are needed: the bars group can exist while its own bars are null, because it
    // makes them only when it finds a type block.
    if (!bars_ || !bars_->Bars()) return;
    bars_->Bars()->SetColor(colour);
    bars_->Bars()->SetBorderColor(border);
}

int16_t HistPlot::GetShowNormalCurve() { return TypeBlock() && TypeBlock()->showNormalCurve == 1 ? 1 : 0; }
void HistPlot::SetShowNormalCurve(int16_t f) {
    // The curve flag asks for drawing only, while the statistics flag below raises the recompute
    // state.
    SetCell(TypeBlock(), &HistTypeBlockRec::showNormalCurve, f ? 1 : 0, &HistTypeBlockRec::curveState,
            render::kStateToDraw);
}
int16_t HistPlot::GetShowStatistics() { return TypeBlock() && TypeBlock()->showStats == 1 ? 1 : 0; }
void HistPlot::SetShowStatistics(int16_t f) {
    SetCell(TypeBlock(), &HistTypeBlockRec::showStats, f ? 1 : 0, &HistTypeBlockRec::statsState,
            render::kStateRecompute);
}

int16_t HistPlot::GetBarMargin() {
    const HistTypeBlockRec* b = TypeBlock();
    // A NaN or infinite margin reads as 0, because converting such a value to an integer has no
    // defined result.
    if (!b || !std::isfinite(b->barMargin)) return 0;
    // The half percent added before truncating makes this a rounding. A stored 0.29f is slightly
    // below 0.29 and would truncate to 28; with the addition it becomes about 29.5 and gives 29.
    return static_cast<int16_t>(std::trunc((b->barMargin + 0.005) * 100.0));
}

void HistPlot::SetBarMargin(int32_t percent) {
    HistTypeBlockRec* b = TypeBlock();
    // The comparison is made in whole percent, so a stored 0.204 counts as 20 and a request for 20
    // leaves the finer value in place.
    if (!b || percent < 0 || percent > 99 || percent == GetBarMargin()) return;
    b->barMargin = static_cast<float>(percent) / 100.0f;
    b->marginState = render::kStateToDraw;
}

int16_t HistPlot::GetWeighting() {
    const int32_t w = TypeBlock() ? TypeBlock()->caseWeighting : 0;
    // Codes 0, 1 and 4 read as unweighted and other codes as weighted. Code 3 therefore reads as
    // on although it cannot be switched.
    return w != 0 && w != 1 && w != 4 ? 1 : 0;
}
int16_t HistPlot::IsWeightingSwitchable() {
    const int32_t w = TypeBlock() ? TypeBlock()->caseWeighting : 0;
    return w == 1 || w == 2 ? 1 : 0;
}
void HistPlot::SetWeighting(int16_t f) {
    // This test must come before the write, which knows just the codes 1 and 2 and would otherwise
    // replace a code such as 3.
    if (!IsWeightingSwitchable()) return;
    SetCell(TypeBlock(), &HistTypeBlockRec::caseWeighting, f ? 2 : 1, &HistTypeBlockRec::blockState,
            render::kStateToDraw);
}

int16_t HistPlot::GetShowBarLabels() { return TypeBlock() && TypeBlock()->showBarLabels == 1 ? 1 : 0; }
void HistPlot::SetShowBarLabels(int16_t f) {
    SetCell(TypeBlock(), &HistTypeBlockRec::showBarLabels, f ? 1 : 0, &HistTypeBlockRec::barLabelState,
            render::kStateToDraw);
}
int16_t HistPlot::GetShowLabelBoxes() { return TypeBlock() && TypeBlock()->showLabelBoxes == 1 ? 1 : 0; }
void HistPlot::SetShowLabelBoxes(int16_t f) {
    SetCell(TypeBlock(), &HistTypeBlockRec::showLabelBoxes, f ? 1 : 0, &HistTypeBlockRec::labelBoxState,
            render::kStateToDraw);
}

void HistPlot::GetCurveStyle(scene::StyleRec& out) {
    StyleOf(curve_, out);
    // Written after the style is fetched, so the flag stands whatever the element put into the
    // record.
    out.callerWord = GetShowNormalCurve();
}
void HistPlot::SetCurveStyle(const scene::StyleRec& s) { Apply(curve_, s); }
// A missing bars group becomes a null element here, which the helper skips.
void HistPlot::GetBarLabelTextStyle(scene::StyleRec& out) { StyleOf(bars_ ? bars_->BarLabels() : nullptr, out); }
void HistPlot::SetBarLabelTextStyle(const scene::StyleRec& s) { Apply(bars_ ? bars_->BarLabels() : nullptr, s); }
void HistPlot::GetLabelBoxStyle(scene::StyleRec& out) { StyleOf(bars_ ? bars_->LabelBoxes() : nullptr, out); }
void HistPlot::SetLabelBoxStyle(const scene::StyleRec& s) { Apply(bars_ ? bars_->LabelBoxes() : nullptr, s); }
void HistPlot::GetStatisticsStyle(scene::StyleRec& out) {
    StyleOf(statistics_, out);
    out.callerWord = GetShowStatistics();
}
void HistPlot::SetStatisticsStyle(const scene::StyleRec& s) {
    Apply(statistics_, s);
    // The caller word switches the statistics as well: a style with 0 in it hides them. Start from
    // GetStatisticsStyle to change the look and keep the visibility.
    SetShowStatistics(s.callerWord);
}
void HistPlot::GetBarStyle(scene::StyleRec& out) { StyleOf(bars_ ? bars_->Bars() : nullptr, out); }
void HistPlot::SetBarStyle(const scene::StyleRec& s) { Apply(bars_ ? bars_->Bars() : nullptr, s); }

}  // namespace charts::scatter
