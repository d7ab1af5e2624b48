// The band of a pair of lines (display type 4): the drawn curves of the two lines, brought onto
// one common list of x positions, filled between them in the area style of the line on top.
#pragma once

#include <cstdint>

#include "charts/category/body_routines_internal.h"
#include "charts/category/draw_pass_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

// The drawn curve of one line of a pair. The arrays are engine-pool blocks owned by the record.
struct PairCurveRec {
    int32_t count;
    float* x;
    float* y;
    int32_t spare;  // set to 0
};

// Releases the arrays and empties the curve.
void PairCurveFree(PairCurveRec& curve);

// Draws the band between the two held lines of a pair when a line or area part is to be drawn:
// the area segments of both populations are made anew. Errors (11) go to the header.
void PopDrawPairBand(render::ChartContextRec& context, const PairHoldRec& first, const PairHoldRec& second,
                     DrawPassWorkRec& work);
// 1 when the chart has bars (a bar cluster size or stack size above 0).
int32_t PopChartHasBars(const render::CategoryTypeBlockRec& block);
// The drawn curve of a held line through its population's interpolation: 1; 0 with error 11 when
// the interpolation refuses (the curve is then empty).
int32_t PopPairCurve(render::ChartContextRec& context, const PairHoldRec& hold, PairCurveRec& curve);
// Cuts both curves to their common x range and resamples them at the union of their x values.
// Both counts become 0 when the curves share no range or memory runs out.
void PopPairAlign(PairCurveRec& c1, PairCurveRec& c2);
// The curve from x0 on (a point moved onto x0 where x0 falls between two): 0 when the whole
// curve lies before x0, else 1. A curve whose new arrays cannot be had becomes empty (answer 0).
int32_t CurveTrimStart(PairCurveRec& curve, float x0);
// The curve up to x1, likewise: 0 when the whole curve lies after x1.
int32_t CurveTrimEnd(PairCurveRec& curve, float x1);
// The ascending merge of the x values of both curves, equal heads taken once; null when no
// memory is left or the list would pass 65000 bytes.
float* CurveMergePositions(const PairCurveRec& c1, const PairCurveRec& c2, int32_t* count);
// The curve at the listed positions (y interpolated between its points); empty when memory
// runs out.
void CurveResample(PairCurveRec& curve, const float* positions, int32_t n);

}  // namespace charts::category
