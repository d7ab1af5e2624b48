// Positions of the category slots along an axis, with the range adjustments
// for the depth of 3-D bars.
#include "render/slot_positions_internal.h"

#include <cmath>

#include "model/current_matrix.h"
#include "render/type_block_records.h"

namespace render {

namespace {

// Places category slots along an axis range, either at equal steps from end to end or at the
// centres of bars. ScaleSlotPositions picks the way from the end mode and IsBarChart, narrows its
// own copies of the range where depth or drop lines need room, sets the outer slots and fills in
// the rest by a constant step.
constexpr int32_t kBarEffectFlat = 1;
constexpr int32_t kBarModeSideBySide = 2;
constexpr int32_t kBarModeOnePerCategory = 1;
constexpr int32_t kDisplayTypeLine = 21;
constexpr double kDropLineInset = 0.1;
constexpr double kLineDepthShare = 6.0;

double Percent(int32_t value, int32_t most) {
    if (value < 0) return 0.0;
    return (value > most ? most : value) / 100.0;
}

const CategoryTypeBlockRec* Category(const ChartTypeBlockRec* block) { return block ? &block->category : nullptr; }

}  // namespace

void ScaleWidenRange(float* lo, float* hi, int32_t orientation, const ChartTypeBlockRec* typeBlock) {
    const CategoryTypeBlockRec* block = Category(typeBlock);
    if (!block || block->barEffect == kBarEffectFlat || block->barDepth == 0) return;
    // All lengths from here on are in bar widths; only the share d / (end - start) is applied to
    // the real range.
    const double interBar = Percent(block->interBarSpace, INT32_MAX);
    double total;
    if (block->barMode == kBarModeSideBySide) {
        const double k = block->barExtent;
        const double a = k + (k - 1.0) * interBar;
        // One group plus the gap after it. With 2 bars, no bar gap, a group space of 50 and 3
        // categories, a is 2, g is 3 and total is 2 * 3 + 2 = 8.
        const double g = a + a * Percent(block->interGroupSpace, INT32_MAX);
        total = (block->categoryCount - 1.0) * g + a;
    } else {
        const double k = block->barMode == kBarModeOnePerCategory ? block->categoryCount : block->barExtent;
        total = k + (k - 1.0) * interBar;
    }
    const double m = Percent(block->barMargin, 99);
    // Sized so that both margins together make up the share m of the whole: total 8 with m = 0.2
    // gives 1 on each side, 2 of 10. The cap of 99 keeps the divisor above zero.
    const double o = total * m / ((1.0 - m) * 2.0);
    double start = -o;
    double end = total + o;
    const double d = std::fabs(static_cast<double>(block->barDepth)) / 100.0;
    if (block->barDepth < 0) start -= d;
    else end += d;
    // The negated test also stops NaN before the division below.
    if (!(end - start > 0.0)) return;
    const float adj = static_cast<float>((static_cast<double>(*hi) - *lo) * d / (end - start));
    // The low end moves when the depth is negative and the orientation is 1, or when neither
    // holds; otherwise the high end moves.
    if ((block->barDepth < 0) == (orientation == 1)) *lo += adj;
    else *hi -= adj;
}

void ScaleWidenRangeLine(const ChartTypeBlockRec* typeBlock, float* lo, float* hi) {
    const CategoryTypeBlockRec* block = Category(typeBlock);
    if (!block || block->barEffect == kBarEffectFlat || block->barDepthSide == 0) return;
    const float x = static_cast<float>((static_cast<double>(*hi) - *lo) / kLineDepthShare);
    if (block->barDepthSide < 0) *lo += x;
    else *hi -= x;
}

bool IsBarChart(ChartType chartType, const ChartTypeBlockRec* typeBlock) {
    switch (TraitsOf(chartType).barLayout) {
        case BarLayout::None: return false;
        case BarLayout::Bars: return true;
        case BarLayout::WhenBarSeries:
            return typeBlock && (typeBlock->category.barExtent > 0 || typeBlock->category.mixedBarWord != 0);
    }
    return false;
}

void ScaleSlotPositions(const int32_t* nCell, int32_t orientation, int32_t endMode, float* positions,
                        ChartType chartType, double lo, double hi, const ChartTypeBlockRec* typeBlock) {
    const int32_t n = *nCell;
    if (n < 1) return;
    const CategoryTypeBlockRec* block = Category(typeBlock);
    double step;
    if (endMode == kSlotsOnEnds || !IsBarChart(chartType, typeBlock)) {
        if (endMode == kSlotsOnEnds) {
            if (TraitsOf(chartType).percentBars && block && block->scaleToPercent != 0 &&
                block->barEffect != kBarEffectFlat) {
                float l = static_cast<float>(lo), h = static_cast<float>(hi);
                ScaleWidenRangeLine(typeBlock, &l, &h);
                lo = l;
                hi = h;
            }
        } else if (TraitsOf(chartType).dropLines && block && block->dropLinesShown != 0 &&
                   model::DataCountMatchingRows(kDisplayTypeLine) > 1) {
            // Takes a twentieth of the range off each end: 0..100 becomes 5..95.
            const double inset = kDropLineInset * (hi - lo) / 2.0;
            lo += inset;
            hi -= inset;
        }
        positions[0] = static_cast<float>(lo);
        positions[n - 1] = static_cast<float>(hi);
        step = n > 1 ? (hi - lo) / (n - 1) : hi - lo;
    } else {
        float l = static_cast<float>(lo), h = static_cast<float>(hi);
        ScaleWidenRange(&l, &h, orientation, typeBlock);
        lo = l;
        hi = h;
        // With bars side by side a slot is a whole group, so the gap between groups applies
        // instead of the gap between bars.
        const double s = block->barMode == kBarModeSideBySide ? Percent(block->interGroupSpace, INT32_MAX)
                                                              : Percent(block->interBarSpace, INT32_MAX);
        const double span = hi - lo;
        const double margin = span * (Percent(block->barMargin, 100) / 2.0);
        const double inner = span - 2.0 * margin;
        // The slots and the n - 1 gaps, each s slots wide, fill the inner span. For 0..100 with
        // margin 20, space 50 and n = 3, the inner span is 80 and w is 80 / 4 = 20, so the centres
        // are 20, 50 and 80.
        const double w = inner / (n + (n - 1) * s);
        positions[0] = static_cast<float>(lo + margin + w / 2.0);
        positions[n - 1] = static_cast<float>(hi - margin - w / 2.0);
        step = w + w * s;
    }
    // The outer slots are already set from the range ends, so only the ones between are filled,
    // each from the first slot so that rounding does not add up.
    for (int32_t i = 1; i < n - 1; ++i) positions[i] = static_cast<float>(positions[0] + i * step);
}

}  // namespace render
