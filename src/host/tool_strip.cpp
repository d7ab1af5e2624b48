// The tool strips' shared buttons, layout, measures and background.
#include "host/tool_strip_internal.h"

#include <cctype>
#include <new>
#include <string>

#include "controls/window_painter.h"
#include "host/chart_window.h"
#include "platform/toolkit/dialogs.h"

namespace host {

namespace {

// Makes a strip's buttons and sets them in one row. Build drives the work: it measures the font,
// has the derived class make and lay out its buttons through two virtual methods, then gives them
// their tips. Because those methods are virtual, Build must be called from the derived constructor
// and not from the base one. The same command table serves twice, for the tips in Build and for
// the operation that RunStripCommand finds by control id.
constexpr uint32_t kLightGrey = 0x00C0C0C0;  // red, green and blue 192

int16_t Short(int32_t v) { return static_cast<int16_t>(v); }

}  // namespace

ToolButton::ToolButton(toolkit::WindowBase* strip, int16_t id, int16_t bitmap, int16_t disabled)
    : button_(strip, util::Rect(), id, bitmap), bitmap_(bitmap), disabled_(disabled) {}

void ToolButton::SetBitmap(int16_t bitmap) {
    bitmap_ = bitmap;
    // While the disabled bitmap shows, the new one is only kept; Enable puts it up later.
    if (enabled_ || !disabled_) button_.SetBitmap(bitmap);
}

void ToolButton::Enable(int16_t flag) {
    // Set before Shown is asked, which picks the bitmap by this flag.
    enabled_ = flag ? 1 : 0;
    if (disabled_) button_.SetBitmap(Shown());
    button_.Enable(enabled_);
}

void RunStripCommand(std::span<const StripCommand> commands, int32_t id, ChartWindow& window) {
    for (const StripCommand& c : commands) {
        if (c.id != id) continue;
        c.run(window);
        return;
    }
}

ToolButton* NewToolButton(toolkit::WindowBase* strip, int16_t id, int16_t bitmap, int16_t disabled) {
    auto* b = new (std::nothrow) ToolButton(strip, id, bitmap, disabled);
    // A button object whose control failed is deleted here, so the caller has one test, null, for
    // both kinds of failure.
    if (b && !b->IsMade()) {
        delete b;
        return nullptr;
    }
    return b;
}

controls::PushButtonControl* NewStripPush(toolkit::WindowBase* strip, int16_t id, const std::string& text) {
    auto* b = new (std::nothrow) controls::PushButtonControl(strip, util::Rect(), id);
    if (b && !b->IsMade()) {
        delete b;
        return nullptr;
    }
    if (b) b->SetText(text);
    return b;
}

StripLayout::StripLayout(int16_t unit, int16_t buttonHeight, int32_t stripHeight)
    : x_(unit), y_((stripHeight - buttonHeight) / 2), unit_(unit), height_(buttonHeight) {}

// With unit 8, a first width of 40 spans x 8 to 48 and the next button starts at 48, touching it
// unless Gap is called between.
util::Rect StripLayout::Next(int32_t width) {
    const util::Rect r = util::Rect::FromValues(Short(x_), Short(y_), Short(x_ + width), Short(y_ + height_));
    x_ += width;
    return r;
}

ToolStrip::ToolStrip(ChartWindow* owner, const toolkit::WinRect& rect)
    : WindowBase(owner, &rect), owner_(owner) {}

void ToolStrip::Build(int16_t tagWord, bool withLeading, std::span<const StripCommand> commands) {
    if (!GetXvtWindow()) return;
    int32_t ascent = 0, descent = 0, leading = 0;
    FontMetrics(&ascent, &descent, &leading);
    textHeight_ = Short(ascent + descent + (withLeading ? leading : 0));
    unit_ = Short(TextWidth("H"));
    // The early return leaves complete_ at 0, which tells the owner that the strip is unusable.
    if (!MakeButtons()) {
        Close();
        return;
    }
    Layout(tagWord);
    for (const StripCommand& c : commands) {
        std::string tip = c.name;
        // toupper is undefined for negative values, so the character passes through unsigned char.
        if (!tip.empty()) tip[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tip[0])));
        toolkit::SetWindowTip(toolkit::GetControlWindow(GetXvtWindow(), c.id), tip);
    }
    complete_ = 1;
}

StripLayout ToolStrip::Row() const {
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    // Text 16 high gives buttons 24 high; in a strip 30 high their top is (30 - 24) / 2 = 3.
    return StripLayout(unit_, Short(textHeight_ + 8), h);
}

void ToolStrip::OnUpdate() {
    const toolkit::WindowId strip = GetXvtWindow();
    if (!toolkit::WindowExists(strip)) return;
    controls::PaintContext dc(strip, true);
    dc.Rectangle(toolkit::GetClientRect(strip), {controls::Pen::Style::None, 0, kLightGrey},
                 {controls::Brush::Kind::Solid, kLightGrey});
}

}  // namespace host
