// Wide lines: the stroke's outline filled with exact area coverage.
#include "platform/graphics/png_wide_line_internal.h"

#include "platform/graphics/png_dash_walker_internal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace gfx {

namespace {

// Beyond this ratio of its length to the half width a mitre becomes a bevel.
constexpr double kMiterLimit = 10;
// The coverage cells kept for the next line: those of a box of about 1000 x 250 pixels.
constexpr size_t kKeptCells = size_t{1} << 18;
// The lines a pixel row is sampled on where the outline's parts may overlap inside a pixel.
constexpr int kSubRows = 15;

// The stroke's outline as closed polygons, all turned the same way: a run's left side forward
// with its joins, its end, its right side back with its joins, and its start (a closed run: the
// left side and the right side each a loop). On the outer side of a vertex the outline goes round
// the mitre (or the bevel); on the inner side it passes through the vertex. That is the sum of
// the segments' rectangles and the joins' wedges, their shared edges cancelled, so the signed
// areas of overlapping parts still add up (and the sum, limited to 1, is the coverage).
class Outline {
public:
    explicit Outline(double halfWidth) : half_(halfWidth) {}

    // One stroke: a run of points joined at its inner vertices (and at every vertex when closed).
    void AddRun(const std::vector<DevicePoint>& run, bool closed) {
        points_.clear();
        for (const DevicePoint& p : run)
            if (points_.empty() || p.x != points_.back().x || p.y != points_.back().y) points_.push_back(p);
        if (closed && points_.size() > 1 && points_.front().x == points_.back().x &&
            points_.front().y == points_.back().y)
            points_.pop_back();
        const size_t n = points_.size();
        if (n < 2) return;
        const bool loop = closed && n > 2;
        const size_t segments = loop ? n : n - 1;
        normals_.resize(segments);
        for (size_t i = 0; i < segments; ++i) normals_[i] = UnitNormal(points_[i], points_[(i + 1) % n]);
        starts_.push_back(vertices_.size());
        for (size_t i = 0; i < segments; ++i) {
            const DevicePoint l = normals_[i];
            Add(points_[i], l, half_);
            Add(points_[(i + 1) % n], l, half_);
            if (loop || i + 1 < segments) Corner(points_[(i + 1) % n], l, normals_[(i + 1) % segments], 1);
        }
        if (loop) starts_.push_back(vertices_.size());
        for (size_t i = segments; i-- > 0;) {
            const DevicePoint l = normals_[i];
            Add(points_[(i + 1) % n], l, -half_);
            Add(points_[i], l, -half_);
            if (loop || i > 0) Corner(points_[i], normals_[(i + segments - 1) % segments], l, -1);
        }
    }

    const std::vector<DevicePoint>& vertices() const { return vertices_; }
    const std::vector<size_t>& starts() const { return starts_; }

private:
    // The unit normal on the left of the segment from a to b.
    static DevicePoint UnitNormal(DevicePoint a, DevicePoint b) {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        return {-(b.y - a.y) / length, (b.x - a.x) / length};
    }

    void Add(DevicePoint p, DevicePoint normal, double offset) {
        vertices_.push_back({p.x + normal.x * offset, p.y + normal.y * offset});
    }

    // The points between the side's end of the segment before the vertex v and its start of the
    // segment after (left normals n1 and n2; `side` 1 the left side, -1 the right): the mitre
    // point where that side is outside the turn (none for a bevel), v where it is inside.
    void Corner(DevicePoint v, DevicePoint n1, DevicePoint n2, double side) {
        const double cross = n1.x * n2.y - n1.y * n2.x;  // the turn: the directions' cross product
        const double dot = n1.x * n2.x + n1.y * n2.y;
        if (cross == 0) {
            if (dot < 0) vertices_.push_back(v);  // straight back: both segments' ends meet at v
            return;
        }
        if ((cross < 0) != (side > 0)) {
            vertices_.push_back(v);
        } else if (2 <= kMiterLimit * kMiterLimit * (1 + dot)) {
            Add(v, {n1.x + n2.x, n1.y + n2.y}, side * half_ / (1 + dot));
        }
    }

    double half_;
    std::vector<DevicePoint> points_;
    std::vector<DevicePoint> normals_;   // each segment's left unit normal
    std::vector<DevicePoint> vertices_;  // every polygon's corners, one polygon after another
    std::vector<size_t> starts_;         // where each polygon's corners start
};

// Signed area coverage accumulated over a box of pixels, edge by edge: a cell holds the change of
// coverage from the cell before it in its row. Each row remembers the cells its edges touched:
// before and after them its coverage is 0, and only they are resolved and cleared again, so the
// cells (kept from call to call, up to a size) start clear.
class Coverage {
public:
    ~Coverage() {
        if (cells_.size() > kKeptCells) std::vector<float>().swap(cells_);
    }

    explicit Coverage(const PixelBox& box) : box_(box), width_(box.x1 - box.x0 + 2), cells_(Cells()) {
        const size_t rows = static_cast<size_t>(box.y1 - box.y0);
        if (cells_.size() < static_cast<size_t>(width_) * rows) cells_.resize(static_cast<size_t>(width_) * rows, 0.0f);
        first_.assign(rows, width_);
        last_.assign(rows, -1);
    }

    // An edge of a polygon, in pixel coordinates (pixel x covers x to x + 1).
    void Edge(DevicePoint p0, DevicePoint p1) {
        if (p0.y == p1.y) return;
        float dir = 1;
        if (p0.y > p1.y) std::swap(p0, p1), dir = -1;
        const double top = box_.y0, bottom = box_.y1;
        if (p1.y <= top || p0.y >= bottom) return;
        const double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
        const double y0 = std::max(p0.y, top), y1 = std::min(p1.y, bottom);
        double x = p0.x + (y0 - p0.y) * dxdy;
        for (int row = static_cast<int>(std::floor(y0)); row < y1; ++row) {
            const double dy = std::min<double>(row + 1, y1) - std::max<double>(row, y0);
            const double xNext = x + dxdy * dy;
            Span(row, Clamped(x), Clamped(xNext), static_cast<float>(dy) * dir);
            x = xNext;
        }
    }

    // Blends the ink into the pixels with the coverage, limited to 1, and clears the cells.
    void Resolve(const PixelTarget& target, const PixelInk& ink) {
        const int columns = box_.x1 - box_.x0;
        for (int y = box_.y0; y < box_.y1; ++y) {
            const size_t r = static_cast<size_t>(y - box_.y0);
            if (last_[r] < first_[r]) continue;
            float* row = &cells_[r * static_cast<size_t>(width_)];
            float sum = 0;
            const int end = std::min(last_[r] + 1, columns);
            uint8_t* pixel = target.at(box_.x0 + first_[r], y);
            for (int x = first_[r]; x < end; ++x, pixel += 4) {
                sum += row[x];
                const unsigned coverage = static_cast<unsigned>(std::min(std::fabs(sum), 1.0f) * 255 + 0.5f);
                if (coverage != 0) BlendPixel(pixel, ink, coverage);
            }
            std::fill(row + first_[r], row + last_[r] + 1, 0.0f);
        }
    }

private:
    static std::vector<float>& Cells() {
        static std::vector<float> cells;
        return cells;
    }

    // x relative to the box, held inside it (what lies left of the box covers its first column
    // whole; what lies right of it nothing inside).
    double Clamped(double x) const { return std::clamp(x - box_.x0, 0.0, static_cast<double>(box_.x1 - box_.x0)); }

    // The part of an edge inside one row, from xa to xb, covering `d` of the row's height.
    void Span(int row, double xa, double xb, float d) {
        const size_t r = static_cast<size_t>(row - box_.y0);
        float* a = &cells_[r * static_cast<size_t>(width_)];
        const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
        // x0 and x1 lie inside the box (never negative): the cast is the floor.
        const int i0 = static_cast<int>(x0);
        const int i1 = static_cast<int>(x1) + (static_cast<int>(x1) < x1);
        first_[r] = std::min(first_[r], i0);
        last_[r] = std::max(last_[r], std::max(i0 + 1, i1));
        if (i1 <= i0 + 1) {
            // Inside one cell: the part of the cell right of the edge's middle is covered.
            const float xm = static_cast<float>(0.5 * (xa + xb) - i0);
            a[i0] += d - d * xm;
            a[i0 + 1] += d * xm;
            return;
        }
        const double s = 1 / (x1 - x0);
        const double f0 = x0 - i0;
        const double a0 = 0.5 * s * (1 - f0) * (1 - f0);
        const double f1 = x1 - i1 + 1;
        const double am = 0.5 * s * f1 * f1;
        a[i0] += static_cast<float>(d * a0);
        if (i1 == i0 + 2) {
            a[i0 + 1] += static_cast<float>(d * (1 - a0 - am));
        } else {
            const double a1 = s * (1.5 - f0);
            a[i0 + 1] += static_cast<float>(d * (a1 - a0));
            for (int i = i0 + 2; i < i1 - 1; ++i) a[i] += static_cast<float>(d * s);
            const double a2 = a1 + (i1 - i0 - 3) * s;
            a[i1 - 1] += static_cast<float>(d * (1 - a2 - am));
        }
        a[i1] += static_cast<float>(d * am);
    }

    PixelBox box_;
    int width_;
    std::vector<float>& cells_;
    std::vector<int> first_, last_;  // the cells each row's edges touched
};

// Fills the outline's polygons with the nonzero rule, as the general stroke fills its outline:
// each pixel row sampled on kSubRows lines, each line's covered length exact, so that a pixel
// where parts of the outline overlap is covered once.
void FillNonzero(const PixelTarget& target, const PixelBox& box, const std::vector<DevicePoint>& v,
                 const std::vector<size_t>& starts, const PixelInk& ink) {
    struct Edge {
        double y0, y1, x0, dxdy;
        int dir;
    };
    std::vector<Edge> edges;
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t first = starts[k], end = k + 1 < starts.size() ? starts[k + 1] : v.size();
        for (size_t i = first; i < end; ++i) {
            DevicePoint p = v[i], q = v[i + 1 < end ? i + 1 : first];
            if (p.y == q.y) continue;
            const int dir = p.y < q.y ? 1 : -1;
            if (dir < 0) std::swap(p, q);
            if (q.y <= box.y0 || p.y >= box.y1) continue;
            edges.push_back({p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y), dir});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    const int columns = box.x1 - box.x0;
    const float weight = 1.0f / kSubRows;
    // Per pixel of the row: the partly covered lengths, and the changes of the fully covered count.
    std::vector<float> cover(static_cast<size_t>(columns) + 2, 0.0f), runs(cover.size(), 0.0f);
    // The edges crossing the row, in the order of their crossings of the line before.
    struct Crossing {
        double x;
        const Edge* edge;
    };
    std::vector<Crossing> active;
    size_t next = 0;
    int lo = columns, hi = -1;
    auto span = [&](double xa, double xb) {
        const double a = std::clamp(xa - box.x0, 0.0, static_cast<double>(columns));
        const double b = std::clamp(xb - box.x0, 0.0, static_cast<double>(columns));
        if (!(b > a)) return;
        const int i0 = static_cast<int>(a), i1 = static_cast<int>(b);
        if (i0 == i1) {
            cover[i0] += static_cast<float>(b - a) * weight;
        } else {
            cover[i0] += static_cast<float>(i0 + 1 - a) * weight;
            runs[i0 + 1] += weight;
            runs[i1] -= weight;
            cover[i1] += static_cast<float>(b - i1) * weight;
        }
        lo = std::min(lo, i0), hi = std::max(hi, i1);
    };
    for (int y = box.y0; y < box.y1; ++y) {
        if (active.empty() && next < edges.size() && edges[next].y0 >= y + 1) continue;
        if (active.empty() && next == edges.size()) break;
        for (int s = 0; s < kSubRows; ++s) {
            const double line = y + (s + 0.5) / kSubRows;
            while (next < edges.size() && edges[next].y0 <= line) active.push_back({0, &edges[next++]});
            active.erase(std::remove_if(active.begin(), active.end(),
                                        [line](const Crossing& c) { return c.edge->y1 <= line; }),
                         active.end());
            // Sorted by insertion: from one line to the next the order hardly changes.
            for (size_t i = 0; i < active.size(); ++i) {
                Crossing c = active[i];
                c.x = c.edge->x0 + (line - c.edge->y0) * c.edge->dxdy;
                size_t j = i;
                for (; j > 0 && c.x < active[j - 1].x; --j) active[j] = active[j - 1];
                active[j] = c;
            }
            int winding = 0;
            double start = 0;
            for (const Crossing& c : active) {
                const int before = winding;
                winding += c.edge->dir;
                if (before == 0) start = c.x;
                else if (winding == 0) span(start, c.x);
            }
        }
        if (hi < lo) continue;
        float full = 0;
        uint8_t* pixel = target.at(box.x0 + lo, y);
        const int end = std::min(hi, columns - 1);
        for (int x = lo; x <= end; ++x, pixel += 4) {
            full += runs[x];
            const unsigned coverage = static_cast<unsigned>(std::min(cover[x] + full, 1.0f) * 255 + 0.5f);
            if (coverage != 0) BlendPixel(pixel, ink, coverage);
        }
        std::fill(cover.begin() + lo, cover.begin() + hi + 1, 0.0f);
        std::fill(runs.begin() + lo, runs.begin() + hi + 1, 0.0f);
        lo = columns, hi = -1;
    }
}

}  // namespace

bool WidePlotterFits(const std::vector<DevicePoint>& points, bool closed, double width) {
    const double cosLimit = std::cos(std::acos(-1.0) / 4), longEnough = 2 * width;
    const size_t n = points.size();
    DevicePoint before{0, 0};  // the last segment of any length, and its length
    double beforeLength = -1;
    for (size_t i = 0; i < (closed ? n + 1 : n - 1); ++i) {
        const DevicePoint a = points[i % n], b = points[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0) continue;
        const DevicePoint d{(b.x - a.x) / length, (b.y - a.y) / length};
        if (beforeLength >= 0 && d.x * before.x + d.y * before.y < cosLimit &&
            (length < longEnough || beforeLength < longEnough))
            return false;
        before = d, beforeLength = length;
    }
    return true;
}

void DrawWidePolyline(const PixelTarget& target, const PixelBox& clip, const std::vector<DevicePoint>& points,
                      bool closed, double width, const std::vector<double>& dashes, const PixelInk& ink) {
    if (points.size() < 2 || clip.empty()) return;
    Outline outline(width / 2);
    DashWalker walker(dashes);
    std::vector<DevicePoint> run;
    const bool solid = dashes.empty() || !(std::accumulate(dashes.begin(), dashes.end(), 0.0) > 0);
    if (solid) {
        outline.AddRun(points, closed);
    } else {
        // A dash on at the end of a segment goes on at the start of the next: one run, mitred.
        bool open = false, reached = false;
        auto emit = [&](DevicePoint a, DevicePoint b, bool last) {
            if (!open || a.x != run.back().x || a.y != run.back().y) {
                if (!run.empty()) outline.AddRun(run, false);
                run.assign({a});
            }
            run.push_back(b);
            open = false;
            reached = last;
        };
        auto walk = [&](DevicePoint a, DevicePoint b) {
            reached = false;
            walker.Walk(a, b, emit);
            if (reached) run.back() = b;
            open = reached;
        };
        for (size_t i = 0; i + 1 < points.size(); ++i) walk(points[i], points[i + 1]);
        if (closed) walk(points.back(), points.front());
        if (!run.empty()) outline.AddRun(run, false);
    }
    const std::vector<DevicePoint>& v = outline.vertices();
    if (v.empty()) return;
    double left = v[0].x, right = v[0].x, top = v[0].y, bottom = v[0].y;
    for (const DevicePoint& p : v) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const PixelBox box{std::max(clip.x0, static_cast<int>(std::floor(std::max(left, -1e6)))),
                       std::max(clip.y0, static_cast<int>(std::floor(std::max(top, -1e6)))),
                       std::min(clip.x1, static_cast<int>(std::ceil(std::min(right, 1e6)))),
                       std::min(clip.y1, static_cast<int>(std::ceil(std::min(bottom, 1e6))))};
    if (box.empty()) return;
    const std::vector<size_t>& starts = outline.starts();
    if (!WidePlotterFits(points, closed, width)) {
        FillNonzero(target, box, v, starts, ink);
        return;
    }
    Coverage coverage(box);
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t first = starts[k], end = k + 1 < starts.size() ? starts[k + 1] : v.size();
        for (size_t i = first; i < end; ++i) coverage.Edge(v[i], v[i + 1 < end ? i + 1 : first]);
    }
    coverage.Resolve(target, ink);
}

}  // namespace gfx
