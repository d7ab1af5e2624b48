// The five title and footnote lines: defaults, states, size caps and drawing.
#include "render/title_block.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/legible_size.h"
#include "render/segment_parts.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "util/memory.h"

namespace render {

namespace {

constexpr int32_t kLineOrder[5] = {24400, 24500, 24300, 23600, 23650};
constexpr double kLineFitMargin = 200;
// Lines 0-2 are the title block, lines 3 and 4 the footnotes: a line shrunk to its room caps
// the lines below it in its own block, so that no lower line is drawn larger than a line above.
constexpr int kFirstFootLine = 3;

// The 15 longs of each line's default style.
constexpr int32_t kLineDefaults[5][15] = {
    {1, 0, 1, 1, 1, 0, 45, 1, 0, 14, 100, 3, -1, 100, 2},
    {1, 0, 1, 1, 1, 0, 45, 1, 0, 14, 100, 3, -1, 100, 2},
    {1, 0, 1, 1, 1, 0, 2, 1, 0, 12, 100, 3, -1, 175, 2},
    {1, 0, 0, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2},
    {1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2},
};

bool Present(const TextBlockRec& b, int line) { return b.line[line].length > 0; }

// The size cap of a line (0-based) while drawing, 0 for none.
int32_t SizeCap(const TextBlockRec& b, int line) {
    switch (line) {
    case 0: return Present(b, 1) ? 21 : 46;
    case 1: return Present(b, 0) ? 21 : 46;
    case 2: return Present(b, 0) || Present(b, 1) ? 14 : 96;
    default: return Present(b, 3) && Present(b, 4) ? 9 : 18;
    }
}

void ApplySizeCaps(TextBlockRec& b) {
    for (int i = 0; i < 5; ++i) {
        TextLineRec& line = b.line[i];
        const int32_t cap = SizeCap(b, i);
        if (line.style.fittingMode != 1 || line.style.textSize <= cap) continue;
        line.style.textSize = cap;
        line.state = kStateToDraw;
    }
}

// The y of the bottom of a line when the layout placed nothing.
float FixedLineY(const TextBlockRec& b, int line, const PlotLayoutRec& layout) {
    const float top = layout.winY1 - 1100;
    switch (line) {
    case 0: return Present(b, 1) ? top + 400 : top;
    case 1: return top;
    case 2: return top - 500 - 100;
    case 3: return 370;
    default: return 180;
    }
}

float LayoutLineY(int line, const PlotLayoutRec& layout) {
    const float y[5] = {layout.title1Y, layout.title2Y, layout.title3Y, layout.foot4Y, layout.foot5Y};
    return y[line];
}

// The right edge of the room the title and footnote lines are fitted to: the chart window's, or
// the legend column's left edge where a legend stands beside the plot, so that no line runs into
// the legend.
double TitleRoomRight(const PlotLayoutRec& layout, double plotRight) {
    const double column = layout.rightColumnX;
    if (column > plotRight && column < layout.winX1) return column + kLineFitMargin;
    return layout.winX1;
}

}  // namespace

void TextBlockSetDefaults(TextBlockRec& block, ChartType chartType) {
    const bool centred = TraitsOf(chartType).centredTitles;
    for (int i = 0; i < 5; ++i) {
        block.line[i].style = MakeTextStyle(kLineDefaults[i]);
        if (centred) block.line[i].style.justification = 1;
    }
}

void TextBlockInitDefaults(TextBlockRec& block, ChartType chartType) {
    TextBlockSetDefaults(block, chartType);
    for (TextLineRec& line : block.line) line.state = kStateToDraw;
}

void TextBlockUpdateStates(TextBlockRec& block, int32_t redrawAll) {
    if (block.line[1].state == kStateToDraw) block.line[0].state = kStateToDraw;
    if (redrawAll != 1) return;
    for (TextLineRec& line : block.line) line.state = kStateToDraw;
}

void TextBlockDraw(TextBlockRec& block, ChartType chartType, int32_t redrawAll, int32_t placementFlag,
                   PlotLayoutRec& layout, const ChartOptionsRec& options) {
    const double x0 = std::trunc(layout.winX1 * layout.plotFracX0);
    const double x1 = std::trunc(layout.winX1 * layout.plotFracX1);
    int32_t sizes[5];
    for (int i = 0; i < 5; ++i) sizes[i] = block.line[i].style.textSize;
    TextBlockUpdateStates(block, redrawAll);
    ApplySizeCaps(block);
    int32_t ceiling = 0;  // the size of a shrunk line above in the same block, 0 for none
    for (int i = 0; i < 5; ++i) {
        TextLineRec& line = block.line[i];
        if (i == kFirstFootLine) ceiling = 0;
        if (line.state != kStateToDraw) continue;
        if (ceiling > 0 && line.style.textSize > ceiling) line.style.textSize = ceiling;
        float y = placementFlag ? LayoutLineY(i, layout) : FixedLineY(block, i, layout);
        if (TraitsOf(chartType).axisLayout == AxisLayout::FromMiddle && i < 3) y += 300;
        if (i == 0) TextApplyFont(line.style, options);
        // A line too long for its room shrinks to the legible floor, and is cut there.
        const int32_t floor = LegibleFloorSize(line.style, options, layout);
        TextBlockDrawLine(line.style, &line.key, &line.length, block.text[i], kLineOrder[i], &y, 1, &floor,
                          kLineFitMargin, x0, x1, layout.winX0, TitleRoomRight(layout, x1), layout, options);
        line.state = kStateDrawn;
        const int32_t fitted = line.style.fittedSize;
        if (Present(block, i) && fitted > 0 && fitted < line.style.textSize) ceiling = fitted;
    }
    for (int i = 0; i < 5; ++i) block.line[i].style.textSize = sizes[i];
}

void TextBlockDrawLine(TextStyleRec& style, int32_t* keyCell, const int32_t* lengthCell, const char* text,
                       int32_t order, const float* y, int32_t fitFlag, const int32_t* minSize, double margin,
                       double x0, double x1, double windowX0, double windowX1, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options) {
    SegDeleteByKey(keyCell);
    const int32_t length = *lengthCell;
    if (length <= 0 || !text) return;
    SegCreateChild(keyCell);
    float x = static_cast<float>(x0);
    int32_t code = 1;
    if (style.justification == 1) {
        x = static_cast<float>((x0 + x1) / 2);
        code = 4;
    } else if (style.justification == 2) {
        x = static_cast<float>(x1);
        code = 7;
    }
    std::string line = TitleTextCopy(text, length);
    gfx::OpenSegmentByKey(*keyCell);
    TextSetAlignment(code);
    if (fitFlag) {
        // A line drawn with the fit flag always stands whole inside the chart: it is shrunk to
        // its room whatever its style's fitting mode, measured in the segment that draws it.
        float left = static_cast<float>(x0), right = static_cast<float>(x1);
        const float m = static_cast<float>(margin);
        TextLineFitRange(&left, &right, &m, &x, code, x0, x1, windowX0, windowX1);
        TextStyleRec fitted = style;
        fitted.fittingMode = 1;
        TextFitLinesToWidth(line.c_str(), 1, static_cast<int32_t>(line.size()), 1, fitted, &right, &left, *minSize,
                            options, layout);
        style.fittedSize = fitted.fittedSize;
        // Still too wide at the smallest size: the line ends in an ellipsis at its room's edge.
        TextApplyStyle(style, options);
        line = TextCutToWidth(line, right - left, layout);
    }
    TextApplyStyle(style, options);
    TextSetAlignment(code);
    TextBox box;
    TextMeasureUnrotated(line.c_str(), static_cast<int32_t>(line.size()), style, 0, &code, kBoxedTextMargin, x, *y,
                         box.x, box.y, layout, options);
    TextLineSetWindow(box.x, box.y, layout);
    TextInsertTransformed(layout, x, *y, 0, line.c_str(), 0, order);
    gfx::CloseSegment();
}

void TextLineFitRange(float* left, float* right, const float* margin, const float* x, int32_t alignment, double x0,
                      double x1, double windowX0, double windowX1) {
    const double m = *margin;
    switch (alignment) {
    case 1:
        *left = static_cast<float>(x0);
        *right = static_cast<float>(windowX1 - m);
        return;
    case 7:
        *left = static_cast<float>(windowX0 + m);
        *right = static_cast<float>(x1);
        return;
    case 4: {
        const double c = *x;
        if (c - windowX0 > windowX1 - c) {
            *right = static_cast<float>(windowX1 - m);
            *left = static_cast<float>(c - (windowX1 - c) + m);
        } else {
            *left = static_cast<float>(windowX0 + m);
            *right = static_cast<float>((c - windowX0) + c - m);
        }
        return;
    }
    default: return;
    }
}

void TextLineSetWindow(const float* boxX, const float* boxY, const PlotLayoutRec& layout) {
    float left = boxX[0] < layout.plotX0 ? boxX[0] : layout.plotX0;
    if (left <= layout.winX0) left = layout.winX0 + 100;
    float right = boxX[2] > layout.plotX1 ? boxX[2] : layout.plotX1;
    if (right >= layout.winX1) right = layout.winX1 - 100;
    const float h = boxY[1] - boxY[0];
    const float bottom = boxY[0] - 0.45f * h;
    // The measured box leaves out the ascenders and accents above the capitals: the window takes
    // them in, up to the chart's top edge.
    float top = boxY[1] + 0.25f * h;
    if (top > layout.winY1) top = layout.winY1;
    gfx::SetWindow(2 * left / layout.winX1 - 1, 2 * right / layout.winX1 - 1, 2 * bottom / layout.winY1 - 1,
                   2 * top / layout.winY1 - 1);
    gfx::SetWindowPattern("clear");
    gfx::SetCameraByVolume("stretched", left, right, bottom, top);
}

std::string TitleTextCopy(const char* text, int32_t length) {
    if (!text || length <= 0) return {};
    const std::string_view whole(text, strnlen(text, static_cast<size_t>(length)));
    const size_t last = whole.find_last_not_of(' ');
    const size_t shown = last == std::string_view::npos ? 0 : last + 1;  // the field's blanks are no text
    if (shown <= static_cast<size_t>(kTitleLineMax)) return std::string(whole.substr(0, kTitleLineMax));
    // A longer text is cut, and says so: its head and an ellipsis fill the line.
    std::string head(whole.substr(0, kTitleLineMax - 1));
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head + kTitleCutMark;
}

void TextBlockFreeTexts(TextBlockRec& block) {
    for (int i : {0, 1, 3, 4, 2}) {
        util::MemFree(block.text[i]);
        block.text[i] = nullptr;
    }
}

}  // namespace render
