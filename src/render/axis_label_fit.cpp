// Fit tests of neighbouring axis labels and the fitting loop of a label row.
#include "render/axis_label_fit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace render {

namespace {

constexpr int32_t kLabelFieldWidth = 20;
constexpr int32_t kLabelMargin = 1;

// 0-based corners: bottom-left, top-left, top-right, bottom-right.
enum Corner { kLowerLeft = 0, kUpperLeft = 1, kUpperRight = 2, kLowerRight = 3 };

// The comparisons are negated, so a NaN coordinate counts as inside. The upper edge has no limit
// here.
bool InsideBottomRow(const PlotLayoutRec& layout, const float* x, const float* y) {
    return !(y[kLowerLeft] < layout.plotY0 - 1225) && !(x[kUpperLeft] < layout.winX0) &&
           !(x[kLowerRight] > layout.winX1);
}

bool InsideLeftColumn(const PlotLayoutRec& layout, const float* x, const float* y) {
    return !(y[kLowerLeft] < layout.winY0) && !(y[kUpperLeft] > layout.winY1) &&
           !(x[kLowerLeft] < layout.plotX0 - 1475) && !(x[kUpperRight] > layout.plotX1 + 775);
}

// A fitted size of 0 or less, such as the -1 a fresh row starts with, means the text size holds; a
// text size of 0 counts as 16.
int32_t EffectiveSize(const TextStyleRec& style) {
    if (style.fittedSize > 0) return style.fittedSize;
    return style.textSize == 0 ? 16 : style.textSize;
}

bool PairFits(const LabelRow& row, const TextBox& prev, const TextBox& cur, int32_t kind,
              const PlotLayoutRec& layout) {
    // A vertical row ignores the kind, because its labels are tested by height alone.
    int32_t fits = 0;
    if (row.vertical)
        TextClipToFrame(layout, prev.x, prev.y, cur.x, cur.y, &fits);
    else
        AxisLabelRectFits(layout, prev.x, prev.y, cur.x, cur.y, kind, &fits);
    return fits == 1;
}

// One attempt from label `start` on; answers true when every tested pair fits, else false with
// the index of the first label of the failing pair in *failedAt.
bool TryRow(const LabelRow& row, int32_t start, const LabelSettings& settings, TextStyleRec& style,
            const PlotLayoutRec& layout, const ChartOptionsRec& options, int32_t* failedAt) {
    const int32_t n = static_cast<int32_t>(row.texts.size());
    int32_t prevIndex = -1;
    TextBox prev;
    for (int32_t i = start; i < n; ++i) {
        // A skipped label leaves prev as it was, so with "A", "", "B" the box of B is tested
        // against that of A.
        if (row.skipEmpty && row.texts[i].empty()) continue;
        TextBox box = MeasureLabel(row.texts[i], row.x[i], row.y[i], settings, style, layout, options);
        if (prevIndex >= 0 && !PairFits(row, prev, box, settings.kind, layout)) {
            *failedAt = prevIndex;
            return false;
        }
        prev = box;
        prevIndex = i;
    }
    return true;
}

// When every label is empty the answer is the count, so TryRow has nothing to measure and passes
// at once.
int32_t FirstLabel(const LabelRow& row) {
    const int32_t n = static_cast<int32_t>(row.texts.size());
    if (!row.skipEmpty) return 0;
    for (int32_t i = 0; i < n; ++i)
        if (!row.texts[i].empty()) return i;
    return n;
}

}  // namespace

void AxisLabelRectFits(const PlotLayoutRec& layout, const float* prevX, const float* prevY, const float* curX,
                       const float* curY, int32_t kind, int32_t* result) {
    *result = 0;
    // The bounds are tested only as part of a pair, so a row with a single label passes wherever
    // its box lies.
    if (!InsideBottomRow(layout, prevX, prevY) || !InsideBottomRow(layout, curX, curY)) return;
    switch (kind) {
    case kLabelsVertical:
        // Turned labels stand side by side like flat ones: the previous one must end before the
        // current one begins.
        if (prevX[kLowerRight] > curX[kUpperLeft]) return;
        break;
    case kLabelsSlanted:
        // The line from the previous label's lower right corner to the current one's upper right
        // corner may rise at most 45 degrees. From (100, 0) to (400, 200) it rises 200 over 300
        // and fits; to (250, 200) it rises 200 over 150 and fails.
        if (curY[kUpperRight] - prevY[kLowerRight] > curX[kUpperRight] - prevX[kLowerRight]) return;
        break;
    default:
        if (prevX[kUpperRight] > curX[kUpperLeft]) return;
        break;
    }
    *result = 1;
}

void TextClipToFrame(const PlotLayoutRec& layout, const float* prevX, const float* prevY, const float* curX,
                     const float* curY, int32_t* result) {
    *result = 0;
    if (!InsideLeftColumn(layout, prevX, prevY) || !InsideLeftColumn(layout, curX, curY)) return;
    // The previous label must be the lower one, so the row's positions have to ascend. Boxes that
    // just touch still fit.
    if (prevY[kUpperLeft] > curY[kLowerLeft]) return;
    *result = 1;
}

LabelSettings LabelSettingsOfKind(int32_t kind) {
    switch (kind) {
    case kLabelsVertical: return {kLabelsVertical, 90.0, 8};
    case kLabelsSlanted: return {kLabelsSlanted, 45.0, 9};
    default: return {kLabelsHorizontal, 0.0, 6};
    }
}

TextBox MeasureLabel(const std::string& text, float x, float y, const LabelSettings& settings, TextStyleRec& style,
                     const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    TextBox box;
    // Each corner starts at the anchor, so a corner the measuring leaves alone still has a defined
    // place.
    for (int c = 0; c < 4; ++c) box.x[c] = x, box.y[c] = y;
    // A blank stands for an empty label: its box collapses onto the anchor.
    const std::string measured = text.empty() ? std::string(" ") : text;
    // The measuring takes the alignment by pointer; the copy keeps the caller's settings
    // unchanged.
    int32_t alignment = settings.alignment;
    TextMeasureUnrotated(measured.c_str(), static_cast<int32_t>(measured.size()), style, settings.angle, &alignment,
                         kLabelMargin, x, y, box.x, box.y, layout, options);
    return box;
}

LabelSettings FitLabelRow(const LabelRow& row, LabelSettings settings, FitRetry retry, TextStyleRec& style,
                          const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    const int32_t first = FirstLabel(row);
    int32_t start = first;
    int32_t size = EffectiveSize(style);
    for (;;) {
        int32_t failedAt = 0;
        if (TryRow(row, start, settings, style, layout, options, &failedAt)) return settings;
        if (retry == FitRetry::Shrink) {
            // Checked before the size drops, so it never falls below 1 here: a text size of 3 is
            // tried at 3, 2 and 1, and then the row is accepted as it is.
            if (size <= 1) return settings;
            style.fittedSize = --size;
            // Pairs before the failing one passed at a larger size and are not tested again. The
            // failing pair's first label becomes the new start, so that pair is tested first.
            start = failedAt;
            continue;
        }
        // Slanted is the last turn at each size, so the loop may end only here. From horizontal at
        // size 2 it tries horizontal, vertical and slanted at 2, then the same three at 1.
        if (settings.kind == kLabelsSlanted && size <= 1) return settings;
        if (settings.kind == kLabelsHorizontal) {
            settings = LabelSettingsOfKind(kLabelsVertical);
        } else if (settings.kind == kLabelsVertical) {
            settings = LabelSettingsOfKind(kLabelsSlanted);
        } else {
            settings = LabelSettingsOfKind(kLabelsHorizontal);
            style.fittedSize = --size;
        }
        // A turn changes every box, so pairs that passed before must be tested again from the
        // first label.
        start = first;
    }
}

int32_t LabelRowStep(const LabelRow& row, const LabelSettings& settings, TextStyleRec& style,
                     const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    struct Extent {
        float x0, x1, y0, y1;
    };
    std::vector<Extent> boxes;
    for (size_t i = 0; i < row.texts.size(); ++i) {
        if (row.texts[i].empty()) continue;
        const TextBox b = MeasureLabel(row.texts[i], row.x[i], row.y[i], settings, style, layout, options);
        // The least and greatest of the four corners are taken because a turned box need not have
        // its lowest x or y at a fixed corner.
        boxes.push_back({*std::min_element(b.x, b.x + 4), *std::max_element(b.x, b.x + 4),
                         *std::min_element(b.y, b.y + 4), *std::max_element(b.y, b.y + 4)});
    }
    const size_t n = boxes.size();
    // Only labels kept at this step are compared. With x extents 0-30, 20-50, 40-70 and 60-90 at
    // one height, step 1 fails as 30 lies past 20, while step 2 compares 0-30 with 40-70 and is
    // the answer.
    for (size_t step = 1; step < n; ++step) {
        bool apart = true;
        for (size_t i = step; i < n && apart; i += step) {
            const Extent& a = boxes[i - step];
            const Extent& b = boxes[i];
            // A gap along either axis is enough, and touching edges count as apart.
            apart = std::min(a.x1, b.x1) <= std::max(a.x0, b.x0) || std::min(a.y1, b.y1) <= std::max(a.y0, b.y0);
        }
        if (apart) return static_cast<int32_t>(step);
    }
    // With no boxes the answer is 1, so callers can divide by it. Otherwise the count of boxes
    // leaves only the first label.
    return static_cast<int32_t>(std::max<size_t>(n, 1));
}

int32_t CategoryLabelStep(int32_t count, int32_t step) {
    step = std::max(step, 1);
    if (count / step <= kMostCategoryLabels) return step;
    // Rounds up: 45 categories at step 1 or 2 exceed the limit, and (45 + 19) / 20 gives 3, which
    // labels 15 of them.
    return (count + kMostCategoryLabels - 1) / kMostCategoryLabels;
}

std::string LabelFieldText(const char* labels, int32_t count, int32_t index) {
    if (!labels || index < 0 || index >= count) return {};
    const char* field = labels + static_cast<size_t>(index) * kLabelFieldWidth;
    // A field filled to its 20 characters has no terminator, so the length search must stop at the
    // field's width or it would run into the next label.
    size_t n = strnlen(field, kLabelFieldWidth);
    while (n > 0 && field[n - 1] == ' ') --n;
    return std::string(field, n);
}

}  // namespace render
