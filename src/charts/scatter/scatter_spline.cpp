// The smoothing spline: band matrices Q, R and Qt Q, a five-band factor, and the search for the
// smoothing parameter whose residual sum meets the target.
#include "charts/scatter/scatter_spline_internal.h"

#include <algorithm>
#include <cmath>

#include "util/distributions.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

constexpr double kPivotFloor = 1e-8;
constexpr int32_t kMostEvaluations = 20;
constexpr int32_t kBlockLimit = 65000;

// The bands of the system over the inner points 1..m-2 (0-based), index j for inner point j.
struct Bands {
    std::vector<double> d0, d1, d2;  // diagonal, first and second off-diagonal
};

// Q's three entries in column j (rows j-1, j, j+1): 1/h_{j-1}, -(1/h_{j-1} + 1/h_j), 1/h_j.
struct QColumns {
    std::vector<double> below, centre, above;
};

QColumns SplineBuildQt(const std::vector<double>& h) {
    const size_t m = h.size() + 1;
    QColumns q{std::vector<double>(m), std::vector<double>(m), std::vector<double>(m)};
    for (size_t j = 1; j + 1 < m; ++j) {
        q.below[j] = 1 / h[j - 1];
        q.above[j] = 1 / h[j];
        q.centre[j] = -(q.below[j] + q.above[j]);
    }
    return q;
}

Bands SplineBuildR(const std::vector<double>& h) {
    const size_t m = h.size() + 1;
    Bands r{std::vector<double>(m), std::vector<double>(m), std::vector<double>(m)};
    for (size_t j = 1; j + 1 < m; ++j) {
        r.d0[j] = 2 * (h[j - 1] + h[j]) / 3;
        if (j + 2 < m) r.d1[j] = h[j] / 3;
    }
    return r;
}

// Qt Q: column j meets columns j+1 and j+2 in rows j, j+1 and j+1.
Bands SplineBuildQtQ(const QColumns& q) {
    const size_t m = q.centre.size();
    Bands b{std::vector<double>(m), std::vector<double>(m), std::vector<double>(m)};
    for (size_t j = 1; j + 1 < m; ++j) {
        b.d0[j] = q.below[j] * q.below[j] + q.centre[j] * q.centre[j] + q.above[j] * q.above[j];
        if (j + 2 < m) b.d1[j] = q.centre[j] * q.below[j + 1] + q.above[j] * q.centre[j + 1];
        if (j + 3 < m) b.d2[j] = q.above[j] * q.below[j + 2];
    }
    return b;
}

Bands SplineBuildSystem(const Bands& qtq, const Bands& r, double p) {
    Bands s = qtq;
    for (size_t j = 0; j < s.d0.size(); ++j) s.d0[j] += p * r.d0[j], s.d1[j] += p * r.d1[j];
    return s;
}

// L D Lt with a unit L of two sub-bands, in place (d0 = D, d1 and d2 = the bands of L); false
// when a pivot falls below the floor.
bool PentaCholesky(Bands& s) {
    const size_t m = s.d0.size();
    for (size_t j = 1; j + 1 < m; ++j) {
        if (j >= 2) s.d0[j] -= s.d1[j - 1] * s.d1[j - 1] * s.d0[j - 1];
        if (j >= 3) s.d0[j] -= s.d2[j - 2] * s.d2[j - 2] * s.d0[j - 2];
        if (!(s.d0[j] >= kPivotFloor)) return false;
        if (j >= 2) s.d1[j] -= s.d2[j - 1] * s.d1[j - 1] * s.d0[j - 1];
        s.d1[j] /= s.d0[j];
        s.d2[j] /= s.d0[j];
    }
    return true;
}

void PentaForwardSolve(const Bands& f, std::vector<double>& u) {
    const size_t m = u.size();
    for (size_t j = 2; j + 1 < m; ++j) {
        u[j] -= f.d1[j - 1] * u[j - 1];
        if (j >= 3) u[j] -= f.d2[j - 2] * u[j - 2];
    }
}

void PentaBackSolve(const Bands& f, std::vector<double>& u) {
    const size_t m = u.size();
    for (size_t j = 1; j + 1 < m; ++j) u[j] /= f.d0[j];
    for (size_t j = m - 2; j >= 1; --j) {
        if (j + 2 < m) u[j] -= f.d1[j] * u[j + 1];
        if (j + 3 < m) u[j] -= f.d2[j] * u[j + 2];
        if (j == 1) break;
    }
}

std::vector<double> SplineQtTimesY(const QColumns& q, const double* y) {
    const size_t m = q.centre.size();
    std::vector<double> u(m);
    for (size_t j = 1; j + 1 < m; ++j) u[j] = q.below[j] * y[j - 1] + q.centre[j] * y[j] + q.above[j] * y[j + 1];
    return u;
}

// v = Q u, u being 0 at both ends.
std::vector<double> SplineQTimes(const QColumns& q, const std::vector<double>& u) {
    const size_t m = u.size();
    std::vector<double> v(m);
    for (size_t j = 1; j + 1 < m; ++j) {
        v[j - 1] += q.below[j] * u[j];
        v[j] += q.centre[j] * u[j];
        v[j + 1] += q.above[j] * u[j];
    }
    return v;
}

}  // namespace

int32_t MergeTiedX(float* x, float* y, int32_t n) {
    int32_t m = 0;
    for (int32_t i = 0; i < n;) {
        int32_t j = i;
        double sum = 0;
        while (j < n && x[j] == x[i]) sum += y[j++];
        x[m] = x[i];
        y[m] = static_cast<float>(sum / (j - i));
        ++m;
        i = j;
    }
    return m;
}

SplineCoefficients SmoothingSplineCoefficients(const double* x, const double* y, int32_t m, double target) {
    SplineCoefficients out;
    if (m < 5) return out;
    std::vector<double> h(static_cast<size_t>(m - 1));
    for (int32_t i = 0; i + 1 < m; ++i) h[i] = x[i + 1] - x[i];
    const double tolerance = target > 0 ? target / 10 : 0.001;
    const QColumns q = SplineBuildQt(h);
    const Bands r = SplineBuildR(h);
    const Bands qtq = SplineBuildQtQ(q);
    const std::vector<double> qty = SplineQtTimesY(q, y);
    std::vector<double> bestU, bestV;
    // One evaluation: F, or none when the factor fails.
    auto evaluate = [&](double p, double* f) {
        out.searched.push_back(p);
        Bands s = SplineBuildSystem(qtq, r, p);
        if (!PentaCholesky(s)) return false;
        std::vector<double> u = qty;
        PentaForwardSolve(s, u);
        PentaBackSolve(s, u);
        std::vector<double> v = SplineQTimes(q, u);
        *f = 0;
        for (double vi : v) *f += vi * vi;
        bestU = std::move(u), bestV = std::move(v);
        out.p = p;
        out.solved = true;
        return true;
    };
    double p = m, step = m;
    double f = 0;
    int32_t evaluations = 1;
    bool ok = evaluate(p, &f);
    // A target that needs a larger p: double p and its step until F falls to the target.
    while ((!ok || f > target) && std::fabs(f - target) > tolerance && evaluations < kMostEvaluations) {
        p *= 2, step *= 2;
        ok = evaluate(p, &f);
        ++evaluations;
    }
    // Bisection: the step halves at every evaluation, p moving down while F stays at the target.
    while (evaluations < kMostEvaluations && !(ok && std::fabs(f - target) <= tolerance)) {
        step /= 2;
        const bool above = !ok || f > target;
        p += above ? step : -step;
        ok = evaluate(p, &f);
        ++evaluations;
    }
    if (!out.solved) return out;
    out.a.resize(m), out.b.resize(m), out.c.assign(m, 0.0), out.d.resize(m);
    for (int32_t i = 1; i + 1 < m; ++i) out.c[i] = out.p * bestU[i];
    for (int32_t i = 0; i < m; ++i) out.a[i] = y[i] - bestV[i];
    for (int32_t i = 0; i + 1 < m; ++i) {
        out.d[i] = (out.c[i + 1] - out.c[i]) / (3 * h[i]);
        out.b[i] = (out.a[i + 1] - out.a[i]) / h[i] - out.c[i] * h[i] - out.d[i] * h[i] * h[i];
    }
    return out;
}

void ScatterSmoothingSpline(float* x, float* y, int32_t n, int32_t k, float** outX, float** outY, int32_t* outCount,
                            int32_t* errorFlag, ChartHeaderRec& header) {
    *outX = *outY = nullptr;
    *outCount = 0;
    if (n < 1) return;
    if (!std::is_sorted(x, x + n)) util::SortFloatsWithCompanions(n, x, y, nullptr);
    const int32_t m = MergeTiedX(x, y, n);
    if (m < 5) {
        header.noticeCode = kSplineTooFewPoints;
        *errorFlag = -1;
        return;
    }
    k = std::max(k, 0);
    const int64_t count = static_cast<int64_t>(m - 1) * k + m;
    if (static_cast<int64_t>(m) * 8 > kBlockLimit || count * 4 > kBlockLimit) {
        header.errorCode = kChartErrorNoMemory;
        *errorFlag = 1;
        return;
    }
    const auto [low, high] = std::minmax_element(y, y + m);
    const double range = static_cast<double>(*high) - *low;
    const double scale = range > 0 ? range : 1.0;
    std::vector<double> dx(x, x + m), dy(y, y + m);
    for (double& v : dy) v /= scale;
    const SplineCoefficients s = SmoothingSplineCoefficients(dx.data(), dy.data(), m, m);
    if (!s.solved) {
        header.noticeCode = kSplineNoSolution;
        *errorFlag = -1;
        return;
    }
    float* cx = static_cast<float*>(util::MemAlloc(sizeof(float) * count));
    float* cy = static_cast<float*>(util::MemAlloc(sizeof(float) * count));
    if (!cx || !cy) {
        util::MemFree(cx);
        util::MemFree(cy);
        header.errorCode = kChartErrorNoMemory;
        *errorFlag = 1;
        return;
    }
    int32_t at = 0;
    for (int32_t i = 0; i + 1 < m; ++i) {
        const double g = (dx[i + 1] - dx[i]) / (k + 1);
        for (int32_t j = 0; j <= k; ++j, ++at) {
            const double t = j * g;
            cx[at] = static_cast<float>(dx[i] + t);
            cy[at] = static_cast<float>((s.a[i] + t * (s.b[i] + t * (s.c[i] + t * s.d[i]))) * scale);
        }
    }
    cx[at] = x[m - 1];
    cy[at] = static_cast<float>(s.a[m - 1] * scale);
    *outX = cx, *outY = cy;
    *outCount = static_cast<int32_t>(count);
}

}  // namespace charts::scatter
