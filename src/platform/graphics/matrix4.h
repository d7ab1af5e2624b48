// 4 x 4 matrices of the segment layer in the row-vector convention: a point is
// a row vector multiplied from the left (p' = p x M), the translation sits in
// the bottom row, and A x B applies A first, then B.
#pragma once

#include <array>
#include <cstdint>

namespace gfx {

// Sixteen floats, row by row: m[row * 4 + column].
using Matrix4 = std::array<float, 16>;

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

Matrix4 IdentityMatrix();
Matrix4 ScaleMatrix(double sx, double sy, double sz);
Matrix4 TranslationMatrix(double dx, double dy, double dz);

// The rotation by `degreesX` about the x axis, then `degreesY` about y, then
// `degreesZ` about z; each positive angle turns counter-clockwise when seen
// from the positive end of its axis towards the origin.
Matrix4 ComputeRotationMatrix(double degreesX, double degreesY, double degreesZ);

// The same rotation about the centre (cx, cy, cz): T(-c) x R x T(+c).
Matrix4 ComputeRotationAboutCentre(double degreesX, double degreesY, double degreesZ, double cx, double cy,
                                   double cz);

// a x b: a point transformed by the product is transformed by a, then by b.
Matrix4 ComputeMatrixProduct(const Matrix4& a, const Matrix4& b);

// Each of `count` points of three floats transformed by the matrix (with the
// perspective division when the last column is not 0 0 0 1). `in` and `out`
// may be the same array; nothing for a count of 0 or less.
void ComputeTransformedPoints(int32_t count, const float* in, const Matrix4& matrix, float* out);

Vec3 TransformPoint(const Matrix4& matrix, const Vec3& p);
// The same with the matrix's elements of another type (a float matrix widened to doubles gives
// the same results, without widening at every point).
template <typename T>
Vec3 TransformPointBy(const std::array<T, 16>& m, const Vec3& p) {
    double x = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
    double y = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
    double z = p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14];
    double w = p.x * m[3] + p.y * m[7] + p.z * m[11] + m[15];
    if (w != 1.0 && w != 0.0) return {x / w, y / w, z / w};
    return {x, y, z};
}
// A direction: the matrix without its translation.
Vec3 TransformVector(const Matrix4& matrix, const Vec3& v);

// The unit normal of a polygon of `count` points of three floats, by Newell's
// method, pointing towards the viewer of a counter-clockwise polygon under
// "right" handedness and away from it under "left". (0, 0, 0) for fewer than
// three points or a degenerate polygon.
Vec3 ComputePolygonNormal(int32_t count, const float* points, bool rightHanded);

}  // namespace gfx
