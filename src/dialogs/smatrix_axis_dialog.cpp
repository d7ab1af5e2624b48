// Dialogs 7134 and 7135.
#include "dialogs/smatrix_axis_dialog.h"

#include <cstring>
#include <new>

#include "dialogs/axis_dialog_base_internal.h"
#include "dialogs/number_format_dialog_internal.h"
#include "dialogs/number_format_sample_internal.h"
#include "dialogs/scale_range_checks_internal.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// 7134: the flag bits and their boxes; the variable list and its button.
constexpr struct {
    // Each row ties one bit of flags_ to the check box that shows it. OnCreate and OnControl both
    // walk this table, so a new flag needs a row here and no other code in this dialog. Bits and
    // boxes must each be unique: a click looks up the first row with its box and flips that row's
    // bit. The order of the rows does not matter.
    int16_t bit, box;
} kFlagBoxes[] = {{1, 101},   {2, 100},   {4, 110},   {8, 112},   {16, 113},
                  {256, 111}, {32, 120},  {64, 122},  {128, 123}, {512, 121}};
constexpr int16_t kVariableList = 130, kEditButton = 131;

// 7135.
constexpr int16_t kName = 200, kSecondText = 210, kTitle = 211, kJustify = 212, kLinear = 220, kLog = 221;
constexpr int16_t kDataMin = 230, kMin = 231, kDataMax = 232, kMax = 233, kIncrementLabel = 240, kIncrement = 241;
constexpr int16_t kDecimals = 251, kLeading = 253, kTrailing = 255, kThousands = 256, kSample = 257,
                  kOrientation = 261, kFactor = 263;
// The controls that labelFormatEnabled_ switches on or off as a group. Ids without a constant of
// their own, such as 250 and 252, are listed too, so that they follow the fields beside them.
constexpr int16_t kFormatControls[] = {250, 251, 252, 253, 254, 255, 256, 257, 260, 261, 262, 263};
constexpr int16_t kSecondTextLimit = 20, kDecimalsLimit = 2, kCharLimit = 1;
// After a change of scale type the offered range has this many steps.
constexpr int16_t kStepsAfterTypeChange = 8;


}  // namespace

// ---- 7135

SmatrixAxisScaleDialog::SmatrixAxisScaleDialog(controls::Dialog* parent, scene::AxisSettingsRec* record,
                                               int16_t labelFormatEnabled)
    : Dialog(kSmatrixScaleResource, 1, parent, OnDialogTag{}),
      record_(record),
      labelFormatEnabled_(labelFormatEnabled),
      scaleType_(record->scaleType),
      openingScaleType_(record->scaleType),
      thousands_(record->thousandsSep),
      increment_(record->majorIncrement),
      minimum_(record->scaleMin),
      maximum_(record->scaleMax),
      decimals_(record->decimals),
      leading_(record->leadingChar),
      trailing_(record->trailingChar),
      scaleFactor_(record->scaleFactor) {}

// Inside a destructor this call runs this class's own OnDestroy. Resetting an empty pointer does
// nothing, so it does not matter whether OnDestroy has already run.
SmatrixAxisScaleDialog::~SmatrixAxisScaleDialog() { OnDestroy(); }

// Makes all the controls first, checks them together, and only then fills them from the members
// and the record, so a failed creation aborts before any control is filled.
void SmatrixAxisScaleDialog::OnCreate() {
    secondText_.reset(new (std::nothrow) controls::EditField(this, kSecondText, kSecondTextLimit, 0));
    title_.reset(new (std::nothrow) controls::EditField(this, kTitle, kAxisTitleMax, 0));
    minField_.reset(new (std::nothrow) controls::EditField(this, kMin, kAxisFieldLimit, 0));
    maxField_.reset(new (std::nothrow) controls::EditField(this, kMax, kAxisFieldLimit, 0));
    incrementField_.reset(new (std::nothrow) controls::EditField(this, kIncrement, kAxisFieldLimit, 0));
    decimalsField_.reset(new (std::nothrow) controls::EditField(this, kDecimals, kDecimalsLimit, 0));
    leadingField_.reset(new (std::nothrow) controls::EditField(this, kLeading, kCharLimit, 0));
    trailingField_.reset(new (std::nothrow) controls::EditField(this, kTrailing, kCharLimit, 0));
    factorField_.reset(new (std::nothrow) controls::EditField(this, kFactor, kAxisFieldLimit, 0));
    justify_.reset(new (std::nothrow) controls::FixedChoiceCombo7082(this, kJustify, record_->titleJustify));
    orientation_.reset(new (std::nothrow) controls::LabelOrientCombo(this, kOrientation, record_->labelOrientation, 0));
    // The sample is made last. OnControl tests it before anything else, so messages that arrive
    // while the earlier fields are being built are ignored.
    sample_.reset(new (std::nothrow) controls::Control(this, kSample));
    if (!IsMadeControl(secondText_) || !IsMadeControl(title_) || !IsMadeControl(minField_) || !IsMadeControl(maxField_) || !IsMadeControl(incrementField_) ||
        !IsMadeControl(decimalsField_) || !IsMadeControl(leadingField_) || !IsMadeControl(trailingField_) || !IsMadeControl(factorField_) ||
        !IsMadeControl(justify_) || !IsMadeControl(orientation_) || !IsMadeControl(sample_))
        return Abort();
    // The name and the two data limits are only shown and are not read back, so their control
    // objects are local instead of members.
    controls::Control(this, kName).SetText(record_->variable);
    title_->SetText(record_->title);
    secondText_->SetText(record_->name);
    incrementField_->SetFloat(increment_);
    minField_->SetFloat(minimum_);
    maxField_->SetFloat(maximum_);
    controls::NumberField dataMin(this, kDataMin), dataMax(this, kDataMax);
    dataMin.SetFloat(record_->dataMin);
    dataMax.SetFloat(record_->dataMax);
    decimalsField_->SetInt(decimals_);
    factorField_->SetFloat(scaleFactor_);
    // The character 0 stands for "no character" and is shown as an empty field. Without the test,
    // std::string(1, 0) would be a string of length one that holds a NUL. FirstChar makes the
    // reverse step.
    leadingField_->SetText(leading_ ? std::string(1, leading_) : std::string());
    trailingField_->SetText(trailing_ ? std::string(1, trailing_) : std::string());
    CheckControl(kThousands, thousands_ == 1 ? 1 : 0);
    // A variable without positive data keeps its scale type.
    const int16_t typeChoosable = record_->dataMax > 0.0f ? 1 : 0;
    // Only the largest value counts here: data from -3 to 12 leaves both buttons enabled, while
    // data from -3 to 0 disables both.
    EnableControl(kLinear, typeChoosable);
    EnableControl(kLog, typeChoosable);
    SetScaleType(scaleType_);
    ShowSample();
    for (int16_t id : kFormatControls) EnableControl(id, labelFormatEnabled_ ? 1 : 0);
}

// Type 1 is logarithmic and any other value is treated as linear. The increment applies to the
// linear scale alone, so its label and field are disabled for type 1, but increment_ keeps its
// value for a switch back. The record is not touched until OnOk.
void SmatrixAxisScaleDialog::SetScaleType(int16_t type) {
    scaleType_ = type;
    CheckControl(kLinear, type == 1 ? 0 : 1);
    CheckControl(kLog, type == 1 ? 1 : 0);
    EnableControl(kIncrementLabel, type == 1 ? 0 : 1);
    EnableControl(kIncrement, type == 1 ? 0 : 1);
}

// Builds the sample from the members and not from the fields, so a caller has to update the member
// before calling this.
void SmatrixAxisScaleDialog::ShowSample() { sample_->SetText(NumberFormatSample(thousands_, decimals_, leading_, trailing_)); }

// The buffer starts zeroed, so an empty field gives 0, the value that leading_ and trailing_ use
// for "no character".
char SmatrixAxisScaleDialog::FirstChar(controls::EditField& field) const {
    char text[8] = {};
    field.GetText(text, sizeof text);
    return text[0];
}

// Keeps the members in step with the fields while the user types, which keeps the sample current.
// Nothing here reaches the record, so leaving the dialog without OK loses only these members.
void SmatrixAxisScaleDialog::OnControl(toolkit::EventMessage& message) {
    if (!IsMadeControl(sample_)) return;
    const int16_t id = message.Id();
    switch (id) {
        case kLinear: return SetScaleType(0);
        case kLog: return SetScaleType(1);
        case kMin:
        case kMax: {
            if (!message.IsTextChange()) return;
            // The field and the member are picked by the same id and must stay paired, or an edit
            // of the minimum would land in the maximum.
            controls::EditField& field = id == kMin ? *minField_ : *maxField_;
            float& value = id == kMin ? minimum_ : maximum_;
            // The filter is called while the member still holds the value from before this edit.
            // Only then is the field read back into the member, so the two calls must keep this
            // order.
            field.FilterFloat(value, 1);
            field.GetFloat(&value);
            return;
        }
        case kIncrement:
            if (!message.IsTextChange()) return;
            incrementField_->FilterFloat(increment_, 0);
            incrementField_->GetFloat(&increment_);
            return;
        case kDecimals:
            if (!message.IsTextChange()) return;
            decimalsField_->FilterInt(decimals_, 0);
            decimalsField_->GetInt(&decimals_);
            return ShowSample();
        case kLeading:
        case kTrailing:
            if (!message.IsTextChange()) return;
            // A change in either field rereads both; the untouched one simply gives the same
            // character again. Clearing a field gives 0 and so removes that character from the
            // sample.
            leading_ = FirstChar(*leadingField_);
            trailing_ = FirstChar(*trailingField_);
            return ShowSample();
        case kThousands:
            // The member decides and the box is set from it. Any value other than 1 counts as off,
            // as in OnCreate, so the first click on such a value gives 1.
            thousands_ = thousands_ == 1 ? 0 : 1;
            CheckControl(kThousands, thousands_);
            return ShowSample();
        case kFactor:
            if (!message.IsTextChange()) return;
            factorField_->FilterFloat(scaleFactor_, 1);
            factorField_->GetFloat(&scaleFactor_);
            return;
        default: return;
    }
}

// Reads, checks, then writes. Every refusal returns before the first write to the record, so a
// refused OK leaves the record as it was and the dialog open for correction.
void SmatrixAxisScaleDialog::OnOk() {
    minField_->GetFloat(&minimum_);
    maxField_->GetFloat(&maximum_);
    incrementField_->GetFloat(&increment_);
    const bool linear = scaleType_ != 1;
    // On a log scale the third entry is null and is skipped, so an empty increment field, which is
    // disabled then, does not block OK.
    for (controls::EditField* f : {minField_.get(), maxField_.get(), linear ? incrementField_.get() : nullptr})
        if (f && f->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEmptyFieldMessage, 0, nullptr);
            return;
        }
    if (!CheckNumberFormat(factorField_.get(), decimalsField_.get(), scaleFactor_, decimals_)) return;
    // The check works on this local set, and the limits and the increment are stored from it
    // afterwards, not from the members. Both of the last two values start from increment_, but
    // only v.major is read back.
    ScaleRangeValues v{minimum_, maximum_, increment_, increment_};
    // Compared with the type at opening, not with the last click: going from linear to log and
    // back to linear counts as unchanged.
    const bool typeChanged = scaleType_ != openingScaleType_;
    const int16_t code = linear ? CheckLinearScale(v, record_->dataMin, record_->dataMax, typeChanged,
                                                   kStepsAfterTypeChange)
                                : CheckLogScale(v, record_->dataMin, record_->dataMax, typeChanged);
    // Any code but 0 keeps the dialog open. The writes below rely on this having passed.
    if (code != 0) return;
    record_->scaleType = scaleType_;
    title_->GetText(record_->title, static_cast<int16_t>(sizeof record_->title));
    secondText_->GetText(record_->name, static_cast<int16_t>(sizeof record_->name));
    record_->titleJustify = justify_->Value();
    record_->scaleMin = v.minimum;
    record_->scaleMax = v.maximum;
    // A log scale leaves the record's old increment in place, so it is still there if the axis is
    // made linear later.
    if (linear) record_->majorIncrement = v.major;
    record_->labelOrientation = orientation_->Value();
    record_->thousandsSep = thousands_;
    record_->scaleFactor = scaleFactor_;
    record_->decimals = decimals_;
    record_->leadingChar = leading_;
    record_->trailingChar = trailing_;
    EndDialog(1);
}

void SmatrixAxisScaleDialog::OnDestroy() {
    // The list holds addresses because a unique_ptr cannot be copied into an initializer list. The
    // three controls after the loop have other types and are reset one by one.
    for (auto* f : {&secondText_, &title_, &minField_, &maxField_, &incrementField_, &decimalsField_, &leadingField_,
                    &trailingField_, &factorField_})
        f->reset();
    justify_.reset();
    orientation_.reset();
    sample_.reset();
}

// ---- 7134

SmatrixAxisDialog::SmatrixAxisDialog(toolkit::WindowBase* parent, const std::vector<scene::AxisSettingsRec*>& records,
                                     int16_t flags)
    : Dialog(kSmatrixAxisResource, 1, parent), flags_(flags) {
    // Null entries are dropped, so positions can shift: from {a, null, b} the copies are {a, b},
    // and b is at index 1 of Records(), not 2. A caller that matches results by position must
    // allow for this.
    for (const scene::AxisSettingsRec* r : records)
        if (r) records_.push_back(*r);
}

SmatrixAxisDialog::~SmatrixAxisDialog() { OnDestroy(); }

void SmatrixAxisDialog::OnCreate() {
    list_.reset(new (std::nothrow) controls::ListBoxControl(this, kVariableList));
    if (!IsMadeControl(list_)) return Abort();
    // EditSelected uses the line number as an index into records_, so the lines have to stay in
    // the order of the records.
    for (const scene::AxisSettingsRec& r : records_) list_->AddItem(r.variable);
    if (list_->Count() > 0) list_->SetSelection(0, 1);
    for (const auto& f : kFlagBoxes) CheckControl(f.box, HasFlag(f.bit));
    EnableControl(kEditButton, records_.empty() ? 0 : 1);
}

void SmatrixAxisDialog::EditSelected() {
    const int16_t line = list_->FirstSelected();
    // The negative case is tested first because the cast would turn -1 into a huge number. With no
    // line selected or an empty list nothing is opened.
    if (line < 0 || static_cast<size_t>(line) >= records_.size()) return;
    // The subdialog writes straight into this dialog's copy, so its result needs no handling here.
    // The pointer stays valid because records_ grows only in the constructor. Either label bit is
    // enough to enable the format controls: flags of 256 give 1, flags of 3 give 0. The flags are
    // read at this moment, so boxes clicked earlier in this dialog count.
    SmatrixAxisScaleDialog sub(this, &records_[line], (flags_ & kSmatrixLabelBits) ? 1 : 0);
    sub.Run();
}

void SmatrixAxisDialog::OnControl(toolkit::EventMessage& message) {
    if (!IsMadeControl(list_)) return;
    const int16_t id = message.Id();
    if (id == kEditButton || (id == kVariableList && message.IsDoubleClick())) return EditSelected();
    for (const auto& f : kFlagBoxes) {
        if (f.box != id) continue;
        // Exclusive or flips just this bit: with flags 257, a click on box 111 (bit 256) gives 1,
        // and a second click gives 257 again. The box is then set from the flag, so the two cannot
        // drift apart.
        flags_ = static_cast<int16_t>(flags_ ^ f.bit);
        CheckControl(f.box, HasFlag(f.bit));
        return;
    }
}

void SmatrixAxisDialog::OnDestroy() { list_.reset(); }

}  // namespace dialogs
