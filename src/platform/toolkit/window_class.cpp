// Window classes, their windows and messages, focus, capture, timers and the dialog walks.
#include "platform/toolkit/window_class.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/toolkit/event_queue.h"

namespace toolkit {

namespace {

// Keeps window classes by name and runs their windows by sending messages to the class procedure.
// CreateClassWindow attaches class data and control state to a model window; after that
// ClassWindowCallback turns toolkit events into messages, and SendMessage looks the procedure up
// anew each time. Focus, capture, the shift state, the clock and the timers sit in one Input
// shared by all windows, and a destroyed class window is cleared out of it. Time moves forward
// only through AdvanceTimerClock. The dialog walks take their order from the dialog's child list.
std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

struct Timer {
    WindowId window = 0;
    int32_t id = 0;
    int32_t period = 0;
    int64_t due = 0;
    int64_t order = 0;  // equal due times fire in the order they were set
};

struct Input {
    WindowId focus = 0, capture = 0;
    bool shift = false;
    int64_t clock = 0;
    int64_t nextOrder = 0;
    std::vector<Timer> timers;
};

Input& In() {
    static Input input;
    return input;
}

// Goes by class name on each call, so a window whose class was unregistered simply has no
// procedure any more, rather than a dangling pointer.
ClassProc ProcOf(WindowId window) {
    const WindowState* w = FindWindow(window);
    if (!w || !w->classData) return nullptr;
    const WindowClass* c = FindWindowClass(w->classData->className);
    return c ? c->procedure : nullptr;
}

// Without this, the focus or capture would keep naming a dead window and its timers would go on
// coming due.
void Forget(WindowId window) {
    Input& in = In();
    if (in.focus == window) in.focus = 0;
    if (in.capture == window) in.capture = 0;
    in.timers.erase(std::remove_if(in.timers.begin(), in.timers.end(), [&](const Timer& t) { return t.window == window; }),
                    in.timers.end());
}

// The toolkit's events of a class window as its messages.
int32_t ClassWindowCallback(WindowId window, const Event& event, const RequestRec*) {
    switch (event.type) {
        case E_UPDATE: return SendMessage(window, WM_PAINT, 0, 0);
        // The event holds height in data[0] and width in data[1], while the message wants width in
        // the low word.
        case E_SIZE: return SendMessage(window, WM_SIZE, 0, MakeLParam(event.data[1], event.data[0]));
        case E_DESTROY: {
            // The procedure hears of the destruction first, while its focus, capture and timers
            // are still in place; they are cleared afterwards.
            const int32_t answer = SendMessage(window, WM_DESTROY, 0, 0);
            Forget(window);
            return answer;
        }
        default: return 0;
    }
}

// The window's top-left corner in screen coordinates.
void ScreenOffset(WindowId window, int32_t* x, int32_t* y) {
    *x = *y = 0;
    // Child rectangles are relative to the parent, so the corners add up along the chain. The
    // first window that is neither child nor control is added too and ends the walk: a control at
    // (10, 20) in a dialog at (100, 50) gives (110, 70).
    for (const WindowState* w = FindWindow(window); w; w = FindWindow(w->parent)) {
        *x += w->rect.left;
        *y += w->rect.top;
        if (w->type != WindowType::Child && w->type != WindowType::Control) break;
    }
}

bool IsWalkable(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w && w->visible && w->enabled;
}

// The dialog's control windows in template order.
std::vector<WindowId> ControlsOf(WindowId dialog) {
    std::vector<WindowId> out;
    const WindowState* d = FindWindow(dialog);
    if (!d) return out;
    for (WindowId child : d->children)
        if (const WindowState* c = FindWindow(child); c && c->control) out.push_back(child);
    return out;
}

bool StartsGroup(WindowId window) {
    const ControlState* c = FindWindow(window) ? FindWindow(window)->control.get() : nullptr;
    return c && c->group;
}

bool IsTabStop(WindowId window) {
    const ControlState* c = FindWindow(window) ? FindWindow(window)->control.get() : nullptr;
    return c && c->tabStop;
}

uint8_t* ExtraAt(WindowId window, int32_t offset, int32_t size) {
    WindowState* w = FindWindow(window);
    if (!w || !w->classData || offset < 0) return nullptr;
    // The whole value has to fit: with 8 extra bytes, a long at offset 4 is accepted and one at
    // offset 5 is refused. The sum is done unsigned, after negative offsets have been ruled out.
    if (static_cast<size_t>(offset) + static_cast<size_t>(size) > w->classData->extra.size()) return nullptr;
    return w->classData->extra.data() + offset;
}

}  // namespace

bool RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.name.empty() || !windowClass.procedure) return false;
    if (windowClass.extraBytes < 0 || windowClass.extraBytes > 256) return false;
    // emplace keeps an existing entry, so a second registration of a name answers false and the
    // first class stays in force.
    return Classes().emplace(windowClass.name, windowClass).second;
}

const WindowClass* FindWindowClass(const std::string& name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

void UnregisterWindowClass(const std::string& name) { Classes().erase(name); }
void ClearWindowClasses() { Classes().clear(); }

WindowId CreateClassWindow(const std::string& className, int32_t style, const WinRect& rect, WindowId parent,
                           int16_t controlId, bool group, bool tabStop) {
    const WindowClass* c = FindWindowClass(className);
    const WindowState* p = FindWindow(parent);
    if (!c || !p) return 0;
    WindowInit init;
    // Inside a dialog the window counts as a control, elsewhere as a plain child.
    init.type = p->type == WindowType::ModalDialog || p->type == WindowType::ModelessDialog ? WindowType::Control
                                                                                          : WindowType::Child;
    init.parent = parent;
    init.rect = rect;
    init.visible = (style & WS_VISIBLE) != 0;
    init.callback = &ClassWindowCallback;
    const WindowId window = CreateWindow(init);
    if (!window) return 0;
    WindowState* w = FindWindow(window);
    auto data = std::make_unique<ClassWindowData>();
    data->className = className;
    data->style = style;
    // The extra bytes start at zero, so GetWindowWord and GetWindowLong read 0 until something is
    // stored.
    data->extra.assign(static_cast<size_t>(c->extraBytes), 0);
    w->classData = std::move(data);
    // Each class window gets control state, even outside a dialog. GetDlgItem and the group and
    // tab walks recognise their members by it.
    auto state = std::make_unique<ControlState>();
    state->kind = ControlKind::Custom;
    state->controlId = controlId;
    state->group = group;
    state->tabStop = tabStop;
    state->style = style;
    w->control = std::move(state);
    w->enabled = (style & WS_DISABLED) == 0;
    NotifyModel(window, ModelChange::Control);
    // Sent once class data, style and control state are attached, so the procedure can already use
    // its extra bytes and id. An answer of -1 cancels the creation, and the caller gets 0.
    if (SendMessage(window, WM_CREATE, 0, style) == -1) {
        DestroyWindow(window);
        return 0;
    }
    const WinRect r = GetClientRect(window);
    // The first size message follows a successful create, so the procedure can lay itself out
    // before its first paint.
    SendMessage(window, WM_SIZE, 0, MakeLParam(r.Width(), r.Height()));
    InvalidateWindow(window);  // its first paint
    return window;
}

bool IsClassWindow(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w && w->classData;
}

int32_t SendMessage(WindowId window, uint16_t message, int32_t wParam, int32_t lParam) {
    if (ClassProc proc = ProcOf(window)) return proc(window, message, wParam, lParam);
    // A window without a class procedure understands WM_COMMAND only. It becomes a control event
    // delivered at once, not queued.
    if (message != WM_COMMAND || !WindowExists(window)) return 0;
    Event e;
    e.type = E_CONTROL;
    // Only the low 16 bits name the control: 0x00010005 arrives as 5.
    e.data[0] = static_cast<int16_t>(wParam);
    return DeliverEvent(window, e);
}

int16_t GetWindowWord(WindowId window, int32_t offset) {
    const uint8_t* p = ExtraAt(window, offset, 2);
    // Stored low byte first: 0x1234 lies as 0x34, 0x12. The cast brings back the sign of negative
    // values.
    return p ? static_cast<int16_t>(p[0] | (p[1] << 8)) : 0;
}

void SetWindowWord(WindowId window, int32_t offset, int16_t value) {
    if (uint8_t* p = ExtraAt(window, offset, 2)) {
        p[0] = static_cast<uint8_t>(value & 0xFF);
        p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
}

int32_t GetWindowLong(WindowId window, int32_t offset) {
    const uint8_t* p = ExtraAt(window, offset, 4);
    if (!p) return 0;
    // The bytes are widened as unsigned before shifting, so a high top byte does not shift into
    // the sign bit.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

void SetWindowLong(WindowId window, int32_t offset, int32_t value) {
    if (uint8_t* p = ExtraAt(window, offset, 4))
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

int32_t GetWindowStyle(WindowId window) {
    const WindowState* w = FindWindow(window);
    if (!w) return 0;
    if (w->classData) return w->classData->style;
    return w->control ? w->control->style : 0;
}

int16_t GetControlId(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w && w->control ? w->control->controlId : 0;
}

bool PointInClient(WindowId window, int32_t lParam) {
    const WinRect r = GetClientRect(window);
    // The words are read as signed, so a captured mouse left of or above the window gives negative
    // values and fails the test. Right and bottom are exclusive: a width of 100 accepts 0 to 99.
    const int16_t x = LowWord(lParam), y = HighWord(lParam);
    return x >= 0 && y >= 0 && x < r.right && y < r.bottom;
}

WindowId GetDlgItem(WindowId dialog, int16_t controlId) {
    for (WindowId c : ControlsOf(dialog))
        if (GetControlId(c) == controlId) return c;
    return 0;
}

void UpdateWindow(WindowId window) {
    WindowState* w = FindWindow(window);
    if (!w || !w->updatePending) return;
    // Cleared before painting, so a repaint requested by the paint code itself is not wiped out
    // afterwards.
    w->updatePending = false;
    SendMessage(window, WM_PAINT, 0, 0);
}

WindowId SetFocus(WindowId window) {
    Input& in = In();
    const WindowId old = in.focus;
    // Window 0 is allowed and takes the focus away from everyone. An unknown window leaves the
    // focus where it was.
    if (old == window || (window && !WindowExists(window))) return old;
    // Set before any message goes out, so the procedure losing the focus already sees the new
    // holder in GetFocus.
    in.focus = window;
    if (old && WindowExists(old)) SendMessage(old, WM_KILLFOCUS, window, 0);
    // The kill-focus handler may have moved the focus elsewhere. In that case the nested call has
    // done its own notifying, and this one sends nothing more.
    if (window && in.focus == window) {
        NotifyModel(window, ModelChange::Front);
        SendMessage(window, WM_SETFOCUS, old, 0);
    }
    return old;
}

WindowId GetFocus() { return In().focus; }
// Asking for an unknown window releases the capture instead of keeping the old one.
void SetCapture(WindowId window) { In().capture = WindowExists(window) ? window : 0; }
void ReleaseCapture() { In().capture = 0; }
WindowId GetCapture() { return In().capture; }
void SetShiftDown(bool down) { In().shift = down; }
bool IsShiftDown() { return In().shift; }

void UserMouse(WindowId window, uint16_t message, int32_t x, int32_t y) {
    WindowId target = window;
    if (const WindowId capture = GetCapture(); capture && capture != window) {
        int32_t fromX, fromY, toX, toY;
        ScreenOffset(window, &fromX, &fromY);
        ScreenOffset(capture, &toX, &toY);
        // Moves the point from the window's coordinates to those of the capturing one. With the
        // window at (100, 50) and the capture at (80, 40), the point (5, 3) becomes (25, 13).
        x += fromX - toX;
        y += fromY - toY;
        target = capture;
    }
    if (!WindowExists(target)) return;
    SendMessage(target, message, 0, MakeLParam(x, y));
}

void UserKey(WindowId window, int32_t key) {
    if (!WindowExists(window)) return;
    SendMessage(window, WM_KEYDOWN, key, 0);
    // Codes 8, 9, 13 and 32 to 126 also produce a character message after the key message; others,
    // such as 27, give the key message alone.
    if (key == 8 || key == 9 || key == 13 || (key >= 32 && key < 127)) SendMessage(window, WM_CHAR, key, 0);
}

void SetTimer(WindowId window, int32_t timerId, int32_t milliseconds) {
    if (!WindowExists(window)) return;
    // A window has at most one timer per id, so setting it again restarts it with the new period.
    KillTimer(window, timerId);
    Input& in = In();
    // A period of 0 would leave the timer due at the same moment for ever, and AdvanceTimerClock
    // would never finish.
    const int32_t period = std::max(1, milliseconds);
    in.timers.push_back({window, timerId, period, in.clock + period, in.nextOrder++});
}

void KillTimer(WindowId window, int32_t timerId) {
    auto& t = In().timers;
    t.erase(std::remove_if(t.begin(), t.end(), [&](const Timer& x) { return x.window == window && x.id == timerId; }),
            t.end());
}

bool HasTimer(WindowId window, int32_t timerId) {
    for (const Timer& t : In().timers)
        if (t.window == window && t.id == timerId) return true;
    return false;
}

int64_t TimerClock() { return In().clock; }

// Fires due timers one at a time in order of time. A timer of period 100 set at clock 0 and
// advanced by 250 fires at 100 and at 200, and the clock ends at 250.
void AdvanceTimerClock(int64_t milliseconds) {
    Input& in = In();
    const int64_t target = in.clock + std::max<int64_t>(0, milliseconds);
    for (;;) {
        auto next = std::min_element(in.timers.begin(), in.timers.end(), [](const Timer& a, const Timer& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        // A timer due exactly at the target still fires. The search starts afresh each round, as a
        // handler may have set or killed timers.
        if (next == in.timers.end() || next->due > target) break;
        in.clock = next->due;
        // Rescheduled before the message goes out: the handler may change the timer list and
        // invalidate the iterator. Window and id are copied below for the same reason.
        next->due += next->period;
        // A fresh order number puts the timer behind others due at the same time, so they take
        // turns.
        next->order = in.nextOrder++;
        const WindowId window = next->window;
        const int32_t id = next->id;
        SendMessage(window, WM_TIMER, id, 0);
    }
    in.clock = target;
}

WindowId GetNextDlgGroupItem(WindowId dialog, WindowId control, bool previous) {
    const std::vector<WindowId> all = ControlsOf(dialog);
    const auto at = std::find(all.begin(), all.end(), control);
    if (at == all.end()) return 0;
    // The group: from its first member (a group flag, or the first control) up to the next flag.
    size_t first = static_cast<size_t>(at - all.begin());
    while (first > 0 && !StartsGroup(all[first])) --first;
    size_t end = first + 1;
    while (end < all.size() && !StartsGroup(all[end])) ++end;
    const size_t count = end - first, here = static_cast<size_t>(at - all.begin()) - first;
    for (size_t step = 1; step < count; ++step) {
        // Adding count before subtracting keeps the unsigned value from wrapping below zero: in a
        // group of 4, going back from 0 gives (0 + 4 - 1) % 4 = 3.
        const size_t k = previous ? (here + count - step) % count : (here + step) % count;
        if (IsWalkable(all[first + k])) return all[first + k];
    }
    // With no other visible and enabled member, the walk stays on the control it began with; 0
    // means that the control is not in the dialog.
    return control;
}

// Walks the whole dialog as one ring, regardless of groups. A control must be a tab stop as well
// as visible and enabled to be chosen.
WindowId GetNextDlgTabItem(WindowId dialog, WindowId control, bool previous) {
    const std::vector<WindowId> all = ControlsOf(dialog);
    const auto at = std::find(all.begin(), all.end(), control);
    if (at == all.end()) return 0;
    const size_t count = all.size(), here = static_cast<size_t>(at - all.begin());
    for (size_t step = 1; step < count; ++step) {
        const size_t k = previous ? (here + count - step) % count : (here + step) % count;
        if (IsTabStop(all[k]) && IsWalkable(all[k])) return all[k];
    }
    return control;
}

// Sets the clock back to 0 and drops the timers, focus and capture without sending messages.
// Registered classes stay.
void ResetWindowInput() { In() = Input{}; }

}  // namespace toolkit
