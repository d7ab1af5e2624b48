// Dialog templates: the layout of a resource dialog, one text file per resource id in the
// dialogs folder of the resources ("7182.txt"). Its lines:
//   DIALOG width height "title"
//   ITEM id kind left top right bottom flags style text
// kind is a control kind's keyword (push, radio, check, edit, text, list, combo, editcombo,
// arrow) or the name of a registered window class (it begins with a capital: "PatButton"); flags are the letters g (group), t (tab stop) and d (disabled), or "-" for none; style
// is a whole number; text is "quoted" (inner quotes as \") or #ID for a resource string. Blank
// lines and lines that begin with "#" are skipped. Rectangles are in pixels inside the dialog.
// The order of the items is the order of the keyboard focus (Tab goes to the next tab stop); a
// push button of style kDefaultPushStyle is the dialog's default button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit/control_state.h"
#include "platform/toolkit/window_model.h"

namespace toolkit {

struct DialogItem {
    int16_t id = 0;
    ControlKind kind = ControlKind::Push;
    WinRect rect;
    bool group = false, tabStop = false, disabled = false;
    int32_t style = 0;
    std::string text;       // the text as given (empty when it comes from a string id)
    int32_t stringId = 0;   // the resource string of the text, 0 for none
    std::string className;  // kind Custom: the window class
};

struct DialogTemplate {
    int32_t resourceId = 0;
    std::string title;
    int32_t width = 0, height = 0;
    std::vector<DialogItem> items;
    const DialogItem* Find(int16_t id) const;
};

inline constexpr size_t kDialogItemsMax = 256;
// The style of the push button that Enter presses; without one, OK (kOkButton) is the default.
inline constexpr int32_t kDefaultPushStyle = 1;
inline constexpr int16_t kOkButton = 1, kCancelButton = 2;

// The folder of the template files: set by the host (and tests); "" means the dialogs folder of
// DefaultResourceFolder().
void SetDialogTemplateFolder(const std::string& folder);
std::string DialogTemplateFolder();

// Reads the template of the id. False when the file is missing or bad: `error` then says which
// file, which line and what is wrong. A template needs a DIALOG line first, sizes from 1 to 4000,
// at least one item, at most kDialogItemsMax, ids that differ and rectangles inside the dialog.
bool LoadDialogTemplate(int32_t resourceId, DialogTemplate* out, std::string* error);
// Parses the text of a template file named `name` (for the messages).
bool ParseDialogTemplate(const std::string& text, const std::string& name, DialogTemplate* out, std::string* error);

}  // namespace toolkit
