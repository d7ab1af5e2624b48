// The carousel window: construction, the view and the strip, the events, the commands, the close
// question and the layout.
#include "host/carousel_window.h"

#include "files/chart_template_save.h"
#include "host/app_quit.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/carousel_dialogs.h"
#include "host/carousel_ops_internal.h"
#include "host/carousel_options_internal.h"
#include "host/carousel_strip_internal.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/new_window_rect_internal.h"
#include "host/window_exports.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"
#include "render/style_apply.h"
#include "scene/chart.h"

namespace host {

namespace {

// Ties a CarouselModel, which tracks the current chart, to the view that draws it, the control
// strip and the menus. The model reaches the window through the callbacks of MakeSeams, and the
// one that shows a chart comes back as an application event to ShowFile. The constructor posts the
// event that makes the view and AddChart posts the data file after it, so a new window has its
// view queued ahead of its first chart. While a view is being built, load and close events are
// posted again. OnClose and the destructor both tear down, so each nulls the pointers it has
// freed.
constexpr int32_t kTitleString = 7000;
constexpr size_t kTitleMax = 25;
constexpr int32_t kSaveTitleString = 7091;
constexpr size_t kSaveTitleMax = 64;
// In MakeView an iconic window, or a client area under this in either direction, is laid out as
// 500 by 300: 49 by 400 is replaced, 50 by 50 is kept.
constexpr int16_t kMinimumLayout = 50;
// The manager's question answers 1 for yes (save them all) and 0 for no (discard them); any other
// answer keeps the carousel open.
constexpr int16_t kAnswerSaveAll = 1, kAnswerDiscard = 0;
constexpr int16_t kChooserChosen = 2;

// Nonzero only while MakeView runs the ChartView constructor, when view_ is still null. ShowFile
// and OnAppEvent test it in case an event is handled during that span.
int16_t g_viewUnderConstruction = 0;
// Keeps GoTo from opening a second dialog while one runs. It is file-wide, so it holds for all
// carousel windows together.
bool g_goToOpen = false;
// Replaced as a whole by each RenameFiles and not owned by a window, so the names can still be
// read after the carousel is gone.
std::vector<std::string> g_keptFiles;

std::string Bounded(const std::string& text, size_t max) { return text.size() > max ? text.substr(0, max) : text; }

// The name in an event's data: up to its NUL or the end of the message.
std::string NameOf(const toolkit::EventMessage& m) {
    const char* data = static_cast<const char*>(m.Data());
    return data ? std::string(data, strnlen(data, m.Length())) : std::string();
}

// The unchecked cast is right only for the context that MakeSeams stores, which is a
// CarouselWindow. The overload below checks the type and gives null for another kind of window.
CarouselWindow* Of(void* context) { return static_cast<CarouselWindow*>(context); }
CarouselWindow* Of(toolkit::WindowBase* window) { return dynamic_cast<CarouselWindow*>(window); }

}  // namespace

int16_t CarouselViewUnderConstruction() { return g_viewUnderConstruction; }
const std::vector<std::string>& KeptChartFiles() { return g_keptFiles; }

// Runs in the constructor's initializer list, so it may store the pointer but not use the window.
// The callbacks take the window from their context argument.
CarouselSeams CarouselWindow::MakeSeams(CarouselWindow* window) {
    CarouselSeams s;
    s.context = window;
    s.showFile = [](void* c, const char* fileName) {
        CarouselWindow* w = Of(c);
        // Cleared before the load is sent and set again at the end of ShowFile; in between,
        // OpenEntryInChartWindow refuses to take the chart away.
        w->chartShown_ = 0;
        const char* name = fileName ? fileName : "";
        // The length counts the closing NUL: "a.cht" travels as 6 bytes, and NameOf reads back 5.
        toolkit::EventMessage m(kEventLoadChart, name, static_cast<uint16_t>(std::strlen(name) + 1));
        w->SendAppEvent(m);
    };
    s.stripAdd = [](void* c, const char* title) {
        // The strip may be absent, since MakeStrip drops an incomplete one. The three strip
        // callbacks then do nothing and the model's list goes on alone.
        if (CarouselStrip* strip = Of(c)->strip_) strip->AddItem(title);
    };
    s.stripRemove = [](void* c, int16_t index) {
        if (CarouselStrip* strip = Of(c)->strip_) strip->RemoveItem(index);
    };
    s.stripSelect = [](void* c, int16_t index) {
        if (CarouselStrip* strip = Of(c)->strip_) strip->Select(index);
    };
    s.enableMenu = [](void* c, int32_t id, bool on) { Of(c)->EnableMenuItem(id, on); };
    s.menuText = [](void* c, int32_t id, const char* text) { Of(c)->SetMenuItemText(id, text ? text : ""); };
    // Posted, so the window does not close while the model code that asked for it is still
    // running.
    s.postClose = [](void* c) { Of(c)->PostAppEvent(toolkit::EventMessage(kEventCloseCarousel, nullptr, 0)); };
    s.openInChartWindow = [](void* c, const CarouselEntryRec& entry) { return Of(c)->OpenEntryInChartWindow(entry); };
    s.runSaveAllDialog = [](void* c, const std::string& directory, std::string* prefix) {
        return RunCarouselSaveAllDialog(Of(c), directory, prefix);
    };
    return s;
}

// If the native window cannot be made, the constructor returns early and the object is only fit to
// be deleted; Create tests for that.
CarouselWindow::CarouselWindow(const char* name, const toolkit::WinRect& rect, int16_t hidden)
    : MdiWindow(6, "", name ? name : "", 7100, 7100, &rect, hidden != 0), model_(MakeSeams(this)) {
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, colors_);
    if (!GetXvtWindow()) return;
    SetTitle(Bounded(toolkit::ResStringText(kTitleString), kTitleMax));
    int32_t ascent = 0, descent = 0, leading = 0;
    FontMetrics(&ascent, &descent, &leading);
    // One line of text plus 16: ascent 12, descent 3 and leading 1 give a strip 32 high. MakeStrip
    // uses the height, so it must be set first.
    stripHeight_ = static_cast<int16_t>(ascent + descent + leading + 16);
    LoadChartAspectRatio();
    // Remembers the ratio now in use. The settings request compares a newly loaded ratio with it
    // to decide whether the view must be refitted.
    windowAspect_ = GetChartAspectRatio();
    CarouselLoadOptions();
    MakeStrip();
    // The replaced procedure is kept because CAROUSELSUBCLASSPROC forwards to it and teardown puts
    // it back.
    previousProc_ = win::SubclassWindow(GetXvtWindow(), &CAROUSELSUBCLASSPROC);
    PostAppEvent(toolkit::EventMessage(kEventMakeView, nullptr, 0));
}

// Also serves a window that never got as far as OnClose. After OnClose both pointers are null and
// the deletes do nothing.
CarouselWindow::~CarouselWindow() {
    model_.DiscardAll();
    // The old procedure goes back only if ours is still the installed one; otherwise a procedure
    // placed on top of it later would be cut out.
    if (GetXvtWindow() && win::GetWindowProc(GetXvtWindow()) == &CAROUSELSUBCLASSPROC)
        win::SubclassWindow(GetXvtWindow(), previousProc_);
    delete view_;
    view_ = nullptr;
    delete strip_;
    strip_ = nullptr;
}

// Does nothing when a strip exists. ShowStrip calls it again, so a strip that could not be made
// earlier gets another try.
void CarouselWindow::MakeStrip() {
    if (strip_) return;
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    // A client width of 300 and a height of 32 give {1, 1, 299, 33}. With width 0 the right edge
    // stays at 2, so the rectangle is never empty across.
    const toolkit::WinRect rect{1, 1, std::max<int32_t>(2, w - 1), 1 + stripHeight_};
    strip_ = new CarouselStrip(this, model_.entries(), rect);
    if (strip_ && strip_->Complete()) return;
    // A strip whose controls could not all be made is closed; the carousel works without it.
    delete strip_;
    strip_ = nullptr;
}

// Only queues the name; the model reads the data set when OnAppEvent receives the event. A null
// name is posted as an empty string.
void CarouselWindow::AddChart(const char* name) {
    const char* n = name ? name : "";
    PostAppEvent(toolkit::EventMessage(kEventAddCharts, n, static_cast<uint16_t>(std::strlen(n) + 1)));
}

void CarouselWindow::MakeView() {
    if (view_) return;
    chartShown_ = 0;
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    toolkit::WinRect rect{0, 0, w, h};
    if (stripShown_ && strip_) rect.top = stripHeight_;
    g_viewUnderConstruction = 1;
    // The view starts below the strip: a client area of 400 by 300 with a strip of 32 gives {0,
    // 32, 400, 300}. An empty rectangle is passed as null.
    view_ = new ChartView(this, colors_, rect.IsEmpty() ? nullptr : &rect);
    g_viewUnderConstruction = 0;
    if (!view_ || !view_->GetXvtWindow()) {
        // The pointer is nulled before Close because OnClose calls into the view whenever view_ is
        // set.
        delete view_;
        view_ = nullptr;
        Close();
        return;
    }
    if (IsIconic() || w < kMinimumLayout || h < kMinimumLayout) {
        OnSize(500, 300);
    } else {
        OnSize(w, h);
    }
    view_->Show(true);
}

void CarouselWindow::ShowFile(const toolkit::EventMessage& message) {
    if (g_viewUnderConstruction) {
        // Posted again rather than dropped, so the file is still shown once the view exists.
        PostAppEvent(message);
        return;
    }
    if (!view_) return;
    chartShown_ = 0;
    // The file shown is the carousel's own spooled copy: a data set that gives no chart is told
    // by the name of the file it came from.
    const std::string spooled = NameOf(message);
    if (!view_->ShowChartFile(spooled, false)) toolkit::ManagerMessageBox(kCarouselNoChart, 0, model_.SourceOf(spooled).c_str());
    // Reached whether or not a chart came, so the flag marks the end of loading.
    chartShown_ = 1;
}

void CarouselWindow::GoTo() {
    if (g_goToOpen || model_.count() <= 0) return;
    g_goToOpen = true;
    SetDialogOpen(true);
    {
        // The inner block destroys the dialog before the dialog flag is cleared, while the choice
        // is read with the dialog still alive. Results other than 1 leave the current chart as it
        // is.
        GoToChartDialog dialog(this, model_.entries(), model_.current());
        dialog.Run();
        if (dialog.Result() == 1) ShowAt(dialog.choice());
    }
    SetDialogOpen(false);
    g_goToOpen = false;
}

// Called back by the model from OpenInChartWindow; 1 tells it that the chart now has its own
// window. The chart object itself is moved, not read again from its file.
int16_t CarouselWindow::OpenEntryInChartWindow(const CarouselEntryRec& entry) {
    if (!CheckResourcesForWindow() || !chartShown_ || !view_) return 0;
    chartShown_ = 0;
    const toolkit::WinRect rect = NewWindowRect(*this);
    // Read before DetachChart, while the view still has the chart they describe.
    const int16_t family = view_->Family(), subtype = view_->Subtype();
    scene::Chart* chart = view_->DetachChart();
    auto* window = new ChartWindow(family, subtype, nullptr, entry.fileName, 0, rect, entry.title, chart);
    if (window && window->GetXvtWindow()) return 1;
    // No window: the chart is shown again from its file, which stays the carousel's.
    delete window;
    delete chart;
    ShowAt(model_.current());
    return 0;
}

void CarouselWindow::OpenInChartWindow() { model_.OpenInChartWindow(); }

void CarouselWindow::ShowOutput() {
    if (const CarouselEntryRec* e = model_.CurrentEntry(); e && model_.count() > 0) _DISPLAYCHARTOUTPUT(e->title);
}

int16_t CarouselWindow::SaveShown() {
    if (!view_) return 0;
    SetDialogOpen(true);
    std::string chosen;
    int16_t result = 0;
    const std::string title = Bounded(toolkit::ResStringText(kSaveTitleString), kSaveTitleMax);
    if (toolkit::ManagerChooseFile("", title, &chosen, toolkit::kChooseFile) == kChooserChosen) {
        // Status 0 means saved. 1 and 2 each have their message; another nonzero status returns 0
        // without one.
        const int32_t status = view_->SaveChart(chosen);
        if (status == 1) toolkit::ManagerMessageBox(kMessageNotCreated, 0, files::ChartSaveFailureText(chosen).c_str());
        if (status == 2) toolkit::ManagerMessageBox(kMessageNotWritten, 0, files::ChartSaveFailureText(chosen).c_str());
        result = status == 0 ? 1 : 0;
    }
    SetDialogOpen(false);
    return result;
}

void CarouselWindow::RenameFiles() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    // When the current folder cannot be read, nothing is renamed and the list is emptied, so names
    // from an earlier call are not reported again.
    g_keptFiles = error ? std::vector<std::string>{} : model_.RenameFiles(folder.string());
}

// Does not change stripShown_. The caller sets that first, because OnSize reads the member and not
// this argument.
void CarouselWindow::ShowStrip(int16_t on) {
    CheckMenuItem(kCommandToolBar, on != 0);
    if (on) MakeStrip();
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    OnSize(w, h);
    // A strip made just now has had no selection call from the model, so the current entry is
    // marked here.
    if (on && strip_) strip_->Select(model_.current());
}

void CarouselWindow::OnSize(int32_t width, int32_t height) {
    const bool stripWanted = stripShown_ && strip_;
    if (strip_) {
        strip_->Show(stripWanted);
        if (stripWanted) strip_->MoveTo({0, 0, width, stripHeight_});
    }
    if (!view_) return;
    // With a strip height of 32 the view is hidden up to a height of 42 and shown from 43. The
    // strip's height counts here even when the strip is off.
    if (height <= 0 || stripHeight_ + 10 >= height) {
        view_->Show(false);
        return;
    }
    view_->Show(true);
    view_->MoveTo({0, stripWanted ? stripHeight_ : 0, width, height});
}

// The restore item follows the model: string 7094 and enabled while an entry is held, string 7093
// and disabled otherwise.
void CarouselWindow::OnFocusGained() {
    const bool held = model_.held() != nullptr;
    SetMenuItemTextFromResource(kCmdRestoreHeld, held ? 7094 : 7093);
    EnableMenuItem(kCmdRestoreHeld, held);
}

// Several operations answer to two numbers, a named command and one in the 4000s, which end in the
// same call. Unknown ids are ignored.
void CarouselWindow::OnCommand(int32_t id) {
    switch (id) {
        case kCmdNextChart:
        case 4014: ShowNext(); return;
        case kCmdPreviousChart:
        case 4013: ShowPrevious(); return;
        case kCmdGoToChart:
        case 4002: GoTo(); return;
        case kCommandOpenInWindow:
        case 4005: OpenInChartWindow(); return;
        case kCommandSetAside:
        // The 1 asks the model to hold the removed entry, which kCmdRestoreHeld can then bring
        // back.
        case 4003: RemoveCurrent(1); return;
        case kCommandRedraw:
        case 4006:
            if (view_) view_->DoCommand(id);
            return;
        case kCommandShowOutput: ShowOutput(); return;
        case kCommandHelp: hostsvc::ShowHelp(3, 0); return;
        // Closing from the menu or Ctrl+W asks about the charts held, as the close box does.
        case kCommandCloseWindow:
            if (OnCloseQuery()) Close();
            return;
        case kCommandQuit: QuitApplication(); return;
        case kCommandSave:
        case kCommandSaveAs: SaveShown(); return;
        case kCommandPrint: Print(1, 0); return;
        case kCmdRestoreHeld: RestoreHeld(); return;
        case kCommandCopy: CopyToClipboard(); return;
        case kCommandToolBar:
            stripShown_ = stripShown_ ? 0 : 1;
            ShowStrip(stripShown_);
            return;
        default: return;
    }
}

// Nonzero lets the window close. With prodMode set there is no question: the entries are saved
// numbered under the name that _GETPRODNAME fills in, and that result decides.
int32_t CarouselWindow::OnCloseQuery() {
    if (Engine().prodMode) {
        char name[kProdNameSize] = {};
        _GETPRODNAME(name);
        return SaveNumbered(name);
    }
    if (model_.count() <= 0) return 1;
    const std::string title = toolkit::GetWindowTitle(GetXvtWindow());
    const int16_t answer = toolkit::ManagerQuestion(kQuestionSaveChanges, title.c_str());
    // A save that returns 0 keeps the window open, so the entries are not discarded by OnClose.
    if (answer == kAnswerSaveAll) return SaveAll();
    return answer == kAnswerDiscard ? 1 : 0;
}

void CarouselWindow::OnClose() {
    model_.DiscardAll();
    // Put back before the view and strip go, so that child activation during teardown does not
    // reach the strip through our procedure.
    if (win::GetWindowProc(GetXvtWindow()) == &CAROUSELSUBCLASSPROC) win::SubclassWindow(GetXvtWindow(), previousProc_);
    if (view_) {
        view_->Show(false);
        view_->OnClose();
    }
    // The member is nulled before the delete, so that code running during the deletion, such as
    // OnSize, finds no view instead of a half-destroyed one. The strip below is treated alike.
    ChartView* view = view_;
    view_ = nullptr;
    delete view;
    CarouselStrip* strip = strip_;
    strip_ = nullptr;
    delete strip;
}

void CarouselWindow::OnAppEvent(toolkit::EventMessage& message) {
    switch (message.Id()) {
        case kEventMakeView: MakeView(); return;
        case kEventAddCharts: model_.AddHostDataFile(NameOf(message).c_str()); return;
        case kEventLoadChart: ShowFile(message); return;
        case kEventCloseCarousel:
            // Closing now would delete the window under the running ChartView constructor, so the
            // event waits for another turn.
            if (g_viewUnderConstruction) {
                PostAppEvent(message);
                return;
            }
            Close();
            return;
        default: HostRequest(message); return;
    }
}

int32_t CAROUSELSUBCLASSPROC(int32_t hwnd, uint16_t message, uint16_t wParam, int32_t lParam) {
    auto* carousel = Of(toolkit::WindowBase::FromXvtWindow(hwnd));
    if (!carousel) return 0;
    if (message == WM_CHILDACTIVATE) {
        uint8_t request[12] = {};
        // The block carries the request number at offset 4, but HostRequest goes by the message id
        // and does not read the block for this request.
        std::memcpy(request + 4, &kRequestCloseDropDown, 2);
        toolkit::EventMessage m(kRequestCloseDropDown, request, sizeof request);
        carousel->OnAppEvent(m);
    }
    // Forwarded after the drop-down is closed as well, so normal child activation still takes
    // place.
    return win::CallWindowProc(carousel->PreviousProc(), hwnd, message, wParam, lParam);
}

namespace {

toolkit::WindowBase* Create(const char* name, const toolkit::WinRect& rect, int16_t hidden) {
    auto* window = new CarouselWindow(name, rect, hidden);
    if (!window) return nullptr;
    // A failed native window does not make new fail, so it is tested separately and the object
    // deleted.
    if (!window->GetXvtWindow()) {
        delete window;
        return nullptr;
    }
    window->AddChart(name);
    return window;
}

}  // namespace

// The operations receive the base window type. Of gives null for another kind of window, and the
// call then does nothing or answers 0.
void InstallCarouselWindow() {
    CarouselOps ops;
    ops.create = &Create;
    ops.addChart = [](toolkit::WindowBase* c, const char* name) {
        if (CarouselWindow* w = Of(c)) w->AddChart(name);
    };
    ops.showChart = [](toolkit::WindowBase* c, const char* key) -> int16_t {
        CarouselWindow* w = Of(c);
        return w ? w->ShowChart(key) : 0;
    };
    ops.getChartName = [](toolkit::WindowBase* c, char* buffer) -> int16_t {
        CarouselWindow* w = Of(c);
        return w ? w->GetChartName(buffer) : 0;
    };
    ops.saveChartAs = [](toolkit::WindowBase* c, const char* fileName) -> int16_t {
        CarouselWindow* w = Of(c);
        return w ? w->SaveChartAs(fileName) : 0;
    };
    ops.discardChart = [](toolkit::WindowBase* c) {
        if (CarouselWindow* w = Of(c)) w->DiscardChart();
    };
    SetCarouselOps(ops);
}

}  // namespace host
