// Axis scaling: padded data ranges, nice ranges and increments, fixed ends,
// label decimals, logarithmic decades and the checks of user-typed ranges.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace render {

// A range {lo, hi} as the axis dialogs pass it.
struct FloatRange {
    float lo;
    float hi;
};

// Tolerant floor and ceil: floor(x + 0.0001) and ceil(x - 0.0001).
double ScaleFloorTol(double x);
double ScaleCeilTol(double x);
// a when a < b, else b.
double ScaleMinOf(double a, double b);

// Widens a data range in place by the margins of the chart type (0.05 at
// both ends; 0.1 at the far end for chart types 6, 7, 8, 10, 11 and 13). A
// range that is still empty afterwards becomes hi -/+ |hi| / 2 (0..1 for 0).
void ScalePadRange(ChartType chartType, double* lo, double* hi);

// Whether a data range can be scaled into an axis's float records: lo <= hi, both ends finite,
// no larger in size than a tenth of the largest float (the padding and the nice rounding take
// the ends further out) and, unless 0, no smaller than the smallest normal float. A chart whose
// data range does not fit fails with its data error rather than draw an axis that misses it.
bool ScaleRangeFitsFloat(double lo, double hi);

// The nice range and increment of a data range and the decimals that the
// increment needs. An empty range is first widened by max(|min| / 200, 0.5).
// A reversed or non-finite range gives 0..1 by 1 with 0 decimals.
void ScaleNiceRange(double min, double max, float* lo, float* hi, float* step, int32_t* decimals);

// ScaleNiceRange unless an end is fixed: a fixed end keeps its value and the
// other end lies a whole number of increments away; both fixed give the
// increment (max - min) / 4. A reversed or non-finite range, or a zero
// increment, gives 0..1 by 1.
void ScaleWithFixedEnds(double min, double max, int32_t minFixed, int32_t maxFixed, float* lo, float* hi,
                        float* increment);

// The scale of an axis (data template axis code 14 Y, 15 X, 18 Z) from the
// observed data range and the limits of the current data template: boundary
// items replace the data ends, scale items fix them. Answers 1 when the scale
// is automatic, 0 when the template fixed an end.
int32_t ScaleFromBounds(int16_t axis, double observedMin, double observedMax, float* lo, float* hi,
                        float* increment);

// Decimals needed to show x; 0 for 0 and for non-finite x. Values so small
// that their fixed text would not fit the work buffer count as whole numbers.
int32_t ScaleDecimalsOf(double x);

// Decimals of the tick labels of a linear axis lo..hi by increment.
int32_t ScaleDefaultDecimals(double lo, double hi, double increment);

// Snaps a positive range outward to mantissa x 10^exponent values with
// mantissa 1..9. A range that is not positive, finite and ordered (lo <= hi)
// is replaced by 1..10 first.
void ScaleLogDecades(float* lo, float* hi, int32_t* loMantissa, int32_t* loExponent, int32_t* hiMantissa,
                     int32_t* hiExponent);

// mantissa x 10^exponent by repeated multiplication or division by 10; 0 for
// mantissa 0, the mantissa itself for exponent 0. Stops once the value has
// overflowed or underflowed.
double ScalePowerOfTen(int32_t mantissa, int32_t exponent);

// 1 when the tick of that mantissa gets a label on an axis of tickCount ticks.
int32_t ScaleLogTickLabelled(int32_t mantissa, int32_t tickCount);

// Fills range with lo and hi; for null, creates it with new (null when that
// fails). The caller deletes a created range.
FloatRange* FloatRangeInit(FloatRange* range, float lo, float hi);

// Checks of a linear range typed by the user: 0, or 1 (hi not above lo),
// 2 (an increment not positive), 3 (minor above major), 4 (major not a
// multiple of minor), 5 (range not a multiple of major), 8 (more than 3000
// minor ticks).
int16_t ScaleCheckLinear(const FloatRange& range, float major, float minor);

// Checks of a logarithmic range: 0, or 1 (hi not above lo, or an end not
// finite), 6 (lo not positive), 7 (an end not on a leading-digit value).
int16_t ScaleCheckLog(const FloatRange& range);

// Rounds lo..hi outward to multiples of a nice step for about n intervals
// (n outside 1..49 means 10) and answers the step. An empty range is widened;
// a non-finite one becomes 0..1.
float ScaleNiceRangeN(FloatRange* out, float lo, float hi, int16_t n);

// Rounds a logarithmic range outward to leading-digit values (lo x 0.99 and
// hi x 1.01 first). A range whose upper end is not positive and finite
// becomes 1..10.
void ScaleRoundLeadingDigit(FloatRange* out, float lo, float hi);

}  // namespace render
