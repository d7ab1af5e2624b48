// The 3-D bar chart (chart type 20): a table of values as a field of bars in a turning box, the
// series along x, the categories along z, the values up y. The engine's phases over the chart
// context: compute (5), prepare (7), layout and drawing (3) and release (2), with the set-up of
// its type block, the value range and labels, and the texts of the two floor axes.
//
// Axes: the series axis is the context's categoryAxis8 (position 1), the category axis its
// categoryAxis9 (position 3), the value axis its scaleAxis drawn as a 3-D axis (position 2).
// The header's keepAttributes separates a fresh computation (defaults, positions, styles and
// labels from the data) from a recomputation for new data (attributes kept, counts refreshed).
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

// Builder statuses of the 3-D bars.
inline constexpr int32_t kBar3dNoGeometryMemory = 4;
inline constexpr int32_t kBar3dNoMemory = 9;
inline constexpr int32_t kBar3dDataUnreadable = 10;
// Error reports: a count that cannot be had, and an unknown pass code.
inline constexpr int32_t kBar3dCountError = 8270;
inline constexpr int32_t kBar3dPassError = 8000;
// Face groups by the set-up's numbering.
inline constexpr int32_t kFaceGroupBottomTop = 1;
inline constexpr int32_t kFaceGroupFrontBack = 2;
inline constexpr int32_t kFaceGroupSides = 3;
inline constexpr float kBar3dDefaultGap = 0.25f;
inline constexpr float kBar3dUnit = 10.0f;

// The entries. Each loads the chart into the current chart with a copy of its type block, runs
// its phases and saves both back; a builder status left by a phase becomes the chart's error.
void Plot3dBarCompute(render::ChartContextRec& chart);     // phase 5
void Plot3dBarDraw(render::ChartContextRec& chart);        // phases 7 and 3 while the error is 0
void Plot3dBarRecompute(render::ChartContextRec& chart);   // phase 2, then compute without error
// Runs the phase of the header's pass code on the current-chart context; answers the builder
// status.
int32_t Plot3dBarPhase(render::ChartContextRec& current, render::CategoryAxisRec& seriesAxis,
                       render::CategoryAxisRec& categoryAxis, render::ScaleAxisRec& valueAxis);

// Steps of the phases, on the current chart and its type block.
void Plot3dBarSetup();
void Plot3dBarFaceStyles(int32_t group);
void Plot3dBarLabelStyleDefaults();
void Plot3dBarValueRange();
void Plot3dBarValueLabels(render::ScaleAxisRec& valueAxis);
void Plot3dBarSeriesAxisSetup(render::CategoryAxisRec& axis);
// One string per variable (its converted name, or empty) into *items: count entries.
void Plot3dBarSeriesNames(char*** items, int32_t count);
void Plot3dBarCategoryAxisSetup(render::CategoryAxisRec& axis);
void Plot3dBarSeriesLabels(render::CategoryAxisRec& axis);
void Plot3dBarResolveStates();
void Plot3dBarGridStates(render::CategoryAxisRec& axis);
int32_t Plot3dBarHasValues();
void Plot3dBarDeleteKeys();
void Plot3dBarDeleteKeyArray(int32_t count, int32_t* keys);

// The current chart's 3-D bar block (the engine's working copy); null outside an entry.
render::Bar3dTypeBlockRec* Bar3dBlock();
// Frees the styles, keys and bar array that a block owns (not the segments) and clears it.
void Bar3dBlockFree(render::Bar3dTypeBlockRec& block);
// Frees what the chart's block, its three axes and its font table own, before the context is
// cleared.
void Bar3dChartArraysFree(render::ChartContextRec& chart);

}  // namespace charts::category
