// Dialog 7116: the number format of an axis's labels (orientation, scale factor, decimals,
// leading and trailing character, thousands separator) with a live sample.
#pragma once

#include <cstdint>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

struct NumberFormat {
    int16_t thousandsSep = 0;
    int16_t orientation = 1;
    float scaleFactor = 1.0f;
    int16_t decimals = 0;
    char leading = '\0';
    char trailing = '\0';
};

// The number-format checks of OK: an empty field gives 7171, a scale factor of 0 7126, 20 or
// more decimals 7127 (the field is selected). True when the format passes.
bool CheckNumberFormat(controls::EditField* factorField, controls::EditField* decimalsField, float scaleFactor,
                       int16_t decimals);

class NumberFormatDialog : public controls::Dialog {
public:
    // The orientation list is enabled for a 3-D axis of kind 0 (it then starts at the given
    // orientation, else at 1); the decimals only for a linear scale.
    NumberFormatDialog(controls::Dialog* parent, int16_t axis3d, int16_t axisKind, int16_t linear,
                       const NumberFormat& format);
    ~NumberFormatDialog() override;

    const NumberFormat& Format() const { return format_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void ShowSample();
    void DeleteControls();

    int16_t orientationEnabled_;
    int16_t linear_;
    NumberFormat format_;
    controls::LabelOrientCombo* orientList_ = nullptr;
    controls::Control* sample_ = nullptr;
    controls::EditField* factorField_ = nullptr;
    controls::EditField* decimalsField_ = nullptr;
    controls::EditField* leadingField_ = nullptr;
    controls::EditField* trailingField_ = nullptr;
};

}  // namespace dialogs
