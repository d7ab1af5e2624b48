// The chart text items (annotations): up to 20 free texts anchored at data values, each drawn as a
// text in its own sub-window, an optional frame, and a box whose background shows the frame's fill.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace render {

inline constexpr int32_t kAnnotationTextOrder = 24150;
inline constexpr int32_t kAnnotationFrameOrder = 26000;
inline constexpr int32_t kAnnotationBufferSize = 44;  // work buffer: at most 43 characters drawn
inline constexpr int32_t kAnnotationLimitDefault = 32;
inline constexpr double kAnnotationTextMargin = 0.25;
inline constexpr double kAnnotationBoxMargin = 0.5;

// Compute pass: frees the texts and resets the record to its defaults; the item array and the text
// styles are created the first time only (later passes keep the text styles), the frame styles
// and label fields anew each time, the anchors become the system-missing value. *status becomes 4
// when the item array or the text styles cannot be allocated. When the frame styles or label fields
// cannot be had, the box keys are cleared and the step ends there without a status.
void AnnotationsPrepareTexts(AnnotationsRec& annotations, double systemMissing, int32_t* status);
// Creates the item array and the text styles when missing (status 4 on failure); an existing item
// array only has its text and frame states set to 1.
void AnnotationItemsCreate(AnnotationsRec& annotations, int32_t* status);

// Creates what the annotation elements bind to when it is missing: the item array and the text
// styles (as AnnotationItemsCreate) and the frame styles with their defaults (status 4 when they
// cannot be allocated). What exists is left as it is.
void AnnotationBlocksEnsure(AnnotationsRec& annotations, int32_t* status);

// Draw pass: draws every annotation whose text state is 1 into nameless segments of the open
// segment and sets its state to 2, drawn or not. Nothing without the annotations, layout or
// options record.
void AnnotationsDraw(ChartContextRec& context);
// The frame state becomes 1 for every item whose text state is 1.
void AnnotationItemsMarkFrames(AnnotationsRec& annotations);
// Release pass: deletes the three segments of every item; both states become 1.
void AnnotationsReleaseSegments(AnnotationsRec& annotations);
// Frees the texts and the four owned blocks; every pointer becomes null.
void AnnotationsFreeTexts(AnnotationsRec& annotations);

// The anchor of annotation i (0..19) in layout units: 0, -1 when the first value lies outside its
// axis (or the category is not among the matrix's categories or beyond the axis's labels), -2 when
// the second value lies outside its axis. An index outside 0..19 answers -1. When the category
// positions cannot be allocated the header's errorCode becomes 9 and the answer is -1.
int32_t AnnotationAnchor(ChartContextRec& context, float* x, float* y, int32_t i);
int32_t AnnotationAnchorScatter(ChartContextRec& context, float* x, float* y, int32_t i);
int32_t AnnotationAnchorHistogram(ChartContextRec& context, float* x, float* y, int32_t i);

// The rectangle around the text as drawn at the anchor with the alignment code and angle (degrees),
// widened by marginFactor x the text's height and kept within the layout's window extent; measured
// in a temporary sub-segment "temp" of the open segment. Nothing for a length of 0 or less.
void AnnotationMeasureBox(const char* text, const int32_t* length, const float* anchorX, const float* anchorY,
                          int32_t alignment, double angle, TextStyleRec& style, const PlotLayoutRec& layout,
                          double marginFactor, float* left, float* right, float* top, float* bottom,
                          const ChartOptionsRec& options);

}  // namespace render
