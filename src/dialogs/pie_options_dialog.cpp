// The pie options dialog and its two sub-dialogs.
#include "dialogs/pie_options_dialog.h"

#include <new>

#include "dialogs/number_format_sample_internal.h"
#include "platform/toolkit/mdi_manager.h"

namespace dialogs {

namespace {

// Edits a pie chart's options in members of the dialog, which the opener reads back afterwards.
// The main dialog keeps its check boxes as bits of values_.bits, and each toggle also decides
// which fields and buttons are enabled. The two sub-dialogs return their results differently: the
// label dialog works through pointers on the main dialog's own text and labels, while the format
// dialog gets copies that are taken back only when it ends with a nonzero result. Number fields
// update their values at each text change, so OnOk only has to check them.
constexpr int16_t kPositionField = 100, kGroupBox = 101, kPercentField = 102, kNamesBox = 110, kValuesBox = 111,
                  kPercentLabelsBox = 112, kLabelsButton = 120, kFormatButton = 121;
constexpr int16_t kLabelField = 200, kTextField = 201, kLabelList = 202, kChangeButton = 203;
constexpr int16_t kPositionList = 300, kBox16 = 301, kBox32 = 302, kBox128 = 303, kBox64 = 304, kThousandsBox = 310,
                  kDecimalsLabel = 311, kDecimalsField = 312, kSampleText = 313;
constexpr int16_t kFieldLimit = 20;
constexpr int16_t kPositionTexts[5] = {7088, 7086, 7085, 7084, 7087};
constexpr int16_t kEmptyMessage = 7171, kPositionMessage = 7159, kPercentMessage = 7160,
                  kDecimalsMessage = 7127, kUnstoredQuestion = 7158;

// Covers both ways a control can fail: the nothrow allocation gave null, or the object exists but
// its control was not made.
bool Made(const std::unique_ptr<controls::EditField>& f) { return f && f->IsMade(); }

}  // namespace

std::string PieLabelSample(int16_t thousands, int16_t decimals) {
    // The axis sample with no leading or trailing character, without its leading blank.
    return NumberFormatSample(thousands, decimals, '\0', '\0').substr(1);
}

// ---- the slice labels

PieSubDialog7128::PieSubDialog7128(controls::Dialog* parent, std::string* text, std::vector<std::string>* labels)
    : Dialog(kPieLabelsResource, 1, parent, OnDialogTag{}),
      text_(text),
      labels_(this, kLabelList, kLabelField, kChangeButton, labels) {}

PieSubDialog7128::~PieSubDialog7128() = default;

void PieSubDialog7128::OnCreate() {
    textField_.reset(new (std::nothrow) controls::EditField(this, kTextField, kFieldLimit, 0));
    if (!Made(textField_) || !labels_.Make()) return Abort();
    textField_->SetText(*text_);
}

void PieSubDialog7128::OnControl(toolkit::EventMessage& message) { labels_.OnControl(message); }

void PieSubDialog7128::OnOk() {
    if (labels_.Pending() && toolkit::ManagerQuestion(kUnstoredQuestion, nullptr) != 0) return;
    // The combined slice's name holds at most 20 characters.
    *text_ = textField_->Text().substr(0, kPieTextMax);
    EndDialog(1);
}

void PieSubDialog7128::OnDestroy() {
    textField_.reset();
    labels_.Delete();
}

// ---- the label format

PieSubDialog7129::PieSubDialog7129(controls::Dialog* parent, int16_t bits, int16_t labelPosition, int16_t thousands,
                                   int16_t decimals)
    : Dialog(kPieFormatResource, 1, parent, OnDialogTag{}),
      bits_(bits),
      labelPosition_(labelPosition),
      thousands_(thousands),
      decimals_(decimals) {}

PieSubDialog7129::~PieSubDialog7129() = default;

void PieSubDialog7129::OnCreate() {
    positionList_.reset(new (std::nothrow) controls::ComboControl(this, kPositionList));
    decimalsField_.reset(new (std::nothrow) controls::EditField(this, kDecimalsField, kFieldLimit, 0));
    sampleText_.reset(new (std::nothrow) controls::Control(this, kSampleText));
    if (!positionList_ || !positionList_->IsMade() || !Made(decimalsField_) || !sampleText_ || !sampleText_->IsMade())
        return Abort();
    // The selected index is itself the label position, so the order of kPositionTexts must agree
    // with the stored values.
    for (int16_t id : kPositionTexts) positionList_->AddItemFromResource(id);
    positionList_->Select(labelPosition_);
    CheckControl(kBox16, (bits_ & 16) ? 1 : 0);
    CheckControl(kBox32, (bits_ & 32) ? 1 : 0);
    CheckControl(kBox128, (bits_ & 128) ? 1 : 0);
    CheckControl(kBox64, (bits_ & 64) ? 1 : 0);
    CheckControl(kThousandsBox, thousands_ ? 1 : 0);
    decimalsField_->SetInt(decimals_);
    ShowSample();
    EnableSecondBox();
    // The thousands and decimals controls matter only with bit 4 or 8: bits of 2 disable all four,
    // bits of 6 enable them. Once at opening is enough, because this dialog changes only bits 16,
    // 32, 64 and 128.
    const int16_t format = (bits_ & (4 | 8)) ? 1 : 0;
    for (int16_t id : {kThousandsBox, kDecimalsLabel, kDecimalsField, kSampleText}) EnableControl(id, format);
}

// The box for bit 32 needs both bit 16 and a label position other than 0, so it is refreshed after
// a change of either. Disabling the box leaves bit 32 itself as it was.
void PieSubDialog7129::EnableSecondBox() { EnableControl(kBox32, (bits_ & 16) && labelPosition_ != 0 ? 1 : 0); }

void PieSubDialog7129::ShowSample() { sampleText_->SetText(PieLabelSample(thousands_, decimals_)); }

void PieSubDialog7129::OnControl(toolkit::EventMessage& message) {
    const struct {
        int16_t box, bit;
    } boxes[] = {{kBox16, 16}, {kBox32, 32}, {kBox128, 128}, {kBox64, 64}};
    for (const auto& b : boxes) {
        if (message.Id() != b.box) continue;
        // Flips the one bit and keeps the rest: 20 with box 16 gives 4, and a second click gives
        // 20 again.
        bits_ = static_cast<int16_t>(bits_ ^ b.bit);
        CheckControl(b.box, (bits_ & b.bit) ? 1 : 0);
        if (b.bit == 16) EnableSecondBox();
        return;
    }
    switch (message.Id()) {
    case kPositionList:
        // A negative index means nothing is selected and counts as position 0.
        labelPosition_ = positionList_->Selection() < 0 ? 0 : positionList_->Selection();
        return EnableSecondBox();
    case kThousandsBox:
        thousands_ = thousands_ ? 0 : 1;
        CheckControl(kThousandsBox, thousands_);
        return ShowSample();
    case kDecimalsField:
        if (!message.IsTextChange()) return;
        // FilterInt is handed the number from before the change, so it has to run before GetInt
        // overwrites decimals_. The sample comes last because it shows the new number.
        decimalsField_->FilterInt(decimals_, 0);
        decimalsField_->GetInt(&decimals_);
        return ShowSample();
    default:
        return;
    }
}

void PieSubDialog7129::OnOk() {
    // Asked of the field, since the number in decimals_ cannot tell that the field is empty.
    if (decimalsField_->IsEmpty(1)) {
        toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
        return;
    }
    // The limit itself is refused too; the largest accepted count is one below kDecimalsRefused.
    if (decimals_ >= kDecimalsRefused) {
        toolkit::ManagerMessageBox(kDecimalsMessage, 0, nullptr);
        decimalsField_->SelectText();
        return;
    }
    EndDialog(1);
}

void PieSubDialog7129::OnDestroy() {
    positionList_.reset();
    decimalsField_.reset();
    sampleText_.reset();
}

// ---- the options

PieOptionsDialog::PieOptionsDialog(toolkit::WindowBase* parent, const std::vector<std::string>& labels,
                                   const std::string& text, const PieOptionValues& values)
    : Dialog(kPieOptionsResource, 1, parent),
      text_(text.substr(0, kPieTextMax)),
      values_(values),
      openingPercentage_(values.percentage) {
    // The cut is made on the dialog's copies, so the opener's labels keep their full length.
    for (const std::string& label : labels) labels_.push_back(label.substr(0, kEditedLabelMax));
}

PieOptionsDialog::~PieOptionsDialog() = default;

// The percentage field follows bit 1, the labels button bit 2, and the format button any of bits
// 2, 4 and 8. With bits of 5 the percentage field and the format button are enabled and the labels
// button is not.
void PieOptionsDialog::EnableButtons() {
    EnableControl(kPercentField, Value(1));
    EnableControl(kLabelsButton, Value(2));
    EnableControl(kFormatButton, Value(2) || Value(4) || Value(8) ? 1 : 0);
}

void PieOptionsDialog::OnCreate() {
    positionField_.reset(new (std::nothrow) controls::EditField(this, kPositionField, kFieldLimit, 0));
    percentField_.reset(new (std::nothrow) controls::EditField(this, kPercentField, kFieldLimit, 0));
    if (!Made(positionField_) || !Made(percentField_)) return Abort();
    positionField_->SetInt(values_.position);
    percentField_->SetInt(values_.percentage);
    CheckControl(kGroupBox, Value(1));
    CheckControl(kNamesBox, Value(2));
    CheckControl(kValuesBox, Value(4));
    CheckControl(kPercentLabelsBox, Value(8));
    EnableButtons();
}

// The bit is flipped first because the check mark and EnableButtons both read it back through
// Value. Bits of 3 toggled by 2 give 1, which clears the names box and disables the labels button.
void PieOptionsDialog::ToggleBit(int16_t bit, int16_t box) {
    values_.bits = static_cast<int16_t>(values_.bits ^ bit);
    CheckControl(box, Value(bit));
    EnableButtons();
}

void PieOptionsDialog::OnControl(toolkit::EventMessage& message) {
    switch (message.Id()) {
    case kPositionField:
        if (!message.IsTextChange()) return;
        positionField_->FilterInt(values_.position, 0);
        positionField_->GetInt(&values_.position);
        return;
    case kPercentField:
        if (!message.IsTextChange()) return;
        percentField_->FilterInt(values_.percentage, 0);
        percentField_->GetInt(&values_.percentage);
        return;
    case kGroupBox:
        ToggleBit(1, kGroupBox);
        // Comes after ToggleBit, which has just enabled the field.
        if (Value(1)) percentField_->SelectText();
        return;
    case kNamesBox:
        return ToggleBit(2, kNamesBox);
    case kValuesBox:
        return ToggleBit(4, kValuesBox);
    case kPercentLabelsBox:
        return ToggleBit(8, kPercentLabelsBox);
    case kLabelsButton: {
        // Works directly on text_ and labels_, so there is no result to copy back afterwards.
        PieSubDialog7128 sub(this, &text_, &labels_);
        sub.Run();
        return;
    }
    case kFormatButton: {
        PieSubDialog7129 sub(this, values_.bits, values_.labelPosition, values_.thousands, values_.decimals);
        sub.Run();
        // A zero result drops the sub-dialog's copies and leaves values_ unchanged.
        if (sub.Result() == 0) return;
        values_.labelPosition = sub.LabelPosition();
        // Replaces the whole word, which is possible because the sub-dialog hands back bits 1 to 8
        // as it got them.
        values_.bits = sub.Bits();
        values_.thousands = sub.Thousands();
        values_.decimals = sub.Decimals();
        return;
    }
    default:
        return;
    }
}

void PieOptionsDialog::OnOk() {
    // Both fields must be filled, also when bit 1 is clear and the percentage field is disabled.
    for (auto* f : {positionField_.get(), percentField_.get()})
        if (f->IsEmpty(1)) {
            toolkit::ManagerMessageBox(kEmptyMessage, 0, nullptr);
            return;
        }
    if (values_.position < 1 || values_.position > 12) {
        toolkit::ManagerMessageBox(kPositionMessage, 0, nullptr);
        positionField_->SelectText();
        return;
    }
    // The range counts only while slices are combined: 0 and 101 are refused, 1 and 100 pass. With
    // bit 1 clear the number is not checked, as Percentage() then answers the opening value.
    if (Value(1) && (values_.percentage <= 0 || values_.percentage > 100)) {
        toolkit::ManagerMessageBox(kPercentMessage, 0, nullptr);
        percentField_->SelectText();
        return;
    }
    // Set only after every check has passed, so a refused OK does not mark the text as written.
    textWritten_ = Value(1) != 0;
    EndDialog(1);
}

void PieOptionsDialog::OnDestroy() {
    positionField_.reset();
    percentField_.reset();
}

}  // namespace dialogs
