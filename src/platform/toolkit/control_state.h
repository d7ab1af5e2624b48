// The state of one control of a resource dialog, kept in the window model beside the control's
// window (its text is the window's title, its enabled and visible flags the window's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

// The toolkit's control kinds.
enum class ControlKind : int16_t {
    Push = 10,
    Radio = 11,
    Check = 12,
    Edit = 15,
    Text = 16,
    List = 17,
    Combo = 18,      // a drop-down list
    EditCombo = 19,  // a combo box with an edit field
    Arrow = 20,      // the host's arrow button
    Custom = 30,     // a window of a registered class (its template kind is the class name)
};

// The template keyword of a kind ("push", "radio", ...) and back; false for an unknown word.
const char* ControlKindName(ControlKind kind);
bool ControlKindFromName(const std::string& name, ControlKind* kind);

struct ControlState {
    ControlKind kind = ControlKind::Push;
    int16_t controlId = 0;
    bool group = false, tabStop = false;
    int32_t style = 0;             // the template's creation style
    int16_t check = 0;             // check and radio buttons
    int32_t textLimit = 0;         // edit fields and editable combos (0: none)
    int32_t selStart = 0, selEnd = 0;  // the edit text's selection; start == end is the caret
    std::vector<std::string> items;    // list and combo items
    std::vector<bool> selected;        // list items' selection
    int32_t selection = -1;            // a combo's selected item
    int32_t horizontalExtent = 0;      // a list's horizontal scroll range
    bool redraw = true;                // lists and combos: off while they are refilled
    int16_t arrowMode = 0, arrowValue = 0;  // the arrow button
};

}  // namespace toolkit
