// The prepare step of the scale axes: recompute states spread to the parts
// that depend on them, invalid ranges are replaced, increments made
// consistent, tick labels built, and every state 3 becomes 1.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace render {

struct ChartContextRec;
struct ScaleAxisRec;
struct HorizAxisRec;
struct CategoryAxisRec;
struct HistAxisRec;

// Prepare step of component 4 (the scale axis of the context). Answers
// ChartReportError(1900) when the error cell is set afterwards, else 0.
int32_t ScaleAxisPrepare(ChartContextRec& context, int32_t* errorCell);
// Prepare step of component 5 (the horizontal axis); nothing when the error
// cell is already set (answers it then). Same answer as ScaleAxisPrepare.
int32_t HorizAxisPrepare(ChartContextRec& context, ChartType chartType, int32_t* errorCell);

// Prepare step of the category charts' derived right-hand axis from the main
// axis; *tickLow and *tickHigh receive the derived tick range. Answers 0, or
// 9 when its labels could not be built.
int32_t ScaleAxisPrepareCategory(ScaleAxisRec* derived, const ScaleAxisRec* main, double* tickLow,
                                 double* tickHigh);
// The derived axis's typestate and rangestate become 3 where the main axis's are 3.
void ScaleAxisCopyRecomputeStates(ScaleAxisRec* derived, const ScaleAxisRec* main);

// Validates a range whose rangestate was 3 (and sets it to 1): a logarithmic
// range that is not positive and snapped is derived from the data; a linear
// range that is empty or not finite becomes the nice range of the data (its
// increment too when major ticks or grid are shown); with minor ticks or grid
// shown the increments are then made consistent.
void ScaleValidateAxis(ChartType chartType, int32_t* rangestate, int32_t* scaletype, float* smax, float* smin,
                       float* sinc, float* sminor, double dataMin, double dataMax, int32_t majorShown,
                       int32_t minorShown);

// 1 when 0 < lo < hi (both finite) and snapping would leave both ends alone.
int32_t ScaleLogRangeIsValid(float lo, float hi);
// A logarithmic range from the data: 1% beyond positive data, lo a tenth of
// hi when only the maximum is positive (also when the old upper end gives no
// lower end below the new one), 1..10 without positive data.
void ScaleLogDefaultRange(float* lo, float* hi, int32_t* changed, double dataMin, double dataMax);
// Snaps both ends outward to leading-digit values (ScaleLogDecades; an
// unusable range becomes 1..10) and sets *changed to 1 when an end moved by
// more than its tolerance; equal ends are moved a decade step apart.
void ScaleLogSnapRange(float* lo, float* hi, int32_t* changed);
// For a linear axis (scale type 1): a major increment that is not positive,
// exceeds the span, does not divide it, or gives more than 3000 ticks becomes
// the span; a minor increment that is not positive, exceeds the major one,
// does not divide it, or gives more than 3000 ticks over the span becomes the
// major one. *changed becomes 1 on a change.
void ScaleFixIncrement(int32_t scaletype, float* lo, float* hi, float* major, float* minor, int32_t* changed);

// The derived axis's range from the main axis's a..b through its derived
// pairs, and its tick range: ticks on o + k i inside the range (i its major
// increment, o the derived point), or the range itself when none falls inside
// or the increment is not positive. A derived unit of 0 maps one to one.
void ScaleAxisMapRange(ScaleAxisRec* derived, double a, double b, double* tickLow, double* tickHigh);

// Sets the four states to 1.
void PartStatesToDraw4(int32_t* a, int32_t* b, int32_t* c, int32_t* d);
// The refstate of each axis record that is not null becomes 1.
void AxisLabelStatesToDraw(CategoryAxisRec* category, ScaleAxisRec* scale, HorizAxisRec* horiz,
                           HistAxisRec* hist);
// 1 when x < y.
int32_t ScaleDoubleLess(double x, double y);
// *result = sum of a[i] b[i] for i < n; nothing for n <= 0.
void VecDot(const double* a, const double* b, double* result, int32_t n);

}  // namespace render
