// Distribution functions and float sorts.
#include "util/distributions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using util::FTailProbability;
using util::ScatterTProbability;
using util::ScatterTQuantile;

// Two-sided t tail by Simpson integration of the density, independent of the code under test.
double TTailByIntegration(double t, double df) {
    // The constant of the t density is kept as a logarithm, since the gamma function itself
    // overflows a double for large df.
    const double logC = std::lgamma((df + 1) / 2) - std::lgamma(df / 2) - 0.5 * std::log(df * M_PI);
    auto density = [&](double u) { return std::exp(logC - (df + 1) / 2 * std::log1p(u * u / df)); };
    // Simpson's rule needs an even number of steps.
    const int steps = 20000;
    const double h = std::fabs(t) / steps;
    double sum = density(0) + density(std::fabs(t));
    // Inner points weigh 4 at odd and 2 at even positions, and the two ends weigh 1.
    for (int i = 1; i < steps; ++i) sum += density(i * h) * (i % 2 ? 4 : 2);
    // The sum times h / 3 is the area from 0 to |t|. Doubling it gives the middle part by
    // symmetry, and the rest of 1 is the two tails.
    return 1 - 2 * sum * h / 3;
}

TEST(TProbability, KnownValuesAndDegenerateDegreesOfFreedom) {
    // At t = 0 the two tails cover the whole distribution. The list takes in whole df on both
    // sides of 30 and one that is not whole.
    for (double df : {1.0, 2.0, 5.0, 30.0, 31.0, 1000.0, 2.5}) EXPECT_DOUBLE_EQ(ScatterTProbability(0, df), 1) << df;
    EXPECT_NEAR(ScatterTProbability(12.706, 1), 0.05, 1e-4);
    // The sign of t makes no difference to a two-sided tail.
    EXPECT_NEAR(ScatterTProbability(-12.706, 1), 0.05, 1e-4);
    EXPECT_NEAR(ScatterTProbability(4.303, 2), 0.05, 1e-4);
    EXPECT_NEAR(ScatterTProbability(2.776, 4), 0.05, 1e-4);
    EXPECT_NEAR(ScatterTProbability(2.228, 10), 0.05, 1e-4);
    EXPECT_NEAR(ScatterTProbability(2.042, 30), 0.05, 1e-4);
    // The 5% point for 1000 degrees of freedom is nearer 1.962, so 1.96 gives about 0.0503 and
    // needs the wider tolerance.
    EXPECT_NEAR(ScatterTProbability(1.96, 1000), 0.05, 1e-3);
    EXPECT_NEAR(ScatterTProbability(2.704, 40), 0.01, 1e-4);
    // Below one degree of freedom the answer is 1 whatever t is.
    EXPECT_DOUBLE_EQ(ScatterTProbability(3, 0.5), 1);
    EXPECT_DOUBLE_EQ(ScatterTProbability(3, 0), 1);
    EXPECT_DOUBLE_EQ(ScatterTProbability(3, -4), 1);
}

// The exact series for whole df agrees with the incomplete beta function it stands for.
TEST(TProbability, ExactSeriesMatchesIncompleteBeta) {
    for (int df = 1; df <= 30; ++df)
        for (double t : {0.3, 1.0, 2.5, 7.0}) {
            // For df 1 and t 1 the last argument is 1 / (1 + 1) = 0.5, and both sides come to 0.5.
            double beta = util::RegularizedIncompleteBeta(df / 2.0, 0.5, df / (df + t * t));
            EXPECT_NEAR(ScatterTProbability(t, df), beta, 1e-9) << "df " << df << " t " << t;
        }
}

// For a df that is not whole the F(1, df) tail at t squared is the two-sided t tail.
TEST(TProbability, NonWholeDegreesOfFreedomThroughTheFTail) {
    for (double df : {1.5, 2.5, 7.3, 12.25, 29.5})
        for (double t : {0.4, 1.2, 2.0, 3.5, 6.0}) {
            // The integral shares no code with the two functions, so an error common to both would
            // still show.
            double reference = TTailByIntegration(t, df);
            EXPECT_NEAR(FTailProbability(t * t, 1, df), reference, 1e-8) << "df " << df << " t " << t;
            EXPECT_NEAR(ScatterTProbability(t, df), reference, 1e-8) << "df " << df << " t " << t;
        }
}

TEST(FTail, TwoNumeratorDegreesHaveAClosedFormAndEdgesAreOne) {
    // With d2 = 20 and x = 0.5 the closed form is 1.05 to the power -10, about 0.614.
    for (double d2 : {3.0, 4.5, 20.0})
        for (double x : {0.5, 2.0, 9.0})
            EXPECT_NEAR(FTailProbability(x, 2, d2), std::pow(1 + 2 * x / d2, -d2 / 2), 1e-10) << d2 << " " << x;
    EXPECT_DOUBLE_EQ(FTailProbability(0, 3, 5), 1);
    EXPECT_DOUBLE_EQ(FTailProbability(-2, 3, 5), 1);
    EXPECT_DOUBLE_EQ(FTailProbability(2, 0, 5), 1);
    EXPECT_DOUBLE_EQ(FTailProbability(2, 3, 0), 1);
    // NaN compares false with every number, so a plain test for x <= 0 would let it through to the
    // calculation.
    EXPECT_DOUBLE_EQ(FTailProbability(std::numeric_limits<double>::quiet_NaN(), 3, 5), 1);
    EXPECT_DOUBLE_EQ(FTailProbability(std::numeric_limits<double>::infinity(), 3, 5.5), 0);
}

TEST(IncompleteBeta, EndsSymmetryAndBadArguments) {
    EXPECT_DOUBLE_EQ(util::RegularizedIncompleteBeta(2, 3, 0), 0);
    EXPECT_DOUBLE_EQ(util::RegularizedIncompleteBeta(2, 3, 1), 1);
    // With both parameters 1 the distribution is uniform, so the function returns its argument.
    EXPECT_NEAR(util::RegularizedIncompleteBeta(1, 1, 0.3), 0.3, 1e-10);
    // Swapping the parameters and taking 1 - x gives the complement: 0.35 on one side, 0.65 on the
    // other.
    EXPECT_NEAR(util::RegularizedIncompleteBeta(2.5, 4, 0.35) + util::RegularizedIncompleteBeta(4, 2.5, 0.65), 1,
                1e-12);
    // A parameter of zero or less answers 0.
    EXPECT_DOUBLE_EQ(util::RegularizedIncompleteBeta(0, 3, 0.5), 0);
    EXPECT_DOUBLE_EQ(util::RegularizedIncompleteBeta(2, -1, 0.5), 0);
}

TEST(TQuantile, KnownValuesRoundTripAndInvalidArguments) {
    EXPECT_NEAR(ScatterTQuantile(0.05, 1), 12.706, 5e-4);
    EXPECT_NEAR(ScatterTQuantile(0.05, 2), 4.303, 5e-4);
    EXPECT_NEAR(ScatterTQuantile(0.05, 10), 2.228, 1e-3);
    EXPECT_NEAR(ScatterTQuantile(0.01, 20), 2.845, 1e-3);
    // The tolerance grows with p: 1.1e-4 for p = 0.05, but 3e-5 for p = 0.01, where a fixed one
    // would be too loose.
    for (int n : {3, 4, 6, 15, 40, 200})
        for (double p : {0.2, 0.05, 0.01})
            EXPECT_NEAR(ScatterTProbability(ScatterTQuantile(p, n), n), p, 2e-3 * p + 1e-5) << n << " " << p;
    // -99 stands for invalid arguments: p at 0 or 1, or df not above zero. A real two-sided
    // quantile is not negative, so the two cannot be confused.
    EXPECT_EQ(ScatterTQuantile(1, 5), -99);
    EXPECT_EQ(ScatterTQuantile(0, 5), -99);
    EXPECT_EQ(ScatterTQuantile(0.05, 0), -99);
    EXPECT_EQ(ScatterTQuantile(0.05, -3), -99);
}

TEST(Normal, CdfValuesAndTheClampedTails) {
    EXPECT_DOUBLE_EQ(util::NormalCdf(0), 0.5);
    EXPECT_NEAR(util::NormalCdf(1.96), 0.975002, 1e-6);
    EXPECT_NEAR(util::NormalCdf(-1.96), 1 - 0.975002, 1e-6);
    // The tolerance is scaled to the tiny value, as an ordinary one would accept 0 too. The next
    // line shows that the tail stays at this floor further out.
    EXPECT_NEAR(util::NormalCdf(-15), 4.278e-32, 0.001e-32);
    EXPECT_DOUBLE_EQ(util::NormalCdf(-15), util::NormalCdf(-40));
    EXPECT_DOUBLE_EQ(util::NormalCdf(15), 1);
    EXPECT_DOUBLE_EQ(util::NormalUpperTail(1.5), util::NormalCdf(-1.5));
    // NormalUpperTail gives the same answer for 1.5 and -1.5, so it depends on the distance from 0
    // and not on the sign.
    EXPECT_DOUBLE_EQ(util::NormalUpperTail(-1.5), util::NormalCdf(-1.5));
}

TEST(LogGamma, FactorialsHalfAndLargeArguments) {
    // The gamma function at 5 is 4! = 24, and at 0.5 it is the square root of pi.
    EXPECT_NEAR(util::LogGamma(5), std::log(24.0), 1e-10);
    EXPECT_NEAR(util::LogGamma(0.5), 0.5 * std::log(M_PI), 1e-10);
    EXPECT_NEAR(util::LogGamma(100.5), std::lgamma(100.5), 1e-9);
    // For very large arguments the result is just x (log x - 1); the smaller Stirling terms would
    // already break this equality.
    EXPECT_DOUBLE_EQ(util::LogGamma(1e12), 1e12 * (std::log(1e12) - 1));
    // The gamma function has a pole at 0, but the result must stay finite.
    EXPECT_TRUE(std::isfinite(util::LogGamma(0)));
}

TEST(WholeNumber, Table) {
    struct Case {
        double x;
        int32_t whole;
    } cases[] = {{0, 1}, {3, 1}, {-7, 1}, {2.5, 0}, {2147483647.0, 1}, {2147483648.0, 0}, {-2147483648.0, 0}};
    // The accepted range is symmetric: 2147483647 passes, while -2147483648 does not, although an
    // int32_t could hold it.
    for (const Case& c : cases) EXPECT_EQ(util::IsWholeNumber(c.x), c.whole) << c.x;
    EXPECT_EQ(util::IsWholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(SortFloats, MatchesAscendingOrderForManyShapes) {
    // The fixed seed gives the same arrays on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> small(0, 9);
    for (int n = 0; n <= 130; ++n)
        for (int shape = 0; shape < 4; ++shape) {
            std::vector<float> a(n);
            // Shape 0 is random from -500 to 499, shape 1 ascending, shape 2 descending, and shape
            // 3 has only ten different values and so many duplicates.
            for (int i = 0; i < n; ++i)
                a[i] = shape == 0 ? static_cast<float>(rng() % 1000) - 500 : shape == 1 ? i : shape == 2 ? n - i
                                                                                                      : small(rng);
            std::vector<float> expected = a;
            std::sort(expected.begin(), expected.end());
            util::SortFloats(n, a.data());
            EXPECT_EQ(a, expected) << "n " << n << " shape " << shape;
        }
    std::vector<float> big(100000);
    // 100 different values over 100000 elements give long runs of equal keys.
    for (float& v : big) v = static_cast<float>(rng() % 100);
    util::SortFloats(static_cast<int32_t>(big.size()), big.data());
    EXPECT_TRUE(std::is_sorted(big.begin(), big.end()));
}

TEST(SortFloats, CompanionsMoveWithTheirKeysAndStayWhenSorted) {
    std::vector<float> x = {5, 1, 4, 1.5f, 9, -2, 3, 8, 7, 0, 6, 2, 11, 10, -1};
    std::vector<float> y(x.size()), w(x.size());
    // Each companion can be worked out from its key, so a pair that was torn apart shows: key 1.5
    // must still carry 15 and -1.5.
    for (size_t i = 0; i < x.size(); ++i) y[i] = x[i] * 10, w[i] = -x[i];
    util::SortFloatsWithCompanions(static_cast<int32_t>(x.size()), x.data(), y.data(), w.data());
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end()));
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_EQ(y[i], x[i] * 10);
        EXPECT_EQ(w[i], -x[i]);
    }
    std::vector<float> equal(20, 3.0f), ey(20);
    for (int i = 0; i < 20; ++i) ey[i] = i;
    std::vector<float> before = ey;
    // Equal keys must not trade places, which only the companions can reveal. The second companion
    // array may be null.
    util::SortFloatsWithCompanions(20, equal.data(), ey.data(), nullptr);
    EXPECT_EQ(ey, before);
    std::vector<float> sorted = {1, 2, 3, 4}, sy = {4, 3, 2, 1};
    util::SortFloatsWithCompanions(4, sorted.data(), sy.data(), nullptr);
    EXPECT_EQ(sy, (std::vector<float>{4, 3, 2, 1}));
}

TEST(SortFloats, NanKeysStayInsideTheArray) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> a = {3, nan, 1, 7, nan, 2, 9, 4, nan, 0, 5, 6, 8, nan, 11, 10};
    util::SortFloats(static_cast<int32_t>(a.size()), a.data());  // no crash; ASan watches the bounds
    // With NaN among the keys no order is checked, only that all four are still there and none was
    // overwritten or doubled.
    EXPECT_EQ(std::count_if(a.begin(), a.end(), [](float v) { return std::isnan(v); }), 4);
    util::SortFloats(1, a.data());
    util::SortFloats(0, nullptr);
}

}  // namespace
