// The dialog base: running a resource dialog and turning its events into operations.
#include "controls/dialog.h"

#include <unordered_set>

#include "platform/hostsvc/busy_state.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/resource_strings.h"

namespace controls {

namespace {

// The live dialog objects: an object found in a window's application data is used only when it
// is one of them.
std::unordered_set<const Dialog*>& LiveDialogs() {
    // Runs a resource dialog and routes its toolkit events to the virtual operations of the object
    // behind it. Run creates the window with the object as application data; EventProc finds the
    // object again through the live set and passes the event to Dispatch, which calls the
    // operation. The record carries the state between these steps: the window id stored by the
    // create event, the closed flag that keeps a window from being destroyed twice, and the abort
    // request examined at the end of a dispatch.
    static std::unordered_set<const Dialog*> live;
    return live;
}

Dialog* DialogOf(toolkit::WindowId window) {
    const toolkit::AppDataRec* data = toolkit::GetAppData(window);
    // The callback is compared first because only windows with this event procedure hold a Dialog
    // in their application data. The set is then searched by address alone, so a pointer to a
    // destroyed object is never followed.
    if (!data || data->callback != &Dialog::EventProc) return nullptr;
    auto* dialog = static_cast<Dialog*>(data->windowObject);
    return LiveDialogs().count(dialog) ? dialog : nullptr;
}

}  // namespace

// The record starts as closed, so an object deleted without ever being run does not try to destroy
// a window.
Dialog::Dialog(int16_t resourceId, int16_t modal, toolkit::WindowBase* parent) {
    LiveDialogs().insert(this);
    rec_ = new (std::nothrow) DialogRec;
    if (!rec_) return;
    rec_->resourceId = resourceId;
    rec_->windowKind = modal ? 8 : 9;
    rec_->parentWindow = parent ? parent->GetXvtWindow() : 0;
}

Dialog::Dialog(int16_t resourceId, int16_t modal, Dialog* parent, OnDialogTag) : Dialog(resourceId, modal, nullptr) {
    // The parent's window id is copied now, so the parent dialog must already have had its create
    // event; otherwise the sub-dialog is left without a parent.
    if (rec_) rec_->parentWindow = parent ? parent->Window() : 0;
}

Dialog::~Dialog() {
    // Leaving the set comes first: from here on DialogOf answers null for this object, and events
    // raised by the destruction below are not dispatched to a half-destroyed dialog.
    LiveDialogs().erase(this);
    if (!rec_) return;
    if (!rec_->closed && toolkit::WindowExists(rec_->window)) {
        // The derived part is gone: the window's events must not reach this object any more.
        if (toolkit::AppDataRec* data = toolkit::GetAppData(rec_->window)) data->windowObject = nullptr;
        rec_->closed = 1;
        toolkit::DestroyWindow(rec_->window);
    }
    delete rec_;
    rec_ = nullptr;
}

void Dialog::operator delete(Dialog* dialog, std::destroying_delete_t) {
    // Closed while the object is whole, so that its OnDestroy runs.
    if (dialog->rec_ && !dialog->rec_->closed) dialog->CloseWindow();
    // A destroying delete replaces the usual sequence, so it has to run the destructor itself
    // before freeing the memory. The call is virtual and starts at the most derived class.
    dialog->~Dialog();
    ::operator delete(dialog);
}

void Dialog::OnOk() { EndDialog(1); }
void Dialog::OnCancel() { EndDialog(0); }

void Dialog::OnHelp() {
    if (rec_) hostsvc::ShowHelp(kHelpOnDialog, static_cast<int32_t>(rec_->resourceId));
}

void Dialog::CloseWindow() {
    // Callers check the record first. The flag is set before the window goes, so events that
    // arrive during the destruction find the dialog closed and do not close it again.
    rec_->closed = 1;
    toolkit::DestroyWindow(rec_->window);
}

toolkit::WindowId Dialog::Run() {
    if (!rec_) return 0;
    // Balanced by the BusyLeave of the create event, or by the one below when no window was made.
    hostsvc::BusyEnter();
    // Must precede the creation, since the create event is dispatched with this record and an
    // abort requested in OnCreate closes the window only while the flag is 0.
    rec_->closed = 0;
    const toolkit::WindowType kind = rec_->windowKind == 9 ? toolkit::WindowType::ModelessDialog
                                                            : toolkit::WindowType::ModalDialog;
    const toolkit::WindowId window =
        toolkit::CreateResDialog(kind, rec_->resourceId, &EventProc, this, rec_->parentWindow);
    if (window) {
        // A modeless dialog that closed while it was made (it aborted) is no success.
        if (kind == toolkit::WindowType::ModelessDialog && !toolkit::WindowExists(window)) return 0;
        return window;
    }
    hostsvc::BusyLeave();
    const std::string id = std::to_string(rec_->resourceId);
    toolkit::ManagerMessageBox(kDialogFailedMessage, 0, id.c_str());
    // Without its record the object is inert: a second Run returns 0 at once and Result answers 0.
    delete rec_;
    rec_ = nullptr;
    return 0;
}

void Dialog::EndDialog(int16_t result) {
    if (!rec_) return;
    rec_->result = result;
    // Set even when no window exists; the result can be read afterwards because the record lives
    // on until the object goes.
    rec_->closed = 1;
    if (toolkit::WindowExists(rec_->window)) toolkit::DestroyWindow(rec_->window);
}

void Dialog::Abort() {
    // Only leaves a request. The current or next Dispatch acts on it after its operation has
    // returned, so OnCreate, for instance, runs to its end first.
    if (rec_) rec_->abortRequested = 1;
}

void Dialog::Enable(int16_t flag) {
    if (rec_) toolkit::EnableWindow(rec_->window, flag != 0);
}

void Dialog::SetTitle(const std::string& text) {
    if (rec_) toolkit::SetWindowTitle(rec_->window, text);
}

void Dialog::SetTitleFromResource(int16_t stringId) {
    char text[128];
    toolkit::GetResStr(stringId, text, sizeof text);
    SetTitle(text);
}

void Dialog::BringToFront() {
    if (rec_) toolkit::BringToFront(rec_->window);
}

void Dialog::CheckControl(int16_t controlId, int16_t state) {
    if (rec_) toolkit::CheckBox(toolkit::GetControlWindow(rec_->window, controlId), state);
}

void Dialog::EnableControl(int16_t controlId, int16_t flag) {
    if (rec_) toolkit::EnableWindow(toolkit::GetControlWindow(rec_->window, controlId), flag != 0);
}

void Dialog::SendEvent(toolkit::EventMessage* message) {
    if (!rec_ || !message) return;
    toolkit::Event e;
    e.type = toolkit::E_APP_EVENT;
    // The request points at the caller's own message, so changes made by OnControl are visible to
    // the caller on return.
    toolkit::RequestRec request{message->Id(), message->Length(), message};
    Dispatch(rec_->window, e, &request);
}

void Dialog::NotifyParent(int16_t up) {
    if (!rec_ || !rec_->parentWindow) return;
    const int16_t kind = toolkit::GetWindowType(rec_->parentWindow);
    // Window objects keep the open flag themselves; kinds 8 and 9 are dialogs, whose flag lives in
    // their record and is reached through the live check.
    if (kind == 1 || kind == 2 || kind == 7) {
        if (toolkit::WindowBase* parent = toolkit::WindowBase::FromXvtWindow(rec_->parentWindow))
            parent->SetDialogOpen(up != 0);
        return;
    }
    if (kind == 8 || kind == 9)
        if (Dialog* parent = DialogOf(rec_->parentWindow); parent && parent->rec_) parent->rec_->childDialogOpen = up;
}

int32_t Dialog::EventProc(toolkit::WindowId window, const toolkit::Event& event, const toolkit::RequestRec* request) {
    if (Dialog* dialog = DialogOf(window)) dialog->Dispatch(window, event, request);
    return 0;
}

void Dialog::Dispatch(toolkit::WindowId window, const toolkit::Event& event, const toolkit::RequestRec* request) {
    if (!rec_) return;
    switch (event.type) {
        case toolkit::E_CREATE:
            NotifyParent(1);
            // Has to be stored before OnCreate, which needs it to find the dialog's controls, set
            // the title or end the dialog.
            rec_->window = window;
            OnCreate();
            hostsvc::BusyLeave();
            break;
        case toolkit::E_DESTROY:
            // Also covers a window destroyed by something other than this class, so that neither
            // the destructor nor an abort destroys it again.
            rec_->closed = 1;
            NotifyParent(0);
            OnDestroy();
            break;
        // Ignored while a sub-dialog is up, as reported by that dialog's NotifyParent, and once
        // closing has begun.
        case toolkit::E_CLOSE:
            // The close box leaves the result as it is.
            if (rec_->childDialogOpen || rec_->closed) break;
            CloseWindow();
            break;
        case toolkit::E_CONTROL: {
            const int16_t id = static_cast<int16_t>(event.data[0]);
            // These four ids go to their own operations and do not reach OnControl from a control
            // event.
            if (id == kIdOk) {
                OnOk();
            } else if (id == kIdCancel) {
                OnCancel();
            } else if (id == kIdHelp || id == kIdHelpOther) {
                OnHelp();
            } else {
                // 14 bytes of control information with words 3 and 4 of the notification.
                toolkit::EventMessage message =
                    toolkit::EventMessage::Edit(id, static_cast<int16_t>(event.data[1]), static_cast<int16_t>(event.data[2]));
                OnControl(message);
            }
            break;
        }
        case toolkit::E_APP_EVENT:
            // A sent message skips the id tests above: one with id 1 goes to OnControl, not to
            // OnOk.
            if (request && request->data) OnControl(*static_cast<toolkit::EventMessage*>(request->data));
            break;
        default: break;
    }
    // An abort outranks the result of the operation just run: if OnOk stored 1 and an abort was
    // requested, the opener reads 0. The window is destroyed here only if the operation has not
    // closed it already.
    if (rec_ && rec_->abortRequested) {
        rec_->result = 0;
        if (!rec_->closed) CloseWindow();
    }
}

}  // namespace controls
