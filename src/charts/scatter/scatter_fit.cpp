// The polynomial least-squares fit of a scatter subgroup.
#include "charts/scatter/scatter_fit_internal.h"

#include <initializer_list>
#include <algorithm>
#include <cmath>

#include "charts/scatter/scatter_walk_internal.h"
#include "model/current_matrix.h"
#include "util/distributions.h"

namespace charts::scatter {

namespace {

constexpr double kPivotTolerance = 1e-8;
constexpr double kPerfectFit = 0.99999;
constexpr int32_t kMostParameters = 4;
constexpr int32_t kPacked = kMostParameters * (kMostParameters + 1) / 2 + 1;
constexpr int32_t kMostDistinct = 4;

double Binomial(int32_t n, int32_t k) {
    double r = 1;
    for (int32_t i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// The sums of one pass over the points, on d = x - shift (wd[0] is the sum of the weights).
struct FitSums {
    double wyy = 0;
    double wd[7] = {};   // sum of w d^k, k = 0..6
    double wdy[4] = {};  // sum of w d^k y, k = 0..3
    double xMin = 0, xMax = 0;
    int32_t distinct = 0;
    double distinctX[kMostDistinct] = {}, distinctY[kMostDistinct] = {};
};

// The sums on u = (d - delta) / scale from those on d (binomial expansion).
void ToScaled(const double* onD, double* onU, int32_t most, double delta, double scale) {
    for (int32_t k = 0; k <= most; ++k) {
        double s = 0;
        for (int32_t j = 0; j <= k; ++j) s += Binomial(k, j) * std::pow(-delta, k - j) * onD[j];
        onU[k] = s / std::pow(scale, k);
    }
}

// The regressors at u: powers first..degree.
void Regressors(double u, int32_t first, int32_t degree, double* v) {
    int32_t r = 1;
    for (int32_t k = first; k <= degree; ++k) v[r++] = std::pow(u, k);
}

}  // namespace

void ScatterCholesky(double* a, int32_t n, double tolerance) {
    for (int32_t i = 1; i <= n; ++i) {
        const double limit = std::fabs(a[PackedIndex(i, i)] * tolerance);
        double reciprocal = 0;
        for (int32_t j = i; j <= n; ++j) {
            double s = a[PackedIndex(j, i)];
            for (int32_t c = 1; c < i; ++c) s -= a[PackedIndex(i, c)] * a[PackedIndex(j, c)];
            if (j == i) {
                if (s > limit) {
                    a[PackedIndex(i, i)] = std::sqrt(s);
                    reciprocal = 1.0 / a[PackedIndex(i, i)];
                } else {
                    for (int32_t r = i; r <= n; ++r) a[PackedIndex(r, i)] = 0;
                    reciprocal = 0;
                }
            } else {
                a[PackedIndex(j, i)] = s * reciprocal;
            }
        }
    }
}

void ScatterCholeskyInverse(double* a, int32_t n) {
    if (n <= 0 || n > kMostParameters) return;
    // L inverted, from the last row to the first (row i needs only rows at or above it of L).
    for (int32_t i = n; i >= 1; --i) {
        const double d = a[PackedIndex(i, i)];
        a[PackedIndex(i, i)] = d != 0 ? 1.0 / d : 0;
        for (int32_t j = i - 1; j >= 1; --j) {
            const double ljj = a[PackedIndex(j, j)];
            // Sum over k = j + 1 .. i of M(i, k) L(k, j): M(i, k) already holds the inverse for
            // k > j, L(k, j) is still the factor (rows above i are untouched, row i at j not yet).
            double s = 0;
            for (int32_t k = j + 1; k <= i; ++k) s += a[PackedIndex(i, k)] * a[PackedIndex(k, j)];
            a[PackedIndex(i, j)] = ljj != 0 ? -s / ljj : 0;
        }
    }
    // A^-1 = M' M.
    double inv[kPacked] = {};
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t j = 1; j <= i; ++j) {
            double s = 0;
            for (int32_t k = i; k <= n; ++k) s += a[PackedIndex(k, i)] * a[PackedIndex(k, j)];
            inv[PackedIndex(i, j)] = s;
        }
    }
    for (int32_t k = 1; k <= n * (n + 1) / 2; ++k) a[k] = inv[k];
}

void PackedSymMatVec(const double* a, const double* v, double* result, int32_t n) {
    for (int32_t i = 1; i <= n; ++i) {
        double s = 0;
        for (int32_t j = 1; j <= n; ++j) s += a[PackedIndex(std::max(i, j), std::min(i, j))] * v[j];
        result[i] = s;
    }
}

void ScatterPolyFit(const ScatterTypeBlockRec& block, double* curve, double* band, int32_t count,
                    const ScatterFitOptionsRec& o, double xMin, double xMax, ScatterFitOutput& out,
                    ChartExtraRec& extra) {
    out = ScatterFitOutput{};
    if (count < 2) {
        out.status = kFitTooFewPoints;
        return;
    }
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    const bool origin = o.throughOrigin == 1;
    const int32_t degree = std::clamp(o.degree, 1, 3);
    const int32_t p = origin ? degree : degree + 1;
    const int32_t first = origin ? 1 : 0;

    // One pass over the points; d is x less the first point's x (0 through the origin).
    FitSums s;
    bool any = false;
    double shift = 0;
    for (;;) {
        double x = 0, y = 0;
        int32_t end = 0;
        if (ScatterPointNext(&x, &y, &end, extra) != 0 || extra.abortDraw == 2) return;
        if (end != 0) break;
        const double w = model::DataCaseWeight(block.weightMode);
        if (!(w > 0)) continue;
        if (!any) {
            shift = origin ? 0 : x;
            s.xMin = s.xMax = x;
            any = true;
        }
        s.xMin = std::min(s.xMin, x);
        s.xMax = std::max(s.xMax, x);
        const double d = x - shift;
        double dk = 1;
        for (int32_t k = 0; k <= 2 * degree; ++k, dk *= d) {
            s.wd[k] += w * dk;
            if (k <= degree) s.wdy[k] += w * dk * y;
        }
        s.wyy += w * y * y;
        if (!origin && s.distinct < kMostDistinct) {
            bool fresh = true;
            for (int32_t i = 0; i < s.distinct && fresh; ++i)
                fresh = x != s.distinctX[i] && y != s.distinctY[i];
            if (fresh) {
                s.distinctX[s.distinct] = x;
                s.distinctY[s.distinct] = y;
                ++s.distinct;
            }
        }
    }
    const double sumW = s.wd[0];
    if (!origin && s.distinct < p) {
        out.status = kFitOneDistinctPoint;
        return;
    }
    if (sumW < p) {
        out.status = kFitTooFewPoints;
        return;
    }

    // x centred on its weighted mean and scaled by its largest distance from it: u = (x - m) / q.
    const double m = origin ? 0 : shift + s.wd[1] / sumW;
    double q = std::max(std::fabs(s.xMax - m), std::fabs(m - s.xMin));
    if (!(q > 0) || !std::isfinite(q)) q = 1;
    double mu[7] = {}, muy[4] = {};
    ToScaled(s.wd, mu, 2 * degree, m - shift, q);
    ToScaled(s.wdy, muy, degree, m - shift, q);

    double a[kPacked] = {}, b[kMostParameters + 1] = {}, c[kMostParameters + 1] = {};
    for (int32_t i = 1; i <= p; ++i) {
        b[i] = muy[first + i - 1];
        for (int32_t j = 1; j <= i; ++j) a[PackedIndex(i, j)] = mu[2 * first + (i - 1) + (j - 1)];
    }
    ScatterCholesky(a, p, kPivotTolerance);
    ScatterCholeskyInverse(a, p);
    PackedSymMatVec(a, b, c, p);

    double ssr = 0;
    for (int32_t i = 1; i <= p; ++i) ssr += b[i] * c[i];
    double sst = s.wyy;
    if (!origin) {
        const double correction = s.wdy[0] * s.wdy[0] / sumW;
        ssr -= correction;
        sst -= correction;
    }
    const double df = sumW - p;

    // The coefficients in powers of x: beta_j = sum over k of T(j, k) c_k, with the covariance
    // T A^-1 T' for their standard errors.
    double t[4][4] = {};
    for (int32_t j = 0; j <= degree; ++j)
        for (int32_t k = std::max(j, first); k <= degree; ++k)
            t[j][k] = (origin ? (j == k ? 1.0 : 0.0) : Binomial(k, j) * std::pow(-m, k - j)) / std::pow(q, k);
    auto cu = [&](int32_t power) { return power >= first ? c[power - first + 1] : 0.0; };
    auto cov = [&](int32_t i, int32_t j) {
        if (i < first || j < first) return 0.0;
        return a[PackedIndex(std::max(i, j) - first + 1, std::min(i, j) - first + 1)];
    };
    for (int32_t j = 0; j <= degree; ++j) {
        double v = 0;
        for (int32_t k = j; k <= degree; ++k) v += t[j][k] * cu(k);
        out.coef[j] = v;
    }

    double residual = 0;
    if (df <= 0) {
        out.rSquare = out.significance = missing;
        for (int32_t j = first; j <= degree; ++j) out.stdErr[j] = missing;
        out.status = kFitNoDegreesOfFreedom;
    } else {
        double r2 = sst == 0 ? 1.0 : ssr / sst;
        if (r2 < 0) r2 = 0;
        if (r2 >= kPerfectFit) {
            r2 = 1;
            out.significance = 0;
        } else {
            out.significance = util::ScatterTProbability(std::sqrt(r2 * df / (1 - r2)), df);
        }
        out.rSquare = r2;
        const double sse = std::max(sst - ssr, 0.0);
        residual = std::sqrt(sse / df);
        out.residualStdErr = residual;
        for (int32_t j = first; j <= degree; ++j) {
            double v = 0;
            for (int32_t k = j; k <= degree; ++k)
                for (int32_t l = j; l <= degree; ++l) v += t[j][k] * cov(k, l) * t[j][l];
            out.stdErr[j] = v > 0 ? std::sqrt(v) * residual : missing;
        }
    }

    const double step = (xMax - xMin) / (count - 1);
    auto gridX = [&](int32_t i) { return i == count - 1 ? xMax : i * step + xMin; };
    if (block.fitLineOn && curve) {
        for (int32_t i = 0; i < count; ++i) {
            const double u = (gridX(i) - m) / q;
            double v = 0;
            for (int32_t k = degree; k >= first; --k) v = v * u + cu(k);
            curve[i] = origin ? v * u : v;
        }
    }
    if (!block.bandsOn || !band || df <= 0) return;
    const double alpha = 1 - o.ciPercent / 1000.0;
    const double wholeDf = std::trunc(sumW - p);
    const double quantile = wholeDf >= 1 && wholeDf <= 2147483647.0
                                ? util::ScatterTQuantile(alpha, static_cast<int32_t>(wholeDf))
                                : -99;
    // A level outside 0 to 100 % has no quantile: no bands, rather than negative half-widths.
    if (wholeDf < 1 || quantile == -99) {
        out.status = kFitNoBandDegrees;
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        double v[kMostParameters + 1] = {}, av[kMostParameters + 1] = {};
        Regressors((gridX(i) - m) / q, first, degree, v);
        PackedSymMatVec(a, v, av, p);
        double h = 0;
        for (int32_t r = 1; r <= p; ++r) h += v[r] * av[r];
        if (o.bandKind == 2) h += 1;
        if (h < 0) {
            out.status = kFitNegativeVariance;
            band[i] = h;
        } else {
            band[i] = std::sqrt(h) * quantile * residual;
        }
    }
}

}  // namespace charts::scatter
