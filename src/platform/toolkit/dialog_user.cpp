// The user's actions in resource dialogs and the scripted user.
#include "platform/toolkit/dialog_user.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>

#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/system_menu.h"
#include "platform/toolkit/window_class.h"

namespace toolkit {

namespace {

// Carries out a user's actions on dialogs held in the window model, and stores scripts of such
// actions for later modal runs. Each action first checks that its target can be used, then changes
// the control's state where needed and sends the notification or event; it answers "" on success
// or the reason it did nothing. LoadDialogScript turns text into runs queued by resource id,
// TakeScriptRun hands them out oldest first, and DoUserAction maps one stored action to its
// function. Scripts, failures and the focus record are shared without a lock until
// ClearDialogScripts empties them.
std::map<int32_t, std::deque<std::vector<UserAction>>> scripts;
std::vector<std::string> failures;
// Written only by UserFocus for ordinary controls; windows of a class take the focus through
// SetFocus and are not recorded here.
std::map<WindowId, int16_t> focused;  // the control with the focus, by dialog

std::string Where(WindowId dialog, int16_t control) {
    const WindowState* d = FindWindow(dialog);
    std::string s = "dialog " + std::to_string(d ? d->resourceId : 0);
    // Control 0 stands for the dialog itself, so only "dialog 7182" is written.
    if (control) s += ": control " + std::to_string(control);
    return s;
}

// The control window the user can act on, or why not.
std::string Usable(WindowId dialog, int16_t control, WindowId* window) {
    const WindowState* d = FindWindow(dialog);
    if (!d) return "the dialog is not open";
    if (!d->enabled) return Where(dialog, 0) + " is disabled";
    *window = GetControlWindow(dialog, control);
    const WindowState* c = FindWindow(*window);
    if (!c) return Where(dialog, control) + " is missing";
    if (!c->enabled) return Where(dialog, control) + " is disabled";
    if (!c->visible) return Where(dialog, control) + " is hidden";
    const ControlState* state = ControlOf(*window);
    // An arrow button with value 0 counts as unusable even when its window is enabled and visible.
    if (state && state->kind == ControlKind::Arrow && state->arrowValue == 0)
        return Where(dialog, control) + " is not usable";
    return "";
}

bool IsEditable(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::EditCombo; }

bool ParseNumber(const std::string& word, int32_t low, int32_t high, int32_t* value) {
    // Six characters are enough for the largest bound used here, 65535, and keep strtol well
    // inside its range.
    if (word.empty() || word.size() > 6) return false;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0' || v < low || v > high) return false;
    *value = static_cast<int32_t>(v);
    return true;
}

// The quoted text of a type line (\" for a quote inside); false when it is not quoted.
bool QuotedRest(const std::string& rest, std::string* text) {
    // The text runs from the first quote to the last, so inner quotes need no search of their own.
    // A lone quote makes both positions equal and is refused.
    const size_t open = rest.find('"');
    const size_t close = rest.rfind('"');
    if (open == std::string::npos || close == open) return false;
    // Only blanks may stand outside the quotes; a '\r' is let through at the end for files with
    // CRLF line ends.
    if (rest.find_first_not_of(" \t") != open || rest.find_first_not_of(" \t\r", close + 1) != std::string::npos)
        return false;
    text->clear();
    for (size_t i = open + 1; i < close; ++i) {
        if (rest[i] == '\\' && i + 1 < close && rest[i + 1] == '"') ++i;
        text->push_back(rest[i]);
    }
    return true;
}

std::string ParseAction(const std::string& verb, std::istringstream& in, const std::string& line, UserAction* a) {
    std::string word;
    if (verb == "close" || verb == "escape" || verb == "enter") {
        a->verb = verb == "close"    ? UserAction::Verb::Close
                  : verb == "escape" ? UserAction::Verb::Escape
                                     : UserAction::Verb::Enter;
        // Reading one more word must fail here, or the line has something after its verb.
        return in >> word ? "too many words" : "";
    }
    int32_t id = 0;
    if (!(in >> word) || !ParseNumber(word, 1, 32767, &id)) return "a control id is missing";
    // For "menu" this holds the system menu entry, which DoUserAction passes to UserChooseMenu.
    a->control = static_cast<int16_t>(id);
    if (verb == "click") {
        a->verb = UserAction::Verb::Click;
    } else if (verb == "dblclick") {
        a->verb = UserAction::Verb::DoubleClick;
    } else if (verb == "focus") {
        a->verb = UserAction::Verb::Focus;
    } else if (verb == "menu") {
        a->verb = UserAction::Verb::Menu;
    } else if (verb == "type") {
        a->verb = UserAction::Verb::Type;
        std::string rest;
        // Takes the rest of the line raw, because reading by words would lose the blanks inside
        // the quotes.
        std::getline(in, rest);
        if (!QuotedRest(rest, &a->text)) return "type takes a \"quoted\" text";
        (void)line;
        return "";
    } else if (verb == "select") {
        a->verb = UserAction::Verb::Select;
        int32_t item = 0;
        while (in >> word) {
            // Only the number's form and range can be judged now; UserSelect checks it against the
            // control's items when the action is done.
            if (!ParseNumber(word, 0, 32767, &item)) return "bad item '" + word + "'";
            a->items.push_back(item);
        }
        if (a->items.empty()) return "select takes one item at least";
        return "";
    } else {
        return "unknown verb '" + verb + "'";
    }
    // Click, dblclick, focus and menu come here; type and select have already used up their line
    // and returned.
    if (in >> word) return "too many words";
    return "";
}

}  // namespace

std::string UserType(WindowId dialog, int16_t control, const std::string& text) {
    WindowId w = 0;
    if (std::string why = Usable(dialog, control, &w); !why.empty()) return why;
    ControlState* c = ControlOf(w);
    if (!IsEditable(c->kind)) return Where(dialog, control) + " takes no text";
    std::string typed = text;
    // With a limit of 5, "abcdefg" becomes "abcde". The limit counts bytes, and 0 means none.
    if (c->textLimit > 0 && typed.size() > static_cast<size_t>(c->textLimit)) typed.resize(c->textLimit);
    SetWindowTitle(w, typed);
    const int32_t n = static_cast<int32_t>(typed.size());
    // The caret goes to the end of the new text. Text and caret are both set before the
    // notifications, so whoever receives them reads the new state.
    c->selStart = c->selEnd = n;
    NotifyModel(w, ModelChange::Control);
    NotifyControl(w, 0, 0);
    return "";
}

std::string UserClick(WindowId dialog, int16_t control) {
    WindowId w = 0;
    if (std::string why = Usable(dialog, control, &w); !why.empty()) return why;
    // A window of a class gets mouse messages, from which its own code decides what a click means,
    // instead of a ready-made notification.
    if (IsClassWindow(w)) {
        // A window of a class: the left button pressed and released at its centre.
        const WinRect r = GetClientRect(w);
        UserMouse(w, WM_LBUTTONDOWN, r.Width() / 2, r.Height() / 2);
        UserMouse(w, WM_LBUTTONUP, r.Width() / 2, r.Height() / 2);
        return "";
    }
    NotifyControl(w, 0, 0);
    return "";
}

std::string UserDoubleClick(WindowId dialog, int16_t control) {
    WindowId w = 0;
    if (std::string why = Usable(dialog, control, &w); !why.empty()) return why;
    // The 1 tells a double click from the 0 that a plain click sends.
    NotifyControl(w, 1, 0);
    return "";
}

std::string UserSelect(WindowId dialog, int16_t control, const std::vector<int32_t>& items) {
    WindowId w = 0;
    if (std::string why = Usable(dialog, control, &w); !why.empty()) return why;
    ControlState* c = ControlOf(w);
    const int32_t n = static_cast<int32_t>(c->items.size());
    // All indexes are checked before anything changes, so one bad index leaves the old selection
    // whole.
    for (int32_t i : items)
        if (i < 0 || i >= n) return Where(dialog, control) + " has no item " + std::to_string(i);
    if (c->kind == ControlKind::List) {
        // Clears the whole list first, because the calls below only add: items 2 and 3 end up as
        // the only ones selected.
        ListSetSel(w, -1, false);
        for (int32_t i : items) ListSetSel(w, i, true);
    } else if (c->kind == ControlKind::Combo || c->kind == ControlKind::EditCombo) {
        if (items.size() != 1) return Where(dialog, control) + " takes one item";
        ComboSetSel(w, items[0]);
    } else {
        return Where(dialog, control) + " has no items";
    }
    // One notification goes out for the whole choice, after the selection is complete.
    NotifyControl(w, 0, 0);
    return "";
}

std::string UserFocus(WindowId dialog, int16_t control) {
    WindowId w = 0;
    if (std::string why = Usable(dialog, control, &w); !why.empty()) return why;
    if (IsClassWindow(w)) {
        // A window of a class takes the focus itself.
        SetFocus(w);
        return "";
    }
    const auto old = focused.find(dialog);
    // Focusing the control that already has the focus sends nothing.
    if (old != focused.end() && old->second == control) return "";
    // The old control hears that it lost the focus (1, 0) before the new one hears that it gained
    // it (1, 1). An old control that no longer exists is passed over.
    if (old != focused.end())
        if (WindowId was = GetControlWindow(dialog, old->second)) NotifyControl(was, 1, 0);
    focused[dialog] = control;
    NotifyControl(w, 1, 1);
    return "";
}

std::string UserClose(WindowId dialog) {
    if (!WindowExists(dialog)) return "the dialog is not open";
    // The close is only queued, so the dialog can still be open when this returns.
    Event e;
    e.type = E_CLOSE;
    QueueEvent(dialog, e);
    return "";
}

std::string UserEscape(WindowId dialog) {
    const WindowState* d = FindWindow(dialog);
    if (!d) return "the dialog is not open";
    // When control 2 exists it is clicked under the usual checks, so a disabled or hidden one
    // answers with its reason and no event is queued.
    if (GetControlWindow(dialog, kCancelButton)) return UserClick(dialog, kCancelButton);
    // UserClick makes this check on the other path; here it has to be done directly.
    if (!d->enabled) return Where(dialog, 0) + " is disabled";
    Event e;
    e.type = E_CONTROL;
    // Carries the id of the absent Cancel button, so the dialog is told of control 2 all the same.
    e.data[0] = kCancelButton;
    QueueEvent(dialog, e);
    return "";
}

std::string UserEnter(WindowId dialog) {
    if (!WindowExists(dialog)) return "the dialog is not open";
    const int16_t button = DefaultButton(dialog);
    if (button == 0) return Where(dialog, 0) + " has no default button";
    return UserClick(dialog, button);
}

std::string UserChooseMenu(WindowId dialog, int32_t entry) {
    const WindowState* d = FindWindow(dialog);
    if (!d) return "the dialog is not open";
    if (!d->enabled) return Where(dialog, 0) + " is disabled";
    // Both a missing and a greyed entry are refused before the dialog is notified.
    const MenuItem* item = FindSystemMenuItem(dialog, entry);
    if (!item) return Where(dialog, 0) + ": the system menu has no entry " + std::to_string(entry);
    if (!item->enabled) return Where(dialog, 0) + ": system menu entry " + std::to_string(entry) + " is greyed";
    NotifyMenuChoice(dialog, entry);
    return "";
}

std::string DoUserAction(WindowId dialog, const UserAction& a) {
    switch (a.verb) {
        case UserAction::Verb::Type: return UserType(dialog, a.control, a.text);
        case UserAction::Verb::Click: return UserClick(dialog, a.control);
        case UserAction::Verb::DoubleClick: return UserDoubleClick(dialog, a.control);
        case UserAction::Verb::Select: return UserSelect(dialog, a.control, a.items);
        case UserAction::Verb::Focus: return UserFocus(dialog, a.control);
        case UserAction::Verb::Close: return UserClose(dialog);
        case UserAction::Verb::Menu: return UserChooseMenu(dialog, a.control);
        case UserAction::Verb::Escape: return UserEscape(dialog);
        case UserAction::Verb::Enter: return UserEnter(dialog);
    }
    return "";
}

// Runs of one id line up in the order they were added, one for each modal run.
void ScriptDialog(int32_t resourceId, std::vector<UserAction> actions) { scripts[resourceId].push_back(std::move(actions)); }

bool LoadDialogScript(const std::string& text, std::string* error) {
    // Runs are gathered here and queued only after the last line has parsed, so a bad line leaves
    // the existing scripts unchanged.
    std::vector<std::pair<int32_t, std::vector<UserAction>>> runs;
    std::istringstream file(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + what;
        return false;
    };
    // Tested before any line is read, so the message has no line number. The shift turns bytes
    // into megabytes: 4194304 gives 4.
    if (text.size() > kMaxScriptBytes) {
        if (error) *error = "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
        return false;
    }
    while (std::getline(file, line)) {
        ++lineNo;
        if (line.size() > kMaxScriptLine)
            return fail("longer than " + std::to_string(kMaxScriptLine) + " characters");
        std::istringstream in(line);
        std::string verb;
        // A blank line yields no verb and is skipped, though it still counts in the line number.
        if (!(in >> verb) || verb[0] == '#') continue;
        if (verb == "DIALOG") {
            std::string word;
            int32_t id = 0;
            if (!(in >> word) || !ParseNumber(word, 1, 65535, &id) || (in >> word)) return fail("DIALOG takes a resource id");
            // The run starts empty, and a DIALOG line with no actions after it is still queued as
            // a run.
            runs.push_back({id, {}});
            continue;
        }
        if (runs.empty()) return fail("an action before the first DIALOG line");
        UserAction a;
        if (const std::string what = ParseAction(verb, in, line, &a); !what.empty()) return fail(what);
        // An action belongs to the nearest DIALOG line above it.
        runs.back().second.push_back(a);
    }
    for (auto& [id, actions] : runs) ScriptDialog(id, std::move(actions));
    return true;
}

bool TakeScriptRun(int32_t resourceId, std::vector<UserAction>* actions) {
    auto it = scripts.find(resourceId);
    // A queue stays in the map after its last run is taken, so an empty one has to be treated like
    // a missing one.
    if (it == scripts.end() || it->second.empty()) return false;
    *actions = std::move(it->second.front());
    it->second.pop_front();
    return true;
}

void NoteScriptFailure(const std::string& failure) {
    failures.push_back(failure);
    std::fprintf(stderr, "scripted user: %s\n", failure.c_str());
}

const std::vector<std::string>& ScriptFailures() { return failures; }

int32_t PendingScriptRuns() {
    int32_t n = 0;
    // Used-up queues remain in the map but add 0.
    for (const auto& [id, runs] : scripts) n += static_cast<int32_t>(runs.size());
    return n;
}

void ClearDialogScripts() {
    scripts.clear();
    failures.clear();
    // Clearing the focus record too means the next UserFocus in a dialog notifies no earlier
    // control.
    focused.clear();
}

}  // namespace toolkit
