// The category axis dialog and its labels dialog.
#include "dialogs/category_axis_dialog.h"

#include <new>

#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Two dialogs work together here: the axis dialog edits title, justification and flags through its
// base, and its labels button runs a sub-dialog for the label texts, step, mode and orientation.
// The sub-dialog takes the numbers by value, and they are copied back only on a nonzero result,
// but it edits the axis dialog's label list in place through a pointer. The step travels as one
// number, which the sub-dialog splits into a flag for every label and a value for the step field.
// The extended dialog changes a label and the title after the base has built the controls.
constexpr AxisDialogIds kIds = {100, 110, 111, 0, 0, {120, 121, 0, 0, 130}, 131};
// Also the labels button id in kIds: the base enables and disables the button, while OnControl
// here handles the click.
constexpr int16_t kLabelsButton = 131;
constexpr int16_t kJustifyLabel = 112;
constexpr int16_t kPositionText = 7081, kExTitle = 7196;
constexpr int16_t kAllRadio = 200, kEveryNthRadio = 201, kStepField = 202, kModeBox = 203, kLabelField = 210,
                  kLabelList = 211, kChangeButton = 212, kOrientLabel = 220, kOrientList = 221;
constexpr int16_t kFieldLimit = 20;
constexpr int16_t kStepMessage = 7167, kUnstoredQuestion = 7158;
// A step below this means every label. A step of 1 opens the sub-dialog on every label with 2
// waiting in the step field; a step of 5 opens it on every n-th with 5.
constexpr int32_t kLeastStep = 2;

// substr limits the count to what is there, so a short text comes back whole and one of 30
// characters keeps its first 21.
std::string CutLabel(const std::string& text) { return text.substr(0, kCategoryLabelMax); }

}  // namespace

// ---- the labels dialog

CategoryAxisSubDialog::CategoryAxisSubDialog(controls::Dialog* parent, int16_t orientation, int32_t labelStep,
                                             std::vector<std::string>* labels, int16_t labelMode, int16_t axisKind,
                                             int16_t orientationZero)
    : Dialog(kCategoryLabelsResource, 1, parent, OnDialogTag{}),
      orientation_(orientation),
      step_(labelStep < kLeastStep ? kLeastStep : labelStep),
      allLabels_(labelStep < kLeastStep ? 1 : 0),
      labelMode_(labelMode),
      axisKind_(axisKind),
      orientationZero_(orientationZero),
      labels_(this, kLabelList, kLabelField, kChangeButton, labels) {}

CategoryAxisSubDialog::~CategoryAxisSubDialog() { DeleteControls(); }

void CategoryAxisSubDialog::DeleteControls() {
    orientationList_.reset();
    stepField_.reset();
    labels_.Delete();
}

void CategoryAxisSubDialog::OnCreate() {
    orientationList_.reset(new (std::nothrow)
                               controls::LabelOrientCombo(this, kOrientList, orientation_, axisKind_ ? 1 : 0));
    stepField_.reset(new (std::nothrow) controls::EditField(this, kStepField, kFieldLimit, 0));
    // The test stops at the first failure, so the label editor is made only once the list and the
    // step field exist.
    if (!orientationList_ || !orientationList_->IsMade() || !stepField_ || !stepField_->IsMade() || !labels_.Make())
        return Abort();
    // The orientation can be changed only with axis kind 0 and orientationZero_ set; otherwise the
    // list and its caption are both disabled.
    const int16_t orientOn = axisKind_ ? 0 : (orientationZero_ ? 1 : 0);
    orientationList_->Enable(orientOn);
    EnableControl(kOrientLabel, orientOn);
    stepField_->SetLong(step_);
    CheckControl(kModeBox, labelMode_ ? 1 : 0);
    SetMode(allLabels_);
}

// Keeps the radio pair, the step field and the mode box in line with allLabels_. step_ is left
// alone, so switching to every label and back keeps n.
void CategoryAxisSubDialog::SetMode(int16_t all) {
    allLabels_ = all;
    CheckControl(kAllRadio, all ? 1 : 0);
    CheckControl(kEveryNthRadio, all ? 0 : 1);
    EnableControl(kStepField, all ? 0 : 1);
    EnableControl(kModeBox, all ? 0 : 1);
}

void CategoryAxisSubDialog::OnControl(toolkit::EventMessage& message) {
    // The label editor sees each message first, and one it handles does not reach the switch.
    if (labels_.OnControl(message)) return;
    switch (message.Id()) {
    case kAllRadio:
        return SetMode(1);
    case kEveryNthRadio:
        SetMode(0);
        stepField_->SelectText();
        return;
    case kStepField:
        if (!message.IsTextChange()) return;
        stepField_->FilterLong(step_, 0);
        stepField_->GetLong(&step_);
        return;
    case kModeBox:
        labelMode_ = labelMode_ ? 0 : 1;
        CheckControl(kModeBox, labelMode_);
        return;
    case kOrientList:
        orientation_ = orientationList_->Value();
        return;
    default:
        return;
    }
}

void CategoryAxisSubDialog::OnOk() {
    // With every label chosen the step field is disabled, so neither its text nor step_ is tested.
    if (!allLabels_ && stepField_->IsEmpty(1)) {
        toolkit::ManagerMessageBox(kEmptyFieldMessage, 0, nullptr);
        return;
    }
    // A step of 1 is refused in the every n-th mode, since LabelStep() uses 1 to mean every label.
    if (allLabels_ || step_ > 1) {
        // An answer other than 0 keeps the dialog open, so the user can still deal with the
        // pending label.
        if (labels_.Pending() && toolkit::ManagerQuestion(kUnstoredQuestion, nullptr) != 0) return;
        EndDialog(1);
        return;
    }
    toolkit::ManagerMessageBox(kStepMessage, 0, nullptr);
    stepField_->SelectText();
}

void CategoryAxisSubDialog::OnDestroy() { DeleteControls(); }

// ---- the axis dialog

CategoryAxisDialog::CategoryAxisDialog(toolkit::WindowBase* parent, const std::vector<std::string>& labels,
                                       const CategoryAxisValues& v)
    : AxisDialogBase(parent, kCategoryAxisResource, kIds, v.axisLineShown, v.title, v.justify, 0.0f, 0.0f, v.flags,
                     v.axisKind),
      labelStep_(v.labelStep),
      labelOrientation_(v.orientationZero ? v.labelOrientation : 0),
      labelMode_(v.labelMode),
      orientationZero_(v.orientationZero) {
    for (const std::string& label : labels) labels_.push_back(CutLabel(label));
}

void CategoryAxisDialog::OnOk() {
    // The title reaches title_ only through this call; without it TitleText() would return the
    // text passed in at construction.
    AxisDialogBase::OnOk();
    EndDialog(1);
}

void CategoryAxisDialog::OnControl(toolkit::EventMessage& message) {
    if (message.Id() != kLabelsButton) return AxisDialogBase::OnControl(message);
    // Labels changed with the change button stay changed, whatever the sub-dialog's result.
    CategoryAxisSubDialog sub(this, labelOrientation_, labelStep_, &labels_, labelMode_, AxisKind(), orientationZero_);
    sub.Run();
    // On a result of 0 the step, mode and orientation keep their earlier values. The sub-dialog's
    // OnOk ends with 1.
    if (sub.Result() == 0) return;
    labelOrientation_ = sub.Orientation();
    labelStep_ = sub.LabelStep();
    labelMode_ = sub.LabelMode();
}

CategoryAxisDialogEx::CategoryAxisDialogEx(toolkit::WindowBase* parent, const std::vector<std::string>& labels,
                                           const CategoryAxisValues& values, int16_t titleFlag)
    : CategoryAxisDialog(parent, labels, values), titleFlag_(titleFlag) {}

void CategoryAxisDialogEx::OnCreate() {
    AxisDialogBase::OnCreate();
    // The base OnCreate returns nothing, so this is how an abort in it is noticed.
    if (!Created()) return;
    controls::Control label(this, kJustifyLabel);
    label.SetTextFromResource(kPositionText);
    SetTitleFromResource(titleFlag_ ? kExTitle + 1 : kExTitle);
}

}  // namespace dialogs
