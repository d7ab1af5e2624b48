// The root of every scene element: the parent rule, the tree services and the style record.
#include "scene/chart_element_internal.h"

#include "scene/chart.h"
#include "scene/chart_window_hooks.h"
#include "util/memory.h"
#include "util/toolkit_new.h"

namespace scene {

// Moves a fresh iterator to the last element so that InsertAfter appends; on an empty list the
// iterator is past the end, which also inserts at the end.
void ElementPtrList::Add(ChartElement* element) {
    if (!element) return;
    ElementPtrListIter it(*this);
    it.Last();
    it.InsertAfter(element);
}

// The link runs upward only: the parent is not told of the new element, so whoever builds the tree
// must also make the parent list or hold it.
ChartElement::ChartElement(ChartElement* parent) : parent_(parent) {}

ChartElement::~ChartElement() = default;

// Because this operator is noexcept, a null result makes the new expression skip the constructor
// and yield null. Without noexcept the constructor would run on a null block.
void* ChartElement::operator new(size_t size) noexcept { return Allocate(size); }
void ChartElement::operator delete(void* block) noexcept { Free(block); }
void* ChartElement::Allocate(size_t size) { return util::MemAllocCpp(size); }
void ChartElement::Free(void* block) { util::MemFreeCpp(block); }

// Two links are tested because the top is recognised by having no parent. In a tree label -> axis
// -> chart, the label gets the axis, while the axis gets null since its parent is the top, and the
// chart gets null as well.
ChartElement* ChartElement::ForwardTarget() const {
    if (!parent_ || !parent_->parent_) return nullptr;
    return parent_;
}

// The parent rule: the operation on the parent, or the default.
#define SCENE_FORWARD(call, fallback)                  \
    do {                                               \
        ChartElement* target = ForwardTarget();        \
        return target ? target->call : (fallback);     \
    } while (0)

// The exceptions that do reach the top of the tree.
#define SCENE_FORWARD_TO_TOP(call, fallback)           \
    do {                                               \
        return parent_ ? parent_->call : (fallback);   \
    } while (0)

void ChartElement::EraseSegment() {}
ChartElement* ChartElement::FindByKey(int32_t /*key*/) { return nullptr; }
// The forwarded call is virtual, so the nearest ancestor that overrides it answers. If neither
// label nor axis in label -> axis -> chart overrides SetColor, the label calls the axis, the axis
// finds no target, and its 0 comes back through both.
int16_t ChartElement::SetColor(int16_t code) { SCENE_FORWARD(SetColor(code), 0); }
int16_t ChartElement::GetColor() { SCENE_FORWARD(GetColor(), -1); }
int16_t ChartElement::SetBorderColor(int16_t code) { SCENE_FORWARD(SetBorderColor(code), 0); }
int16_t ChartElement::GetBorderColor() { SCENE_FORWARD(GetBorderColor(), -1); }
int16_t ChartElement::SetLineWeight(int16_t code) { SCENE_FORWARD(SetLineWeight(code), 0); }
int16_t ChartElement::GetLineWeight() { SCENE_FORWARD(GetLineWeight(), -1); }
int16_t ChartElement::SetLineStyle(int16_t code) { SCENE_FORWARD(SetLineStyle(code), 0); }
int16_t ChartElement::GetLineStyle() { SCENE_FORWARD(GetLineStyle(), -1); }
int16_t ChartElement::SetInterpolation(int16_t code) { SCENE_FORWARD(SetInterpolation(code), 0); }
// Does not ask the parent: the "All" forms are meant to run down the tree, and forwarding upward
// would change elements outside the subtree.
int16_t ChartElement::SetInterpolationAll(int16_t /*code*/) { return 0; }
int16_t ChartElement::GetInterpolation() { SCENE_FORWARD(GetInterpolation(), -1); }
int16_t ChartElement::SetFillPattern(int16_t code) { SCENE_FORWARD(SetFillPattern(code), 0); }
int16_t ChartElement::GetFillPattern() { SCENE_FORWARD(GetFillPattern(), -1); }
int16_t ChartElement::SetMarkerSymbol(int16_t code) { SCENE_FORWARD(SetMarkerSymbol(code), 0); }
int16_t ChartElement::GetMarkerSymbol() { SCENE_FORWARD(GetMarkerSymbol(), -1); }
// An element whose markers are not shown is skipped and still answers 1, so hidden markers do not
// count as a refusal. When shown, the answer is that of SetMarkerSymbol, which may be forwarded to
// the parent.
int16_t ChartElement::SetMarkerSymbolAll(int16_t code) { return GetMarkersShown() == 1 ? SetMarkerSymbol(code) : 1; }
int16_t ChartElement::SetMarkerSize(int16_t code) { SCENE_FORWARD(SetMarkerSize(code), 0); }
int16_t ChartElement::GetMarkerSize() { SCENE_FORWARD(GetMarkerSize(), -1); }
int16_t ChartElement::SetMarkerSizeAll(int16_t code) { return GetMarkersShown() == 1 ? SetMarkerSize(code) : 1; }
int16_t ChartElement::SetBarEffect(int16_t choice) { SCENE_FORWARD(SetBarEffect(choice), 0); }
int16_t ChartElement::GetBarEffect() { SCENE_FORWARD(GetBarEffect(), -1); }
int16_t ChartElement::SetBarLabelStyle(int16_t style) { SCENE_FORWARD(SetBarLabelStyle(style), 0); }
int16_t ChartElement::GetBarLabelStyle() { SCENE_FORWARD(GetBarLabelStyle(), -1); }
int16_t ChartElement::SetBarDepth(int32_t depth) { SCENE_FORWARD(SetBarDepth(depth), 0); }
int32_t ChartElement::GetBarDepth() { SCENE_FORWARD(GetBarDepth(), -1); }
int16_t ChartElement::Reserved() { return 0; }
int16_t ChartElement::SetSelected(int16_t /*flag*/) { return 0; }
int16_t ChartElement::Edit() { SCENE_FORWARD(Edit(), 0); }
int16_t ChartElement::EditSpareA() { SCENE_FORWARD(EditSpareA(), 0); }
int16_t ChartElement::EditTitles() { SCENE_FORWARD(EditTitles(), 0); }
int16_t ChartElement::EditFootnotes() { SCENE_FORWARD(EditFootnotes(), 0); }
// Tests only for a parent, so an element directly below the chart does reach the chart here, where
// the ordinary rule would stop. Called on the top itself, it answers 0.
int16_t ChartElement::EditVariables() { SCENE_FORWARD_TO_TOP(EditVariables(), 0); }
int16_t ChartElement::EditAxis() { SCENE_FORWARD(EditAxis(), 0); }
int16_t ChartElement::EditLegend() { SCENE_FORWARD_TO_TOP(EditLegend(), 0); }
int16_t ChartElement::EditSpareB() { SCENE_FORWARD(EditSpareB(), 0); }
int16_t ChartElement::EditAnnotations() { SCENE_FORWARD_TO_TOP(EditAnnotations(), 0); }
int16_t ChartElement::EditReferenceLines() { SCENE_FORWARD(EditReferenceLines(), 0); }
int16_t ChartElement::EditPlotOptions() { SCENE_FORWARD(EditPlotOptions(), 0); }
int16_t ChartElement::SetFont(int32_t fontId) { SCENE_FORWARD(SetFont(fontId), 0); }
int32_t ChartElement::GetFont() { SCENE_FORWARD(GetFont(), -1); }
int16_t ChartElement::SetTextSize(int16_t size) { SCENE_FORWARD(SetTextSize(size), 0); }
int16_t ChartElement::GetTextSize() { SCENE_FORWARD(GetTextSize(), -1); }
// Falls back to 1 rather than -1, so an element with nobody to ask counts as showing markers and
// SetMarkerSymbolAll and SetMarkerSizeAll go on to their setters.
int16_t ChartElement::GetMarkersShown() { SCENE_FORWARD(GetMarkersShown(), 1); }
int16_t ChartElement::SetMarkersShown(int16_t flag) { SCENE_FORWARD(SetMarkersShown(flag), 0); }
int16_t ChartElement::SetMarkersShownAll(int16_t /*flag*/) { return 0; }
int16_t ChartElement::EditSpacing() { SCENE_FORWARD(EditSpacing(), 0); }
void ChartElement::RemapFont(const ChartHeaderExchangeRec& /*record*/) {}
void ChartElement::ApplyStyleDefaults(const StyleDefaultsRec& /*defaults*/) {}
void ChartElement::CopySegmentTo(const char* /*path*/) {}
// Answered by the element alone, unlike IsExploded: a parent being a selected sector says nothing
// about this part.
int16_t ChartElement::IsSelectedSector() { return 0; }
int16_t ChartElement::IsExploded() { SCENE_FORWARD(IsExploded(), 0); }
int16_t ChartElement::ExplodeSelected(int16_t flag) { SCENE_FORWARD(ExplodeSelected(flag), 0); }
void ChartElement::SetMonochrome() {}

#undef SCENE_FORWARD
#undef SCENE_FORWARD_TO_TOP

// Starts at the parent, so the top of the tree gets null for itself, not its own address. The
// services built on this therefore do nothing when called on the chart itself. The walk ends only
// if the parent links form no cycle, which SetParent does not check.
ChartElement* ChartElement::GetRoot() const {
    if (!parent_) return nullptr;
    ChartElement* top = parent_;
    while (top->parent_) top = top->parent_;
    return top;
}

// The cast turns both a missing root and a root of another class into null, so the callers below
// need a single test.
Chart* ChartElement::GetRootChart() const { return dynamic_cast<Chart*>(GetRoot()); }

render::ChartContextRec* ChartElement::GetContext() const {
    Chart* chart = GetRootChart();
    return chart ? chart->GetContext() : nullptr;
}

ChartElement* ChartElement::GetRootSelected() const {
    Chart* chart = GetRootChart();
    return chart ? chart->GetSelected() : nullptr;
}

void ChartElement::RedrawRoot() const {
    if (Chart* chart = GetRootChart()) chart->Redraw();
}

void ChartElement::SetRootChanged() const {
    if (Chart* chart = GetRootChart()) chart->SetChanged();
}

// The walk begins with this element, so an element is within itself. A null argument gives 0,
// because the loop ends before null is compared.
int16_t ChartElement::IsWithin(const ChartElement* element) const {
    for (const ChartElement* e = this; e; e = e->parent_)
        if (e == element) return 1;
    return 0;
}

int32_t ChartElement::GetChartWindow() const {
    const Chart* chart = GetRootChart();
    // A chart has no root of its own, so it is tried directly. The parent test limits this to
    // elements at the top; a part in a tree without a chart still answers 0.
    if (!chart && !parent_) chart = dynamic_cast<const Chart*>(this);
    if (!chart) return 0;
    const int32_t window = chart->GetSegment();
    const int32_t holder = ChartWindowParent(window);
    // Prefers the holding window: view 12 held by window 40 gives 40, while a holder of 0 gives
    // 12.
    return holder != 0 ? holder : window;
}

// Attributes that nobody in the chain answers are stored as -1, so the record can mix real codes
// with "does not apply".
void ChartElement::GetStyle(StyleRec& out) {
    out.color = GetColor();
    out.borderColor = GetBorderColor();
    out.fillPattern = GetFillPattern();
    out.lineStyle = GetLineStyle();
    out.lineWeight = GetLineWeight();
    out.markerSymbol = GetMarkerSymbol();
    out.markerSize = GetMarkerSize();
    out.interpolation = GetInterpolation();
    out.textSize = GetTextSize();
    out.fontId = GetFont();
}

// Each field goes to its setter unfiltered, including a -1 left by GetStyle, whereas
// CopyAttributes skips negative values. The text size comes last because its answer is the one
// returned; the other answers are dropped.
int16_t ChartElement::SetStyle(const StyleRec& s) {
    SetColor(s.color);
    SetBorderColor(s.borderColor);
    SetFillPattern(s.fillPattern);
    SetLineStyle(s.lineStyle);
    SetLineWeight(s.lineWeight);
    SetMarkerSymbol(s.markerSymbol);
    SetMarkerSize(s.markerSize);
    SetInterpolation(s.interpolation);
    SetFont(s.fontId);
    return SetTextSize(s.textSize);
}

void ChartElement::CopyAttributes(ChartElement& target, ChartElement& source) {
    struct Pair {
        // Calls through these pointers still dispatch virtually, so overrides in the source and
        // target classes run. The signatures are 16-bit, which is why bar depth and font are
        // copied separately below.
        int16_t (ChartElement::*get)();
        int16_t (ChartElement::*set)(int16_t);
    };
    static constexpr Pair kPairs[] = {
        {&ChartElement::GetColor, &ChartElement::SetColor},
        {&ChartElement::GetBorderColor, &ChartElement::SetBorderColor},
        {&ChartElement::GetLineStyle, &ChartElement::SetLineStyle},
        {&ChartElement::GetLineWeight, &ChartElement::SetLineWeight},
        {&ChartElement::GetInterpolation, &ChartElement::SetInterpolation},
        {&ChartElement::GetFillPattern, &ChartElement::SetFillPattern},
        {&ChartElement::GetMarkerSymbol, &ChartElement::SetMarkerSymbol},
        {&ChartElement::GetMarkerSize, &ChartElement::SetMarkerSize},
        {&ChartElement::GetBarEffect, &ChartElement::SetBarEffect},
        {&ChartElement::GetBarLabelStyle, &ChartElement::SetBarLabelStyle},
    };
    // Zero is a valid code and is copied; only a negative answer leaves the target as it was. With
    // a source colour of 0 and a fill pattern of -1, the target's colour is set and its pattern is
    // kept.
    for (const Pair& p : kPairs)
        if ((source.*p.get)() >= 0) (target.*p.set)((source.*p.get)());
    if (source.GetBarDepth() >= 0) target.SetBarDepth(source.GetBarDepth());
    if (source.GetFont() >= 0) target.SetFont(source.GetFont());
    if (source.GetTextSize() >= 0) target.SetTextSize(source.GetTextSize());
    // Needs no test, since the base getter falls back to 1 and not to a negative value.
    target.SetMarkersShown(source.GetMarkersShown());
}

// The record's type is lost in the void pointer, so no destructor of its own can run; records with
// members that need releasing must not use this callback.
void RecordFreeCallback(void* record) {
    if (record) util::ToolkitDelete(record);
}

}  // namespace scene
