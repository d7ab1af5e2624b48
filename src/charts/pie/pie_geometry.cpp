// Label angles, centre, radius, apexes, arc ends, wedges and the exploded width fit of a pie.
#include "charts/pie/pie_geometry_internal.h"

#include <initializer_list>
#include <algorithm>
#include <cmath>

#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::pie {

namespace {

// Turns the shares of a pie into angles, points and wedge polygons. A drawing position leads
// through draw_order to a visible entry, which indexes the shares, and through visible_slices to a
// slice, which indexes the styles, keys and explode flags. PieComputeLabelAngles has to run before
// anything that uses PieSliceApex, since an exploded slice moves along its label angle.
// PieComputeCentreRadius sets the centre and clears label_shrink, which PieFitExplodedWidth may
// then raise. The caller passes the final radius to PieComputeArcEnds and PieDrawWedges.
constexpr int32_t kLongBytes = 4;
constexpr float kOneDegreeShare = 0.0027777778f;
constexpr double kNominalRadius = 2900;
constexpr double kExplodedRadiusCut = 0.1;
constexpr int32_t kFitRounds = 200;

int32_t StartDegrees(const PieTypeBlockRec& b) { return b.start_hour == 12 ? 0 : b.start_hour * 30; }

// The pie radius R: half the smaller side of the plot, reduced when a slice is exploded.
double BaseRadius(const PieTypeBlockRec& b, const PlotLayoutRec& l) {
    const double half = std::min(l.plotX1 - l.plotX0, l.plotY1 - l.plotY0) / 2.0;
    if (!(half > 0)) return 0;
    // The offset is a share of the radius, so room is kept for the moved slices. In a plot of 6000
    // by 4000 with explode_offset 0.1, half is 2000 and the radius 1600; a slice moved by 160 then
    // reaches 1760.
    return PieHasExplodedSlice(b) ? half * (1 - b.explode_offset - kExplodedRadiusCut) : half;
}

}  // namespace

int32_t PieEntryAt(const PieTypeBlockRec& b, int32_t i) {
    const render::PieDrawListRec& d = b.draw_list;
    if (!d.draw_order || i < 0 || i >= d.draw_count) return -1;
    const int32_t e = d.draw_order[i];
    return e >= 0 && e < d.visible_count ? e : -1;
}

int32_t PieSliceAt(const PieTypeBlockRec& b, int32_t i) {
    const int32_t e = PieEntryAt(b, i);
    if (e < 0 || !b.draw_list.visible_slices) return -1;
    const int32_t s = b.draw_list.visible_slices[e];
    // An index equal to slice_count passes, so callers compare the result with the size of their
    // own array before using it.
    return s >= 0 && s <= b.slice_count ? s : -1;
}

float PieShareAt(const PieTypeBlockRec& b, int32_t i) {
    const int32_t e = PieEntryAt(b, i);
    if (e < 0 || !b.slice_shares || e >= b.share_count) return 0;
    // Shares are stored per visible entry, not per slice, so the entry is the index here.
    return b.slice_shares[e];
}

int32_t PieAngleAt(const PieTypeBlockRec& b, int32_t i) {
    const render::PieGeometryRec& g = b.geometry;
    return g.label_angles && i >= 0 && i < g.geometry_count ? g.label_angles[i] : 0;
}

int32_t PieLabelGroupsCode(int32_t a, int32_t b, int32_t c) {
    const bool x = a != 0, y = b != 0, z = c != 0;
    if (x && y && z) return 7;
    if (y && z) return 6;
    if (x && z) return 5;
    if (x && y) return 4;
    if (z) return 3;
    if (y) return 2;
    return x ? 1 : 0;
}

int32_t PieShownGroupsCode(const PieTypeBlockRec& b) {
    return PieLabelGroupsCode(b.show_label_a, b.show_label_b, b.labels_shown);
}

// Goes through the visible entries because the flags are stored per slice; a hidden exploded slice
// does not make the pie smaller.
int32_t PieHasExplodedSlice(const PieTypeBlockRec& b) {
    if (!b.explode_flags || !b.draw_list.visible_slices) return 0;
    for (int32_t e = 0; e < b.draw_list.visible_count; ++e) {
        const int32_t s = b.draw_list.visible_slices[e];
        if (s >= 0 && s < b.explode_count && b.explode_flags[s] == 1) return 1;
    }
    return 0;
}

void PieSliceApex(const PieTypeBlockRec& b, float* x, float* y, int32_t i, float k, double r) {
    *x = b.geometry.centre_x;
    *y = b.geometry.centre_y;
    const int32_t s = PieSliceAt(b, i);
    if (s < 0 || !b.explode_flags || s >= b.explode_count || b.explode_flags[s] != 1) return;
    // With r 1600, offset 0.1 and a label angle of 90 the apex moves 160 to the right and stays at
    // its height.
    const double a = PieAngleAt(b, i) * k;
    *x = static_cast<float>(*x + std::sin(a) * r * b.explode_offset);
    *y = static_cast<float>(*y + std::cos(a) * r * b.explode_offset);
}

void PieComputeLabelAngles(PieTypeBlockRec& b, render::ChartHeaderRec& h, int32_t* collisions) {
    render::PieGeometryRec& g = b.geometry;
    *collisions = 0;
    PieFreeCell(g.label_angles);
    // Zeroed before the allocation, so that after a failure PieAngleAt answers 0 for every
    // position.
    g.geometry_count = 0;
    const int32_t n = b.draw_list.draw_count;
    if (n <= 0) return;
    g.label_angles = PieAllocArray<int32_t>(n, kLongBytes);
    if (!g.label_angles) {
        h.errorCode = kPieErrorNoMemory;
        return;
    }
    g.geometry_count = n;
    float t = static_cast<float>(StartDegrees(b));
    int32_t p = static_cast<int32_t>(t);
    for (int32_t i = 0; i < n; ++i) {
        const float v = PieShareAt(b, i);
        // The middle of the slice, rounded: from t = 90 a share of 0.75 gives 90 + 135 = 225. The
        // running angle t stays a float, so the rounding does not add up from slice to slice.
        int32_t a = static_cast<int32_t>(t + v * 180.0f + 0.5f);
        // A slice of at least one degree is moved on when it falls on the label before it. After a
        // label at 40, a share of 0.003 that also comes to 40 gets 41, while a share of 0.001
        // stays at 40 and counts as a collision.
        if (a - p < 1 && v >= kOneDegreeShare) a += 1;
        if (a == p) ++*collisions;
        // Only the stored angle wraps, 375 becoming 15; p keeps the unwrapped value, so the
        // comparison still holds past 12 o'clock.
        g.label_angles[i] = a > 360 ? a % 360 : a;
        t += v * 360.0f;
        p = a;
    }
}

void PieComputeCentreRadius(PieTypeBlockRec& b, const PlotLayoutRec& l, int32_t* status) {
    *status = 0;
    b.label_shrink = 0;
    b.geometry.centre_x = (l.plotX0 + l.plotX1) / 2;
    b.geometry.centre_y = (l.plotY0 + l.plotY1) / 2;
    // Drops the sizes fitted by an earlier layout; without a positive fitted size, ShrinkTexts
    // starts from textSize.
    for (render::TextStyleRec* s : {&b.label_a_style, &b.label_b_style, &b.label_c_style}) s->fittedSize = -1;
    render::PieLabelLayoutRec& f = b.label_layout_rec;
    f.fitted_size_a = f.fitted_size_b = f.fitted_size_c = -1;
    if (PieShownGroupsCode(b) == 0) {
        b.radius = BaseRadius(b, l);
        *status = -1;
        return;
    }
    if (b.label_layout < kLayoutColumns || b.label_layout > kLayoutSplit) {
        *status = kPieReportBadLayout;
        return;
    }
    b.radius = BaseRadius(b, l);
}

void PieComputeArcEnds(PieTypeBlockRec& b, double r, int32_t* error) {
    render::PieGeometryRec& g = b.geometry;
    float** arrays[] = {&g.arc_start_x, &g.arc_start_y, &g.arc_end_x, &g.arc_end_y};
    for (float** cell : arrays) PieFreeCell(*cell);
    const int32_t n = std::min(b.draw_list.draw_count, g.geometry_count);
    if (n <= 0) return;
    for (float** cell : arrays) {
        *cell = PieAllocArray<float>(n, kLongBytes);
        if (*cell) continue;
        // All four arrays exist or none does, so no half-filled set is left in the block.
        for (float** other : arrays) PieFreeCell(*other);
        *error = kPieErrorNoMemory;
        return;
    }
    int32_t s = b.start_hour * 360 / 12;
    if (b.start_hour == 12) s = 0;
    for (int32_t i = 0; i < n; ++i) {
        float x0 = 0, y0 = 0;
        PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
        g.arc_start_x[i] = static_cast<float>(x0 + r * std::sin(s * kRadiansPerDegree));
        g.arc_start_y[i] = static_cast<float>(y0 + r * std::cos(s * kRadiansPerDegree));
        // Each span is rounded by itself and s carries the whole degrees on: seven equal slices
        // take 51 degrees each and end 357 degrees after the start.
        s += static_cast<int32_t>(PieShareAt(b, i) * 360.0f + 0.5f);
        g.arc_end_x[i] = static_cast<float>(x0 + r * std::sin(s * kRadiansPerDegree));
        g.arc_end_y[i] = static_cast<float>(y0 + r * std::cos(s * kRadiansPerDegree));
    }
}

void PieFitExplodedWidth(PieTypeBlockRec& b, const PlotLayoutRec& l) {
    const double width = l.plotX1 - l.plotX0;
    if (!(width > 0)) return;
    const float cx = b.geometry.centre_x;
    // Starts from the label_shrink the layout left and can only raise it. The limit on rounds ends
    // the loop even if the excess dwindles without reaching zero.
    for (int32_t round = 0; round < kFitRounds && b.label_shrink < 1; ++round) {
        const double m = (1 - b.label_shrink) * kNominalRadius * (1 + b.explode_offset);
        double xmin = cx, xmax = cx;
        float t = static_cast<float>(b.start_hour * 30);
        for (int32_t i = 0; i < b.draw_list.draw_count; ++i) {
            const float span = PieShareAt(b, i) * 360.0f;
            const int32_t a1 = static_cast<int32_t>(t + span + 0.5f);
            for (int32_t a = static_cast<int32_t>(t + 0.5f); a <= a1; ++a) {
                const double x = cx + std::sin(a * kRadiansPerDegree) * m;
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
            }
            t += span;
        }
        const double excess = std::max(0.0, xmax - l.plotX1) + std::max(0.0, l.plotX0 - xmin);
        if (excess <= 0) return;
        // For a plot 5000 wide, centred, with offset 0.1, a full outline reaches 3190 to each side
        // and sticks out by 690 twice. The shrink rises by 1380 / 5000 = 0.276, the reach falls to
        // about 2310, and the next round finds no excess.
        b.label_shrink = std::min(1.0, b.label_shrink + excess / width);
    }
}

void PieDrawWedges(PieTypeBlockRec& b, double r) {
    if (!b.slice_keys || !b.slice_styles) return;
    render::GeoPoint points[kWedgePointLimit];
    const int32_t start = b.start_hour * 30;
    float t = static_cast<float>(start);
    const int32_t n = b.draw_list.draw_count;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t s = PieSliceAt(b, i);
        const float span = PieShareAt(b, i) * 360.0f;
        if (s < 0 || s >= b.slice_key_capacity || s >= b.style_count) {
            // A slice that cannot be drawn still takes up its angle, so the later wedges keep
            // their places.
            t += span;
            continue;
        }
        render::SegCreateChild(&b.slice_keys[s]);
        gfx::SegmentScope wedge(b.slice_keys[s]);
        render::StyleApply(b.slice_styles[s]);
        const int32_t a0 = static_cast<int32_t>(t + 0.5f);
        // The last wedge closes the circle at exactly 360 degrees from the start, whatever the
        // shares' rounding has left over.
        const int32_t a1 = i == n - 1 ? start + 360 : static_cast<int32_t>(t + span + 0.5f);
        float x0 = 0, y0 = 0;
        PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
        int32_t count = 0;
        points[count++] = {x0, y0, 0};
        // A single slice of the whole circle has 361 arc points, which with the apex just fill the
        // array.
        for (int32_t a = a0; a <= a1 && count < kWedgePointLimit; ++a) {
            points[count++] = {static_cast<float>(x0 + r * std::sin(a * kRadiansPerDegree)),
                               static_cast<float>(y0 + r * std::cos(a * kRadiansPerDegree)), 0};
        }
        // A thin slice can start and end on the same degree: from 10.6 with a span of 0.3 both
        // ends round to 11. That leaves the apex and one arc point, drawn as a line so that the
        // slice stays visible.
        if (count >= 3) {
            render::GeoInsertPolygon(count, points, kWedgeOrder);
        } else if (count == 2) {
            render::GeoInsertLine(points[0].x, points[0].y, 0, points[1].x, points[1].y, 0, kWedgeOrder);
        }
        t += span;
    }
}

}  // namespace charts::pie
