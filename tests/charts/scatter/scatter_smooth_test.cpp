// LOWESS and the smoothing spline against reference values.
//
// The LOWESS references come from a line-by-line transcription of R's clowess (lowess(x, y, f,
// iter, delta = 0)) into Python, run on the same data; no residual of these data lies within
// 0.1 % of the robustness cut-off. The spline is checked against a dense solve done here of
// (I + K / (2p)) g = y, K = Q R^-1 Qt the penalty matrix of the natural cubic spline on the knots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charts/scatter/scatter_lowess_internal.h"
#include "charts/scatter/scatter_smooth_internal.h"
#include "charts/scatter/scatter_spline_internal.h"
#include "util/memory.h"

namespace charts::scatter {
namespace {

// What one smoother run leaves behind. The arrays are empty when no curve was made, and code,
// error and notice are kept apart because the smoothers report a failure through more than one of
// them.
struct Curve {
    std::vector<float> x, y;
    int32_t code = 0, error = 0, notice = 0;
};

// The curve arrays and the header's notice into the curve; the arrays are released.
void TakeCurve(Curve& c, float* cx, float* cy, int32_t count, const ChartHeaderRec& header) {
    // The copies are made before the arrays are freed. A failed run has a count of 0, so both
    // ranges are empty.
    c.x.assign(cx, cx + count);
    c.y.assign(cy, cy + count);
    c.notice = header.noticeCode;
    util::MemFree(cx);
    util::MemFree(cy);
}

// The percentage is in tenths, so 500 means half of the points in each window and 1000 all of
// them. Leaving out the weights gives every point weight 1.
Curve RunLowess(const std::vector<float>& x, const std::vector<float>& y, int32_t percent, int32_t iterations,
                std::vector<float> w = {}) {
    if (w.empty()) w.assign(x.size(), 1.0f);
    ScatterFitOptionsRec options{};
    options.lowessPercent = percent;
    options.lowessIterations = iterations;
    ChartHeaderRec header{};
    float* cx = nullptr;
    float* cy = nullptr;
    int32_t count = 0;
    Curve c;
    // The returned status and the error output are separate results, and both are kept for the
    // tests.
    c.code = ScatterLowess(x.data(), y.data(), w.data(), static_cast<int32_t>(x.size()), options, &cx, &cy, &count,
                           &c.error, header);
    TakeCurve(c, cx, cy, count, header);
    return c;
}

struct LowessCase {
    const char* name;
    std::vector<float> x, y;
    int32_t percent, iterations;
    std::vector<double> expected;
};

const std::vector<float> kX20 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const std::vector<float> kY20 = {1.349f,  3.253f,  3.036f,  4.298f,  3.282f,  3.677f,  3.672f,
                                 7.499f,  0.974f,  -1.462f, -1.965f, -2.247f, -4.046f, -3.586f,
                                 -4.536f, -3.213f, -1.533f, -1.448f, 0.611f,  0.797f};
const std::vector<float> kXSym = {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
const std::vector<float> kYSym = {5.13f, 3.2f, 2.19f, 1.06f, 0.33f, 0.0f, 0.59f, 1.06f, 1.93f, 3.2f, 5.39f};

// The cases cover an outlier with and without repeated robustness passes, data symmetric about
// zero, a run with no robustness pass, and unevenly spaced x. In the last case 500 tenths of 10
// points gives windows of 5.
const LowessCase kLowessCases[] = {
    {"f 0.5, 3 iterations, an outlier", kX20, kY20, 500, 3,
     {2.3469299670553743, 2.676706653979144, 2.9776285945099588, 3.2485892555792053, 3.4494164307356714,
      3.064318994788108, 2.3351440819958826, 1.4700229160960383, 0.5399114048144349, -0.5124514554725089,
      -1.5976300666753076, -2.4408830974185, -2.937469603876949, -3.0739844109164, -2.938539072563223,
      -2.530719289042046, -1.7384668910538623, -0.9194392112527308, -0.0675872968329202, 0.8147931742516317}},
    {"f 0.5, 1 iteration", kX20, kY20, 500, 1,
     {2.3326701023162264, 2.6632952533056597, 2.9663284490618844, 3.244173084205613, 3.4672009423008983,
      3.1683475244673627, 2.485443092787959, 1.5980568466219882, 0.6438763193076021, -0.4115576097846321,
      -1.5192920074658611, -2.4131119929337634, -2.9560891232060365, -3.1098096836935674, -2.960749298491265,
      -2.5420292220450023, -1.7463146318926055, -0.924595858283844, -0.07029153619101186, 0.8143715996443992}},
    {"x symmetric about 0, no iteration", kXSym, kYSym, 500, 0,
     {4.9395545919289345, 3.528039603278493, 2.1556427378964944, 1.1745242070116861, 0.44452420701168616,
      0.26340567612687815, 0.5556427378964942, 1.1745242070116864, 2.044524207011686, 3.562172960384964,
      5.152114478948758}},
    {"x symmetric about 0, 2 iterations", kXSym, kYSym, 500, 2,
     {4.994227738565883, 3.5826075199894327, 2.161524673260574, 1.17598620815584, 0.43498960389318864,
      0.30359729941737523, 0.5591696200853153, 1.176192962638717, 2.0207308789520795, 3.629581477272451,
      5.217543178872088}},
    {"10 points, windows of 5", {1, 2, 3, 5, 6, 8, 9, 11, 12, 14}, {2.0f, 3.1f, 2.7f, 4.5f, 4.0f, 6.3f, 5.2f, 7.9f, 7.1f, 9.4f},
     500, 2,
     {2.16771873602554, 2.633887393302495, 3.1520304106461823, 3.9878868394007205, 4.601934419997075,
      5.472002656309504, 6.11216442349065, 7.113488011394888, 7.837498627838947, 9.224603514460945}},
};

TEST(ScatterLowess, MatchesReference) {
    for (const LowessCase& t : kLowessCases) {
        const Curve c = RunLowess(t.x, t.y, t.percent, t.iterations);
        ASSERT_EQ(c.code, 0) << t.name;
        ASSERT_EQ(c.y.size(), t.expected.size()) << t.name;
        for (size_t i = 0; i < t.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(c.x[i], t.x[i]) << t.name;
            // The tolerance is relative for values above 1 and absolute below, because the curve
            // is stored as float: 9.22 may be off by about 9e-5, and -0.07 by 1e-5.
            EXPECT_NEAR(c.y[i], t.expected[i], 1e-5 * std::max(1.0, std::fabs(t.expected[i]))) << t.name << " " << i;
        }
    }
}

TEST(ScatterLowess, UnsortedInputAndFractionsAboveTheWholeGiveTheSortedWholeWindowCurve) {
    std::vector<float> x = kX20, y = kY20;
    // Both arrays are reversed together, so each x keeps its y and only the input order differs.
    // The results are compared exactly, which holds only if the points are sorted before any sum
    // is formed.
    std::reverse(x.begin(), x.end());
    std::reverse(y.begin(), y.end());
    const Curve sorted = RunLowess(kX20, kY20, 1000, 2);
    const Curve reversed = RunLowess(x, y, 1000, 2);
    EXPECT_EQ(sorted.y, reversed.y);
    const Curve beyond = RunLowess(x, y, 3000, 2);  // 300 %: the window stays the 20 points
    EXPECT_EQ(beyond.code, 0);
    EXPECT_EQ(beyond.y, sorted.y);
}

TEST(ScatterLowess, IdenticalPointsMergeWithTheirWeightsSummed) {
    // (3, 2.7) three times, one of them without weight; (8, 6.3) twice.
    const std::vector<float> x = {1, 2, 3, 3, 5, 6, 8, 3, 9, 11, 8, 12, 14};
    const std::vector<float> y = {2.0f, 3.1f, 2.7f, 2.7f, 4.5f, 4.0f, 6.3f, 2.7f, 5.2f, 7.9f, 6.3f, 7.1f, 9.4f};
    const std::vector<float> w = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1};
    // The weights at x = 3 add up to 1 + 1 + 0 = 2 and those at x = 8 to 1 + 1 = 2, which leaves
    // 10 of the 13 points. The window has to be counted from these 10, as in the second run, for
    // the curves to agree exactly.
    const Curve merged = RunLowess(x, y, 500, 2, w);
    const Curve weighted = RunLowess({1, 2, 3, 5, 6, 8, 9, 11, 12, 14},
                                     {2.0f, 3.1f, 2.7f, 4.5f, 4.0f, 6.3f, 5.2f, 7.9f, 7.1f, 9.4f}, 500, 2,
                                     {1, 1, 2, 1, 1, 2, 1, 1, 1, 1});
    EXPECT_EQ(merged.x, (std::vector<float>{1, 2, 3, 5, 6, 8, 9, 11, 12, 14}));
    EXPECT_EQ(merged.y, weighted.y);
}

TEST(ScatterLowess, StatusesOfFailedAndFlatCurves) {
    // Points on a line: the residual median is 0 after the first pass, which stands.
    const Curve line = RunLowess({1, 2, 3, 4, 5, 6}, {3, 5, 7, 9, 11, 13}, 500, 3);
    EXPECT_EQ(line.code, 0);
    for (size_t i = 0; i < line.y.size(); ++i) EXPECT_NEAR(line.y[i], 1 + 2 * line.x[i], 1e-5);
    // A flat last pass.
    const Curve flat = RunLowess({1, 2, 3, 4, 5, 6}, {1, 1.5f, 1, 1.5f, 1, 1.5f}, 1000, 0);
    EXPECT_EQ(flat.code, 0);
    const Curve level = RunLowess({1, 2, 3, 4, 5, 6}, {2, 2, 2, 2, 2, 2}, 500, 0);
    EXPECT_EQ(level.code, kLowessFlat);
    EXPECT_EQ(level.notice, 1013);
    EXPECT_TRUE(level.y.empty());
    // Windows of one point each: a line without weight beside a point of weight 0.
    const Curve single = RunLowess({1, 2, 3, 4}, {1, 2, 3, 4}, 1, 1, {1, 0, 1, 1});
    EXPECT_EQ(single.notice, 1011);
    EXPECT_TRUE(single.y.empty());
}

TEST(ScatterLowess, DispatchFlagsAFailure) {
    const std::vector<float> x = {1, 2, 3, 4, 5, 6}, y = {2, 2, 2, 2, 2, 2}, w(6, 1.0f);
    ScatterFitOptionsRec options{};
    options.lowessPercent = 500;
    options.lowessIterations = 0;
    ChartHeaderRec header{};
    float* cx = nullptr;
    float* cy = nullptr;
    int32_t count = 0, error = 0;
    // The level data fail with the same notice as in the direct call, and the dispatcher turns
    // that into error -1. The curve pointer stays null, so there is nothing to free here.
    ScatterSmoothDispatch(x.data(), y.data(), w.data(), 6, &options, 1, 4, &cx, &cy, &count, &error, header);
    EXPECT_EQ(error, -1);
    EXPECT_EQ(header.noticeCode, 1013);
    EXPECT_EQ(cx, nullptr);
}

// (I + K / (2p)) g = y by dense Gaussian elimination, K = Q R^-1 Qt with the usual R
// ((h_{i-1} + h_i) / 3 on the diagonal, h_i / 6 beside it).
std::vector<double> DenseSplineFit(const std::vector<double>& x, const std::vector<double>& y, double p) {
    // The penalty acts at the inner knots only, hence k = n - 2. The x values must be strictly
    // increasing, since their differences are divided by below.
    const int n = static_cast<int>(x.size()), k = n - 2;
    using Matrix = std::vector<std::vector<double>>;
    // Gauss-Jordan elimination on copies of both matrices. Since b may have many columns, the same
    // routine gives R^-1 Qt and the final one-column solution.
    auto solve = [](Matrix a, Matrix b) {  // a^-1 b, partial pivoting
        const size_t n = a.size(), c = b[0].size();
        for (size_t i = 0; i < n; ++i) {
            size_t piv = i;
            for (size_t r = i + 1; r < n; ++r)
                if (std::fabs(a[r][i]) > std::fabs(a[piv][i])) piv = r;
            // The right-hand side has to follow each row exchange, or the rows would no longer
            // belong to the same equations.
            std::swap(a[i], a[piv]);
            std::swap(b[i], b[piv]);
            for (size_t r = 0; r < n; ++r) {
                if (r == i) continue;
                // The factor is taken before the row is changed, because the loop below turns
                // a[r][i] itself into 0. Rows above and below the pivot are both cleared, so in
                // the end only a division by the diagonal is left.
                const double f = a[r][i] / a[i][i];
                for (size_t j = 0; j < n; ++j) a[r][j] -= f * a[i][j];
                for (size_t j = 0; j < c; ++j) b[r][j] -= f * b[i][j];
            }
        }
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < c; ++j) b[i][j] /= a[i][i];
        return b;
    };
    std::vector<double> h(n - 1);
    for (int i = 0; i + 1 < n; ++i) h[i] = x[i + 1] - x[i];
    Matrix q(n, std::vector<double>(k)), r(k, std::vector<double>(k)), qt(k, std::vector<double>(n));
    for (int j = 0; j < k; ++j) {
        // Column j takes the change of slope at inner knot j + 1. For a spacing of 1 the entries
        // are 1, -2, 1, and R has 2/3 on its diagonal and 1/6 beside it.
        q[j][j] = 1 / h[j], q[j + 1][j] = -1 / h[j] - 1 / h[j + 1], q[j + 2][j] = 1 / h[j + 1];
        r[j][j] = (h[j] + h[j + 1]) / 3;
        if (j + 1 < k) r[j][j + 1] = r[j + 1][j] = h[j + 1] / 6;
    }
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < k; ++j) qt[j][i] = q[i][j];
    // Solving R X = Qt avoids forming the inverse of R.
    const Matrix rInvQt = solve(r, qt);
    Matrix system(n, std::vector<double>(n)), rhs(n, std::vector<double>(1));
    for (int i = 0; i < n; ++i) {
        rhs[i][0] = y[i];
        for (int j = 0; j < n; ++j) {
            double kij = 0;
            for (int l = 0; l < k; ++l) kij += q[i][l] * rInvQt[l][j];
            // A large p makes the system nearly the identity, so the curve goes through the
            // points; a small p lets the penalty dominate and pulls the curve towards a straight
            // line.
            system[i][j] = (i == j ? 1.0 : 0.0) + kij / (2 * p);
        }
    }
    const Matrix g = solve(system, rhs);
    std::vector<double> out(n);
    for (int i = 0; i < n; ++i) out[i] = g[i][0];
    return out;
}

const std::vector<double> kSplineX = {0.0, 0.7, 1.5, 2.1, 3.0, 3.4, 4.6, 5.0, 6.2, 7.0};
const std::vector<double> kSplineY = {0.1, 0.55, 0.92, 0.83, 0.31, 0.12, -0.4, -0.62, -0.2, 0.35};

TEST(SmoothingSpline, MinimisesThePenalisedResidualsAtEveryParameter) {
    // The three targets lead the search to different parameters. The dense solve then uses the p
    // that was found, so this test checks the coefficients for that p and not the search itself.
    for (double target : {10.0, 0.05, 0.002}) {
        const SplineCoefficients s =
            SmoothingSplineCoefficients(kSplineX.data(), kSplineY.data(), 10, target);
        ASSERT_TRUE(s.solved);
        const std::vector<double> g = DenseSplineFit(kSplineX, kSplineY, s.p);
        for (size_t i = 0; i < g.size(); ++i) EXPECT_NEAR(s.a[i], g[i], 1e-9) << target << " " << i;
        // The pieces join: value and slope at every knot.
        for (size_t i = 0; i + 1 < g.size(); ++i) {
            // Each piece is a cubic in the distance from its left knot, so t is the full width of
            // the interval and the polynomial gives the value at the next knot.
            const double t = kSplineX[i + 1] - kSplineX[i];
            EXPECT_NEAR(s.a[i] + t * (s.b[i] + t * (s.c[i] + t * s.d[i])), s.a[i + 1], 1e-9);
            // The slope is compared at inner knots only, since no piece starts at the last one.
            if (i + 2 < g.size()) {
                EXPECT_NEAR(s.b[i] + t * (2 * s.c[i] + 3 * t * s.d[i]), s.b[i + 1], 1e-8);
            }
        }
    }
}

TEST(SmoothingSpline, SearchHalvesFromTheCountForOrdinaryData) {
    // y divided by its range: the residuals of the straight line stay below S = m.
    std::vector<double> y = kSplineY;
    // The range of y is 0.92 + 0.62 = 1.54, so the scaled values span exactly 1.
    for (double& v : y) v /= 1.54;
    const SplineCoefficients s = SmoothingSplineCoefficients(kSplineX.data(), y.data(), 10, 10);
    // The search tries 10, 5, 2.5 and so on, and gives up after 20 values, the last being 10 /
    // 2^19, about 0.000019.
    ASSERT_EQ(s.searched.size(), 20u);
    for (size_t i = 0; i < s.searched.size(); ++i) EXPECT_DOUBLE_EQ(s.searched[i], 10.0 / std::pow(2.0, i));
    // A target above the line's residuals: p grows until the residuals reach it.
    const SplineCoefficients tight = SmoothingSplineCoefficients(kSplineX.data(), y.data(), 10, 0.002);
    EXPECT_GT(tight.searched[1], tight.searched[0]);
}

// The vectors are taken by value because the spline gets writable pointers to them, and the
// caller's data must not change. Here k is the number of curve points placed between neighbouring
// knots.
Curve RunSpline(std::vector<float> x, std::vector<float> y, int32_t k) {
    ChartHeaderRec header{};
    float* cx = nullptr;
    float* cy = nullptr;
    Curve c;
    int32_t count = 0;
    ScatterSmoothingSpline(x.data(), y.data(), static_cast<int32_t>(x.size()), k, &cx, &cy, &count, &c.error, header);
    TakeCurve(c, cx, cy, count, header);
    return c;
}

TEST(SmoothingSpline, ReproducesAStraightLineAndAveragesTies) {
    // The points lie on y = 2x + 1 in mixed order. A straight line has no curvature to penalise,
    // so it must come back unchanged whatever parameter the search picks.
    const Curve line = RunSpline({6, 1, 3, 2, 5, 4}, {13, 3, 7, 5, 11, 9}, 4);
    // Five intervals with 4 inner points each, plus the 6 knots, make 26 curve points.
    ASSERT_EQ(line.x.size(), 5u * 4 + 6);
    EXPECT_FLOAT_EQ(line.x.front(), 1);
    EXPECT_FLOAT_EQ(line.x.back(), 6);
    for (size_t i = 0; i < line.x.size(); ++i) EXPECT_NEAR(line.y[i], 2 * line.x[i] + 1, 1e-4) << i;
    std::vector<float> x = {1, 2, 2, 2, 3, 4, 4}, y = {1, 1, 2, 6, 5, 0, 1};
    // Ties are merged in place and the new count is returned; entries past it are not looked at.
    // The three values at x = 2 average to (1 + 2 + 6) / 3 = 3, and the two at x = 4 to 0.5.
    ASSERT_EQ(MergeTiedX(x.data(), y.data(), 7), 4);
    EXPECT_EQ(std::vector<float>(x.begin(), x.begin() + 4), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<float>(y.begin(), y.begin() + 4), (std::vector<float>{1, 3, 5, 0.5f}));
}

TEST(SmoothingSpline, FewerThanFiveDistinctXGiveNoCurve) {
    // Six points, but only the four x values 1, 2, 3 and 4 remain after merging, so the minimum
    // has to be checked against the merged count. The failure shows in both the notice and the
    // error.
    const Curve few = RunSpline({1, 2, 2, 3, 4, 4}, {1, 2, 3, 4, 5, 6}, 4);
    EXPECT_EQ(few.notice, kSplineTooFewPoints);
    EXPECT_NE(few.error, 0);
    EXPECT_TRUE(few.x.empty());
}

}  // namespace
}  // namespace charts::scatter
