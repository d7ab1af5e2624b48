// Positions, automatic orientation and band height of the bottom labels.
#include "render/label_orientation.h"

#include "render/category_axis_draw.h"
#include "render/layout_hooks.h"
#include "render/layout_measure.h"
#include "render/scale_tick_labels.h"
#include "render/slot_positions_internal.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

constexpr int32_t kBoxMargin = 1;
// The part of the distance between an axis end and its outermost label that the label may use
// before it counts as overhanging: a distance of 500 gives 400.
constexpr float kSlackShare = 0.8f;
// Extra room left at the window's right edge when the plot is pulled in for the last label.
constexpr float kEdgeGap = 500;

// A zeroed work array of the engine pool, released with the scope; null when it would exceed
// 65000 bytes or there is no memory.
template <typename T>
class PoolArray {
public:
    explicit PoolArray(int64_t count) {
        // The limit is tested on the 64-bit count before the byte size is multiplied out. For
        // floats it allows 16250 cells, which is 16249 labels with the one spare cell.
        if (count < 1 || !util::FitsInBlock(count, sizeof(T))) return;
        cells_ = static_cast<T*>(util::MemAlloc(static_cast<size_t>(count) * sizeof(T)));
        for (int64_t i = 0; cells_ && i < count; ++i) cells_[i] = T{};
    }
    ~PoolArray() { util::MemFree(cells_); }
    // A copy would release the same block a second time.
    PoolArray(const PoolArray&) = delete;
    PoolArray& operator=(const PoolArray&) = delete;
    T* get() const { return cells_; }

private:
    T* cells_ = nullptr;
};

// The positions of the count labels (count + 1 cells); false when they cannot be had.
bool FillPositions(const ChartContextRec& c, int32_t count, float* positions, int32_t logFlag, int32_t valuePositions,
                   double a0, double a1) {
    if (!positions || !c.layout || !c.header) return false;
    const ChartType type = c.header->chartType;
    // The placing functions take the count by address, so they get a copy.
    int32_t n = count;
    if (TraitsOf(type).axisLayout == AxisLayout::Interval) {
        // Without the interval data this still succeeds, and the positions keep the zeros of the
        // work array.
        if (!c.typeBlock || !c.histAxis) return true;
        if (c.histAxis->placement != 2) {
            HistPlaceIntervalsEvenly(c.typeBlock->hist, *c.layout, &n, 1, positions);
        } else {
            HistPlaceIntervalsByMidpoints(c.typeBlock->hist, *c.histAxis, *c.layout, &n, 1, positions);
        }
    } else if (logFlag) {
        // The log ticks are placed from the layout as well as from a0 and a1, which is why the
        // measuring below moves the plot edges in the layout for a log scale.
        ScaleLogTickLabels(c.layout, &n, 1, positions, count + 1, a0, a1);
    } else {
        ScaleSlotPositions(&n, 1, valuePositions, positions, type, a0, a1, c.typeBlock);
    }
    return true;
}

// A log scale gets no slack, so half the label's width counts as overhang there.
float Slack(bool log, double distance) { return log ? 0.0f : static_cast<float>(kSlackShare * distance); }

// A label's box at the origin in the orientation.
struct LabelBox {
    float x[4] = {0, 0, 0, 0};
    float y[4] = {0, 0, 0, 0};
    float Width() const { return BoxWidth(x); }
};

}  // namespace

// Fills the positions of all labels to read one, so each call costs a pass over the whole row. On
// a bad index or a failed fill *position is untouched; callers must preset it.
void LabelPosition(const ChartContextRec& c, int32_t index, int32_t count, float* position, int32_t logFlag,
                   int32_t valuePositions, double axisStart, double axisEnd) {
    if (index < 0 || index >= count) return;
    PoolArray<float> positions(static_cast<int64_t>(count) + 1);
    if (!FillPositions(c, count, positions.get(), logFlag, valuePositions, axisStart, axisEnd)) return;
    *position = positions.get()[index];
}

// Answers 1 when no tested labels collide, 5 when only neighbours do, and 3 when labels two apart
// collide as well. If the work arrays cannot be had, *orientation keeps the caller's value, which
// may still be 4.
void LabelChooseOrientation(const ChartContextRec& c, int32_t count, const char* labels, TextStyleRec& style,
                            int32_t* orientation, int32_t logFlag, int32_t valuePositions, double axisStart,
                            double axisEnd) {
    if (count < 1 || !labels || !c.layout || !c.options) {
        *orientation = 1;
        return;
    }
    PoolArray<float> positions(static_cast<int64_t>(count) + 1);
    PoolArray<int16_t> indexes(count);
    // Label indexes are kept in 16 bits, so the highest usable index is 32767.
    if (!positions.get() || !indexes.get() || count > INT16_MAX + 1) return;
    if (!FillPositions(c, count, positions.get(), logFlag, valuePositions, axisStart, axisEnd)) return;
    int32_t k = 0;
    // Blank labels cannot collide and are left out, so neighbours are the nearest labels with
    // text: "A", "", "B", "C" give the indexes 0, 2, 3 and the pair 0, 2 is tested as adjacent.
    for (int32_t i = 0; i < count; ++i)
        if (LabelTrimmedLength(labels, count, static_cast<int16_t>(i)) > 0) indexes.get()[k++] = static_cast<int16_t>(i);
    const int16_t* idx = indexes.get();
    auto overlap = [&](int32_t a, int32_t b) {
        return LabelsOverlap(labels, count, style, positions.get(), idx[a], idx[b], *c.layout, *c.options) != 0;
    };
    if (k <= 1) {
        *orientation = 1;
        return;
    }
    // Two labels have no pair two apart, so 3 cannot result.
    if (k == 2) {
        *orientation = overlap(0, 1) ? 5 : 1;
        return;
    }
    bool adjacent = false, twoApart = false;
    for (int32_t j = 1; j < k; ++j) {
        if (!adjacent) adjacent = overlap(j - 1, j);
        // Pairs two apart are tested only from the first adjacent overlap onwards, which saves
        // measuring while the row is still clear.
        if (adjacent && !twoApart && j >= 2) twoApart = overlap(j - 2, j);
        if (adjacent && twoApart) {
            *orientation = 3;
            return;
        }
    }
    *orientation = adjacent ? 5 : 1;
}

// The answer is 1 whenever nothing can be measured. A row drawn at size 12 for a style of 16 gives
// 0.75; a style without a positive size counts as 16.
float CategoryLabelsDrawnShare(const ChartContextRec& c, int32_t count, const char* labels, const TextStyleRec& style,
                               int32_t orientation, double axisStart, double axisEnd) {
    if (count < 2 || !labels || !c.layout || !c.options) return 1;
    PoolArray<float> positions(static_cast<int64_t>(count) + 1);
    if (!FillPositions(c, count, positions.get(), 0, 0, axisStart, axisEnd)) return 1;
    const int32_t own = style.textSize > 0 ? style.textSize : 16;
    const int32_t drawn =
        CategoryRowDrawnSize(labels, count, positions.get(), orientation, style, *c.layout, *c.options);
    return static_cast<float>(drawn) / own;
}

// Besides its output arguments this changes the style's fitted size, the layout's
// bottomLabelOrient and, on a log scale, plotX0 and plotX1. Callers must expect the layout to be
// altered.
void LayoutMeasureBottomLabels(ChartContextRec& c, int32_t count, const char* labels, TextStyleRec& style,
                               int32_t* orientation, float* bandHeight, int32_t logFlag, int32_t valuePositions,
                               float* left, float* right, double axisStart, double axisEnd, int32_t sideAdjust,
                               float* firstOverhang) {
    *bandHeight = 0;
    if (firstOverhang) *firstOverhang = 0;
    if (!labels || count < 1 || !c.layout || !c.options) return;
    PlotLayoutRec& lay = *c.layout;
    const ChartOptionsRec& opt = *c.options;
    // Measuring starts from the full text size, whatever an earlier fit left in fittedSize.
    style.fittedSize = style.textSize;
    TextApplyStyle(style, opt);
    const bool log = logFlag != 0;
    const double a0 = axisStart, a1 = axisEnd;
    const float x0 = lay.winX0, x1 = lay.winX1;
    auto measure = [&](int32_t index, int32_t o, LabelBox& box) {
        LabelMeasureBox(index, labels, count, style, o, kBoxMargin, box.x, box.y, lay, opt);
    };
    auto position = [&](int32_t index, double lo, double hi) {
        float p = 0;
        LabelPosition(c, index, count, &p, logFlag, valuePositions, lo, hi);
        return p;
    };
    auto choose = [&](int32_t* into, double lo, double hi) {
        LabelChooseOrientation(c, count, labels, style, into, logFlag, valuePositions, lo, hi);
    };
    // The left edge moves by the overhang less the margin it has, since the left texts are added
    // again on the moved edge.
    auto keepFirstInside = [&](const LabelBox& b0, float s0) {
        const float o0 = b0.Width() / 2 - s0;
        // With an overhang of 500 and a margin of 200 the edge goes to x0 + 300.
        if (*left - o0 < x0) *left = x0 + o0 - (*left - x0);
    };

    int32_t o = *orientation;
    // Orientation 4 asks for an automatic choice. The first choice goes into o only, so that
    // *orientation still says 4 below and the choice can be repeated once the edges have moved.
    if (o == 4) {
        choose(&o, a0, a1);
        lay.bottomLabelOrient = static_cast<float>(o);
    }
    LabelBox b0;
    measure(0, o, b0);
    float s0 = Slack(log, position(0, a0, a1) - a0);

    if (sideAdjust) {
        int32_t n = 0;
        // Trailing blank labels take no room, so the right side is judged by the last label with
        // text.
        LabelLastNonBlank(&n, labels, count, count - 1);
        LabelBox bn;
        measure(n, o, bn);
        float sn = Slack(log, a1 - position(n, a0, a1));
        if (*orientation == 4) {
            // The overhang is half the label's width less its slack: a width of 1200 and a slack
            // of 400 give 200.
            const float o0 = b0.Width() / 2 - s0, on = bn.Width() / 2 - sn;
            double tL = *left, tR = *right;
            // In orientation 3 the first label does not push the left edge.
            const bool leftOver = o != 3 && *left - o0 < x0, rightOver = x1 - *right < on;
            if (leftOver) tL = x0 + o0;
            if (rightOver) tR = x1 - on - kEdgeGap;
            if (log) {
                if (leftOver) lay.plotX0 = static_cast<float>(tL);
                if (rightOver) lay.plotX1 = static_cast<float>(tR);
                // On a log scale the trial edges have gone into the layout, and a0 and a1 stay the
                // axis limits passed on.
                tL = a0, tR = a1;
            }
            // Narrower edges bring the labels closer together, so a row that fitted before may now
            // need another orientation. The boxes are measured again because their widths depend
            // on it.
            choose(orientation, tL, tR);
            o = *orientation;
            lay.bottomLabelOrient = static_cast<float>(o);
            measure(0, o, b0);
            measure(n, o, bn);
            s0 = Slack(log, position(0, tL, tR) - tL);
            sn = Slack(log, a1 - position(n, a0, a1));
        }
        // In orientation 3 the whole width counts to the right, otherwise half. With x1 10000,
        // *right 9800 and an overhang of 450, the room of 200 is too small and the edge moves to
        // 9050.
        const float on = (*orientation == 3 ? bn.Width() : bn.Width() / 2) - sn;
        if (x1 - *right < on) *right = x1 - on - kEdgeGap;
        if (*orientation != 3) keepFirstInside(b0, s0);
    } else {
        const float o0 = b0.Width() / 2 - s0;
        // Without side adjustment only the left edge is tried. The choice is repeated just once,
        // and not at all when the first one was already 3.
        if (*orientation == 4 && o != 3 && *left - o0 < x0) {
            double tL = x0 + o0, tR = *right;
            if (log) {
                lay.plotX0 = static_cast<float>(tL);
                tL = a0, tR = a1;
            }
            choose(orientation, tL, tR);
            o = *orientation;
            lay.bottomLabelOrient = static_cast<float>(o);
            measure(0, o, b0);
            s0 = Slack(log, position(0, tL, tR) - tL);
        }
        *orientation = o;
        if (o != 3) keepFirstInside(b0, s0);
    }

    // How far a flat or upright first label reaches left of the plot's left edge (a slanted one
    // leaves the corner and runs down from it).
    if (firstOverhang && o != 3) *firstOverhang = b0.Width() / 2 - s0;
    // The band is measured last, since it must be as high as the widest label's box in the
    // orientation finally settled on.
    const LabelOrientationLook look = LabelOrientationOf(o);
    const TextBox widest = LayoutMeasureWidestLabel(count, labels, style, look.angle, look.alignment, lay, opt);
    *bandHeight = widest.y[1] - widest.y[0];
}

}  // namespace render
