// Resource dialogs and their controls in the window model.
#include "platform/toolkit/dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/host_services.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/system_menu.h"
#include "platform/toolkit/window_class.h"

namespace toolkit {

namespace {

// Builds dialogs from resource templates, with one child window per item, and keeps their control
// state up to date. CreateResDialog loads the template, makes a hidden window with its system menu
// and controls, delivers E_CREATE, shows the window and, for a modal dialog, stays in RunModal
// until the window is gone. The typed operations find a ControlState by window id and kind, change
// it and tell the model through NotifyModel, so a wrong window gets a neutral answer. The last
// error, the screen step and the script hook are shared by all dialogs.
std::string lastError;
ModalStepFn screenStep = nullptr;
ScriptActionHook actionHook = nullptr;

// Answers null both for a window without control state and for a control of another kind, so
// callers need a single test. A list call on a combo therefore changes nothing.
ControlState* ControlOfKind(WindowId control, std::initializer_list<ControlKind> kinds) {
    ControlState* c = ControlOf(control);
    if (!c) return nullptr;
    return std::find(kinds.begin(), kinds.end(), c->kind) != kinds.end() ? c : nullptr;
}

ControlState* List(WindowId control) { return ControlOfKind(control, {ControlKind::List}); }
ControlState* Combo(WindowId control) { return ControlOfKind(control, {ControlKind::Combo, ControlKind::EditCombo}); }

void Changed(WindowId control) { NotifyModel(control, ModelChange::Control); }

// Takes one of two routes: a custom item becomes a window of its class, any other kind a plain
// control window with a ControlState attached. Answers 0 on failure, which makes CreateResDialog
// give up the whole dialog.
WindowId MakeControl(const DialogItem& item, const std::string& title, WindowId parent) {
    if (item.kind == ControlKind::Custom) {
        // A window of a class: the template's style word, shown with its dialog.
        int32_t style = item.style | WS_CHILD | WS_VISIBLE;
        if (item.disabled) style |= WS_DISABLED;
        const WindowId w = CreateClassWindow(item.className, style, item.rect, parent, item.id, item.group, item.tabStop);
        if (w && !title.empty()) SetWindowTitle(w, title);
        return w;
    }
    WindowInit init;
    init.type = WindowType::Control;
    init.parent = parent;
    init.rect = item.rect;
    init.title = title;
    const WindowId w = CreateWindow(init);
    if (!w) return 0;
    WindowState* s = FindWindow(w);
    auto state = std::make_unique<ControlState>();
    state->kind = item.kind;
    state->controlId = item.id;
    state->group = item.group;
    state->tabStop = item.tabStop;
    state->style = item.style;
    // The state must be attached before Changed runs, since an observer told of the control looks
    // for its ControlState.
    s->control = std::move(state);
    s->enabled = !item.disabled;
    Changed(w);
    return w;
}

// The modal run: events first, then the scripted user, the screen, or nobody. A modeless run
// ends when its script does, with the dialog left open.
void RunModal(WindowId dialog, int32_t resourceId, bool modeless = false) {
    std::vector<UserAction> actions;
    const bool scripted = TakeScriptRun(resourceId, &actions);
    size_t next = 0;
    // Tested on each round because a delivered event, a user action or the screen step may destroy
    // the dialog.
    while (WindowExists(dialog)) {
        // One event per round, and no user acts while events wait. An action thus meets the dialog
        // after the notifications of the action before it were handled.
        if (DispatchNextEvent()) continue;
        if (scripted) {
            // With three actions the hook gets 3, 2 and 1 before them, then 0 if the dialog is
            // still open after the last. It may close the dialog itself, hence the test that
            // follows.
            if (actionHook) actionHook(dialog, actions.size() - next);
            if (!WindowExists(dialog)) break;
            if (next < actions.size()) {
                // An empty string means the action worked. The loop then goes back to deliver
                // whatever the action queued before the next one is taken.
                const std::string failure = DoUserAction(dialog, actions[next++]);
                if (failure.empty()) continue;
                NoteScriptFailure(failure);
            } else if (modeless) {
                // Running out of actions is a normal end for a modeless run. A failed action is
                // not: it falls through to DestroyWindow below, modeless or not.
                break;
            } else {
                NoteScriptFailure("dialog " + std::to_string(resourceId) + ": the script ended with the dialog open");
            }
            DestroyWindow(dialog);
            break;
        }
        // True means the screen is still serving the dialog, so the loop returns to the queue for
        // the events that step produced.
        if (screenStep && screenStep(dialog)) continue;
        if (modeless) break;
        // Nobody can answer a modal dialog here, and waiting would never end. Destroying the
        // window makes the loop condition false.
        hostsvc::NoteUnanswered(resourceId);
        DestroyWindow(dialog);
    }
}

}  // namespace

const std::string& LastDialogError() { return lastError; }

WindowId CreateResDialog(WindowType kind, int32_t resourceId, EventCallback procedure, void* appData,
                         WindowId parent) {
    DialogTemplate t;
    if (!LoadDialogTemplate(resourceId, &t, &lastError)) {
        std::fprintf(stderr, "chartengine: %s\n", lastError.c_str());
        return 0;
    }
    // Checked before any window is made, so there is nothing to undo on failure. Parent 0 means no
    // owner and passes.
    if (parent && !WindowExists(parent)) {
        lastError = "dialog " + std::to_string(resourceId) + ": the parent window does not exist";
        return 0;
    }
    WindowInit init;
    // Any kind other than ModelessDialog is made modal, and so is run before this function
    // returns.
    init.type = kind == WindowType::ModelessDialog ? WindowType::ModelessDialog : WindowType::ModalDialog;
    // Centred across, with a third of the spare height above: a 300 by 240 dialog on an 800 by 600
    // screen gets left 250 and top 120. A dialog larger than the screen starts at 0, so its top
    // left corner stays visible.
    const int32_t left = std::max(0, (GetValue(V_SCREEN_WIDTH) - t.width) / 2);
    const int32_t top = std::max(0, (GetValue(V_SCREEN_HEIGHT) - t.height) / 3);
    init.rect = {left, top, left + t.width, top + t.height};
    init.title = t.title;
    // Stays hidden until its controls exist and E_CREATE has been handled, so that a half-built
    // dialog is not shown.
    init.visible = false;
    init.callback = procedure;
    const WindowId dialog = CreateWindow(init);
    if (!dialog) return 0;
    FindWindow(dialog)->resourceId = resourceId;
    // The parent is kept as the dialog's owner, not as a container: the dialog is top-level.
    FindWindow(dialog)->parent = parent;
    // The system menu exists before the dialog's creation code runs, so that it can add entries.
    GiveSystemMenu(dialog);
    for (const DialogItem& item : t.items) {
        // A non-zero string id takes precedence over the item's own text. One item that cannot be
        // made destroys the dialog, so no caller gets one with controls missing.
        if (MakeControl(item, item.stringId ? ResStringText(item.stringId) : item.text, dialog)) continue;
        lastError = "dialog " + std::to_string(resourceId) + ": item " + std::to_string(item.id) + " of class '" +
                    item.className + "' cannot be made";
        std::fprintf(stderr, "chartengine: %s\n", lastError.c_str());
        DestroyWindow(dialog);
        return 0;
    }
    // Attached before E_CREATE is delivered, because the procedure may need the dialog object
    // while it handles creation.
    auto data = std::make_unique<AppDataRec>();
    data->callback = procedure;
    data->windowObject = appData;
    SetAppData(dialog, std::move(data));
    Event create;
    create.type = E_CREATE;
    // Delivered directly instead of queued, so creation code finishes before the window is shown
    // or any queued event is dispatched by the run.
    DeliverEvent(dialog, create);
    // The procedure may close the dialog during E_CREATE. The id is still answered, so a non-zero
    // result does not prove that the window exists.
    if (!WindowExists(dialog)) return dialog;
    ShowWindow(dialog, true);
    if (init.type == WindowType::ModalDialog) RunModal(dialog, resourceId);
    return dialog;
}

void RunModeless(WindowId dialog, int32_t resourceId) {
    // The test comes first because RunModal takes a script run before it looks at the window; a
    // dialog already gone would use up a run.
    if (WindowExists(dialog)) RunModal(dialog, resourceId, true);
}

int16_t GetWindowType(WindowId window) {
    const WindowState* w = FindWindow(window);
    return w ? static_cast<int16_t>(w->type) : -1;
}

WindowId GetControlWindow(WindowId dialog, int16_t controlId) {
    const WindowState* d = FindWindow(dialog);
    if (!d) return 0;
    // Looks at direct children only, in their order, so the first one wins when two controls share
    // an id.
    for (WindowId child : d->children) {
        const WindowState* c = FindWindow(child);
        if (c && c->control && c->control->controlId == controlId) return child;
    }
    return 0;
}

// An explicit default style wins over OK, whatever the order of the controls. The fallback counts
// only if the control with the OK id really is a push button.
int16_t DefaultButton(WindowId dialog) {
    const WindowState* d = FindWindow(dialog);
    if (!d) return 0;
    for (WindowId child : d->children) {
        const ControlState* c = ControlOf(child);
        if (c && c->kind == ControlKind::Push && c->style == kDefaultPushStyle) return c->controlId;
    }
    const ControlState* ok = ControlOf(GetControlWindow(dialog, kOkButton));
    return ok && ok->kind == ControlKind::Push ? kOkButton : 0;
}

// The pointer stays owned by the window's state. Do not keep it across a call that may destroy the
// window.
ControlState* ControlOf(WindowId control) {
    WindowState* w = FindWindow(control);
    return w ? w->control.get() : nullptr;
}

WindowId CreateControl(ControlKind kind, const WinRect& rect, const std::string& title, WindowId parent,
                       int16_t controlId) {
    if (!WindowExists(parent)) return 0;
    // Fields not set here keep the DialogItem defaults, and the control then takes the same path
    // as one from a template.
    DialogItem item;
    item.id = controlId;
    item.kind = kind;
    item.rect = rect;
    return MakeControl(item, title, parent);
}

void NotifyControl(WindowId control, int16_t word3, int16_t word4) {
    const WindowState* w = FindWindow(control);
    if (!w || !w->control) return;
    Event e;
    e.type = E_CONTROL;
    e.data[0] = w->control->controlId;
    e.data[1] = word3;
    e.data[2] = word4;
    // Queued, not delivered, so the parent's procedure runs from the event loop after the caller
    // has finished. If the parent is gone by then, the dispatcher discards the event.
    QueueEvent(w->parent, e);
}

void CheckBox(WindowId control, int16_t state) {
    // A window of a class takes the button's set-check message.
    if (IsClassWindow(control)) {
        SendMessage(control, kSetCheckMessage, state, 0);
        return;
    }
    if (ControlState* c = ControlOfKind(control, {ControlKind::Check, ControlKind::Radio, ControlKind::Push})) {
        // The state is stored as given, and other radio buttons of the group are left alone.
        // Clearing them is up to the caller.
        c->check = state;
        Changed(control);
    }
}

void SetTextLimit(WindowId control, int32_t limit) {
    if (ControlState* c = ControlOfKind(control, {ControlKind::Edit, ControlKind::EditCombo})) c->textLimit = std::max(0, limit);
}

void SelectItemText(WindowId control, int32_t start, int32_t end) {
    ControlState* c = ControlOf(control);
    if (!c) return;
    const int32_t n = static_cast<int32_t>(GetWindowTitle(control).size());
    // The start is cut to the text first and then serves as the lower bound for the end, which
    // keeps start <= end <= n. With 5 bytes of text, 0 to 999 becomes 0 to 5, and 4 to 2 becomes a
    // caret at 4.
    c->selStart = std::clamp(start, 0, n);
    c->selEnd = std::clamp(end, c->selStart, n);
    Changed(control);
    // Traced only when the whole text is covered. The start != end test keeps a caret placed in an
    // empty text from counting as a selection.
    if (c->selStart == 0 && c->selEnd == n && start != end) hostsvc::Trace("selected " + std::to_string(c->controlId));
}

int32_t ListAdd(WindowId control, const std::string& text, int32_t index) {
    ControlState* c = List(control);
    if (!c) return -1;
    const int32_t n = static_cast<int32_t>(c->items.size());
    // Any index outside the list appends: with 3 items, both -1 and 7 give 3. ComboInsert differs
    // and refuses an index that is too large.
    if (index < 0 || index > n) index = n;
    c->items.insert(c->items.begin() + index, text);
    // The items and selected vectors run in parallel, so an insertion or removal in one must be
    // repeated in the other at the same index. Otherwise flags would slide onto neighbouring
    // items.
    c->selected.insert(c->selected.begin() + index, false);
    Changed(control);
    return index;
}

int32_t ListDelete(WindowId control, int32_t index) {
    ControlState* c = List(control);
    if (!c || index < 0 || index >= static_cast<int32_t>(c->items.size())) return -1;
    c->items.erase(c->items.begin() + index);
    c->selected.erase(c->selected.begin() + index);
    Changed(control);
    // Answers the number of items left, so 0 means the last one was removed, while -1 means
    // failure.
    return static_cast<int32_t>(c->items.size());
}

void ListClear(WindowId control) {
    if (ControlState* c = List(control)) {
        c->items.clear();
        c->selected.clear();
        Changed(control);
    }
}

bool ListGetElt(WindowId control, int32_t index, char* buffer, int32_t size) {
    if (!buffer || size < 1) return false;
    // Ended before the lookup, so a failed call leaves an empty string and not old contents.
    buffer[0] = '\0';
    const ControlState* c = List(control);
    if (!c || index < 0 || index >= static_cast<int32_t>(c->items.size())) return false;
    const std::string& text = c->items[index];
    // One byte is kept for the NUL: size 4 and the text "Month" give "Mon". Size 1 gives an empty
    // string and still answers true.
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return true;
}

int32_t ListCountAll(WindowId control) {
    const ControlState* c = List(control);
    return c ? static_cast<int32_t>(c->items.size()) : 0;
}

int32_t ListCountSel(WindowId control) {
    const ControlState* c = List(control);
    return c ? static_cast<int32_t>(std::count(c->selected.begin(), c->selected.end(), true)) : 0;
}

int32_t ListGetSelIndex(WindowId control) {
    const ControlState* c = List(control);
    if (!c) return -1;
    const auto it = std::find(c->selected.begin(), c->selected.end(), true);
    return it == c->selected.end() ? -1 : static_cast<int32_t>(it - c->selected.begin());
}

bool ListIsSel(WindowId control, int32_t index) {
    const ControlState* c = List(control);
    return c && index >= 0 && index < static_cast<int32_t>(c->selected.size()) && c->selected[index];
}

void ListSetSel(WindowId control, int32_t index, bool flag) {
    ControlState* c = List(control);
    if (!c) return;
    if (index == -1) {
        std::fill(c->selected.begin(), c->selected.end(), flag);
    } else if (index >= 0 && index < static_cast<int32_t>(c->selected.size())) {
        // Selecting one item does not deselect the others. A caller that wants a single selection
        // clears first with index -1.
        c->selected[index] = flag;
    }
    Changed(control);
}

void ListSetRedraw(WindowId control, bool flag) {
    if (ControlState* c = List(control)) {
        c->redraw = flag;
        if (flag) Changed(control);
    }
}

void ListSetHorizontalExtent(WindowId control, int32_t extent) {
    if (ControlState* c = List(control)) c->horizontalExtent = extent;
}

int32_t ComboInsert(WindowId control, const std::string& text, int32_t index) {
    ControlState* c = Combo(control);
    if (!c) return -1;
    const int32_t n = static_cast<int32_t>(c->items.size());
    // An index equal to the count is allowed and appends, as does any negative one.
    if (index > n) return -1;
    if (index < 0) index = n;
    c->items.insert(c->items.begin() + index, text);
    // Keeps the selection on the same item: with selection 2, inserting at 1 moves it to 3, while
    // inserting at 3 leaves it. No selection (-1) is never moved, since index is at least 0 here.
    if (c->selection >= index) ++c->selection;
    // With redraw off the observer is not told. ComboSetRedraw(true) sends one notification that
    // covers the whole batch.
    if (c->redraw) Changed(control);
    return index;
}

int32_t ComboDelete(WindowId control, int32_t index) {
    ControlState* c = Combo(control);
    if (!c || index < 0 || index >= static_cast<int32_t>(c->items.size())) return -1;
    c->items.erase(c->items.begin() + index);
    // Deleting the selected item leaves no selection. Deleting an earlier one shifts it down:
    // selection 3 becomes 2 after item 1 goes.
    if (c->selection == index) {
        c->selection = -1;
    } else if (c->selection > index) {
        --c->selection;
    }
    if (c->redraw) Changed(control);
    return static_cast<int32_t>(c->items.size());
}

void ComboReset(WindowId control) {
    if (ControlState* c = Combo(control)) {
        c->items.clear();
        c->selection = -1;
        if (c->redraw) Changed(control);
    }
}

int32_t ComboGetItem(WindowId control, int32_t index, std::string* text) {
    const ControlState* c = Combo(control);
    if (!c || index < 0 || index >= static_cast<int32_t>(c->items.size())) return -1;
    // The string is optional, so a caller can ask for the length alone. On failure it is left
    // untouched.
    if (text) *text = c->items[index];
    return static_cast<int32_t>(c->items[index].size());
}

int32_t ComboCount(WindowId control) {
    const ControlState* c = Combo(control);
    return c ? static_cast<int32_t>(c->items.size()) : 0;
}

int32_t ComboGetSel(WindowId control) {
    const ControlState* c = Combo(control);
    return c ? c->selection : -1;
}

int32_t ComboSetSel(WindowId control, int32_t index) {
    ControlState* c = Combo(control);
    if (!c) return -1;
    const bool inRange = index >= 0 && index < static_cast<int32_t>(c->items.size());
    c->selection = inRange ? index : -1;
    // Only an editable combo copies the item into its title, which holds its text. Clearing the
    // selection leaves that text as it was.
    if (inRange && c->kind == ControlKind::EditCombo) SetWindowTitle(control, c->items[index]);
    Changed(control);
    return inRange ? index : -1;
}

void ComboSetRedraw(WindowId control, bool flag) {
    if (ControlState* c = Combo(control)) {
        c->redraw = flag;
        if (flag) Changed(control);
    }
}

void ArrowSetMode(WindowId control, int16_t mode) {
    if (ControlState* c = ControlOfKind(control, {ControlKind::Arrow})) {
        // Out of range modes go to the nearest end: 7 becomes 3 and -2 becomes 0. The explicit
        // int16_t is needed because the bounds are int literals and the template type could not be
        // deduced.
        c->arrowMode = std::clamp<int16_t>(mode, 0, 3);
        Changed(control);
    }
}

void ArrowSetValue(WindowId control, int16_t value) {
    if (ControlState* c = ControlOfKind(control, {ControlKind::Arrow})) {
        c->arrowValue = value;
        Changed(control);
    }
}

void Beep() { hostsvc::Trace("beep"); }

// Null removes the step, and RunModal then treats the screen as absent. A new step replaces the
// previous one, also for a run already in progress.
void SetScreenModalStep(ModalStepFn step) { screenStep = step; }
void SetScriptActionHook(ScriptActionHook hook) { actionHook = hook; }

}  // namespace toolkit
