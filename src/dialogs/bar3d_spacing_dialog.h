// Dialog 7182: the five spacing values of the 3-D bar chart as whole percentages.
#pragma once

#include <array>
#include <cstdint>

#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

class Bar3dSpacingDialog : public controls::Dialog {
public:
    Bar3dSpacingDialog(toolkit::WindowBase* parent, const std::array<int16_t, 5>& values);
    ~Bar3dSpacingDialog() override;

    // The value of index 1 to 5 (0 for another index).
    int16_t GetValue(int16_t index) const;

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void DeleteFields();

    std::array<int16_t, 5> values_;
    std::array<controls::EditField*, 5> fields_{};
};

}  // namespace dialogs
