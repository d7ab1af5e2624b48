// Dialogs 7120, 7165, 7121 and 7167.
#include "dialogs/scatter_options_dialogs.h"

#include <iterator>
#include <new>

#include "dialogs/axis_dialog_base_internal.h"
#include "platform/toolkit/mdi_manager.h"
#include "render/type_block_records.h"

namespace dialogs {

namespace {



// 7121.
constexpr int16_t kLinearRadio = 101, kQuadraticRadio = 103, kCubicRadio = 105, kLowessRadio = 109;
constexpr int16_t kLowessControls[] = {110, 111, 112, 113};
constexpr int16_t kFractionField = 111, kIterationsField = 113;
constexpr struct {
    int16_t bit, box;
} kFitBoxes[] = {{1, 120}, {2, 121}, {4, 130}, {8, 131}};
constexpr int16_t kConfidenceField = 122, kConfidenceControls[] = {122, 123, 124};
// Either band needs the confidence level, so the confidence controls are enabled and checked when
// one of these two bits is set.
constexpr int16_t kBandBits = 1 | 2;
constexpr int16_t kConfidenceLimit = 4;
constexpr int16_t kConfidenceMessage = 7122, kFractionMessage = 7123, kIterationsMessage = 7124;
constexpr float kLeastConfidence = 10.0f, kMostConfidence = 99.91f;

struct KindRadio {
    int16_t kind, radio;
};
constexpr KindRadio kKinds[] = {{0, kLinearRadio}, {1, kQuadraticRadio}, {2, kCubicRadio}, {kFitLowess, kLowessRadio}};

// Maps a kind without a radio button to 0: kind 4 stays 4, kind 3 becomes 0. Without this no radio
// would be checked for such a kind.
int16_t KnownKind(int16_t kind) {
    for (const KindRadio& k : kKinds)
        if (k.kind == kind) return kind;
    return 0;
}

// 7167.
constexpr int16_t kValueOnRadio = 100, kValueField = 101, kValueOffRadio = 102;
constexpr int16_t kChoiceAOn = 110, kChoiceAOff = 111, kChoiceBOff = 120, kChoiceBOn = 121;
constexpr int16_t kValueMessage = 7121;

// 7120 and 7165: the option bits and their boxes; the fit and value buttons.
struct BitBox {
    int16_t bit, box;
};
constexpr BitBox kFullBoxes[] = {{1, 100},  {2, 101},  {4, 105},   {8, 106},  {16, 107},
                                 {32, 103}, {64, 104}, {128, 108}, {256, 102}};
// A subset of kFullBoxes with the same bit for the same box, so both forms read one option word
// alike. Bits 1, 8, 64 and 256 have no box here and keep the value they came with.
constexpr BitBox kBasicBoxes[] = {{2, 101}, {4, 105}, {16, 107}, {32, 103}, {128, 108}};
constexpr int16_t kFitButton = 110, kValueButton = 111;

}  // namespace

// ---- 7121

FitOptionsDialog::FitOptionsDialog(controls::Dialog* parent, const FitValues& values)
    : Dialog(kFitOptionsResource, 1, parent, OnDialogTag{}),
      v_(values),
      openingPercent_(values.lowessPercent),
      openingConfidence_(values.confidence),
      openingIterations_(values.lowessIterations) {
    v_.kind = KnownKind(v_.kind);
}

// The destructor repeats the release in case OnDestroy was not called; resetting an empty
// unique_ptr does nothing, so running it twice is harmless.
FitOptionsDialog::~FitOptionsDialog() { OnDestroy(); }

void FitOptionsDialog::OnCreate() {
    fraction_.reset(new (std::nothrow) controls::EditField(this, kFractionField, kAxisFieldLimit, 0));
    iterations_.reset(new (std::nothrow) controls::EditField(this, kIterationsField, kAxisFieldLimit, 0));
    confidence_.reset(new (std::nothrow) controls::EditField(this, kConfidenceField, kConfidenceLimit, 0));
    if (!IsMadeControl(fraction_) || !IsMadeControl(iterations_) || !IsMadeControl(confidence_)) return Abort();
    fraction_->SetFloat(v_.lowessPercent);
    iterations_->SetInt(v_.lowessIterations);
    confidence_->SetFloat(v_.confidence);
    for (const auto& b : kFitBoxes) CheckControl(b.box, (v_.bits & b.bit) ? 1 : 0);
    // Comes last because it also sets the enabled state of the controls, which depends on the kind
    // and on the bits.
    SelectKind(v_.kind);
}

void FitOptionsDialog::SelectKind(int16_t kind) {
    v_.kind = kind;
    for (const KindRadio& k : kKinds) CheckControl(k.radio, k.kind == kind ? 1 : 0);
    ApplyEnabling();
}

// Works out every enabled state afresh from v_, so it must run after each change of the kind or
// the bits. It leaves the bits alone: choosing LOWESS greys the fit boxes, but their bits stay set
// and apply again when another kind is chosen.
void FitOptionsDialog::ApplyEnabling() {
    const bool lowess = v_.kind == kFitLowess;
    for (int16_t id : kLowessControls) EnableControl(id, lowess ? 1 : 0);
    for (const auto& b : kFitBoxes) {
        // Box 131 alone obeys the lock. Its bit 8 can still be set while locked; it is shown
        // checked but cannot be changed.
        const bool locked = b.box == 131 && (v_.bits & kFitOptionLocked);
        EnableControl(b.box, !lowess && !locked ? 1 : 0);
    }
    const bool band = !lowess && (v_.bits & kBandBits);
    for (int16_t id : kConfidenceControls) EnableControl(id, band ? 1 : 0);
}

void FitOptionsDialog::OnControl(toolkit::EventMessage& message) {
    // The confidence field is the last one created, so a message that comes while OnCreate is
    // still building the fields is dropped here.
    if (!IsMadeControl(confidence_)) return;
    const int16_t id = message.Id();
    for (const KindRadio& k : kKinds) {
        if (k.radio != id) continue;
        SelectKind(k.kind);
        // After SelectKind, which has just enabled the field; the user can type the percentage at
        // once.
        if (k.kind == kFitLowess) fraction_->SelectText();
        return;
    }
    for (const auto& b : kFitBoxes) {
        if (b.box != id) continue;
        v_.bits = static_cast<int16_t>(v_.bits ^ b.bit);
        CheckControl(b.box, (v_.bits & b.bit) ? 1 : 0);
        ApplyEnabling();
        // Only when a band is switched on, not off, and after ApplyEnabling has enabled the
        // confidence field.
        if ((b.bit & kBandBits) && (v_.bits & b.bit)) confidence_->SelectText();
        return;
    }
    if (!message.IsTextChange()) return;
    if (id == kFractionField) {
        // The text is filtered before it is read into v_. The dialog's limits are tested in OnOk
        // and not here: on the way to 95 the confidence is 9 for a moment, below the least of 10.
        fraction_->FilterFloat(v_.lowessPercent, 0);
        fraction_->GetFloat(&v_.lowessPercent);
    } else if (id == kIterationsField) {
        iterations_->FilterInt(v_.lowessIterations, 0);
        iterations_->GetInt(&v_.lowessIterations);
    } else if (id == kConfidenceField) {
        confidence_->FilterFloat(v_.confidence, 0);
        confidence_->GetFloat(&v_.confidence);
    }
}

// Checks only the values that the chosen kind uses. Each failed check returns before EndDialog, so
// the dialog stays open with the entries as typed.
void FitOptionsDialog::OnOk() {
    const bool lowess = v_.kind == kFitLowess;
    // The same condition as in ApplyEnabling; if the two differed, a greyed field could block OK
    // or an editable one could go unchecked.
    const bool band = !lowess && (v_.bits & kBandBits);
    if (lowess) {
        // Emptiness is tested first, so that a blank field gets its own message and not a range
        // message about whatever number v_ holds.
        if (fraction_->IsEmpty(1) || iterations_->IsEmpty(1)) return ShowFieldMessage(kEmptyFieldMessage);
        if (v_.lowessPercent < 1.0f || v_.lowessPercent > 99.0f) return ShowFieldMessage(kFractionMessage, fraction_.get());
        if (v_.lowessIterations < render::kLowessLeastIterations || v_.lowessIterations > render::kLowessMostIterations) return ShowFieldMessage(kIterationsMessage, iterations_.get());
    } else if (band) {
        if (confidence_->IsEmpty(1)) return ShowFieldMessage(kEmptyFieldMessage);
        if (v_.confidence < kLeastConfidence || v_.confidence > kMostConfidence)
            return ShowFieldMessage(kConfidenceMessage, confidence_.get());
    }
    // Values of the kind not chosen go back to what they were.
    if (!lowess) {
        // These values were not checked above. Opened with 50, changed to 200 under LOWESS and
        // then switched to linear, the dialog returns 50 and not the unchecked 200.
        v_.lowessPercent = openingPercent_;
        v_.lowessIterations = openingIterations_;
    }
    // With LOWESS `band` is false even if a band bit is set, so the confidence is restored there
    // as well; the bits themselves are returned as they are.
    if (!band) v_.confidence = openingConfidence_;
    EndDialog(1);
}

void FitOptionsDialog::OnDestroy() {
    fraction_.reset();
    iterations_.reset();
    confidence_.reset();
}

// ---- 7167

ValueDialog::ValueDialog(controls::Dialog* parent, const PetalValues& values)
    : Dialog(kValueDialogResource, 1, parent, OnDialogTag{}), v_(values), openingValue_(values.value) {}

ValueDialog::~ValueDialog() { OnDestroy(); }

void ValueDialog::OnCreate() {
    value_.reset(new (std::nothrow) controls::EditField(this, kValueField, kAxisFieldLimit, 0));
    if (!IsMadeControl(value_)) return Abort();
    value_->SetFloat(v_.value);
    SetMode(v_.valueMode);
    ShowChoices();
}

// Needs value_ to exist, so OnCreate calls it only after the field has been made. A mode other
// than 1 is shown as off.
void ValueDialog::SetMode(int16_t mode) {
    v_.valueMode = mode;
    CheckControl(kValueOnRadio, mode == 1 ? 1 : 0);
    CheckControl(kValueOffRadio, mode == 1 ? 0 : 1);
    value_->Enable(mode == 1 ? 1 : 0);
}

// Sets both radios of each pair from v_, so the two can't disagree. A choice other than 1 shows as
// off. Note that the on radio comes first in pair A (110) and second in pair B (121).
void ValueDialog::ShowChoices() {
    CheckControl(kChoiceAOn, v_.choiceA == 1 ? 1 : 0);
    CheckControl(kChoiceAOff, v_.choiceA == 1 ? 0 : 1);
    CheckControl(kChoiceBOff, v_.choiceB == 1 ? 0 : 1);
    CheckControl(kChoiceBOn, v_.choiceB == 1 ? 1 : 0);
}

void ValueDialog::OnControl(toolkit::EventMessage& message) {
    if (!IsMadeControl(value_)) return;
    switch (message.Id()) {
        case kValueOnRadio:
            SetMode(1);
            value_->SelectText();
            return;
        case kValueOffRadio: return SetMode(0);
        case kValueField:
            if (!message.IsTextChange()) return;
            value_->FilterFloat(v_.value, 0);
            value_->GetFloat(&v_.value);
            return;
        case kChoiceAOn:
        case kChoiceAOff:
            v_.choiceA = message.Id() == kChoiceAOn ? 1 : 0;
            return ShowChoices();
        case kChoiceBOff:
        case kChoiceBOn:
            v_.choiceB = message.Id() == kChoiceBOn ? 1 : 0;
            return ShowChoices();
        default: return;
    }
}

void ValueDialog::OnOk() {
    if (v_.valueMode == 1 && v_.value == 0.0f) {
        if (value_->IsEmpty(1)) return ShowFieldMessage(kEmptyFieldMessage);
        return ShowFieldMessage(kValueMessage, value_.get());
    }
    // A value typed before the mode was switched off is dropped: opened with 5, changed to 0 and
    // then set to radio 102, the dialog returns 5.
    if (v_.valueMode != 1) v_.value = openingValue_;
    EndDialog(1);
}

void ValueDialog::OnDestroy() { value_.reset(); }

// ---- 7120 and 7165

ScatterOptionsDialog::ScatterOptionsDialog(toolkit::WindowBase* parent, bool basic, int16_t bits, int16_t enable100,
                                           int16_t enable101, int16_t enable108, const PetalValues& petals,
                                           const FitValues& fit, int16_t legendFlag)
    : Dialog(basic ? kScatterBasicOptionsResource : kScatterOptionsResource, 1, parent),
      basic_(basic),
      bits_(bits),
      enable100_(enable100),
      enable101_(enable101),
      enable108_(enable108),
      petals_(petals),
      fit_(fit),
      legendFlag_(legendFlag) {}

// Decides from bits_ and the constructor's switches alone, never from the controls, so the answer
// is right as soon as bits_ has been updated.
bool ScatterOptionsDialog::Enabled(int16_t box) const {
    const auto has = [this](int16_t bit) { return (bits_ & bit) != 0; };
    switch (box) {
        case 100: return enable100_ != 0;
        case 101: return enable101_ != 0;
        case 108: return enable108_ != 0;
        case 106:
        case 104: return enable100_ != 0 && has(1);
        // In 7120 bits 4, or 8 together with 1, enable box 107 unless 256 is set: bits 9 enable
        // it, bits 8 or 260 do not. The reduced form looks at bit 4 only, as it has no boxes for
        // 1, 8 and 256.
        case 107: return basic_ ? has(4) : (has(4) || (has(8) && has(1))) && !has(256);
        case 102: return !has(1) && !has(2);
        // Bit 64 is ignored in the reduced form, which has no box for it; otherwise a bit passed
        // in by the caller would enable the button with nothing to switch it off.
        case kFitButton: return has(32) || (!basic_ && has(64));
        // Bit 256 can stay set after bit 1 or 2 has greyed box 102, so those two are tested again
        // here: bits 257 leave the button disabled.
        case kValueButton: return has(256) && !has(1) && !has(2);
        default: return true;  // 103, 105
    }
}

void ScatterOptionsDialog::ApplyEnabling() {
    const BitBox* boxes = basic_ ? kBasicBoxes : kFullBoxes;
    const size_t count = basic_ ? std::size(kBasicBoxes) : std::size(kFullBoxes);
    // Greying a box does not clear its bit, so Bits() can include options whose box is disabled.
    for (size_t k = 0; k < count; ++k) EnableControl(boxes[k].box, Enabled(boxes[k].box) ? 1 : 0);
    EnableControl(kFitButton, Enabled(kFitButton) ? 1 : 0);
    if (!basic_) EnableControl(kValueButton, Enabled(kValueButton) ? 1 : 0);
}

void ScatterOptionsDialog::OnCreate() {
    const BitBox* boxes = basic_ ? kBasicBoxes : kFullBoxes;
    const size_t count = basic_ ? std::size(kBasicBoxes) : std::size(kFullBoxes);
    for (size_t k = 0; k < count; ++k) CheckControl(boxes[k].box, HasOption(boxes[k].bit));
    ApplyEnabling();
}

void ScatterOptionsDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (id == kFitButton) {
        // The lock bit goes into a copy, so that a cancelled sub-dialog leaves fit_ exactly as it
        // was.
        FitValues asked = fit_;
        if (legendFlag_ == 0) asked.bits = static_cast<int16_t>(asked.bits | kFitOptionLocked);
        FitOptionsDialog sub(this, asked);
        sub.Run();
        if (sub.Result() == 0) return;
        fit_ = sub.Values();
        // The lock is only a signal to the sub-dialog; it is removed so that it does not reach the
        // caller through Fit().
        fit_.bits = static_cast<int16_t>(fit_.bits & ~kFitOptionLocked);
        return;
    }
    if (id == kValueButton && !basic_) {
        ValueDialog sub(this, petals_);
        sub.Run();
        if (sub.Result() != 0) petals_ = sub.Values();
        return;
    }
    const BitBox* boxes = basic_ ? kBasicBoxes : kFullBoxes;
    const size_t count = basic_ ? std::size(kBasicBoxes) : std::size(kFullBoxes);
    for (size_t k = 0; k < count; ++k) {
        if (boxes[k].box != id) continue;
        bits_ = static_cast<int16_t>(bits_ ^ boxes[k].bit);
        CheckControl(id, HasOption(boxes[k].bit));
        // One bit can affect several other controls: setting bit 1 disables box 102 and, when
        // subgroups are available, enables 104 and 106.
        ApplyEnabling();
        return;
    }
}

}  // namespace dialogs
