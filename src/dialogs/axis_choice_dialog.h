// Dialog 7113: which axis of a chart to edit, as radio buttons 100, 101 and 102 for the choices
// 1, 2 and 4 (the axis position codes). Mode 0 offers two axes (label variant 4: the
// histogram's labels), mode 1 three (the 3-D bar chart), mode 2 two or, with a third axis, three
// (the scatterplots). The choice starts at 1.
#pragma once

#include <cstdint>
#include <memory>

#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kAxisChoiceResource = 7113;

class ChoiceDialog : public controls::Dialog {
public:
    // Mode 0 with the label variant.
    ChoiceDialog(toolkit::WindowBase* parent, int16_t labelVariant);
    static std::unique_ptr<ChoiceDialog> ChoiceDialogMode1(toolkit::WindowBase* parent);
    static std::unique_ptr<ChoiceDialog> ChoiceDialogMode2(toolkit::WindowBase* parent, int16_t thirdShown);
    ~ChoiceDialog() override;

    // The choice (1, 2 or 4) into the caller's short.
    void GetChoice(int16_t* choice) const { *choice = choice_; }
    void GetChoiceMode1(int16_t* choice) const { *choice = choice_; }
    void GetChoiceMode2(int16_t* choice) const { *choice = choice_; }
    int16_t Mode() const { return mode_; }
    // The help topic of the mode.
    int32_t HelpId() const;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;
    void OnHelp() override;

private:
    ChoiceDialog(toolkit::WindowBase* parent, int16_t mode, int16_t thirdShown, int16_t labelVariant);
    int16_t ThirdLabel() const;
    void DeleteControls();

    int16_t mode_;
    int16_t choice_ = 1;
    int16_t thirdShown_;
    int16_t labelVariant_;
    std::unique_ptr<controls::RadioButtonControl> radios_[3];
};

}  // namespace dialogs
