// The angle arithmetic of rotation mode: whole-degree steps that wrap into 0..359 while the view
// matrix takes the step's rotation, and the reset to the standard view.
#pragma once

#include <cstdint>

namespace host {

struct RotationAngles {
    int16_t x = 0, y = 0, z = 0;
    float matrix[16] = {};
};

// Adds the step to the angles (each wrapped into 0..359) and multiplies the matrix by the step's
// rotation (the old matrix first).
void StepRotation(RotationAngles& view, int16_t dx, int16_t dy, int16_t dz);

// The standard view: x 15, y 135, z 0, the matrix R(0, 135, 0) x R(15, 0, 0).
void ResetRotationAngles(RotationAngles& view);

}  // namespace host
