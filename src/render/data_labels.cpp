// Fitted data labels and their frames.
#include "render/data_labels.h"

#include <cmath>
#include <cstring>

#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/scatter_mapping.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/fixed_field.h"
#include "util/memory.h"

namespace render {

namespace {

// Draws the value labels of bars and the frames around them, each in its own segment.
// DataLabelsFit maps the bars to layout units in WorkArrays and sets the length to 0 where no
// label belongs. In fitting mode FitLabels then lowers the one font size that all labels share.
// The text loop and the frame loop both ask PlaceLabel for the position, so a frame lands on its
// text. The size travels in labelStyle.fittedSize, which must be settled before either loop runs.
constexpr int32_t kCentred = 5;  // "**"

// Label i (1-based) of the block, trailing blanks dropped, as a NUL-terminated text; its length.
struct LabelText {
    char text[kDataLabelWidth + 1];
    int32_t length;
};
// The block is a row of fields of kDataLabelWidth characters without separators, so label 3 starts
// at twice that width. The index must be at least 1.
LabelText LabelAt(const char* block, int32_t i) {
    LabelText label{};
    std::memcpy(label.text, block + static_cast<size_t>(kDataLabelWidth) * (i - 1), kDataLabelWidth);
    label.text[kDataLabelWidth] = '\0';
    // A NUL inside the field ends the text early; trailing blanks are cut from what is left.
    label.length = static_cast<int32_t>(std::strlen(label.text));
    label.length = util::StrTrimmedLength(label.text, label.length, 1, label.length, ' ');
    label.text[label.length] = '\0';
    return label;
}

// The constants of one orientation and chart type.
struct Metrics {
    // True when the bars run along y: categories then lie on x and values on y.
    bool vertical;
    // Space a label gets along the bar.
    float room;      // R
    // Half of the label's extent along the value axis, used to keep it off bar ends and plot
    // edges.
    float half;      // h
    // Bars below this length do not carry their label inside.
    float shortest;  // T
};
Metrics MetricsFor(const ChartHeaderRec& header) {
    const bool vertical = header.orientation == 0;
    const bool range = TraitsOf(header.chartType).ranges == RangeLayout::Bars;
    Metrics m{vertical, vertical ? kLabelRoomVertical : kLabelRoomHorizontal,
              vertical ? kLabelHalfVertical : kLabelHalfHorizontal, 0};
    if (range) {
        m.shortest = vertical ? kLabelShortestRangeVertical : kLabelShortestRangeHorizontal;
    } else {
        m.shortest = vertical ? kLabelShortestVertical : kLabelShortestHorizontal;
    }
    return m;
}

// The four work arrays of one call: category and end positions, widths and lengths, in layout units.
class WorkArrays {
public:
    // False when the count is refused or the pool is exhausted; what was had is released.
    bool Allocate(int32_t n) {
        // The 4 is the size of a float in bytes, here and in the allocation below.
        if (n < 0 || !util::FitsInBlock(n, 4)) return false;
        if (n == 0) return true;
        for (float*& a : arrays_) {
            a = static_cast<float*>(util::MemAlloc(static_cast<size_t>(n) * 4));
            // Arrays obtained before the failure stay in the object, and the destructor releases
            // them.
            if (!a) return false;
        }
        return true;
    }
    // The object owns its arrays, so helpers take it by reference and DataLabelsFit can return
    // early without releasing anything.
    ~WorkArrays() {
        for (float* a : arrays_) util::MemFree(a);
    }
    float* C() { return arrays_[0]; }
    float* E() { return arrays_[1]; }
    float* W() { return arrays_[2]; }
    float* L() { return arrays_[3]; }

private:
    float* arrays_[4] = {nullptr, nullptr, nullptr, nullptr};
};

bool Within(float v, float a, float b) { return v >= a && v <= b; }

// Steps the fitted size down while labels that take part in the fitting do not fit their bars;
// answers the labels whose widths and heights were the greatest (1-based, 1 when none).
void FitLabels(const ChartContextRec& context, int32_t n, const char* texts, WorkArrays& work, const Metrics& m,
               TextStyleRec& style, int32_t* widest, int32_t* tallest) {
    const ChartOptionsRec& options = *context.options;
    const PlotLayoutRec& layout = *context.layout;
    *widest = *tallest = 1;
    float greatestWidth = 0, greatestHeight = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const float length = work.L()[i - 1];
        // A bar without enough room along its length has no say in the common size.
        if (length - kLabelClearance < m.room) continue;
        const float across = work.W()[i - 1] - kLabelClearance;
        const float along = m.room;
        const LabelText label = LabelAt(texts, i);
        float w = 0, t = 0;
        int32_t d = 0;
        // The font is applied again before each measurement because the loops change
        // style.fittedSize.
        auto measure = [&] {
            TextApplyFont(style, options);
            TextExtent(label.text, label.length, &w, &d, &t, layout);
        };
        measure();
        // Text runs horizontally, so its width is limited by the bar's width when bars are
        // vertical and by the room along the bar when they are horizontal. The height limit below
        // is the other way round.
        const float widthLimit = m.vertical ? across : along;
        // The size never goes back up, so a reduction for one label holds for those after it.
        // Falling below the minimum ends the search and leaves fittedSize there, which
        // DataLabelsFit takes as a sign to draw no labels.
        while (w >= widthLimit) {
            --style.fittedSize;
            if (style.fittedSize < kDataLabelMinSize) break;
            measure();
        }
        if (w > greatestWidth) {
            greatestWidth = w;
            *widest = i;
        }
        const float heightLimit = m.vertical ? along : across;
        while (t >= heightLimit) {
            // The width loop may already have passed the minimum; the size is then left as it is.
            if (style.fittedSize < kDataLabelMinSize) break;
            --style.fittedSize;
            if (style.fittedSize < kDataLabelMinSize) break;
            measure();
        }
        if (t > greatestHeight) {
            greatestHeight = t;
            *tallest = i;
        }
    }
}

// The place of label i (1-based) along the value axis, or false when it gets none.
bool PlaceLabel(int32_t i, int32_t n, WorkArrays& work, const Metrics& m, ChartType chartType, float base,
                const PlotLayoutRec& layout, float* x, float* y) {
    const float* C = work.C();
    const float* E = work.E();
    const float length = work.L()[i - 1];
    const float end = E[i - 1];
    const float nearEdge = m.vertical ? layout.plotY0 : layout.plotX0;
    const float farEdge = m.vertical ? layout.plotY1 : layout.plotX1;
    float along = 0;
    if (length < m.shortest) {
        // A bar too short to hold its label has it just beyond its end, inside the plot.
        if (TraitsOf(chartType).ranges == RangeLayout::Bars) return false;
        // The label's centre, on the side away from the base. With a pull-back of 1 and a half of
        // 4, an end at 50 above the base would put it at 55.
        along = end >= base ? end + kLabelPullBack + m.half : end - kLabelPullBack - m.half;
        if (along + m.half > farEdge || along - m.half < nearEdge) return false;
        *x = m.vertical ? C[i - 1] : along;
        *y = m.vertical ? along : C[i - 1];
        return true;
    }
    int32_t partner = 0;
    if (TraitsOf(chartType).ranges == RangeLayout::Bars) {
        // The two ends of a range bar are neighbours with the same category position. For a pair
        // at 1 and 2, label 1 finds C[1] == C[0] and takes 2, while label 2 takes the one before
        // it. A single label has no partner and is placed like an ordinary bar's.
        if (i + 1 <= n && C[i] == C[i - 1]) {
            partner = i + 1;
        } else if (i - 1 >= 1) {
            partner = i - 1;
        }
    }
    if (partner != 0) {
        const float other = E[partner - 1];
        float distance = kLabelPullBack + m.half;
        // Just above the shortest length the gap to the bar end shrinks to a third of the excess:
        // an excess of 3 leaves 1, an excess of 0 leaves none. This keeps the two labels of a
        // short range bar further apart.
        if (length < m.shortest + kRangeLabelShrinkExtra) distance = (length - m.shortest) / 3 + m.half;
        along = end >= other ? end - distance : end + distance;
    } else if (length < 2 * (kLabelPullBack + m.half)) {
        // Too short for the full distance from the end, so the label sits in the middle of the
        // bar. At exactly 2 * (kLabelPullBack + half) both formulas give the same place, so the
        // position does not jump.
        along = end >= base ? end - length / 2 : end + length / 2;
    } else {
        along = end >= base ? end - (kLabelPullBack + m.half) : end + (kLabelPullBack + m.half);
    }
    // Answering false drops the text and its frame together, since both loops test this result.
    if (along + m.half > farEdge) return false;
    *x = m.vertical ? C[i - 1] : along;
    *y = m.vertical ? along : C[i - 1];
    return true;
}

}  // namespace

// Codes 1 to 3 start the box at x, 4 to 6 centre it and 7 to 9 end it there. For c = 5, x = 10, y
// = 20, w = 8, h = 4, d = 0 and m = 1 the box is 5 to 15 by 17 to 23.
LabelBox LabelBoxAround(int32_t c, double x, double y, double w, double h, double d, double m) {
    LabelBox box{};
    if (c <= 3) {
        box.x0 = x - m;
        box.x1 = x + w + m;
    } else if (c <= 6) {
        box.x0 = x - w / 2 - m;
        box.x1 = x + w / 2 + m;
    } else {
        box.x0 = x - w - m;
        box.x1 = x + m;
    }
    // The remainder picks the vertical position: 1 puts the box from y upwards, 2 centres it and 0
    // puts it below y. In each case d moves the lower edge alone.
    switch (c % 3) {
    case 1:
        box.y0 = y + d - m;
        box.y1 = y + h + m;
        break;
    case 2:
        box.y0 = y - h / 2 + d - m;
        box.y1 = y + h / 2 + m;
        break;
    default:
        box.y0 = y - h + d - m;
        box.y1 = y + m;
        break;
    }
    return box;
}

void DataLabelBox(const char* text, const int32_t* length, const float* x, const float* y, int32_t alignment,
                  double angle, TextStyleRec& style, const StyleItemRec& frameStyle, int32_t order,
                  const PlotLayoutRec& layout, double marginFactor, const ChartOptionsRec& options) {
    if (*length <= 0) return;
    // Has to precede TextExtent, so that the text is measured in the style it is drawn with.
    TextApplyStyle(style, options);
    float w = 0, t = 0;
    int32_t d = 0;
    TextExtent(text, *length, &w, &d, &t, layout);
    const double m = (t - d) * marginFactor;
    const LabelBox box = LabelBoxAround(alignment, *x, *y, w, t, d, m);
    // Degrees to radians. The corners turn about the anchor point, not about the middle of the
    // box: at 90 degrees an offset of (3, 1) becomes about (-1, 3).
    const double a = angle / 180 * 3.14159, cs = std::cos(a), sn = std::sin(a);
    // Listed in order around the box, so that the polygon's sides do not cross.
    const double corners[4][2] = {{box.x0, box.y0}, {box.x0, box.y1}, {box.x1, box.y1}, {box.x1, box.y0}};
    GeoPoint points[4];
    for (int k = 0; k < 4; ++k) {
        const double dx = corners[k][0] - *x, dy = corners[k][1] - *y;
        points[k] = GeoPoint{static_cast<float>(*x + dx * cs - dy * sn), static_cast<float>(*y + dx * sn + dy * cs), 0};
    }
    // Applied after the measuring, which set the text style, and right before the polygon that
    // needs it.
    StyleApply(frameStyle);
    GeoInsertPolygon(4, points, order);
}

void DataLabelsFit(ChartContextRec& context, const int32_t* count, const char* labelTexts,
                   const float* categoryCoords, const float* endCoords, const float* barWidths,
                   const float* barValues, TextStyleRec& labelStyle, const StyleItemRec& frameStyle,
                   int32_t* labelKey, int32_t* frameKey, const int32_t* labelsShown, const int32_t* framesShown,
                   const int32_t* uniformFrames, double base) {
    ChartHeaderRec& header = *context.header;
    const PlotLayoutRec& l = *context.layout;
    const ChartOptionsRec& options = *context.options;
    // Each call starts again from the nominal size, so an earlier reduction is not carried over.
    labelStyle.fittedSize = labelStyle.textSize;

    const int32_t n = *count;
    WorkArrays work;
    // Leaves before any segment is deleted, so the previous labels and frames stay as they were. A
    // count of 0 is no failure.
    if (!work.Allocate(n)) {
        header.errorCode = 9;
        return;
    }
    const Metrics m = MetricsFor(header);
    const int32_t keepAll = 0;
    int32_t kept = 0;
    float kc = 0, kv = 0, base2 = 0;
    if (m.vertical) {
        ScatterMapPointsToPlot(&n, categoryCoords, endCoords, work.C(), work.E(), &l.dataX0, &l.dataX1, &l.dataY0,
                               &l.dataY1, &l.plotX0, &l.plotX1, &l.plotY0, &l.plotY1, &keepAll, &kept);
        kc = PlotScaleFactor(l.dataX0, l.dataX1, l.plotX0, l.plotX1);
        kv = PlotScaleFactor(l.dataY0, l.dataY1, l.plotY0, l.plotY1);
        // The base value in layout units, comparable with the mapped ends: plotY0 = 10, dataY0 =
        // 0, kv = 2 and base = 5 give 20.
        base2 = static_cast<float>(l.plotY0 + (base - l.dataY0) * kv);
    } else {
        // Inputs and outputs are both swapped for horizontal bars, so C holds category positions
        // and E value ends in either orientation.
        ScatterMapPointsToPlot(&n, endCoords, categoryCoords, work.E(), work.C(), &l.dataX0, &l.dataX1, &l.dataY0,
                               &l.dataY1, &l.plotX0, &l.plotX1, &l.plotY0, &l.plotY1, &keepAll, &kept);
        kc = PlotScaleFactor(l.dataY0, l.dataY1, l.plotY0, l.plotY1);
        kv = PlotScaleFactor(l.dataX0, l.dataX1, l.plotX0, l.plotX1);
        base2 = static_cast<float>(l.plotX0 + (base - l.dataX0) * kv);
    }
    // Combines mapped point i with width and value i, so the mapping must keep the points in their
    // input order and leave none out.
    for (int32_t i = 0; i < n; ++i) {
        work.W()[i] = std::fabs(barWidths[i]) * kc;
        work.L()[i] = std::fabs(barValues[i]) * kv;
        // The end is moved back towards the base before the test, so a bar that passes the plot
        // edge by less than the pull-back still counts as visible.
        const float e = barValues[i] > 0 ? work.E()[i] - kLabelPullBack : work.E()[i] + kLabelPullBack;
        const bool visible = m.vertical ? Within(work.C()[i], l.plotX0, l.plotX1) && Within(e, l.plotY0, l.plotY1)
                                        : Within(work.C()[i], l.plotY0, l.plotY1) && Within(e, l.plotX0, l.plotX1);
        // Length 0 is the mark for no label, which both drawing loops test.
        if (!visible || barValues[i] == 0) work.L()[i] = 0;
    }

    const bool fitting = labelStyle.fittingMode == 1;
    int32_t widest = 1, tallest = 1;
    if (fitting) FitLabels(context, n, labelTexts, work, m, labelStyle, &widest, &tallest);
    // One decision for the whole set: if the common size is below the minimum, no label or frame
    // is drawn.
    const bool drawn = labelStyle.fittedSize >= kDataLabelMinSize;

    // Done before the switches are looked at, so labels that have been turned off disappear as
    // well.
    SegDeleteByKey(labelKey);
    if (*labelsShown != 0 && drawn) {
        SegCreateChild(labelKey);
        gfx::OpenSegmentByKey(*labelKey);
        TextApplyStyle(labelStyle, options);
        for (int32_t i = 1; i <= n; ++i) {
            float x = 0, y = 0;
            if (work.L()[i - 1] == 0 || !PlaceLabel(i, n, work, m, header.chartType, base2, l, &x, &y)) continue;
            // PlaceLabel answers the centre of the label, which is why text and frame both use the
            // centred alignment.
            TextSetAlignment(kCentred);
            const LabelText label = LabelAt(labelTexts, i);
            TextInsertTransformed(l, x, y, 0, label.text, 0, kDataLabelOrder);
        }
        gfx::CloseSegment();
    }

    SegDeleteByKey(frameKey);
    if (*framesShown != 0 && *labelsShown != 0 && drawn) {
        SegCreateChild(frameKey);
        gfx::OpenSegmentByKey(*frameKey);
        StyleApply(frameStyle);
        // Outside fitting mode widest and tallest are still 1 and say nothing about the labels, so
        // frames then follow their own texts.
        const bool uniform = fitting && *uniformFrames == 1;
        for (int32_t i = 1; i <= n; ++i) {
            float x = 0, y = 0;
            if (work.L()[i - 1] == 0 || !PlaceLabel(i, n, work, m, header.chartType, base2, l, &x, &y)) continue;
            // With uniform frames one label's text gives the size of all of them, while the
            // position still comes from label i.
            const int32_t framed = uniform ? (m.vertical ? widest : tallest) : i;
            const LabelText label = LabelAt(labelTexts, framed);
            DataLabelBox(label.text, &label.length, &x, &y, kCentred, 0, labelStyle, frameStyle,
                         kDataLabelFrameOrder, l, kDataLabelFrameMargin, options);
        }
        gfx::CloseSegment();
    }
}

}  // namespace render
