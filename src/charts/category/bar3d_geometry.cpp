// Extents, quads, cuboids, the data-to-box transform and the box edges of the 3-D bars.
#include "charts/category/bar3d_geometry_internal.h"

#include <cmath>

#include "charts/category/bar3d_engine.h"
#include "charts/plot3d/plot3d_box.h"
#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace charts::category {

namespace {

using render::Bar3dTypeBlockRec;
using render::ScaleAxisRec;

using render::kKeepDepth;
// Four corners of x, y and z, not interleaved: the x values of all cells come first, then all y,
// then all z. Cell i owns floats 4i to 4i + 3 of each part.
constexpr int32_t kFloatsPerCell = 12;
constexpr int32_t kLogScale = 2;

struct ValueScale {
    double lmin = 0, lmax = 0;
    bool log = false;
};

// On a log scale the ends become log10 values, and an end of 0 or less becomes NaN. The users of
// the range test r > 0 and isfinite, which a NaN fails, so no NaN reaches the coordinates.
ValueScale ScaleOf(const ScaleAxisRec& a) {
    ValueScale s;
    s.log = a.scaletype == kLogScale;
    s.lmin = a.smin, s.lmax = a.smax;
    if (s.log) {
        s.lmin = a.smin > 0 ? std::log10(a.smin) : NAN;
        s.lmax = a.smax > 0 ? std::log10(a.smax) : NAN;
    }
    return s;
}

// Zero cells still get a block of one cell, so null means a refused size or a failed allocation.
float* AllocQuads(int32_t cells) {
    if (cells < 0 || !util::FitsInBlock(cells, kFloatsPerCell * sizeof(float))) return nullptr;
    return static_cast<float*>(util::MemAlloc(static_cast<size_t>(cells > 0 ? cells : 1) * kFloatsPerCell * sizeof(float)));
}

// The footprint of cell (k, j), both 1-based.
double FootA(int32_t index, double s, double g) { return s * ((index - 1) * (1 + g) + g / 2); }

}  // namespace

// Sets the block's unit, which Plot3dBarCellQuads reads, so this has to run first. Each bar takes
// one unit plus its gap: 4 series with gap 0.25 give a width of 10 x 4 x 1.25 = 50. The height
// copies the width, so the number of categories changes only the depth.
void Plot3dBarExtents(float* x0, float* x1, float* y0, float* y1, float* z0, float* z1, float* yExtent) {
    Bar3dTypeBlockRec& b = *Bar3dBlock();
    b.unit = kBar3dUnit;
    const double g = b.gapFraction;
    const double wide = b.widthCount * (1 + g);
    const double deep = b.depthCount * (1 + g);
    *x0 = 0, *x1 = static_cast<float>(b.unit * wide);
    *y0 = 0, *y1 = *x1;
    *z0 = 0, *z1 = static_cast<float>(b.unit * deep);
    *yExtent = *y1;
    const float points[8] = {*x0, *y0, *x1, *y0, *x1, *y1, *x0, *z1};
    for (int i = 0; i < 8; ++i) b.points[i] = points[i];
}

// Computes a flat quad at the height of each cell's value. On failure the status is set and the
// outputs stay 0 and null, though barsPerCategory may already have been replaced in the block. On
// success the caller receives the quads to free.
void Plot3dBarCellQuads(int32_t* count, float** quads, double yExtent) {
    Bar3dTypeBlockRec& b = *Bar3dBlock();
    render::ChartContextRec& c = render::CurrentChartContext();
    int32_t& status = plot3d::Plot3dBuilderStatus();
    *count = 0;
    *quads = nullptr;
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    const int32_t ns = b.widthCount, nc = b.depthCount;
    util::MemFree(b.barsPerCategory);
    b.barsPerCategory = nullptr;
    if (nc < 0 || ns < 0 || !util::FitsInBlock(nc, 4) ||
        !(b.barsPerCategory = static_cast<int32_t*>(util::MemAlloc(static_cast<size_t>(nc > 0 ? nc : 1) * 4)))) {
        status = kBar3dNoGeometryMemory;
        return;
    }
    for (int32_t j = 0; j < nc; ++j) b.barsPerCategory[j] = ns;
    const ValueScale scale = ScaleOf(*c.scaleAxis);
    const double r = scale.lmax - scale.lmin;
    const int64_t cells = int64_t(ns) * nc;
    float* q = cells <= kBar3dMaxCells ? AllocQuads(static_cast<int32_t>(cells)) : nullptr;
    if (!q) {
        status = kBar3dNoGeometryMemory;
        return;
    }
    const int32_t n = static_cast<int32_t>(cells);
    float* xs = q;
    float* ys = q + 4 * n;
    float* zs = q + 8 * n;
    const double s = b.unit, g = b.gapFraction;
    int32_t j = 0;
    model::DmResetCategoryCursor();
    // j and k count the rows and columns visited, while cat and var are the matrix's own numbers.
    // The bounds on j and k stop a walk longer than the block's counts from writing past the
    // quads.
    for (int32_t cat = model::DmNextCategory(); cat != -1 && j < nc; cat = model::DmNextCategory(), ++j) {
        int32_t k = 0;
        model::DmResetSeriesCursor();
        for (int32_t var = model::DmNextSeries(); var != -1 && k < ns; var = model::DmNextSeries(), ++k) {
            double v = 0;
            if (model::DmGetValue(cat, var, &v) == 5) {
                status = kBar3dDataUnreadable;
                util::MemFree(q);
                return;
            }
            const int32_t i = ns * j + k;
            // With unit 10 and gap 0.25 the third bar starts at 10 x (2 x 1.25 + 0.125) = 26.25
            // and ends at 36.25. Half a gap stays free at both ends of the row.
            const double xa = FootA(k + 1, s, g), za = FootA(j + 1, s, g);
            bool gap = v == missing;
            if (!gap && scale.log) {
                if (v > 0) v = std::log10(v);
                else gap = true;
            }
            // A scale of no height or without a logarithm gives every bar the height 0.
            double h = 0;
            if (!gap) {
                // Only the upper end is clamped. On a linear scale from 20 to 100 with yExtent 50,
                // 60 gives 25 and 200 gives 50, but 10 gives -6.25, a sign that Plot3dBarBaseQuads
                // tests.
                if (v > scale.lmax) v = scale.lmax;
                h = r > 0 && std::isfinite(r) ? (v - scale.lmin) / r * yExtent : 0;
            }
            // For a gap only the first x carries the mark; the second keeps the true left edge,
            // which Plot3dBarBaseQuads reads.
            const float x0 = gap ? kBar3dNoBar : static_cast<float>(xa);
            const float xb = static_cast<float>(xa + s), zb = static_cast<float>(za + s);
            const float xq[4] = {x0, static_cast<float>(xa), xb, xb};
            const float zq[4] = {static_cast<float>(za), zb, zb, static_cast<float>(za)};
            for (int p = 0; p < 4; ++p) {
                xs[4 * i + p] = xq[p];
                ys[4 * i + p] = static_cast<float>(h);
                zs[4 * i + p] = zq[p];
            }
        }
        // Series the matrix does not walk stay without bars.
        for (; k < ns; ++k) {
            const int32_t i = ns * j + k;
            for (int p = 0; p < 4; ++p) xs[4 * i + p] = kBar3dNoBar, ys[4 * i + p] = 0, zs[4 * i + p] = 0;
        }
    }
    // Categories the walk did not reach are marked as well, because later steps read every cell up
    // to the count.
    for (; j < nc; ++j)
        for (int32_t k = 0; k < ns; ++k) {
            const int32_t i = ns * j + k;
            for (int p = 0; p < 4; ++p) xs[4 * i + p] = kBar3dNoBar, ys[4 * i + p] = 0, zs[4 * i + p] = 0;
        }
    *count = n;
    *quads = q;
}

// Builds one upright quad per cell on the bar's low z side, between its height and the base level.
// *baseOut is set before the allocation, so it holds the level even when that fails.
void Plot3dBarBaseQuads(int32_t count, const float* quads, int32_t* baseCount, float** base, double* baseOut) {
    Bar3dTypeBlockRec& b = *Bar3dBlock();
    render::ChartContextRec& c = render::CurrentChartContext();
    const ScaleAxisRec& a = *c.scaleAxis;
    const render::PlotLayoutRec& l = *c.layout;
    *baseCount = 0;
    *base = nullptr;
    const ValueScale scale = ScaleOf(a);
    double o = b.originFlag == 1 ? b.origin : a.smin;
    if (scale.log) o = o > 0 ? std::log10(o) : scale.lmin;
    const double r = scale.lmax - scale.lmin;
    // With dataY0 0, dataY1 50 and a scale from 0 to 100, an origin of 20 gives a base of 10. A
    // level that is not finite or lies below dataY0 becomes 0.
    double bb = r > 0 && std::isfinite(r) ? l.dataY0 + l.dataY1 * (o - scale.lmin) / r : l.dataY0;
    if (!std::isfinite(bb) || l.dataY0 > bb) bb = 0;
    *baseOut = bb;
    float* q = AllocQuads(count);
    if (!q) {
        plot3d::Plot3dBuilderStatus() = kBar3dNoGeometryMemory;
        return;
    }
    const float* xs = quads;
    const float* ys = quads + 4 * count;
    const float* zs = quads + 8 * count;
    float* bx = q;
    float* by = q + 4 * count;
    float* bz = q + 8 * count;
    for (int32_t i = 0; i < count; ++i) {
        float first = xs[4 * i];
        float h = ys[4 * i];
        // A negative height means a value under the scale's lower end. With the base at 0 the cell
        // is marked as having no bar; with a higher base it stays a bar that goes down from there.
        if (h < 0) {
            if (bb == 0) first = kBar3dNoBar;
            h = 0;
        }
        const float xa = xs[4 * i + 1], xb = xs[4 * i + 2], za = zs[4 * i];
        const float fb = static_cast<float>(bb);
        const float xq[4] = {first, xb, xb, xa};
        const float yq[4] = {h, h, fb, fb};
        for (int p = 0; p < 4; ++p) bx[4 * i + p] = xq[p], by[4 * i + p] = yq[p], bz[4 * i + p] = za;
    }
    *baseCount = count;
    *base = q;
}

// Copies both sets into one new block with a doubled stride; the inputs stay with the caller. For
// 3 cells the x part is floats 0 to 23, with quads in 0 to 11 and base in 12 to 23, and y starts
// at 24.
float* Plot3dBarJoinQuads(int32_t count, const float* quads, const float* base) {
    const int64_t total = 2 * int64_t(count);
    float* out = count <= kBar3dMaxJoinedCells ? AllocQuads(static_cast<int32_t>(total)) : nullptr;
    if (!out) {
        plot3d::Plot3dBuilderStatus() = kBar3dNoMemory;
        return nullptr;
    }
    for (int axis = 0; axis < 3; ++axis) {
        float* dst = out + axis * 4 * total;
        for (int32_t f = 0; f < 4 * count; ++f) dst[f] = quads[axis * 4 * count + f];
        for (int32_t f = 0; f < 4 * count; ++f) dst[4 * count + f] = base[axis * 4 * count + f];
    }
    return out;
}

void Plot3dBarBuildBodies(Bar3dTypeBlockRec& b, int32_t total, const float* joined) {
    // The old segments are deleted while keyCount still holds their number. The count may shrink
    // below, and keys past the new count would then no longer be reached.
    for (render::Bar3dFaceGroupRec* g : {&b.frontBack, &b.sides, &b.bottomTop})
        if (g->keyCount > 0) Plot3dBarDeleteKeyArray(g->keyCount, g->keys);
    const int32_t n = model::DmVariableCountChecked();
    for (render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides}) {
        // The set-up gave each array n keys; a smaller array keeps its own count.
        if (g->keys && n >= 0 && n <= g->keyCount) g->keyCount = n;
    }
    for (int32_t p = 0; p < n; ++p)
        for (render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides})
            if (g->keys && p < g->keyCount) render::SegCreateChild(&g->keys[p]);
    const int32_t cells = total / 2;
    const float* xs = joined;
    const float* ys = joined + 4 * total;
    const float* zs = joined + 8 * total;
    const int32_t ns = b.widthCount, nc = b.depthCount;
    int32_t j = 0;
    model::DmResetCategoryCursor();
    for (int32_t cat = model::DmNextCategory(); cat != -1 && j < nc; cat = model::DmNextCategory(), ++j) {
        int32_t k = 0;
        model::DmResetSeriesCursor();
        // k finds the bar's cell, while v picks its keys and styles; the two differ when the walk
        // skips a variable.
        for (int32_t v = model::DmNextSeries(); v != -1 && k < ns; v = model::DmNextSeries(), ++k) {
            const int32_t i = ns * j + k;
            if (i >= cells) break;
            const int32_t second = 4 * (cells + i);
            // The second set's first x marks a cell without a bar; its fourth point is the corner.
            if (xs[second] == kBar3dNoBar) continue;
            const double x = xs[second + 3], y = ys[second + 3], z = zs[second + 3];
            // The first set supplies the far x, the height and the far z, measured from the base
            // corner. Height 25 over base 10 gives dy 15, and a height under the base gives a
            // negative dy.
            const double dx = xs[4 * i + 2] - x, dy = ys[4 * i] - y, dz = zs[4 * i + 1] - z;
            Plot3dBarDrawCell(b, v, x, y, z, dx, dy, dz);
        }
    }
    model::DmResetSeriesCursor();
    for (int32_t v = model::DmNextSeries(); v != -1; v = model::DmNextSeries()) {
        // A segment holds one variable's faces of one group for all categories, so style and
        // transform are set once per segment, after its bars.
        for (render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides}) {
            if (!g->keys || v < 0 || v >= g->keyCount || g->keys[v] == 0) continue;
            gfx::SegmentScope open(g->keys[v]);
            if (g->styles && v < g->styleCount) render::StyleApply(g->styles[v]);
            Plot3dBarMapToBox();
        }
    }
}

void Plot3dBarDrawCell(Bar3dTypeBlockRec& b, int32_t v, double x, double y, double z, double dx, double dy,
                       double dz) {
    Plot3dBarDrawCuboid(b, v, x, y, z, x + dx, y + dy, z + dz);
}

void Plot3dBarDrawCuboid(Bar3dTypeBlockRec& b, int32_t v, double x0, double y0, double z0, double x1, double y1,
                         double z1) {
    auto keyOf = [v](const render::Bar3dFaceGroupRec& g) {
        return g.keys && v >= 0 && v < g.keyCount ? g.keys[v] : 0;
    };
    auto pt = [](double a, double b, double c) {
        return render::GeoPoint{static_cast<float>(a), static_cast<float>(b), static_cast<float>(c)};
    };
    const int32_t fb = keyOf(b.frontBack), bt = keyOf(b.bottomTop), sd = keyOf(b.sides);
    // With any of the three segments missing nothing is drawn, so a bar never appears with only
    // some of its faces.
    if (fb == 0 || bt == 0 || sd == 0) return;
    {
        // The braces close this segment before the next one opens; otherwise the next would be
        // opened inside it.
        gfx::SegmentScope open(fb);
        for (double z : {z0, z1}) {
            const render::GeoPoint p[4] = {pt(x0, y0, z), pt(x0, y1, z), pt(x1, y1, z), pt(x1, y0, z)};
            render::GeoInsertPolygon(4, p, kKeepDepth);
        }
    }
    {
        gfx::SegmentScope open(bt);
        for (double y : {y0, y1}) {
            const render::GeoPoint p[4] = {pt(x0, y, z0), pt(x0, y, z1), pt(x1, y, z1), pt(x1, y, z0)};
            render::GeoInsertPolygon(4, p, kKeepDepth);
        }
    }
    gfx::SegmentScope open(sd);
    for (double x : {x0, x1}) {
        const render::GeoPoint p[4] = {pt(x, y0, z0), pt(x, y0, z1), pt(x, y1, z1), pt(x, y1, z0)};
        render::GeoInsertPolygon(4, p, kKeepDepth);
    }
}

void Plot3dBarMapToBox() {
    const render::PlotLayoutRec& l = *render::CurrentChartContext().layout;
    const plot3d::Box3d box = plot3d::BoxOf(l);
    // An empty data range keeps the factor 1 instead of dividing by zero.
    auto factor = [](double size, double d0, double d1) { return d1 != d0 ? size / (d1 - d0) : 1.0; };
    const double gx = factor(box.x1 - box.x0, l.dataX0, l.dataX1);
    const double gy = factor(box.y1 - box.y0, l.dataY0, l.dataY1);
    // The z direction is reversed: the low data end lands on the box's z1, where Plot3dBarBoxEdges
    // puts the front edge of the series axis, and the high end on z0.
    const double gz = factor(box.z0 - box.z1, l.data3dLow, l.data3dHigh);
    // Scaling comes first because the offsets are already in box units. Data from 0 to 50 in a box
    // from -1 to 1 gives factor 0.04 and offset -1, so 25 lands at 0.
    gfx::ScaleObject(gx, gy, gz);
    gfx::TranslateObject(box.x0 - l.dataX0 * gx, box.y0 - l.dataY0 * gy, box.z1 - l.data3dLow * gz);
}

void Plot3dBarBoxEdges(ScaleAxisRec& value, render::CategoryAxisRec& series, render::CategoryAxisRec& category,
                       const render::PlotLayoutRec& layout) {
    const plot3d::Box3d b = plot3d::BoxOf(layout);
    // The value axis's axis line is the 3-D axis's line with the box edges.
    if (value.qaxline2 == 0) {
        if (value.key3d1 != 0) gfx::DeleteByKey(value.key3d1);
        value.key3d1 = 0;
        render::SegCreateChild(&value.key3d1);
    }
    // These are the four edges of the box floor. When qaxline2 is not 0 they are added to the
    // segment that is already there, and without such a segment they are left out.
    if (value.key3d1 != 0) {
        gfx::SegmentScope open(value.key3d1);
        render::StyleApply(value.axlstyle);
        render::GeoInsertLine(b.x0, b.y0, b.z1, b.x1, b.y0, b.z1, kKeepDepth);
        render::GeoInsertLine(b.x0, b.y0, b.z0, b.x1, b.y0, b.z0, kKeepDepth);
        render::GeoInsertLine(b.x0, b.y0, b.z1, b.x0, b.y0, b.z0, kKeepDepth);
        render::GeoInsertLine(b.x1, b.y0, b.z1, b.x1, b.y0, b.z0, kKeepDepth);
    }
    struct Edge {
        double ax, az, bx, bz;
    };
    // The old segment is replaced even when qaxline2 is not 1, so edges from an earlier run
    // disappear and the axis is left with an empty segment.
    auto topEdges = [&](render::CategoryAxisRec& axis, Edge front, Edge back) {
        if (axis.boxedgekey != 0) gfx::DeleteByKey(axis.boxedgekey);
        axis.boxedgekey = 0;
        render::SegCreateChild(&axis.boxedgekey);
        if (value.qaxline2 != 1) return;
        gfx::SegmentScope open(axis.boxedgekey);
        render::StyleApply(value.axlstyle);
        for (const auto& [name, e] : {std::pair{"Front", front}, std::pair{"Back", back}}) {
            gfx::SegmentScope side(name);
            render::GeoInsertLine(e.ax, b.y1, e.az, e.bx, b.y1, e.bz, kKeepDepth);
        }
    };
    // Together the two calls outline the top of the box. The series axis gets the edges along x;
    // the category axis gets those along z, its front at x0 and its back at x1.
    topEdges(series, {b.x0, b.z1, b.x1, b.z1}, {b.x0, b.z0, b.x1, b.z0});
    topEdges(category, {b.x0, b.z1, b.x0, b.z0}, {b.x1, b.z1, b.x1, b.z0});
}

}  // namespace charts::category
