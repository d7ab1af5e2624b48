// The labels along the bottom axis: their positions, the automatic choice of their orientation
// and the height of their band, with the side edges moved for labels that overhang the window.
#pragma once

#include <cstdint>

#include "render/chart_context.h"
#include "render/style_records.h"

namespace render {

// The position along the axis of label index (from 0) among count labels: the histogram's
// interval positions (type 11), the logarithmic tick positions between the plot's x edges for
// the data range axisStart..axisEnd, or else the category slots between axisStart and axisEnd
// (valuePositions: on the ends). *position is left alone for an index outside 0..count-1 or when
// the positions cannot be had (over 65000 bytes or no memory).
void LabelPosition(const ChartContextRec& context, int32_t index, int32_t count, float* position, int32_t logFlag,
                   int32_t valuePositions, double axisStart, double axisEnd);

// Writes 1 (horizontal), 5 (staggered: neighbours overlap) or 3 (slanted: labels two apart
// overlap too) into *orientation; blank labels take no part. Nothing is written when the work
// arrays cannot be had.
void LabelChooseOrientation(const ChartContextRec& context, int32_t count, const char* labels, TextStyleRec& style,
                            int32_t* orientation, int32_t logFlag, int32_t valuePositions, double axisStart,
                            double axisEnd);

// The share of their own size at which category labels over axisStart..axisEnd in the orientation
// (1 flat, 2 upright, 3 slanted) are drawn (CategoryRowDrawnSize); 1 when it cannot be told.
float CategoryLabelsDrawnShare(const ChartContextRec& context, int32_t count, const char* labels,
                               const TextStyleRec& style, int32_t orientation, double axisStart, double axisEnd);

// The height of the band of the bottom labels into *bandHeight (0 for a null block, no labels or
// only blank ones). An automatic orientation (4) is chosen, into the layout's bottomLabelOrient
// and, when the edges are tried, into *orientation. With sideAdjust the left and right edges are
// moved so that the first and last label stay in the window; without it only the left one.
void LayoutMeasureBottomLabels(ChartContextRec& context, int32_t count, const char* labels, TextStyleRec& style,
                               int32_t* orientation, float* bandHeight, int32_t logFlag, int32_t valuePositions,
                               float* left, float* right, double axisStart, double axisEnd, int32_t sideAdjust,
                               float* firstOverhang = nullptr);

}  // namespace render
