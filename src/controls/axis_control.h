// "AxisControl": the window class that shows a 3-D rotation as a wire cube. The three edges that
// leave the origin corner are drawn thick and labelled "x", "y" and "z", the other nine thin.
// Every window of the class draws from one shared rotation matrix (all zero until the first
// AxisControlSetMatrix) and keeps three 16-bit values for its owner, which it does not draw.
//
// Messages: 1029 to 1031 store value A, B or C (first parameter); 1032 to 1034 answer it as an
// unsigned 16-bit number; 1035 recomputes the eight corners from the shared matrix and draws at
// once. A resize only moves the centre and the half edge: the corners drawn stay those of the last
// 1035 until the next one.
#pragma once

#include <cstdint>

#include "platform/graphics/matrix4.h"
#include "platform/toolkit/window_model.h"
#include "util/geometry.h"

namespace controls {

inline constexpr const char* kAxisControlClass = "AxisControl";
inline constexpr uint16_t kAxisSetA = 1029, kAxisSetB = 1030, kAxisSetC = 1031;
inline constexpr uint16_t kAxisGetA = 1032, kAxisGetB = 1033, kAxisGetC = 1034;
inline constexpr uint16_t kAxisRecompute = 1035;
inline constexpr int16_t kAxisExtraBytes = 44;
// The window words: the values, the half edge, the centre and the corners (x high, y low).
inline constexpr int32_t kAxisWordA = 0, kAxisWordB = 2, kAxisWordC = 4, kAxisWordEdge = 6, kAxisWordCentreY = 8,
                         kAxisWordCentreX = 10, kAxisCorners = 12;
// The corners in the order of their slots.
enum AxisCorner { kXEnd, kYEnd, kZEnd, kCornerXY, kCornerXZ, kCornerYZ, kCornerXYZ, kOrigin };

// Registers the class once; false when it cannot be.
bool AxisControlRegister();
// Nothing to release.
void AxisControlCleanup();
int32_t AXISCONTROLWNDPROC(toolkit::WindowId window, uint16_t message, int32_t wParam, int32_t lParam);

// The dialog's item of the id (0 when it has none).
toolkit::WindowId AxisControlFind(toolkit::WindowId dialog, int16_t id);
// A hidden child window of the class at the rectangle; 0 when it cannot be made.
toolkit::WindowId AxisControlCreate(const util::Rect& rect, toolkit::WindowId parent, int16_t id);
// Copies the matrix into the shared one and sends 1035 to the window.
void AxisControlSetMatrix(toolkit::WindowId window, const gfx::Matrix4& matrix);
const gfx::Matrix4& AxisControlSharedMatrix();
void AxisControlSetA(toolkit::WindowId window, int16_t value);
void AxisControlSetB(toolkit::WindowId window, int16_t value);
void AxisControlSetC(toolkit::WindowId window, int16_t value);
int32_t AxisControlGetA(toolkit::WindowId window);
int32_t AxisControlGetB(toolkit::WindowId window);
int32_t AxisControlGetC(toolkit::WindowId window);
void AxisControlDestroy(toolkit::WindowId window);
void AxisControlShow(toolkit::WindowId window, int16_t flag);
void AxisControlMove(toolkit::WindowId window, const util::Rect& rect);
// A corner as the window stores it, in its pixel coordinates.
void AxisControlCorner(toolkit::WindowId window, AxisCorner corner, int16_t* x, int16_t* y);

}  // namespace controls
