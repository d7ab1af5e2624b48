// Assembly of a drawn chart's segments: the part segments are moved into the legend column, the
// plot sub-window with its layers and the tick strips, and their drawing order is fixed.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Sections and keys of the application's INI read by the assembly (integer values, default 0).
inline constexpr const char* kHoopsSection = "HOOPS";
inline constexpr const char* kNoDoubleBufferingKey = "NoDoubleBuffering";
inline constexpr const char* kApplicationSection = "VOZAVER";
inline constexpr const char* kSlowZBufferKey = "PSZSLOW";

inline constexpr float kTickStripDepth = 75;      // layout units
inline constexpr float kPiePlotWidening = 250;
inline constexpr float kLegendColumnInset = 100;

// Sets the sub-window of the open segment to the rectangle of layout units (each edge as x / winX1 x
// 2 - 1 or y / winY1 x 2 - 1 of the layout's window extent); a window extent of 0 gives edges of -1,
// which the graphics layer refuses.
void SegSetWindowFromLayout(const PlotLayoutRec& layout, double x0, double x1, double y0, double y1);
// A sub-window of its own for the open segment over the rectangle of layout units (frame off,
// pattern clear) with a camera stretched over the same rectangle, so that what the segment holds
// stands where it is laid out and is clipped to the rectangle. Nothing, and false, for an empty
// rectangle or window extent.
bool SegSetLayoutSubWindow(const PlotLayoutRec& layout, double x0, double x1, double y0, double y1);
// The same window with a camera stretched over another rectangle (cx0..cx1, cy0..cy1): what the
// segment holds in that rectangle's units fills the window.
bool SegSetLayoutSubWindow(const PlotLayoutRec& layout, double x0, double x1, double y0, double y1, double cx0,
                           double cx1, double cy0, double cy1);

// A rectangle of layout units.
struct LayoutRect {
    double x0, x1, y0, y1;
};

// The rectangle of layout units that the legend column "Right" spans for the chart type: from the
// layout's right column (from the plot's right edge for the 3-D charts and the scatterplot
// matrix, whose legends stand right of the plot) to the window's right edge, inset on three sides.
LayoutRect SegLegendColumn(const PlotLayoutRec& layout, ChartType chartType);
// A sub-window of the open segment over `box` (frame off, pattern clear) inside a parent window
// that spans `parent`, both in layout units, with a camera stretched over the box, so that what
// the segment holds stands where it is laid out and is clipped to the box. Nothing, and false,
// for an empty box or parent.
bool SegSetSubWindowIn(const LayoutRect& parent, const LayoutRect& box);

// With the chart segment open: hidden-surface settings by chart type, the legend column "Right",
// the tick strips, the plot sub-window "Plot" with its layers and the annotations brought to the
// front. A chart type without assembly (the scatterplot matrix, 22, among them) gets nothing. A
// record that the context lacks, a null key cell and a key of 0 count as an absent part.
void SegAssemblePlot(ChartContextRec& context);

// Moves the segment of the key into the open segment under its own name, as its last child; nothing
// for a null cell, key 0 or an unknown key.
void SegMoveIntoOpen(const int32_t* keyCell);

// Pulls the markers of the part's "markers" sub-segment that stick out of the layout's data window
// back inside by 1.25 times their overshoot of half a marker; nothing for key 0, a part without
// sub-segments or a layout whose plot area has no width or height.
void SegFindMarkers(const PlotLayoutRec& layout, const int32_t* keyCell);

// The tick strips "htick" (below the plot), "vtick" (left of it) and "vtickr" (right of it) of the
// category family and the scatterplot; strips left without a sub-segment are deleted.
void SegTickSegments(ChartContextRec& context);

// The seven layers "BTF0" to "BTF6" of the open segment with the parts of the scatter subgroups,
// each layer brought to the front after the one before.
void SegOrderSubgroupLayers(const ScatterTypeBlockRec& block);
// The name the scatterplot matrix's panels use for it.
inline void SegOrderBar3dFaces(const ScatterTypeBlockRec& block) { SegOrderSubgroupLayers(block); }

}  // namespace render
