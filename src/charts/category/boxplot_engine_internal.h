// The boxes of a boxplot (display type 9): the data step that reads the five statistics of a
// box population per category, and the builder of the boxes, whiskers, medians, outliers,
// extremes and category counts.
#pragma once

#include <cstdint>

#include "charts/category/body_work_internal.h"
#include "render/chart_context.h"

namespace charts::category {

inline constexpr int32_t kOrderOutliers = 22300;
inline constexpr int32_t kOrderOutlierLabels = 23120;
inline constexpr int32_t kBoxStatistics = 5;
// Value-record kinds of the data matrix.
inline constexpr int16_t kRecordOutlier = 1;
inline constexpr int16_t kRecordExtreme = 2;

// The five statistics of a box, in the order of the population's variables: the ends of the
// first and second whisker, the first and second box edge, the median.
struct BoxStatistics {
    float* s[kBoxStatistics];
};

// Reads the statistics of population p for every category: a category whose box edges are
// missing gets the position -5 (no box); a missing whisker end or median is held as NaN, so that
// the builder leaves that part out. *count grows by 5 per category.
void PopPrepareBoxData(const render::CategoryTypeBlockRec& block, int32_t p, float* positions,
                       const BoxStatistics& stats, int32_t* count);

// Draws the boxes of population p; the category counts go into the label column when it is on.
void PopBuildBoxes(render::ChartContextRec& context, int32_t p, const float* positions, const BoxStatistics& stats,
                   BarBuildInputs& inputs);

// One box (corners in drawing order), its two whiskers and its median at position x; a NaN
// statistic leaves its whisker or median out.
void PopDrawBox(render::ChartContextRec& context, int32_t p, const float* x, const float* y, int32_t direction,
                const int32_t* boxKey, const int32_t* whiskerKey, const int32_t* medianKey, const float (&s)[5],
                double position, int32_t handles);

}  // namespace charts::category
