// The chart text items (annotations): defaults, drawing, anchors, release and freeing.
#include "render/chart_text_items.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/category_axis_draw.h"
#include "render/data_labels.h"
#include "render/geometry_inserts.h"
#include "render/plot_assembly.h"
#include "render/segment_parts.h"
#include "render/slot_positions_internal.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/fixed_field.h"
#include "util/memory.h"

namespace render {

namespace {

// Keeps the free texts of a chart in fixed blocks of 20 and turns each into a text, a box and an
// optional frame segment. The compute pass resets the record, and the draw pass then takes the
// items whose text state is to draw, finds the anchor for the chart type, measures the text and
// builds the segments around it. State and most keys live in the item block, with the box keys
// beside it in the record. Segments therefore have to be released before the blocks are freed,
// because the text and frame keys go with the items.
constexpr int32_t kLabelFieldWidth = 20;
// The extra byte holds the zero written behind the last field.
constexpr size_t kLabelFieldsSize = kAnnotationCount * kLabelFieldWidth + 1;  // 401
constexpr double kDegreesToRadians = 3.14159 / 180;
static_assert(sizeof(AnnotationItemRec) * kAnnotationCount == 720);
static_assert(sizeof(TextStyleRec) * kAnnotationCount == 1200);
static_assert(sizeof(StyleItemRec) * kAnnotationCount == 400);

constexpr TextStyleRec kDefaultTextStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 1, -1, 175, 0});
constexpr StyleItemRec kDefaultFrameStyle = MakeStyleItem(1, 0, 1, 0, 1);
// Both states start as to draw and both keys as 0, so the next draw pass takes a new item and
// finds no old segment to delete.
constexpr AnnotationItemRec kNewItem{1, 0, {2, 2, 2}, 1, 0, {2, 2}};

// The alignment code of a justification: 1 centred ("**"), 2 right (">*"), others left ("<*").
int32_t AlignmentOf(int32_t justification) {
    if (justification == 1) return 5;
    if (justification == 2) return 8;
    return 2;
}

// The fraction of v along its axis: linear within min..max, or, on a logarithmic axis, log10(v)
// within the data window d0..d1. False when v lies outside min..max (or is not a number, or is not
// above 0 on a logarithmic axis).
bool AxisFraction(double v, double min, double max, bool log, double d0, double d1, double* f) {
    // Written as a negation so that a NaN, for which both comparisons are false, is turned away as
    // well.
    if (!(v >= min && v <= max)) return false;
    // The range test above uses plain values, but the data window of a logarithmic axis is in
    // powers of ten: v = 100 in a window of 0..3 gives 2/3. On a linear axis 30 within 20..60
    // gives 0.25. An empty range gives 0 in place of a division by zero.
    if (log) {
        if (!(v > 0)) return false;
        *f = d1 != d0 ? (std::log10(v) - d0) / (d1 - d0) : 0.0;
        return true;
    }
    *f = max != min ? (v - min) / (max - min) : 0.0;
    return true;
}

bool IsLog(const ScaleAxisFields& a) { return a.scaletype == 2; }

struct Rectangle {
    float left, right, top, bottom;
};

void ClampToWindow(const PlotLayoutRec& l, Rectangle& r) {
    r.left = std::max(r.left, l.winX0);
    r.right = std::min(r.right, l.winX1);
    r.bottom = std::max(r.bottom, l.winY0);
    r.top = std::min(r.top, l.winY1);
}

// Measures the text at the anchor, keeps the rectangle inside the window and gives the open
// segment that rectangle as its sub-window and camera.
void FrameOpenSegment(const char* text, int32_t length, float x, float y, int32_t alignment, TextStyleRec& style,
                      const PlotLayoutRec& l, double factor, const ChartOptionsRec& options) {
    // Starts as a point at the anchor, because AnnotationMeasureBox leaves its outputs untouched
    // when the length is 0.
    Rectangle r{x, x, y, y};
    AnnotationMeasureBox(text, &length, &x, &y, alignment, 0, style, l, factor, &r.left, &r.right, &r.top, &r.bottom,
                         options);
    ClampToWindow(l, r);
    // Sub-window and camera get the same rectangle, so layout units keep their scale and place
    // inside the segment, and a text inserted at the anchor still appears there.
    SegSetWindowFromLayout(l, r.left, r.right, r.bottom, r.top);
    gfx::SetCameraByVolume("stretched", r.left, r.right, r.bottom, r.top);
}

// The closed outline of a frame over -1..1 with hidden handles at its corners.
void DrawFrame(const StyleItemRec& style) {
    StyleApply(style);
    // The frame has its own -1..1 camera, so the outline follows the edges of whatever sub-window
    // it ends up in, without knowing the text's size.
    gfx::SetCameraByVolume("stretched", -1, 1, -1, 1);
    const GeoPoint outline[5] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    GeoInsertPolylinePlain(5, outline, kAnnotationFrameOrder);
    // Four handles for five points: the fifth only repeats the first to close the line.
    GeoInsertHandles(1, 4, outline);
    gfx::SegmentScope markers("markers");
    gfx::SetMarkerSize(1.5);
}

// Rebuilds one annotation from nothing: old segments go first, then text, frame and box are
// created in that order. Every path ends with the text state drawn.
void DrawAnnotation(ChartContextRec& c, int32_t i) {
    AnnotationsRec& a = *c.annotations;
    AnnotationItemRec& item = a.items[i];
    const PlotLayoutRec& l = *c.layout;
    const ChartOptionsRec& options = *c.options;
    // After a draw the frame segment lies inside the box segment, so it is deleted by its own key
    // before the box goes. The box is created whenever the text is, which is why the text key
    // answers for both.
    SegDeleteByKey(&item.frameKey);
    if (item.textKey != 0) {
        SegDeleteByKey(&item.textKey);
        SegDeleteByKey(&a.boxKey[i]);
    }
    float x = 0, y = 0;
    // The anchor is asked for last, so its work is spared for an empty or hidden text. An item
    // that cannot be placed also counts as drawn and is not tried again until its state is reset.
    if (a.textLength[i] <= 0 || !a.text[i] || a.shown[i] == 0 || !a.textStyles ||
        AnnotationAnchor(c, &x, &y, i) != 0) {
        item.textState = kStateDrawn;
        return;
    }
    TextStyleRec& style = a.textStyles[i];
    const int32_t alignment = AlignmentOf(style.justification);
    char buffer[kAnnotationBufferSize];
    // The text ends at its first zero byte, at its stored length or at 43 characters, whichever
    // comes first; a text of 60 characters is cut to 43. The stored length is known to be above 0
    // here, so the conversion to an unsigned size keeps its value.
    const size_t length = strnlen(a.text[i], std::min<size_t>(a.textLength[i], kAnnotationBufferSize - 1));
    std::memcpy(buffer, a.text[i], length);
    buffer[length] = '\0';

    SegCreateChild(&item.textKey);
    gfx::OpenSegmentByKey(item.textKey);
    TextApplyStyle(style, options);
    TextSetAlignment(alignment);
    TextInsertTransformed(l, x, y, 0, buffer, 0, kAnnotationTextOrder);
    // The text window uses half the margin of the box below: with a height less descent of 200
    // units the text gets 50 around it and the box 100, which keeps the frame clear of the
    // letters.
    FrameOpenSegment(buffer, static_cast<int32_t>(length), x, y, alignment, style, l, kAnnotationTextMargin, options);
    gfx::CloseSegment();
    gfx::BringToFrontByKey(item.textKey);

    const bool framed = a.framed[i] != 0 && a.frameStyles;
    if (framed) {
        SegCreateChild(&item.frameKey);
        gfx::OpenSegmentByKey(item.frameKey);
        DrawFrame(a.frameStyles[i]);
        gfx::CloseSegment();
        item.frameState = kStateDrawn;
    } else {
        item.frameKey = 0;
    }

    SegCreateChild(&a.boxKey[i]);
    gfx::OpenSegmentByKey(a.boxKey[i]);
    // A framed box takes its background from the frame style; without a frame the window is clear
    // and the chart behind it shows through.
    if (framed) {
        StyleApplyWindow(a.frameStyles[i]);
    } else {
        gfx::SetWindowPattern("clear");
    }
    FrameOpenSegment(buffer, static_cast<int32_t>(length), x, y, alignment, style, l, kAnnotationBoxMargin, options);
    gfx::BringToFront(".");
    // The frame was created next to the box and moves in here, so that its outline fills the box's
    // sub-window.
    SegMoveIntoOpen(&item.frameKey);
    gfx::CloseSegment();
    item.textState = kStateDrawn;
}

// The category chart's anchor: the category's slot along the category axis, the value along the
// scale axis.
int32_t AnchorCategory(ChartContextRec& c, float* x, float* y, int32_t i) {
    const AnnotationsRec& a = *c.annotations;
    const PlotLayoutRec& l = *c.layout;
    const ChartHeaderRec& header = *c.header;
    if (!c.categoryAxis) return -1;
    const int32_t k = CategoryOrdinalOf(a.category[i]);
    if (k < 0) return -1;
    if (!c.scaleAxis) return -2;
    const ScaleAxisRec& s = *c.scaleAxis;
    const bool vertical = header.orientation == 0;
    double f = 0;
    // The scale axis runs along y when the orientation is 0 and along x otherwise, so the matching
    // side of the data window is passed.
    if (!AxisFraction(a.y[i], s.smin, s.smax, IsLog(s), vertical ? l.dataY0 : l.dataX0, vertical ? l.dataY1 : l.dataX1,
                      &f)) {
        return -2;
    }
    const int32_t n = c.categoryAxis->labcount;
    // The category may be known and still lie beyond the axis labels; this keeps the index within
    // the position array read below.
    if (k >= n) return -1;
    // The byte size is checked before the multiplication, and a count that does not fit is
    // reported like a failed allocation.
    if (!util::FitsInBlock(n, 4)) {
        c.header->errorCode = 9;
        return -1;
    }
    float* positions = static_cast<float*>(util::MemAlloc(static_cast<size_t>(n) * 4));
    if (!positions) {
        c.header->errorCode = 9;
        return -1;
    }
    const int32_t orientation = vertical ? 0 : 1;
    ScaleSlotPositions(&n, orientation, kSlotsInside, positions, header.chartType, vertical ? l.plotX0 : l.plotY0,
                       vertical ? l.plotX1 : l.plotY1, c.typeBlock);
    float lo = vertical ? l.plotY0 : l.plotX0;
    float hi = vertical ? l.plotY1 : l.plotX1;
    const ChartTypeBlockRec* block = c.typeBlock;
    // The value range narrows as the slots on the ends do (the stacked and mixed bars in percent).
    if (TraitsOf(header.chartType).percentBars && block && block->category.scaleToPercent != 0 &&
        block->category.barEffect != 1) {
        ScaleWidenRangeLine(block, &lo, &hi);
    }
    // Uses the range after any narrowing above: a fraction of 0.25 within 2000..8000 gives 3500.
    const float along = static_cast<float>(lo + f * (hi - lo));
    // With the value axis along the bottom the slots are counted from the other end: of 5
    // categories, the first takes positions[4].
    if (vertical) {
        *x = positions[k];
        *y = along;
    } else {
        *x = along;
        *y = positions[n - 1 - k];
    }
    util::MemFree(positions);
    return 0;
}

}  // namespace

// Items and text styles are handled separately, so a later call can supply the styles if only
// their allocation failed before. Success leaves *status as it was, so callers must set it to 0
// beforehand.
void AnnotationItemsCreate(AnnotationsRec& a, int32_t* status) {
    if (a.items) {
        for (int i = 0; i < kAnnotationCount; ++i) {
            a.items[i].textState = kStateToDraw;
            a.items[i].frameState = kStateToDraw;
        }
    } else {
        a.items = static_cast<AnnotationItemRec*>(util::MemAlloc(sizeof(AnnotationItemRec) * kAnnotationCount));
        if (!a.items) {
            *status = 4;
            return;
        }
        for (int i = 0; i < kAnnotationCount; ++i) {
            a.items[i] = kNewItem;
            // These pointers lead into the shared block and must be refilled whenever the block is
            // replaced.
            a.item[i] = &a.items[i];
            a.category[i] = -1;
        }
        a.itemsPresent = 1;
    }
    if (a.textStyles) return;
    a.textStyles = static_cast<TextStyleRec*>(util::MemAlloc(sizeof(TextStyleRec) * kAnnotationCount));
    if (!a.textStyles) {
        *status = 4;
        return;
    }
    for (int i = 0; i < kAnnotationCount; ++i) {
        a.textStyles[i] = kDefaultTextStyle;
        a.textStyle[i] = &a.textStyles[i];
    }
}

void AnnotationBlocksEnsure(AnnotationsRec& a, int32_t* status) {
    // Called only when something is missing, because with an existing item array it would set all
    // items to be drawn again.
    if (!a.items || !a.textStyles) AnnotationItemsCreate(a, status);
    // An error already in *status on entry also stops the step here.
    if (a.frameStyles || *status != 0) return;
    a.frameStyles = static_cast<StyleItemRec*>(util::MemAlloc(sizeof(StyleItemRec) * kAnnotationCount));
    if (!a.frameStyles) {
        *status = 4;
        return;
    }
    for (int i = 0; i < kAnnotationCount; ++i) {
        a.frameStyles[i] = kDefaultFrameStyle;
        a.frameStyle[i] = &a.frameStyles[i];
    }
}

void AnnotationsPrepareTexts(AnnotationsRec& a, double systemMissing, int32_t* status) {
    // The old texts go before anything can fail, so an early return leaves no text from the
    // previous pass.
    for (int i = 0; i < kAnnotationCount; ++i) {
        util::MemFree(a.text[i]);
        a.text[i] = nullptr;
        a.textLength[i] = 0;
    }
    AnnotationItemsCreate(a, status);
    if (*status != 0) return;
    for (int i = 0; i < kAnnotationCount; ++i) {
        a.shown[i] = 0;
        a.framed[i] = 0;
        a.spareA[i] = 0;
        a.limit[i] = kAnnotationLimitDefault;
    }
    auto lose = [&a] {
        for (int32_t& key : a.boxKey) key = 0;
    };
    util::MemFree(a.frameStyles);
    a.frameStyles = static_cast<StyleItemRec*>(util::MemAlloc(sizeof(StyleItemRec) * kAnnotationCount));
    // The block was replaced, so every pointer into it is renewed, or set to null when there is no
    // new block, and none keeps pointing at freed memory.
    for (int i = 0; i < kAnnotationCount; ++i) {
        if (a.frameStyles) a.frameStyles[i] = kDefaultFrameStyle;
        a.frameStyle[i] = a.frameStyles ? &a.frameStyles[i] : nullptr;
    }
    if (!a.frameStyles) return lose();
    a.spare2[0] = a.spare2[1] = 0;
    util::MemFree(a.labelFields);
    a.labelFields = static_cast<char*>(util::MemAlloc(kLabelFieldsSize));
    if (!a.labelFields) return lose();
    for (int i = 0; i < kAnnotationCount; ++i) {
        // Field starts are counted from 1: item 0 starts at 1, item 2 at 41 and the last at 381,
        // ending at 400 just before the closing zero.
        util::StrBlankFill({a.labelFields, kAnnotationCount * kLabelFieldWidth, i * kLabelFieldWidth + 1},
                           kLabelFieldWidth);
    }
    a.labelFields[kLabelFieldsSize - 1] = '\0';
    for (int32_t& v : a.spareB) v = 0;
    for (int i = 0; i < kAnnotationCount; ++i) a.x[i] = a.y[i] = systemMissing;
}

// DrawAnnotation deletes and rebuilds the frame together with the text, so a text waiting to be
// drawn means its frame is waiting too.
void AnnotationItemsMarkFrames(AnnotationsRec& a) {
    if (!a.items) return;
    for (int i = 0; i < kAnnotationCount; ++i) {
        if (a.items[i].textState == kStateToDraw) a.items[i].frameState = kStateToDraw;
    }
}

void AnnotationsDraw(ChartContextRec& c) {
    if (!c.annotations || !c.layout || !c.options || !c.header || !c.annotations->items) return;
    AnnotationItemsMarkFrames(*c.annotations);
    for (int32_t i = 0; i < kAnnotationCount; ++i) {
        // Only the text state decides. DrawAnnotation sets it to drawn, so a second pass without a
        // reset does nothing.
        if (c.annotations->items[i].textState == kStateToDraw) DrawAnnotation(c, i);
    }
}

void AnnotationsReleaseSegments(AnnotationsRec& a) {
    if (!a.items) return;
    for (int i = 0; i < kAnnotationCount; ++i) {
        AnnotationItemRec& item = a.items[i];
        // The frame is released before the box that contains it, as in DrawAnnotation.
        PartRelease(&item.frameKey, &item.frameState);
        if (item.textKey != 0) {
            SegDeleteByKey(&item.textKey);
            SegDeleteByKey(&a.boxKey[i]);
        }
        // Set outside the test, so an item that had no segments is also taken by the next draw
        // pass.
        item.textState = kStateToDraw;
    }
}

// Frees memory only and deletes no segment; AnnotationsReleaseSegments has to run first while the
// item keys still exist. Text lengths keep their values, so a reader must test the text pointer as
// well.
void AnnotationsFreeTexts(AnnotationsRec& a) {
    for (char*& text : a.text) {
        util::MemFree(text);
        text = nullptr;
    }
    util::MemFree(a.items);
    util::MemFree(a.textStyles);
    util::MemFree(a.frameStyles);
    util::MemFree(a.labelFields);
    // With the item pointer null, drawing and releasing return at once, and AnnotationItemsCreate
    // builds a new array.
    a.items = nullptr;
    a.itemsPresent = 0;
    a.textStyles = nullptr;
    a.frameStyles = nullptr;
    a.labelFields = nullptr;
    for (int i = 0; i < kAnnotationCount; ++i) {
        a.item[i] = nullptr;
        a.textStyle[i] = nullptr;
        a.frameStyle[i] = nullptr;
    }
}

// The scale axis record gives the range for x and the horizontal axis record the range for y. For
// example, x = 30 on a linear axis of 20..60 with a plot area of 1000..9000 lands at 3000. The
// outputs are written only when both values are in range.
int32_t AnnotationAnchorScatter(ChartContextRec& c, float* x, float* y, int32_t i) {
    const AnnotationsRec& a = *c.annotations;
    const PlotLayoutRec& l = *c.layout;
    double fx = 0, fy = 0;
    const ScaleAxisRec* s = c.scaleAxis;
    if (!s || !AxisFraction(a.x[i], s->smin, s->smax, IsLog(*s), l.dataX0, l.dataX1, &fx)) return -1;
    const HorizAxisRec* h = c.horizAxis;
    if (!h || !AxisFraction(a.y[i], h->smin, h->smax, IsLog(*h), l.dataY0, l.dataY1, &fy)) return -2;
    *x = static_cast<float>(l.plotX0 + fx * (l.plotX1 - l.plotX0));
    *y = static_cast<float>(l.plotY0 + fy * (l.plotY1 - l.plotY0));
    return 0;
}

int32_t AnnotationAnchorHistogram(ChartContextRec& c, float* x, float* y, int32_t i) {
    const AnnotationsRec& a = *c.annotations;
    const PlotLayoutRec& l = *c.layout;
    const bool vertical = c.header->orientation == 0;
    double fc = 0, fh = 0;
    const HistAxisRec* hist = c.histAxis;
    // The first value is always placed linearly between the two ends of the histogram axis, so the
    // data window arguments are unused zeros.
    if (!hist || !AxisFraction(a.x[i], hist->lowend, hist->highend, false, 0, 0, &fc)) return -1;
    const ScaleAxisRec* s = c.scaleAxis;
    if (!s || !AxisFraction(a.y[i], s->smin, s->smax, IsLog(*s), vertical ? l.dataY0 : l.dataX0,
                            vertical ? l.dataY1 : l.dataX1, &fh)) {
        return -2;
    }
    // In the horizontal layout the first value runs from the top down: a fraction of 0.25 within
    // 1000..9000 gives y = 7000.
    if (vertical) {
        *x = static_cast<float>(l.plotX0 + fc * (l.plotX1 - l.plotX0));
        *y = static_cast<float>(l.plotY0 + fh * (l.plotY1 - l.plotY0));
    } else {
        *x = static_cast<float>(l.plotX0 + fh * (l.plotX1 - l.plotX0));
        *y = static_cast<float>(l.plotY0 + (1 - fc) * (l.plotY1 - l.plotY0));
    }
    return 0;
}

int32_t AnnotationAnchor(ChartContextRec& c, float* x, float* y, int32_t i) {
    // The anchor functions use these records without testing them, so the check has to stay ahead
    // of the switch.
    if (!c.header || !c.annotations || !c.layout || i < 0 || i >= kAnnotationCount) return -1;
    switch (TraitsOf(c.header->chartType).annotationAnchor) {
    case AnnotationAnchor::Scatter:
        return AnnotationAnchorScatter(c, x, y, i);
    case AnnotationAnchor::Histogram:
        return AnnotationAnchorHistogram(c, x, y, i);
    case AnnotationAnchor::Category:
        return AnchorCategory(c, x, y, i);
    }
    return -1;
}

void AnnotationMeasureBox(const char* text, const int32_t* length, const float* anchorX, const float* anchorY,
                          int32_t alignment, double angle, TextStyleRec& style, const PlotLayoutRec& l,
                          double marginFactor, float* left, float* right, float* top, float* bottom,
                          const ChartOptionsRec& options) {
    // Returns before the temporary segment is opened, leaving the four outputs as the caller set
    // them.
    if (*length <= 0) return;
    float w = 0, h = 0;
    int32_t d = 0;
    gfx::OpenSegment("temp");
    // The style has to be set in the segment before measuring, since the extents depend on the
    // text attributes in force.
    TextApplyStyle(style, options);
    TextExtentTight(text, *length, &w, &d, &h, l);
    // The text is drawn inside the box's sub-window: the box holds the whole text, or the
    // window would cut its first or last letter and its descenders off.
    float fullWidth = 0, fullHeight = 0;
    int32_t fullDescent = 0;
    TextExtent(text, *length, &fullWidth, &fullDescent, &fullHeight, l);
    w = std::max(w, fullWidth);
    h = std::max(h, fullHeight);
    // The margin comes from the height without the descent: height 240, descent 40 and factor 0.25
    // give 50.
    const double m = (h - d) * marginFactor;
    const double x = *anchorX, y = *anchorY;
    const LabelBox box = LabelBoxAround(alignment, x, y, w, h, d, m);
    const double a = angle * kDegreesToRadians, cs = std::cos(a), sn = std::sin(a);
    Rectangle r{};
    // Corner offsets are turned about the anchor, not about the box's centre. At angle 0, which
    // FrameOpenSegment passes, the sides are simply those of the box.
    r.left = static_cast<float>(x + (box.x0 - x) * cs - (box.y0 - y) * sn);
    r.right = static_cast<float>(x + (box.x1 - x) * cs - (box.y0 - y) * sn);
    r.bottom = static_cast<float>(y + (box.x0 - x) * sn + (box.y0 - y) * cs);
    r.top = static_cast<float>(y + (box.x0 - x) * sn + (box.y1 - y) * cs);
    ClampToWindow(l, r);
    *left = r.left;
    *right = r.right;
    *top = r.top;
    *bottom = r.bottom;
    // Closed before deletion, because the name is looked up from the segment that is open around
    // it.
    gfx::CloseSegment();
    gfx::DeleteSegment("temp");
}

}  // namespace render
