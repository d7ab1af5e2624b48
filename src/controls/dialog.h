// The base of every dialog and palette: one resource dialog of the toolkit, its events turned
// into seven operations, the result its opener reads, the parent's dialog-open flag and the busy
// state while it is built. An object without its record (not made, or after a failed Run) does
// nothing and answers 0.
#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "platform/toolkit/event_message.h"
#include "platform/toolkit/events.h"
#include "platform/toolkit/window_base.h"

namespace controls {

// "The dialog could not be opened."
inline constexpr int32_t kDialogFailedMessage = 7131;
// The template ids of OK, Cancel and the two help buttons.
inline constexpr int16_t kIdOk = 1;
inline constexpr int16_t kIdCancel = 2;
inline constexpr int16_t kIdHelp = 900;
inline constexpr int16_t kIdHelpOther = 5400;
// The help type of a dialog's help: the topic is its resource id.
inline constexpr int16_t kHelpOnDialog = 1;

struct DialogRec {
    toolkit::WindowId window = 0;
    toolkit::WindowId parentWindow = 0;
    int16_t closed = 1;
    int16_t abortRequested = 0;
    int16_t result = 0;
    int16_t resourceId = 0;
    int16_t windowKind = 8;  // 8 modal, 9 modeless
    int16_t childDialogOpen = 0;
};

class Dialog {
public:
    struct OnDialogTag {};
    // A dialog over a window object (null: none).
    Dialog(int16_t resourceId, int16_t modal, toolkit::WindowBase* parent);
    // A sub-dialog over another dialog ("DialogOnDialog"); sub-dialogs are modal.
    Dialog(int16_t resourceId, int16_t modal, Dialog* parent, OnDialogTag);
    // A dialog deleted with its window open has it closed by `delete` while the object is whole
    // (its OnDestroy runs once); one that goes out of scope open loses its window without OnDestroy.
    virtual ~Dialog();
    static void operator delete(Dialog* dialog, std::destroying_delete_t);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    virtual void OnCreate() {}
    virtual void OnOk();
    virtual void OnCancel();
    virtual void OnDestroy() {}
    virtual void OnControl(toolkit::EventMessage& /*message*/) {}
    virtual void OnHelp();

    // Builds and shows the dialog; a modal one runs until it is closed. Answers the toolkit window,
    // or 0 when it could not be made (message 7131 with the id; the record is freed) or when a
    // modeless dialog closed while it was made (it aborted).
    toolkit::WindowId Run();
    int16_t Result() const { return rec_ ? rec_->result : 0; }
    // Stores the result and closes the window when it is open.
    void EndDialog(int16_t result);
    void Abort();
    void Enable(int16_t flag);
    void SetTitle(const std::string& text);
    void SetTitleFromResource(int16_t stringId);
    void BringToFront();
    void CheckControl(int16_t controlId, int16_t state);
    void EnableControl(int16_t controlId, int16_t flag);
    // Hands the message to OnControl at once (the caller keeps it); dropped without a record.
    void SendEvent(toolkit::EventMessage* message);
    toolkit::WindowId Window() const { return rec_ ? rec_->window : 0; }
    int16_t ResourceId() const { return rec_ ? rec_->resourceId : 0; }
    bool HasRecord() const { return rec_ != nullptr; }
    const DialogRec* Record() const { return rec_; }

    // The event procedure of every dialog; always answers 0.
    static int32_t EventProc(toolkit::WindowId window, const toolkit::Event& event, const toolkit::RequestRec* request);

private:
    void NotifyParent(int16_t up);
    void CloseWindow();
    void Dispatch(toolkit::WindowId window, const toolkit::Event& event, const toolkit::RequestRec* request);

    DialogRec* rec_ = nullptr;
};

}  // namespace controls
