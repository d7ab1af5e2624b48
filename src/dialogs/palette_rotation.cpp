// The rotation palette.
#include "dialogs/palette_rotation.h"

#include <cstring>

#include "controls/active_window_events.h"
#include "controls/axis_control.h"

namespace dialogs {

namespace {

constexpr int16_t kAxisItem = 100, kResetButton = 116, kSpinCheck = 117;

void PackMatrix(const gfx::Matrix4& matrix, uint8_t* out) {
    for (float f : matrix) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, 4);
        for (int i = 0; i < 4; ++i) *out++ = static_cast<uint8_t>((bits >> (8 * i)) & 0xFF);
    }
}

gfx::Matrix4 UnpackMatrix(const uint8_t* in) {
    gfx::Matrix4 m{};
    for (float& f : m) {
        const uint32_t bits = static_cast<uint32_t>(in[0]) | (static_cast<uint32_t>(in[1]) << 8) |
                              (static_cast<uint32_t>(in[2]) << 16) | (static_cast<uint32_t>(in[3]) << 24);
        std::memcpy(&f, &bits, 4);
        in += 4;
    }
    return m;
}

int16_t ShortAt(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

// (angle + step + 360) mod 360, brought into 0 to 359 whatever the angle was.
int16_t Turn(int16_t angle, int16_t step) {
    const int32_t a = (static_cast<int32_t>(angle) + step) % 360;
    return static_cast<int16_t>(a < 0 ? a + 360 : a);
}

}  // namespace

void PackView(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix, uint8_t* out) {
    PackShorts({yAngle, xAngle, zAngle}, out);
    PackMatrix(matrix, out + 6);
}

RotationDialog::RotationDialog(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix,
                               int16_t spinAxes)
    : PaletteDialog(kRotationPalette),
      y_(yAngle), x_(xAngle), z_(zAngle), spin_(spinAxes), matrix_(matrix),
      appliedY_(yAngle), appliedX_(xAngle), appliedZ_(zAngle), appliedSpin_(spinAxes), appliedMatrix_(matrix) {}

void RotationDialog::ShowInControl() {
    if (!axisControl_) return;
    controls::AxisControlSetA(axisControl_, y_);
    controls::AxisControlSetB(axisControl_, x_);
    controls::AxisControlSetC(axisControl_, z_);
    controls::AxisControlSetMatrix(axisControl_, matrix_);
}

void RotationDialog::OnCreate() {
    axisControl_ = controls::AxisControlFind(Window(), kAxisItem);
    ShowInControl();
    if (axisControl_) controls::AxisControlShow(axisControl_, 1);
    CheckControl(kSpinCheck, spin_);
}

void RotationDialog::DeleteControls() {
    if (axisControl_) controls::AxisControlDestroy(axisControl_);
    axisControl_ = 0;
}

void RotationDialog::SetView(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix) {
    uint8_t data[kViewEventLength];
    PackView(yAngle, xAngle, zAngle, matrix, data);
    toolkit::EventMessage m(kEventShowValue, data, sizeof data);
    SendEvent(&m);
}

void RotationDialog::SetSpin(int16_t flag) {
    spin_ = appliedSpin_ = flag;
    CheckControl(kSpinCheck, flag);
}

void RotationDialog::Step(int16_t id) {
    const int16_t s = (id - 110) % 2 == 0 ? kRotationStep : -kRotationStep;
    const int axis = (id - 110) / 2;  // 0 x, 1 y, 2 z
    const gfx::Matrix4 step = gfx::ComputeRotationMatrix(axis == 0 ? s : 0, axis == 1 ? s : 0, axis == 2 ? s : 0);
    const gfx::Matrix4 current = matrix_;
    matrix_ = gfx::ComputeMatrixProduct(current, step);
    int16_t& angle = axis == 0 ? x_ : axis == 1 ? y_ : z_;
    angle = Turn(angle, s);
    if (!axisControl_) return;
    if (axis == 0) controls::AxisControlSetB(axisControl_, x_);
    if (axis == 1) controls::AxisControlSetA(axisControl_, y_);
    if (axis == 2) controls::AxisControlSetC(axisControl_, z_);
    controls::AxisControlSetMatrix(axisControl_, matrix_);
}

void RotationDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    if (id >= 110 && id <= 115) {
        Step(id);
    } else if (id == kResetButton) {
        Send(kEventResetView, {});
    } else if (id == kSpinCheck) {
        spin_ = spin_ ? 0 : 1;
        CheckControl(kSpinCheck, spin_);
    } else if (id == kEventShowValue && message.Length() >= kViewEventLength && message.Data()) {
        const auto* d = static_cast<const uint8_t*>(message.Data());
        y_ = ShortAt(d);
        x_ = ShortAt(d + 2);
        z_ = ShortAt(d + 4);
        matrix_ = UnpackMatrix(d + 6);
        ShowInControl();
    }
}

void RotationDialog::OnOk() {
    if (x_ == appliedX_ && y_ == appliedY_ && z_ == appliedZ_ && spin_ == appliedSpin_ && spinMode_ == 0) return;
    appliedX_ = x_;
    appliedY_ = y_;
    appliedZ_ = z_;
    appliedSpin_ = spin_;
    appliedMatrix_ = matrix_;
    uint8_t data[kRotateEventLength];
    PackShorts({x_, y_, z_, spin_, 1}, data);
    PackMatrix(matrix_, data + 10);
    toolkit::EventMessage m(kEventRotate, data, sizeof data);
    controls::SendEventToActive(m);
}

}  // namespace dialogs
