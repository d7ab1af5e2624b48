// 4 x 4 matrices in the row-vector convention.
#include "platform/graphics/matrix4.h"

#include <cmath>

namespace gfx {
namespace {

// Builds and combines 4 x 4 matrices stored row by row, and applies them to points, directions and
// polygons. A point is a row vector multiplied from the left, so translation sits in elements 12
// to 14 and in a product the left matrix acts first. The rotation builders rely on that order when
// they chain their factors through ComputeMatrixProduct.
constexpr double kPi = 3.14159265358979323846;

Matrix4 AxisRotation(int axis, double degrees) {
    double r = degrees * kPi / 180.0;
    float c = static_cast<float>(std::cos(r));
    float s = static_cast<float>(std::sin(r));
    Matrix4 m = IdentityMatrix();
    // Row vectors: the transpose of the column-vector rotation.
    int a = (axis + 1) % 3;
    // The other two axes in cyclic order, so that a positive angle turns a towards b. For axis 2
    // they are 0 and 1, and 90 degrees takes (1, 0, 0) to (0, 1, 0), up to rounding.
    int b = (axis + 2) % 3;
    m[a * 4 + a] = c;
    m[a * 4 + b] = s;
    m[b * 4 + a] = -s;
    m[b * 4 + b] = c;
    return m;
}

}  // namespace

Matrix4 IdentityMatrix() {
    Matrix4 m{};
    m[0] = m[5] = m[10] = m[15] = 1.0f;
    return m;
}

Matrix4 ScaleMatrix(double sx, double sy, double sz) {
    Matrix4 m = IdentityMatrix();
    m[0] = static_cast<float>(sx);
    m[5] = static_cast<float>(sy);
    m[10] = static_cast<float>(sz);
    return m;
}

Matrix4 TranslationMatrix(double dx, double dy, double dz) {
    Matrix4 m = IdentityMatrix();
    m[12] = static_cast<float>(dx);
    m[13] = static_cast<float>(dy);
    m[14] = static_cast<float>(dz);
    return m;
}

Matrix4 ComputeRotationMatrix(double degreesX, double degreesY, double degreesZ) {
    // The turns go about X, then Y, then Z, and the order matters: with 90 degrees about X and Z,
    // (0, 1, 0) ends at (0, 0, 1), but Z first would give (-1, 0, 0).
    Matrix4 m = ComputeMatrixProduct(AxisRotation(0, degreesX), AxisRotation(1, degreesY));
    return ComputeMatrixProduct(m, AxisRotation(2, degreesZ));
}

Matrix4 ComputeRotationAboutCentre(double degreesX, double degreesY, double degreesZ, double cx, double cy,
                                   double cz) {
    // Moves the centre to the origin, turns, and moves back: 180 degrees about Z round (10, 0, 0)
    // takes (12, 0, 0) through (2, 0, 0) and (-2, 0, 0) to (8, 0, 0).
    Matrix4 m = ComputeMatrixProduct(TranslationMatrix(-cx, -cy, -cz),
                                     ComputeRotationMatrix(degreesX, degreesY, degreesZ));
    return ComputeMatrixProduct(m, TranslationMatrix(cx, cy, cz));
}

Matrix4 ComputeMatrixProduct(const Matrix4& a, const Matrix4& b) {
    Matrix4 out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Summed in double, so each element is rounded to float once.
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += double(a[row * 4 + k]) * double(b[k * 4 + col]);
            out[row * 4 + col] = static_cast<float>(sum);
        }
    }
    return out;
}

Vec3 TransformPoint(const Matrix4& m, const Vec3& p) { return TransformPointBy(m, p); }

// Leaves out elements 12 to 14, so a direction is turned and scaled but not shifted.
Vec3 TransformVector(const Matrix4& m, const Vec3& v) {
    return {v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
            v.x * m[2] + v.y * m[6] + v.z * m[10]};
}

void ComputeTransformedPoints(int32_t count, const float* in, const Matrix4& matrix, float* out) {
    for (int32_t i = 0; i < count; ++i) {
        // The whole point is computed before anything is written, so `out` may be the same array
        // as `in`.
        Vec3 p = TransformPoint(matrix, {in[i * 3], in[i * 3 + 1], in[i * 3 + 2]});
        out[i * 3] = static_cast<float>(p.x);
        out[i * 3 + 1] = static_cast<float>(p.y);
        out[i * 3 + 2] = static_cast<float>(p.z);
    }
}

Vec3 ComputePolygonNormal(int32_t count, const float* points, bool rightHanded) {
    if (count < 3) return {};
    double nx = 0, ny = 0, nz = 0;
    for (int32_t i = 0; i < count; ++i) {
        const float* a = points + i * 3;
        // The modulo joins the last corner to the first; a first corner repeated at the end adds
        // nothing, as its differences are zero.
        const float* b = points + ((i + 1) % count) * 3;
        nx += (double(a[1]) - b[1]) * (double(a[2]) + b[2]);
        ny += (double(a[2]) - b[2]) * (double(a[0]) + b[0]);
        // The sums grow to twice the area seen along each axis: the unit square (0,0), (1,0),
        // (1,1), (0,1) at z = 0 gives nz = 2, hence (0, 0, 1) when right-handed.
        nz += (double(a[0]) - b[0]) * (double(a[1]) + b[1]);
    }
    double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Corners on one line have no normal, and overflow or NaN gives no usable length.
    if (len == 0 || !std::isfinite(len)) return {};
    double sign = rightHanded ? 1.0 : -1.0;
    return {sign * nx / len, sign * ny / len, sign * nz / len};
}

}  // namespace gfx

