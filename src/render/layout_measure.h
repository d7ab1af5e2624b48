// The measurements of the layout: titles turned beside the plot, single-line heights, the widest
// of a block of labels, and the boxes, overlaps and blanks of single labels.
#pragma once

#include <cstdint>

#include "render/chart_records.h"
#include "render/style_records.h"
#include "render/text_block.h"

namespace render {

// Every measurement applies the style to the open segment first; the labels are blocks of
// 20-character blank-padded fields, label i (from 0) at offset 20i. Boxes are measured at the
// anchor (0, 0) with a margin of 1 percent.

// The width that the title takes turned by 90 degrees beside the plot (the style's fitted size
// becomes its text size). Nothing is written for a null text; a blank or empty title measures 0.
void LayoutMeasureTitleRotated(const char* text, int32_t length, TextStyleRec& style, float* width,
                               const PlotLayoutRec& layout, const ChartOptionsRec& options);
// The height of the unrotated single-line text (the style's fitted size becomes -1). Nothing is
// written for a null text; a blank or empty text measures 0.
void LayoutMeasureTextHeight(const char* text, int32_t length, TextStyleRec& style, float* height,
                             const PlotLayoutRec& layout, const ChartOptionsRec& options);
// The width of the widest of the count labels at the angle and alignment (the widest by its
// plain extent, the first on ties, measured as a box); 0 for a null block, a count below 1 or
// only blank labels.
void LayoutMeasureTextItem(int32_t count, const char* labels, TextStyleRec& style, double angle, int32_t alignment,
                           float* width, const PlotLayoutRec& layout, const ChartOptionsRec& options);

// The box of the widest of the count labels (by plain extent, the first on ties, blanks skipped)
// at the angle and alignment, in the style already applied; an empty box when every label is
// blank.
TextBox LayoutMeasureWidestLabel(int32_t count, const char* labels, TextStyleRec& style, double angle,
                                 int32_t alignment, const PlotLayoutRec& layout, const ChartOptionsRec& options);

// Angle and measuring alignment of a label orientation code (1 horizontal, 2 vertical,
// 3 slanted, 4 automatic, 5 staggered); an unknown code measures like 1.
struct LabelOrientationLook {
    double angle;
    int32_t alignment;
};
LabelOrientationLook LabelOrientationOf(int32_t orientation);

// The four corners of label index (of count) measured at the origin with the orientation's angle
// and alignment; a blank label, or an index outside the block, is measured as "Og".
void LabelMeasureBox(int32_t index, const char* labels, int32_t count, TextStyleRec& style, int32_t orientation,
                     int32_t margin, float* x, float* y, const PlotLayoutRec& layout, const ChartOptionsRec& options);
// 1 when the horizontal boxes of labels first and second, each centred at its position, overlap
// (the first one's right edge lies right of the second one's left edge); 0 otherwise, and when
// either label is blank or outside the block.
int32_t LabelsOverlap(const char* labels, int32_t count, TextStyleRec& style, const float* positions, int16_t first,
                      int16_t second, const PlotLayoutRec& layout, const ChartOptionsRec& options);
// The highest index from last down to 1 whose label is not blank, else 0 (an index past the
// block is taken as blank).
void LabelLastNonBlank(int32_t* index, const char* labels, int32_t count, int32_t last);
// The length of label index without its trailing blanks; 0 outside the block.
int32_t LabelTrimmedLength(const char* labels, int32_t count, int16_t index);
// Width of a box: x of the fourth corner less x of the first.
inline float BoxWidth(const float* x) { return x[3] - x[0]; }

}  // namespace render
