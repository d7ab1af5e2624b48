// Dialog 7126: the value axis line of a 3-D bar chart on three edges (0) or on one (1).
#pragma once

#include <cstdint>

#include "controls/dialog.h"

namespace dialogs {

class Bar3dOptionsDialog : public controls::Dialog {
public:
    Bar3dOptionsDialog(toolkit::WindowBase* parent, int16_t value);
    // A value other than 0 and 1 comes back unchanged unless the user picks a button.
    int16_t GetValue() const { return value_; }

    void OnCreate() override { SetValue(value_); }
    void OnControl(toolkit::EventMessage& message) override;

private:
    void SetValue(int16_t value);
    int16_t value_;
};

}  // namespace dialogs
