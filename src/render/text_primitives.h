// Text primitives on the open graphics segment: applying a text style and its font, the size
// option, alignment, measuring in layout units, the font's rotation capability for angled texts,
// and shrinking a text until it fits a width.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/chart_records.h"
#include "render/style_records.h"

namespace render {

// A fitted size of 0 or less becomes -1; then the style item and the font are applied.
void TextApplyStyle(TextStyleRec& style, const ChartOptionsRec& options);
// The font of the style from the chart's font table (an unknown id: the built-in faces), its size
// in points (fitted size, else text size, 0 meaning 16) times the window text scale, the size as
// the segment's user value; the dump when TEXTDMP is set.
void TextApplyFont(TextStyleRec& style, const ChartOptionsRec& options);
// The same on the current chart's options, with the shorter built-in face list.
void TextApplyStyleDefaultFont(TextStyleRec& style);
void TextApplyFontDefault(TextStyleRec& style);
// The font size option: size x scale x 2.654219 points and the size tolerance. A scale that is 0,
// negative or not finite counts as 1.
void TextSetSizeTolerance(int32_t size, float scale);
// The alignment of a code 1..9; any other code "<^".
void TextSetAlignment(int32_t code);

// Width and height of the text in layout units of the layout's window extent; descent 0. The
// height leaves out the descent part of the font (0.34 of the height of "X"). Null text: 0.
void TextExtent(const char* text, int32_t length, float* width, int32_t* descent, float* height,
                const PlotLayoutRec& layout);
void TextExtentSimple(const char* text, int32_t length, float* width, int32_t* descent, float* height);
// The extent less half the extent of "X" in both directions.
void TextExtentTight(const char* text, int32_t length, float* width, int32_t* descent, float* height,
                     const PlotLayoutRec& layout);
void TextExtentTightSimple(const char* text, int32_t length, float* width, int32_t* descent, float* height);
// The measured height of the text (as TextExtent gives it) in the device pixels of the open
// segment's chart; 0 when the open segment lies under no chart or its window has no extent.
float TextPixelHeight(const char* text, const PlotLayoutRec& layout);
// The size in pixels of the window in effect at a segment ("." the open one); false (0, 0) when
// the path is unknown or the window has no extent.
bool TextWindowPixels(std::string_view path, double* width, double* height);

// For an angled text: text path, font rotation and alignment by what the window's driver says of
// the font; the flag is 1 when the font itself turns the text.
void TextFontCapability(int32_t* alignment, double angle, int32_t* fontRotates);
void TextRemapAlignRotatable(int32_t* alignment, double angle);
void TextRemapAlignNinety(int32_t* alignment, double angle);
void TextRemapAlignFixed(int32_t* alignment, double angle);

// Sets the style's fitted size so that the widest of the a x b lines (fields of lineLength
// characters, 1..81: a title line's buffer) fits between left and right, lowering it a point at
// a time down to the minimum (0 or less counts as 1). Widths are measured in the units of the
// layout that the bounds are given in, as the text is drawn. Only for fitting mode 1; otherwise
// the fitted size is simply the text size.
void TextFitLinesToWidth(const char* text, int32_t a, int32_t lineLength, int32_t b, TextStyleRec& style,
                         const float* right, const float* left, int32_t minSize, const ChartOptionsRec& options,
                         const PlotLayoutRec& layout);
// The same with the default font, measured in the current chart's layout.
void TextFitLinesToWidthSans(const char* text, int32_t a, int32_t lineLength, int32_t b, TextStyleRec& style,
                             const float* right, const float* left, int32_t minSize);

}  // namespace render
