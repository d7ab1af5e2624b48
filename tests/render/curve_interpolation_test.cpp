// Tests of the curve interpolation: each type's points, the 1250-point rule,
// the 16250-point limit, result words and the inputs that fall back to copies.
#include "render/curve_interpolation.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/hostsvc/heap.h"
#include "render/chart_records.h"
#include "util/memory.h"

namespace render {
namespace {

// Runs CurveInterpolate on small and limit-sized inputs and checks the points, result words and
// error reports. Each call goes through CurveTest::Run, which passes the arrays in, copies the
// outcome into a Curve and frees what was allocated, so the tests handle no memory except in the
// allocation failure test. The starting values -1 and -7 in Curve mark fields that the call left
// untouched. With n points and k added per interval, a full curve has n + (n - 1) * k points. The
// header is shared by the runs of one test, so an error code stays there until the test clears it.
struct Curve {
    std::vector<float> x, y;
    int32_t count = -1;
    int32_t error = -1;
    int16_t answer = -1;
    int32_t result[2] = {-7, -7};
    int32_t work1 = -7;
    bool arrays = false;
};

class CurveTest : public testing::Test {
protected:
    // Takes the point count from x unless n is given. Both output pointers start at sentinel_, an
    // address no allocation can return, which tells a call that set them to null from one that
    // never wrote them.
    Curve Run(int32_t type, const std::vector<float>& x, const std::vector<float>& y, int32_t k,
              int32_t n = -1) {
        Curve c;
        if (n < 0) n = static_cast<int32_t>(x.size());
        float* outX = reinterpret_cast<float*>(&sentinel_);
        float* outY = reinterpret_cast<float*>(&sentinel_);
        int32_t work2 = 0;
        c.answer = CurveInterpolate(&header_, x.data(), y.data(), &n, c.result, type, &k, &outX, &c.work1, &outY,
                                    &work2, &c.count, &c.error);
        // Only outX is compared, so this relies on the call writing both pointers or neither;
        // otherwise the address of sentinel_ would be passed to MemFree.
        if (outX != reinterpret_cast<float*>(&sentinel_)) {
            c.arrays = outX != nullptr || outY != nullptr;
            // Points are copied only after a successful call with both arrays present; after an
            // error x and y stay empty and only the flags tell what happened.
            if (outX && outY && c.error == 0) {
                c.x.assign(outX, outX + c.count);
                c.y.assign(outY, outY + c.count);
            }
            util::MemFree(outX);
            util::MemFree(outY);
        }
        return c;
    }
    // Gives 0, scale, 2 * scale and so on; with a scale of 2 the last of 1251 values is 2500.
    static std::vector<float> Index(int32_t n, double scale = 1.0) {
        std::vector<float> v(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<float>(i * scale);
        return v;
    }
    ChartHeaderRec header_{};
    int sentinel_ = 0;
};

TEST_F(CurveTest, SplinePassesThroughTheNodesWithNaturalEnds) {
    const std::vector<float> x{0, 1, 2}, y{0, 1, 0};
    const Curve c = Run(kCurveSpline, x, y, 1);
    ASSERT_EQ(c.count, 5);
    EXPECT_EQ(c.result[0], 1);
    // The natural spline through (0,0), (1,1), (2,0) is 1.5x - 0.5x^3 on the first interval.
    const float expectedY[] = {0, 0.6875f, 1, 0.6875f, 0};
    // One added point per interval halves it, so x moves in steps of 0.5; at 0.5 the curve is 0.75
    // - 0.0625 = 0.6875, and the second interval mirrors the first.
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(c.x[i], 0.5f * i);
        EXPECT_FLOAT_EQ(c.y[i], expectedY[i]);
    }
}

TEST_F(CurveTest, SplineIsSmoothAcrossUnevenNodes) {
    const std::vector<float> x{0, 1, 2.5f, 3, 4.2f, 6}, y{1, 3, 2, 5, 4, 0};
    const int32_t k = 9;
    const Curve c = Run(kCurveSpline, x, y, k);
    ASSERT_EQ(c.count, 6 + 5 * k);
    // With k points added after each node, node i lies at index i * (k + 1), here 0, 10, 20 up to
    // 50. The nodes must come through exactly, hence EXPECT_EQ on floats.
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(c.x[i * (k + 1)], x[i]);
        EXPECT_EQ(c.y[i * (k + 1)], y[i]);
    }
    // First derivatives from both sides of an inner node agree (the curve is smooth there).
    for (size_t i = 1; i + 1 < x.size(); ++i) {
        const size_t p = i * (k + 1);
        const double left = (c.y[p] - c.y[p - 1]) / (c.x[p] - c.x[p - 1]);
        const double right = (c.y[p + 1] - c.y[p]) / (c.x[p + 1] - c.x[p]);
        // The slopes are those of chords, not true derivatives, so they differ by an amount that
        // grows with the step; the tolerance is therefore scaled by the longer of the two steps.
        const double h = std::max(c.x[p] - c.x[p - 1], c.x[p + 1] - c.x[p]);
        EXPECT_NEAR(left, right, 30 * h) << "node " << i;
    }
}

TEST_F(CurveTest, SplineOfALineIsTheLine) {
    const std::vector<float> x{0, 1, 3, 4}, y{1, 3, 7, 9};
    const Curve c = Run(kCurveSpline, x, y, 3);
    ASSERT_EQ(c.count, 4 + 3 * 3);
    // A line has no curvature, so the natural end conditions do not bend it and the added points
    // must lie on y = 2x + 1 too.
    for (int32_t i = 0; i < c.count; ++i) EXPECT_NEAR(c.y[i], 2 * c.x[i] + 1, 1e-5);
}

TEST_F(CurveTest, SplineLimits) {
    // 1251 points: no spline, the points unchanged; the record word says 0.
    Curve c = Run(kCurveSpline, Index(1251), Index(1251, 2), 10);
    EXPECT_EQ(c.count, 1251);
    EXPECT_EQ(c.result[0], 0);
    EXPECT_EQ(c.error, 0);
    EXPECT_EQ(c.y[1250], 2500.0f);
    // 1250 points with 10 per interval: 1250 + 1249 x 10.
    c = Run(kCurveSpline, Index(1250), Index(1250, 2), 10);
    EXPECT_EQ(c.count, 13740);
    EXPECT_EQ(c.result[0], 10);
    // The last output point is the last node, so the added points end before it.
    EXPECT_EQ(c.x[13739], 1249.0f);
    // 1250 points with 12 per interval: 16238 points fit; 13 give 17487 and do not.
    c = Run(kCurveSpline, Index(1250), Index(1250), 12);
    EXPECT_EQ(c.count, 16238);
    c = Run(kCurveSpline, Index(1250), Index(1250), 13);
    EXPECT_EQ(c.error, 1);
    EXPECT_FALSE(c.arrays);
    EXPECT_EQ(header_.errorCode, 9);
}

TEST_F(CurveTest, SplineCountsDoNotWrap) {
    // 1000 + 999 * INT_MAX wraps to -2147483647 in 32 bits, which would pass a check against the
    // upper limit. The request must be refused before an array is allocated.
    Curve c = Run(kCurveSpline, Index(1000), Index(1000), INT_MAX);
    EXPECT_EQ(c.error, 1);
    EXPECT_FALSE(c.arrays);
    EXPECT_EQ(header_.errorCode, 9);
}

TEST_F(CurveTest, SplineFallsBackToACopy) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The four x lists hold a repeated value, a step back, a NaN and a falling order. The spline
    // needs strictly rising x, so each must return its four points unchanged and without an error.
    const std::vector<std::vector<float>> xs{{0, 1, 1, 2}, {0, 2, 1, 3}, {0, nan, 2, 3}, {3, 2, 1, 0}};
    for (const auto& x : xs) {
        const Curve c = Run(kCurveSpline, x, {1, 2, 3, 4}, 5);
        EXPECT_EQ(c.count, 4);
        EXPECT_EQ(c.error, 0);
        EXPECT_EQ(c.y[3], 4.0f);
    }
    EXPECT_EQ(Run(kCurveSpline, {0, 1}, {5, 6}, 5).count, 2);       // two points
    EXPECT_EQ(Run(kCurveSpline, {0, 1, 2}, {5, 6, 7}, 0).count, 3);  // k = 0
    EXPECT_EQ(Run(kCurveSpline, {0, 1, 2}, {5, 6, 7}, -4).count, 3); // k below 0
}

TEST_F(CurveTest, CubicThroughThreeAndTwoPoints) {
    Curve c = Run(kCurveCubic, {0, 2}, {1, 3}, 4);
    EXPECT_EQ(c.count, 2);
    // Work1 starts at -7 in Curve, so 0 shows that the call wrote it.
    EXPECT_EQ(c.work1, 0);
    // Three points on x = 2s, y = s^2 over the index s: the quadratic through them.
    c = Run(kCurveCubic, {0, 2, 4}, {0, 1, 4}, 2);
    ASSERT_EQ(c.count, 7);
    for (int32_t i = 0; i < 7; ++i) {
        // Two points added per interval make steps of a third in s, and 3 + 2 * 2 = 7 points; at i
        // = 3, s is 1 and the curve meets the middle node (2, 1).
        const double s = i / 3.0;
        EXPECT_NEAR(c.x[i], 2 * s, 1e-6);
        EXPECT_NEAR(c.y[i], s * s, 1e-6);
    }
}

TEST_F(CurveTest, PiecewiseCurvesReproduceTheirPolynomials) {
    // Cubic windows reproduce a cubic of the index, quintic windows a quintic.
    const struct {
        int32_t type;
        int degree;
    } kinds[] = {{kCurveCubic, 3}, {kCurveQuintic, 5}};
    for (const auto& kind : kinds) {
        for (int32_t n : {4, 5, 6, 9}) {
            SCOPED_TRACE(testing::Message() << "type " << kind.type << " n " << n);
            std::vector<float> y(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) y[static_cast<size_t>(i)] = static_cast<float>(std::pow(i, kind.degree));
            const int32_t k = 3;
            const Curve c = Run(kind.type, Index(n), y, k);
            ASSERT_EQ(c.count, n + (n - 1) * k);
            // A polynomial of degree d needs d + 1 points: the cubic is exact from 4 points, the
            // quintic only from 6. For fewer, only the x values and the nodes are checked.
            const bool exact = n > kind.degree;  // fewer points fit a lower degree
            for (int32_t i = 0; i < c.count; ++i) {
                const double s = i / 4.0;
                EXPECT_NEAR(c.x[i], s, 1e-5);
                if (exact) {
                    // The tolerance grows with the largest y values, since float rounding grows
                    // with them: for n = 4 and degree 3 it is 0.064.
                    EXPECT_NEAR(c.y[i], std::pow(s, kind.degree), 1e-3 * std::pow(n, kind.degree));
                }
            }
            for (int32_t i = 0; i < n; ++i) EXPECT_EQ(c.y[i * (k + 1)], y[static_cast<size_t>(i)]);
        }
    }
}

TEST_F(CurveTest, QuinticUsesTheWindowCentredOnEachInterval) {
    // y = s^5 over 9 points: windows of six reproduce it on every interval.
    std::vector<float> y(9);
    for (int i = 0; i < 9; ++i) y[static_cast<size_t>(i)] = static_cast<float>(std::pow(i, 5));
    const Curve c = Run(kCurveQuintic, Index(9), y, 1);
    ASSERT_EQ(c.count, 17);
    // One added point per interval gives 9 + 8 = 17 points at half steps of s. The first and last
    // intervals are included, where a window of six cannot be centred.
    for (int32_t i = 0; i < 17; ++i) EXPECT_NEAR(c.y[i], std::pow(i / 2.0, 5), 0.05);
}

TEST_F(CurveTest, PiecewiseLimits) {
    for (int32_t type : {kCurveCubic, kCurveQuintic}) {
        SCOPED_TRACE(type);
        // 1300 points exceed 1250, so the 10 asked for is cut to 1 and the count is 1300 + 1299 =
        // 2599, where the spline would have returned a plain copy.
        Curve c = Run(type, Index(1300), Index(1300), 10);  // more than 1250: one point per interval
        EXPECT_EQ(c.count, 2599);
        c = Run(type, Index(8125), Index(8125), 10);          // 16249 points
        EXPECT_EQ(c.count, 16249);
        c = Run(type, Index(8126), Index(8126), 10);          // 16251 points: refused
        EXPECT_EQ(c.error, 1);
        EXPECT_FALSE(c.arrays);
        // 100 points are too few for the cut to one per interval, so the huge k reaches the size
        // check, where a 32-bit count would wrap.
        c = Run(type, Index(100), Index(100), INT_MAX);
        EXPECT_EQ(c.error, 1);
        EXPECT_EQ(Run(type, {3}, {4}, 5).count, 1);            // one point: copied
        c = Run(type, {}, {}, 5);
        EXPECT_EQ(c.count, 0);
        EXPECT_EQ(c.error, 0);
        EXPECT_FALSE(c.arrays);
    }
    EXPECT_EQ(header_.errorCode, 0);  // only the flag reports the cubic and quintic failures
}

TEST_F(CurveTest, StepForms) {
    // The types come in pairs that draw the same steps and share the variant in result[0]; only
    // the flag in result[1] differs. For the points (0, 1) and (2, 3) the middle form jumps at x =
    // 1 and has 4 points, the after form jumps at 2 and the before form at 0, with 3 points each.
    const struct {
        int32_t type, variant, flag;
        std::vector<float> x, y;
    } cases[] = {
        {kCurveStepMiddle, 2, 1, {0, 1, 1, 2}, {1, 1, 3, 3}},
        {kCurveStepMiddleB, 2, 0, {0, 1, 1, 2}, {1, 1, 3, 3}},
        {kCurveStepAfter, 1, 0, {0, 2, 2}, {1, 1, 3}},
        {kCurveStepAfterB, 1, 1, {0, 2, 2}, {1, 1, 3}},
        {kCurveStepBefore, 3, 0, {0, 0, 2}, {1, 3, 3}},
        {kCurveStepBeforeB, 3, 1, {0, 0, 2}, {1, 3, 3}},
    };
    for (const auto& sc : cases) {
        SCOPED_TRACE(sc.type);
        const Curve c = Run(sc.type, {0, 2}, {1, 3}, 0);
        EXPECT_EQ(c.answer, 0);
        EXPECT_EQ(c.result[0], sc.variant);
        EXPECT_EQ(c.result[1], sc.flag);
        EXPECT_EQ(c.x, sc.x);
        EXPECT_EQ(c.y, sc.y);
        EXPECT_EQ(Run(sc.type, {5}, {6}, 0).count, 1);
        const Curve none = Run(sc.type, {}, {}, 0);
        EXPECT_EQ(none.count, 0);
        EXPECT_EQ(none.error, 0);
        // False covers both null pointers and pointers the call never wrote.
        EXPECT_FALSE(none.arrays);
    }
}

TEST_F(CurveTest, StepAndCopyLimits) {
    // The middle form doubles the points: 8125 gives exactly the limit of 16250, and 8126 would
    // give 16252.
    EXPECT_EQ(Run(kCurveStepMiddle, Index(8125), Index(8125), 0).count, 16250);
    Curve c = Run(kCurveStepMiddle, Index(8126), Index(8126), 0);
    EXPECT_EQ(c.error, 1);
    EXPECT_EQ(header_.errorCode, 9);
    // Without this reset the 9 checked at the end could be left over from the run above.
    header_.errorCode = 0;
    // The after form makes 2n - 1 points, one fewer than the middle form for the same input.
    EXPECT_EQ(Run(kCurveStepAfter, Index(8125), Index(8125), 0).count, 16249);
    EXPECT_EQ(Run(kCurveStraight, Index(16250), Index(16250), 0).count, 16250);
    c = Run(kCurveStraightNoLine, Index(16251), Index(16251), 0);
    EXPECT_EQ(c.error, 1);
    EXPECT_FALSE(c.arrays);
    EXPECT_EQ(header_.errorCode, 9);
}

// Calls CurveInterpolate directly, because Run would free the arrays before the test could look at
// them. The caller owns outX even after the error and must free it, while the count of 0 says that
// it holds no points to use.
TEST_F(CurveTest, NoMemoryLeavesWhatWasAllocatedToTheCaller) {
    const std::vector<float> x{0, 1, 2}, y{1, 2, 3};
    int32_t n = 3, k = 2, result[2] = {0, 0}, work1 = 0, work2 = 0, count = -1, error = 0;
    float* outX = nullptr;
    float* outY = nullptr;
    hostsvc::HeapSetAllocFailAfter(1);  // the x array is had, the y array is not
    CurveInterpolate(&header_, x.data(), y.data(), &n, result, kCurveSpline, &k, &outX, &work1, &outY, &work2,
                     &count, &error);
    // Lifts the allocation limit at once, so that it cannot reach later tests.
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(error, 1);
    EXPECT_EQ(header_.errorCode, 9);
    EXPECT_NE(outX, nullptr);
    EXPECT_EQ(outY, nullptr);
    EXPECT_EQ(count, 0);
    util::MemFree(outX);
}

TEST_F(CurveTest, NoneAndUnknownTypes) {
    Curve c = Run(kCurveNone, {0, 1}, {1, 2}, 7);
    // For kCurveNone the first result word takes k, the 7 passed in, whereas an unknown type
    // leaves it at -7.
    EXPECT_EQ(c.result[0], 7);
    EXPECT_EQ(c.answer, 0);
    EXPECT_EQ(c.error, 0);
    EXPECT_EQ(c.count, -1);  // the caller keeps its points: nothing touched
    for (int32_t type : {0, 1, 14, -3}) {
        c = Run(type, {0, 1}, {1, 2}, 7);
        EXPECT_EQ(c.answer, kCurveUnknownType);
        EXPECT_EQ(c.error, 0);
        EXPECT_EQ(c.count, -1);
        EXPECT_EQ(c.result[0], -7);
    }
}

// The position is one-based: it starts at 1 and has moved to 2 after the first point. The end flag
// is not raised by reading the last point but by the third call, which finds none left; px then
// still holds the last x, so the store that follows copies the point (2, 4).
TEST(CurvePoints, NextAndStore) {
    const float x[] = {1, 2}, y[] = {3, 4};
    int32_t pos = 1, end = 0;
    float px = 0, py = 0;
    CurveNextPoint(x, y, 2, &pos, &px, &py, &end);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(py, 3.0f);
    CurveNextPoint(x, y, 2, &pos, &px, &py, &end);
    CurveNextPoint(x, y, 2, &pos, &px, &py, &end);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(px, 2.0f);
    float sx = 0, sy = 0;
    CurveStorePoint(&sx, &sy, &px, &py);
    EXPECT_EQ(sx, 2.0f);
    EXPECT_EQ(sy, 4.0f);
}

}  // namespace
}  // namespace render
