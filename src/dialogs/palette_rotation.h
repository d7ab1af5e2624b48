// The rotation palette (7100): turns a 3-D chart in steps of 5 degrees about each axis, shows
// the turn as a wire cube in its "AxisControl" item 100, and sends the view on Apply (1008) or
// asks the chart window to reset it (1021). It keeps its own angles and matrix; only Apply and
// Reset reach the chart. The chart window hands it new views (event 8000 through SetView), the
// spin-axes flag and the spin-mode word.
//
// Without item 100 the steps still turn the angles and the matrix, and nothing is sent to a
// missing window. A step always leaves its angle in 0 to 359, also when the opening angle was
// outside it.
#pragma once

#include <cstdint>

#include "dialogs/palette_base_internal.h"
#include "platform/graphics/matrix4.h"

namespace dialogs {

inline constexpr int16_t kRotationPalette = 7100;
inline constexpr int16_t kRotationStep = 5;

class RotationDialog : public PaletteDialog {
public:
    RotationDialog(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix, int16_t spinAxes);
    // Sends the palette the view (event 8000).
    void SetView(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix);
    void SetSpin(int16_t flag);
    // The chart window's spin mode: 1 makes every Apply send.
    void SetSpinMode(int16_t mode) { spinMode_ = mode; }

    int16_t XAngle() const { return x_; }
    int16_t YAngle() const { return y_; }
    int16_t ZAngle() const { return z_; }
    const gfx::Matrix4& Matrix() const { return matrix_; }
    toolkit::WindowId AxisControl() const { return axisControl_; }

protected:
    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void DeleteControls() override;

private:
    void Step(int16_t id);
    void ShowInControl();

    int16_t spinMode_ = 0;
    int16_t y_ = 0, x_ = 0, z_ = 0, spin_ = 0;
    gfx::Matrix4 matrix_{};
    int16_t appliedY_ = 0, appliedX_ = 0, appliedZ_ = 0, appliedSpin_ = 0;
    gfx::Matrix4 appliedMatrix_{};
    toolkit::WindowId axisControl_ = 0;
};

}  // namespace dialogs
