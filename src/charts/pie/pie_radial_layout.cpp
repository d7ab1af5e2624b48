// The radial label layouts of a pie: labels inside their slices, outside them, inside when they
// fit, and the split layout with names outside and values inside.
#include <algorithm>
#include <cmath>

#include "charts/pie/pie_builder_internal.h"
#include "charts/pie/pie_geometry_internal.h"
#include "charts/pie/pie_label_box_internal.h"
#include "charts/pie/pie_layout_internal.h"

namespace charts::pie {

namespace {

// Finds label anchors and leaves them in the block's shared label_x and label_y arrays, so a later
// layout overwrites an earlier one. The radial pass computes the arc ends for its radius, places
// each label inside or outside, and repeats with a smaller pie while the whole is too tall;
// overlapping outside labels make it take heights and text sizes from the column layout instead.
// The split layout runs the radial and the inside pass in turn and saves each result in its own
// arrays. Angles are whole degrees, 0 at the top and growing clockwise, and y grows upward.
constexpr double kRadialCut = 0.93;
constexpr float kOutsideGap = 125;
constexpr float kCircleClearance = 10;
// Applied after each pass that is too tall, so the fifth pass works with 0.86 to the fourth power,
// about 0.55 of the first radius.
constexpr double kAttemptRadiusFactor = 0.86;
constexpr int32_t kAttempts = 5;
constexpr int32_t kFallbackAttempt = 3;
constexpr int32_t kPushRounds = 8;  // a push normally clears the circle at once

// Side-and-size bands of the distance table: the entries for p = 1..10 and for p / 10 = 1..10.
constexpr float kSidesSmall[10] = {0.75f, 0.75f, 0.75f, 0.75f, 0.72f, 0.72f, 0.72f, 0.69f, 0.69f, 0.69f};
constexpr float kSidesLarge[10] = {0.66f, 0.63f, 0.60f, 0.58f, 0.55f, 0.54f, 0.52f, 0.50f, 0.50f, 0.50f};
constexpr float kEndsSmall[10] = {0.80f, 0.80f, 0.80f, 0.80f, 0.77f, 0.77f, 0.77f, 0.74f, 0.74f, 0.74f};
constexpr float kEndsLarge[10] = {0.69f, 0.66f, 0.63f, 0.61f, 0.58f, 0.57f, 0.55f, 0.53f, 0.53f, 0.53f};

// The turn of the label angle by band (rows 31-39 .. 141-149) and share class.
struct TurnRow {
    // Both limits are inclusive and are compared with the angle folded onto the right half; turn
    // is indexed by ShareClass.
    int32_t low, high;
    int32_t turn[5];
};
constexpr TurnRow kTurns[] = {
    {31, 39, {2, 2, 2, 2, 0}},      {40, 49, {1, 2, 2, 3, 3}},      {50, 59, {1, 2, 3, 4, 4}},
    {60, 85, {2, 3, 4, 5, 5}},      {86, 94, {0, 0, 0, 0, 0}},      {95, 120, {-2, -3, -4, -5, -5}},
    {121, 130, {-1, -2, -3, -4, -4}}, {131, 140, {-1, -2, -2, -3, -3}}, {141, 149, {0, -1, -1, -2, -2}},
};

// Shares below 0.05 never get here from PieAdjustLabelAngle, so class 0 stands for 0.05 up to
// 0.09. Class 3 is met only by a share equal to the float 0.15.
int32_t ShareClass(float v) {
    if (v < 0.09f) return 0;
    if (v < 0.12f) return 1;
    if (v < 0.15f) return 2;
    if (v == 0.15f) return 3;
    return 4;
}

// The inside anchor of drawing position i at radius r.
void InsideAnchor(const PieTypeBlockRec& b, int32_t i, double r, float* x, float* y) {
    float x0 = 0, y0 = 0;
    // Measuring from the slice's own apex instead of the pie centre keeps the label with a slice
    // that is moved out.
    PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
    const int32_t a = PieAngleAt(b, i);
    const float v = PieShareAt(b, i);
    // The distance is looked up with the unturned angle; only the direction below uses the turned
    // one.
    const double f = PieLabelDistance(a, v);
    const double turned = PieAdjustLabelAngle(a, v) * kRadiansPerDegree;
    *x = static_cast<float>(x0 + f * r * std::sin(turned));
    *y = static_cast<float>(y0 + f * r * std::cos(turned));
}

// A push is horizontal, so top and bottom stay valid for the overlap test, while the corners must
// follow for the next circle test.
void ShiftBox(PieBoxRec* box, float dx) {
    box->left += dx;
    box->right += dx;
    for (float& x : box->cornerX) x += dx;
}

// One attempt's bookkeeping.
struct AttemptRec {
    // Starts as the circle's own extent and is widened by outside labels only.
    float top, bottom;       // vertical extent of pie and labels
    bool overlap;
    int32_t outsideCount;
    // The box of the last label placed outside; labels placed inside leave it alone.
    PieBoxRec previous;
};

// Places the label of drawing position i outside the circle.
void PlaceOutside(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t i, int32_t code,
                  double r, bool fallback, AttemptRec& at) {
    const int32_t a = PieAngleAt(b, i);
    float x0 = 0, y0 = 0;
    PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
    const double rad = a * kRadiansPerDegree;
    float x = static_cast<float>(x0 + kOutsideFactor * r * std::sin(rad));
    float y = static_cast<float>(y0 + kOutsideFactor * r * std::cos(rad));
    // The column layout has already spread the heights, so the fallback pass keeps its y and works
    // out only x.
    if (fallback && b.geometry.label_y) y = b.geometry.label_y[i];
    const float edge = static_cast<float>(x0 + r * std::sin(rad));
    const bool right = a <= 180;
    // On a small pie the proportional distance falls below the fixed gap, so the larger of the two
    // wins on the right and, mirrored, on the left.
    x = right ? std::max(x, edge + kOutsideGap) : std::min(x, edge - kOutsideGap);
    render::TextStyleRec styles[3];
    PieCopyLabelStyles(b, styles);
    // The box must be measured with the text sizes the column layout settled on, or the circle
    // test would use the wrong corners.
    if (fallback) {
        const render::PieLabelLayoutRec& f = b.label_layout_rec;
        styles[kGroupA].fittedSize = f.fitted_size_a;
        styles[kGroupB].fittedSize = f.fitted_size_b;
        styles[kGroupC].fittedSize = f.fitted_size_c;
    }
    PieLabelTextsRec t{};
    PieLabelTexts(b, code, PieEntryAt(b, i), &t);
    const int32_t align = right ? kAlignLeftMiddle : kAlignRightMiddle;
    PieBoxRec box{};
    PieLabelBoxForGroups(l, o, code, t, styles, align, x, y, 0, &box);
    // The new anchor is derived from the circle, not from the box corner, so a box reaching inward
    // past its anchor can need another round.
    for (int32_t round = 0; round < kPushRounds; ++round) {
        float moved = x;
        if (!PiePushOutOfCircle(a, r, box.cornerX, box.cornerY, &moved, x0, y0)) break;
        ShiftBox(&box, moved - x);
        x = moved;
    }
    ++at.outsideCount;
    // The first outside label has nothing to be compared with, and one overlap settles the whole
    // attempt.
    if (at.outsideCount > 1 && !at.overlap)
        at.overlap = PieLabelsOverlap(a, box.top, box.bottom, at.previous.top, at.previous.bottom) != 0;
    at.previous = box;
    at.top = std::max(at.top, box.top);
    at.bottom = std::min(at.bottom, box.bottom);
    b.geometry.label_x[i] = x;
    if (!fallback) b.geometry.label_y[i] = y;
}

// Tests the box centred on the inside anchor. The angles and radius must be those of the last
// PieComputeArcEnds call, because the outline mixes stored arc ends with points computed from rho.
bool PieLabelFitsInSlice(const PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t i,
                 int32_t code, float x, float y, render::TextStyleRec* styles, double rho) {
    PieLabelTextsRec t{};
    PieLabelTexts(b, code, PieEntryAt(b, i), &t);
    PieBoxRec box{};
    PieLabelBoxForGroups(l, o, code, t, styles, kAlignCentre, x, y, 0, &box);
    float ox[5], oy[5];
    PieSliceOutline(b, i, ox, oy, rho);
    return PieCornersOnOneSide(ox, oy, 5, box.cornerX, box.cornerY, 4) == 1;
}

// Centres pie and labels in the plot height.
void CentreVertically(PieTypeBlockRec& b, const PlotLayoutRec& l, float top, float bottom) {
    // With a plot from 0 to 1000 and content from 300 to 900, the gaps are 100 above and 300
    // below, so d is -100 and the content ends at 200 to 800. Content taller than the plot is not
    // moved.
    const float H = top - bottom, A = l.plotY1 - l.plotY0;
    float d = 0;
    if (H == A && l.plotY1 != top) d = l.plotY1 - top;
    if (H < A) d = ((l.plotY1 - top) - (bottom - l.plotY0)) / 2;
    b.geometry.centre_y += d;
    for (int32_t i = 0; b.geometry.label_y && i < b.geometry.label_count; ++i) b.geometry.label_y[i] += d;
}

}  // namespace

// Turns labels of larger slices a few degrees towards 90 or 270, the horizontal. Example: 70
// degrees with a share of 0.2 is row 60-85, class 4, giving 75; 250 folds to 70 and gives 255.
int32_t PieAdjustLabelAngle(int32_t a, float v) {
    if (v < 0.05f || a <= 30 || (a >= 150 && a <= 210) || a >= 330) return a;
    if (v > 0.15f) {
        if (a >= 86 && a <= 94) return 90;
        if (a >= 266 && a <= 274) return 270;
    }
    const int32_t band = a > 180 ? a - 180 : a;
    for (const TurnRow& row : kTurns)
        if (band >= row.low && band <= row.high) return a + row.turn[ShareClass(v)];
    // The rows cover 31 to 149 without a gap, so every angle that passed the first test has
    // already returned.
    return a;
}

float PieLabelDistance(int32_t a, float v) {
    // Truncated to whole percent. A share of 0.25 gives p = 25, then p / 10 = 2 and index 1: 0.63
    // at the sides, 0.66 near top and bottom. Shares under one percent clamp to the first entry.
    const int32_t p = static_cast<int32_t>(v * 100.0f);
    const bool side = (a >= 35 && a <= 145) || (a >= 215 && a <= 325);
    if (p > 10) {
        const int32_t k = std::clamp(p / 10, 1, 10) - 1;
        return side ? kSidesLarge[k] : kEndsLarge[k];
    }
    const int32_t k = std::clamp(p, 1, 10) - 1;
    return side ? kSidesSmall[k] : kEndsSmall[k];
}

// Returns 0 as soon as the line through an edge separates two successive corners. A result of 1
// says only that no edge line divides the box; it does not by itself place the box inside the
// outline.
int32_t PieCornersOnOneSide(const float* ox, const float* oy, int32_t n, const float* cx, const float* cy,
                            int32_t corners) {
    for (int32_t e = 0; e + 1 < n; ++e) {
        const double x1 = ox[e], y1 = oy[e], x2 = ox[e + 1], y2 = oy[e + 1];
        auto sign = [&](int32_t k) {
            double s;
            // A vertical edge has no slope, so the side is taken from x alone. Two coinciding
            // points also end up here.
            if (std::fabs(x2 - x1) <= 1e-06) {
                s = cx[k] - x1;
            } else {
                const double d = (y2 - y1) / (x2 - x1);
                // The height of the line at the corner's x, less the corner's y. For the edge
                // (0,0)-(10,10), corner (2,5) gives -3 and corner (5,2) gives 3, so the line
                // separates them.
                s = d * cx[k] - cy[k] - d * x1 + y1;
            }
            return s > 0 ? 1 : (s < 0 ? -1 : 0);
        };
        // A corner exactly on the line has sign 0 and makes no product negative, so touching an
        // edge is allowed.
        for (int32_t k = 0; k + 1 < corners; ++k)
            if (sign(k) * sign(k + 1) < 0) return 0;
    }
    return 1;
}

// Gives five points: apex, arc end, arc point at the label angle, arc start, and the apex again to
// close the outline. The arc is thus replaced by two chords.
void PieSliceOutline(const PieTypeBlockRec& b, int32_t i, float* x, float* y, double rho) {
    const render::PieGeometryRec& g = b.geometry;
    float x0 = 0, y0 = 0;
    PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, rho);
    // Without stored arc ends for this position, points 1 and 3 fall back to the apex.
    const bool arcs = g.arc_end_x && g.arc_start_x && i >= 0 && i < std::min(b.draw_list.draw_count, g.geometry_count);
    const double a = PieAngleAt(b, i) * kRadiansPerDegree;
    x[0] = x[4] = x0;
    y[0] = y[4] = y0;
    x[1] = arcs ? g.arc_end_x[i] : x0;
    y[1] = arcs ? g.arc_end_y[i] : y0;
    x[2] = static_cast<float>(x0 + rho * std::sin(a));
    y[2] = static_cast<float>(y0 + rho * std::cos(a));
    x[3] = arcs ? g.arc_start_x[i] : x0;
    y[3] = arcs ? g.arc_start_y[i] : y0;
}

bool PiePushOutOfCircle(int32_t a, double r, const float* cx, const float* cy, float* anchorX, float x0, float y0) {
    // A single corner is tested, picked by the quadrant of the label angle.
    const int32_t k = a < 90 ? 0 : a <= 180 ? 1 : a < 270 ? 2 : 3;
    const double dx = cx[k] - x0, dy = cy[k] - y0;
    if (dx * dx + dy * dy > r * r + kCircleClearance) return false;
    // Half the circle's width at the corner's height. With r = 1000 and dy = 600 it is 800, so a
    // right-hand anchor goes to x0 + 810. The max keeps the root defined when the corner lies just
    // above or below the circle but within the clearance.
    const double reach = std::sqrt(std::max(0.0, r * r - dy * dy));
    *anchorX = static_cast<float>(a <= 180 ? x0 + reach + kCircleClearance : x0 - reach - kCircleClearance);
    return true;
}

// Relies on labels coming in clockwise order: down the right side the previous label is above, up
// the left side it is below.
int32_t PieLabelsOverlap(int32_t a, float top, float bottom, float previousTop, float previousBottom) {
    if (a <= 180) return top > previousBottom ? 1 : 0;
    return bottom < previousTop ? 1 : 0;
}

// Expects *status to be 0 on entry, since any other value after the column layout ends the work.
// The split layout places only group A here.
void PieLayoutRadial(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t* status) {
    const int32_t code = b.label_layout == kLayoutSplit ? PieLabelGroupsCode(b.show_label_a, 0, 0)
                                                         : PieShownGroupsCode(b);
    if (code == 0) return;
    if (!PieAllocLabelPositions(b)) {
        *status = kPieErrorNoMemory;
        return;
    }
    bool fallback = false, success = false;
    AttemptRec at{};
    for (int32_t attempt = 0; attempt < kAttempts; ++attempt) {
        // Recomputed in each pass because b.radius may have changed since the last one.
        const double r = b.radius * (1 - b.label_shrink) * kRadialCut;
        int32_t arcError = 0;
        PieComputeArcEnds(b, r, &arcError);
        const float cy = b.geometry.centre_y;
        at = AttemptRec{static_cast<float>(cy + r), static_cast<float>(cy - r), false, 0, {}};
        for (int32_t i = 0; i < b.geometry.label_count; ++i) {
            float x = 0, y = 0;
            InsideAnchor(b, i, r, &x, &y);
            bool outside = b.label_layout == kLayoutOutside || b.label_layout == kLayoutSplit;
            if (b.label_layout == kLayoutFit) {
                render::TextStyleRec styles[3];
                PieCopyLabelStyles(b, styles);
                outside = !PieLabelFitsInSlice(b, l, o, i, code, x, y, styles, r);
            }
            if (outside) {
                PlaceOutside(b, l, o, i, code, r, fallback, at);
                continue;
            }
            b.geometry.label_x[i] = x;
            b.geometry.label_y[i] = y;
        }
        const bool fits = at.top - at.bottom <= l.plotY1 - l.plotY0;
        if (!at.overlap && fits) {
            success = true;
            break;
        }
        // The fallback pass is accepted as it stands, whether or not it fits.
        if (fallback) break;
        if (at.overlap) {
            // The loop's increment makes this attempt 3, so one more pass is certain even when the
            // overlap shows up in the last attempt.
            attempt = kFallbackAttempt - 1;
            PieLayoutColumns(b, l, o, status);
            if (*status != 0) return;
            fallback = true;
            continue;
        }
        // Cuts the block's own radius, so the smaller pie remains after the call.
        b.radius *= kAttemptRadiusFactor;
    }
    if (!success && !fallback) PieSetWarning(kPieWarningLabelsTooTall);
    // After the fallback the heights belong to the column layout and are not shifted.
    if (!fallback) CentreVertically(b, l, at.top, at.bottom);
}

void PieLayoutInside(PieTypeBlockRec& b, const PlotLayoutRec& /*layout*/, const ChartOptionsRec& /*options*/,
                     int32_t* /*status*/) {
    if (PieShownGroupsCode(b) == 0) return;
    if (!PieAllocLabelPositions(b)) return;
    // Uses the radius without kRadialCut, so the arc ends have to be computed again even after a
    // radial pass.
    const double r = b.radius * (1 - b.label_shrink);
    int32_t arcError = 0;
    PieComputeArcEnds(b, r, &arcError);
    for (int32_t i = 0; i < b.geometry.label_count; ++i)
        InsideAnchor(b, i, r, &b.geometry.label_x[i], &b.geometry.label_y[i]);
}

// The radial pass must run first: it may shrink the radius and move the centre, and the inside
// anchors have to follow the final pie.
void PieLayoutBoth(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t* status) {
    render::PieLabelLayoutRec& f = b.label_layout_rec;
    float** arrays[] = {&f.inner_x, &f.inner_y, &f.outer_x, &f.outer_y};
    for (float** cell : arrays) PieFreeCell(*cell);
    f.position_count = 0;
    const int32_t n = b.draw_list.draw_count;
    if (n <= 0) return;
    for (float** cell : arrays) {
        *cell = PieAllocArray<float>(n, 4);
        if (*cell) continue;
        for (float** other : arrays) PieFreeCell(*other);
        *status = kPieErrorNoMemory;
        return;
    }
    // Set only once all four arrays exist, so a count above 0 guarantees them.
    f.position_count = n;
    PieLayoutRadial(b, l, o, status);
    if (*status != 0) return;
    const render::PieGeometryRec& g = b.geometry;
    // Saved now because the inside pass writes over the same label_x and label_y.
    for (int32_t i = 0; i < n && i < g.label_count; ++i) {
        f.outer_x[i] = g.label_x[i];
        f.outer_y[i] = g.label_y[i];
    }
    PieLayoutInside(b, l, o, status);
    for (int32_t i = 0; i < n && i < g.label_count; ++i) {
        f.inner_x[i] = g.label_x[i];
        f.inner_y[i] = g.label_y[i];
    }
}

}  // namespace charts::pie
