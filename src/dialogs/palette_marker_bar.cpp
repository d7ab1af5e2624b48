// The marker and bar palettes.
#include "dialogs/palette_buttons.h"

#include "dialogs/palette_pictures_internal.h"
#include "platform/graphics/marker_table.h"
#include "platform/toolkit/mdi_manager.h"
#include "render/geometry_points.h"

namespace dialogs {

namespace {

// Runs two palettes that hold their selection as the id of the checked button and subtract the
// first id when sending. The marker palette sends a symbol, a size or both, as its switches 150
// and 151 allow, without comparing them with earlier values. The bar palette pairs an effect with
// a depth field, checks the depth on OK and sends changes only. It enables the depth field through
// an event to itself, which its own OnControl answers.
bool InRange(int16_t v, int16_t low, int16_t high) { return v >= low && v <= high; }

// The symbol buttons: one a row of the marker table, from id 100.
constexpr int16_t kFirstSymbolId = 100;
constexpr int16_t kSymbolCount = static_cast<int16_t>(render::kMarkerSymbolCount);
// The symbol ids must end below 130, where the size buttons start, so there is room for 30
// symbols. OnControl tests the symbol range first and would take a shared id as a symbol.
constexpr int16_t kLastSymbol = kSymbolCount - 1;
constexpr int16_t kLastSymbolId = kFirstSymbolId + kLastSymbol;

// Whether the symbol of a button scales with the marker size (a bare dot does not).
bool SymbolSized(int16_t id) { return gfx::MarkerSymbolOfCode(id - kFirstSymbolId).sized; }

}  // namespace

MarkerPalette::MarkerPalette(int32_t symbolAndSize) : PaletteDialog(kMarkerPalette) {
    const auto symbol = static_cast<int16_t>(symbolAndSize & 0xFFFF);
    const auto size = static_cast<int16_t>((symbolAndSize >> 16) & 0xFFFF);
    // Symbol 4 becomes id 104; a value out of range falls back to the first button, as the size
    // does on the next line.
    symbol_ = static_cast<int16_t>(InRange(symbol, 0, kLastSymbol) ? kFirstSymbolId + symbol : kFirstSymbolId);
    size_ = static_cast<int16_t>(InRange(size, 0, 3) ? 130 + size : 130);
}

void MarkerPalette::EnableSizes() {
    // Depends on both the size switch and the current symbol, so it has to run again after either
    // changes.
    const int16_t on = sizeOn_ && SymbolSized(symbol_) ? 1 : 0;
    for (int16_t id = 130; id <= 133; ++id) EnableControl(id, on);
}

void MarkerPalette::OnCreate() {
    PaintPaletteButtons(*this, kFirstSymbolId, kSymbolCount, PaletteGlyph::MarkerSymbol);
    PaintPaletteButtons(*this, 130, 4, PaletteGlyph::MarkerSize);
    CheckRange(kFirstSymbolId, kLastSymbolId, 0);
    CheckRange(130, 133, 0);
    CheckControl(symbol_, 1);
    CheckControl(size_, 1);
    CheckControl(150, symbolOn_);
    CheckControl(151, sizeOn_);
    EnableSizes();
    EnableControl(160, symbolOn_);
}

void MarkerPalette::SetSymbol(int16_t symbol) {
    if (!InRange(symbol, 0, kLastSymbol)) return;
    // EnableSizes reads symbol_, so the check mark and symbol_ have to move first.
    MoveCheck(&symbol_, static_cast<int16_t>(kFirstSymbolId + symbol));
    EnableSizes();
}

void MarkerPalette::SetSize(int16_t size) {
    if (InRange(size, 0, 3)) MoveCheck(&size_, static_cast<int16_t>(130 + size));
}

void MarkerPalette::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (InRange(id, kFirstSymbolId, kLastSymbolId)) {
        MoveCheck(&symbol_, id);
        EnableSizes();
    } else if (InRange(id, 130, 133)) {
        MoveCheck(&size_, id);
    } else if (id == 150) {
        symbolOn_ = symbolOn_ ? 0 : 1;
        CheckControl(150, symbolOn_);
        EnableControl(160, symbolOn_);
    } else if (id == 151) {
        sizeOn_ = sizeOn_ ? 0 : 1;
        CheckControl(151, sizeOn_);
        EnableSizes();
    } else if (id == 140) {
        Apply(true);
    }
}

void MarkerPalette::OnOk() { Apply(false); }

void MarkerPalette::Apply(bool all) {
    const auto symbol = static_cast<int16_t>(symbol_ - kFirstSymbolId), size = static_cast<int16_t>(size_ - 130);
    // Nothing is sent when the symbol is switched off and the size is either switched off too or
    // has no effect on the current symbol.
    if (!symbolOn_ && (!sizeOn_ || !SymbolSized(symbol_))) return;
    // A part that is switched off goes out as -1. With the symbol off and size button 132 checked,
    // the event carries -1 and 2.
    Send(controls::Encode(controls::MarkerEvent{symbolOn_ ? symbol : int16_t{-1}, sizeOn_ ? size : int16_t{-1}, all}));
}

BarStylePalette::BarStylePalette(int16_t effect, int16_t depth)
    : PaletteDialog(kBarPalette),
      depth_(depth),
      effect_(static_cast<int16_t>(InRange(effect, 0, 2) ? 100 + effect : 100)),
      lastDepth_(depth),
      lastEffect_(effect_) {}

BarStylePalette::~BarStylePalette() { DeleteControls(); }

void BarStylePalette::DeleteControls() {
    delete depthField_;
    // Cleared so that the destructor can call this again, and so that the handlers' null tests
    // hold.
    depthField_ = nullptr;
}

void BarStylePalette::OnCreate() {
    depthField_ = new controls::EditField(this, 110, 20, 0);
    if (!depthField_->IsMade()) {
        Abort();
        return;
    }
    depthField_->SetInt(depth_);
    lastDepth_ = depth_;
    PaintPaletteButtons(*this, 100, 3, PaletteGlyph::BarEffect);
    CheckRange(100, 102, 0);
    CheckControl(effect_, 1);
    // Effect 0, id 100, takes no depth, so the flag is 0 for it and 1 for the other two.
    SendSelf(kEventEnableDepth, {static_cast<int16_t>(effect_ != 100)});
}

void BarStylePalette::SelectEffect(int16_t id) {
    if (id != effect_) CheckControl(effect_, 0);
    CheckControl(id, 1);
    effect_ = id;
    SendSelf(kEventEnableDepth, {static_cast<int16_t>(effect_ != 100)});
}

void BarStylePalette::SetBarEffect(int16_t effect) {
    if (!InRange(effect, 0, 2)) return;
    SelectEffect(static_cast<int16_t>(100 + effect));
    // Marks the effect as applied. A click goes through SelectEffect alone, so lastEffect_ stays
    // behind and OnOk sees the change.
    lastEffect_ = effect_;
}

void BarStylePalette::SetBarDepth(int16_t depth) {
    depth_ = lastDepth_ = depth;
    // Updates the field if it exists; before creation the stored depth is enough, because OnCreate
    // shows it.
    SendSelf(kEventShowValue, {});
}

void BarStylePalette::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (InRange(id, 100, 102)) {
        SelectEffect(id);
    } else if (id == 110 && depthField_) {
        depthField_->FilterInt(depth_, 1);
        // The range is not checked here but in OnOk, so depth_ can be outside the limits while the
        // user types.
        depthField_->GetInt(&depth_);
    } else if (id == kEventShowValue && depthField_) {
        depthField_->SetInt(depth_);
    } else if (id == kEventEnableDepth && depthField_) {
        const bool enable = FirstShort(message) != 0;
        if (!enable) depthField_->SetCaret(0);
        // Control 110 is the depth field; 111 and 112 are switched along with it.
        for (int16_t c : {110, 112, 111}) EnableControl(c, enable ? 1 : 0);
        if (enable) depthField_->SelectText();
    }
}

void BarStylePalette::OnOk() {
    if (!depthField_) return;
    // The depth is checked only for an effect that uses it. Both -100 and 100 are accepted, and a
    // rejected entry returns before the last values change, so nothing is sent.
    if (effect_ != 100) {
        if (depthField_->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEnterValueMessage, 0, nullptr);
            return;
        }
        if (depth_ < -100 || depth_ > 100) {
            toolkit::ManagerMessageBox(kDepthRangeMessage, 0, nullptr);
            depthField_->SelectText();
            return;
        }
    }
    if (effect_ == lastEffect_ && depth_ == lastDepth_) return;
    lastEffect_ = effect_;
    lastDepth_ = depth_;
    Send(controls::Encode(controls::BarStyleEvent{static_cast<int16_t>(effect_ - 100), depth_}));
}

}  // namespace dialogs
