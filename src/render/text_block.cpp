// Text blocks: measured boxes, boxed and framed one-line texts, and splitting a text.
#include "render/text_block.h"

#include <cstring>
#include <string>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

constexpr float kTurnedInkMargin = 60;  // layout units

// The text of at most `length` characters (stopping at a NUL) without its trailing blanks.
std::string TrimmedCopy(const char* text, int32_t length) {
    size_t n = strnlen(text, static_cast<size_t>(length));
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text, n);
}

// The box of a w x h text around the anchor for alignment codes 1..9, margin m and descent d.
void BoxAround(float x, float y, float w, float h, float d, float m, int32_t code, float* boxX, float* boxY) {
    float x0, x1, y0, y1;
    if (code <= 3) {
        x0 = x - m;
        x1 = x + w + m;
    } else if (code <= 6) {
        x0 = x - w / 2 - m;
        x1 = x + w / 2 + m;
    } else {
        x0 = x - w - m;
        x1 = x + m;
    }
    switch (code % 3) {
    case 1: y0 = y - m + d; y1 = y + h + m; break;
    case 2: y0 = y - h / 2 - m + d; y1 = y + h / 2 + m; break;
    default: y0 = y - h - m + d; y1 = y + m; break;
    }
    boxX[0] = x0, boxY[0] = y0;
    boxX[1] = x0, boxY[1] = y1;
    boxX[2] = x1, boxY[2] = y1;
    boxX[3] = x1, boxY[3] = y0;
}

// Creates the text's sub-segment into the key cell and opens it.
void OpenNewTextSegment(int32_t* keyCell) {
    SegCreateChild(keyCell);
    gfx::OpenSegmentByKey(*keyCell);
}

// Closes the text's sub-segment and draws it last among its siblings.
void CloseTextSegment(int32_t key) {
    gfx::CloseSegment();
    gfx::BringToFrontByKey(key);
}

}  // namespace

void SetClearSubWindow(float x0, float x1, float y0, float y1, const PlotLayoutRec& layout) {
    gfx::SetWindowFrame("off");
    gfx::SetWindow(x0 / layout.winX1 * 2 - 1, x1 / layout.winX1 * 2 - 1, y0 / layout.winY1 * 2 - 1,
                   y1 / layout.winY1 * 2 - 1);
    gfx::SetWindowPattern("clear");
    gfx::SetCameraByVolume("stretched", x0, x1, y0, y1);
}

void TextMeasureUnrotated(const char* text, int32_t length, TextStyleRec& style, double angle, int32_t* alignment,
                          int32_t margin, float anchorX, float anchorY, float* boxX, float* boxY,
                          const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    if (!text || length < 1 || *alignment < 1 || *alignment > 9 || margin < 1 || margin > 1000) return;
    if (!(anchorX >= 0) || !(anchorY >= 0)) return;
    TextApplyFont(style, options);
    gfx::SetTextPath(1, 0, 0);
    if (angle != 0) {
        int32_t fontRotates = 0;
        TextFontCapability(alignment, angle, &fontRotates);
    }
    const std::string trimmed = TrimmedCopy(text, length);
    if (trimmed.empty()) {
        BoxAround(anchorX, anchorY, 0, 0, 0, 0, 4, boxX, boxY);
        return;
    }
    float w = 0, h = 0;
    int32_t descent = 0;
    TextExtent(trimmed.c_str(), static_cast<int32_t>(trimmed.size()), &w, &descent, &h, layout);
    gfx::UnsetTextPath();
    gfx::UnsetTextSpacing();
    gfx::SetTextFont("no rotation");
    const float d = static_cast<float>(descent);
    float m = 0;
    if (h != d) m = angle != 0 ? margin * w / 100 : margin * (h - d) / 100;
    BoxAround(anchorX, anchorY, w, h, d, m, *alignment, boxX, boxY);
}

void TextDrawBlockDefault(const char* text, int32_t length, TextStyleRec& style, double angle, int32_t* alignment,
                          int32_t margin, float anchorX, float anchorY, float* boxX, float* boxY) {
    const ChartContextRec& current = CurrentChartContext();
    if (!current.layout || !current.options) return;
    TextMeasureUnrotated(text, length, style, angle, alignment, margin, anchorX, anchorY, boxX, boxY,
                         *current.layout, *current.options);
}

void TextDrawBoxed(const char* text, TextStyleRec& style, int32_t* keyCell, ChartType chartType, double anchorY,
                   double xLeft, double xRight, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    double x = xLeft;
    int32_t code = 1;
    if (style.justification == 1) {
        x = xLeft + (xRight - xLeft) / 2;
        code = 4;
    } else if (style.justification == 2) {
        x = xRight;
        code = 7;
    }
    TextSetAlignment(code);
    OpenNewTextSegment(keyCell);
    TextApplyStyle(style, options);
    TextSetAlignment(code);
    TextBox box;
    const int32_t length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    TextMeasureUnrotated(text, length, style, 0, &code, kBoxedTextMargin, static_cast<float>(x),
                         static_cast<float>(anchorY), box.x, box.y, layout, options);
    TextBoxSetWindow(box.x, box.y, layout, chartType);
    if (text) TextInsertTransformed(layout, x, anchorY, 0, text, 0, kBoxedTextOrder);
    CloseTextSegment(*keyCell);
}

void TextBoxSetWindow(float* boxX, float* boxY, const PlotLayoutRec& layout, ChartType chartType) {
    float x0 = boxX[0], x1 = boxX[3];
    float y0 = boxY[0], y1 = boxY[1];
    const float px0 = layout.plotX0, px1 = layout.plotX1;
    if (x0 >= px0) x0 = px0;
    if (layout.winX0 >= x0) x0 = layout.winX0 + 100;
    if (x1 >= layout.winX1) x1 = layout.winX1 - 100;
    if (x1 <= px1) x1 = px1;
    if (TraitsOf(chartType).axisLayout == AxisLayout::Panels) {
        if (x1 >= px1) x1 = px1;
        if (px0 >= x0) x0 = px0;
    }
    // The measured height leaves out part of the line (the descent share of the "X"): the box
    // grows below for the descenders and above for the capitals, which reach higher.
    const float h = y1 - y0;
    y0 = y0 - h * 0.45f;
    y1 = y1 + h * 0.35f;
    if (layout.winY0 >= y0) y0 = layout.winY0;
    if (y1 >= layout.winY1) y1 = layout.winY1;
    SetClearSubWindow(x0, x1, y0, y1, layout);
    boxX[0] = boxX[1] = x0;
    boxX[2] = boxX[3] = x1;
    boxY[0] = boxY[3] = y0;
}

void TextDrawFramed(const char* text, TextStyleRec& style, int32_t* keyCell, ChartType chartType, int32_t side,
                    double anchorX, double yLow, double yHigh, const PlotLayoutRec& layout,
                    const ChartOptionsRec& options) {
    const bool right = side == 2;
    const bool turned = style.rotationMode != 0;
    double y = yLow;
    int32_t code = right ? 3 : 1;  // the text's start at y low
    if (style.justification == 1) {
        y = yLow + (yHigh - yLow) / 2;
        code = right ? 6 : 4;
    } else if ((style.justification == 2) == turned) {
        y = yHigh;
        code = right ? 9 : 7;
    }
    const double angle = right ? 270.0 : 90.0;
    OpenNewTextSegment(keyCell);
    TextApplyStyle(style, options);
    TextSetAlignment(code);
    TextBox box;
    const int32_t length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    // The measure turns the code into the one of the turned box; the insert turns it again from
    // the code as it was, so that the text stands in the box it was measured for.
    int32_t boxCode = code;
    TextMeasureUnrotated(text, length, style, angle, &boxCode, kBoxedTextMargin, static_cast<float>(anchorX),
                         static_cast<float>(y), box.x, box.y, layout, options);
    // The measured run follows the advance of the glyphs, which the ink of the first and last
    // passes: the window keeps a margin at both ends of the turned text.
    box.y[0] -= kTurnedInkMargin;
    box.y[3] -= kTurnedInkMargin;
    box.y[1] += kTurnedInkMargin;
    box.y[2] += kTurnedInkMargin;
    TextFramedSetWindow(box.x, box.y, layout, chartType);
    if (text) {
        if (turned)
            TextInsertWithHandles(anchorX, y, 0, text, angle, kBoxedTextOrder, code, layout, 1);
        else {
            // A transform turns the text with its alignment: the code as it was.
            TextSetAlignment(code);
            TextInsertTransformed(layout, anchorX, y, 0, text, angle, kBoxedTextOrder);
        }
    }
    CloseTextSegment(*keyCell);
}

void TextFramedSetWindow(float* boxX, float* boxY, const PlotLayoutRec& layout, ChartType chartType) {
    float x0 = boxX[0], x1 = boxX[2];
    float y0 = boxY[0], y1 = boxY[2];
    const float py0 = layout.plotY0, py1 = layout.plotY1;
    if (y1 <= py1) y1 = py1;
    if (y0 >= py0) y0 = py0;
    if (y1 >= layout.winY1) y1 = layout.winY1 - 100;
    if (layout.winY0 >= y0) y0 = layout.winY0 + 100;
    if (TraitsOf(chartType).axisLayout == AxisLayout::Panels) {
        if (py0 >= y0) y0 = py0;
        if (y1 >= py1) y1 = py1;
    }
    if (layout.winX0 >= x0) x0 = layout.winX0 + 100;
    if (x1 >= layout.winX1) x1 = layout.winX1 - 100;
    if (x1 <= x0) x1 = x0 + 100;
    if (y1 <= y0) y1 = y0 + 100;
    SetClearSubWindow(x0, x1, y0, y1, layout);
    boxX[0] = boxX[1] = x0;
    boxX[2] = boxX[3] = x1;
    boxY[0] = boxY[3] = y0;
    boxY[1] = boxY[2] = y1;
}

int32_t TextSplitAt(char* text, char** head, char** tail, int32_t position) {
    *head = nullptr;
    *tail = nullptr;
    if (!text) return 0;
    const int64_t n = static_cast<int64_t>(std::strlen(text));
    // The engine's text is single-byte: no position falls inside a two-byte character.
    const int64_t p = position < 0 ? 0 : position;
    const int64_t headLength = p < n ? p : n;
    const int64_t tailLength = n > p ? n - p : 0;
    if (headLength != 0 && tailLength == 0) {
        *head = text;
        return 0;
    }
    auto copy = [](const char* from, int64_t count, char** into) {
        if (!util::FitsInBlock(count + 1, 1)) return false;
        char* block = static_cast<char*>(util::MemAlloc(static_cast<size_t>(count + 1)));
        if (!block) return false;
        std::memcpy(block, from, static_cast<size_t>(count));
        block[count] = '\0';
        *into = block;
        return true;
    };
    if (headLength != 0 && !copy(text, headLength, head)) return 1;
    if (tailLength != 0 && !copy(text + headLength, tailLength, tail)) return 1;
    return 0;
}

}  // namespace render
