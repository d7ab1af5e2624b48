// The compute-pass set-up of the boxplot (chart kind 23): the box populations, their default
// styles, the value range of the box statistics with the shown outliers and extremes, and the
// value scale, axis texts and legend title.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// The set-up; answers the header's error code (9 no memory, 10 counts or value records not
// available, or the error of a text or tick-label step).
int32_t PopSetUpBoxplot(render::ChartContextRec& context);
// Adds a population for every layer group not yet in the table (the others keep their records
// and styles); a table that was empty gets the boxplot defaults. Errors go to the header.
void PopBuildTableBoxplot(render::ChartContextRec& context);

// Default styles of n populations: boxes solid in the colours 2, 3, ... (hatches cycling 2 to 7
// without colours), medians of weight 2 and whiskers, both in colour 1.
void PopSetBoxFillStyles(int32_t n, render::StyleItemRec* items);
void PopSetMedianStyles(int32_t n, render::StyleItemRec* items);
void PopSetWhiskerStyles(int32_t n, render::StyleItemRec* items);
// The same box fills with the colour mode given.
void PopSetBoxFillStylesInMode(int32_t n, render::StyleItemRec* items, bool colours);

// The range of every layer on the axis (flag 16) and of the shown outliers and extremes; 0..1
// when nothing is found. Answers 0, or 10 when a value record cannot be read.
int32_t PopBoxDataRange(int32_t axisFlag, render::CategoryTypeBlockRec& block, double* lo, double* hi);

}  // namespace charts::category
