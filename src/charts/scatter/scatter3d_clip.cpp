// Cutting a spike of the 3-D scatterplot at the walls of its box.
#include "charts/scatter/scatter3d_clip_internal.h"

#include <algorithm>
#include <cmath>

namespace charts::scatter {

namespace {

// Finds where a segment that starts inside a box leaves it, working on the XY, XZ and ZY
// projections. Each projection is cut against its own rectangle and names at most one exit edge;
// when two projections name the same wall they settle the point, otherwise a parametric cut along
// the segment decides. The z range runs backwards throughout: z1 is the low wall and z0 the high
// one.
constexpr double kTolerance = 1e-3;  // layout units

bool Between(double v, double a, double b) { return (v - a) * (v - b) <= 0; }

bool InRange(double v, double lo, double hi) { return v >= lo - kTolerance && v <= hi + kTolerance; }

// The first wall that the segment P-T crosses: the smallest parameter at which a coordinate
// leaves its range.
gfx::Vec3 CutAtFirstWall(const plot3d::Box3d& box, const gfx::Vec3& p, const gfx::Vec3& t) {
    const double lo[3] = {box.x0, box.y0, box.z1}, hi[3] = {box.x1, box.y1, box.z0};
    const double from[3] = {p.x, p.y, p.z}, to[3] = {t.x, t.y, t.z};
    double s = 1;
    for (int k = 0; k < 3; ++k) {
        const double d = to[k] - from[k];
        // A coordinate that does not move has d = 0 and fails both tests, so nothing divides by
        // zero.
        if (d > 0 && to[k] > hi[k]) s = std::min(s, (hi[k] - from[k]) / d);
        if (d < 0 && to[k] < lo[k]) s = std::min(s, (lo[k] - from[k]) / d);
    }
    // A start a hair outside its wall can give a negative s; clamping to 0 then returns P itself.
    s = std::clamp(s, 0.0, 1.0);
    return {p.x + s * (t.x - p.x), p.y + s * (t.y - p.y), p.z + s * (t.z - p.z)};
}

}  // namespace

bool Plot3dInBox(const plot3d::Box3d& b, const gfx::Vec3& p) {
    return InRange(p.x, b.x0, b.x1) && InRange(p.y, b.y0, b.y1) && InRange(p.z, b.z1, b.z0);
}

int32_t Plot3dClipToRect(Point2d a, Point2d b, double x0, double y0, double x1, double y1, Point2d* out,
                         int32_t* edge) {
    if (b.x >= x0 && b.x <= x1 && b.y >= y0 && b.y <= y1) return 0;
    // The line is dy * x + dx * y = c. From (1, 1) to (3, 2) in a 0..2 square, dy = -1, dx = 2 and
    // c = 1, so X = 2 is met at y = 1.5.
    const double dy = a.y - b.y, dx = b.x - a.x, c = a.y * b.x - b.y * a.x;
    // Edge k: horizontal edges (0, 2) at Y = value, vertical ones (1, 3) at X = value.
    const double values[4] = {y0, x1, y1, x0};
    for (int32_t k = 0; k < 4; ++k) {
        const bool horizontal = k % 2 == 0;
        const double v = values[k];
        if (!Between(v, horizontal ? b.y : b.x, horizontal ? a.y : a.x)) continue;
        if (horizontal) {
            if (dy == 0) continue;  // parallel to the edge
            const double x = (c - v * dx) / dy;
            if (x < x0 || x > x1) continue;
            *out = {x, v};
        } else {
            if (dx == 0) continue;
            const double y = (c - v * dy) / dx;
            if (y < y0 || y > y1) continue;
            *out = {v, y};
        }
        *edge = k;
        return 1;
    }
    return 0;
}

gfx::Vec3 Plot3dClipToBox(const plot3d::Box3d& box, const gfx::Vec3& p, const gfx::Vec3& t) {
    if (Plot3dInBox(box, t)) return t;
    Point2d a, b, c;
    int32_t ea = -1, eb = -1, ec = -1;
    if (Plot3dClipToRect({p.x, p.y}, {t.x, t.y}, box.x0, box.y0, box.x1, box.y1, &a, &ea) == 0) ea = -1;
    if (Plot3dClipToRect({p.x, p.z}, {t.x, t.z}, box.x0, box.z1, box.x1, box.z0, &b, &eb) == 0) eb = -1;
    if (Plot3dClipToRect({p.z, p.y}, {t.z, t.y}, box.z1, box.y0, box.z0, box.y1, &c, &ec) == 0) ec = -1;
    auto odd = [](int32_t e) { return e == 1 || e == 3; };
    auto even = [](int32_t e) { return e == 0 || e == 2; };
    // A face is counted once per projection that sees it.
    const int xFaces = (odd(ea) ? 1 : 0) + (odd(eb) ? 1 : 0);
    const int yFaces = (even(ea) ? 1 : 0) + (even(ec) ? 1 : 0);
    const int zFaces = (even(eb) ? 1 : 0) + (odd(ec) ? 1 : 0);
    gfx::Vec3 r = t;
    // b.y holds a z, as the second projection has z upright. With walls 0..2, P (1, 1, 1) and T
    // (5, 3, 1.5), both a and b leave at X = 2, giving (2, 1.5, 1.125).
    if (xFaces == 2) r = {a.x, a.y, b.y};
    if (yFaces == 2) r = {a.x, a.y, c.x};
    if (zFaces == 2) r = {b.x, c.y, b.y};
    // Without agreement r is still T, which has already failed this test, so the cut below takes
    // over.
    if (Plot3dInBox(box, r)) return r;
    return CutAtFirstWall(box, p, t);
}

}  // namespace charts::scatter
