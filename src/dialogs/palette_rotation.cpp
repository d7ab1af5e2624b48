// The rotation palette.
#include "dialogs/palette_rotation.h"

#include "controls/axis_control.h"

namespace dialogs {

namespace {

// Keeps a view as three angles and a rotation matrix side by side, and changes both on each step
// so that they describe the same turn. The axis control, when found, mirrors this state. A view
// set from outside arrives as an event that OnControl decodes, and OnOk sends the view once an
// angle or the spin setting differs from the applied one.
constexpr int16_t kAxisItem = 100, kResetButton = 116, kSpinCheck = 117;

// (angle + step + 360) mod 360, brought into 0 to 359 whatever the angle was.
int16_t Turn(int16_t angle, int16_t step) {
    // The remainder keeps the sign of the sum, so negatives need 360 added: 355 + 10 gives 5, and
    // 0 - 10 gives -10, then 350.
    const int32_t a = (static_cast<int32_t>(angle) + step) % 360;
    return static_cast<int16_t>(a < 0 ? a + 360 : a);
}

}  // namespace

RotationDialog::RotationDialog(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix,
                               int16_t spinAxes)
    : PaletteDialog(kRotationPalette),
      y_(yAngle), x_(xAngle), z_(zAngle), spin_(spinAxes), matrix_(matrix),
      appliedY_(yAngle), appliedX_(xAngle), appliedZ_(zAngle), appliedSpin_(spinAxes), appliedMatrix_(matrix) {}

void RotationDialog::ShowInControl() {
    if (!axisControl_) return;
    // The control's A, B and C take y, x and z in that order; Step has to follow the same mapping.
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
    // Zero makes a second call do nothing and stops ShowInControl and Step from using the
    // destroyed control.
    axisControl_ = 0;
}

void RotationDialog::SetView(int16_t yAngle, int16_t xAngle, int16_t zAngle, const gfx::Matrix4& matrix) {
    toolkit::EventMessage m = controls::Encode(controls::ShowViewEvent{yAngle, xAngle, zAngle, matrix});
    SendEvent(&m);
}

void RotationDialog::SetSpin(int16_t flag) {
    spin_ = appliedSpin_ = flag;
    CheckControl(kSpinCheck, flag);
}

void RotationDialog::Step(int16_t id) {
    // Ids 110 to 115 come in pairs, the even one turning forwards. Id 113 has offset 3, so it
    // turns axis 1, y, backwards.
    const int16_t s = (id - 110) % 2 == 0 ? kRotationStep : -kRotationStep;
    const int axis = (id - 110) / 2;  // 0 x, 1 y, 2 z
    const gfx::Matrix4 step = gfx::ComputeRotationMatrix(axis == 0 ? s : 0, axis == 1 ? s : 0, axis == 2 ? s : 0);
    const gfx::Matrix4 current = matrix_;
    // Matrix products depend on order: the step goes on the right of the matrix gathered so far.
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
        // Reset changes nothing here; the angles and matrix stay until a view event brings new
        // ones.
        Send(controls::EncodeBare(controls::kEventResetRotation));
    } else if (id == kSpinCheck) {
        spin_ = spin_ ? 0 : 1;
        CheckControl(kSpinCheck, spin_);
    } else if (controls::ShowViewEvent view; controls::Decode(message, &view)) {
        y_ = view.y;
        x_ = view.x;
        z_ = view.z;
        matrix_ = view.matrix;
        ShowInControl();
    }
}

void RotationDialog::OnOk() {
    // A spinMode_ other than 0 sends even when nothing else has changed.
    if (x_ == appliedX_ && y_ == appliedY_ && z_ == appliedZ_ && spin_ == appliedSpin_ && spinMode_ == 0) return;
    appliedX_ = x_;
    appliedY_ = y_;
    appliedZ_ = z_;
    appliedSpin_ = spin_;
    appliedMatrix_ = matrix_;
    Send(controls::Encode(controls::RotationEvent{x_, y_, z_, spin_, 1, matrix_}));
}

}  // namespace dialogs
