// The label column under the plot.
#include "render/label_column.h"

#include <algorithm>
#include <string>

#include "platform/graphics/attributes.h"
#include "platform/toolkit/resource_strings.h"
#include "render/axis_label_fit.h"
#include "render/geometry_inserts.h"
#include "render/index_sort_internal.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

constexpr float kHeadingGap = 50;     // between the heading and the leftmost label
constexpr float kHeadingRoom = 500;   // left of the heading
constexpr float kWindowMargin = 75;
constexpr float kFittingRow = 300;    // below plotY0 while the labels are fitted
constexpr int32_t kResStringSize = 129;

// The box of label i (1-based) at its position on the row, unrotated and centred.
TextBox LabelBox(const char* labels, const float* positions, int32_t n, int32_t i, float rowY, TextStyleRec& style,
                 const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    const std::string text = LabelFieldText(labels, n, i - 1);
    TextBox box;
    int32_t code = 4;
    const float x = positions[i - 1];
    for (int k = 0; k < 4; ++k) box.x[k] = x, box.y[k] = rowY;
    TextMeasureUnrotated(text.c_str(), static_cast<int32_t>(text.size()), style, 0, &code, 1, x, rowY, box.x, box.y,
                         layout, options);
    return box;
}

// Shrinks the style's fitted size a point at a time until every label from the one after
// `first` fits beside the label before it, or the size is 1.
void FitLabels(const char* labels, const float* positions, int32_t n, int32_t first, float rowY, TextStyleRec& style,
               const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    int32_t start = first + 1;
    while (start <= n) {
        TextBox previous = LabelBox(labels, positions, n, start - 1, rowY, style, layout, options);
        int32_t failed = 0;
        for (int32_t i = start; i <= n && !failed; ++i) {
            const TextBox current = LabelBox(labels, positions, n, i, rowY, style, layout, options);
            int32_t fits = 0;
            AxisLabelRectFits(layout, previous.x, previous.y, current.x, current.y, 0, &fits);
            if (!fits) failed = i;
            previous = current;
        }
        if (!failed || style.fittedSize <= 1) return;
        style.fittedSize -= 1;
        start = failed;
    }
}

std::string Heading() {
    char buffer[kResStringSize];
    std::string text = toolkit::GetResStr(kStringLabelColumnHeading, buffer, kResStringSize) ? buffer : "";
    if (text.size() > static_cast<size_t>(kLabelColumnHeadingShown)) text.resize(kLabelColumnHeadingShown);
    return text;
}

}  // namespace

int16_t LabelColumnDraw(CategoryTypeBlockRec& block, const PlotLayoutRec& layout, const ChartOptionsRec& options,
                        const char* labels, const float* positions, int32_t n, int32_t order) {
    if (n <= 0 || !labels || !positions) return 0;
    const int64_t bytes = 4 * static_cast<int64_t>(n) + 8;
    int32_t* index = util::FitsInBlock(bytes, 1) ? static_cast<int32_t*>(util::MemAlloc(static_cast<size_t>(bytes)))
                                                 : nullptr;
    if (!index) return kLabelColumnNoMemory;
    SortIndexByKeys(n, positions, index);
    const int32_t leftmost = index[0], rightmost = index[n - 1];
    util::MemFree(index);

    TextStyleRec& style = block.labelColumnStyle;
    style.fittedSize = style.textSize;
    float rowY = layout.labelColumnY;
    if (n >= 2 && style.fittingMode == 1) {
        rowY = layout.plotY0 - kFittingRow;
        FitLabels(labels, positions, n, leftmost, rowY, style, layout, options);
    }
    TextApplyStyle(style, options);
    TextSetAlignment(6);

    TextBox first = LabelBox(labels, positions, n, leftmost, rowY, style, layout, options);
    const TextBox last = LabelBox(labels, positions, n, rightmost, rowY, style, layout, options);
    float hx = layout.plotX0;
    if (first.x[0] - layout.plotX0 < kHeadingGap) hx = first.x[0] - kHeadingGap;
    // The window reaches left of the heading by its room, or by the heading itself when that is
    // wider, so that the heading is not cut; never beyond the chart window.
    const std::string heading = Heading();
    float headingWidth = 0, headingHeight = 0;
    int32_t descent = 0;
    TextExtent(heading.c_str(), static_cast<int32_t>(heading.size()), &headingWidth, &descent, &headingHeight, layout);
    first.x[0] = first.x[1] = std::max(hx - std::max(kHeadingRoom, headingWidth + kHeadingGap), layout.winX0);
    LabelColumnSetWindow(1, first.x, first.y, last.x, last.y, 0, layout);

    TextInsertWithHandles(hx, rowY, 0, heading.c_str(), 0, order, 7, layout, 1);
    for (int32_t i = 1; i <= n; ++i) {
        const std::string text = LabelFieldText(labels, n, i - 1);
        TextInsertWithHandles(positions[i - 1], rowY, 0, text.c_str(), 0, order, 4, layout, 1);
    }
    return 0;
}

void LabelColumnSetWindow(int32_t place, const float* firstX, const float* firstY, const float* lastX,
                          const float* lastY, double /*angle*/, const PlotLayoutRec& layout) {
    float left = 0, right = 0, bottom = 0, top = 0;
    if (place == 1) {
        left = firstX[0];
        right = lastX[3];
        top = firstY[0] + kWindowMargin;
        bottom = firstY[0] - (firstY[1] - firstY[0]) - kWindowMargin;
    } else if (place == 2) {
        right = firstX[3];
        left = right - layout.leftLabelsWidth;
        bottom = firstY[0];
        top = lastY[1];
    } else {
        return;
    }
    if (!(left < right && bottom < top) || layout.winX1 <= 0 || layout.winY1 <= 0) return;
    SetClearSubWindow(left, right, bottom, top, layout);
}

}  // namespace render
