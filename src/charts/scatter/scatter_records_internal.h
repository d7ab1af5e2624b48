// The scatter engine's records: defaults of the type block and its subgroup records, allocation
// and release of the per-group arrays, and the cycling of line styles and marker symbols over the
// groups.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::scatter {

using render::ChartExtraRec;
using render::ChartHeaderRec;
using render::ChartOptionsRec;
using render::LegendRec;
using render::ScatterFitOptionsRec;
using render::ScatterFitResultRec;
using render::ScatterSubgroupRec;
using render::ScatterTypeBlockRec;
using render::StyleItemRec;

// Chart errors and statuses of the scatter engine.
inline constexpr int32_t kScatterErrorNoMemory = 1001;
inline constexpr int32_t kScatterErrorData = 1002;
inline constexpr int32_t kChartErrorNoMemory = 9;
// No case has a value in every direction: nothing to draw (message 7184).
inline constexpr int32_t kErrorNoCommonCase = 1018;

// The sizes of the arrays as the 65000-byte block limit counts them.
inline constexpr int32_t kSubgroupRecBytes = 116;
inline constexpr int32_t kFitOptionsBytes = 40;
inline constexpr int32_t kStyleItemBytes = 20;
inline constexpr int32_t kFitResultBytes = 96;
inline constexpr int32_t kFitKindBytes = 4;

inline constexpr int32_t kDefaultMarkerSize = 75;
inline constexpr int32_t kNoLine = 8;

// The defaults of the type block, and those of the point-walk record.
void ScatterOptionsDefaults(ScatterTypeBlockRec& block, ChartExtraRec* extra);
// Releases the six arrays and, for a record count above 0, allocates them anew and links the
// records' style pointers. The records' contents are left as allocated (zero).
void ScatterAllocSubgroups(const int32_t* recordCount, int32_t* failed, ScatterTypeBlockRec& block,
                           ChartHeaderRec& header);
// Allocates the six arrays in turn; the first that fails (or would pass the block limit) sets
// *failed to 1 and the header's error to 1001 and stops.
void ScatterAllocSubgroupArrays(const int32_t* recordCount, int32_t* failed, ScatterTypeBlockRec& block,
                                ChartHeaderRec& header);
void ScatterLinkSubgroupStyles(const int32_t* recordCount, ScatterTypeBlockRec& block);
// Frees the six arrays and clears their pointers; freeing twice does nothing.
void ScatterFreeSubgroups(ScatterTypeBlockRec& block);
// Deletes the segments of the legend, the labels and every record's parts.
void ScatterReleaseSegments(ScatterTypeBlockRec& block);
// The record defaults (every field but the marker symbol).
void ScatterSubgroupDefaults(ScatterTypeBlockRec& block);
// The sunflower defaults: off, petals placed and unscaled, threshold 20, mode 10, one point a petal.
void ScatterSunflowerDefaults(ScatterTypeBlockRec& block);
// The text defaults of the fit annotations and the point labels.
void ScatterLabelGroupDefaults(ScatterTypeBlockRec& block);
// Fills count styles by cycling colours (16 in colour, 1 in monochrome), then line patterns and
// weights. Monochrome pair mode (split flag 0) leaves item 0 as it is. Colour 0 (the background)
// is handed out as 1.
void ScatterCycleSubgroupStyles(int32_t count, StyleItemRec* styles, int32_t splitFlag);
// The records' marker symbols: 16 groups share a symbol in colour, every group has its own in
// monochrome; pair mode starts at record 1. *failed becomes 0.
void ScatterCycleSubgroupMarkers(const ChartOptionsRec* options, const int32_t* recordCount, int32_t* failed,
                                 ScatterTypeBlockRec& block, LegendRec* legend);

// True when the arrays that every walk over the records needs are there.
inline bool ScatterRecordsPresent(const ScatterTypeBlockRec& b) {
    return b.groups && b.lineStyles && b.markerStyles && b.recordCount > 0;
}

}  // namespace charts::scatter
