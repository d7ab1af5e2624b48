// Distribution functions and float sorts.
#include "util/distributions.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace util {

namespace {

// Computes tail probabilities of Student's t, the normal and F distributions, the t quantile,
// log-gamma and the incomplete beta function, and sorts float arrays. ScatterTProbability picks
// its method by df, and FTailProbability sends df1 = 1 with a whole df2 back to it; the two cannot
// call each other endlessly, because only a df that is not whole goes from t to F. Other F tails
// rest on RegularizedIncompleteBeta, which combines LogGamma with the continued fraction. Both
// sorts run through FloatSorter.
constexpr double kTwoOverPi = 0.6366197723;
constexpr double kHalfPi = 1.5707963268;

// The exact series of the t tail for a whole df of at most 30.
double TTailSeries(double a, double df, int32_t n) {
    const double q = a / std::sqrt(df);
    const double c = 1.0 / std::sqrt(1.0 + q * q);
    const double s = q * c;
    double sum, term, factor;
    int32_t k;
    if (n % 2 == 1) {
        sum = kTwoOverPi * std::atan(q);
        term = kTwoOverPi * s;
        factor = c;
        k = 0;
    } else {
        sum = s;
        term = 0.5 * s;
        factor = c * c;
        k = 1;
    }
    // The sum builds up the central probability P(|T| < a). Odd and even n start from different
    // first terms and need (n - 1) / 2 more: none for n = 1 or 2, one for n = 3 or 4, 14 for n =
    // 30.
    for (int32_t step = 0; step < (n - 1) / 2; ++step) {
        const double before = sum;
        sum += term * factor;
        if (sum == before) break;
        factor *= c * c;
        k += 2;
        term = term * k / (k + 1);
    }
    return 1.0 - sum;
}

// The asymptotic expansion of the t tail for large df.
double TTailExpansion(double a, double df) {
    const double d = std::min(df, 1e6);
    if (a < 5e-5) return 1.0;
    // Beyond 10 the tail keeps its value at 10, which holds m to at most 100 in the polynomials
    // below.
    const double r = std::min(a, 10.0);
    const double m = r * r;
    const double t1 = (m + 1) / (4 * d);
    const double t2 = (((3 * m - 7) * m - 5) * m - 3) / (96 * d * d);
    const double t3 = (((((m - 11) * m + 14) * m + 6) * m - 3) * m - 15) / (384 * std::pow(d, 3));
    const double t4 =
        (((((((15 * m - 375) * m + 2225) * m - 2141) * m - 939) * m - 213) * m - 915) * m + 945) /
        (92160 * std::pow(d, 4));
    const double t5 =
        (((((((((3 * m - 133) * m + 1764) * m - 7516) * m + 5994) * m + 2490) * m + 1140) * m + 180) * m + 5355) *
             m +
         17955) /
        (368640 * std::pow(d, 5));
    const double phi = 0.3989422804 * std::exp(-0.5 * m);
    return 2 * (NormalUpperTail(r) + (t1 + t2 + t3 + t4 + t5) * r * phi);
}

// The lower normal deviate of a probability below 0.5 (the rational approximation of Hill's
// algorithm).
double NormalDeviate(double p) {
    // The result is the same negative number for p and 1 - p, hence the need for a p below 0.5: p
    // = 0.025 gives w = 2.716 and about -1.96.
    const double v = std::min(p, 1 - p);
    const double w = std::sqrt(std::log(1 / (v * v)));
    return (2.515517 + 0.802853 * w + 0.010328 * w * w) / (1 + 1.432788 * w + 0.189269 * w * w + 0.001308 * w * w * w) -
           w;
}

// The continued fraction of the incomplete beta function (modified Lentz).
double BetaContinuedFraction(double a, double b, double x) {
    constexpr int kMaxIterations = 10000;
    constexpr double kEpsilon = 1e-15;
    constexpr double kTiny = 1e-300;
    const double qab = a + b, qap = a + 1, qam = a - 1;
    double c = 1, d = 1 - qab * x / qap;
    if (std::fabs(d) < kTiny) d = kTiny;
    d = 1 / d;
    double h = d;
    for (int m = 1; m <= kMaxIterations; ++m) {
        const int m2 = 2 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        h *= d * c;
        // Each turn applies two coefficients, the even one above and this odd one; del is the
        // factor by which the second changes h, and the loop ends once it is within 1e-15 of 1.
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < kTiny) d = kTiny;
        c = 1 + aa / c;
        if (std::fabs(c) < kTiny) c = kTiny;
        d = 1 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1) < kEpsilon) break;
    }
    return h;
}

// One sort for the plain and the companion forms: every move of a key moves its companions.
class FloatSorter {
public:
    FloatSorter(float* x, float* y, float* w) : x_(x), y_(y), w_(w) {}

    void Sort(int32_t n) {
        constexpr int kStackSize = 64;
        // Segments still to sort. The larger part is stored and the smaller one sorted first, so
        // the depth grows only with the logarithm of n and 64 entries suffice for any int32_t n.
        int32_t lower[kStackSize], upper[kStackSize];
        int sp = 0;
        int32_t i = 1, j = n;
        for (;;) {
            // The segment at position 1 is split down to single elements, because InsertionSort
            // relies on a key to the left that is no greater; other segments go to it once they
            // hold at most 11 elements.
            if (j - i > 10 || (i == 1 && i < j)) {
                int32_t l, k;
                Partition(i, j, &l, &k);
                if (l - i > j - k) {
                    lower[sp] = i, upper[sp] = l;
                    i = k;
                } else {
                    lower[sp] = k, upper[sp] = j;
                    j = l;
                }
                ++sp;
                continue;
            }
            if (i > 1 && i < j) InsertionSort(i, j);
            if (sp == 0) return;
            --sp;
            i = lower[sp], j = upper[sp];
        }
    }

private:
    void Swap(int32_t a, int32_t b) {
        std::swap(X(a), X(b));
        if (y_) std::swap(Y(a), Y(b));
        if (w_) std::swap(W(a), W(b));
    }
    void Copy(int32_t to, int32_t from) {
        X(to) = X(from);
        if (y_) Y(to) = Y(from);
        if (w_) W(to) = W(from);
    }

    // Median of the first, middle and last element as the pivot t; the segment splits into
    // [i, l] (at most t) and [k, j] (at least t).
    void Partition(int32_t i, int32_t j, int32_t* lOut, int32_t* kOut) {
        int32_t k = i + (j - i) / 2;
        float t = X(k);
        // For keys other than NaN these swaps give x[i] <= t <= x[j], so the end keys stop the
        // scans below, which check no bounds.
        if (X(i) > t) {
            Swap(k, i);
            t = X(k);
        }
        if (X(j) < t) {
            Swap(k, j);
            t = X(k);
            if (X(i) > t) {
                Swap(k, i);
                t = X(k);
            }
        }
        int32_t l = j;
        k = i;
        for (;;) {
            do --l;
            while (X(l) > t);
            do ++k;
            while (X(k) < t);
            // When both scans stop on the same element, the next turn leaves it between the two
            // parts, already in its final place.
            if (k > l) break;
            if (X(k) != X(l)) Swap(k, l);  // equal keys stay, and so do their companions
        }
        *lOut = l;
        *kOut = k;
    }

    // Straight insertion; x[i - 1] is no greater than any element of the segment.
    void InsertionSort(int32_t i, int32_t j) {
        for (int32_t m = i; m < j; ++m) {
            if (!(X(m + 1) < X(m))) continue;
            const float v = X(m + 1);
            const float vy = y_ ? Y(m + 1) : 0, vw = w_ ? W(m + 1) : 0;
            int32_t p = m;
            while (p >= 1 && X(p) > v) {  // the bound guards against NaN keys
                Copy(p + 1, p);
                --p;
            }
            X(p + 1) = v;
            if (y_) Y(p + 1) = vy;
            if (w_) W(p + 1) = vw;
        }
    }

    // The arrays by the 1-based positions of the procedure.
    float& X(int32_t i) { return x_[i - 1]; }
    float& Y(int32_t i) { return y_[i - 1]; }
    float& W(int32_t i) { return w_[i - 1]; }

    float* x_;
    float* y_;
    float* w_;
};

}  // namespace

double ScatterTProbability(double t, double df) {
    const double a = std::fabs(t);
    if (!(df >= 1)) return 1.0;
    // The cap must come before the cast, which is undefined for a value outside the int32_t range.
    const double whole = std::trunc(std::min(df, 2147483647.0));
    const int32_t n = static_cast<int32_t>(whole);
    if (n > 30) return TTailExpansion(a, df);
    if (IsWholeNumber(df)) return TTailSeries(a, df, n);
    // The square of a t variable follows F(1, df), so its two-sided tail is the upper F tail at t
    // * t. A df of 30.5 comes here, as it truncates to 30.
    return FTailProbability(t * t, 1, df);
}

double ScatterTQuantile(double p, int32_t n) {
    if (n <= 0 || !(p > 0) || !(p < 1)) return -99;
    // Closed forms serve n = 2 and n = 1: p = 0.05 with n = 2 gives sqrt(2 / 0.0975 - 2), about
    // 4.303.
    if (n == 2) return std::sqrt(2 / (p * (2 - p)) - 2);
    if (n == 1) {
        const double u = p * kHalfPi;
        return std::cos(u) / std::sin(u);
    }
    const double dn = n;
    const double a = 1 / (dn - 0.5);
    const double b = 48 / (a * a);
    double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
    const double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * kHalfPi) * dn;
    double x = d * p;
    double y = std::pow(x, 2 / dn);
    // A larger y means p is not far out in the tail, and the normal deviate of p / 2 becomes the
    // starting point; both branches leave t * t / n in y.
    if (y > 0.05 + a) {
        x = NormalDeviate(0.5 * p);
        y = x * x;
        if (n < 5) c += 0.3 * (dn - 4.5) * (x + 0.6);
        c = (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c;
        y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
        y = a * y * y;
        // For a small y two series terms replace exp(y) - 1, which would lose digits by
        // subtracting nearly equal numbers.
        y = y > 0.002 ? std::exp(y) - 1 : 0.5 * y * y + y;
    } else {
        y = ((1 / (((dn + 6) / (dn * y) - 0.089 * d - 0.822) * (dn + 2) * 3) + 0.5 / (dn + 4)) * y - 1) * (dn + 1) /
                (dn + 2) +
            1 / y;
    }
    return std::sqrt(dn * y);
}

double NormalCdf(double x) {
    const double u = std::min(std::fabs(x) * 0.7071067812, 10.0);
    const double p =
        1 + u * (0.0705230784 +
                 u * (0.0422820123 + u * (0.0092705272 + u * (0.0001520142 + u * (0.0002765672 + 0.0000430638 * u)))));
    const double p2 = p * p, p4 = p2 * p2, p8 = p4 * p4;
    const double q = 0.5 / (p8 * p8);
    return x <= 0 ? q : 1 - q;
}

// The negative argument takes the branch that returns q itself, so a small tail is not rounded
// away in 1 - q.
double NormalUpperTail(double x) { return NormalCdf(-std::fabs(x)); }

double LogGamma(double x) {
    if (x >= 1e10) {
        const double z = std::min(x, 1e30);
        return z * (std::log(z) - 1);
    }
    double z = std::max(x, 1e-35);
    double r = 1;
    // Gamma(z + 1) = z Gamma(z) lifts z to at least 7 for the series, and r collects the factors
    // to take off again: x = 5 gives r = 5 * 6 = 30 and z = 7, so ln 720 - ln 30 = ln 24.
    while (z < 7) {
        r *= z;
        z += 1;
    }
    const double f = 1 / (z * z);
    return (z - 0.5) * std::log(z) - z + 0.91893853324673 - std::log(r) +
           (((-0.000595238095238 * f + 0.000793650793651) * f - 0.002777777777778) * f + 0.083333333333333) / z;
}

int32_t IsWholeNumber(double x) { return std::fabs(x) <= 2147483647.0 && x == std::trunc(x) ? 1 : 0; }

double RegularizedIncompleteBeta(double a, double b, double x) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(x) || !(a > 0) || !(b > 0)) return 0;
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const double logFront = a * std::log(x) + b * std::log1p(-x) - (LogGamma(a) + LogGamma(b) - LogGamma(a + b));
    const double front = std::exp(logFront);
    // The fraction converges quickly below this bound; otherwise I_x(a, b) = 1 - I_(1-x)(b, a) is
    // used. For a = 2 and b = 6 the bound is 0.3, so x = 0.5 takes the mirrored form.
    if (x < (a + 1) / (a + b + 2)) return front * BetaContinuedFraction(a, b, x) / a;
    return 1 - front * BetaContinuedFraction(b, a, 1 - x) / b;
}

double FTailProbability(double x, int32_t df1, double df2) {
    if (!(x > 0) || df1 < 1 || !(df2 > 0)) return 1.0;
    if (df1 == 1 && IsWholeNumber(df2)) return ScatterTProbability(std::sqrt(x), df2);
    if (std::isinf(x)) return 0;
    const double d1 = df1;
    return RegularizedIncompleteBeta(df2 / 2, d1 / 2, df2 / (df2 + d1 * x));
}

void SortFloats(int32_t n, float* a) { SortFloatsWithCompanions(n, a, nullptr, nullptr); }

// A companion that is not null must hold at least n floats, since it is moved by the same
// positions as x.
void SortFloatsWithCompanions(int32_t n, float* x, float* y, float* w) {
    if (n < 2 || !x) return;
    FloatSorter(x, y, w).Sort(n);
}

}  // namespace util
