// The look of a drawn part (StyleItemRec) and of a text (TextStyleRec); both lie byte for byte
// inside chart-file records, so their field order and widths are a file format.
#pragma once

#include <cstddef>
#include <cstdint>

namespace render {

// Line and fill style of one chart part: five 32-bit signed longs, 20 bytes.
struct StyleItemRec {
    int32_t color;        // colour-map index 0..15 of edges, lines, text and markers
    int32_t linePattern;  // 0 solid, 1 dashed, 2 dotted, 3 dash-dot; other values solid
    int32_t fillPattern;  // 0 no fill, 1 solid, 2..9 hatches; other non-zero values solid
    int32_t fillColor;    // colour-map index 0..15 of the fill; 0 also selects black contrast
    int32_t weight;       // 1 normal, 2..4 heavier; 0 or less leaves the weight alone
};
static_assert(sizeof(StyleItemRec) == 20);

// Text look: 60 bytes, 15 longs.
// The largest text size in points that a text style takes (what a person may enter, 4 to 99).
inline constexpr int32_t kTextSizeMost = 99;

struct TextStyleRec {
    StyleItemRec item;      // for a text only the colour shows
    int32_t fontId;         // id in the chart's font table; an unknown id selects the built-in faces
    int32_t long24;         // carried with the style
    int32_t rotationMode;   // 0: angled text by a modelling transform; else by text path and font
    int32_t long32;         // carried with the style
    int32_t textSize;       // points; 0 means 16
    int32_t long40;         // carried with the style
    int32_t justification;  // 1 centred, 2 right-aligned, 3 (and any other) left-aligned
    int32_t fittedSize;     // -1 none; above 0 replaces textSize; 0 and below become -1 on apply
    int32_t long52;         // carried with the style
    int32_t fittingMode;    // 1: shrink to fit the width before drawing; other values: no fitting
};
static_assert(sizeof(TextStyleRec) == 60);
static_assert(offsetof(TextStyleRec, fontId) == 20 && offsetof(TextStyleRec, textSize) == 36);
static_assert(offsetof(TextStyleRec, justification) == 44 && offsetof(TextStyleRec, fittingMode) == 56);

constexpr StyleItemRec MakeStyleItem(int32_t color, int32_t linePattern, int32_t fillPattern, int32_t fillColor,
                                     int32_t weight) {
    return StyleItemRec{color, linePattern, fillPattern, fillColor, weight};
}

// A text style from its 15 longs in record order (the form in which defaults are written down).
constexpr TextStyleRec MakeTextStyle(const int32_t (&v)[15]) {
    return TextStyleRec{{v[0], v[1], v[2], v[3], v[4]}, v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14]};
}

}  // namespace render
