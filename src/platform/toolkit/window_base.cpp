// Window objects: construction over the window model, dispatch of toolkit events, the event
// callback and application events.
#include "platform/toolkit/window_base.h"

#include <cstring>
#include <new>
#include <unordered_set>

#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/memory.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/window_paint.h"
#include "platform/win/system_metrics.h"

namespace toolkit {

namespace {

// Ties C++ window objects to toolkit windows and carries events from one to the other.
// _CPP_EVENT_HANDLER finds the object through the window's application data, then runs OnAppEvent
// or Dispatch under the installed guard, and Dispatch picks the virtual operation. The object's
// record holds the window id and the closing, shown and dialog flags; it can vanish before the
// object does, so methods test it first. The hooks and the set of live objects are shared by all
// windows.
WindowBaseHooks baseHooks;

// The live window objects: an object pointer found in a window's application data is used only
// when it is one of them.
std::unordered_set<const WindowBase*>& LiveObjects() {
    // Built on first use, so it exists even for an object constructed before this file's other
    // statics.
    static std::unordered_set<const WindowBase*> live;
    return live;
}

// Placement new runs the member defaults, the magic value among them, on raw toolkit memory. A
// null result leaves the object without a record.
WindowRec* NewRecord() {
    void* block = ObjectAlloc(sizeof(WindowRec));
    return block ? new (block) WindowRec : nullptr;
}

// The memory came from ObjectAlloc, so the destructor is called by hand and the block goes back
// through ObjectFree; plain delete would use the wrong heap.
void FreeRecord(WindowRec* rec) {
    if (!rec) return;
    rec->~WindowRec();
    ObjectFree(rec);
}

// Runs the body guarded when a guard is installed; answers true when an error was caught.
template <class Body>
bool Guarded(Body& body) {
    if (!baseHooks.runGuarded) {
        body();
        return false;
    }
    // The hook takes a plain function pointer, so a lambda without captures receives the body's
    // address as its context. The body lives on the caller's stack and is used during this call
    // only.
    return baseHooks.runGuarded([](void* context) { (*static_cast<Body*>(context))(); }, &body);
}

}  // namespace

void SetWindowBaseHooks(const WindowBaseHooks& hooks) { baseHooks = hooks; }
const WindowBaseHooks& GetWindowBaseHooks() { return baseHooks; }

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so callers must test the pointer.
void* WindowBase::operator new(size_t size) noexcept { return ObjectAlloc(size); }

void WindowBase::operator delete(void* block) noexcept { ObjectFree(block); }

// Leaves the window id at 0. The derived constructor has to create the window and store its id.
WindowBase::WindowBase(TopLevelTag) {
    LiveObjects().insert(this);
    rec_ = NewRecord();
}

WindowBase::WindowBase(WindowBase* parent, const WinRect* rect) {
    LiveObjects().insert(this);
    rec_ = NewRecord();
    if (!rec_) return;
    // A null rectangle leaves the shown flag at 0, while an empty one sets it although its
    // coordinates are not used.
    rec_->shown = rect ? 1 : 0;
    rec_->parent = parent;
    rec_->parentXvtWindow = parent ? parent->GetXvtWindow() : 0;
    auto data = std::make_unique<AppDataRec>();
    data->callback = &_CPP_EVENT_HANDLER;
    data->childFlag = -1;
    data->windowObject = this;
    WindowInit init;
    init.type = parent ? WindowType::Child : WindowType::Document;
    init.parent = rec_->parentXvtWindow;
    if (rect && !rect->IsEmpty()) init.rect = *rect;
    init.callback = &ManagerWindowProc;
    const WindowId w = CreateWindow(init);
    // The object itself survives a failed creation; dropping the record turns its later calls into
    // no-ops.
    if (!w) {
        FreeRecord(rec_);
        rec_ = nullptr;
        return;
    }
    rec_->xvtWindow = w;
    // The window owns the application data from here on, and the data holds a plain pointer back
    // to this object. FromXvtWindow relies on that pair.
    SetAppData(w, std::move(data));
}

WindowBase::~WindowBase() {
    // Leaving the set first means that events raised during destruction can no longer be resolved
    // to a half-destroyed object.
    LiveObjects().erase(this);
    if (!rec_) return;
    const WindowId w = rec_->xvtWindow;
    // The toolkit window outlives no object: its events stop reaching this one.
    DetachFromToolkitWindow();
    // The closing flag means that a close is already under way, so the window is not destroyed a
    // second time from here.
    if (!rec_->closing) DestroyWindow(w);
    // The window was detached above, so its destroy event did not come back to release the record.
    FreeRecord(rec_);
    rec_ = nullptr;
}

void WindowBase::DetachFromToolkitWindow() {
    if (!rec_) return;
    // The pointer is cleared only if it is still this object, so another object's link stays
    // intact.
    if (AppDataRec* data = GetAppData(rec_->xvtWindow); data && data->windowObject == this) data->windowObject = nullptr;
}

void WindowBase::ReleaseRecord() {
    FreeRecord(rec_);
    rec_ = nullptr;
}

void WindowBase::OnCommand(int32_t id) {
    // The call is virtual, so a command climbs from parent to parent until an override handles it,
    // and is dropped at the top.
    if (WindowBase* parent = Parent()) parent->OnCommand(id);
}

void WindowBase::OnUpdate() {
    if (rec_) DrawClientRect(rec_->xvtWindow, kStdBrushWhite, kStdPenHollow);
}

int32_t WindowBase::Dispatch(const Event& e) {
    switch (e.type) {
        case E_DESTROY: ReleaseRecord(); return 1;
        case E_FOCUS:
            if (e.data[0] != 0) {
                OnFocusGained();
            } else {
                OnFocusLost();
            }
            return 1;
        case E_SIZE:
            // The event carries height first and width second, hence the swapped arguments. A
            // closing window gets no more size calls.
            if (rec_ && !rec_->closing) OnSize(e.data[1], e.data[0]);
            return 1;
        case E_UPDATE: OnUpdate(); return 1;
        // A nonzero data[0] asks whether the window may close; zero carries the close out. While a
        // modal dialog runs, the question is answered 0 and the close itself is ignored with 1.
        case E_CLOSE: {
            if (!rec_) return 1;
            const bool query = e.data[0] != 0;
            if (rec_->dialogOpen) return query ? 0 : 1;
            if (query) return OnCloseQuery();
            rec_->closing = 1;
            OnClose();
            // OnClose may have released the record, so it is tested again before its kind is read.
            if (rec_ && rec_->topLevelKind != 0 && baseHooks.tableUnregister) baseHooks.tableUnregister(this);
            return 1;
        }
        case E_MOUSE_DOWN: OnMouseDown(e.data[0], e.data[1], e.data[2]); return 1;
        case E_MOUSE_UP: OnMouseUp(e.data[0], e.data[1], e.data[2]); return 1;
        case E_MOUSE_MOVE: OnMouseMove(e.data[1], e.data[2]); return 1;
        case E_MOUSE_DBL: OnMouseDouble(e.data[0], e.data[1], e.data[2]); return 1;
        case E_COMMAND: OnCommand(e.data[0]); return 1;
        case E_CONTROL: OnControl(e.data[0]); return 1;
        default: return 1;
    }
}

// Closes without asking OnCloseQuery. The flag is set before OnClose, and the table entry goes
// before DestroyWindow, while the object still has its record.
void WindowBase::Close() {
    if (!rec_) return;
    rec_->closing = 1;
    OnClose();
    if (!rec_) return;
    if (rec_->topLevelKind != 0 && baseHooks.tableUnregister) baseHooks.tableUnregister(this);
    DestroyWindow(rec_->xvtWindow);
}

void WindowBase::Show(bool flag) {
    if (!rec_) return;
    ShowWindow(rec_->xvtWindow, flag);
    rec_->shown = flag ? 1 : 0;
}

void WindowBase::MoveTo(const WinRect& rect) {
    if (!rec_) return;
    MoveWindow(rec_->xvtWindow, rect);
    // A hidden window needs no repaint after a move.
    if (rec_->shown) InvalidateWindow(rec_->xvtWindow);
}

void WindowBase::SetTitle(const std::string& text) {
    if (rec_) SetWindowTitle(rec_->xvtWindow, text);
}

void WindowBase::BringToFront() {
    if (rec_) toolkit::BringToFront(rec_->xvtWindow);
}

void WindowBase::GetClientSize(int32_t* width, int32_t* height) const {
    const WinRect r = rec_ ? GetClientRect(rec_->xvtWindow) : WinRect{};
    if (width) *width = r.right;
    if (height) *height = r.bottom;
}

int32_t WindowBase::TextWidth(const std::string& text) const {
    return rec_ ? toolkit::TextWidth(rec_->xvtWindow, text) : 0;
}

void WindowBase::FontMetrics(int32_t* ascent, int32_t* descent, int32_t* leading) const {
    toolkit::FontMetrics(rec_ ? rec_->xvtWindow : 0, ascent, descent, leading);
}

int16_t WindowBase::PostAppEvent(const EventMessage& message) {
    if (!rec_) return 0;
    // The extra byte keeps a message of length 0 from asking for an empty block. Once posted, the
    // copy belongs to the queue and is not freed here.
    void* copy = ObjectAlloc(static_cast<size_t>(message.Length()) + 1);
    if (!copy) return 0;
    if (message.Length() > 0 && message.Data()) std::memcpy(copy, message.Data(), message.Length());
    ManagerPostEvent(rec_->xvtWindow, message.Id(), message.Length(), copy);
    return 1;
}

WindowBase* WindowBase::FromXvtWindow(WindowId window) {
    const AppDataRec* data = GetAppData(window);
    // Application data with another callback may hold a different kind of object, so its pointer
    // is not taken for a WindowBase.
    if (!data || data->callback != &_CPP_EVENT_HANDLER || !data->windowObject) return nullptr;
    auto* object = static_cast<WindowBase*>(data->windowObject);
    // The set compares addresses only, so a stale pointer is rejected before anything is read
    // through it. The magic value is checked after that.
    if (!LiveObjects().count(object)) return nullptr;
    return object->rec_ && object->rec_->magic == kWindowRecMagic ? object : nullptr;
}

void WindowBase::SetDialogOpen(bool flag) {
    // The flag goes on the topmost object because that is where Dispatch meets the close request
    // of the whole window.
    WindowBase* w = this;
    while (w->Parent()) w = w->Parent();
    if (w->rec_) w->rec_->dialogOpen = flag ? 1 : 0;
}

MdiWindow::MdiWindow(int16_t kind, const std::string& title, const std::string& documentName, int16_t resourceId1,
                     int16_t resourceId2, const WinRect* rect, bool hidden)
    : WindowBase(TopLevelTag{}) {
    if (!rec_) return;
    rec_->topLevelKind = kind;
    MdiCreationRec record;
    record.title = title;
    record.documentName = documentName;
    record.kind = static_cast<uint8_t>(kind);
    record.resourceId2 = resourceId2;
    record.resourceId1 = resourceId1;
    record.hidden = hidden ? 1 : 0;
    record.frameValue = GetValue(V_FRAME_WINDOW);
    record.instance = GetValue(V_INSTANCE);
    WinRect r;
    if (rect) {
        r = *rect;
    } else {
        // The default corner comes from the toolkit: with left 20 and top 10 the rectangle runs to
        // right 520 and bottom 310.
        r.left = GetValue(V_DEFAULT_LEFT);
        r.top = GetValue(V_DEFAULT_TOP);
        r.right = r.left + 500;
        r.bottom = r.top + 300;
    }
    const WindowId w = MdiCreateChild(static_cast<int16_t>(r.left), static_cast<int16_t>(r.top),
                                      static_cast<int16_t>(r.right), static_cast<int16_t>(r.bottom), record,
                                      &_CPP_EVENT_HANDLER);
    if (!w) {
        ReleaseRecord();
        return;
    }
    rec_->xvtWindow = w;
    rec_->shown = hidden ? 0 : 1;
    // MdiCreateChild was given the callback but not this object, so the link that FromXvtWindow
    // needs is made here.
    if (AppDataRec* data = GetAppData(w)) data->windowObject = this;
    // Registration comes last, when the record already holds the window id and the kind.
    if (baseHooks.tableRegister) baseHooks.tableRegister(this);
}

MdiWindow::~MdiWindow() = default;

// This and the two setters below share one pattern: find the item by id in the window's menu,
// change it, notify the model. An unknown id or a missing window changes nothing.
void MdiWindow::EnableMenuItem(int32_t id, bool flag) {
    WindowState* w = rec_ ? FindWindow(rec_->xvtWindow) : nullptr;
    if (MenuItem* item = w ? FindMenuItem(w->menu, id) : nullptr) {
        item->enabled = flag;
        NotifyModel(w->id, ModelChange::Menu);
    }
}

void MdiWindow::CheckMenuItem(int32_t id, bool flag) {
    WindowState* w = rec_ ? FindWindow(rec_->xvtWindow) : nullptr;
    if (MenuItem* item = w ? FindMenuItem(w->menu, id) : nullptr) {
        item->checked = flag;
        NotifyModel(w->id, ModelChange::Menu);
    }
}

void MdiWindow::SetMenuItemText(int32_t id, const std::string& text) {
    WindowState* w = rec_ ? FindWindow(rec_->xvtWindow) : nullptr;
    if (MenuItem* item = w ? FindMenuItem(w->menu, id) : nullptr) {
        item->text = text;
        NotifyModel(w->id, ModelChange::Menu);
    }
}

void MdiWindow::SetMenuItemTextFromResource(int32_t id, int32_t stringId) {
    // Room for 128 characters and the NUL. When the string cannot be fetched, the item keeps its
    // text.
    char text[129];
    if (GetResStr(stringId, text, sizeof text)) SetMenuItemText(id, text);
}

bool MdiWindow::IsIconic() const { return rec_ && win::IsIconic(NativeHandle(rec_->xvtWindow)) != 0; }

void MdiWindow::Restore() {
    // IsIconic is true only with a record, so the handle can be taken without another test.
    if (IsIconic()) win::SendSysCommand(NativeHandle(rec_->xvtWindow), win::SC_RESTORE);
}

int32_t _CPP_EVENT_HANDLER(WindowId window, const Event& event, const RequestRec* request) {
    // A window detached from its object, or whose object is gone, drops the event.
    WindowBase* object = WindowBase::FromXvtWindow(window);
    if (!object) return 1;
    // Without a request, the same command number goes on to Dispatch as an ordinary command.
    if (event.type == E_COMMAND && event.data[0] == kHostAppEventCommand && request) {
        // The host's request: read during the call, never owned.
        EventMessage message = EventMessage::FromRequest(*request);
        auto body = [&] { object->OnAppEvent(message); };
        Guarded(body);
        return 1;
    }
    if (event.type == E_POSTED && request) {
        // The posted copy belongs to the queue, which releases it after this call.
        EventMessage message(request->eventNumber, request->data, request->length);
        auto body = [&] { object->OnAppEvent(message); };
        Guarded(body);
        return 1;
    }
    int32_t answer = 0;
    auto body = [&] { answer = object->Dispatch(event); };
    // After a caught error the answer is 0, even if Dispatch had got part of the way. A close
    // query gets the same 0 while a dialog is open.
    if (Guarded(body)) return 0;
    return answer;
}

}  // namespace toolkit
