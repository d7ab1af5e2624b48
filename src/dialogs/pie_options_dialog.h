// Dialog 7125: the options of a pie chart's plot: eight option bits, the start position (1 to
// 12), the percentage below which slices are combined (1 to 100, with bit 1) and the combined
// slice's name (at most 20 characters), the slice labels (7128) and the label format (7129:
// label position, bits 16 to 128, thousands and decimals with a sample). The dialog edits its own
// copies of the slice labels, each at most 21 characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "dialogs/label_list_editor_internal.h"

namespace dialogs {

inline constexpr int16_t kPieOptionsResource = 7125;
inline constexpr int16_t kPieLabelsResource = 7128;
inline constexpr int16_t kPieFormatResource = 7129;
inline constexpr size_t kPieTextMax = 20;

// The sample of the value labels' format: "1234" or "1,234", "." and the zeros of the decimals
// ("0000..." above 7, at most 19), in the user's characters.
std::string PieLabelSample(int16_t thousands, int16_t decimals);

class PieSubDialog7128 : public controls::Dialog {
public:
    // The text and the labels stay the caller's; a label's change is stored at once.
    PieSubDialog7128(controls::Dialog* parent, std::string* text, std::vector<std::string>* labels);
    ~PieSubDialog7128() override;

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    std::string* text_;
    LabelListEditor labels_;
    std::unique_ptr<controls::EditField> textField_;
};

class PieSubDialog7129 : public controls::Dialog {
public:
    PieSubDialog7129(controls::Dialog* parent, int16_t bits, int16_t labelPosition, int16_t thousands, int16_t decimals);
    ~PieSubDialog7129() override;
    int16_t Bits() const { return bits_; }
    int16_t LabelPosition() const { return labelPosition_; }
    int16_t Thousands() const { return thousands_; }
    int16_t Decimals() const { return decimals_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void EnableSecondBox();
    void ShowSample();

    int16_t bits_, labelPosition_, thousands_, decimals_;
    std::unique_ptr<controls::ComboControl> positionList_;
    std::unique_ptr<controls::EditField> decimalsField_;
    std::unique_ptr<controls::Control> sampleText_;
};

struct PieOptionValues {
    int16_t bits = 0;
    int16_t position = 1;
    int16_t percentage = 0;
    int16_t labelPosition = 0;
    int16_t thousands = 0;
    int16_t decimals = 0;
};

class PieOptionsDialog : public controls::Dialog {
public:
    // Copies the labels (each cut to 21 characters) and the text (cut to 20).
    PieOptionsDialog(toolkit::WindowBase* parent, const std::vector<std::string>& labels, const std::string& text,
                     const PieOptionValues& values);
    ~PieOptionsDialog() override;

    int16_t Value(int16_t bit) const { return (values_.bits & bit) ? 1 : 0; }
    const PieOptionValues& Values() const { return values_; }
    // The percentage the opener takes: the one at opening while bit 1 is clear.
    int16_t Percentage() const { return Value(1) ? values_.percentage : openingPercentage_; }
    const std::vector<std::string>& Labels() const { return labels_; }
    // The text written back on OK: only with bit 1 set (else the caller's stays).
    bool TextWritten() const { return textWritten_; }
    const std::string& Text() const { return text_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void ToggleBit(int16_t bit, int16_t box);
    void EnableButtons();

    std::vector<std::string> labels_;
    std::string text_;
    PieOptionValues values_;
    int16_t openingPercentage_;
    bool textWritten_ = false;
    std::unique_ptr<controls::EditField> positionField_, percentField_;
};

}  // namespace dialogs
