// Text blocks: the box of a one-line text around its anchor, the boxed horizontal and the framed
// vertical one-line texts that get a sub-window of their own, and cutting a text in two.
#pragma once

#include <cstdint>

#include "render/chart_records.h"
#include "render/style_records.h"

namespace render {

// Drawing order of the boxed and framed texts.
inline constexpr int32_t kBoxedTextOrder = 24050;
// Margin (percent of the text height) of the boxed and framed texts.
inline constexpr int32_t kBoxedTextMargin = 10;

// The box of a text, corners in the order bottom-left, top-left, top-right, bottom-right.
struct TextBox {
    float x[4] = {0, 0, 0, 0};
    float y[4] = {0, 0, 0, 0};
};

// Applies the style's font to the open segment (text path (1, 0, 0)) and writes the box of the
// text at the anchor into boxX and boxY; no geometry. The text is the first `length` characters
// (up to a NUL) less trailing blanks; the caller's text is never written. An angle other than 0
// asks the font capability, which may change *alignment; the box itself is that of the unrotated
// text, with a margin of margin percent of the width (else of the height). A blank text collapses
// the box onto the anchor. Nothing at all happens unless the length is at least 1, the alignment
// 1..9, the margin 1..1000 and both anchor values 0 or more.
void TextMeasureUnrotated(const char* text, int32_t length, TextStyleRec& style, double angle, int32_t* alignment,
                          int32_t margin, float anchorX, float anchorY, float* boxX, float* boxY,
                          const PlotLayoutRec& layout, const ChartOptionsRec& options);
// The same on the current chart's layout and options (nothing when the current context has none).
void TextDrawBlockDefault(const char* text, int32_t length, TextStyleRec& style, double angle, int32_t* alignment,
                          int32_t margin, float anchorX, float anchorY, float* boxX, float* boxY);

// A horizontal one-line text (NUL-terminated) between xLeft and xRight, placed by the style's
// justification, in its own clear sub-window; the segment's key goes into *keyCell.
void TextDrawBoxed(const char* text, TextStyleRec& style, int32_t* keyCell, ChartType chartType, double anchorY,
                   double xLeft, double xRight, const PlotLayoutRec& layout, const ChartOptionsRec& options);
// Frame off, the sub-window of the rectangle x0..x1 by y0..y1 of layout units (each edge as
// x / winX1 x 2 - 1 or y / winY1 x 2 - 1), a clear pattern and a camera stretched over the same
// rectangle, for the open segment. The caller keeps the rectangle within the window extent.
void SetClearSubWindow(float x0, float x1, float y0, float y1, const PlotLayoutRec& layout);
// Window, frame, pattern and camera of the open segment for a boxed text; the adjusted left,
// right and bottom are written back into the box.
void TextBoxSetWindow(float* boxX, float* boxY, const PlotLayoutRec& layout, ChartType chartType);

// A vertical one-line text between yLow and yHigh, turned by 270 degrees for side 2 and by 90 for
// any other side, in its own clear sub-window of at least 100 x 100 units.
void TextDrawFramed(const char* text, TextStyleRec& style, int32_t* keyCell, ChartType chartType, int32_t side,
                    double anchorX, double yLow, double yHigh, const PlotLayoutRec& layout,
                    const ChartOptionsRec& options);
void TextFramedSetWindow(float* boxX, float* boxY, const PlotLayoutRec& layout, ChartType chartType);

// Cuts the NUL-terminated text at the position: *head gets the first part, *tail the rest, as
// engine-pool copies; a cut at or beyond the end gives the text itself as head and no tail; both
// null for an empty text or a null text. Answers 0, or 1 when a copy could not be had (a head
// copied before stays with the caller).
int32_t TextSplitAt(char* text, char** head, char** tail, int32_t position);

}  // namespace render
