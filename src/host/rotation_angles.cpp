// Rotation mode's angles.
#include "host/rotation_angles_internal.h"

#include <algorithm>

#include "platform/graphics/matrix4.h"

namespace host {

namespace {

// Keeps a view's angles and matrix in step, adding each turn to both. The remainder keeps the sign
// of the angle, hence the correction: -365 gives -5, then 355.
int16_t Wrap(int32_t angle) {
    angle %= 360;
    if (angle < 0) angle += 360;
    return static_cast<int16_t>(angle);
}

void Store(const gfx::Matrix4& m, float* out) { std::copy(m.begin(), m.end(), out); }

}  // namespace

void StepRotation(RotationAngles& view, int16_t dx, int16_t dy, int16_t dz) {
    view.x = Wrap(view.x + dx);
    view.y = Wrap(view.y + dy);
    view.z = Wrap(view.z + dz);
    gfx::Matrix4 old{};
    std::copy(view.matrix, view.matrix + 16, old.begin());
    // The matrix is built up turn by turn, not from the summed angles, because rotations about
    // different axes depend on their order.
    Store(gfx::ComputeMatrixProduct(old, gfx::ComputeRotationMatrix(dx, dy, dz)), view.matrix);
}

void ResetRotationAngles(RotationAngles& view) {
    view.x = 15;
    view.y = 135;
    view.z = 0;
    Store(gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0), gfx::ComputeRotationMatrix(15, 0, 0)),
          view.matrix);
}

}  // namespace host
