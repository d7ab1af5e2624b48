// Dialog 7116.
#include "dialogs/number_format_dialog_internal.h"

#include <new>

#include "dialogs/axis_dialog_base_internal.h"
#include "dialogs/number_format_sample_internal.h"
#include "platform/toolkit/event_message.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Lets the user edit an axis's number format and shows a sample that follows the edits. The
// constructor copies the caller's format, OnCreate builds the controls from that copy, and
// OnControl writes changes straight back into it, redrawing the sample when a sampled value
// changes. The copy therefore holds edits whether or not the dialog is accepted, so a caller must
// look at the dialog's result before using Format(). OnOk closes the dialog with 1 once
// CheckNumberFormat passes.
constexpr int16_t kResourceId = 7116;
constexpr int16_t kDecimalsLabel = 200, kDecimals = 201, kLeading = 202, kTrailing = 203, kThousands = 204;
constexpr int16_t kSample = 205, kOrientLabel = 210, kOrientList = 211, kFactor = 212;
constexpr int16_t kFactorZeroMessage = 7126, kDecimalsMessage = 7127;
constexpr int16_t kCharTextMax = 26;

}  // namespace

// The checks stop at the first failure, so one message appears per attempt. Emptiness is tested on
// the fields, zero and size on the stored values. Missing fields fail without a message.
bool CheckNumberFormat(controls::EditField* factorField, controls::EditField* decimalsField, float scaleFactor,
                       int16_t decimals) {
    if (!factorField || !decimalsField) return false;
    for (controls::EditField* f : {factorField, decimalsField})
        if (f->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEmptyFieldMessage, 0, nullptr);
            return false;
        }
    if (scaleFactor == 0.0f) {
        toolkit::ManagerMessageBox(kFactorZeroMessage, 0, nullptr);
        factorField->SelectText();
        return false;
    }
    // 19 decimals pass and 20 are refused.
    if (decimals >= kDecimalsRefused) {
        toolkit::ManagerMessageBox(kDecimalsMessage, 0, nullptr);
        decimalsField->SelectText();
        return false;
    }
    return true;
}

NumberFormatDialog::NumberFormatDialog(controls::Dialog* parent, int16_t axis3d, int16_t axisKind, int16_t linear,
                                       const NumberFormat& format)
    : Dialog(kResourceId, 1, parent, OnDialogTag{}),
      orientationEnabled_(axis3d && axisKind == 0 ? 1 : 0),
      linear_(linear),
      format_(format) {
    // This depends on axis3d alone: a 3-D axis of another kind keeps the orientation it was given,
    // although its list is disabled.
    if (!axis3d) format_.orientation = 1;
}

NumberFormatDialog::~NumberFormatDialog() { DeleteControls(); }

// Runs from OnDestroy and again from the destructor. Setting the pointers to null makes the second
// run harmless, since deleting null does nothing.
void NumberFormatDialog::DeleteControls() {
    delete orientList_;
    delete sample_;
    delete factorField_;
    delete decimalsField_;
    delete leadingField_;
    delete trailingField_;
    orientList_ = nullptr;
    sample_ = nullptr;
    factorField_ = decimalsField_ = leadingField_ = trailingField_ = nullptr;
}

void NumberFormatDialog::OnCreate() {
    orientList_ = new (std::nothrow) controls::LabelOrientCombo(this, kOrientList, format_.orientation, 0);
    sample_ = new (std::nothrow) controls::Control(this, kSample);
    factorField_ = new (std::nothrow) controls::EditField(this, kFactor, kAxisFieldLimit, 0);
    decimalsField_ = new (std::nothrow) controls::EditField(this, kDecimals, 2, 0);
    leadingField_ = new (std::nothrow) controls::EditField(this, kLeading, 1, 0);
    trailingField_ = new (std::nothrow) controls::EditField(this, kTrailing, 1, 0);
    // All six controls are checked before the first is used. After a failure those already made
    // stay in the members, where DeleteControls finds them.
    if (!IsMadeControl(orientList_) || !IsMadeControl(sample_) || !IsMadeControl(factorField_) || !IsMadeControl(decimalsField_) ||
        !IsMadeControl(leadingField_) || !IsMadeControl(trailingField_))
        return Abort();
    CheckControl(kThousands, format_.thousandsSep == 1 ? 1 : 0);
    factorField_->SetFloat(format_.scaleFactor);
    decimalsField_->SetInt(format_.decimals);
    // A zero character means none and gives an empty field; a string built from it would hold one
    // NUL character.
    leadingField_->SetText(format_.leading ? std::string(1, format_.leading) : std::string());
    trailingField_->SetText(format_.trailing ? std::string(1, format_.trailing) : std::string());
    ShowSample();
    EnableControl(kOrientList, orientationEnabled_);
    EnableControl(kOrientLabel, orientationEnabled_);
    EnableControl(kDecimals, linear_);
    EnableControl(kDecimalsLabel, linear_);
}

void NumberFormatDialog::ShowSample() {
    if (sample_)
        sample_->SetText(NumberFormatSample(format_.thousandsSep, format_.decimals, format_.leading, format_.trailing));
}

void NumberFormatDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (id == kDecimals && decimalsField_ && message.IsTextChange()) {
        decimalsField_->FilterInt(format_.decimals, 0);
        // The value is read after the filter has run on the field, and the sample is drawn last so
        // that it shows the new count.
        decimalsField_->GetInt(&format_.decimals);
        ShowSample();
    } else if ((id == kLeading || id == kTrailing) && message.IsTextChange()) {
        controls::EditField* field = id == kLeading ? leadingField_ : trailingField_;
        char& stored = id == kLeading ? format_.leading : format_.trailing;
        if (!field) return;
        char text[kCharTextMax] = {};
        field->GetText(text, sizeof text);
        // An emptied field gives a zero character, which is stored as none. An unchanged first
        // character causes no redraw.
        if (text[0] != stored) {
            stored = text[0];
            ShowSample();
        }
    } else if (id == kThousands) {
        format_.thousandsSep = format_.thousandsSep ? 0 : 1;
        // The check mark is set from the stored value, which keeps box and format in step.
        CheckControl(kThousands, format_.thousandsSep);
        ShowSample();
    } else if (id == kOrientList && orientList_) {
        format_.orientation = orientList_->Value();
    } else if (id == kFactor && factorField_ && message.IsTextChange()) {
        // The scale factor is not part of the sample, so nothing is redrawn here.
        factorField_->FilterFloat(format_.scaleFactor, 1);
        factorField_->GetFloat(&format_.scaleFactor);
    }
}

void NumberFormatDialog::OnOk() {
    if (CheckNumberFormat(factorField_, decimalsField_, format_.scaleFactor, format_.decimals)) EndDialog(1);
}

void NumberFormatDialog::OnDestroy() { DeleteControls(); }

}  // namespace dialogs
