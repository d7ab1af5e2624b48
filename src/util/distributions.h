// Distribution functions of the chart statistics (Student's t, the normal, F and the incomplete
// beta function, log-gamma) and the ascending sorts of float arrays.
#pragma once

#include <cstdint>

namespace util {

// Two-sided tail P(|T| >= |t|) of Student's t with df degrees of freedom; 1 when df truncates to
// 0 or less. Whole df up to 30 by the exact series, other df up to 30 through the F tail, larger
// df by the asymptotic expansion (df taken at most 1e6).
double ScatterTProbability(double t, double df);
// The t whose two-sided tail is p, for n degrees of freedom (Hill's approximation); -99 for n <= 0
// or p outside (0, 1).
double ScatterTQuantile(double p, int32_t n);

// Lower tail of the standard normal (a polynomial approximation; |x| / sqrt 2 is taken at most 10).
double NormalCdf(double x);
// NormalCdf(-|x|).
double NormalUpperTail(double x);

// ln Gamma(x) for x > 0 (x is taken at least 1e-35; above 1e10 Stirling's leading terms).
double LogGamma(double x);
// 1 when |x| <= 2147483647 and x equals its whole part, else 0.
int32_t IsWholeNumber(double x);

// The regularized incomplete beta function I_x(a, b) for a, b > 0: 0 for x <= 0, 1 for x >= 1;
// 0 also for a or b not above 0 or any argument not finite.
double RegularizedIncompleteBeta(double a, double b, double x);
// Upper tail P(F(df1, df2) > x): 1 for x <= 0, for df1 below 1 or df2 not above 0. With df1 = 1
// and a whole df2 it is the two-sided t tail at sqrt(x); otherwise the incomplete beta function.
double FTailProbability(double x, int32_t df1, double df2);

// Sorts the first n floats of a ascending in place (nothing for n below 2). Equal keys keep no
// particular order.
void SortFloats(int32_t n, float* a);
// The same ordering of x, moving y[i] and w[i] along with x[i] (either may be null).
void SortFloatsWithCompanions(int32_t n, float* x, float* y, float* w);

}  // namespace util
