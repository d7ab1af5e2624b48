// The carousel's control strip.
#include "host/carousel_strip_internal.h"

#include <algorithm>
#include <string>

#include "controls/bmp_button.h"
#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/hosted_control.h"
#include "controls/window_painter.h"
#include "host/carousel_window.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/win/window_procs.h"

namespace host {

namespace {

// Builds a row of controls sized from the strip's font, keeps a title list in step with the
// carousel's entries and paints its own picture of both. Changes arrive through AddItem,
// RemoveItem and Select, which update the count or selection and the list, then ask for a repaint.
// User actions go the other way: OnControl turns a control's id into a call on the owner, and
// OnMouseUp finds what lies under a click on the painted face. Until the constructor sets
// complete_, clicks do nothing and only the grey background is painted.
constexpr int32_t kOpenText = 7019, kHoldText = 7020;
constexpr size_t kButtonTextMax = 64;
constexpr int16_t kNextMode = 3, kPreviousMode = 2;
constexpr uint32_t kStripGrey = 0x00C0C0C0;
constexpr uint32_t kShadowGrey = 0x00808080;
constexpr uint32_t kDisabledGrey = 0x00A0A0A0;

util::Rect ToRect(const toolkit::WinRect& r) {
    // The coordinates are narrowed to 16 bits, so each must fit in -32768 to 32767.
    return util::Rect::FromValues(static_cast<int16_t>(r.left), static_cast<int16_t>(r.top),
                                  static_cast<int16_t>(r.right), static_cast<int16_t>(r.bottom));
}

gfx::Rgb ToRgb(uint32_t c) {
    // The lowest byte is the first component, red. Each byte is scaled to 0 to 1, so 0xC0 (192)
    // becomes about 0.753.
    return {static_cast<double>(c & 0xFF) / 255.0, static_cast<double>((c >> 8) & 0xFF) / 255.0,
            static_cast<double>((c >> 16) & 0xFF) / 255.0};
}

bool Inside(const toolkit::WinRect& r, int32_t x, int32_t y) {
    // The right and bottom edges are outside, so the two arrows, which share an edge, never both
    // claim a point.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

std::string ButtonText(int32_t id) {
    std::string text = toolkit::ResStringText(id);
    // Keeps at most 63 bytes, leaving room for a terminator within the 64 of kButtonTextMax.
    if (text.size() > kButtonTextMax - 1) text.resize(kButtonTextMax - 1);
    return text;
}

// A text in the strip's font, its left end at x and its middle at y.
void PaintText(controls::PaintContext& paint, int32_t x, int32_t y, const std::string& text, uint32_t color) {
    paint.Custom([&] {
        gfx::SetColorByValue("text", ToRgb(color));
        gfx::SetTextFont("name=sans serif, size = 11 px");
        gfx::SetTextAlignment("<*");
        gfx::InsertText(x, y, 0, text);
    });
}

// A raised button face.
void PaintFace(controls::PaintContext& paint, const toolkit::WinRect& r) {
    paint.Rectangle(r, {controls::Pen::Style::Solid, 1, controls::kBlack}, {controls::Brush::Kind::Solid, kStripGrey});
    // White on the left and top, then dark grey on the bottom and right, makes the face look
    // raised. The right and bottom edges are exclusive: the black frame is at right - 1, so the
    // inner line is at right - 2.
    paint.Polyline({{r.left + 1, r.bottom - 2}, {r.left + 1, r.top + 1}, {r.right - 2, r.top + 1}},
                   {controls::Pen::Style::Solid, 1, controls::kWhite});
    paint.Polyline({{r.left + 1, r.bottom - 2}, {r.right - 2, r.bottom - 2}, {r.right - 2, r.top + 1}},
                   {controls::Pen::Style::Solid, 1, kShadowGrey});
}

// An arrow head pointing left or right in the middle of the rectangle, black when it can be
// used, grey when not.
void PaintArrow(controls::PaintContext& paint, const toolkit::WinRect& r, bool right, bool usable) {
    PaintFace(paint, r);
    const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // The head scales with the button: a height of 22 gives h = 5 and w = 3. The minimums keep it
    // visible in a very low rectangle.
    const int32_t h = std::max<int32_t>(3, r.Height() / 4), w = std::max<int32_t>(2, h * 3 / 4);
    const uint32_t color = usable ? controls::kBlack : kDisabledGrey;
    const int32_t tip = right ? cx + w : cx - w, back = right ? cx - w : cx + w;
    paint.Custom([&] {
        gfx::SetColorByValue("faces, edges", ToRgb(color));
        gfx::InsertPolygon({{static_cast<float>(tip), static_cast<float>(cy), 0},
                            {static_cast<float>(back), static_cast<float>(cy - h), 0},
                            {static_cast<float>(back), static_cast<float>(cy + h), 0}});
    });
}

}  // namespace

CarouselStrip::CarouselStrip(CarouselWindow* owner, CarouselEntryList& entries, const toolkit::WinRect& rect)
    : WindowBase(owner, &rect), owner_(owner) {
    // Without a window no control is made and complete_ stays 0, which is why the other methods
    // test the control pointers first.
    if (!GetXvtWindow()) return;
    int32_t ascent = 0, descent = 0, leading = 0;
    FontMetrics(&ascent, &descent, &leading);
    textHeight_ = static_cast<int16_t>(ascent + descent + leading);
    unit_ = static_cast<int16_t>(std::max<int32_t>(1, TextWidth("H")));
    // The texts must be loaded before Layout, which takes the widths of both buttons from them.
    openText_ = ButtonText(kOpenText);
    holdText_ = ButtonText(kHoldText);
    Layout();
    chartList_ = std::make_unique<controls::ComboControl>(this, ToRect(listRect_), kStripChartList);
    nextArrow_ = std::make_unique<controls::HostedControl>(this, ToRect(nextRect_), kStripNext);
    previousArrow_ = std::make_unique<controls::HostedControl>(this, ToRect(previousRect_), kStripPrevious);
    openButton_ = std::make_unique<controls::PushButtonControl>(this, ToRect(openRect_), kStripOpen);
    holdButton_ = std::make_unique<controls::PushButtonControl>(this, ToRect(holdRect_), kStripHold);
    outputButton_ = std::make_unique<controls::BitmapButton>(this, ToRect(outputRect_), kStripOutput, kStripOutputBitmap);
    if (!chartList_->IsMade() || !nextArrow_->IsMade() || !previousArrow_->IsMade() || !openButton_->IsMade() ||
        !holdButton_->IsMade() || !outputButton_->IsMade()) {
        // One missing control gives up the whole strip. complete_ is still 0 here, so Complete()
        // tells the creator that it failed.
        Close();
        return;
    }
    openButton_->SetText(openText_);
    holdButton_->SetText(holdText_);
    nextArrow_->SetMode(kNextMode);
    previousArrow_->SetMode(kPreviousMode);
    CarouselEntryListIter it(entries);
    // AddItem also counts the entry, so itemCount_ matches the list. Its repaint request has no
    // effect yet because complete_ is 0.
    for (CarouselEntryRec* e = it.First(); e != nullptr; e = it.Next()) AddItem(e->title);
    nextArrow_->Enable(1);
    previousArrow_->Enable(1);
    // With no entries AddItem never ran, so this call is what gives the arrows their value of 0.
    SetArrowValues();
    chartList_->Show(1);
    openButton_->Show(1);
    holdButton_->Show(1);
    outputButton_->Show(1);
    // Has to be set before Repaint, which ignores requests while the strip is not complete.
    complete_ = 1;
    Repaint();
}

// Defined here because the header only forward-declares the control classes, and unique_ptr needs
// the full types to delete them.
CarouselStrip::~CarouselStrip() = default;

void CarouselStrip::Layout() {
    int32_t w = 0, sh = 0;
    GetClientSize(&w, &sh);
    // Buttons are 8 pixels higher than the text and centred in the strip: a text height of 14 in a
    // client height of 30 gives bh = 22 and y = 4.
    const int32_t u = unit_, bh = textHeight_ + 8, y = (sh - bh) / 2;
    // The list's rectangle holds its drop-down part too; its field is as high as a button.
    listRect_ = {u / 2, 4, u / 2 + 30 * u, 4 + 6 * textHeight_};
    // Places the rest from left to right. With u = 8 an arrow is 28 wide: previous takes 248 to
    // 276, next 276 to 304, and the open button starts at 312 after a gap of one unit.
    int32_t x = 31 * u;
    const int32_t arrow = 2 * u + 12;
    previousRect_ = {x, y, x + arrow, y + bh};
    x += arrow;
    nextRect_ = {x, y, x + arrow, y + bh};
    x += arrow + u;
    // The width follows the label: a text 40 wide with u = 8 gives 40 + 8 + 12 = 60.
    openRect_ = {x, y, x + TextWidth(openText_) + u + 12, y + bh};
    x = openRect_.right;
    holdRect_ = {x, y, x + TextWidth(holdText_) + u + 12, y + bh};
    x = holdRect_.right + u;
    outputRect_ = {x, y, x + arrow, y + bh};
}

void CarouselStrip::SetArrowValues() {
    // One chart has no neighbour to step to, so the value turns to 1 with the second item and back
    // to 0 when one is left.
    const int16_t value = itemCount_ > 1 ? 1 : 0;
    if (nextArrow_) nextArrow_->SetValue(value);
    if (previousArrow_) previousArrow_->SetValue(value);
}

void CarouselStrip::AddItem(const char* title) {
    // Counted before SetArrowValues, which reads the new count.
    ++itemCount_;
    if (chartList_) chartList_->AddItem(title ? title : "");
    SetArrowValues();
    Repaint();
}

void CarouselStrip::RemoveItem(int16_t index) {
    // The count never drops below 0. selection_ is left alone here; Select sets it.
    if (itemCount_ > 0) --itemCount_;
    if (chartList_) chartList_->DeleteItem(index);
    SetArrowValues();
    Repaint();
}

void CarouselStrip::Select(int16_t index) {
    // Recorded before the list is told, so that a notice from the list for this same index would
    // be ignored in OnControl.
    selection_ = index;
    if (chartList_) chartList_->Select(index);
    Repaint();
}

void CarouselStrip::CloseDropDown() {
    // A wParam of 0 closes the drop-down list.
    if (chartList_) win::SendMessage(static_cast<int32_t>(chartList_->Handle()), CB_SHOWDROPDOWN, 0, 0);
}

toolkit::WindowId CarouselStrip::ListWindow() const { return chartList_ ? chartList_->Handle() : 0; }

toolkit::WindowId CarouselStrip::ArrowWindow(int16_t id) const {
    // Looks among the strip's child windows for the control with this id, and answers 0 when the
    // strip has no window or no child matches.
    const toolkit::WindowState* w = toolkit::FindWindow(GetXvtWindow());
    if (!w) return 0;
    for (toolkit::WindowId child : w->children)
        if (const toolkit::ControlState* c = toolkit::ControlOf(child); c && c->controlId == id) return child;
    return 0;
}

toolkit::WinRect CarouselStrip::ControlRect(int16_t id) const {
    switch (id) {
        // listRect_ also covers the drop-down part, so the field borrows the arrows' top and
        // bottom. Painting and hit testing both use this height.
        case kStripChartList: return {listRect_.left, previousRect_.top, listRect_.right, previousRect_.bottom};
        case kStripPrevious: return previousRect_;
        case kStripNext: return nextRect_;
        case kStripOpen: return openRect_;
        case kStripHold: return holdRect_;
        case kStripOutput: return outputRect_;
        default: return {};
    }
}

void CarouselStrip::OnControl(int32_t id) {
    if (!owner_) return;
    switch (id) {
        case kStripChartList: {
            const int16_t chosen = chartList_ ? chartList_->Selection() : -1;
            // Nothing chosen, or the chart already selected, must not show a chart again.
            if (chosen < 0 || chosen == selection_) return;
            selection_ = chosen;
            owner_->ShowAt(chosen);
            return;
        }
        case kStripPrevious: owner_->ShowPrevious(); return;
        case kStripNext: owner_->ShowNext(); return;
        case kStripOpen: owner_->OpenInChartWindow(); return;
        case kStripHold: owner_->RemoveCurrent(1); return;
        case kStripOutput: owner_->ShowOutput(); return;
        default: return;
    }
}

void CarouselStrip::OnMouseUp(int32_t /*button*/, int32_t x, int32_t y) {
    // Counted before any test, so a click that has no effect is counted too.
    ++mouseUps_;
    if (!complete_) return;
    // The list's field: its choices come up as the go-to list.
    if (Inside(ControlRect(kStripChartList), x, y)) {
        if (owner_) owner_->GoTo();
        return;
    }
    for (int16_t id : {kStripPrevious, kStripNext}) {
        if (!Inside(ControlRect(id), x, y)) continue;
        const toolkit::ControlState* c = toolkit::ControlOf(ArrowWindow(id));
        // An arrow whose value is 0 swallows the click: nothing is sent, and the return below
        // still ends the search.
        if (c && c->arrowValue != 0) toolkit::NotifyControl(ArrowWindow(id), 0, 0);
        return;
    }
    for (const auto& button : {openButton_.get(), holdButton_.get()}) {
        if (button && Inside(ControlRect(button->Id()), x, y)) {
            // The click is passed to the button's own window rather than calling the owner from
            // here.
            toolkit::NotifyControl(button->Window(), 0, 0);
            return;
        }
    }
}

// The controls keep the places the constructor gave them; a new size only needs the face painted
// again.
void CarouselStrip::OnSize(int32_t /*width*/, int32_t /*height*/) { Repaint(); }

void CarouselStrip::Repaint() {
    if (complete_) toolkit::InvalidateWindow(GetXvtWindow());
}

void CarouselStrip::OnUpdate() {
    const toolkit::WindowId w = GetXvtWindow();
    if (!w) return;
    controls::PaintContext paint(w, true);
    const toolkit::WinRect client = toolkit::GetClientRect(w);
    // The background comes first because everything after it is painted on top, and it is all that
    // shows while the strip is not complete.
    paint.Rectangle(client, {controls::Pen::Style::None, 0, kStripGrey}, {controls::Brush::Kind::Solid, kStripGrey});
    if (!complete_) return;
    const int32_t fieldTop = previousRect_.top, fieldBottom = previousRect_.bottom;
    // The list's field: the selected title, and the button that drops the list down.
    const toolkit::WinRect field{listRect_.left, fieldTop, listRect_.right, fieldBottom};
    paint.Rectangle(field, {controls::Pen::Style::Solid, 1, controls::kBlack}, {controls::Brush::Kind::Solid, controls::kWhite});
    // The drop-down button is square, as wide as the field is high.
    const int32_t drop = field.Height();
    // Zero-filled, so the field shows an empty text when nothing is selected.
    char title[kCarouselTitleSize + 1] = {};
    if (chartList_ && chartList_->Selection() >= 0)
        chartList_->GetItemText(chartList_->Selection(), title, static_cast<int16_t>(sizeof title));
    std::string text = title;
    // Leaves 4 pixels on each side of the text: a field 240 wide with a button of 22 has room for
    // 210. A longer title loses characters from its end until it fits.
    const int32_t room = field.Width() - drop - 8;
    while (!text.empty() && TextWidth(text) > room) text.pop_back();
    PaintText(paint, field.left + 4, (fieldTop + fieldBottom) / 2, text, controls::kBlack);
    const toolkit::WinRect dropButton{field.right - drop, fieldTop, field.right, fieldBottom};
    PaintFace(paint, dropButton);
    const int32_t cx = (dropButton.left + dropButton.right) / 2, cy = (fieldTop + fieldBottom) / 2;
    paint.Custom([&] {
        gfx::SetColorByValue("faces", {0, 0, 0});
        // A triangle 8 wide and 4 high, pointing down because y grows downwards.
        gfx::InsertPolygon({{static_cast<float>(cx - 4), static_cast<float>(cy - 2), 0},
                            {static_cast<float>(cx + 4), static_cast<float>(cy - 2), 0},
                            {static_cast<float>(cx), static_cast<float>(cy + 2), 0}});
    });
    // The same test as in SetArrowValues, so an arrow looks black exactly when its value is 1.
    const bool usable = itemCount_ > 1;
    PaintArrow(paint, previousRect_, false, usable);
    PaintArrow(paint, nextRect_, true, usable);
    for (const auto& [rect, label] : {std::pair{openRect_, openText_}, std::pair{holdRect_, holdText_}}) {
        PaintFace(paint, rect);
        // Half the spare width goes to the left of the label: 60 wide with a text of 40 starts it
        // 10 in. The labels turn grey when no chart is waiting.
        PaintText(paint, rect.left + (rect.Width() - TextWidth(label)) / 2, (rect.top + rect.bottom) / 2, label,
                  itemCount_ > 0 ? controls::kBlack : kDisabledGrey);
    }
}

}  // namespace host
