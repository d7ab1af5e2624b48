// The engine's window objects over the window model: WindowBase with its 15 event operations,
// its record, the MDI child MdiWindow, the one event callback _CPP_EVENT_HANDLER, and sent and
// posted application events.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/event_message.h"
#include "platform/toolkit/window_model.h"

namespace toolkit {

class WindowBase;

// The record of a window object; an object without one (not made, or destroyed) does nothing.
inline constexpr int16_t kWindowRecMagic = static_cast<int16_t>(0xCCFF);
struct WindowRec {
    int16_t magic = kWindowRecMagic;
    WindowId xvtWindow = 0;
    WindowId parentXvtWindow = 0;
    int16_t topLevelKind = 0;  // 0 a child window; 5 chart window, 6 carousel (in the window table)
    int16_t closing = 0;
    int16_t shown = 0;
    WindowBase* parent = nullptr;
    int16_t dialogOpen = 0;
};

// What the window objects call above the toolkit: the window table, the guarded run of an
// event and the shut-down after an error. The engine's start-up installs them; without them a
// window enters no table and an event runs unguarded.
struct WindowBaseHooks {
    int16_t (*tableRegister)(WindowBase* window) = nullptr;
    void (*tableUnregister)(WindowBase* window) = nullptr;
    // Runs body(context) inside an armed error frame; answers true when an error was caught there
    // (after the graphics were shut down).
    bool (*runGuarded)(void (*body)(void*), void* context) = nullptr;
};
void SetWindowBaseHooks(const WindowBaseHooks& hooks);
const WindowBaseHooks& GetWindowBaseHooks();

class WindowBase {
public:
    // A child window of `parent` (null: a top-level toolkit window) at the rectangle (none or an
    // empty one: the toolkit chooses). Without memory or a toolkit window the object has no record.
    WindowBase(WindowBase* parent, const WinRect* rect);
    // Slot 0: closes the toolkit window unless it is already closing (neither OnClose nor the
    // window table are involved). The record goes with the destroy event.
    virtual ~WindowBase();
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;
    // Window objects live in the toolkit's memory; new answers null when it has none left.
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block) noexcept;

    virtual void OnCommand(int32_t id);  // 1: hands the command to the parent
    virtual int32_t OnCloseQuery() { return 1; }
    virtual void OnClose() {}
    virtual void OnSize(int32_t /*width*/, int32_t /*height*/) {}
    // Slot 5: paints the client rectangle in the window's background (standard brush 1, no outline).
    virtual void OnUpdate();
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
    virtual void OnMouseMove(int32_t /*x*/, int32_t /*y*/) {}
    virtual void OnMouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void OnMouseUp(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void OnMouseDouble(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void OnControl(int32_t /*id*/) {}
    virtual void OnAppEvent(EventMessage& /*message*/) {}
    // Slot 14: turns a toolkit event into the operation for it; answers the toolkit.
    virtual int32_t Dispatch(const Event& event);

    // Each does nothing and answers 0 without a record.
    void Close();
    void Show(bool flag);
    void MoveTo(const WinRect& rect);
    void SetTitle(const std::string& text);
    void BringToFront();
    // (right, bottom) of the client rectangle.
    void GetClientSize(int32_t* width, int32_t* height) const;
    int32_t TextWidth(const std::string& text) const;
    void FontMetrics(int32_t* ascent, int32_t* descent, int32_t* leading) const;
    void SendAppEvent(EventMessage& message) { OnAppEvent(message); }
    // Queues a copy of the message for this window; 0 when the copy could not be made.
    int16_t PostAppEvent(const EventMessage& message);
    WindowId GetXvtWindow() const { return rec_ ? rec_->xvtWindow : 0; }
    // The object of a toolkit window made by the engine; null for any other window.
    static WindowBase* FromXvtWindow(WindowId window);
    // Marks the top-level window above this one as running a modal dialog.
    void SetDialogOpen(bool flag);

    const WindowRec* Record() const { return rec_; }
    WindowBase* Parent() const { return rec_ ? rec_->parent : nullptr; }
    // Called by the destroy event: the object keeps no record.
    void ReleaseRecord();
    // No later event of the toolkit window reaches this object (the window stays).
    void DetachFromToolkitWindow();

protected:
    struct TopLevelTag {};
    // The top-level constructor: the record only; MdiWindow makes the window.
    explicit WindowBase(TopLevelTag);
    WindowRec* rec_ = nullptr;
};

// A top-level MDI child of the host's frame, in the window table while open.
class MdiWindow : public WindowBase {
public:
    // Kind 5 chart window (resources 7101), 6 carousel (7100). Without a rectangle 500 x 300 at
    // the toolkit's default position. Shown unless hidden.
    MdiWindow(int16_t kind, const std::string& title, const std::string& documentName, int16_t resourceId1,
              int16_t resourceId2, const WinRect* rect, bool hidden);
    ~MdiWindow() override;

    void EnableMenuItem(int32_t id, bool flag);
    void CheckMenuItem(int32_t id, bool flag);
    void SetMenuItemText(int32_t id, const std::string& text);
    void SetMenuItemTextFromResource(int32_t id, int32_t stringId);
    bool IsIconic() const;
    void Restore();
};

// The event callback of every engine window.
int32_t _CPP_EVENT_HANDLER(WindowId window, const Event& event, const RequestRec* request);

}  // namespace toolkit
