// 4 x 4 matrices in the row-vector convention.
#include "platform/graphics/matrix4.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

// The tolerance is absolute and absorbs rounding: the cosine of 90 degrees does not come out as
// exactly 0 in floating point.
void ExpectNear(const Vec3& v, double x, double y, double z) {
    EXPECT_NEAR(v.x, x, 1e-5);
    EXPECT_NEAR(v.y, y, 1e-5);
    EXPECT_NEAR(v.z, z, 1e-5);
}

TEST(Matrix4Test, RotationsTurnCounterClockwiseAboutEachAxis) {
    ExpectNear(TransformPoint(ComputeRotationMatrix(0, 0, 90), {1, 0, 0}), 0, 1, 0);
    ExpectNear(TransformPoint(ComputeRotationMatrix(90, 0, 0), {0, 1, 0}), 0, 0, 1);
    ExpectNear(TransformPoint(ComputeRotationMatrix(0, 90, 0), {0, 0, 1}), 1, 0, 0);
    // Three angles: about x first, then y, then z.
    Matrix4 all = ComputeRotationMatrix(90, 90, 0);
    // About x the point goes to (0, 0, 1), and about y from there to (1, 0, 0). With y first it
    // would stay put and end at (0, 0, 1).
    ExpectNear(TransformPoint(all, {0, 1, 0}), 1, 0, 0);
}

TEST(Matrix4Test, ProductsApplyTheFirstOperandFirst) {
    Matrix4 m = ComputeMatrixProduct(TranslationMatrix(1, 0, 0), ScaleMatrix(2, 2, 2));
    // The origin moves to 1 and is then doubled to 2; in the reverse order below, scaling leaves
    // it at 0 and the move ends at 1.
    ExpectNear(TransformPoint(m, {0, 0, 0}), 2, 0, 0);
    Matrix4 n = ComputeMatrixProduct(ScaleMatrix(2, 2, 2), TranslationMatrix(1, 0, 0));
    ExpectNear(TransformPoint(n, {0, 0, 0}), 1, 0, 0);
    // The default view of the 3-D charts: 135 degrees about y, then 15 about x.
    Matrix4 view = ComputeMatrixProduct(ComputeRotationMatrix(0, 135, 0), ComputeRotationMatrix(15, 0, 0));
    Vec3 direct = TransformPoint(ComputeRotationMatrix(15, 0, 0), TransformPoint(ComputeRotationMatrix(0, 135, 0), {1, 2, 3}));
    Vec3 combined = TransformPoint(view, {1, 2, 3});
    ExpectNear(combined, direct.x, direct.y, direct.z);
    // The translation sits in the bottom row.
    Matrix4 t = TranslationMatrix(4, 5, 6);
    EXPECT_EQ(t[12], 4);
    EXPECT_EQ(t[13], 5);
    EXPECT_EQ(t[14], 6);
}

TEST(Matrix4Test, TransformedPointsAndRotationAboutACentre) {
    float in[6] = {1, 1, 0, 2, 1, 0};
    float out[6];
    ComputeTransformedPoints(2, in, ComputeRotationAboutCentre(0, 0, 180, 1, 1, 0), out);
    // The first point is the centre itself and stays; the second, one to its right, lands one to
    // its left, at (0, 1, 0).
    EXPECT_NEAR(out[0], 1, 1e-5);
    EXPECT_NEAR(out[1], 1, 1e-5);
    EXPECT_NEAR(out[3], 0, 1e-5);
    EXPECT_NEAR(out[4], 1, 1e-5);
    // Input and output are the same array, so a point's coordinates must be read before they are
    // overwritten.
    ComputeTransformedPoints(2, in, ScaleMatrix(3, 3, 3), in);  // in place
    EXPECT_EQ(in[3], 6);
}

TEST(Matrix4Test, PolygonNormalsFollowTheHandedness) {
    const float square[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    ExpectNear(ComputePolygonNormal(4, square, true), 0, 0, 1);
    ExpectNear(ComputePolygonNormal(4, square, false), 0, 0, -1);
    // Two points span no plane, so the result is the zero vector.
    ExpectNear(ComputePolygonNormal(2, square, true), 0, 0, 0);
}

}  // namespace
}  // namespace gfx
