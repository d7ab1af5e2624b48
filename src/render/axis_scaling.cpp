// Axis scaling: padded data ranges, nice ranges and increments, fixed ends,
// label decimals, logarithmic decades and the checks of user-typed ranges.
#include "render/axis_scaling.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "model/data_matrix.h"
#include "model/data_template.h"
#include "render/scale_dump_internal.h"

namespace render {

namespace {

constexpr double kPadMargin = 0.05;
constexpr double kPadMarginWide = 0.1;
constexpr double kDegeneratePadDivisor = 200.0;
constexpr double kNicePadMinimum = 0.5;
constexpr double kNiceIntervals = 5.0;
constexpr double kNiceEndTolerance = 2e-05;
constexpr double kFixedEndsDivisor = 4.0;
constexpr double kTolerance = 0.0001;
constexpr double kLogSnapTolerance = 0.001;
constexpr double kMostMinorTicks = 3000.0;
constexpr double kLeadingDigitBelow = 0.99;
constexpr double kLeadingDigitAbove = 1.01;
constexpr int32_t kLogLabelsFewTicks = 28;
constexpr int32_t kLogLabelsManyTicks = 60;
// No positive float range needs more mantissa steps than this to snap.
constexpr int kMostDecadeSteps = 2000;
// The fixed text of ScaleDecimalsOf goes into a buffer of this size.
constexpr int kDecimalsBufferSize = 60;
// Four characters are held back from the buffer: the digit before the point, the point and the
// terminating null must still fit beside the longest precision.
constexpr int kDecimalsMostPrecision = kDecimalsBufferSize - 4;

struct NiceThreshold {
    double limit;
    double multiplier;
};
// Read upward: the first limit above the reduced step gives the multiplier. The limits are the
// geometric means of neighbouring steps: the roots of 1 x 2, 2 x 5 and 5 x 10. A reduced step
// beyond the last limit finds no entry, and ScaleNiceRange then moves to the next power of ten.
constexpr NiceThreshold kNiceThresholds[] = {{1.414214, 1.0}, {3.162278, 2.0}, {7.071068, 5.0}};
// Read downward by ScaleNiceRangeN: the first limit not above the reduced step wins, so the
// descending order matters. The closing 0 entry catches the small values.
constexpr struct {
    float limit;
    float multiplier;
} kNiceThresholdsN[] = {{7.071068f, 10.0f}, {3.162278f, 5.0f}, {1.414214f, 2.0f}, {0.0f, 1.0f}};

bool WideMarginType(ChartType chartType) { return TraitsOf(chartType).wideMargins; }

void UnitRange(float* lo, float* hi, float* step) {
    *lo = 0.0f;
    *hi = 1.0f;
    *step = 1.0f;
}

// Mantissa and exponent of a positive float: mantissa 1..9 rounded from the
// fraction of its logarithm.
void SplitLogValue(float value, int32_t* mantissa, int32_t* exponent) {
    const float g = std::log10(value);
    float t = std::trunc(g);
    float fraction = g - t;
    int32_t e = static_cast<int32_t>(t);
    // Truncation goes toward zero, so a negative logarithm is shifted to a fraction counted from
    // the decade below. For 0.05 the logarithm is about -1.3, which gives exponent -2 and fraction
    // 0.7, hence mantissa 5.
    if (g < 0) {
        e -= 1;
        fraction = g - t + 1.0f;
    }
    int32_t m = static_cast<int32_t>(std::trunc(std::pow(10.0, fraction) + 0.5));
    if (m < 1) m = 1;
    // Rounding can carry into the next decade: 9.7 rounds to 10 and becomes 1 x 10^1. An exact
    // negative decade also ends here: 0.01 first gives fraction 1 with exponent -3, then mantissa
    // 1 with exponent -2.
    if (m >= 10) {
        m = 1;
        e += 1;
    }
    *mantissa = m;
    *exponent = e;
}

// Counts the decimals that the fixed text of x shows: the zeros right after
// the point and the digits after them up to the next '0'.
int32_t CountShownDecimals(const char* text) {
    // Only a '.' counts as the decimal point; a text without one gives 0. "1.02500" has one zero
    // and two digits after it, so the answer is 3.
    const char* dot = std::strchr(text, '.');
    if (!dot) return 0;
    const char* p = dot + 1;
    int32_t zeros = 0;
    while (*p == '0') {
        ++zeros;
        ++p;
    }
    if (*p < '1' || *p > '9') return 0;  // only zeros follow the point
    int32_t count = zeros;
    while (*p >= '1' && *p <= '9') {
        ++count;
        ++p;
    }
    return count;
}

// Zero has no logarithm, so it is given the magnitude of 1; ScaleDefaultDecimals can then compare
// ends without meeting an infinity.
double LogMagnitude(double v) { return v == 0.0 ? 0.0 : std::log10(std::fabs(v)); }

}  // namespace

// The tolerance absorbs division noise: a quotient of 2.99999 floors to 3 here, where a plain
// floor would lose a whole step.
double ScaleFloorTol(double x) { return std::floor(x + kTolerance); }
double ScaleCeilTol(double x) { return std::ceil(x - kTolerance); }
double ScaleMinOf(double a, double b) { return a < b ? a : b; }

// The margins are fractions of the padded span, not of the data span, which is why the code
// divides by what the margins leave over. An end at zero stays at zero, and the wide margin goes
// to the end nearer zero when both ends have the same sign.
void ScalePadRange(ChartType chartType, double* lo, double* hi) {
    const double m = kPadMargin;
    const double wide = WideMarginType(chartType) ? kPadMarginWide : kPadMargin;
    double l = *lo;
    double h = *hi;
    if (l == 0.0) {
        h = h / (1.0 - m);
    } else if (l < 0.0 && h == 0.0) {
        l = l / (1.0 - m);
    } else if (l < 0.0 && h < 0.0) {
        // With margins of 0.05, -100..-10 has d = 90 / 0.9 = 100 and becomes -105..-5. The upper
        // end is held at 0 so that padding never carries negative data across zero.
        const double d = (h - l) / (1.0 - m - wide);
        l = l - d * m;
        h = l + d;
        if (h > 0.0) h = 0.0;
    } else if (l < 0.0 && h > 0.0) {
        const double d = (h - l) / (1.0 - 2.0 * m);
        l = l - d * m;
        h = l + d;
    } else if (l > 0.0) {
        const double d = (h - l) / (1.0 - m - wide);
        const double t = h + d * m;
        l = t - d;
        // When the padding would cross zero, the axis starts at 0 and the upper end is padded
        // again as for data that starts at 0. With margins of 0.05, 5..100 gives a lower end near
        // -0.28, so the result is 0..105.26.
        if (l < 0.0) l = 0.0;
        h = (l == 0.0) ? h / (1.0 - m) : t;
    }
    if (l >= h) {
        l = h;
        double e = std::fabs(h) / 2.0;
        // Equal ends at 0 have no size to take a half of; setting l and e to 1 makes the result
        // 0..1. Equal ends at 10 become 5..15.
        if (e == 0.0) {
            l = 1.0;
            e = 1.0;
        }
        l -= e;
        h += e;
    }
    *lo = l;
    *hi = h;
}

bool ScaleRangeFitsFloat(double lo, double hi) {
    auto fits = [](double v) {
        const double size = std::fabs(v);
        return std::isfinite(v) && size <= FLT_MAX / 10 && (size == 0 || size >= FLT_MIN);
    };
    return lo <= hi && fits(lo) && fits(hi);
}

void ScaleNiceRange(double min, double max, float* lo, float* hi, float* step, int32_t* decimals) {
    *decimals = 0;
    if (!std::isfinite(min) || !std::isfinite(max) || min > max) {
        UnitRange(lo, hi, step);
        return;
    }
    // A range narrow in relation to its lower end is widened as well as an empty one: 1000..1004
    // is within the pad of 5 and becomes 995..1009.
    double pad = std::fabs(min / kDegeneratePadDivisor);
    if (max - min <= pad) {
        if (pad < kNicePadMinimum) pad = kNicePadMinimum;
        min -= pad;
        max += pad;
    }
    const double step0 = (max - min) / kNiceIntervals;
    // The difference of two finite ends can still overflow, and the logarithm below needs a
    // positive finite argument.
    if (!std::isfinite(step0) || step0 <= 0.0) {
        UnitRange(lo, hi, step);
        return;
    }
    // The power is chosen so that r falls near 1. For 0..100 the raw step is 20, the power 1 and r
    // = 2, so the multiplier is 2 and the step 20. Truncation rounds negative logarithms upward,
    // hence the extra decrement for raw steps below 1.
    int32_t power = static_cast<int32_t>(std::trunc(std::log10(step0) + 0.5));
    if (step0 < 1.0) power -= 1;
    const double r = step0 / std::pow(10.0, power);
    double multiplier = 0.0;
    for (const NiceThreshold& t : kNiceThresholds) {
        if (t.limit > r) {
            multiplier = t.multiplier;
            break;
        }
    }
    float s;
    if (multiplier == 0.0) {
        power += 1;
        s = static_cast<float>(std::pow(10.0, power));
    } else {
        s = static_cast<float>(multiplier * std::pow(10.0, power));
    }
    // A step that is valid as a double can become infinite or zero as a float, and the ends are
    // divided by it below.
    if (!std::isfinite(s) || s <= 0.0f) {
        UnitRange(lo, hi, step);
        return;
    }
    // The ends are built from the float value of the step, the one that the caller receives, and
    // not from the more exact double.
    const double sd = s;

    const double v = min / sd;
    // This is a floor made of a truncation. Subtracting 1 from a negative quotient overshoots when
    // it is whole: -2 gives -3, and the tolerance test brings it back to -2. The same test lifts a
    // quotient that lies just under a whole number.
    double w = std::trunc(v);
    if (v < 0.0) w -= 1.0;
    if (std::fabs(v - (w + 1.0)) < kNiceEndTolerance) w += 1.0;
    double l = sd * w;

    const double a = max / sd;
    // The matching ceiling: adding 1 before truncating puts a whole quotient one step too far, and
    // the tolerance test takes it back. For 100 / 20, b is first 6 and then 5, so the end stays at
    // 100.
    double b = std::trunc(a + 1.0);
    if (a < -1.0) b -= 1.0;
    if (std::fabs(a + 1.0 - b) < kNiceEndTolerance) b -= 1.0;
    double h = sd * b;

    // The tolerance tests may have pulled an end slightly inside the data; the data end then wins,
    // even though it is not an exact multiple of the step.
    if (l > min) l = min;
    if (h < max) h = max;
    *lo = static_cast<float>(l);
    *hi = static_cast<float>(h);
    *step = s;
    *decimals = power < 0 ? -power : 0;
}

void ScaleWithFixedEnds(double min, double max, int32_t minFixed, int32_t maxFixed, float* lo, float* hi,
                        float* increment) {
    // Bit 1 stands for a fixed minimum and bit 2 for a fixed maximum, so 3, the default case,
    // means both.
    const int32_t which = (minFixed != 0 ? 1 : 0) + (maxFixed != 0 ? 2 : 0);
    const bool usable = std::isfinite(min) && std::isfinite(max) && min <= max;
    if (!usable) {
        UnitRange(lo, hi, increment);
    } else {
        float niceLo, niceHi, step;
        int32_t decimals;
        ScaleNiceRange(min, max, &niceLo, &niceHi, &step, &decimals);
        *increment = step;
        // The number of increments that cover the data from the fixed end. With the minimum fixed
        // at 3 and data up to 47, the nice step is 10, n is 5 and the axis ends at 53.
        const double n = std::trunc(std::ceil((max - min) / step));
        switch (which) {
            case 0:
                *lo = niceLo;
                *hi = niceHi;
                break;
            case 1:
                *lo = static_cast<float>(min);
                *hi = static_cast<float>(*lo + n * *increment);
                // If the increments end exactly on the data, one more is added: a fixed 0 with
                // data up to 100 and step 20 ends at 120. This also keeps an axis with equal data
                // ends, where n is 0, from being empty.
                if (*hi == max) *hi = *hi + *increment;
                break;
            case 2:
                *hi = static_cast<float>(max);
                *lo = static_cast<float>(*hi - n * *increment);
                if (*lo == min) *lo = *lo - *increment;
                break;
            default:
                *lo = static_cast<float>(min);
                *hi = static_cast<float>(max);
                *increment = static_cast<float>((*hi - *lo) / kFixedEndsDivisor);
                break;
        }
        // Two fixed ends that coincide give a zero increment; the fixed values are then given up
        // for 0..1.
        if (*increment == 0.0f) UnitRange(lo, hi, increment);
    }
    ScaleDumpBlock dump;
    if (!dump) return;
    dump.Line(" ---- scale dump -------\n");
    dump.Line(" in_min = %f \n", min);
    dump.Line(" in_max = %f \n", max);
    dump.Line(" qmin = %d \n", minFixed);
    dump.Line(" qmax = %d \n", maxFixed);
    dump.Line(" case switch: ninputs = %d \n", which);
    dump.Line(" out_min = %f \n", *lo);
    dump.Line(" out_max = %f \n", *hi);
    dump.Line(" out_inc = %f \n", *increment);
}

int32_t ScaleFromBounds(int16_t axis, double observedMin, double observedMax, float* lo, float* hi,
                        float* increment) {
    double min = observedMin;
    double max = observedMax;
    int32_t minFixed = 0, maxFixed = 0, result = 1;
    if (model::DtGetTemplate()) {
        double v;
        if (model::DtGetMaxLowerBoundary(axis, &v) == model::kStatusDone) min = v;
        if (model::DtGetMinUpperBoundary(axis, &v) == model::kStatusDone) max = v;
        // The scale items are read after the boundary items and so override them when both are
        // set. An item counts only when its call answers kStatusDone; otherwise the earlier value
        // stands.
        if (model::DtGetScaleMax(axis, &v) == model::kStatusDone) {
            max = v;
            maxFixed = 1;
            result = 0;
        }
        if (model::DtGetScaleMin(axis, &v) == model::kStatusDone) {
            min = v;
            minFixed = 1;
            result = 0;
        }
    }
    {
        // The inner scope ends this dump block before ScaleWithFixedEnds opens its own.
        ScaleDumpBlock dump;
        dump.Line(" ---- dit_get*bounds -------\n");
        dump.Line(" minobs=%f, maxobs=%f \n", observedMin, observedMax);
        dump.Line(" locmin=%f, locmax=%f \n", min, max);
        dump.Line(" qmax=%d, qmin=%d \n", maxFixed, minFixed);
    }
    ScaleWithFixedEnds(min, max, minFixed, maxFixed, lo, hi, increment);
    return result;
}

int32_t ScaleDecimalsOf(double x) {
    x = std::fabs(x);
    if (x == 0.0 || !std::isfinite(x)) return 0;
    const double logval = std::log10(x);
    // The tolerance keeps an exact power such as 0.01 at exponent -2 when its logarithm comes out
    // slightly below -2.
    const int32_t e = static_cast<int32_t>(logval > 0.0 ? std::ceil(logval) : std::floor(logval + kTolerance));
    int32_t ndec = e < 0 ? -e : 0;
    {
        ScaleDumpBlock dump;
        dump.Line(" ---- decimals dump -------\n");
        dump.Line(" val = %f \n", x);
        dump.Line(" logval = %f \n", logval);
        dump.Line(" ndec = %d \n", ndec);
    }
    if (std::trunc(x) == x) return ndec;

    // The text is printed a few digits past the leading one so that the digits can be counted. For
    // 0.25, e is -1, ndec 1 and precision 5; the text 0.25000 shows two decimals, which replace
    // the 1.
    int32_t precision = e > 1 ? 7 - e : ndec + 4;
    if (precision < 0) precision = 2;
    if (precision > kDecimalsMostPrecision) return ndec;  // too small for the text: as a whole number
    char form[16];
    char buf[kDecimalsBufferSize];
    std::snprintf(form, sizeof form, "%%25.%df", precision);
    std::snprintf(buf, sizeof buf, form, x);
    const int32_t decimals = CountShownDecimals(buf);
    if (decimals > ndec) ndec = decimals;
    {
        ScaleDumpBlock dump;
        dump.Line(" ---- for val != val -------\n");
        dump.Line(" form=%s\tbuf=%s\n", form, buf);
        dump.Line(" decimals = %d \n", decimals);
        dump.Line(" final ndec = %d \n", ndec);
    }
    return ndec > 0 ? ndec : 0;
}

int32_t ScaleDefaultDecimals(double lo, double hi, double increment) {
    int32_t ndec = increment <= 10.0 ? ScaleDecimalsOf(increment) : 0;
    if (increment >= 1.0 && increment < 10.0) {
        // The cap keeps a long fraction in the increment from lengthening the labels: for an
        // increment of 2.5 the floor is 0, so at most 3 decimals remain.
        const int32_t most = 3 - static_cast<int32_t>(std::floor(std::log10(increment)));
        if (ndec > most) ndec = most;
    }
    const double logHi = LogMagnitude(hi);
    const double logLo = LogMagnitude(lo);
    const double spread = std::fabs(logHi - logLo);
    // The ends differ by a decade or more, with 0 counted as 1: the end of larger size may then
    // raise the number of decimals.
    if (spread >= 1.0 && increment < 10.0) {
        const double larger = std::fabs(lo) >= std::fabs(hi) ? std::fabs(lo) : std::fabs(hi);
        const int32_t d = ScaleDecimalsOf(larger);
        if (d > ndec) ndec = d;
    }
    // For ends of one sign within a decade, the fractions of the ends themselves may need more
    // digits than the increment. An axis 10.25..10.75 by 0.1 starts with 1 decimal and gets 2 from
    // the fraction 0.25.
    if (spread < 1.0 && lo * hi > 0.0 && ndec <= 1 && increment < 10.0) {
        const int32_t dl = ScaleDecimalsOf(std::fabs(lo - std::trunc(lo)));
        if (dl > ndec) ndec = dl;
        const int32_t dh = ScaleDecimalsOf(std::fabs(hi - std::trunc(hi)));
        if (dh > ndec) ndec = dh;
    }
    ScaleDumpBlock dump;
    dump.Line(" ---- default decimals -------\n");
    dump.Line(" maxval=%lf, minval=%lf \n", hi, lo);
    dump.Line(" maxmeg=%lf, minmeg=%lf \n", logHi, logLo);
    dump.Line(" incval=%lf, decimals=%d \n", increment, ndec);
    return ndec;
}

void ScaleLogDecades(float* lo, float* hi, int32_t* loMantissa, int32_t* loExponent, int32_t* hiMantissa,
                     int32_t* hiExponent) {
    if (!(*lo > 0.0f) || !std::isfinite(*lo) || !std::isfinite(*hi) || *hi < *lo) {
        *lo = 1.0f;
        *hi = 10.0f;
    }
    int32_t m, e;
    // The tolerance is the smaller of a thousandth of the span and of the end, so that neither a
    // narrow range nor a small end is swamped by it.
    double tol = ScaleMinOf((static_cast<double>(*hi) - *lo) * kLogSnapTolerance, *lo * kLogSnapTolerance);
    SplitLogValue(*lo, &m, &e);
    double v = ScalePowerOfTen(m, e);
    // SplitLogValue rounds to the nearest mantissa, which may lie above the end; the loop steps
    // down until it does not. 27 starts at 30 and ends at 20. Below mantissa 1 comes 9 of the
    // previous decade.
    for (int i = 0; i < kMostDecadeSteps && *lo + tol < v; ++i) {
        if (--m < 1) {
            m = 9;
            e -= 1;
        }
        v = ScalePowerOfTen(m, e);
    }
    *lo = static_cast<float>(v);
    *loMantissa = m;
    *loExponent = e;

    tol = ScaleMinOf((static_cast<double>(*hi) - *lo) * kLogSnapTolerance, *hi * kLogSnapTolerance);
    SplitLogValue(*hi, &m, &e);
    v = ScalePowerOfTen(m, e);
    // The mirror of the lower end: 23 starts at 20 and steps up to 30, and after mantissa 9 comes
    // 1 of the next decade.
    for (int i = 0; i < kMostDecadeSteps && *hi - tol > v; ++i) {
        if (++m > 9) {
            m = 1;
            e += 1;
        }
        v = ScalePowerOfTen(m, e);
    }
    *hi = static_cast<float>(v);
    *hiMantissa = m;
    *hiExponent = e;
}

double ScalePowerOfTen(int32_t mantissa, int32_t exponent) {
    if (mantissa == 0) return 0.0;
    double v = mantissa;
    for (int32_t i = 0; i < exponent && std::isfinite(v); ++i) v *= 10.0;
    for (int32_t i = 0; i > exponent && v != 0.0; --i) v /= 10.0;
    return v;
}

int32_t ScaleLogTickLabelled(int32_t mantissa, int32_t tickCount) {
    // With nine ticks to a decade, 1..100 has 19 ticks and labels them all, 1..1000 has 28 and
    // drops mantissas 6 to 9, and seven decades have 64 and keep only 1 and 5.
    if (tickCount < kLogLabelsFewTicks) return 1;
    if (tickCount < kLogLabelsManyTicks) return mantissa >= 1 && mantissa <= 5 ? 1 : 0;
    return mantissa == 1 || mantissa == 5 ? 1 : 0;
}

FloatRange* FloatRangeInit(FloatRange* range, float lo, float hi) {
    if (!range) range = new (std::nothrow) FloatRange;
    if (!range) return nullptr;
    range->lo = lo;
    range->hi = hi;
    return range;
}

int16_t ScaleCheckLinear(const FloatRange& range, float major, float minor) {
    // The comparisons are written negated so that a NaN fails them too. The first two checks also
    // guarantee the positive divisors that the later ones use, so they must stay in front.
    if (!(range.hi > range.lo)) return 1;
    if (!(minor > 0.0f) || !(major > 0.0f)) return 2;
    if (!(minor <= major)) return 3;
    const double span = static_cast<double>(range.hi) - range.lo;
    // The span rounded up to whole major steps: 0..10 with major 3 gives 12, which is off by a
    // fifth of the span and answers 5. Both multiple tests use relative differences, so float
    // noise in a typed 0.1 passes.
    const double full = ScaleCeilTol(span / major) * major;
    const double multiple = ScaleCeilTol(static_cast<double>(major) / minor) * minor;
    if (!(std::fabs(multiple - major) / major < kTolerance)) return 4;
    if (!(std::fabs(full - span) / span < kTolerance)) return 5;
    if (!(full / minor <= kMostMinorTicks)) return 8;
    return 0;
}

int16_t ScaleCheckLog(const FloatRange& range) {
    if (!std::isfinite(range.lo) || !std::isfinite(range.hi) || !(range.hi > range.lo)) return 1;
    if (!(range.lo > 0.0f)) return 6;
    const double lo = range.lo;
    const double hi = range.hi;
    // Each end is compared with its nearest outward leading-digit value. For 10..25 the upper end
    // snaps to 30, and the difference of 5 far exceeds the tolerance of 0.01, so the answer is 7.
    const double pl = std::pow(10.0, ScaleFloorTol(std::log10(lo)));
    const double ph = std::pow(10.0, ScaleFloorTol(std::log10(hi)));
    const double snappedLo = ScaleFloorTol(lo / pl) * pl;
    const double snappedHi = ScaleCeilTol(hi / ph) * ph;
    const double tol = ScaleMinOf(lo, hi - lo) * kLogSnapTolerance;
    if (std::fabs(lo - snappedLo) > tol || std::fabs(hi - snappedHi) > tol) return 7;
    return 0;
}

float ScaleNiceRangeN(FloatRange* out, float lo, float hi, int16_t n) {
    if (n <= 0 || n >= 50) n = 10;
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0.0f;
        hi = 1.0f;
    }
    double l = lo;
    double h = hi;
    double pad = std::fabs(l / kDegeneratePadDivisor);
    if (h - l <= pad) {
        // Unlike in ScaleNiceRange, the pad here is at most 0.5, not at least 0.5: 10..10 widens
        // by only 0.05 at each side.
        pad = ScaleMinOf(pad, kNicePadMinimum);
        l -= pad;
        h += pad;
    }
    if (l > h) {
        const double t = l;
        l = h;
        h = t;
    }
    if (h - l <= 0.0) {  // 0..0 gets no pad from the rule above
        l -= kNicePadMinimum;
        h += kNicePadMinimum;
    }
    const double step0 = (h - l) / n;
    // For 0..0.9 and n = 10 the raw step is 0.09, the power -2 and r about 9, so the multiplier is
    // 10 and the step 0.1.
    int32_t power = static_cast<int32_t>(ScaleFloorTol(std::log10(step0) + 0.5));
    if (step0 < 1.0) power -= 1;
    const double p = std::pow(10.0, power);
    const float r = static_cast<float>(step0 / p);
    float multiplier = 1.0f;
    for (const auto& t : kNiceThresholdsN) {
        if (t.limit <= r) {
            multiplier = t.multiplier;
            break;
        }
    }
    const float step = static_cast<float>(multiplier * p);
    out->lo = static_cast<float>(ScaleFloorTol(l / step) * step);
    out->hi = static_cast<float>(ScaleCeilTol(h / step) * step);
    return step;
}

void ScaleRoundLeadingDigit(FloatRange* out, float lo, float hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > 0.0f)) {
        lo = 1.0f;
        hi = 10.0f;
    }
    // Moving the ends out by one percent first means that data lying exactly on a leading-digit
    // value does not sit on the axis end: 20..30 becomes 19.8..30.3 and then 10..40. A lower end
    // that is not positive is replaced by a tenth of the upper one.
    double l = lo > 0.0f ? lo * kLeadingDigitBelow : hi / 10.0;
    double h = hi * kLeadingDigitAbove;
    const double pl = std::pow(10.0, ScaleFloorTol(std::log10(l)));
    const double ph = std::pow(10.0, ScaleFloorTol(std::log10(h)));
    out->lo = static_cast<float>(ScaleFloorTol(l / pl) * pl);
    out->hi = static_cast<float>(ScaleCeilTol(h / ph) * ph);
    if (out->hi == out->lo) {
        out->lo = static_cast<float>(out->lo - pl);
        out->hi = static_cast<float>(out->hi + ph);
        // Going down by one leading digit from 10 would give 0, which a logarithmic axis cannot
        // hold, so the value one decade lower, here 1, is taken.
        if (out->lo <= 0.0f) out->lo = static_cast<float>(pl / 10.0);
    }
}

}  // namespace render
