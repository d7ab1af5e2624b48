// Measuring the texts of the layout.
#include "render/layout_measure.h"

#include <cstring>
#include <string>

#include "render/axis_label_fit.h"
#include "render/text_block.h"
#include "render/text_primitives.h"

namespace render {

namespace {

// Measures titles and axis labels and derives widths, heights and overlaps from the corners of
// their boxes. The boxes come from MeasureAtOrigin, which places the text at (0, 0), so a caller
// adds the real position itself. The title and item measurements set fittedSize and apply the
// style first, and so change the style record they are given. The widest-label search compares
// plain widths in the font already in force, so the style has to be applied before it.
constexpr int32_t kLayoutMargin = 1;

// The title alignment of a justification: centred 4, right 7, any other 1.
int32_t TitleAlignment(int32_t justification) {
    if (justification == 1) return 4;
    if (justification == 2) return 7;
    return 1;
}

// The box of a text (no more than length characters, up to a NUL) at the origin.
TextBox MeasureAtOrigin(const std::string& text, TextStyleRec& style, double angle, int32_t alignment,
                        int32_t margin, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    TextBox box;
    // The measuring call takes the alignment by address, so it gets a copy.
    int32_t code = alignment;
    TextMeasureUnrotated(text.c_str(), static_cast<int32_t>(text.size()), style, angle, &code, margin, 0, 0, box.x,
                         box.y, layout, options);
    return box;
}

std::string Prefix(const char* text, int32_t length) {
    // Stops at the NUL or at length, whichever comes first; a length of zero or less gives an
    // empty string. The text must not be null, which the public functions check beforehand.
    return std::string(text, strnlen(text, length > 0 ? static_cast<size_t>(length) : 0));
}

// The box of an unrotated or turned title measured with the title alignment.
TextBox MeasureTitle(const char* text, int32_t length, TextStyleRec& style, double angle, const PlotLayoutRec& layout,
                     const ChartOptionsRec& options) {
    TextApplyStyle(style, options);
    const int32_t code = TitleAlignment(style.justification);
    TextSetAlignment(code);
    return MeasureAtOrigin(Prefix(text, length), style, angle, code, kLayoutMargin, layout, options);
}

float PlainWidth(const std::string& text, const PlotLayoutRec& layout) {
    float w = 0, h = 0;
    int32_t descent = 0;
    TextExtent(text.c_str(), static_cast<int32_t>(text.size()), &w, &descent, &h, layout);
    return w;
}

}  // namespace

void LayoutMeasureTitleRotated(const char* text, int32_t length, TextStyleRec& style, float* width,
                               const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    // A null text leaves *width as it was, so callers set it to 0 beforehand.
    if (!text) return;
    // Starts from the style's own size, whereas the height measurement below resets the field to
    // -1.
    style.fittedSize = style.textSize;
    const TextBox box = MeasureTitle(text, length, style, 90, layout, options);
    *width = box.x[2] - box.x[0];
}

void LayoutMeasureTextHeight(const char* text, int32_t length, TextStyleRec& style, float* height,
                             const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    if (!text) return;
    style.fittedSize = -1;
    const TextBox box = MeasureTitle(text, length, style, 0, layout, options);
    *height = box.y[1] - box.y[0];
}

TextBox LayoutMeasureWidestLabel(int32_t count, const char* labels, TextStyleRec& style, double angle,
                                 int32_t alignment, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    std::string widest;
    // Starting below zero lets a label of zero width still be chosen. Among equally wide labels
    // the first one stays.
    float widestWidth = -1;
    for (int32_t i = 0; labels && i < count; ++i) {
        const std::string label = LabelFieldText(labels, count, i);
        if (label.empty()) continue;
        const float w = PlainWidth(label, layout);
        if (w > widestWidth) widestWidth = w, widest = label;
    }
    // With no labels, or only blank ones, the result is an empty box.
    if (widest.empty()) return TextBox{};
    return MeasureAtOrigin(widest, style, angle, alignment, kLayoutMargin, layout, options);
}

void LayoutMeasureTextItem(int32_t count, const char* labels, TextStyleRec& style, double angle, int32_t alignment,
                           float* width, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    *width = 0;
    if (!labels || count < 1) return;
    style.fittedSize = style.textSize;
    // Must come before the search for the widest label, which measures without looking at the
    // style.
    TextApplyStyle(style, options);
    *width = BoxWidth(LayoutMeasureWidestLabel(count, labels, style, angle, alignment, layout, options).x);
}

LabelOrientationLook LabelOrientationOf(int32_t orientation) {
    if (orientation == 2) return {90, 8};
    if (orientation == 3) return {45, 9};
    // Horizontal, automatic and staggered labels (1, 4 and 5) all measure as flat text.
    return {0, 6};
}

void LabelMeasureBox(int32_t index, const char* labels, int32_t count, TextStyleRec& style, int32_t orientation,
                     int32_t margin, float* x, float* y, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    std::string label = LabelFieldText(labels, count, index);
    // A blank label still gets a box with the height of a capital and a descender.
    if (label.empty()) label = "Og";
    const LabelOrientationLook look = LabelOrientationOf(orientation);
    const TextBox box = MeasureAtOrigin(label, style, look.angle, look.alignment, margin, layout, options);
    for (int k = 0; k < 4; ++k) x[k] = box.x[k], y[k] = box.y[k];
}

int32_t LabelsOverlap(const char* labels, int32_t count, TextStyleRec& style, const float* positions, int16_t first,
                      int16_t second, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    const std::string a = LabelFieldText(labels, count, first), b = LabelFieldText(labels, count, second);
    // A blank label overlaps nothing.
    if (a.empty() || b.empty()) return 0;
    const TextBox boxA = MeasureAtOrigin(a, style, 0, 6, kLayoutMargin, layout, options);
    const TextBox boxB = MeasureAtOrigin(b, style, 0, 6, kLayoutMargin, layout, options);
    // The second label must be the one further right. At positions 1000 and 1600, with a right
    // corner of 350 and a left corner of -300, 1350 > 1300 is an overlap; edges that just touch
    // are not.
    return positions[first] + boxA.x[3] > positions[second] + boxB.x[0] ? 1 : 0;
}

void LabelLastNonBlank(int32_t* index, const char* labels, int32_t count, int32_t last) {
    *index = 0;
    // Label 0 is not examined, so a result of 0 means that no label from 1 to last has text.
    for (int32_t i = last; i >= 1; --i) {
        if (LabelFieldText(labels, count, i).empty()) continue;
        *index = i;
        return;
    }
}

int32_t LabelTrimmedLength(const char* labels, int32_t count, int16_t index) {
    return static_cast<int32_t>(LabelFieldText(labels, count, index).size());
}

}  // namespace render
