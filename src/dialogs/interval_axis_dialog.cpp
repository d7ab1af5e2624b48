// The interval axis dialog and its intervals and label-format dialogs.
#include "dialogs/interval_axis_dialog.h"

#include <cmath>
#include <new>

#include "dialogs/axis_dialog_base_internal.h"
#include "dialogs/number_format_dialog_internal.h"
#include "dialogs/number_format_sample_internal.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Edits an interval axis through a main dialog and two nested ones, for the intervals and for the
// label format. The main dialog holds the mode, the range and the format, hands copies to the
// nested dialogs and takes their values back only when their result is not 0. The nested dialogs
// store entries in their copies as the user types and test them in OnOk, so a cancelled one
// changes nothing in the main dialog.
constexpr AxisDialogIds kIds = {100, 110, 111, 0, 0, {120, 121, 0, 0, 140}, 141};
constexpr int16_t kLabelsButton = 141, kAutomaticRadio = 130, kCustomRadio = 131, kDefineButton = 132;

constexpr int16_t kByCountRadio = 300, kCountField = 301, kByWidthRadio = 302, kWidthField = 303;
constexpr int16_t kDataMinText = 310, kStartField = 311, kDataMaxText = 312, kEndField = 313;

constexpr int16_t kEveryRadio = 200, kEveryNthRadio = 201, kStepField = 202, kModeBox = 203;
constexpr int16_t kRangesRadio = 210, kMidpointsRadio = 211;
constexpr int16_t kDecimalsField = 220, kThousandsBox = 221, kSampleText = 222;
constexpr int16_t kOrientList = 230, kFactorField = 231;

constexpr int16_t kFieldLimit = 20, kDecimalsLimit = 2;
constexpr int16_t kRangeMessage = 7101, kCountMessage = 7109, kFitQuestion = 7110, kWidthMessage = 7125,
                  kStepMessage = 7167;
constexpr int16_t kAcceptCorrection = 5;
constexpr int32_t kMaxIntervals = 99, kLeastStep = 2;



}  // namespace

// The first character of the sample, asked for as a blank, is cut off; substr would throw on an
// empty sample. Midpoints show the number once, ranges show it twice with a dash between.
std::string IntervalLabelSample(int16_t thousands, int16_t decimals, int16_t midpoints) {
    std::string number = NumberFormatSample(thousands, decimals, ' ', '\0').substr(1);
    return midpoints ? number : number + " - " + number;
}

// ---- 7136

IntervalsSubDialog::IntervalsSubDialog(controls::Dialog* parent, const IntervalRange& range)
    : Dialog(kIntervalsResource, 1, parent, OnDialogTag{}), range_(range), widthShown_(range.count >= 1) {
    // Any mode other than by width opens as by count, so SetMode and OnOk have two cases to deal
    // with.
    if (range_.mode != kIntervalsByWidth) range_.mode = kIntervalsByCount;
    // A count below 1 has no width.
    if (widthShown_)
        width_ = static_cast<float>((static_cast<double>(range_.end) - range_.start) / range_.count);
}

// Runs this class's own OnDestroy; fields already released are empty pointers, on which reset does
// nothing.
IntervalsSubDialog::~IntervalsSubDialog() { OnDestroy(); }

void IntervalsSubDialog::OnCreate() {
    count_.reset(new (std::nothrow) controls::EditField(this, kCountField, kFieldLimit, 0));
    widthField_.reset(new (std::nothrow) controls::EditField(this, kWidthField, kFieldLimit, 0));
    start_.reset(new (std::nothrow) controls::EditField(this, kStartField, kFieldLimit, 0));
    end_.reset(new (std::nothrow) controls::EditField(this, kEndField, kFieldLimit, 0));
    if (!IsMadeControl(count_) || !IsMadeControl(widthField_) || !IsMadeControl(start_) || !IsMadeControl(end_)) return Abort();
    count_->SetLong(range_.count);
    // A range of 0 to 10 with 4 intervals shows 2.5; with a count below 1 the field stays empty.
    if (widthShown_) widthField_->SetFloat(width_);
    start_->SetFloat(range_.start);
    end_->SetFloat(range_.end);
    controls::NumberField dataMin(this, kDataMinText), dataMax(this, kDataMaxText);
    dataMin.SetFloat(range_.dataMin);
    dataMax.SetFloat(range_.dataMax);
    SetMode(range_.mode);
}

// Dereferences the count and width fields, so OnCreate calls it only after they have been made.
void IntervalsSubDialog::SetMode(int16_t mode) {
    range_.mode = mode;
    const bool byCount = mode == kIntervalsByCount;
    CheckControl(kByCountRadio, byCount ? 1 : 0);
    CheckControl(kByWidthRadio, byCount ? 0 : 1);
    count_->Enable(byCount ? 1 : 0);
    widthField_->Enable(byCount ? 0 : 1);
}

void IntervalsSubDialog::OnControl(toolkit::EventMessage& message) {
    // Drops events that come while there are no fields, since the cases below dereference them.
    if (!IsMadeControl(count_)) return;
    switch (message.Id()) {
        case kByCountRadio:
            SetMode(kIntervalsByCount);
            count_->SelectText();
            return;
        case kByWidthRadio:
            SetMode(kIntervalsByWidth);
            widthField_->SelectText();
            return;
        case kCountField:
            if (!message.IsTextChange()) return;
            // The filter needs the last stored count, so it runs before GetLong replaces it.
            count_->FilterLong(range_.count, 0);
            count_->GetLong(&range_.count);
            return;
        case kWidthField:
            if (!message.IsTextChange()) return;
            widthField_->FilterFloat(width_, 0);
            widthField_->GetFloat(&width_);
            return;
        case kStartField:
        case kEndField: {
            if (!message.IsTextChange()) return;
            controls::EditField& field = message.Id() == kStartField ? *start_ : *end_;
            float& value = message.Id() == kStartField ? range_.start : range_.end;
            // Start and end may be negative, hence the 1; the count and the width pass 0.
            field.FilterFloat(value, 1);
            field.GetFloat(&value);
            return;
        }
        default: return;
    }
}

void IntervalsSubDialog::OnOk() {
    const bool byCount = range_.mode == kIntervalsByCount;
    controls::EditField* measure = byCount ? count_.get() : widthField_.get();
    // Only the measure of the current mode has to be filled in; the disabled one may be empty.
    if (start_->IsEmpty(1) || end_->IsEmpty(1) || measure->IsEmpty(1)) return ShowFieldMessage(kEmptyFieldMessage);
    start_->GetFloat(&range_.start);
    end_->GetFloat(&range_.end);
    widthField_->GetFloat(&width_);
    if (byCount && (range_.count < 1 || range_.count > kMaxIntervals)) return ShowFieldMessage(kCountMessage, count_.get());
    // Written as a negation so that a width that is not a number fails too; the range test below
    // works the same way and also refuses equal ends.
    if (!byCount && !(width_ > 0.0f)) return ShowFieldMessage(kWidthMessage, widthField_.get());
    if (!(range_.start < range_.end)) return ShowFieldMessage(kRangeMessage, start_.get());
    if (byCount) return EndDialog(1);
    // The count is worked out in double: a tiny width would not fit a whole number type.
    const double span = static_cast<double>(range_.end) - range_.start;
    // Rounds up so that the intervals reach the end: 0 to 10 with a width of 3 gives 3.33 and so 4
    // intervals.
    const double n = std::ceil(span / width_);
    // The limit is tested before the cast, because converting a double that does not fit the
    // integer is undefined.
    if (!(n <= kMaxIntervals)) return ShowFieldMessage(kCountMessage, widthField_.get());
    range_.count = static_cast<int32_t>(n);
    const double covered = n * width_;
    // Four intervals of 3 cover 12, which is 2 beyond a span of 10, so the user is asked, and
    // accepting moves the end to 12. The tolerance of a thousandth of the span lets float rounding
    // pass: 0 to 1 with a width of 0.1 overshoots by about 0.000000015 and raises no question.
    if (covered - span > 0.001 * span) {
        if (toolkit::ManagerQuestion(kFitQuestion, nullptr) != kAcceptCorrection) return;
        range_.end = static_cast<float>(range_.start + covered);
    }
    EndDialog(1);
}

void IntervalsSubDialog::OnDestroy() {
    count_.reset();
    widthField_.reset();
    start_.reset();
    end_.reset();
}

// ---- 7133

IntervalLabelsSubDialog::IntervalLabelsSubDialog(controls::Dialog* parent, const IntervalLabelFormat& format)
    : Dialog(kIntervalLabelsResource, 1, parent, OnDialogTag{}),
      format_(format),
      allLabels_(format.labelStep < kLeastStep ? 1 : 0) {
    // A step below 2 is held as the all-labels choice, and the step itself is raised to 2 so that
    // switching to every nth label starts from a value OnOk accepts.
    if (format_.labelStep < kLeastStep) format_.labelStep = kLeastStep;
}

IntervalLabelsSubDialog::~IntervalLabelsSubDialog() { OnDestroy(); }

// Reverses the constructor's split: an incoming step of 1 is held as 2 with allLabels_ set and
// leaves as 1 again, while a step of 3 passes through unchanged.
IntervalLabelFormat IntervalLabelsSubDialog::Format() const {
    IntervalLabelFormat f = format_;
    if (allLabels_) f.labelStep = 1;
    return f;
}

void IntervalLabelsSubDialog::OnCreate() {
    orientation_.reset(new (std::nothrow) controls::LabelOrientCombo(this, kOrientList, format_.orientation, 0));
    factor_.reset(new (std::nothrow) controls::EditField(this, kFactorField, kFieldLimit, 0));
    decimals_.reset(new (std::nothrow) controls::EditField(this, kDecimalsField, kDecimalsLimit, 0));
    step_.reset(new (std::nothrow) controls::EditField(this, kStepField, kFieldLimit, 0));
    sample_.reset(new (std::nothrow) controls::Control(this, kSampleText));
    if (!IsMadeControl(orientation_) || !IsMadeControl(factor_) || !IsMadeControl(decimals_) || !IsMadeControl(step_) || !IsMadeControl(sample_)) return Abort();
    factor_->SetFloat(format_.scaleFactor);
    decimals_->SetInt(format_.decimals);
    step_->SetLong(format_.labelStep);
    CheckControl(kThousandsBox, format_.thousands == 1 ? 1 : 0);
    CheckControl(kRangesRadio, format_.midpoints ? 0 : 1);
    CheckControl(kMidpointsRadio, format_.midpoints ? 1 : 0);
    CheckControl(kModeBox, format_.labelMode ? 1 : 0);
    // These two calls come last because they need the stored format and, for the sample, a made
    // control.
    SetAllLabels(allLabels_);
    ShowSample();
}

// Disables the step field and the mode box without clearing them, so their values return when
// every nth label is chosen again.
void IntervalLabelsSubDialog::SetAllLabels(int16_t all) {
    allLabels_ = all;
    CheckControl(kEveryRadio, all ? 1 : 0);
    CheckControl(kEveryNthRadio, all ? 0 : 1);
    EnableControl(kStepField, all ? 0 : 1);
    EnableControl(kModeBox, all ? 0 : 1);
}

void IntervalLabelsSubDialog::ShowSample() {
    sample_->SetText(IntervalLabelSample(format_.thousands, format_.decimals, format_.midpoints));
}

void IntervalLabelsSubDialog::OnControl(toolkit::EventMessage& message) {
    // The sample is the last control OnCreate makes, so an event arriving during creation stops
    // here, before a case can use a missing field.
    if (!IsMadeControl(sample_)) return;
    switch (message.Id()) {
        case kEveryRadio: return SetAllLabels(1);
        case kEveryNthRadio:
            SetAllLabels(0);
            step_->SelectText();
            return;
        case kStepField:
            if (!message.IsTextChange()) return;
            step_->FilterLong(format_.labelStep, 0);
            step_->GetLong(&format_.labelStep);
            return;
        case kModeBox:
            format_.labelMode = format_.labelMode ? 0 : 1;
            CheckControl(kModeBox, format_.labelMode);
            return;
        case kRangesRadio:
        case kMidpointsRadio:
            format_.midpoints = message.Id() == kMidpointsRadio ? 1 : 0;
            CheckControl(kRangesRadio, format_.midpoints ? 0 : 1);
            CheckControl(kMidpointsRadio, format_.midpoints);
            return ShowSample();
        case kDecimalsField:
            if (!message.IsTextChange()) return;
            decimals_->FilterInt(format_.decimals, 0);
            decimals_->GetInt(&format_.decimals);
            // The sample is built from format_, so it is refreshed only after the new value has
            // been stored.
            return ShowSample();
        case kThousandsBox:
            format_.thousands = format_.thousands == 1 ? 0 : 1;
            CheckControl(kThousandsBox, format_.thousands);
            return ShowSample();
        case kOrientList: format_.orientation = orientation_->Value(); return;
        case kFactorField:
            if (!message.IsTextChange()) return;
            factor_->FilterFloat(format_.scaleFactor, 1);
            factor_->GetFloat(&format_.scaleFactor);
            return;
        default: return;
    }
}

void IntervalLabelsSubDialog::OnOk() {
    // The step has to be filled in only when every nth label is chosen.
    if (decimals_->IsEmpty(1) || factor_->IsEmpty(1) || (!allLabels_ && step_->IsEmpty(1)))
        return ShowFieldMessage(kEmptyFieldMessage);
    // A step of 1 would label every interval, which is the other radio button's choice, so at
    // least 2 is required.
    if (!allLabels_ && format_.labelStep <= 1) return ShowFieldMessage(kStepMessage, step_.get());
    if (!CheckNumberFormat(factor_.get(), decimals_.get(), format_.scaleFactor, format_.decimals)) return;
    EndDialog(1);
}

void IntervalLabelsSubDialog::OnDestroy() {
    orientation_.reset();
    factor_.reset();
    decimals_.reset();
    step_.reset();
    sample_.reset();
}

// ---- 7132

IntervalAxisDialog::IntervalAxisDialog(toolkit::WindowBase* parent, const IntervalAxisValues& v)
    : AxisDialogBase(parent, kIntervalAxisResource, kIds, v.axisLineShown, v.title, v.justify, 0.0f, 0.0f, v.flags,
                     0),
      mode_(v.mode),
      remembered_(v.rememberedMode == kIntervalsByWidth ? kIntervalsByWidth : kIntervalsByCount),
      labels_(v.labels) {
    // The mode inside range_ is not set here; mode_ holds it and is copied in when the intervals
    // dialog opens.
    range_.count = v.count;
    range_.start = v.start;
    range_.end = v.end;
    range_.dataMin = v.dataMin;
    range_.dataMax = v.dataMax;
    // A custom mode in use replaces the remembered one. With automatic, the caller's remembered
    // mode stays for the custom button to return to.
    if (mode_ != kIntervalsAutomatic) remembered_ = mode_ == kIntervalsByWidth ? kIntervalsByWidth : kIntervalsByCount;
}

void IntervalAxisDialog::OnCreate() {
    AxisDialogBase::OnCreate();
    if (!Created()) return;
    SetMode(mode_);
}

void IntervalAxisDialog::SetMode(int16_t mode) {
    mode_ = mode;
    // Automatic leaves remembered_ alone, so the custom button brings back by count or by width as
    // last used.
    if (mode != kIntervalsAutomatic) remembered_ = mode;
    CheckControl(kAutomaticRadio, mode == kIntervalsAutomatic ? 1 : 0);
    CheckControl(kCustomRadio, mode == kIntervalsAutomatic ? 0 : 1);
    EnableControl(kDefineButton, mode == kIntervalsAutomatic ? 0 : 1);
}

void IntervalAxisDialog::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
        case kAutomaticRadio: return SetMode(kIntervalsAutomatic);
        case kCustomRadio: return SetMode(remembered_);
        case kDefineButton: {
            IntervalRange range = range_;
            range.mode = mode_;
            IntervalsSubDialog sub(this, range);
            sub.Run();
            if (sub.Result() == 0) return;
            // The data minimum and maximum are not taken back, since the nested dialog only
            // displays them.
            range_.count = sub.Range().count;
            range_.start = sub.Range().start;
            range_.end = sub.Range().end;
            // The nested dialog returns by count or by width, so this also updates the remembered
            // mode.
            return SetMode(sub.Range().mode);
        }
        case kLabelsButton: {
            IntervalLabelsSubDialog sub(this, labels_);
            sub.Run();
            // Taken through Format, which turns the all-labels choice back into a step of 1.
            if (sub.Result() != 0) labels_ = sub.Format();
            return;
        }
        default: return AxisDialogBase::OnControl(message);
    }
}

// Closes without tests of its own, because edited intervals and formats were already tested when
// their nested dialogs closed.
void IntervalAxisDialog::OnOk() {
    AxisDialogBase::OnOk();
    EndDialog(1);
}

}  // namespace dialogs
