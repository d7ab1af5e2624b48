// Tick label texts of linear and logarithmic scale axes (20-character fields)
// and the positions of the labelled ticks of a logarithmic axis.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace render {

struct ScaleAxisFields;
struct ScaleAxisRec;
struct HorizAxisRec;
struct PlotLayoutRec;

// Width of one tick label field.
constexpr int32_t kTickLabelWidth = 20;

// The tick label texts of a scale axis into labtext, labbytes and labcount
// (labstate becomes 1). A count that differs from the old labcount is
// reported (8227; 8231 for chart type 14, 8233 for chart types 2 and 4). No
// block for the labels sets *errorCell to 9 and labcount to 0. Answers
// *errorCell.
int32_t ScaleBuildTicks(ScaleAxisRec* axis, ChartType chartType, int32_t* errorCell);
// The same for the second scale axis (reports 8227, 8232, 8234; no mirrored
// labels).
int32_t HorizAxisBuildTicks(HorizAxisRec* axis, ChartType chartType, int32_t* errorCell);

// Labels lo, lo + increment, ..., hi (the last one exactly hi) formatted with
// the decimals, factor, format code and leading and trailing characters into
// a new block of *count fields in *labels (the old block is released); chart
// type 10 mirrors them (ScaleLabelsMirror). An increment that is not positive
// and finite, or a range that gives no tick, gives no labels (*count 0, the
// old block kept). No block: *errorCell = 9, *count = 0.
void ScaleLinearLabels(double lo, double hi, double increment, int32_t decimals, char** labels, int32_t* size,
                       int32_t* count, ChartType chartType, int32_t* errorCell, double factor, int32_t format,
                       char lead, char trail);

// ScaleLinearLabels for callers outside the prepare pass: without the exact
// last label and the mirroring; no block sets *status to 1001. Answers
// *status (0 when the labels were built).
int32_t ScaleTickLabels(double lo, double hi, double increment, int32_t decimals, char lead, char trail,
                        double factor, int32_t format, char** labels, int32_t* size, int32_t* count,
                        int32_t* status);

// The labels of a logarithmic axis from the snapped decades: one field for
// each tick that ScaleLogTickLabelled keeps, holding mantissa x 10^exponent
// when ScaleLogLabelFilter accepts it (blank otherwise). No block:
// *errorCell = 9, *count = 0.
void ScaleLogLabels(int32_t loMantissa, int32_t loExponent, int32_t hiMantissa, int32_t hiExponent, char** labels,
                    int32_t* size, int32_t* count, int32_t* errorCell, double factor, int32_t format, char lead,
                    char trail, ChartType chartType);

// The logarithmic labels of a derived axis: each value v shown as r v + d
// from the axis's derived pairs, filtered as chart type 0. Answers 0, or 9
// when no block could be had (labcount 0).
int32_t ScaleDerivedLogLabels(ScaleAxisRec* axis);

// Ticks from the lower snapped end to the upper one (mantissas 1..9 in each
// decade).
int32_t ScaleLogTotalTicks(int32_t loMantissa, int32_t loExponent, int32_t hiMantissa, int32_t hiExponent);
// Number of labelled ticks of a logarithmic axis lo..hi.
int32_t ScaleLogTickCount(double lo, double hi);
// 1 when the tick of the mantissa gets a text among tickCount ticks; always
// for chart type 22.
int32_t ScaleLogLabelFilter(int32_t mantissa, int32_t tickCount, ChartType chartType);

// Replaces the n labels by the 2n - 1 labels n-1, ..., 1, 0, 1, ..., n-1 (the
// axes of chart type 10 run from the middle to both sides). No block:
// *errorCell = 9 and the old labels stay. *status is 0 or 9.
void ScaleLabelsMirror(char** labels, int32_t* size, int32_t* count, int32_t width, int32_t* status,
                       int32_t* errorCell);

// Positions, in layout units, of the labelled ticks of a logarithmic axis
// lo..hi along the plot's x extent (flag non-zero) or y extent of the
// layout; at most capacity positions are stored and *count says how many.
// A range of one tick puts it at the extent's start.
void ScaleLogTickLabels(const PlotLayoutRec* layout, int32_t* count, int32_t flag, float* positions,
                        int32_t capacity, double lo, double hi);

}  // namespace render
