// Curve interpolation of line series: natural cubic spline, piecewise cubic
// and quintic curves over the point index, straight copies and step forms.
#pragma once

#include <cstdint>

namespace render {

struct ChartHeaderRec;

// Interpolation types of a line series.
enum CurveType : int32_t {
    kCurveSpline = 2,
    kCurveCubic = 3,
    kCurveQuintic = 4,
    kCurveNone = 5,
    kCurveStraight = 6,
    kCurveStepMiddle = 7,
    kCurveStraightNoLine = 8,
    kCurveStepMiddleB = 9,
    kCurveStepAfter = 10,
    kCurveStepBefore = 11,
    kCurveStepAfterB = 12,
    kCurveStepBeforeB = 13,
};

// Above this many points the spline is not computed and the cubic and
// quintic curves use one point per interval.
constexpr int32_t kCurveMostSmoothPoints = 1250;
// Result of CurveInterpolate for a type it does not know.
constexpr int16_t kCurveUnknownType = 13;

// Turns the n points (x[i], y[i]) of a series into the points of the polyline
// to draw, for the interpolation type. result points at the two result words
// of the series' interpolation record: types 2 and 5 store k there (type 2: 0
// above 1250 points), the step types their variant and flag. k is the number
// of points per interval.
//
// On output *outX and *outY are new arrays of *outCount floats from the engine
// pool, owned by the caller, who releases whatever non-null pointers it finds
// there, also after a failure. An output of more than 16250 points, or no
// memory, sets *errorFlag to 1 and produces nothing; types 2 and 6 to 13 then
// also leave error 9 in the header's errorCode (when no error is there yet;
// header may be null). Type 5 and unknown types produce nothing and leave the
// output cells alone; an unknown type answers 13, every other type 0.
//
// Inputs that no curve fits are copied straight: a spline over x that does not
// increase strictly (or is not finite), cubic and quintic curves of fewer than
// two points. A count n below 0 counts as 0, a k below 0 as 0.
int16_t CurveInterpolate(ChartHeaderRec* header, const float* x, const float* y, const int32_t* n, int32_t* result,
                         int32_t type, const int32_t* k, float** outX, int32_t* work1, float** outY, int32_t* work2,
                         int32_t* outCount, int32_t* errorFlag);

// The natural cubic spline of y over x with k points in each interval
// (n + (n - 1) k points); n <= 2 or k <= 0 copies the points. Failures as
// CurveInterpolate.
void CurveFitType2(ChartHeaderRec* header, const float* x, const float* y, const int32_t* n, const int32_t* k,
                   float** outX, float** outY, int32_t* outCount, int32_t* errorFlag);

// Piecewise cubic (windows of 4 points) and quintic (windows of 6 points)
// curves through the points, parametric in the point index, with k points in
// each interval. *work becomes 0. A failure sets only *errorFlag.
void CurveFitType3(const float* x, const float* y, const int32_t* n, const int32_t* k, float** outX, int32_t* work,
                   float** outY, int32_t* outCount, int32_t* errorFlag);
void CurveFitType4(const float* x, const float* y, const int32_t* n, const int32_t* k, float** outX, int32_t* work,
                   float** outY, int32_t* outCount, int32_t* errorFlag);

// The points unchanged.
void CurveStraightCopy(ChartHeaderRec* header, const float* x, const float* y, const int32_t* n, float** outX,
                       float** outY, int32_t* outCount, int32_t* errorFlag);

// Step form of a variant: 1 the value holds up to the next point, 3 it
// changes at the previous point, 2 it changes half way. No points give none;
// one point is copied.
void CurveStepForm(ChartHeaderRec* header, const float* x, const float* y, const int32_t* n, int32_t variant,
                   float** outX, float** outY, int32_t* outCount, int32_t* errorFlag);

// The point at the 1-based *position, which then advances; past the last
// point *endFlag becomes 1 and nothing else changes.
void CurveNextPoint(const float* x, const float* y, int32_t n, int32_t* position, float* px, float* py,
                    int32_t* endFlag);

// Stores one point into its two output slots.
void CurveStorePoint(float* outXSlot, float* outYSlot, const float* px, const float* py);

}  // namespace render
