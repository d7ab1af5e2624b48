// The category axis: its record's defaults, release and freeing, and its drawing in six parts
// (axis line, title, labels fitted by size and rotation, ticks, grid lines, reference lines), flat
// or as the "Back" and "Front" copies of the 3-D bar chart.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Drawing orders of the category axis's parts.
inline constexpr int32_t kAxisLineOrder = 26000;
inline constexpr int32_t kCategoryLabelOrder = 23700;
inline constexpr int32_t kCategoryRefLineOrder = 22850;
inline constexpr int32_t kCategoryGridOrder = 600;
inline constexpr int32_t kCategoryTickOrder = 350;

// The title and label styles of a new axis.
void CategoryAxisTextStylesInit(CategoryAxisRec& axis);
// Compute pass: the text styles, then every default of a new axis (the grid from option 133).
void CategoryAxisRecSetDefaults(CategoryAxisRec& axis);
// Draw pass: syncs the part states with the chart's, draws the parts in state 1, then the
// label and tick requests end in 2. typeBlock and annotations may be null.
void CategoryAxisDraw(CategoryAxisRec& axis, ChartHeaderRec& header, PlotLayoutRec& layout,
                      ChartTypeBlockRec* typeBlock, int32_t* errorCode, ChartOptionsRec& options,
                      AnnotationsRec* annotations);
// Release pass: deletes the six part segments and marks them to be drawn.
void CategoryAxisReleaseSegments(CategoryAxisRec& axis);
// Frees the title, the labels, the full label texts and the reference lines.
void CategoryAxisRecFree(CategoryAxisRec& axis);
// A changed chart or layout redraws every part (and the annotations); redrawn labels redraw the
// ticks; a redrawn reference-line group redraws each line.
void CategoryAxisSyncStates(int32_t chartState, int32_t layoutState, CategoryAxisRec& axis,
                            AnnotationsRec* annotations);
// The drawing of the parts in state 1; a position array or reversed label block that cannot be
// had stores 9 in *errorCode and ends the drawing.
void CategoryAxisDrawBody(CategoryAxisRec& axis, const ChartTypeBlockRec* typeBlock, const PlotLayoutRec& layout,
                          const ChartHeaderRec& header, int32_t* errorCode, const ChartOptionsRec& options);

// The labels (labcount 20-character fields, the axis's order already applied) at the first
// count category positions into the open label segment, fitted when the style's fitting mode is 1.
void CategoryAxisDrawLabels(CategoryAxisRec& axis, const char* labels, const float* positions, int32_t count,
                            const ChartHeaderRec& header, const PlotLayoutRec& layout,
                            const ChartTypeBlockRec* typeBlock, const ChartOptionsRec& options);
// The size (points) at which a row of count category labels (20-character fields) at the x
// positions is drawn in the orientation kind (1 flat, 2 upright, 3 slanted) under a bottom axis:
// its own size, or a little less where that lets every label be drawn (as the drawing decides).
int32_t CategoryRowDrawnSize(const char* labels, int32_t count, const float* positions, int32_t kind,
                             TextStyleRec style, const PlotLayoutRec& layout, const ChartOptionsRec& options);
// Frames the open label segment from the first and last label boxes (nothing for axis position 3),
// down at least to `lowest` under a bottom axis (the lowest corner of the drawn labels; 0 for
// none).
void CategoryLabelsSetWindow(int32_t axpos, const float* firstX, const float* firstY, const float* lastX,
                             const float* lastY, double angle, const PlotLayoutRec& layout, float lowest = 0);

// The tick marks of every category by the tick mode into the open tick segment.
void CategoryAxisDrawTicks(const CategoryAxisRec& axis, const char* labels, const float* positions, int32_t count,
                           const PlotLayoutRec& layout);
// One tick under a bottom axis at x; one tick left of a left axis at y (mode 3 gives an empty
// label the short tick).
void CategoryAxisInsertTickAtX(float x, const PlotLayoutRec& layout);
void CategoryAxisInsertTick(float y, bool emptyLabel, int32_t tickMode, const PlotLayoutRec& layout);
// The ticks of a 3-D bar chart's axis, each in "Back" and "Front".
void CategoryAxisDrawTicks3d(const CategoryAxisRec& axis, const char* labels, const float* positions,
                             int32_t count, const PlotLayoutRec& layout);
void CategoryAxisInsertTick3d(int32_t axpos, float position, const PlotLayoutRec& layout);
// The height of the row of a 3-D bar chart's floor labels: their top stands this far below the
// floor edge on the screen (layout units), whatever the size of the box.
inline constexpr float kFloorLabelGap = 150;
// A drawn line of text stands this much taller than its measured height (the measure leaves out
// a third of a capital's height), and neighbouring labels keep this share of that height apart.
inline constexpr float kDrawnLineShare = 1.2f;
inline constexpr float kLabelGapShare = 0.35f;

// The floor labels' anchor height in the 3-D box of the layout.
float FloorLabelRow(const PlotLayoutRec& layout);
// The step between the drawn labels of a 3-D bar chart's floor axis, which stand in one row in
// axis order: every k-th label from the first, k the least step (1 to the label count) that keeps
// the widest label inside its neighbours' spacing where the box stands at 45 degrees to the
// viewer, the usual view; rowHeight receives the row's height (layout units on the screen).
int32_t FloorLabelStep(CategoryAxisRec& axis, const ChartTypeBlockRec* typeBlock, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options, float* rowHeight);

// The category positions of a 3-D bar chart's axis (1 along the width, 3 along the depth) into
// positions[0 .. n-1], n the type block's category count along it (at most capacity); answers n,
// 0 without a type block or categories.
int32_t CategoryPositions3d(int32_t axpos, const ChartTypeBlockRec* typeBlock, const PlotLayoutRec& layout,
                         float* positions, int32_t capacity);
// Every reference line at its category (the boundary after it on a bar chart); lines whose
// category is not among the axis's labels are not drawn.
void CategoryAxisDrawRefLines(CategoryAxisRec& axis, const float* positions, int32_t count, bool barChart,
                              double barMargin, ChartType chartType, const PlotLayoutRec& layout);

// The 0-based ordinal of the category with that data-matrix index in the current matrix's
// category order, -1 when it is not there. Moves the matrix's category cursor.
int32_t CategoryOrdinalOf(int32_t index);

}  // namespace render
