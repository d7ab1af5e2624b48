// A scripted run of a chart window or of the carousel: click, presses, screenshot, quit.
#include "host/window_script.h"

#include <cstdio>

#include "host/app_quit.h"
#include "host/carousel_strip_internal.h"
#include "host/carousel_window.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "platform/graphics/window_driver.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_base.h"
#include "platform/toolkit/window_class.h"

namespace host {

namespace {

// Steps a click may wait to be handled; steps headless presses may wait for the chart drawn.
constexpr int32_t kClickSteps = 20000, kPressSteps = 1000;
// Steps on a screen between the last change and the screenshot, so that the screen shows it.
constexpr int32_t kSettleSteps = 3;

// What a run watches in its window: the chart view (the click's picture), the carousel's strip,
// and which chart the carousel shows (a click may change it).
struct Watched {
    ChartView* view = nullptr;
    CarouselStrip* strip = nullptr;
    int16_t shownChart = 0;
    bool found = false;  // the window is a chart window or the carousel
};

Watched WatchedIn(toolkit::WindowId top) {
    toolkit::WindowBase* base = toolkit::WindowBase::FromXvtWindow(top);
    if (auto* w = dynamic_cast<ChartWindow*>(base)) return {w->View(), nullptr, 0, true};
    if (auto* c = dynamic_cast<CarouselWindow*>(base)) return {c->View(), c->Strip(), c->GetWord18(), true};
    return {};
}

toolkit::WindowId WindowOf(const toolkit::WindowBase* w) { return w ? w->GetXvtWindow() : 0; }

// The child window in front at a point of the parent's client area, and the point in it; 0 when none.
toolkit::WindowId ChildAt(toolkit::WindowId parent, int32_t* x, int32_t* y) {
    const toolkit::WindowState* p = toolkit::FindWindow(parent);
    if (!p) return 0;
    for (auto it = p->children.rbegin(); it != p->children.rend(); ++it) {
        const toolkit::WindowState* c = toolkit::FindWindow(*it);
        if (!c || !c->visible || c->type != toolkit::WindowType::Child) continue;
        const toolkit::WinRect& r = c->rect;
        if (*x < r.left || *x >= r.right || *y < r.top || *y >= r.bottom) continue;
        *x -= r.left;
        *y -= r.top;
        const toolkit::WindowId deeper = ChildAt(c->id, x, y);
        return deeper ? deeper : c->id;
    }
    return 0;
}

// The visible, enabled window of the control id inside the window (a tool strip's button); 0 when none.
toolkit::WindowId ShownButton(toolkit::WindowId window, int16_t id) {
    const toolkit::WindowState* w = toolkit::FindWindow(window);
    if (!w) return 0;
    for (toolkit::WindowId child : w->children) {
        const toolkit::WindowState* c = toolkit::FindWindow(child);
        if (!c || !c->visible) continue;
        if (c->enabled && c->control && c->control->controlId == id) return child;
        if (const toolkit::WindowId found = ShownButton(child, id)) return found;
    }
    return 0;
}

class ScriptRun {
public:
    ScriptRun(toolkit::WindowId top, const WindowScript& script, const ScriptScreen* screen)
        : top_(top), script_(script), screen_(screen) {}

    static bool Step(void* context) { return static_cast<ScriptRun*>(context)->Step(); }
    const WindowScriptResult& Result() const { return result_; }

private:
    bool Step();
    bool PictureDrawn(toolkit::WindowId window) const;
    bool Drawn() const;
    int32_t MouseUps() const;
    int32_t ViewUpdates() const;
    bool PressesLeft() const { return pressed_ < script_.presses.size(); }
    void TryClick();
    bool ClickShown();
    void TryPress();
    void TryScreenshot();
    void Fail(const std::string& why);

    toolkit::WindowId top_;
    const WindowScript& script_;
    const ScriptScreen* screen_;
    Watched watched_;
    bool clicked_ = false;
    int32_t updatesAtClick_ = 0;
    int32_t mouseUpsAtClick_ = 0;
    int16_t shownAtClick_ = 0;
    int32_t paintsAtClickResult_ = -1;  // the paints when the click's result was drawn
    int32_t stepsSinceClick_ = 0;
    size_t pressed_ = 0;
    int32_t pressSteps_ = 0;
    int32_t settleSteps_ = 0;
    bool checked_ = false;
    WindowScriptResult result_;
};

void ScriptRun::Fail(const std::string& why) {
    std::fprintf(stderr, "chartengine %s: %s\n", script_.command.c_str(), hostsvc::TerminalName(why).c_str());
    result_.failed = true;
}

// Drawn at its size (and painted on a screen); a window that does not show counts as drawn.
bool ScriptRun::PictureDrawn(toolkit::WindowId window) const {
    const toolkit::WindowState* s = toolkit::FindWindow(window);
    if (!s || !s->visible) return true;
    if (s->picture.updates == 0 || s->picture.width != s->rect.Width() || s->picture.height != s->rect.Height())
        return false;
    return !screen_ || screen_->paints(window) > 0;
}

// The view and the strip are drawn and nothing waits to change them.
bool ScriptRun::Drawn() const {
    const toolkit::WindowId view = WindowOf(watched_.view);
    return view && toolkit::PendingEventCount() == 0 && PictureDrawn(view) && PictureDrawn(WindowOf(watched_.strip));
}

int32_t ScriptRun::MouseUps() const {
    return (watched_.view ? watched_.view->MouseUps() : 0) + (watched_.strip ? watched_.strip->MouseUps() : 0);
}

int32_t ScriptRun::ViewUpdates() const {
    const toolkit::WindowState* s = toolkit::FindWindow(WindowOf(watched_.view));
    return s ? s->picture.updates : 0;
}

// Clicks once the window is drawn: through the screen's mouse, or as the window model's events.
void ScriptRun::TryClick() {
    if (!script_.click || clicked_ || !Drawn()) return;
    clicked_ = true;
    updatesAtClick_ = ViewUpdates();
    mouseUpsAtClick_ = MouseUps();
    shownAtClick_ = watched_.shownChart;
    int32_t x = script_.clickX, y = script_.clickY;
    const toolkit::WindowId target =
        script_.clickOrigin == ClickOrigin::View ? WindowOf(watched_.view) : ChildAt(top_, &x, &y);
    if (!target) {
        Fail("no window at " + std::to_string(script_.clickX) + "," + std::to_string(script_.clickY) + " to click");
        return;
    }
    if (screen_) {
        if (!screen_->click(target, x, y)) result_.failed = true;
        return;
    }
    QueueMouseClick(target, x, y);
}

// After a click: true once it was handled and what it changed is drawn (and painted since).
bool ScriptRun::ClickShown() {
    if (!script_.click) return true;
    if (!clicked_ || MouseUps() <= mouseUpsAtClick_ || toolkit::PendingEventCount() > 0) return false;
    const int32_t updates = ViewUpdates();
    // A click that changed nothing (a place without a control) is shown as it is.
    if (watched_.shownChart == shownAtClick_ && updates == updatesAtClick_) return true;
    if (updates <= updatesAtClick_) return false;
    if (!screen_) return true;
    const int32_t paints = screen_->paints(WindowOf(watched_.view));
    if (paintsAtClickResult_ < 0) paintsAtClickResult_ = paints;
    return paints > paintsAtClickResult_;
}

// Presses the next button once the window is drawn and the click shown.
void ScriptRun::TryPress() {
    if (!PressesLeft() || !Drawn() || !ClickShown()) return;
    const int16_t id = script_.presses[pressed_++];
    const toolkit::WindowId button = ShownButton(top_, id);
    settleSteps_ = 0;
    if (!button) {
        Fail("no enabled button " + std::to_string(id) + " in the window");
        return;
    }
    if (screen_) {
        if (!screen_->clickWindow(button)) result_.failed = true;
        return;
    }
    if (!toolkit::IsClassWindow(button)) {
        toolkit::NotifyControl(button, 0, 0);
        return;
    }
    const toolkit::WinRect r = toolkit::GetClientRect(button);
    toolkit::UserMouse(button, toolkit::WM_LBUTTONDOWN, r.Width() / 2, r.Height() / 2);
    toolkit::UserMouse(button, toolkit::WM_LBUTTONUP, r.Width() / 2, r.Height() / 2);
}

// Writes the screenshot once everything is drawn, clicked and pressed (and, on a screen, shown
// for a few steps).
void ScriptRun::TryScreenshot() {
    if (!Drawn() || !ClickShown() || PressesLeft()) return;
    if (screen_ && ++settleSteps_ < kSettleSteps) return;
    const toolkit::WindowId view = WindowOf(watched_.view);
    const std::string& file = script_.screenshot;
    if (script_.whole)
        result_.written = gfx::WriteWindowTreePicture(top_, file);
    else
        result_.written = screen_ ? screen_->screenshot(view, file) : gfx::WriteWindowPicture(view, file);
    if (!result_.written) Fail("'" + file + "' could not be written");
    if (!script_.capture.empty() && !(screen_ && screen_->capture(top_, script_.capture)))
        Fail("'" + script_.capture + "' could not be captured from the screen");
}

bool ScriptRun::Step() {
    if (!toolkit::WindowExists(top_)) return false;
    watched_ = WatchedIn(top_);
    if (!watched_.found) return false;
    TryClick();
    TryPress();
    if (result_.failed) return false;
    if (script_.checkDrawn && !checked_ && Drawn()) {
        checked_ = true;
        if (!script_.checkDrawn()) {
            result_.failed = true;
            return false;
        }
    }
    if (clicked_ && ++stepsSinceClick_ > kClickSteps) {
        Fail("the click was never handled");
        return false;
    }
    if (!script_.screenshot.empty()) {
        TryScreenshot();
        if (result_.failed || (result_.written && !script_.quit)) return false;
    }
    if (script_.quit &&
        (script_.screenshot.empty() ? Drawn() && ClickShown() && !PressesLeft() : result_.written)) {
        result_.windowsTold = QuitApplication();
        return false;
    }
    if (screen_) {
        screen_->iterate(toolkit::PendingEventCount() == 0 && script_.screenshot.empty() &&
                         (!script_.click || clicked_) && !PressesLeft());
        return true;
    }
    // Headless nothing but the queue and the presses still to come change the window.
    if (PressesLeft() && ++pressSteps_ > kPressSteps) {
        Fail("the chart was never drawn for the presses");
        return false;
    }
    return toolkit::PendingEventCount() > 0 || PressesLeft();
}

}  // namespace

void QueueMouseClick(toolkit::WindowId target, int32_t x, int32_t y) {
    for (int16_t type : {toolkit::E_MOUSE_DOWN, toolkit::E_MOUSE_UP}) {
        toolkit::Event e;
        e.type = type;
        e.data[1] = x;
        e.data[2] = y;
        toolkit::QueueEvent(target, e);
    }
}

WindowScriptResult RunWindowScript(toolkit::WindowId top, const WindowScript& script, const ScriptScreen* screen) {
    ScriptRun run(top, script, screen);
    RunHostLoop(&ScriptRun::Step, &run);
    return run.Result();
}

}  // namespace host
