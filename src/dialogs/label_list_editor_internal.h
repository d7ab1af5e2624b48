// A list of labels that a dialog edits through an edit field and a change button: the list shows
// each label (string 7044 for an empty one); choosing a line shows its label in the field; typing
// enables the button and marks an edit pending; the button stores the field's text (at most 21
// characters) into the label at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "platform/toolkit/event_message.h"

namespace dialogs {

inline constexpr size_t kEditedLabelMax = 21;

// The line of a label: the label, or string 7044 when it is empty.
std::string LabelLine(const std::string& label);

class LabelListEditor {
public:
    // The labels stay the caller's.
    LabelListEditor(controls::Dialog* dialog, int16_t listId, int16_t fieldId, int16_t buttonId,
                    std::vector<std::string>* labels);
    // Makes the list and the field, lists the labels and shows the first; false when a control
    // cannot be made.
    bool Make();
    // Answers true for the list's, the field's and the button's notifications.
    bool OnControl(toolkit::EventMessage& message);
    bool Pending() const { return pending_ != 0; }
    void Delete();

private:
    void ShowSelected();
    void Change();

    controls::Dialog* dialog_;
    int16_t listId_, fieldId_, buttonId_;
    std::vector<std::string>* labels_;
    int16_t pending_ = 0;
    std::unique_ptr<controls::ListBoxControl> list_;
    std::unique_ptr<controls::EditField> field_;
};

}  // namespace dialogs
