// Resource dialogs in the window model: a dialog built from its template with one control
// window per item, the typed operations on its controls, and the modal run. A control's state
// is the ControlState of its window; every change of it tells the model's observer
// (ModelChange::Control), so that a presenter shows it.
//
// Control notifications reach the dialog's event procedure as E_CONTROL events through the
// queue: data[0] the control id, data[1] word 3 of the control information (the double-click or
// focus-change flag), data[2] word 4 (focus gained). A click on a check or radio button only
// notifies: the dialog sets the check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/window_model.h"

namespace toolkit {

// Makes the dialog of the template `resourceId` (kind ModalDialog or ModelessDialog) over the
// parent (0 for none) with the event procedure and the application data (the dialog object),
// delivers E_CREATE and, for a modal dialog, runs it until it is gone. Answers the window (which
// may be gone already), or 0 when the template is missing or bad (the reason goes to stderr and
// LastDialogError) or the parent does not exist.
WindowId CreateResDialog(WindowType kind, int32_t resourceId, EventCallback procedure, void* appData,
                         WindowId parent);
const std::string& LastDialogError();
// Runs an open modeless dialog as a modal one runs (its script's next run of the id, else the
// screen until it closes) and comes back with it still open when the script ends, or at once when
// nothing can answer it.
void RunModeless(WindowId dialog, int32_t resourceId);
// The toolkit's kind of a window (the WindowType as a number), -1 for an unknown window.
int16_t GetWindowType(WindowId window);
// The control window of the id in the dialog, 0 when it has none.
WindowId GetControlWindow(WindowId dialog, int16_t controlId);
// The id of the dialog's default push button: the one of style kDefaultPushStyle, else OK when
// the dialog has it; 0 for none (or no dialog).
int16_t DefaultButton(WindowId dialog);
// The control state of a control window, null for any other window.
ControlState* ControlOf(WindowId control);
// A control made in a window of the engine (not from a template): its window, 0 when the parent
// does not exist.
WindowId CreateControl(ControlKind kind, const WinRect& rect, const std::string& title, WindowId parent,
                       int16_t controlId);
// Queues a control notification of the control for its dialog (or window).
void NotifyControl(WindowId control, int16_t word3, int16_t word4);

// Buttons. A window of a class gets the set-check message (its check state is its own).
inline constexpr uint16_t kSetCheckMessage = 0x0401;
void CheckBox(WindowId control, int16_t state);
// Edit fields and editable combos: the text limit and the selection (start == end: the caret;
// bounds are cut to the text).
void SetTextLimit(WindowId control, int32_t limit);
void SelectItemText(WindowId control, int32_t start, int32_t end);

// Lists. Indices from 0; -1 adds at the end. Each answers -1 for a control that is not a list or
// an index out of range.
int32_t ListAdd(WindowId control, const std::string& text, int32_t index);
int32_t ListDelete(WindowId control, int32_t index);
void ListClear(WindowId control);
// Copies at most size - 1 bytes of the item and a NUL; false (empty buffer) out of range.
bool ListGetElt(WindowId control, int32_t index, char* buffer, int32_t size);
int32_t ListCountAll(WindowId control);
int32_t ListCountSel(WindowId control);
int32_t ListGetSelIndex(WindowId control);  // the first selected item, -1 for none
bool ListIsSel(WindowId control, int32_t index);
// Selects or deselects the item; index -1: every item.
void ListSetSel(WindowId control, int32_t index, bool flag);
void ListSetRedraw(WindowId control, bool flag);
void ListSetHorizontalExtent(WindowId control, int32_t extent);

// Combos (drop-down lists and editable combos). Insert answers the index, -1 when it fails.
int32_t ComboInsert(WindowId control, const std::string& text, int32_t index);
int32_t ComboDelete(WindowId control, int32_t index);  // the count left, -1 out of range
void ComboReset(WindowId control);
// The item's text into the string; its length, -1 out of range.
int32_t ComboGetItem(WindowId control, int32_t index, std::string* text);
int32_t ComboCount(WindowId control);
int32_t ComboGetSel(WindowId control);
// Selects the item (-1: none) and shows its text in an editable combo; answers -1 for an index
// out of range (the selection is then none).
int32_t ComboSetSel(WindowId control, int32_t index);
void ComboSetRedraw(WindowId control, bool flag);

// The host's arrow button: mode 0 to 3, the usable value.
void ArrowSetMode(WindowId control, int16_t mode);
void ArrowSetValue(WindowId control, int16_t value);

// The toolkit's beep (traced as "beep").
void Beep();

// A user of modal dialogs beside the scripted one: the presenter's step runs the screen for a
// while (answers false when it has nothing to show). Without a script and a screen a modal dialog
// is closed at once and its id noted as unanswered.
using ModalStepFn = bool (*)(WindowId dialog);
void SetScreenModalStep(ModalStepFn step);
// Called before each action of a scripted run with the number of actions left (0 once the run
// has ended with the dialog still open): the stand-in host shows and photographs the dialog there.
using ScriptActionHook = void (*)(WindowId dialog, size_t remaining);
void SetScriptActionHook(ScriptActionHook hook);

}  // namespace toolkit
