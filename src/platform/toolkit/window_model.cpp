// The window model: windows by id with their state, the toolkit values and the font measure.
#include "platform/toolkit/window_model.h"

#include <algorithm>
#include <map>

#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_class.h"
#include "platform/win/system_metrics.h"

namespace toolkit {

namespace {

// Keeps the windows of the process in one shared record, owned by id, beside separate id lists for
// creation order and dialog stacking. CreateWindow and DestroyWindow keep the map, those lists and
// the parent's child list in step; the other functions find a window by id and change it in place.
// A visible change is stored first and then reported to the observer through NotifyModel. Size,
// focus and update events wait in the queue, while E_DESTROY is delivered at once, so a handler
// can run in the middle of DestroyWindow.
struct Model {
    std::map<WindowId, std::unique_ptr<WindowState>> windows;
    std::vector<WindowId> order;  // creation order
    std::vector<WindowId> dialogs;  // back to front
    // Ids start at 1 so that 0 can mean no window, and they are not reused until ResetWindowModel
    // starts the count again.
    WindowId nextId = 1;
    WindowId active = 0;
    WindowId frame = 0;
    int32_t nextDefault = 0;  // staggers the default positions
};

Model& M() {
    static Model model;
    return model;
}

// The hooks and the observer sit outside Model, so ResetWindowModel leaves them installed.
FontMeasureHooks fontHooks;
ModelObserver observer = nullptr;
PresentedPictureHook presentedPictures = nullptr;

// The id ends up last exactly once, whether or not it was listed before; last means frontmost in
// both lists that use this.
void MoveToEnd(std::vector<WindowId>& ids, WindowId id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    ids.push_back(id);
}

bool IsDialogType(WindowType type) { return type == WindowType::ModalDialog || type == WindowType::ModelessDialog; }

constexpr int32_t kDefaultWidth = 500, kDefaultHeight = 300;

// Climbs while the window is a Child with an existing parent: child 5 in child 4 in document 3
// gives 3. An unknown window gives 0.
WindowId TopLevelOf(WindowId window) {
    WindowState* w = FindWindow(window);
    while (w && w->type == WindowType::Child && FindWindow(w->parent)) w = FindWindow(w->parent);
    return w ? w->id : 0;
}

bool NativeIconic(int32_t native) { return IsIconic(native); }
void NativeRestore(int32_t native) { SetIconic(native, false); }

void InstallNativeHooks() {
    static bool installed = false;
    if (installed) return;
    win::SetNativeWindowHooks({&NativeIconic, &NativeRestore});
    installed = true;
}

// Height goes first, the reverse of WM_SIZE's word order: a 500 x 300 window queues data 300, 500.
void QueueSize(const WindowState& w) {
    Event e;
    e.type = E_SIZE;
    e.data[0] = w.rect.Height();
    e.data[1] = w.rect.Width();
    QueueEvent(w.id, e);
}

}  // namespace

WindowId CreateWindow(const WindowInit& init) {
    InstallNativeHooks();
    Model& m = M();
    WindowState* parent = init.parent ? FindWindow(init.parent) : nullptr;
    // An unknown parent is refused before an id is used up or a list is touched.
    if (init.parent && !parent) return 0;
    auto w = std::make_unique<WindowState>();
    w->id = m.nextId++;
    w->type = init.type;
    w->parent = init.parent;
    w->rect = init.rect;
    if (w->rect.IsEmpty()) {
        if (parent && init.type == WindowType::Child) {
            // Child rectangles are relative to the parent, so filling it starts at 0, 0 and not at
            // the parent's own left and top.
            w->rect = {0, 0, parent->rect.Width(), parent->rect.Height()};
        } else {
            // Both values derive from nextDefault, so it is raised only after both are read. The
            // first window lands at 10, 10, the second at 30, 30, the eighth at 150, 150, and the
            // ninth is back at 10, 10.
            const int32_t left = GetValue(V_DEFAULT_LEFT), top = GetValue(V_DEFAULT_TOP);
            w->rect = {left, top, left + kDefaultWidth, top + kDefaultHeight};
            ++m.nextDefault;
        }
    }
    w->title = init.title;
    w->visible = init.visible;
    w->callback = init.callback;
    if (init.menuId != 0) w->menu = MenuResource(init.menuId);
    // The id is copied out because the move into the map leaves w empty.
    const WindowId id = w->id;
    m.windows[id] = std::move(w);
    m.order.push_back(id);
    // A dialog with a parent is listed twice, here for its stacking and in the parent's children
    // so that it is destroyed with its owner.
    if (IsDialogType(init.type)) m.dialogs.push_back(id);
    if (parent) parent->children.push_back(id);
    NotifyModel(id, ModelChange::Created);
    return id;
}

void DestroyWindow(WindowId window) {
    WindowState* w = FindWindow(window);
    if (!w) return;
    // A copy is walked because each child's destruction removes it from the original list.
    const std::vector<WindowId> children = w->children;
    for (WindowId child : children) DestroyWindow(child);
    // The handlers of the children may have destroyed this window too, so the earlier pointer
    // can't be trusted.
    w = FindWindow(window);
    if (!w) return;
    Event e;
    e.type = E_DESTROY;
    // Delivered while the window is still in the model, so its handler can read the state. The
    // handler may itself remove the window, hence the new lookup afterwards.
    DeliverEvent(window, e);
    Model& m = M();
    w = FindWindow(window);
    if (!w) return;
    if (WindowState* parent = FindWindow(w->parent)) {
        auto& c = parent->children;
        c.erase(std::remove(c.begin(), c.end(), window), c.end());
    }
    // The observer is told before the erase and can still look the window up.
    NotifyModel(window, ModelChange::Destroyed);
    // Comes after the handler has run, so events it queued for this window are dropped as well.
    DropEventsOf(window);
    m.windows.erase(window);
    m.order.erase(std::remove(m.order.begin(), m.order.end(), window), m.order.end());
    m.dialogs.erase(std::remove(m.dialogs.begin(), m.dialogs.end(), window), m.dialogs.end());
    // No successor is chosen: the active window stays 0 until the next BringToFront.
    if (m.active == window) m.active = 0;
    if (m.frame == window) m.frame = 0;
}

// The pointer stays good while other windows are added, as the map holds each state by unique_ptr,
// but not past the window's destruction or a model reset.
WindowState* FindWindow(WindowId window) {
    auto it = M().windows.find(window);
    return it == M().windows.end() ? nullptr : it->second.get();
}

bool WindowExists(WindowId window) { return FindWindow(window) != nullptr; }

std::vector<WindowId> AllWindows() { return M().order; }

void SetWindowTitle(WindowId window, const std::string& title) {
    if (WindowState* w = FindWindow(window)) {
        w->title = title;
        NotifyModel(window, ModelChange::Title);
    }
}

namespace {
int32_t screenScale = 1;
}  // namespace

void SetScreenScale(int32_t scale) { screenScale = scale < 1 ? 1 : scale > 4 ? 4 : scale; }
int32_t ScreenScale() { return screenScale; }

void SetWindowTip(WindowId window, const std::string& tip) {
    if (WindowState* w = FindWindow(window)) {
        w->tip = tip;
        NotifyModel(window, ModelChange::Title);
    }
}

std::string GetWindowTitle(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w ? w->title : std::string();
}

void MoveWindow(WindowId window, const WinRect& rect) {
    WindowState* w = FindWindow(window);
    if (!w) return;
    // Must be worked out before the rectangle is overwritten. Moving 0, 0, 100, 50 to 20, 20, 120,
    // 70 keeps the size, so only the observer hears of it.
    const bool resized = w->rect.Width() != rect.Width() || w->rect.Height() != rect.Height();
    w->rect = rect;
    NotifyModel(window, ModelChange::Moved);
    if (!resized) return;
    QueueSize(*w);
    InvalidateWindow(window);
}

WinRect GetClientRect(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w ? WinRect{0, 0, w->rect.Width(), w->rect.Height()} : WinRect{};
}

WinRect GetWindowRect(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w ? w->rect : WinRect{};
}

void ShowWindow(WindowId window, bool visible) {
    WindowState* w = FindWindow(window);
    if (!w || w->visible == visible) return;
    w->visible = visible;
    NotifyModel(window, ModelChange::Visibility);
    if (visible) InvalidateWindow(window);
}

void EnableWindow(WindowId window, bool enabled) {
    WindowState* w = FindWindow(window);
    if (!w || w->enabled == enabled) return;
    w->enabled = enabled;
    NotifyModel(window, ModelChange::Control);
    // Sent after the state is stored, so the procedure already sees the new enabled flag.
    if (w->classData) SendMessage(window, WM_ENABLE, enabled ? 1 : 0, 0);
}

void SetIconic(WindowId window, bool iconic) {
    WindowState* w = FindWindow(window);
    if (!w || w->iconic == iconic) return;
    w->iconic = iconic;
    NotifyModel(window, ModelChange::Visibility);
}

bool IsIconic(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w && w->iconic;
}

void BringToFront(WindowId window) {
    WindowState* w = FindWindow(window);
    if (!w) return;
    Model& m = M();
    // A dialog's parent is its owner, which does not hold it: dialogs take turns among themselves.
    if (IsDialogType(w->type)) {
        MoveToEnd(m.dialogs, window);
    } else if (WindowState* parent = FindWindow(w->parent)) {
        MoveToEnd(parent->children, window);
    }
    NotifyModel(window, ModelChange::Front);
    const WindowId top = TopLevelOf(window);
    // The stacking has changed by now, but a window whose top level is already active causes no
    // focus events.
    if (top == m.active) return;
    Event e;
    e.type = E_FOCUS;
    if (m.active && WindowExists(m.active)) QueueEvent(m.active, e);
    m.active = top;
    // One Event serves both windows: the old one's is queued before data[0] is set to 1, which
    // marks the gain.
    e.data[0] = 1;
    QueueEvent(top, e);
}

WindowId ActiveWindow() { return M().active; }

std::vector<WindowId> DialogStack() { return M().dialogs; }

bool IsDialogWindow(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w && IsDialogType(w->type);
}

WinRect ScreenRect(WindowId window) {
    const WindowState* w = FindWindow(window);
    if (!w) return {};
    WinRect r = w->rect;
    // A dialog starts with no ancestor, since its rectangle is already the screen's. A child at 5,
    // 5, 25, 15 in a parentless document at 100, 50 gives 105, 55, 125, 65.
    for (const WindowState* p = IsDialogType(w->type) ? nullptr : FindWindow(w->parent); p;
         p = IsDialogType(p->type) ? nullptr : FindWindow(p->parent)) {
        r.left += p->rect.left;
        r.right += p->rect.left;
        r.top += p->rect.top;
        r.bottom += p->rect.top;
    }
    return r;
}

void SetPresentedPictureHook(PresentedPictureHook hook) { presentedPictures = hook; }

void TakePresentedPictures() {
    if (presentedPictures) presentedPictures();
}

void InvalidateWindow(WindowId window) {
    WindowState* w = FindWindow(window);
    if (!w || w->updatePending) return;
    w->updatePending = true;
    Event e;
    e.type = E_UPDATE;
    QueueEvent(window, e);
}

void SetAppData(WindowId window, std::unique_ptr<AppDataRec> data) {
    if (WindowState* w = FindWindow(window)) w->appData = std::move(data);
}

AppDataRec* GetAppData(WindowId window) {
    WindowState* w = FindWindow(window);
    return w ? w->appData.get() : nullptr;
}

int32_t NativeHandle(WindowId window) { return WindowExists(window) ? window : 0; }

int32_t GetValue(int32_t code, WindowId window) {
    switch (code) {
        case V_FRAME_WINDOW: return M().frame;
        case V_DEFAULT_LEFT:
        case V_DEFAULT_TOP: return 10 + 20 * (M().nextDefault % 8);
        case V_SCREEN_WIDTH: return win::GetScreenDeviceCaps(win::HORZRES);
        case V_SCREEN_HEIGHT: return win::GetScreenDeviceCaps(win::VERTRES);
        case V_SCREEN_DPI: return win::GetScreenDeviceCaps(win::LOGPIXELSX);
        case V_NATIVE_WINDOW: return NativeHandle(window);
        case V_INSTANCE: return 1;
        default: return 0;
    }
}

void SetFrameWindow(WindowId frame) { M().frame = frame; }

void SetFontMeasureHooks(const FontMeasureHooks& hooks) { fontHooks = hooks; }

int32_t TextWidth(WindowId window, const std::string& text) {
    if (!WindowExists(window) || text.empty()) return 0;
    // Without a hook the width counts bytes: "abc" is 21, and a character of two UTF-8 bytes
    // counts as 14.
    return fontHooks.textWidth ? fontHooks.textWidth(text) : 7 * static_cast<int32_t>(text.size());
}

void FontMetrics(WindowId window, int32_t* ascent, int32_t* descent, int32_t* leading) {
    int32_t a = 0, d = 0, l = 0;
    if (WindowExists(window)) {
        if (fontHooks.fontMetrics) {
            fontHooks.fontMetrics(&a, &d, &l);
        } else {
            a = 12, d = 3, l = 1;
        }
    }
    if (ascent) *ascent = a;
    if (descent) *descent = d;
    if (leading) *leading = l;
}

void SetModelObserver(ModelObserver o) { observer = o; }

void NotifyModel(WindowId window, ModelChange change) {
    if (observer) observer(window, change);
}

void ResetWindowModel() {
    ClearEventQueue();
    ResetWindowInput();
    // No E_DESTROY is sent and the observer isn't told. Ids restart at 1, so one kept from before
    // may later name another window.
    M() = Model{};
}

}  // namespace toolkit
