// Fitted data labels: a short text centred inside each bar (or in the middle of a short bar), the
// font stepped down until the labels fit, and optional frames around the labels.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

// Layout-unit constants of the label placement, for vertical bars (the value axis upright) and
// horizontal bars.
inline constexpr float kLabelPullBack = 100;          // the bar's end pulled back for the visibility test
inline constexpr float kLabelClearance = 200;         // taken off the bar's width and length when fitting
inline constexpr float kLabelRoomVertical = 350;      // length room when fitting, R
inline constexpr float kLabelRoomHorizontal = 700;
inline constexpr float kLabelHalfVertical = 175;      // half extent along the value axis, h
inline constexpr float kLabelHalfHorizontal = 350;
inline constexpr float kLabelShortestVertical = 350;  // shortest bar with a label, T
inline constexpr float kLabelShortestHorizontal = 700;
inline constexpr float kLabelShortestRangeVertical = 700;  // the same for range bars (chart type 9)
inline constexpr float kLabelShortestRangeHorizontal = 1400;
inline constexpr float kRangeLabelShrinkExtra = 300;  // below T + 300 a range label moves closer to its end
inline constexpr int32_t kDataLabelOrder = 23120;
inline constexpr int32_t kDataLabelFrameOrder = 23100;
inline constexpr double kDataLabelFrameMargin = 0.12;
inline constexpr int32_t kDataLabelMinSize = 4;       // smallest font size drawn
inline constexpr int32_t kDataLabelWidth = 20;        // characters of one label field

// Places labels 1..*count (label i is the 20-character field at the 1-based position 20i - 19 of
// labelTexts; entry i - 1 of each float array) on their bars and builds two nameless segments in
// the open segment, one with the labels and one with their frames, keeping their keys in the two
// cells (0 when nothing is drawn). The old segments of the cells are deleted first. The label
// style's fitted size is set to its text size and, with fitting mode 1, stepped down until the
// labels fit; below 4 points no label and no frame is drawn. A count that is negative or whose
// work arrays would exceed 65000 bytes, or an exhausted pool, sets the header's errorCode to 9 and
// changes nothing else.
void DataLabelsFit(ChartContextRec& context, const int32_t* count, const char* labelTexts,
                   const float* categoryCoords, const float* endCoords, const float* barWidths,
                   const float* barValues, TextStyleRec& labelStyle, const StyleItemRec& frameStyle,
                   int32_t* labelKey, int32_t* frameKey, const int32_t* labelsShown, const int32_t* framesShown,
                   const int32_t* uniformFrames, double base);

// Inserts into the open segment a four-cornered polygon (order as given) that frames the text as
// it would be drawn at the anchor with the alignment code (1..9) and angle (degrees): the text's
// extent in the layout widened by factor x its height. Nothing for a length of 0 or less.
void DataLabelBox(const char* text, const int32_t* length, const float* x, const float* y, int32_t alignment,
                  double angle, TextStyleRec& style, const StyleItemRec& frameStyle, int32_t order,
                  const PlotLayoutRec& layout, double marginFactor, const ChartOptionsRec& options);

// The box of a w x h text (descent d, margin m) anchored at (x, y) by the alignment code: codes up
// to 3 extend right of x, 4 to 6 centre on it, 7 and more extend left; code mod 3 of 1 extends up
// from y, 2 centres on it, 0 extends down.
struct LabelBox {
    double x0, x1, y0, y1;
};
LabelBox LabelBoxAround(int32_t alignment, double x, double y, double w, double h, double d, double m);

}  // namespace render
