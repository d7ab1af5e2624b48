// What a user does in a resource dialog, and the scripted user who does it headless. The same
// actions serve the presenter's widgets and the scripts; each queues the notification a real
// control would send. An action on a missing, disabled or hidden control (or in a disabled
// dialog) does nothing and answers why: "dialog 7182: control 305 is missing".
//
// A script holds one run of actions per modal run of a dialog, taken by resource id each time a
// dialog of that id runs modally (a sub-dialog takes its own run while its parent's waits). Its
// file form:
//   DIALOG 7182          the actions of the next modal run of 7182 follow
//   type 300 "41"        replaces the text of an edit field (or editable combo)
//   click 1              presses a button (or notifies any control)
//   dblclick 110         double-clicks a list
//   select 120 2 [3...]  selects list items (the rest deselected) or a combo's item
//   focus 300            moves the focus to the control
//   menu 901             chooses the entry of the dialog's system menu (fails when it is greyed)
//   close                the close box
//   escape               the Escape key (the dialog's Cancel)
//   enter                the Enter key (the dialog's default button)
// Blank lines and lines that begin with "#" are skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit/window_model.h"

namespace toolkit {

std::string UserType(WindowId dialog, int16_t control, const std::string& text);
std::string UserClick(WindowId dialog, int16_t control);
std::string UserDoubleClick(WindowId dialog, int16_t control);
std::string UserSelect(WindowId dialog, int16_t control, const std::vector<int32_t>& items);
std::string UserFocus(WindowId dialog, int16_t control);
std::string UserClose(WindowId dialog);
std::string UserChooseMenu(WindowId dialog, int32_t entry);
// The keys every dialog knows. Escape is Cancel: control 2 as clicked, or its notification all
// the same when the dialog has no control 2 (as the window system sends it). Enter clicks the
// default push button (DefaultButton). Each answers why it did nothing, as a click does.
std::string UserEscape(WindowId dialog);
std::string UserEnter(WindowId dialog);

struct UserAction {
    enum class Verb { Type, Click, DoubleClick, Select, Focus, Close, Menu, Escape, Enter };
    Verb verb = Verb::Click;
    int16_t control = 0;  // the system menu entry for Menu
    std::string text;
    std::vector<int32_t> items;
};

// Queues one run of actions for the next modal run of the id.
void ScriptDialog(int32_t resourceId, std::vector<UserAction> actions);
// The bounds of a script: its size in bytes and the length of one line.
inline constexpr size_t kMaxScriptBytes = 4 << 20;
inline constexpr size_t kMaxScriptLine = 4096;
// Parses a script file's text and queues its runs; false (nothing queued) with "line N: ..." in
// `error` when a line does not parse or is longer than kMaxScriptLine, or with why when the
// text is larger than kMaxScriptBytes.
bool LoadDialogScript(const std::string& text, std::string* error);
// Takes the next run of the id; false when none is queued.
bool TakeScriptRun(int32_t resourceId, std::vector<UserAction>* actions);
// Does one action of a run in the dialog; answers "" or why it failed.
std::string DoUserAction(WindowId dialog, const UserAction& action);
// Failures of the scripted user (an action that failed, a run that ended with its dialog open,
// runs never taken are not failures); each is also printed to stderr.
void NoteScriptFailure(const std::string& failure);
const std::vector<std::string>& ScriptFailures();
// Runs queued but never taken.
int32_t PendingScriptRuns();
void ClearDialogScripts();

}  // namespace toolkit
