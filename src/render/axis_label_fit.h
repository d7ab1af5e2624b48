// Fitting axis labels: the tests that say whether two neighbouring label boxes fit (side by side
// under a horizontal axis, stacked along a vertical one), and the loop that shrinks or turns a
// row of labels until every neighbouring pair passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/chart_records.h"
#include "render/style_records.h"
#include "render/text_block.h"

namespace render {

// Kinds of a label row: 1 horizontal, 2 vertical (90 degrees), 3 slanted (45 degrees).
enum LabelKind : int32_t { kLabelsHorizontal = 1, kLabelsVertical = 2, kLabelsSlanted = 3 };

// *result is 1 when the current label box fits beside the previous one under a horizontal axis:
// neither box reaches below plotY0 - 1225, left of the window or right of it, and the pair does
// not overlap for its kind; else 0.
void AxisLabelRectFits(const PlotLayoutRec& layout, const float* prevX, const float* prevY, const float* curX,
                       const float* curY, int32_t kind, int32_t* result);
// *result is 1 when the current label box fits above the previous one along a vertical axis:
// both inside the window's height, within plotX0 - 1475 .. plotX1 + 775, and not overlapping.
void TextClipToFrame(const PlotLayoutRec& layout, const float* prevX, const float* prevY, const float* curX,
                     const float* curY, int32_t* result);

// The angle and alignment code of a kind (a vertical axis keeps its labels flat with code 8).
struct LabelSettings {
    int32_t kind = kLabelsHorizontal;
    double angle = 0;
    int32_t alignment = 6;
};
LabelSettings LabelSettingsOfKind(int32_t kind);

// A row of labels to fit: the texts (trimmed, ready to draw) and their anchors.
struct LabelRow {
    std::vector<std::string> texts;
    std::vector<float> x, y;
    bool vertical = false;      // stacked along a vertical axis (TextClipToFrame), else side by side
    bool skipEmpty = true;      // empty labels take no part in the tests
};

// How a failed attempt goes on.
enum class FitRetry {
    Shrink,  // the size drops by 1 and the attempt goes on from the pair that failed
    Turn,    // the automatic orientation: vertical, then slanted, then horizontal a size smaller
};

// The box of one label as TextMeasureUnrotated gives it at its anchor (a collapsed box for an
// empty text), with the settings' angle and alignment, margin 1 percent.
TextBox MeasureLabel(const std::string& text, float x, float y, const LabelSettings& settings, TextStyleRec& style,
                     const PlotLayoutRec& layout, const ChartOptionsRec& options);

// Fits the row by shrinking the style's fitted size (from its text size) or turning the labels,
// until an attempt passes or the last one (at size 1) has failed; answers the settings of the
// last attempt, which the labels are drawn with. The style's fitted size is left at the size of
// that attempt (-1 when it is the text size).
LabelSettings FitLabelRow(const LabelRow& row, LabelSettings settings, FitRetry retry, TextStyleRec& style,
                          const PlotLayoutRec& layout, const ChartOptionsRec& options);

// The least step k at which every k-th non-empty label of the row, from the first, stands apart
// from the next one kept: their boxes (upright or turned, with the settings' angle and
// alignment), taken along the layout's axes, do not overlap. 1 for a row that fits as it is; the
// count of non-empty labels when no step does.
int32_t LabelRowStep(const LabelRow& row, const LabelSettings& settings, TextStyleRec& style,
                     const PlotLayoutRec& layout, const ChartOptionsRec& options);

// At most this many labels are shown along a category axis: an axis of more categories labels
// every n-th of them.
inline constexpr int32_t kMostCategoryLabels = 20;

// The label step at which `count` labels show at most kMostCategoryLabels: `step` itself (0 or
// less counts as 1) when count / step is at most the limit, else (count + limit - 1) / limit.
// The chart classes thin their category and interval axes with it, and the drawing its rows.
int32_t CategoryLabelStep(int32_t count, int32_t step);

// The label of a block of 20-character fields without its trailing blanks ("" past the block).
std::string LabelFieldText(const char* labels, int32_t count, int32_t index);

}  // namespace render
