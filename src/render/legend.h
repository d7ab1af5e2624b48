// The legend of the category charts: its layout, the samples of the populations (swatches, line
// and marker samples, I-beams), the entry texts, the legend title and the item map.
#pragma once

#include <cstdint>

#include "render/chart_records.h"
#include "render/type_block_records.h"

namespace render {

// Drawing orders of the legend's parts.
inline constexpr int32_t kLegendSampleOrder = 23840;
inline constexpr int32_t kLegendEntryOrder = 23860;
inline constexpr int32_t kLegendTitleOrder = 23900;
// Characters of an entry line shown where lines are cut, and of the legend title.
inline constexpr int32_t kLegendLineShown = 20;
inline constexpr int32_t kLegendTitleShown = 21;
// A second column of entries stands the widest entry line and this much right of the first; the
// column holds two when it is twice that line and kLegendColumnGaps wide.
inline constexpr float kLegendColumnStep = 825;
inline constexpr float kLegendColumnGaps = 1750;
// A line of the legend (an entry's or the title's) stands this many times the height its text
// measures, which leaves out the part of the line above the capitals and below the baseline.
inline constexpr float kLegendLineOverText = 1.5f;

// Lays out and draws the legend of a category chart into the open segment, whose window the
// caller has set over x from rightColumnX to winX1 - 100 and y from winY0 + 100 to winY1 - 100.
// The populations' old legend samples are deleted and the item map is rebuilt even when the
// legend is not shown. Nothing at all happens for a shown-items count of 0 or less; nothing is
// drawn when a work array or the item map cannot be had. The item map gets as many cells as
// the entry table has slots and is filled from its last cell upwards, in drawing order (the first
// item drawn is the lowest); cells left over at the top hold -1. Populations whose display order
// lies outside the population table, and entries outside the entry table, are skipped.
void LegendDrawCategory(LegendRec& legend, const PlotLayoutRec& layout, CategoryTypeBlockRec& block,
                        const ChartOptionsRec& options);

// Draws the one or two lines of entry `slot` with their bottom at y, at x, into the entries
// segment; *top gets the top of the item's text and *middle the height of its sample. A slot
// outside the entry table draws nothing (top and middle y).
void LegendDrawEntryText(LegendRec& legend, int32_t slot, double y, double x, float* top, const PlotLayoutRec& layout,
                         float* middle, const ChartOptionsRec& options);
// Draws the up to four lines of entries s and s + 1 of an I-beam population; m1 gets the middle
// of the lower block (entry s + 1), m2 and m3 the bottom and top of the upper block (entry s); a
// block without lines leaves its heights 0.
void LegendDrawRangeEntryText(LegendRec& legend, int32_t slot, double y, double x, float* top,
                              const PlotLayoutRec& layout, const ChartOptionsRec& options, float* m1, float* m2,
                              float* m3);

}  // namespace render
