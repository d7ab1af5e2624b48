// The column layout of a pie's labels and the text sizes of the columns.
#include "charts/pie/pie_layout_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/pie_builder_internal.h"
#include "charts/pie/pie_geometry_internal.h"
#include "charts/pie/pie_label_box_internal.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"

namespace charts::pie {

namespace {

// Finds a height for each label in the columns beside a pie. Labels are sorted by angle into
// quadrants, and each quadrant is stacked away from the horizontal line through the centre. While
// the stacks and the pie are taller than the plot, the pie is made smaller and the stacking
// repeated, within fixed limits. Text sizes are fitted before the stacking, since the row height
// depends on them. The result stays in the type block, as the radius, the shrink, the centre and
// the label heights, and PieLayoutLabels picks the layout that does the work.
constexpr int32_t kCycles = 5;
// Passes raise label_shrink at a fixed radius; a new cycle cuts the radius itself and starts again
// from no shrink. At most 5 times 4 stackings are made.
constexpr int32_t kPasses = 4;
// A pass that would shrink the pie by less than this gains too little, so the cycle ends.
constexpr double kLeastShrinkStep = 0.05;
constexpr double kTallColumnFactor = 4;
// The last cycle returns before the cut, so at most four cuts are made: a radius of 1000 goes to
// 750, 562.5, 421.9 and 316.4.
constexpr double kCycleRadiusFactor = 0.75;
constexpr float kExplodedClearance = 100;
constexpr float kRowFactorOutside = 1.08f;
constexpr float kRowFactorSplit = 1.5f;
// label_shrink stays below this, so that the pie keeps a radius.
constexpr double kShrinkLimit = 0.9;
constexpr double kLeastRadiusShare = 0.25;

// The position is the label's place in the drawing order, which also indexes label_y; it is kept
// because sorting by angle loses it.
struct AngleAt {
    int32_t angle;
    int32_t position;
};
using Quadrant = std::vector<AngleAt>;

// Angles run clockwise from the top in degrees, so 0 and 1 are the right side and 2 and 3 the
// left. A boundary belongs to the lower number: 90 gives 0, 91 gives 1 and 270 gives 2.
int32_t QuadrantOf(int32_t a) {
    if (a <= 90) return 0;
    if (a <= 180) return 1;
    if (a <= 270) return 2;
    return 3;
}

// The four quadrant lists, each sorted by angle (equal angles keep their drawing order).
void PieQuadrantList(const PieTypeBlockRec& b, Quadrant* q) {
    for (int32_t i = 0; i < b.draw_list.draw_count; ++i) {
        const int32_t a = PieAngleAt(b, i);
        q[QuadrantOf(a)].push_back({a, i});
    }
    for (int k = 0; k < 4; ++k)
        std::stable_sort(q[k].begin(), q[k].end(), [](const AngleAt& x, const AngleAt& y) { return x.angle < y.angle; });
}

// The first drawing position with the angle, -1 when none.
int32_t PositionOfAngle(const PieTypeBlockRec& b, int32_t a) {
    // Angles are whole degrees, so two narrow slices can share one; the first in drawing order
    // then stands for both.
    for (int32_t i = 0; i < b.geometry.geometry_count; ++i)
        if (b.geometry.label_angles[i] == a) return i;
    return -1;
}

// A position with a negative slice index, or one beyond the explode flags, counts as not exploded.
bool Exploded(const PieTypeBlockRec& b, int32_t position) {
    const int32_t s = PieSliceAt(b, position);
    return s >= 0 && b.explode_flags && s < b.explode_count && b.explode_flags[s] == 1;
}

// The height of the slice's tip: the centre, or for an exploded slice the centre moved along its
// angle. At 60 degrees with r 1000 and an offset of 0.1 the tip lies 50 above the centre, at 120
// degrees 50 below it.
float PieApexY(const PieTypeBlockRec& b, int32_t a, double r) {
    const int32_t i = PositionOfAngle(b, a);
    const float cy = b.geometry.centre_y;
    if (i < 0 || !Exploded(b, i)) return cy;
    return static_cast<float>(cy + std::cos(a * kRadiansPerDegree) * r * b.explode_offset);
}

// The limit that the label after this one keeps to: the edge of an exploded slice, 100 away.
float PieStackLimit(const PieTypeBlockRec& b, int32_t a, bool fromLargest, bool downward) {
    const int32_t i = PositionOfAngle(b, a);
    const float cy = b.geometry.centre_y;
    // The centre height is a limit without effect: stacks above it take a maximum and stacks below
    // it a minimum.
    if (i < 0 || !Exploded(b, i) || !b.geometry.arc_start_y || !b.geometry.arc_end_y) return cy;
    const float edge = fromLargest ? b.geometry.arc_start_y[i] : b.geometry.arc_end_y[i];
    return downward ? edge - kExplodedClearance : edge + kExplodedClearance;
}

// Without an array, or for a position outside it, the height is dropped silently, so callers need
// no check.
void PieSetLabelY(PieTypeBlockRec& b, int32_t i, float y) {
    if (b.geometry.label_y && i >= 0 && i < b.geometry.label_count) b.geometry.label_y[i] = y;
}

// Stacks one quadrant from the start height; answers the height at which the stack ends.
float PieStackColumn(PieTypeBlockRec& b, float F, const Quadrant& q, int32_t quadrant, float s, double r) {
    const bool downward = quadrant == 1 || quadrant == 2;
    // Every quadrant is walked from the label nearest the horizontal line outwards: from the
    // largest angle where that line is at its end (90 or 270), otherwise from the smallest.
    const bool fromLargest = quadrant == 0 || quadrant == 2;
    const int32_t n = static_cast<int32_t>(q.size());
    int32_t previous = 0;
    for (int32_t k = 0; k < n; ++k) {
        const AngleAt& label = q[fromLargest ? n - 1 - k : k];
        const int32_t a = label.angle;
        const float t = static_cast<float>(PieApexY(b, a, r) + r * std::cos(a * kRadiansPerDegree));
        // The first label has no neighbour yet and is held by its own slice's tip; each later one
        // is held by the slice of the label before it.
        const float L = k == 0 ? PieApexY(b, a, r) : PieStackLimit(b, previous, fromLargest, downward);
        float y;
        // The height is the lower edge of the row in both directions, so going down a row is taken
        // off before placing, and going up it is added afterwards. Going up with F 100, s 0,
        // limits of 0 and rim heights 50, 120 and 400, the labels land at 50, 150 and 400, and the
        // stack ends at 500.
        if (downward) {
            y = std::min({s - F, t, L});
            s = y;
        } else {
            y = std::max({s, t, L});
            s = y + F;
        }
        PieSetLabelY(b, label.position, y);
        previous = a;
    }
    return s;
}

// An empty quadrant has a gap of 360 and no last angle to start from.
void PieColumnStarts(const Quadrant* q, double r, float F, float cy, float* right, float* left) {
    auto cosOf = [r](int32_t a) { return static_cast<float>(r * std::cos(a * kRadiansPerDegree)); };
    *right = *left = cy;
    const int32_t gap1 = q[0].empty() ? 360 : 90 - q[0].back().angle;
    const int32_t gap2 = q[1].empty() ? 360 : q[1].front().angle - 90;
    // Both stacks of a side start from the label nearest the horizontal line, so they cannot meet.
    // A lower label adds F, since its stack takes a row off first. With r 1000, F 100 and the
    // nearest label at 95 degrees, the start is 13 above the centre: that label lands at -87 and
    // the upper stack begins at 13. Equal gaps go to the lower label here.
    if (!q[1].empty()) *right = cy + cosOf(q[1].front().angle) + F;
    if (gap1 < gap2 && !q[0].empty()) *right = cy + cosOf(q[0].back().angle);
    const int32_t gap3 = q[2].empty() ? 360 : 270 - q[2].back().angle;
    const int32_t gap4 = q[3].empty() ? 360 : q[3].front().angle - 270;
    // The same for the left side, except that equal gaps go to the upper label.
    if (!q[3].empty()) *left = cy + cosOf(q[3].front().angle);
    if (gap4 < gap3 && !q[2].empty()) *left = cy + cosOf(q[2].back().angle) + F;
}

// Moves the centre and every label height by s (and half a row for layouts other than 1).
void PieShiftCentreAndLabels(PieTypeBlockRec& b, float s, float F) {
    const float d = b.label_layout == kLayoutColumns ? s : s + F / 2;
    b.geometry.centre_y += d;
    for (int32_t i = 0; b.geometry.label_y && i < b.geometry.label_count; ++i) b.geometry.label_y[i] += d;
}

// Measured in the size that label_a_style has now, so the answer falls as PieShrinkGroupToWidth
// lowers the fitted size.
float WidestName(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o) {
    float widest = 0;
    for (int32_t i = 0; i < b.draw_list.draw_count; ++i) {
        PieLabelTextsRec t{};
        PieLabelTexts(b, 1, PieEntryAt(b, i), &t);
        float w = 0, h = 0;
        PieMeasureText(l, o, t.text[kGroupA], t.length[kGroupA], b.label_a_style, &w, &h);
        widest = std::max(widest, w);
    }
    return widest;
}

// Group A lowered a point at a time while its widest name is wider than the column allows;
// status 1 when the next size would be below its smallest size.
void PieShrinkGroupToWidth(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t* status) {
    if (b.label_a_style.fittingMode != 1) return;
    render::TextStyleRec& s = b.label_a_style;
    while (WidestName(b, l, o) > kLabelWidthLimit) {
        // Tested before the step, so the size never goes below the minimum here: from 9 with a
        // minimum of 8 it goes to 8, and if the names are still too wide it stays there with
        // status 1.
        if (s.fittedSize - 1 < b.label_a_min_size) {
            *status = 1;
            return;
        }
        --s.fittedSize;
    }
}

// The widest label text of the shown groups, in their fitted sizes.
float WidestLabel(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t code) {
    float widest = 0;
    for (int32_t i = 0; i < b.draw_list.draw_count; ++i) {
        PieLabelTextsRec t{};
        PieLabelTexts(b, code, PieEntryAt(b, i), &t);
        for (int32_t g : {kGroupA, kGroupC}) {
            if (!PieCodeHasGroup(code, g)) continue;
            float w = 0, h = 0;
            PieMeasureText(l, o, t.text[g], t.length[g], g == kGroupA ? b.label_a_style : b.label_c_style, &w, &h);
            widest = std::max(widest, w);
        }
    }
    return widest;
}

// In a plot narrower than the pie and its two columns, the pie gives way to the columns, so that
// no label is written over a slice; it keeps at least a quarter of its radius.
void LeaveRoomForColumns(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t code) {
    // Half the plot's width, less the widest label and two insets, is what remains for the radius.
    const double room = (l.plotX1 - l.plotX0) / 2.0 - WidestLabel(b, l, o, code) - 2 * kColumnInset;
    // With a radius of 2000, room for 900 gives 900, while room for 300, or a negative room, gives
    // 500.
    if (b.radius > room) b.radius = std::max(room, b.radius * kLeastRadiusShare);
}

}  // namespace

// Leaves either both arrays with a matching count or neither with a count of 0. An empty drawing
// list is a success without arrays, which PieSetLabelY tolerates.
bool PieAllocLabelPositions(PieTypeBlockRec& b) {
    render::PieGeometryRec& g = b.geometry;
    PieFreeCell(g.label_x);
    PieFreeCell(g.label_y);
    g.label_count = 0;
    const int32_t n = b.draw_list.draw_count;
    if (n <= 0) return true;
    g.label_x = PieAllocArray<float>(n, 4);
    g.label_y = PieAllocArray<float>(n, 4);
    if (!g.label_x || !g.label_y) {
        PieFreeCell(g.label_x);
        PieFreeCell(g.label_y);
        return false;
    }
    g.label_count = n;
    return true;
}

void PieFitColumnTextSizes(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t code,
                           int32_t* status) {
    // A size not fitted yet starts from the nominal text size; one fitted earlier is kept and can
    // only go on from there.
    for (render::TextStyleRec* s : {&b.label_a_style, &b.label_b_style, &b.label_c_style})
        if (s->fittedSize <= 0) s->fittedSize = s->textSize;
    const bool a = PieCodeHasGroup(code, kGroupA), c = PieCodeHasGroup(code, kGroupC);
    if (a) PieShrinkGroupToWidth(b, l, o, status);
    if (c && b.value_texts && b.draw_list.visible_count > 0) {
        const float right = kLabelWidthLimit, left = 0;
        render::TextFitLinesToWidth(b.value_texts, b.draw_list.visible_count, kSlotWidth, 1, b.label_c_style, &right,
                                    &left, b.label_c_min_size, o, l);
    }
    if (!(a && c)) return;
    render::TextStyleRec& sa = b.label_a_style;
    render::TextStyleRec& sc = b.label_c_style;
    // Names and values shown together are lowered by the same number of points, so that their
    // proportion stays close. With names going from 12 to 10 and values from 10 to 9, the values
    // follow down to 8. A group that would fall below 1 keeps its own size.
    const int32_t ra = sa.textSize - sa.fittedSize, rc = sc.textSize - sc.fittedSize;
    if (ra < rc && sa.textSize - rc >= 1) sa.fittedSize = sa.textSize - rc;
    if (rc < ra && sc.textSize - ra >= 1) sc.fittedSize = sc.textSize - ra;
}

namespace {

// The notice that labels may overlap, for the split layout, whose columns stay as stacked; the
// column layout refits crowded columns and gives it only where names are left out.
void TallColumnsNotice(const PieTypeBlockRec& b) {
    if (b.label_layout != kLayoutColumns) PieSetWarning(kPieWarningLabelsTooTall);
}

}  // namespace

void PieLayoutColumns(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t* status) {
    // In the split layout only the names stand in columns, so the other groups do not count
    // towards the row height.
    const int32_t code = b.label_layout == kLayoutSplit ? PieLabelGroupsCode(b.show_label_a, 0, 0)
                                                         : PieShownGroupsCode(b);
    if (code == 0) return;
    int32_t sizeStatus = 0;
    PieFitColumnTextSizes(b, l, o, code, &sizeStatus);
    render::PieLabelLayoutRec& f = b.label_layout_rec;
    // The stacking moves the centre and reduces the radius; the crowded fit in finish needs both
    // as they were before that.
    const float centreY = b.geometry.centre_y;
    double roomRadius = b.radius;
    // Each return from here on goes through this, so the fitted sizes are recorded on failure too.
    // They are copied last because the crowded fit may still change them.
    auto finish = [&] {
        if (b.label_layout == kLayoutColumns && !PieColumnsFit(b, l, o, code))
            PieFitCrowdedColumns(b, l, o, code, roomRadius, centreY);
        f.fitted_size_a = b.label_a_style.fittedSize;
        f.fitted_size_b = b.label_b_style.fittedSize;
        f.fitted_size_c = b.label_c_style.fittedSize;
    };
    // The sum is made in 64 bits, so that adding 1 to the slice count cannot overflow before the
    // size is tested.
    if (!util::FitsInBlock(static_cast<int64_t>(b.slice_count) + 1, 8) || !PieAllocLabelPositions(b)) {
        *status = kPieErrorNoMemory;
        return finish();
    }
    if (b.label_layout == kLayoutColumns) LeaveRoomForColumns(b, l, o, code);
    // Taken after the columns got their room and before the cycles cut the radius; finish sees
    // this value because it captures by reference.
    roomRadius = b.radius;
    Quadrant q[4];
    PieQuadrantList(b, q);
    const float available = l.plotY1 - l.plotY0;
    const float rowFactor = b.label_layout == kLayoutOutside || b.label_layout == kLayoutFit ? kRowFactorOutside
                            : b.label_layout == kLayoutSplit                                 ? kRowFactorSplit
                                                                                             : 1.0f;
    for (int32_t cycle = 0; cycle < kCycles; ++cycle) {
        const double R0 = b.radius;
        for (int32_t pass = 0; pass < kPasses; ++pass) {
            render::TextStyleRec styles[3];
            PieCopyLabelStyles(b, styles);
            const float F = PieLabelRowHeight(l, o, code, b, styles) * rowFactor;
            // Counted from the cycle's radius and not from the last r, because label_shrink
            // already holds the sum of the earlier passes.
            const double r = R0 * (1 - b.label_shrink);
            const float cy = b.geometry.centre_y;
            int32_t arcError = 0;
            // PieStackLimit reads these arc ends, so they must match the present r before any
            // quadrant is stacked.
            PieComputeArcEnds(b, r, &arcError);
            float right = cy, left = cy;
            PieColumnStarts(q, r, F, cy, &right, &left);
            const float e1 = PieStackColumn(b, F, q[0], 0, right, r);
            const float e2 = PieStackColumn(b, F, q[1], 1, right, r);
            const float e3 = PieStackColumn(b, F, q[2], 2, left, r);
            const float e4 = PieStackColumn(b, F, q[3], 3, left, r);
            // The pie's own top and bottom count as well, so a few labels near the middle cannot
            // hide a pie taller than the plot.
            const float ymax = std::max({e1, e4, static_cast<float>(cy + r)});
            const float ymin = std::min({e2, e3, static_cast<float>(cy - r)});
            const float used = ymax - ymin;
            // Written as a negation so that a height that is not a number also ends here, before
            // it is used as a divisor.
            if (!(available > 0)) return finish();
            if (used < available) {
                // Evens out the space above and below. In a plot from 0 to 1000 with the content
                // from 100 to 700, the shift is (300 - 100) / 2 = 100, before the half row that
                // some layouts add.
                PieShiftCentreAndLabels(b, ((l.plotY1 - ymax) - (ymin - l.plotY0)) / 2, F);
                return finish();
            }
            if (used == available) {
                if (ymax != l.plotY1 || ymin != l.plotY0) PieShiftCentreAndLabels(b, l.plotY1 - ymax, F);
                return finish();
            }
            // The names are already at their smallest size and still too wide, and the columns are
            // too tall as well, so the caller is told instead of the pie being made smaller.
            if (cycle == 0 && sizeStatus == 1) {
                *status = 1;
                return finish();
            }
            const float hR = static_cast<float>(q[0].size() + q[1].size()) * F;
            const float hL = static_cast<float>(q[2].size() + q[3].size()) * F;
            bool endPasses = false;
            // A smaller pie helps only when the rows by themselves would fit on both sides. With
            // 1200 used of 1000, x is 0.2 and the next pass stacks around 0.8 of the cycle's
            // radius.
            if (hR < available && hL < available) {
                const double x = (used - available) / available;
                b.label_shrink = std::min(b.label_shrink + x, kShrinkLimit);
                endPasses = x < kLeastShrinkStep || b.label_shrink >= kShrinkLimit;
            }
            // Rows of more than four times the plot's height are beyond what a smaller pie can
            // mend, so the remaining passes are spared.
            if (hR > kTallColumnFactor * available || hL > kTallColumnFactor * available) {
                TallColumnsNotice(b);
                return finish();
            }
            if (endPasses) break;
        }
        if (cycle == kCycles - 1) {
            TallColumnsNotice(b);
            return finish();
        }
        // The cut replaces the shrink gathered so far, so the next cycle starts with the full new
        // radius.
        b.radius *= kCycleRadiusFactor;
        b.label_shrink = 0;
        sizeStatus = 0;
    }
    finish();
}

void PieLayoutLabels(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t* status) {
    *status = 0;
    // A layout outside these cases is only reported: no label is placed and the type block stays
    // as it was.
    switch (b.label_layout) {
        case kLayoutColumns: PieLayoutColumns(b, l, o, status); break;
        case kLayoutInside:
        case kLayoutOutside:
        case kLayoutFit: PieLayoutRadial(b, l, o, status); break;
        case kLayoutSplit: PieLayoutBoth(b, l, o, status); break;
        default: *status = kPieReportBadLayout; break;
    }
}

}  // namespace charts::pie
