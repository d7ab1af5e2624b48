// The label list editor.
#include "dialogs/label_list_editor_internal.h"

#include <new>

#include "platform/toolkit/resource_strings.h"

namespace dialogs {

namespace {

constexpr int16_t kUnnamedText = 7044;
constexpr int16_t kFieldLimit = 20;

}  // namespace

std::string LabelLine(const std::string& label) {
    return label.empty() ? toolkit::ResStringText(kUnnamedText) : label;
}

LabelListEditor::LabelListEditor(controls::Dialog* dialog, int16_t listId, int16_t fieldId, int16_t buttonId,
                                 std::vector<std::string>* labels)
    : dialog_(dialog), listId_(listId), fieldId_(fieldId), buttonId_(buttonId), labels_(labels) {}

// The order matters: the first line must be selected before ShowSelected runs, because
// ShowSelected takes the label to show from the list's selection.
bool LabelListEditor::Make() {
    list_.reset(new (std::nothrow) controls::ListBoxControl(dialog_, listId_));
    field_.reset(new (std::nothrow) controls::EditField(dialog_, fieldId_, kFieldLimit, 0));
    if (!list_ || !list_->IsMade() || !field_ || !field_->IsMade()) return false;
    for (const std::string& label : *labels_) list_->AddItem(LabelLine(label));
    if (!labels_->empty()) list_->SetSelection(0, 1);
    ShowSelected();
    return true;
}

// Typing that was not stored is dropped here, as the field is refilled from the stored label and
// the pending mark is cleared.
void LabelListEditor::ShowSelected() {
    dialog_->EnableControl(buttonId_, 0);
    pending_ = 0;
    const int16_t line = list_->FirstSelected();
    // Without a valid selection, as with an empty label list, the field is emptied.
    field_->SetText(line >= 0 && static_cast<size_t>(line) < labels_->size() ? (*labels_)[line] : "");
}

// The list line doubles as the index into the caller's vector, so the store reaches the caller at
// once and has no undo here.
void LabelListEditor::Change() {
    const int16_t line = list_->FirstSelected();
    if (line < 0 || static_cast<size_t>(line) >= labels_->size()) return;
    const std::string text = field_->Text().substr(0, kEditedLabelMax);
    (*labels_)[line] = text;
    // The line is replaced by deleting and inserting at the same index, which keeps lines and
    // labels aligned. The new line must be selected again, or the next change would find no label
    // to store into.
    list_->DeleteItem(line);
    list_->InsertItem(LabelLine(text), line);
    list_->SetSelection(line, 1);
    dialog_->EnableControl(buttonId_, 0);
    pending_ = 0;
}

bool LabelListEditor::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (id == fieldId_) {
        // Other notifications of the field are answered as handled but do not mark an edit.
        if (!message.IsTextChange()) return true;
        dialog_->EnableControl(buttonId_, 1);
        pending_ = 1;
        return true;
    }
    if (id == listId_) {
        ShowSelected();
        return true;
    }
    if (id == buttonId_) {
        Change();
        return true;
    }
    return false;
}

// Afterwards OnControl must not get list or button messages until Make has run again, since both
// paths use the controls freed here.
void LabelListEditor::Delete() {
    list_.reset();
    field_.reset();
}

}  // namespace dialogs
