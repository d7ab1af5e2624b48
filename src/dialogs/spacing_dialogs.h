// Dialogs 7180 and 7181: the bar spacing of a chart's plot as whole percentages. 7180 holds the
// bar margin (0 to 99), the space between bars and the space between groups (0 to 100 each; the
// last only for clustered bars); 7181 the histogram's bar spacing (0 to 99). A value typed beyond
// the 16-bit range reads as the nearest end, so it is refused like any value out of range.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kSpacingResource = 7180;
inline constexpr int16_t kHistSpacingResource = 7181;

class SpacingDialog : public controls::Dialog {
public:
    SpacingDialog(toolkit::WindowBase* parent, int16_t barMargin, int16_t interBar, int16_t interGroup,
                  int16_t interGroupEnabled);
    ~SpacingDialog() override;

    int16_t BarMargin() const { return values_[0]; }
    int16_t InterBarSpace() const { return values_[1]; }
    int16_t InterGroupSpace() const { return values_[2]; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    std::array<int16_t, 3> values_;
    int16_t interGroupEnabled_;
    std::array<std::unique_ptr<controls::EditField>, 3> fields_;
};

class HistSpacingDialog : public controls::Dialog {
public:
    HistSpacingDialog(toolkit::WindowBase* parent, int16_t value);
    ~HistSpacingDialog() override;
    int16_t Value() const { return value_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    int16_t value_;
    std::unique_ptr<controls::EditField> field_;
};

}  // namespace dialogs
