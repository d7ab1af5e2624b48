// The spacing dialogs.
#include "dialogs/spacing_dialogs.h"

#include <new>

#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// The three spacing fields have the consecutive ids 100, 101 and 102, and id minus kFirstField is
// the index into both values_ and fields_.
constexpr int16_t kFirstField = 100, kGroupLabel = 103, kGroupUnit = 104, kHistField = 200;
constexpr int16_t kFieldLimit = 20;
constexpr int16_t kEmptyMessage = 7171, kMarginMessage = 7113, kInterBarMessage = 7114, kInterGroupMessage = 7115;

// Shows the message and selects the field; answers false.
bool Refuse(int16_t message, controls::EditField& field) {
    // The field is selected after the message so that the user can type over the refused value.
    // Callers cast the result to void because they only need to leave OnOk.
    toolkit::ManagerMessageBox(message, 0, nullptr);
    field.SelectText();
    return false;
}

}  // namespace

SpacingDialog::SpacingDialog(toolkit::WindowBase* parent, int16_t barMargin, int16_t interBar, int16_t interGroup,
                             int16_t interGroupEnabled)
    : Dialog(kSpacingResource, 1, parent), values_{barMargin, interBar, interGroup}, interGroupEnabled_(interGroupEnabled) {}

SpacingDialog::~SpacingDialog() = default;

void SpacingDialog::OnCreate() {
    for (int i = 0; i < 3; ++i) {
        fields_[i].reset(new (std::nothrow)
                             controls::EditField(this, static_cast<int16_t>(kFirstField + i), kFieldLimit, 0));
        if (!fields_[i] || !fields_[i]->IsMade()) return Abort();
    }
    // Filled in a second loop, once all three fields exist, so a failed creation aborts before any
    // value is shown.
    for (int i = 0; i < 3; ++i) fields_[i]->SetInt(values_[i]);
    const int16_t on = interGroupEnabled_ ? 1 : 0;
    // Disabling affects only the controls. The group value is still filled in and still checked by
    // OnOk, so the caller has to pass one from 0 to 100 even when groups do not apply.
    for (int16_t id : {static_cast<int16_t>(kFirstField + 2), kGroupLabel, kGroupUnit}) EnableControl(id, on);
}

void SpacingDialog::OnControl(toolkit::EventMessage& message) {
    const int i = message.Id() - kFirstField;
    // The index is checked before it is used: id 101 gives 1, while an id such as 104 gives 4 and
    // is ignored.
    if (i < 0 || i >= 3 || !fields_[i] || !message.IsTextChange()) return;
    fields_[i]->FilterInt(values_[i], 0);
    fields_[i]->GetInt(&values_[i]);
}

void SpacingDialog::OnOk() {
    // Emptiness is tested for all fields before any range, because the range tests use values_,
    // the numbers last read in OnControl, and not the fields' text.
    for (auto& f : fields_)
        if (f->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
            return;
        }
    const auto& v = values_;
    // The margin must stay below 100, so 99 passes and 100 is refused, whereas the two spaces
    // below accept 100.
    if (v[0] < 0 || v[0] >= 100) return (void)Refuse(kMarginMessage, *fields_[0]);
    if (v[1] < 0 || v[1] > 100) return (void)Refuse(kInterBarMessage, *fields_[1]);
    if (v[2] < 0 || v[2] > 100) return (void)Refuse(kInterGroupMessage, *fields_[2]);
    EndDialog(1);
}

void SpacingDialog::OnDestroy() {
    for (auto& f : fields_) f.reset();
}

HistSpacingDialog::HistSpacingDialog(toolkit::WindowBase* parent, int16_t value)
    : Dialog(kHistSpacingResource, 1, parent), value_(value) {}

HistSpacingDialog::~HistSpacingDialog() = default;

void HistSpacingDialog::OnCreate() {
    field_.reset(new (std::nothrow) controls::EditField(this, kHistField, kFieldLimit, 0));
    if (!field_ || !field_->IsMade()) return Abort();
    field_->SetInt(value_);
}

void HistSpacingDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() != kHistField || !field_ || !message.IsTextChange()) return;
    field_->FilterInt(value_, 0);
    field_->GetInt(&value_);
}

void HistSpacingDialog::OnOk() {
    if (field_->IsEmpty(1)) {
        toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
        return;
    }
    // The same range as the bar margin in the other dialog, 0 to 99, and the same message.
    if (value_ < 0 || value_ > 99) return (void)Refuse(kMarginMessage, *field_);
    EndDialog(1);
}

void HistSpacingDialog::OnDestroy() { field_.reset(); }

}  // namespace dialogs
