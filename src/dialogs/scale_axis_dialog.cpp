// Dialog 7115.
#include "dialogs/scale_axis_dialog.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <string>

#include "dialogs/derived_scale_check_internal.h"
#include "dialogs/derived_scale_dialog.h"
#include "dialogs/scale_range_checks_internal.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/toolkit/event_message.h"
#include "platform/toolkit/mdi_manager.h"
#include "render/axis_scaling.h"

namespace dialogs {

namespace {

// Edits one scale axis: the constructor copies the record into members, OnCreate makes and fills
// the controls the base class does not have, OnControl keeps the members in step with them, and
// OnOk ends with result 1 once Validate accepts. The base holds the axis line, title, range fields
// and flags, found through the ids of ScaleAxisIds. minimum_ and maximum_ are a working range that
// the checks may correct, so OnOk must hand them to the base before ReadBack takes the range from
// there.
constexpr int16_t kAxisLineBox = 100, kTitle = 110, kTitleLabel = 111, kJustify = 112;
constexpr int16_t kLinear = 120, kLog = 121, kDataMin = 130, kMin = 131, kDataMax = 132, kMax = 133;
constexpr int16_t kMajorLabel = 140, kMajor = 141, kMajorTicks = 142, kMajorGrid = 143;
constexpr int16_t kMinorLabel = 144, kMinor = 145, kMinorTicks = 146, kMinorGrid = 147;
constexpr int16_t kOriginBox = 150, kOrigin = 151, kLabelsBox = 160, kFormatButton = 161;
constexpr int16_t kDerivedBox = 170, kDerivedButton = 171;

// Bits tested with HasFlag; 4 and 8 are the third and fourth bits, the places that the minor tick
// and minor grid boxes hold in the flags list of ScaleAxisIds.
constexpr int16_t kMinorTicksBit = 4, kMinorGridBit = 8;
constexpr int16_t kKindTitleText = 7081, kKindHelp = 7305;
constexpr int16_t kOriginMessage = 7129;
// The step count offered for a new range after the scale type was changed; otherwise the count
// comes from the typed range and major increment.
constexpr int16_t kStepsAfterTypeChange = 5;

// OnControl passes ids it has no case for to the base. The format button is named here too, but
// its click is handled in this class.
AxisDialogIds ScaleAxisIds() {
    AxisDialogIds ids;
    ids.mainFlag = kAxisLineBox;
    ids.title = kTitle;
    ids.justify = kJustify;
    ids.firstValue = kMin;
    ids.secondValue = kMax;
    ids.flags = {kMajorTicks, kMajorGrid, kMinorTicks, kMinorGrid, kLabelsBox};
    ids.labelsButton = kFormatButton;
    return ids;
}


}  // namespace


// Only values are taken over here, as the controls do not exist before OnCreate. derived is kept
// as a pointer and written through later, so the caller's record must outlive the dialog.
ScaleAxisDialog::ScaleAxisDialog(toolkit::WindowBase* parent, const scene::ScaleAxisDialogRec& rec,
                                 scene::DerivedScaleRec* derived)
    : AxisDialogBase(parent, kScaleAxisResource, ScaleAxisIds(), rec.axisLineShown, rec.title, rec.titleJustify,
                     rec.scaleMin, rec.scaleMax, rec.flags, rec.orientationWord),
      parent_(parent),
      opening_(rec),
      scaleType_(rec.scaleType),
      openingScaleType_(rec.scaleType),
      dataMin_(rec.dataMin),
      dataMax_(rec.dataMax),
      minor_(rec.minorIncrement),
      major_(rec.majorIncrement),
      logRefused_(rec.chartOption),
      originAvailable_(rec.originApplies),
      originShown_(rec.originShown),
      originValue_(rec.originValue),
      openingOriginValue_(rec.originValue),
      axis3d_(rec.is3d),
      derivedShown_(rec.orientationChangeable),
      derivedEnabled_(rec.orientationChoice),
      derived_(derived) {
    format_.thousandsSep = rec.thousandsSep;
    format_.orientation = rec.labelOrientation;
    format_.scaleFactor = rec.scaleFactor;
    format_.decimals = rec.decimals;
    format_.leading = rec.leadingChar;
    format_.trailing = rec.trailingChar;
    // Any other family or role leaves titleResource_ at 0, and OnCreate then keeps the title as it
    // is.
    if (rec.family == 2) {
        if (rec.axisRole == 1) titleResource_ = 7067;
        if (rec.axisRole == 2) titleResource_ = 7068;
        if (rec.axisRole == 4) titleResource_ = 7069;
    }
}

ScaleAxisDialog::~ScaleAxisDialog() { DeleteControls(); }

// Runs from both OnDestroy and the destructor. Setting each pointer to null makes the second run
// harmless and lets the null tests in OnControl and OnOk work after the controls are gone.
void ScaleAxisDialog::DeleteControls() {
    delete minorField_;
    delete majorField_;
    delete originField_;
    delete kindLabel_;
    delete dataMinField_;
    delete dataMaxField_;
    delete originBox_;
    delete derivedBox_;
    delete derivedButton_;
    minorField_ = majorField_ = originField_ = nullptr;
    kindLabel_ = nullptr;
    dataMinField_ = dataMaxField_ = nullptr;
    originBox_ = derivedBox_ = nullptr;
    derivedButton_ = nullptr;
}

// Writes just the fields this dialog edits, so the caller passes a copy of the opening record to
// keep the rest, such as the data range. A title longer than the record's array is cut and still
// terminated. orientationChangeable carries the state of the derived scale box, as it does on
// opening.
void ScaleAxisDialog::ReadBack(scene::ScaleAxisDialogRec* rec) const {
    rec->axisLineShown = MainFlag();
    std::snprintf(rec->title, sizeof rec->title, "%s", TitleText());
    rec->titleJustify = TitleJustify();
    rec->scaleMin = FirstValue();
    rec->scaleMax = SecondValue();
    rec->majorIncrement = major_;
    rec->minorIncrement = minor_;
    rec->scaleType = scaleType_;
    rec->flags = Flags();
    rec->originShown = originShown_;
    rec->originValue = originValue_;
    rec->thousandsSep = format_.thousandsSep;
    rec->labelOrientation = format_.orientation;
    rec->scaleFactor = format_.scaleFactor;
    rec->decimals = format_.decimals;
    rec->leadingChar = format_.leading;
    rec->trailingChar = format_.trailing;
    rec->orientationChangeable = derivedShown_;
}

void ScaleAxisDialog::OnCreate() {
    AxisDialogBase::OnCreate();
    if (!Created()) return;
    minimum_ = FirstValue();
    maximum_ = SecondValue();
    // A failed allocation gives null instead of throwing, so all nine controls can be tested
    // together before the first one is used. Those already made when Abort is called are released
    // by DeleteControls.
    minorField_ = new (std::nothrow) controls::EditField(this, kMinor, kAxisFieldLimit, 0);
    majorField_ = new (std::nothrow) controls::EditField(this, kMajor, kAxisFieldLimit, 0);
    originField_ = new (std::nothrow) controls::EditField(this, kOrigin, kAxisFieldLimit, 0);
    kindLabel_ = new (std::nothrow) controls::Control(this, kTitleLabel);
    dataMinField_ = new (std::nothrow) controls::NumberField(this, kDataMin);
    dataMaxField_ = new (std::nothrow) controls::NumberField(this, kDataMax);
    originBox_ = new (std::nothrow) controls::CheckBoxControl(this, kOriginBox);
    derivedBox_ = new (std::nothrow) controls::CheckBoxControl(this, kDerivedBox);
    derivedButton_ = new (std::nothrow) controls::PushButtonControl(this, kDerivedButton);
    if (!IsMadeControl(minorField_) || !IsMadeControl(majorField_) || !IsMadeControl(originField_) || !IsMadeControl(kindLabel_) ||
        !IsMadeControl(dataMinField_) || !IsMadeControl(dataMaxField_) || !IsMadeControl(originBox_) || !IsMadeControl(derivedBox_) ||
        !IsMadeControl(derivedButton_))
        return Abort();
    if (titleResource_) SetTitleFromResource(titleResource_);
    ApplyScaleType(scaleType_);
    // A logarithmic scale needs positive values: with a data maximum of 0 or less the choice is
    // disabled, whatever the record allows.
    EnableControl(kLog, dataMax_ > 0.0f && !logRefused_ ? 1 : 0);
    majorField_->SetFloat(major_);
    minorField_->SetFloat(minor_);
    // Where no origin applies, its controls are hidden rather than disabled. Otherwise the value
    // can be typed only while the box is checked.
    if (originAvailable_) {
        originBox_->Enable(1);
        originField_->Enable(originShown_ ? 1 : 0);
        originBox_->SetCheck(originShown_ ? 1 : 0);
        originField_->SetFloat(originValue_);
    } else {
        originBox_->Show(0);
        originField_->Show(0);
    }
    dataMinField_->SetFloat(dataMin_);
    dataMaxField_->SetFloat(dataMax_);
    if (AxisKind()) kindLabel_->SetTextFromResource(kKindTitleText);
    // Without a derived record both controls are hidden, which keeps RunDerivedScale out of reach;
    // it tests the pointer as well.
    if (derived_) {
        derivedBox_->Enable(derivedEnabled_ ? 1 : 0);
        derivedBox_->SetCheck(derivedShown_ ? 1 : 0);
        derivedButton_->Enable(derivedEnabled_ && derivedShown_ ? 1 : 0);
    } else {
        derivedBox_->Show(0);
        derivedButton_->Show(0);
    }
}

// Type 1 is logarithmic and any other value counts as linear for the increment controls. These are
// disabled for a logarithmic scale because CheckLogScale uses only the range.
void ScaleAxisDialog::ApplyScaleType(int16_t type) {
    scaleType_ = type;
    CheckControl(kLinear, type == 0 ? 1 : 0);
    CheckControl(kLog, type == 1 ? 1 : 0);
    const int16_t linear = type != 1 ? 1 : 0;
    for (int16_t id : {kMajorLabel, kMajor, kMinorLabel, kMinor, kMinorTicks, kMinorGrid}) EnableControl(id, linear);
}

void ScaleAxisDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    switch (id) {
    case kLinear:
    case kLog:
        ApplyScaleType(id == kLog ? 1 : 0);
        return;
    case kMajor:
    case kMinor: {
        controls::EditField* field = id == kMajor ? majorField_ : minorField_;
        // A reference, so the typed number goes straight into major_ or minor_. FilterFloat
        // receives the member before GetFloat refreshes it.
        float& value = id == kMajor ? major_ : minor_;
        if (field && message.IsTextChange()) {
            field->FilterFloat(value, 0);
            field->GetFloat(&value);
        }
        return;
    }
    case kOriginBox:
        // The member decides and the box is set from it: any nonzero value becomes 0, and 0
        // becomes 1.
        originShown_ = originShown_ ? 0 : 1;
        if (originBox_) originBox_->SetCheck(originShown_);
        if (originField_) originField_->Enable(originShown_);
        return;
    case kOrigin:
        if (originField_ && message.IsTextChange()) {
            originField_->FilterFloat(originValue_, 1);
            originField_->GetFloat(&originValue_);
        }
        return;
    case kFormatButton: {
        NumberFormatDialog d(this, axis3d_, AxisKind(), scaleType_ != 1 ? 1 : 0, format_);
        d.Run();
        // The format is replaced as a whole, and only after a nonzero result, so a cancelled
        // dialog leaves all its settings alone.
        if (d.Result() != 0) format_ = d.Format();
        return;
    }
    case kDerivedBox:
        derivedShown_ = derivedShown_ ? 0 : 1;
        if (derivedBox_) derivedBox_->SetCheck(derivedShown_);
        if (derivedButton_) derivedButton_->Enable(derivedShown_);
        return;
    case kDerivedButton:
        RunDerivedScale();
        return;
    default:
        AxisDialogBase::OnControl(message);
    }
}

// Hands the scale type and the range as currently typed to the caller's record before the dialog
// opens, so it works on numbers that OK has not checked yet. The dialog's own results are read
// back only after a nonzero result.
void ScaleAxisDialog::RunDerivedScale() {
    if (!derived_) return;
    derived_->scaleType = scaleType_;
    if (FirstField()) FirstField()->GetFloat(&minimum_);
    if (SecondField()) SecondField()->GetFloat(&maximum_);
    derived_->axisMin = minimum_;
    derived_->axisMax = maximum_;
    DerivedScaleDialog d(parent_, *derived_);
    d.Run();
    if (d.Result() != 0) d.ReadBack(derived_);
}

// A corrected range comes back through v. Only code 1 points to a field; a declined correction
// answers null, so OnOk leaves the dialog open and selects nothing.
controls::EditField* ScaleAxisDialog::CheckLog(bool* accepted) {
    ScaleRangeValues v{minimum_, maximum_, major_, minor_};
    const int16_t code = CheckLogScale(v, dataMin_, dataMax_, scaleType_ != openingScaleType_);
    minimum_ = v.minimum;
    maximum_ = v.maximum;
    *accepted = code == 0;
    return code == 1 ? FirstField() : nullptr;
}

controls::EditField* ScaleAxisDialog::CheckLinear(bool* accepted) {
    ScaleRangeValues v{minimum_, maximum_, major_, minor_};
    const int16_t code =
        CheckLinearScale(v, dataMin_, dataMax_, scaleType_ != openingScaleType_, kStepsAfterTypeChange);
    // Copying back without a test is harmless on refusal, because CheckLinearScale changes v only
    // when a correction was accepted.
    minimum_ = v.minimum;
    maximum_ = v.maximum;
    major_ = v.major;
    minor_ = v.minor;
    *accepted = code == 0;
    switch (code) {
    case 0: return nullptr;
    case 1: return FirstField();
    // The major increment is blamed first: with major 2 and minor 0 the minor field is selected,
    // with both at 0 the major field.
    case 2: return major_ <= 0.0f ? majorField_ : minorField_;
    case 3:
    case 4:
    case 8: return minorField_;
    default: return majorField_;
    }
}

// The order matters: empty fields are refused first, then the scale check may correct the range,
// and the origin and derived scale are tested against that corrected range. A null answer alone
// does not mean success; the caller must look at *accepted.
controls::EditField* ScaleAxisDialog::Validate(bool* accepted) {
    *accepted = false;
    AxisDialogBase::OnOk();
    minimum_ = FirstValue();
    maximum_ = SecondValue();
    majorField_->GetFloat(&major_);
    minorField_->GetFloat(&minor_);
    // With neither minor ticks nor minor grid lines the minor increment has no use, so it follows
    // the major one: major 2 and a leftover minor 5 are checked as 2 and 2.
    if (!HasFlag(kMinorTicksBit) && !HasFlag(kMinorGridBit)) minor_ = major_;

    const bool linear = scaleType_ != 1;
    const bool originChecked = originAvailable_ && originShown_;
    // Fields that do not apply enter as null and are skipped: the increments on a logarithmic
    // scale, the origin while it is not shown.
    for (controls::EditField* f : {FirstField(), SecondField(), linear ? majorField_ : nullptr,
                                   linear ? minorField_ : nullptr, originChecked ? originField_ : nullptr}) {
        if (f && f->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEmptyFieldMessage, 0, nullptr);
            return nullptr;
        }
    }
    controls::EditField* select = linear ? CheckLinear(accepted) : CheckLog(accepted);
    if (!*accepted) return select;
    if (originChecked) {
        originField_->GetFloat(&originValue_);
        // Both ends are allowed: in a range of 0 to 10 an origin of 10 passes and 10.5 is refused.
        if (originValue_ < minimum_ || originValue_ > maximum_) {
            toolkit::ManagerMessageBox(kOriginMessage, 0, nullptr);
            *accepted = false;
            return originField_;
        }
    }
    // The check reads the range from the caller's record, so the accepted range is stored there
    // first. A logarithmic axis skips this step.
    if (derived_ && linear && derivedEnabled_ && derivedShown_) {
        derived_->scaleType = 0;
        derived_->axisMin = minimum_;
        derived_->axisMax = maximum_;
        if (!DerivedScaleCheck(*derived_)) {
            toolkit::ManagerMessageBox(kDerivedSpanMessage, 0, nullptr);
            *accepted = false;
            return FirstField();
        }
    }
    return nullptr;
}

void ScaleAxisDialog::OnOk() {
    if (!majorField_ || !minorField_) return;
    bool accepted = false;
    controls::EditField* select = Validate(&accepted);
    if (!accepted) {
        if (select) select->SelectText();
        return;
    }
    // The base still holds the range as typed; without these calls ReadBack would return it
    // instead of an accepted correction.
    SetFirstValue(minimum_);
    SetSecondValue(maximum_);
    // A hidden origin drops its edits: opened at 5, changed to 7 and then unchecked, it reads back
    // as 5.
    if (!originShown_) originValue_ = openingOriginValue_;
    EndDialog(1);
}

void ScaleAxisDialog::OnDestroy() {
    DeleteControls();
    AxisDialogBase::OnDestroy();
}

void ScaleAxisDialog::OnHelp() {
    if (AxisKind())
        hostsvc::ShowHelp(controls::kHelpOnDialog, kKindHelp);
    else
        AxisDialogBase::OnHelp();
}

}  // namespace dialogs
