// Dialog 7114.
#include "dialogs/derived_scale_dialog.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "dialogs/derived_scale_check_internal.h"
#include "dialogs/number_format_dialog_internal.h"
#include "platform/toolkit/event_message.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Edits a private copy of a derived scale record. The base class holds the axis line, title,
// justification and flags, while the fields made in OnCreate write their values into rec_ as the
// user types. OnOk tests the number format and then the units, points and increments, and closes
// with 1 only when they pass. ReadBack then joins the base's values and those of rec_ in the
// caller's record.
constexpr int16_t kResourceId = 7114;
constexpr int16_t kAxisUnit = 100, kDerivedUnit = 101, kAxisPoint = 102, kDerivedPoint = 103;
constexpr int16_t kTitle = 110, kJustify = 111, kMajor = 120, kMinor = 121, kMajorTicks = 122, kMinorTicks = 123;
constexpr int16_t kShown = 130, kLabels = 135;
constexpr int16_t kDecimals = 141, kLeading = 143, kTrailing = 145, kThousands = 146, kFactor = 148;
constexpr int16_t kFormatFirst = 140, kFormatLast = 148;
constexpr int16_t kUnitMessage = 7207, kIncrementMessage = 7102, kMinorAboveMessage = 7103,
                  kMultipleMessage = 7104;
constexpr int16_t kMinorTicksBit = 4, kLabelsBit = 16;
constexpr int16_t kKeptFlags = 1 | 4 | 16;
constexpr int16_t kJustifyTexts[2] = {7217, 7216};
constexpr int16_t kCharTextMax = 26;

AxisDialogIds DerivedIds() {
    AxisDialogIds ids;
    ids.mainFlag = kShown;
    ids.title = kTitle;
    ids.justify = kJustify;
    ids.flags = {kMajorTicks, 0, kMinorTicks, 0, kLabels};
    return ids;
}

// An empty or missing field gives a null character, which OnCreate shows again as an empty text,
// so clearing the field removes the character.
char FirstChar(const controls::EditField* field) {
    char text[kCharTextMax] = {};
    if (field) field->GetText(text, sizeof text);
    return text[0];
}

}  // namespace

DerivedScaleDialog::DerivedScaleDialog(toolkit::WindowBase* parent, const scene::DerivedScaleRec& rec)
    : AxisDialogBase(parent, kResourceId, DerivedIds(), rec.axisLineShown, rec.title, rec.titleJustify, 0.0f, 0.0f,
                     rec.flags, 0),
      rec_(rec) {}

DerivedScaleDialog::~DerivedScaleDialog() { DeleteControls(); }

void DerivedScaleDialog::DeleteControls() {
    // Each pointer is nulled after the delete, so the destructor's call finds nothing left to free
    // when OnDestroy has already run.
    for (controls::EditField** f : {&axisUnit_, &derivedUnit_, &axisPoint_, &derivedPoint_, &major_, &minor_,
                                    &decimals_, &leading_, &trailing_, &factor_}) {
        delete *f;
        *f = nullptr;
    }
}

// The scale type and the axis range are not written, so the caller's record keeps its own.
void DerivedScaleDialog::ReadBack(scene::DerivedScaleRec* rec) const {
    rec->axisLineShown = MainFlag();
    // A title longer than the record's array is cut to fit and still ends with a null.
    std::snprintf(rec->title, sizeof rec->title, "%s", TitleText());
    rec->titleJustify = TitleJustify();
    rec->majorIncrement = rec_.majorIncrement;
    rec->minorIncrement = rec_.minorIncrement;
    rec->valueUnit = rec_.valueUnit;
    rec->valuePoint = rec_.valuePoint;
    rec->derivedUnit = rec_.derivedUnit;
    rec->derivedPoint = rec_.derivedPoint;
    rec->flags = static_cast<int16_t>(Flags() & kKeptFlags);
    rec->thousandsSep = rec_.thousandsSep;
    rec->labelOrientation = 1;
    rec->scaleFactor = rec_.scaleFactor;
    rec->decimals = rec_.decimals;
    rec->leadingChar = rec_.leadingChar;
    rec->trailingChar = rec_.trailingChar;
}

void DerivedScaleDialog::OnCreate() {
    AxisDialogBase::OnCreate();
    if (!Created()) return;
    // Swaps the first two texts of the base's list in place: deleting entry i and inserting at i
    // keeps the positions. The selection is read beforehand because the selected entry may be one
    // of those deleted.
    if (controls::FixedChoiceCombo* list = JustifyList()) {
        const int16_t selected = list->Selection();
        for (int16_t i = 0; i < 2; ++i) {
            list->DeleteItem(i);
            list->InsertItemFromResource(kJustifyTexts[i], i);
        }
        list->Select(selected);
    }
    factor_ = new (std::nothrow) controls::EditField(this, kFactor, kAxisFieldLimit, 0);
    decimals_ = new (std::nothrow) controls::EditField(this, kDecimals, 2, 0);
    leading_ = new (std::nothrow) controls::EditField(this, kLeading, 1, 0);
    trailing_ = new (std::nothrow) controls::EditField(this, kTrailing, 1, 0);
    minor_ = new (std::nothrow) controls::EditField(this, kMinor, kAxisFieldLimit, 0);
    major_ = new (std::nothrow) controls::EditField(this, kMajor, kAxisFieldLimit, 0);
    axisUnit_ = new (std::nothrow) controls::EditField(this, kAxisUnit, kAxisFieldLimit, 0);
    derivedUnit_ = new (std::nothrow) controls::EditField(this, kDerivedUnit, kAxisFieldLimit, 0);
    axisPoint_ = new (std::nothrow) controls::EditField(this, kAxisPoint, kAxisFieldLimit, 0);
    derivedPoint_ = new (std::nothrow) controls::EditField(this, kDerivedPoint, kAxisFieldLimit, 0);
    // An allocation can fail without throwing, so all ten fields are tested before the first is
    // used below.
    for (controls::EditField* f : {factor_, decimals_, leading_, trailing_, minor_, major_, axisUnit_, derivedUnit_,
                                   axisPoint_, derivedPoint_})
        if (!IsMadeControl(f)) return Abort();
    CheckControl(kThousands, rec_.thousandsSep == 1 ? 1 : 0);
    factor_->SetFloat(rec_.scaleFactor);
    decimals_->SetInt(rec_.decimals);
    // A null character stands for no character; putting it into the string would give a text of
    // length one instead of an empty one.
    leading_->SetText(rec_.leadingChar ? std::string(1, rec_.leadingChar) : std::string());
    trailing_->SetText(rec_.trailingChar ? std::string(1, rec_.trailingChar) : std::string());
    EnableFormat();
    minor_->SetFloat(rec_.minorIncrement);
    major_->SetFloat(rec_.majorIncrement);
    axisUnit_->SetDouble(rec_.valueUnit);
    derivedUnit_->SetDouble(rec_.derivedUnit);
    axisPoint_->SetDouble(rec_.valuePoint);
    derivedPoint_->SetDouble(rec_.derivedPoint);
    // Scale type 1 does not use the increments, so their fields and the minor tick box are
    // disabled; Validate skips the increment tests for the same type.
    const int16_t linear = rec_.scaleType != 1 ? 1 : 0;
    for (int16_t id : {kMajor, kMinor, kMinorTicks}) EnableControl(id, linear);
}

// Walks the whole id block 140 to 148, so ids in it that have no constant here follow the labels
// flag as well.
void DerivedScaleDialog::EnableFormat() {
    for (int16_t id = kFormatFirst; id <= kFormatLast; ++id) EnableControl(id, HasFlag(kLabelsBit));
}

void DerivedScaleDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    const bool change = message.IsTextChange();
    // The units take no minus sign, the two points do.
    const struct {
        int16_t id;
        controls::EditField* field;
        double* value;
        int16_t allowMinus;
    } doubles[] = {{kAxisUnit, axisUnit_, &rec_.valueUnit, 0},
                   {kDerivedUnit, derivedUnit_, &rec_.derivedUnit, 0},
                   {kAxisPoint, axisPoint_, &rec_.valuePoint, 1},
                   {kDerivedPoint, derivedPoint_, &rec_.derivedPoint, 1}};
    for (const auto& d : doubles) {
        if (id != d.id) continue;
        if (d.field && change) {
            // The filter is given the last stored value, so it has to run before GetDouble
            // overwrites that value.
            d.field->FilterDouble(*d.value, d.allowMinus);
            d.field->GetDouble(d.value);
        }
        // Returns even when the event is no text change, so the base class does not see events of
        // these four fields.
        return;
    }
    if ((id == kMajor || id == kMinor) && change) {
        controls::EditField* field = id == kMajor ? major_ : minor_;
        float* value = id == kMajor ? &rec_.majorIncrement : &rec_.minorIncrement;
        if (field) {
            field->FilterFloat(*value, 0);
            field->GetFloat(value);
        }
    } else if (id == kDecimals && decimals_ && change) {
        decimals_->FilterInt(rec_.decimals, 0);
        decimals_->GetInt(&rec_.decimals);
    } else if (id == kLeading && change) {
        rec_.leadingChar = FirstChar(leading_);
    } else if (id == kTrailing && change) {
        rec_.trailingChar = FirstChar(trailing_);
    } else if (id == kThousands) {
        rec_.thousandsSep = rec_.thousandsSep ? 0 : 1;
        CheckControl(kThousands, rec_.thousandsSep);
    } else if (id == kFactor && factor_ && change) {
        factor_->FilterFloat(rec_.scaleFactor, 1);
        factor_->GetFloat(&rec_.scaleFactor);
    } else if (id != kMajor && id != kMinor && id != kDecimals && id != kLeading && id != kTrailing &&
               id != kFactor) {
        AxisDialogBase::OnControl(message);
        EnableFormat();
    }
}

// Shows the message for the first rule that fails and returns the field to correct, or null when
// the values can be used. It dereferences the fields, so OnOk tests major_ before calling it.
controls::EditField* DerivedScaleDialog::Validate() {
    const auto fail = [](int16_t message, controls::EditField* field) {
        toolkit::ManagerMessageBox(message, 0, nullptr);
        return field;
    };
    minor_->GetFloat(&rec_.minorIncrement);
    major_->GetFloat(&rec_.majorIncrement);
    axisUnit_->GetDouble(&rec_.valueUnit);
    derivedUnit_->GetDouble(&rec_.derivedUnit);
    axisPoint_->GetDouble(&rec_.valuePoint);
    derivedPoint_->GetDouble(&rec_.derivedPoint);
    // The units come first because the span divides by the axis unit, and a derived unit of 0
    // would give every axis value the same derived value.
    if (rec_.derivedUnit == 0.0) return fail(kUnitMessage, derivedUnit_);
    if (rec_.valueUnit == 0.0) return fail(kUnitMessage, axisUnit_);
    for (controls::EditField* f : {axisPoint_, derivedPoint_})
        if (f->IsEmpty(0)) return fail(kEmptyFieldMessage, f);
    // Without minor ticks the minor increment follows the major one; the ratio is then 1, which
    // passes the order and multiple tests.
    if (!HasFlag(kMinorTicksBit)) rec_.minorIncrement = rec_.majorIncrement;
    if (rec_.scaleType == 1) return nullptr;
    for (controls::EditField* f : {major_, minor_})
        if (f->IsEmpty(0)) return fail(kEmptyFieldMessage, f);
    const float major = rec_.majorIncrement, minor = rec_.minorIncrement;
    if (minor > major) return fail(kMinorAboveMessage, minor_);
    if (major <= 0.0f || minor <= 0.0f) return fail(kIncrementMessage, major <= 0.0f ? major_ : minor_);
    const double ratio = static_cast<double>(major) / minor;
    // The tolerance absorbs float rounding: 1 over 0.1 gives about 9.99999985 and passes as 10,
    // while 10 over 3 gives 3.33 and fails.
    if (std::fabs(ratio - std::round(ratio)) > 1e-4) return fail(kMultipleMessage, minor_);
    const double span = std::fabs(DerivedScaleSpan(rec_, rec_.axisMin, rec_.axisMax));
    // The major is tested first so that the message leads to the right field. With a span of 3500,
    // a major of 10 needs 350 intervals and passes, and a minor of 1 needs 3500 and is the one
    // selected.
    if (!std::isfinite(span) || span / major > kDerivedIntervalsMax) return fail(kDerivedSpanMessage, major_);
    if (span / minor > kDerivedIntervalsMax) return fail(kDerivedSpanMessage, minor_);
    return nullptr;
}

// A failed test returns without EndDialog, so the dialog stays open with the user's entries.
void DerivedScaleDialog::OnOk() {
    AxisDialogBase::OnOk();
    if (!major_ || !CheckNumberFormat(factor_, decimals_, rec_.scaleFactor, rec_.decimals)) return;
    if (controls::EditField* select = Validate()) {
        select->SelectText();
        return;
    }
    EndDialog(1);
}

void DerivedScaleDialog::OnDestroy() {
    DeleteControls();
    AxisDialogBase::OnDestroy();
}

}  // namespace dialogs
