// The concrete leaves: fill, line, marker, window and frame elements, and the line-marker pair.
#include <string>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/geometry_points.h"
#include "render/style_apply.h"
#include "render/style_codes.h"
#include "scene/chart.h"
#include "scene/leaf_element.h"
#include "util/code_tables.h"
#include "util/settings.h"

namespace scene {

namespace {
// The setters here write a code into the style record or a marker cell, mark the change where
// needed and then bring the drawn segment up to date; the getters read the same storage back. Line
// styles, weights, patterns, symbols and sizes are converted between codes and stored values on
// the way, while colors are stored as given and narrowed to 16 bits when read. Without a style
// record, most calls fall back to ChartElement. LineMarkerStyle passes whole style records on to
// its marker and line parts.
int16_t Low(int32_t value) { return static_cast<int16_t>(value); }
}  // namespace

// ---- StrokedElement

int16_t StrokedElement::SetLineStyle(int16_t code) {
    if (!Style()) return ChartElement::SetLineStyle(code);
    // The converter receives the state cell along with the style, and no Mark call follows here,
    // unlike in the color setters.
    render::LineStyleToStored(StateCell(), *Style(), code);
    Restyle();
    return 1;
}
int16_t StrokedElement::GetLineStyle() {
    return Style() ? render::LineStyleFromStored(*Style()) : ChartElement::GetLineStyle();
}

int16_t StrokedElement::SetLineWeight(int16_t code) {
    if (!Style()) return ChartElement::SetLineWeight(code);
    render::LineWeightToStored(StateCell(), *Style(), code);
    Restyle();
    return 1;
}
int16_t StrokedElement::GetLineWeight() {
    return Style() ? render::LineWeightFromStored(*Style()) : ChartElement::GetLineWeight();
}

int16_t StrokedElement::SetSelected(int16_t flag) {
    // Handles are sized only when the element becomes selected; another flag goes straight to
    // HighlightHandles.
    if (flag == 1) SizeHandles(0.25f);
    return HighlightHandles(flag);
}

// ---- FillElement

int16_t FillElement::SetColor(int16_t code) {
    if (!Style()) return ChartElement::SetColor(code);
    // For a fill, fillColor is the inside and color is the border; a line keeps its only color in
    // color.
    Style()->fillColor = code;
    Mark();
    Restyle();
    return 1;
}
int16_t FillElement::GetColor() { return Style() ? Low(Style()->fillColor) : ChartElement::GetColor(); }

int16_t FillElement::SetBorderColor(int16_t code) {
    if (!Style()) return ChartElement::SetBorderColor(code);
    Style()->color = code;
    Mark();
    Restyle();
    return 1;
}
int16_t FillElement::GetBorderColor() { return Style() ? Low(Style()->color) : ChartElement::GetBorderColor(); }

int16_t FillElement::SetFillPattern(int16_t code) {
    if (!Style()) return ChartElement::SetFillPattern(code);
    render::FillPatternToStored(*Style(), code);
    Mark();
    Restyle();
    return 1;
}
int16_t FillElement::GetFillPattern() {
    return Style() ? render::FillPatternFromStored(*Style()) : ChartElement::GetFillPattern();
}

void FillElement::SetMonochrome() {
    // The inside takes code 0 and the border code 1, while lines and markers take 1. Going through
    // the setters also marks and restyles the element.
    SetColor(0);
    SetBorderColor(1);
}

// ---- LineElement

int16_t LineElement::SetColor(int16_t code) {
    if (!Style()) return ChartElement::SetColor(code);
    Style()->color = code;
    Mark();
    Restyle();
    return 1;
}
int16_t LineElement::GetColor() { return Style() ? Low(Style()->color) : ChartElement::GetColor(); }

void LineElement::SetMonochrome() { SetColor(1); }

// ---- MarkerElement

int16_t MarkerElement::SetColor(int16_t code) {
    if (!Style()) return ChartElement::SetColor(code);
    Style()->color = code;
    // Both colors are kept equal, so the marker's inside follows its outline.
    Style()->fillColor = code;
    Mark();
    // Each color change also resets the pattern to code 0, before Restyle so that one restyle
    // covers everything.
    render::FillPatternToStored(*Style(), 0);
    Restyle();
    return 1;
}
// Without a style this answers -1 itself instead of asking the base class as the other leaves do.
int16_t MarkerElement::GetColor() { return Style() ? Low(Style()->color) : -1; }

int16_t MarkerElement::SetMarkerSymbol(int16_t code) {
    // The answer is 1 here as well, so a 1 does not prove that the symbol was stored.
    if (!Style() || !symbolCell_) return 1;
    *symbolCell_ = util::MarkerSymbolToStored(code);
    MarkMarkers();
    // With key 0 there is no segment to open, and only the stored symbol changes.
    if (Key() != 0) {
        gfx::SegmentScope open(Key());
        render::MarkerSymbolSet(*symbolCell_);
    }
    return 1;
}
int16_t MarkerElement::GetMarkerSymbol() {
    return symbolCell_ ? util::MarkerSymbolFromStored(*symbolCell_) : ChartElement::GetMarkerSymbol();
}

int16_t MarkerElement::SetMarkerSize(int16_t code) {
    if (!Style() || !sizeCell_) return 1;
    *sizeCell_ = util::MarkerSizeToStored(code);
    MarkMarkers();
    if (Key() != 0) {
        gfx::SegmentScope open(Key());
        gfx::SetMarkerSize(render::MarkerSizeFactor(*sizeCell_));
    }
    return 1;
}
int16_t MarkerElement::GetMarkerSize() {
    return sizeCell_ ? util::MarkerSizeFromStored(*sizeCell_) : ChartElement::GetMarkerSize();
}

// A marker without a shown cell counts as shown.
int16_t MarkerElement::GetMarkersShown() { return shownCell_ ? Low(*shownCell_) : 1; }

int16_t MarkerElement::SetMarkersShown(int16_t flag) {
    // Reducing the flag to 0 or 1 makes the comparison below work: flag 5 on a marker whose cell
    // holds 1 becomes 1 and returns without marking anything.
    const int16_t shown = flag != 0 ? 1 : 0;
    if (!shownCell_ || shown == GetMarkersShown()) return 1;
    *shownCell_ = shown;
    MarkMarkers();
    Mark();
    // Converting the symbol to its code and back rewrites the cell with the stored value that
    // belongs to that code.
    if (shown && symbolCell_) *symbolCell_ = util::MarkerSymbolToStored(util::MarkerSymbolFromStored(*symbolCell_));
    return 1;
}

int16_t MarkerElement::SetSelected(int16_t flag) { return HighlightHandles(flag); }

void MarkerElement::SetMonochrome() { SetColor(1); }

// ---- WindowElement

ChartElement* WindowElement::FindByKey(int32_t key) {
    const int32_t own = Key();
    // Tested first because a search for key 0 would otherwise match a window that has no segment.
    if (own == 0) return nullptr;
    // The window also answers for its owner segment, since RestyleWindow applies the window style
    // there.
    return key == own || key == gfx::OwnerOf(own) ? this : nullptr;
}

void WindowElement::RestyleWindow() const {
    if (Key() == 0) return;
    const int32_t owner = gfx::OwnerOf(Key());
    // Neither 0 nor -1 is opened as an owner segment; the stored style has already changed by
    // then.
    if (owner == 0 || owner == -1) return;
    gfx::SegmentScope open(owner);
    // The style is dereferenced without a test, so callers must check Style() first, as SetColor
    // and SetFillPattern do.
    render::StyleApplyWindow(*Style());
}

int16_t WindowElement::SetColor(int16_t code) {
    if (!Style()) return ChartElement::SetColor(code);
    // An unchanged code returns before Mark, so setting the same color again neither marks nor
    // restyles the window.
    if (code == GetColor()) return 1;
    Style()->fillColor = code;
    Mark();
    RestyleWindow();
    return 1;
}
int16_t WindowElement::GetColor() { return Style() ? Low(Style()->fillColor) : ChartElement::GetColor(); }

int16_t WindowElement::SetBorderColor(int16_t code) {
    if (!Style()) return ChartElement::SetBorderColor(code);
    if (code == GetBorderColor()) return 1;
    Style()->color = code;
    Mark();
    // Border, line style and weight use Restyle; only the inside color and pattern go to the owner
    // segment through RestyleWindow.
    Restyle();
    return 1;
}
int16_t WindowElement::GetBorderColor() { return Style() ? Low(Style()->color) : ChartElement::GetBorderColor(); }

int16_t WindowElement::SetFillPattern(int16_t code) {
    if (!Style()) return ChartElement::SetFillPattern(code);
    if (code == GetFillPattern()) return 1;
    render::FillPatternToStored(*Style(), code);
    Mark();
    RestyleWindow();
    return 1;
}
int16_t WindowElement::GetFillPattern() {
    return Style() ? render::FillPatternFromStored(*Style()) : ChartElement::GetFillPattern();
}

int16_t WindowElement::SetLineStyle(int16_t code) {
    if (!Style()) return ChartElement::SetLineStyle(code);
    if (code == GetLineStyle()) return 1;
    render::LineStyleToStored(StateCell(), *Style(), code);
    Restyle();
    return 1;
}
int16_t WindowElement::GetLineStyle() {
    return Style() ? render::LineStyleFromStored(*Style()) : ChartElement::GetLineStyle();
}

int16_t WindowElement::SetLineWeight(int16_t code) {
    if (!Style()) return ChartElement::SetLineWeight(code);
    if (code == GetLineWeight()) return 1;
    render::LineWeightToStored(StateCell(), *Style(), code);
    Restyle();
    return 1;
}
int16_t WindowElement::GetLineWeight() {
    return Style() ? render::LineWeightFromStored(*Style()) : ChartElement::GetLineWeight();
}

int16_t WindowElement::SelectWithFactor(int16_t flag, const char* setting) {
    // The factor is looked up at each selection under the given setting name, with 0.5 passed as
    // the default; stroked elements use a fixed 0.25.
    if (flag == 1) SizeHandles(util::EnvFloatSetting(setting, 0.5f));
    return HighlightHandles(flag);
}

int16_t WindowElement::SetSelected(int16_t flag) { return SelectWithFactor(flag, "mawin"); }

int16_t WindowElement::Edit() {
    Chart* chart = GetRootChart();
    // A window has no dialog of its own here: the root chart's plot options are opened, and
    // without a root chart the answer is 0.
    return chart ? chart->EditPlotOptions() : 0;
}

void WindowElement::SetMonochrome() {
    SetColor(0);
    SetBorderColor(1);
}

int16_t FrameElement::SetSelected(int16_t flag) { return SelectWithFactor(flag, "maframe"); }

// ---- LineMarkerStyle

void LineMarkerStyle::GetMarkerPartStyle(StyleRec& out) {
    if (marker_) marker_->GetStyle(out);
    // Written after GetStyle so that the call cannot overwrite it, and set even when there is no
    // marker part.
    out.callerWord = GetMarkersShown();
}

void LineMarkerStyle::GetLinePartStyle(StyleRec& out) {
    if (line_) line_->GetStyle(out);
}

void LineMarkerStyle::SetMarkerPartStyle(const StyleRec& style) {
    // callerWord carries the shown flag that GetMarkerPartStyle put there, so a record filled in
    // another way must set it too.
    SetMarkersShown(style.callerWord);
    if (marker_) marker_->SetStyle(style);
}

void LineMarkerStyle::SetLinePartStyle(const StyleRec& style) {
    if (line_) line_->SetStyle(style);
}

}  // namespace scene
