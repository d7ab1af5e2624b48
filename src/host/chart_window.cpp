// The chart window: construction, the view, loading and copying, the palettes' events and the
// host's requests.
#include "host/chart_window.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "host/chart_palettes_internal.h"
#include "host/chart_tool_bar.h"
#include "host/app_quit.h"
#include "host/chart_view.h"
#include "host/engine_state.h"
#include "host/picture_output.h"
#include "host/rotation_tool_window.h"
#include "host/view_state_fields_internal.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/window_paint.h"
#include "platform/win/metafile.h"
#include "render/style_apply.h"

namespace host {

namespace {

// Runs a chart window from construction to its commands and keeps the state shared by all such
// windows: the active one, their count and a waiting picture request. The constructor only posts
// events; OnAppEvent later makes the view and then loads or copies the chart, an order the loading
// code depends on. Palette events are stored in viewState_ and passed to the view. What is left
// goes to HostRequest, which writes its answers into the message itself. SetActive moves g_active
// and the "!" title mark together.
ChartWindow* g_active = nullptr;
int16_t g_untitledCounter = 0;
int16_t g_chartWindowCount = 0;
int16_t g_viewUnderConstruction = 0;
// Tells whether g_nextPicture holds a waiting request; the record itself is not cleared when it is
// taken.
bool g_hasNextPicture = false;
PictureWindowRequest g_nextPicture;
// A copy event is a 4-byte window id followed by two shorts, family and subtype: 4 + 2 + 2 = 8.
// The constructor and CopyFromWindow must agree on this layout.
constexpr uint16_t kCopyEventLength = 8;
constexpr int32_t kFormatStringId = 7076;
constexpr int16_t kStateActive = 75, kStateInactive = 5;
constexpr int16_t kMinimumLayout = 50;
// The font event's face name is copied whole into the window's state.
static_assert(sizeof(util::ViewStateRec::faceName) == sizeof(controls::FontEvent::face));

// The numbered default title of an untitled window.
std::string UntitledTitle() {
    char format[26] = {};
    toolkit::GetResStr(kStringUntitled, format, sizeof format);
    // Raised before use, so the first untitled window gets number 1. Nothing lowers it, so closing
    // a window does not free its number.
    ++g_untitledCounter;
    std::string text = format;
    const size_t at = text.find("%d");
    // The number is put in by text replacement, so the resource string is never run as a format.
    // With counter 3, "Chart %d" gives "Chart 3", and so does "Chart", by appending.
    if (at == std::string::npos) return text + " " + std::to_string(g_untitledCounter);
    return text.replace(at, 2, std::to_string(g_untitledCounter));
}

// Reads a short at the byte offset; false when the message is too short for it.
bool ShortAt(const toolkit::EventMessage& m, uint16_t offset, int16_t* value) {
    // Offset 4 needs a length of at least 6. On failure `value` is not written, so callers set it
    // to 0 beforehand.
    if (!m.Data() || m.Length() < offset + 2) return false;
    // Copied bytewise because the data need not be aligned for a short.
    std::memcpy(value, static_cast<const uint8_t*>(m.Data()) + offset, 2);
    return true;
}

// Writes an answer into the sender's message; a message too short for it is left unchanged, with
// no sign of failure.
void PutShort(toolkit::EventMessage& m, uint16_t offset, int16_t value) {
    if (!m.Data() || m.Length() < offset + 2) return;
    std::memcpy(static_cast<uint8_t*>(m.Data()) + offset, &value, 2);
}

// Takes off a single leading mark: "!Sales" gives "Sales", and a title without one comes back
// unchanged.
std::string WithoutMark(const std::string& title) { return !title.empty() && title[0] == '!' ? title.substr(1) : title; }

}  // namespace

ChartWindow* ActiveChartWindow() { return g_active; }
int16_t ChartWindowCount() { return g_chartWindowCount; }
int16_t ViewUnderConstruction() { return g_viewUnderConstruction; }
void NoteChartWindowClosed() {
    // The test keeps the count from going below zero if a close is noted more than once.
    if (g_chartWindowCount > 0) --g_chartWindowCount;
}
void ForgetActiveChartWindow() { g_active = nullptr; }

// The request is copied, so the caller's record may go away afterwards. Null withdraws a waiting
// request.
void SetNextPictureWindow(const PictureWindowRequest* request) {
    g_hasNextPicture = request != nullptr;
    if (request) g_nextPicture = *request;
}

// Hands the request out once. The pointer leads to the shared record, which the next
// SetNextPictureWindow overwrites, so the caller should use or copy it before then.
const PictureWindowRequest* TakeNextPictureWindow() {
    if (!g_hasNextPicture) return nullptr;
    g_hasNextPicture = false;
    return &g_nextPicture;
}

// A null title makes the window untitled and numbered. With a chartName the chart comes from a
// load event, otherwise from a copy event. `chartToAttach` is picked up by the load event, so it
// takes effect only together with a chartName.
ChartWindow::ChartWindow(int16_t family, int16_t subtype, const char* title, const char* chartName,
                         toolkit::WindowId copyFrom, const toolkit::WinRect& rect, const char* tag,
                         scene::Chart* chartToAttach, const PictureWindowRequest* picture)
    : TaggedMdiWindow(5, title ? std::string(title) : UntitledTitle(), chartName ? chartName : "", 7101, 7101, &rect,
                      picture != nullptr),
      chartToAttach_(chartToAttach),
      copyFrom_(copyFrom),
      untitled_(title ? 0 : 1),
      family_(family),
      subtype_(subtype),
      picture_(picture != nullptr) {
    if (picture) pictureSize_ = *picture;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, colors_);
    LoadChartAspectRatio();
    windowAspect_ = GetChartAspectRatio();
    if (tag) {
        std::strncpy(tag_, tag, kTagLength);
        SetTag(tag_);
    }
    ++g_chartWindowCount;
    int32_t ascent = 0, descent = 0, leading = 0;
    FontMetrics(&ascent, &descent, &leading);
    // The strip is one text line high plus 16: leading 1, ascent 12 and descent 3 give 32.
    // MakeView and OnSize lay out the view by this height.
    toolBarHeight_ = static_cast<int16_t>(leading + ascent + descent + 16);
    // Without a toolkit window no event is posted, so no view is ever made for this object.
    if (!GetXvtWindow()) return;
    // A picture window shows only its chart.
    if (!picture_) toolBar_ = new ChartToolBar(this, TagWord(), StripRect());
    // Posted ahead of the load or copy event, because both of those give up when there is no view
    // yet.
    PostAppEvent(toolkit::EventMessage(kEventMakeView, nullptr, 0));
    if (chartName) {
        // The length includes the NUL, which LoadByName takes as the end of the name.
        PostAppEvent(toolkit::EventMessage(kEventLoadChart, chartName, static_cast<uint16_t>(std::strlen(chartName) + 1)));
        return;
    }
    uint8_t copy[kCopyEventLength] = {};
    // Held in an int32_t so that exactly 4 bytes are copied, whatever the width of WindowId.
    const int32_t from = copyFrom;
    std::memcpy(copy, &from, 4);
    std::memcpy(copy + 4, &family_, 2);
    std::memcpy(copy + 6, &subtype_, 2);
    PostAppEvent(toolkit::EventMessage(kEventCopyChart, copy, kCopyEventLength));
}

ChartWindow::~ChartWindow() {
    // A window destroyed without closing (the toolkit's clean-up) stops counting too.
    if (counted_) NoteChartWindowClosed();
    delete view_;
    view_ = nullptr;
    DestroyStrips();
    // Keeps SendEventToActive and SetActive from reaching a destroyed window through g_active.
    if (g_active == this) g_active = nullptr;
}

int16_t ChartWindow::TagWord() const {
    // The first character goes into the low byte: "AB" gives 0x4241. The casts to uint8_t stop a
    // character above 127 from filling the high byte with sign bits.
    return static_cast<int16_t>(static_cast<uint8_t>(tag_[0]) | (static_cast<uint8_t>(tag_[1]) << 8));
}

toolkit::WinRect ChartWindow::StripRect() const {
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    return {1, 1, w, 1 + toolBarHeight_};
}

void ChartWindow::DestroyStrips() {
    ChartToolBar* bar = toolBar_;
    RotationToolWindow* tools = rotationTools_;
    // The members are nulled before the deletes, so code that runs during destruction finds no
    // strip instead of a half-destroyed one.
    toolBar_ = nullptr;
    rotationTools_ = nullptr;
    delete bar;
    delete tools;
}

// Creates the view once, below the strip if one is shown. A null rectangle is passed when the
// client area is too low, and a picture window uses its requested size instead.
void ChartWindow::MakeView() {
    if (view_) return;
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    toolkit::WinRect rect{1, 1, w - 1, h - 1};
    bool hasRect = h > 10;
    if (hasRect && (toolBarShown_ || rotationMode_)) {
        // At least 10 units must remain under the strip. With a strip of 32, a height of 300 puts
        // the top at 1 + 33 = 34, while a height of 40 gives no rectangle.
        if (toolBarHeight_ + 10 < h) {
            rect.top += toolBarHeight_ + 1;
        } else {
            hasRect = false;
        }
    }
    if (picture_) {
        rect = {0, 0, pictureSize_.width, pictureSize_.height};
        hasRect = true;
    }
    // Raised around the constructor so that a load or copy event delivered meanwhile is posted
    // again instead of finding view_ still null.
    g_viewUnderConstruction = 1;
    view_ = new ChartView(this, family_, subtype_, colors_, hasRect ? &rect : nullptr);
    g_viewUnderConstruction = 0;
    if (!view_ || !view_->GetXvtWindow()) {
        delete view_;
        view_ = nullptr;
        Close();
        return;
    }
    if (picture_) {
        view_->SetPictureMode(true);
        SetPictureAspect(static_cast<float>(pictureSize_.width) / static_cast<float>(pictureSize_.height));
        if (!pictureSize_.file.empty())
            BindPictureOutput(view_->GetXvtWindow(), pictureSize_.file, pictureSize_.width, pictureSize_.height);
        view_->SetAspect(pictureSize_.width, pictureSize_.height);
        return;
    }
    if (IsIconic() || w < kMinimumLayout || h < kMinimumLayout) {
        // An iconic window or one under 50 either way is laid out as if it were 500 by 300, so the
        // view starts with a workable size.
        OnSize(500, 300);
    } else {
        OnSize(w, h);
    }
}

// Copies the chart's orientation, angles, matrix and options into the window's fields. view_ must
// be set. PaletteEvent compares new rotation events with these fields, so they have to be
// refreshed after each load, copy or template.
void ChartWindow::TakeChartSettings() {
    orientation_ = view_->GetOrientation();
    if (toolBar_) toolBar_->ShowOrientation(orientation_);
    axisUpdate_ = view_->GetAxisUpdateFlag();
    int16_t angles[3] = {};
    view_->GetView3d(angles, viewMatrix_);
    angleX_ = angles[0];
    angleY_ = angles[1];
    angleZ_ = angles[2];
    lineOption_ = view_->GetLineOption();
    if (toolBar_) toolBar_->ShowLineOption(lineOption_);
}

void ChartWindow::LoadByName(const toolkit::EventMessage& message) {
    if (g_viewUnderConstruction) {
        PostAppEvent(message);
        return;
    }
    if (!view_) return;
    int16_t loaded = 0;
    if (chartToAttach_) {
        loaded = view_->AttachChart(chartToAttach_);
        // Cleared whatever the result, so the chart is offered to the view just once and a later
        // load goes by name.
        chartToAttach_ = nullptr;
    } else {
        // The name ends at its NUL or at the end of the message, whichever comes first.
        const char* data = static_cast<const char*>(message.Data());
        // Bounded by the message length, so a name without a NUL does not read past the data.
        const size_t n = data ? strnlen(data, message.Length()) : 0;
        loaded = view_->LoadChart(std::string(data ? data : "", n));
    }
    if (!loaded) {
        untitled_ = 0;  // nothing is deleted
        Close();
        return;
    }
    // The menus follow the type the view reports after loading, which need not be the one given to
    // the constructor.
    UpdateMenus(view_->Family(), view_->Subtype());
    TakeChartSettings();
    view_->GetColorTable(colors_);
    SetActive();
}

void ChartWindow::CopyFromWindow(const toolkit::EventMessage& message) {
    if (g_viewUnderConstruction) {
        PostAppEvent(message);
        return;
    }
    if (!view_ || !message.Data() || message.Length() < kCopyEventLength) return;
    int32_t from = 0;
    int16_t family = 0, subtype = 0;
    std::memcpy(&from, message.Data(), 4);
    ShortAt(message, 4, &family);
    ShortAt(message, 6, &subtype);
    // The window is looked up by its id: one that closed before the event came gives no copy.
    auto* source = dynamic_cast<ChartWindow*>(toolkit::WindowBase::FromXvtWindow(from));
    // The dynamic_cast also gives null for a window of another kind, so CopyChart must cope with a
    // null source.
    ChartView* other = source ? source->View() : nullptr;
    if (!view_->CopyChart(other, family, subtype)) {
        untitled_ = 0;
        Close();
        return;
    }
    UpdateMenus(family, subtype);
    TakeChartSettings();
    SetActive();
}

void ChartWindow::AfterApply() {
    if (IsIconic()) {
        Restore();
    } else {
        BringToFront();
    }
}

// Tries each event type in turn; Decode succeeds only for a matching message. Values go into
// viewState_ even without a view, so later events that carry just part of a set can be completed
// from it.
void ChartWindow::PaletteEvent(const toolkit::EventMessage& m) {
    util::ViewStateRec& s = viewState_;
    if (controls::FillPatternEvent e; controls::Decode(m, &e)) {
        s.values[kFillPattern] = e.pattern;
        if (view_) view_->ApplyFillPattern(e.pattern);
    } else if (controls::LineStyleEvent e; controls::Decode(m, &e)) {
        s.values[kLineStyle] = e.style;
        s.values[kLineWeight] = e.weight;
        if (view_) view_->ApplyLineStyle(e.style, e.weight);
    } else if (controls::MarkerEvent e; controls::Decode(m, &e)) {
        ApplyMarkerEvent(e);
    } else if (controls::BarStyleEvent e; controls::Decode(m, &e)) {
        s.values[kBarEffect] = e.effect;
        s.values[kBarDepth] = e.depth;
        // The event has no label style, so the stored one fills the gap; the label event below
        // likewise borrows the stored effect and depth.
        if (view_) view_->ApplyBarStyle(e.effect, s.values[kBarLabelStyle], e.depth);
    } else if (controls::BarLabelEvent e; controls::Decode(m, &e)) {
        s.values[kBarLabelStyle] = e.style;
        if (view_) view_->ApplyBarStyle(s.values[kBarEffect], e.style, s.values[kBarDepth]);
    } else if (controls::ColorsEvent e; controls::Decode(m, &e)) {
        s.values[kFaceColor] = e.face;
        s.values[kBorderColor] = e.border;
        if (view_) view_->ApplyColors(e.face, e.border);
    } else if (m.Id() == controls::kEventColorTable) {
        // The event only announces a change; the 16 colours themselves are fetched from the
        // palette.
        CopyPaletteColorTable(colors_);
        if (view_) view_->ApplyColorTable(colors_);
    } else if (controls::RotationEvent e; controls::Decode(m, &e)) {
        // A repeated rotation returns here, before the chart is marked changed or the window is
        // brought forward. The matrix is not compared.
        if (e.x == angleX_ && e.y == angleY_ && e.z == angleZ_ && e.spinAxes == axisUpdate_) return;
        angleX_ = e.x, angleY_ = e.y, angleZ_ = e.z, axisUpdate_ = e.spinAxes;
        std::copy(e.matrix.begin(), e.matrix.end(), viewMatrix_);
        const int16_t angles[3] = {e.x, e.y, e.z};
        if (view_) view_->ApplyRotation(angles, viewMatrix_, e.spinAxes);
    } else if (controls::FontEvent e; controls::Decode(m, &e)) {
        std::memcpy(s.faceName, e.face, sizeof s.faceName);
        s.further[kFontFaceValue] = e.attribute;
        s.further[kFontPointSize] = e.size;
        if (view_) view_->ApplyFont(s.faceName, e.attribute, e.size);
    } else if (controls::InterpolationEvent e; controls::Decode(m, &e)) {
        s.values[kInterpolation] = e.choice;
        s.values[kMarkersShown] = e.markersShown;
        if (view_) view_->ApplyInterpolation(e.choice, e.markersShown, e.all ? 1 : 0);
    } else {
        return;  // another id, or a message too short for its event
    }
    if (view_) AfterApply();
}

// A value of -1 means the event leaves it alone. Symbol 4 with size -1 changes the symbol only, so
// markers of different sizes keep them. In the remaining cases both values are sent from
// viewState_.
void ChartWindow::ApplyMarkerEvent(const controls::MarkerEvent& e) {
    util::ViewStateRec& s = viewState_;
    if (e.symbol != -1) s.values[kMarkerSymbol] = e.symbol;
    if (e.size != -1) s.values[kMarkerSize] = e.size;
    if (!view_) return;
    if (e.symbol == -1 && e.size != -1) {
        view_->ApplyMarkerSize(e.size, e.all);
    } else if (e.symbol != -1 && e.size == -1) {
        view_->ApplyMarkerSymbol(e.symbol, e.all);
    } else {
        view_->ApplyMarker(s.values[kMarkerSymbol], s.values[kMarkerSize], e.all);
    }
}

void ChartWindow::HostRequest(toolkit::EventMessage& m) {
    switch (m.Id()) {
        case kRequestData: PutShort(m, 10, 0); return;
        case kRequestTemplate: {
            ChartWindow* active = ActiveChartWindow();
            // A template goes to the active window. The call cannot bounce on, because in that
            // window `active` equals `this`.
            if (active && active != this) {
                active->OnAppEvent(m);
                return;
            }
            int16_t flag = 0;
            if (!view_ || !ShortAt(m, 0, &flag)) return;
            // ShortAt has shown that at least 2 bytes are there, so the remaining length cannot be
            // negative.
            const char* data = static_cast<const char*>(m.Data()) + 2;
            const std::string name(data, strnlen(data, m.Length() - 2));
            view_->ApplyTemplateAndRedraw(name, flag);
            TakeChartSettings();
            view_->GetColorTable(colors_);
            return;
        }
        case kRequestPrint:
        case kRequestPrint2: PutShort(m, 0, Print(0) ? 1 : 0); return;
        case kRequestState:
            PutShort(m, 0, ActiveChartWindow() == this ? kStateActive : kStateInactive);
            PutShort(m, 2, view_ ? 1 : 0);
            return;
        case kRequestAppClosing: AppClosing(); return;
        case kRequestFormat: {
            if (!m.Data() || m.Length() < 22) return;
            const char* name = static_cast<const char*>(m.Data()) + 22;
            const std::string text(name, strnlen(name, m.Length() - 22));
            const std::string format = toolkit::ResStringText(kFormatStringId);
            // An empty resource string never matches, and equal lengths are checked first so that
            // std::equal stays within both texts.
            const bool same = !format.empty() && text.size() == format.size() &&
                              std::equal(text.begin(), text.end(), format.begin(), [](char x, char y) {
                                  // tolower is undefined for negative values, which a plain char
                                  // above 127 can be, hence the casts.
                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                         std::tolower(static_cast<unsigned char>(y));
                              });
            PutShort(m, 0, same ? 1 : 0);
            if (same) PutShort(m, 2, 3);
            return;
        }
        case kRequestRender: {
            // Format 3 asks for the chart as a metafile picture; a handle the 16-bit field
            // cannot hold is freed rather than handed out cut.
            int16_t format = 0;
            int32_t handle = ShortAt(m, 0, &format) && format == kPictureFormatMetafile ? RenderForRequest() : 0;
            // INT16_MAX is 32767, so a handle of 40000 is freed and the request is answered with
            // 0.
            if (handle > INT16_MAX) {
                win::FreeMetafilePict(handle);
                handle = 0;
            }
            PutShort(m, 2, static_cast<int16_t>(handle));
            return;
        }
        case kRequestFlagOn: hostFlag_ = 1; return;
        case kRequestFlagOff: hostFlag_ = 0; return;
        case kRequestClose:
            // Set before Close, so the closing code can already see that the host asked for it.
            closedByHost_ = 1;
            Close();
            return;
        case kRequestSettings:
            LoadChartAspectRatio();
            // The window remembers the aspect it was fitted to, so a settings message that leaves
            // the aspect alone does not refit the view.
            if (GetChartAspectRatio() != windowAspect_) {
                windowAspect_ = GetChartAspectRatio();
                if (view_) view_->RefitAspect();
            }
            return;
        case kRequestMenus:
            CheckMenuItem(11030, toolBarShown_ != 0);
            EnableMenuItem(11030, true);
            return;
        case kRequestActivated:
            SetActive();
            // In rotation mode the menus are left as they are.
            if (view_ && !rotationMode_) UpdateMenus(family_, subtype_);
            return;
        default: return;
    }
}

// The window's own events are handled in the switch, ahead of the palette range, so a rotation
// reset gets through even while the chart turns. Ids outside both groups go to HostRequest.
void ChartWindow::OnAppEvent(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    switch (id) {
        case kEventMakeView: MakeView(); return;
        case kEventLoadChart: LoadByName(message); return;
        case kEventCopyChart: CopyFromWindow(message); return;
        case kEventCommand: {
            int16_t command = 0;
            if (ShortAt(message, 0, &command)) OnCommand(command);
            return;
        }
        case controls::kEventPrinterFonts: {
            controls::PrinterFontsEvent e;
            if (controls::Decode(message, &e)) printerFonts_ = e.flag;
            return;
        }
        case controls::kEventResetRotation: ResetRotation(); return;
        default: break;
    }
    if (id >= controls::kFirstPaletteEvent && id <= controls::kLastPaletteEvent) {
        // Palette events are ignored while the chart turns.
        if (view_ && view_->IsRotating()) return;
        PaletteEvent(message);
        return;
    }
    HostRequest(message);
}

void ChartWindow::SendEventToActive(toolkit::EventMessage& message) {
    if (g_active) g_active->OnAppEvent(message);
}

void ChartWindow::OnUpdate() {
    toolkit::DrawClientRect(GetXvtWindow(), toolkit::kStdBrushWhite, toolkit::kStdPenGrey);
}

void ChartWindow::OnSize(int32_t width, int32_t height) {
    if (picture_) return;  // a picture window's view keeps its size
    toolkit::WinRect rect{0, 0, width, height};
    if (toolBarShown_ || rotationMode_) {
        // One strip has the top place at a time: the rotation tools in rotation mode, otherwise
        // the tool bar. Either may be missing.
        toolkit::WindowBase* strip = rotationMode_ ? static_cast<toolkit::WindowBase*>(rotationTools_) : toolBar_;
        if (strip) strip->MoveTo({0, 0, width, toolBarHeight_});
        rect.top = toolBarHeight_;
    }
    if (toolBar_) toolBar_->Show(toolBarShown_ && !rotationMode_);
    if (rotationTools_) rotationTools_->Show(rotationMode_ != 0);
    if (!view_) return;
    // Hides the view when 10 units or fewer would remain: with a strip of 32, height 42 hides it
    // and 43 shows it. The strip's height counts here even when no strip is shown.
    if (height <= 0 || toolBarHeight_ + 10 >= height) {
        view_->Show(false);
        return;
    }
    view_->Show(true);
    view_->MoveTo(rect);
}

void ChartWindow::SetActive() {
    if (g_active != this) {
        if (g_active) g_active->SetTitle(WithoutMark(toolkit::GetWindowTitle(g_active->GetXvtWindow())));
        g_active = this;
        // Any mark already in the title is removed first, so it cannot double.
        SetTitle("!" + WithoutMark(toolkit::GetWindowTitle(GetXvtWindow())));
        ShowInOpenPalettes();
    }
    // Runs even if the window was active already, so a call also raises it; a picture window is
    // never raised here.
    if (!picture_) BringToFront();
}

void ChartWindow::OnCommand(int32_t id) {
    switch (id) {
        // Closing from the menu or Ctrl+W asks about a changed chart, as the close box does.
        case kCommandCloseWindow:
            if (OnCloseQuery()) Close();
            return;
        case kCommandQuit: QuitApplication(); return;
        case kCommandSave:
            if (!view_) return;
            // An untitled window has no name to save under, so Save turns into SaveAs.
            if (untitled_) {
                SaveAs();
            } else {
                Save(nullptr);
            }
            return;
        case kCommandSaveAs: SaveAs(); return;
        case kCommandPrint: Print(1); return;
        case kCommandCopy: CopyToClipboard(); return;
        default:
            // The window's own menu commands come first; only an id that MenuCommand does not take
            // reaches the chart.
            if (MenuCommand(id)) return;
            if (view_) view_->DoCommand(id);
            return;
    }
}

}  // namespace host
