// The axis dialog base.
#include "dialogs/axis_dialog_base_internal.h"

#include <cstring>
#include <new>

#include "platform/toolkit/event_message.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

// Holds what the axis dialogs share: a derived dialog passes a table of control ids, and the base
// builds, fills, tracks and frees the controls whose id is not 0. Changes to the boxes, the list
// and the two number fields reach the members as they happen, while the title is read from its
// field only in OnOk. The getters return members, so they do not depend on the controls. A derived
// OnCreate should call the base first and go on only if Created() is true.
void ShowFieldMessage(int16_t id, controls::EditField* select) {
    toolkit::ManagerMessageBox(id, 0, nullptr);
    if (select) select->SelectText();
}

namespace {

// Parallel to ids_.flags: the box at index 4 stands for bit 16.
constexpr int16_t kFlagBits[5] = {1, 2, 4, 8, 16};
constexpr int16_t kLabelsBit = 16;

}  // namespace

AxisDialogBase::AxisDialogBase(toolkit::WindowBase* parent, int16_t resourceId, const AxisDialogIds& ids,
                               int16_t mainFlag, const char* title, int16_t justify, float firstValue,
                               float secondValue, int16_t flags, int16_t axisKind)
    : Dialog(resourceId, 1, parent),
      mainFlag_(mainFlag),
      firstValue_(firstValue),
      secondValue_(secondValue),
      justify_(justify),
      flags_(flags),
      ids_(ids),
      axisKind_(axisKind) {
    // strncpy writes no terminator when the title has 72 characters or more, so the last byte is
    // set separately.
    if (title) std::strncpy(title_, title, kAxisTitleMax);
    title_[kAxisTitleMax] = '\0';
}

AxisDialogBase::~AxisDialogBase() { DeleteControls(); }

// Runs from OnDestroy and again from the destructor. Setting the pointers to null makes the second
// run harmless.
void AxisDialogBase::DeleteControls() {
    delete titleField_;
    delete justifyList_;
    delete firstField_;
    delete secondField_;
    titleField_ = nullptr;
    justifyList_ = nullptr;
    firstField_ = secondField_ = nullptr;
}

void AxisDialogBase::OnCreate() {
    if (ids_.title) {
        titleField_ = new (std::nothrow) controls::EditField(this, ids_.title, kAxisTitleMax, 0);
        if (!IsMadeControl(titleField_)) return Abort();
        titleField_->SetText(title_);
    }
    if (ids_.justify) {
        if (axisKind_)
            justifyList_ = new (std::nothrow) controls::FixedChoiceCombo7082(this, ids_.justify, justify_);
        else
            justifyList_ = new (std::nothrow) controls::FixedChoiceCombo7214(this, ids_.justify, justify_);
        if (!IsMadeControl(justifyList_)) return Abort();
    }
    // Pairs each id with the address of its member pointer, so one loop serves both fields and a
    // field that fails the check below still belongs to the dialog and is freed later.
    const struct {
        int16_t id;
        controls::EditField** field;
        float value;
    } values[] = {{ids_.firstValue, &firstField_, firstValue_}, {ids_.secondValue, &secondField_, secondValue_}};
    for (const auto& v : values) {
        if (!v.id) continue;
        *v.field = new (std::nothrow) controls::EditField(this, v.id, kAxisFieldLimit, 0);
        if (!IsMadeControl(*v.field)) return Abort();
        (*v.field)->SetFloat(v.value);
    }
    created_ = 1;
    if (ids_.mainFlag) {
        // With a nonzero axis kind the box is shown unchecked, but mainFlag_ is not changed and
        // MainFlag() still returns the value passed in.
        CheckControl(ids_.mainFlag, mainFlag_ && axisKind_ == 0 ? 1 : 0);
        EnableControl(ids_.mainFlag, axisKind_ == 0 ? 1 : 0);
    }
    for (int i = 0; i < 5; ++i) {
        if (!ids_.flags[i]) continue;
        CheckControl(ids_.flags[i], HasFlag(kFlagBits[i]));
        if (kFlagBits[i] == kLabelsBit && ids_.labelsButton) EnableControl(ids_.labelsButton, HasFlag(kLabelsBit));
    }
}

void AxisDialogBase::OnOk() {
    if (titleField_) titleField_->GetText(title_, sizeof title_);
    if (firstField_) firstField_->GetFloat(&firstValue_);
    if (secondField_) secondField_->GetFloat(&secondValue_);
}

void AxisDialogBase::OnDestroy() { DeleteControls(); }

void AxisDialogBase::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    // Absent controls have id 0 in ids_, so a message with id 0 would match one of them and could,
    // for example, toggle mainFlag_.
    if (id == 0) return;
    if (id == ids_.mainFlag) {
        mainFlag_ = mainFlag_ ? 0 : 1;
        CheckControl(id, mainFlag_);
        return;
    }
    if (id == ids_.justify) {
        if (justifyList_) justify_ = justifyList_->Value();
        return;
    }
    for (int i = 0; i < 5; ++i) {
        if (id != ids_.flags[i]) continue;
        // XOR flips this bit alone: flags 17 and a click on the bit-16 box give 1, and the labels
        // button is then disabled.
        flags_ = static_cast<int16_t>(flags_ ^ kFlagBits[i]);
        CheckControl(id, HasFlag(kFlagBits[i]));
        if (kFlagBits[i] == kLabelsBit && ids_.labelsButton) EnableControl(ids_.labelsButton, HasFlag(kLabelsBit));
        return;
    }
    if (id == ids_.firstValue && firstField_ && message.IsTextChange()) {
        // The filter is given the value from before this edit, so it has to run before GetFloat
        // overwrites firstValue_.
        firstField_->FilterFloat(firstValue_, 1);
        firstField_->GetFloat(&firstValue_);
    } else if (id == ids_.secondValue && secondField_ && message.IsTextChange()) {
        secondField_->FilterFloat(secondValue_, 1);
        secondField_->GetFloat(&secondValue_);
    }
}

}  // namespace dialogs
