// The title and footnote block: the five text lines above and below the plot (titles 1 and 2,
// the subtitle, footnotes 4 and 5), their defaults, their size caps and their drawing.
#pragma once

#include <cstdint>
#include <string>

#include "render/chart_records.h"

namespace render {

// The longest line text that is drawn; longer texts are cut, their last character the mark.
inline constexpr int32_t kTitleLineMax = 81;
inline constexpr char kTitleCutMark = '\x85';  // "…" in Windows-1252

// A title or axis title field of `length` characters as it is drawn: at most 81 of them, ending
// at a NUL when there is one ("" for a null text or a length of 0 or less). A text longer than 81
// characters (not counting the field's trailing blanks) is cut to its first 80 and kTitleCutMark.
std::string TitleTextCopy(const char* text, int32_t length);

// The style defaults of the five lines; chart types 8, 12 and 13 centre every line.
void TextBlockSetDefaults(TextBlockRec& block, ChartType chartType);
// Compute pass of the titles: the defaults, then every line to be drawn (state 1).
void TextBlockInitDefaults(TextBlockRec& block, ChartType chartType);
// Line 1 is drawn again whenever line 2 is; with redrawAll 1 every line is.
void TextBlockUpdateStates(TextBlockRec& block, int32_t redrawAll);

// Draw pass of the titles: every line in state 1 is drawn anew at its layout position (or its
// fixed position when placementFlag is 0), with the size caps of fitting mode 1 applied for the
// drawing only; the lines end in state 2.
void TextBlockDraw(TextBlockRec& block, ChartType chartType, int32_t redrawAll, int32_t placementFlag,
                   PlotLayoutRec& layout, const ChartOptionsRec& options);
// Draws one line between x0 and x1 at *y in a new clear sub-window (the old segment is deleted
// first; an empty line only loses it). With fitFlag the style is first fitted to the range that
// TextLineFitRange gives.
void TextBlockDrawLine(TextStyleRec& style, int32_t* keyCell, const int32_t* lengthCell, const char* text,
                       int32_t order, const float* y, int32_t fitFlag, const int32_t* minSize, double margin,
                       double x0, double x1, double windowX0, double windowX1, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options);
// The horizontal range a line anchored at *x by the alignment code may use; other codes than 1, 4
// and 7 leave the bounds as they were.
void TextLineFitRange(float* left, float* right, const float* margin, const float* x, int32_t alignment, double x0,
                      double x1, double windowX0, double windowX1);
// The sub-window of the open line segment from the line's box (corners as TextMeasureUnrotated
// gives them), at least as wide as the plot.
void TextLineSetWindow(const float* boxX, const float* boxY, const PlotLayoutRec& layout);
// Frees the five line texts (lines 1, 2, 4, 5, 3) and clears their pointers.
void TextBlockFreeTexts(TextBlockRec& block);

}  // namespace render
