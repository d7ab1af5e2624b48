// The fill pattern, line and bar label palettes.
#include "dialogs/palette_buttons.h"

#include "dialogs/palette_pictures_internal.h"

namespace dialogs {

namespace {

// These palettes keep a checked choice beside the last applied one. A click moves only the check;
// OnOk sends an event with zero-based values when the two differ and records them as applied. When
// a Set method moves the check it updates both, so that value alone does not cause a send on the
// next Apply. The line and bar label palettes store control ids, 100 or 110 plus the value, while
// the fill palette keeps value and id apart.
bool InRange(int16_t v, int16_t low, int16_t high) { return v >= low && v <= high; }

// The button of a value, the first button for a value outside them.
int16_t ButtonOf(int32_t value, int16_t first, int16_t count) {
    // With first 110 and count 4, value 2 gives 112, while 4 or -1 gives 110.
    return static_cast<int16_t>(value >= 0 && value < count ? first + value : first);
}

}  // namespace

// checked_ stays 0 until OnCreate, because no button has been checked yet.
FillPatternPalette::FillPatternPalette(int16_t pattern)
    : PaletteDialog(kFillPalette), current_(InRange(pattern, 0, 7) ? pattern : 0), lastApplied_(current_) {}

void FillPatternPalette::OnCreate() {
    PaintPaletteButtons(*this, 100, 8, PaletteGlyph::FillPattern);
    CheckRange(100, 107, 0);
    SetPattern(current_);
}

void FillPatternPalette::SetPattern(int16_t pattern) {
    if (!InRange(pattern, 0, 7)) return;
    current_ = lastApplied_ = pattern;
    if (checked_ != 0) CheckControl(checked_, 0);
    checked_ = static_cast<int16_t>(100 + pattern);
    CheckControl(checked_, 1);
}

void FillPatternPalette::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (!InRange(id, 100, 107) || id == checked_) return;
    MoveCheck(&checked_, id);
    current_ = static_cast<int16_t>(id - 100);
}

void FillPatternPalette::OnOk() {
    if (current_ == lastApplied_) return;
    Send(controls::Encode(controls::FillPatternEvent{current_}));
    lastApplied_ = current_;
}

// For 0x00020001 the low word 1 gives style button 101 and the high word 2 gives weight button
// 112.
LineStylePalette::LineStylePalette(int32_t styleAndWeight)
    : PaletteDialog(kLinePalette),
      style_(ButtonOf(static_cast<int16_t>(styleAndWeight & 0xFFFF), 100, 4)),
      weight_(ButtonOf(static_cast<int16_t>((styleAndWeight >> 16) & 0xFFFF), 110, 4)),
      lastStyle_(style_),
      lastWeight_(weight_) {}

void LineStylePalette::OnCreate() {
    PaintPaletteButtons(*this, 100, 4, PaletteGlyph::LineStyle);
    PaintPaletteButtons(*this, 110, 4, PaletteGlyph::LineWeight);
    CheckRange(100, 103, 0);
    CheckRange(110, 113, 0);
    CheckControl(style_, 1);
    CheckControl(weight_, 1);
}

void LineStylePalette::SetStyle(int16_t style) {
    if (!InRange(style, 0, 3) || style_ == 100 + style) return;
    MoveCheck(&style_, static_cast<int16_t>(100 + style));
    lastStyle_ = style_;
}

void LineStylePalette::SetWeight(int16_t weight) {
    if (!InRange(weight, 0, 3) || weight_ == 110 + weight) return;
    MoveCheck(&weight_, static_cast<int16_t>(110 + weight));
    lastWeight_ = weight_;
}

void LineStylePalette::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    // The two id ranges are separate groups, so a click in one leaves the other's check alone.
    if (InRange(id, 100, 103)) MoveCheck(&style_, id);
    if (InRange(id, 110, 113)) MoveCheck(&weight_, id);
}

void LineStylePalette::OnOk() {
    // One event carries both values, so a change to either sends the pair.
    if (style_ == lastStyle_ && weight_ == lastWeight_) return;
    lastStyle_ = style_;
    lastWeight_ = weight_;
    Send(controls::Encode(
        controls::LineStyleEvent{static_cast<int16_t>(style_ - 100), static_cast<int16_t>(weight_ - 110)}));
}

BarLabelPalette::BarLabelPalette(int16_t style)
    : PaletteDialog(kBarLabelPalette), style_(ButtonOf(style, 100, 3)), lastStyle_(style_) {}

void BarLabelPalette::OnCreate() {
    PaintPaletteButtons(*this, 100, 3, PaletteGlyph::BarLabel);
    CheckRange(100, 102, 0);
    CheckControl(style_, 1);
}

void BarLabelPalette::SetLabelStyle(int16_t style) {
    if (!InRange(style, 0, 2)) return;
    // When the style is already checked MoveCheck does nothing, but the next line still marks it
    // as applied.
    MoveCheck(&style_, static_cast<int16_t>(100 + style));
    lastStyle_ = style_;
}

void BarLabelPalette::OnControl(toolkit::EventMessage& message) {
    if (InRange(message.Id(), 100, 102)) MoveCheck(&style_, message.Id());
}

void BarLabelPalette::OnOk() {
    if (style_ == lastStyle_) return;
    lastStyle_ = style_;
    Send(controls::Encode(controls::BarLabelEvent{static_cast<int16_t>(style_ - 100)}));
}

}  // namespace dialogs
