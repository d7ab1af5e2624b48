// The histogram's arithmetic: the interval rule, label decimals, the distinct-value table, the
// weighted counts and moments, the normal curve's points, the interval positions along the axis
// and the interval label texts.
#pragma once

#include <cstdint>
#include <set>

#include "render/chart_context.h"

namespace charts::scatter {

using render::HistAxisRec;
using render::HistTypeBlockRec;
using render::PlotLayoutRec;

// Interval modes of the axis record.
inline constexpr int32_t kIntervalsFixedCount = 1;
inline constexpr int32_t kIntervalsStored = 2;
inline constexpr int32_t kIntervalsAutomatic = 3;
inline constexpr int32_t kIntervalsFixedWidth = 4;
inline constexpr int32_t kDistinctCapacity = 1000;
inline constexpr int32_t kMostAutomaticIntervals = 25;
inline constexpr int32_t kIntervalLabelWidth = 20;
inline constexpr int32_t kCurvePoints = 23;
inline constexpr int32_t kHistErrorNoMemory = 9;
inline constexpr int32_t kHistErrorData = 10;
inline constexpr int32_t kHistErrorCurve = 11;

// The interval rule over n distinct values in [low, high]; -1 (nothing written) for n below 1.
int32_t HistChooseIntervals(int32_t n, int32_t maxCount, double low, double high, float* lowEnd, float* highEnd,
                            float* width, int32_t* count);
// Decimals of the interval labels for the axis ends and count.
int32_t HistIntervalLabelDecimals(double low, double high, int32_t count);

// The charted variable: the first selected row of the current matrix, else its first variable;
// -1 without one.
int32_t HistVariable();

// True when an entry lies within 1e-7 of the value.
bool HistDistinctContains(float value, int32_t count, const float* table);
// Appends the value (answers 1 when the table is full) and moves it towards the front by
// exchanges, so that every value stays in the table.
int32_t HistDistinctAdd(float value, int32_t capacity, int32_t* count, float* table);

// The entries of a distinct-value table kept sorted beside it, so that asking for a value takes
// log time: Contains answers as HistDistinctContains on the table's entries.
class HistDistinctIndex {
public:
    bool Contains(float value) const;
    void Add(float value) { values_.insert(value); }

private:
    std::set<float> values_;
};

// Sorts the values into ascending order (by their bits, so that every float has its place: -0
// just before +0, NaNs at the ends).
void HistSortValues(float* values, int32_t count);
// The distinct count of the table walk (HistDistinctAdd in the values' order, each value looked
// up first) from the values sorted: the number of different values, at most the capacity, with
// the table filled from the smallest value up. -1 (nothing written) when two different values
// lie within the table's tolerance, where the count depends on the values' order.
int32_t HistDistinctOfSorted(const float* sorted, int32_t count, int32_t capacity, float* table);

// The weighted moments of the first variable: N, the mean and the standard deviation (system-
// missing when N is 0, or 1 or less). The sums are taken about the first valid value, so a large
// mean keeps the digits of a small spread. Answers -1 on a data error (the moments untouched but
// N) or without a variable.
struct HistMoments {
    double n = 0, mean = 0, sd = 0;
};
HistMoments HistMomentsOf(const double* x, const double* w, int32_t count, double missing);
int32_t HistRecomputeMoments(HistTypeBlockRec& block, double missing);

// The weighted counts per interval (one float each; with density divided by the width). A value
// is placed in floating point before it is converted, so values far outside are not counted.
// Answers 0, or 10 without a variable or on a data error. Without case weights the counts come
// from one pass over the block's sorted values (every weight is 1: the order of the sums does not
// matter), else from a walk over the cases.
int32_t HistCountIntervals(float* counts, double missing, int32_t density, const HistTypeBlockRec& block,
                           const HistAxisRec& axis);

// The 23 points of the normal curve: x = mean + z sd, y = table h x N x scale.
void HistNormalCurvePoints(double* x, double* y, double mean, double sd, double n, double scale);

// Positions of *count equal slots along the plot (direction 1 from the left edge to the right,
// 0 from the bottom to the top), the block's bar margin (clamped to 0..0.99) left at the ends.
void HistPlaceIntervalsEvenly(const HistTypeBlockRec& block, const PlotLayoutRec& layout, int32_t* count,
                              int32_t direction, float* positions);
// Positions of the stored intervals' midpoints, scaled from the axis ends onto the plot.
void HistPlaceIntervalsByMidpoints(const HistTypeBlockRec& block, const HistAxisRec& axis, const PlotLayoutRec& layout,
                                   int32_t* count, int32_t direction, float* positions);
// The bar margin as drawn: 0 to 0.99.
double HistBarMargin(const HistTypeBlockRec& block);

// The label texts (20 characters an interval) of equal intervals and of stored intervals, into
// the axis record's labtext (which holds labcount slots).
void HistIntervalLabelTexts(const HistTypeBlockRec& block, HistAxisRec& axis);
void HistStoredIntervalLabelTexts(const HistTypeBlockRec& block, HistAxisRec& axis);
// The labels as drawn: every step-th label from the first, the others blank (engine pool; null
// without memory).
char* HistThinnedLabels(const char* labels, int32_t count, int32_t step);
// The thinning of a new chart's labels: when render::CategoryLabelStep gives a new step for the
// intervals, the axis takes it and the tick placement goes off (4).
void HistThinLabels(HistAxisRec& axis, int32_t count);

}  // namespace charts::scatter
