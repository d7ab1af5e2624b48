// The titles of the 3-D scatterplot's axes, placed for the view on the screen.
#include "charts/plot3d/plot3d_axis_titles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_box.h"
#include "charts/plot3d/plot3d_screen_boxes.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"

namespace charts::plot3d {

namespace {

// A share of the title's height kept free between it and the labels or the edge.
constexpr double kGapShare = 0.3;
// A move of less than this many pixels is no move.
constexpr double kStill = 0.5;

// The open interval of t over which a box centred at m + t u, of the half extents, meets the
// box b in one direction; false when it meets it at no t, `always` when at every t.
bool Meets(double m, double u, double b, double reach, double* lo, double* hi, bool* always) {
    *always = false;
    if (std::fabs(u) < 1e-9) {
        *always = std::fabs(m - b) < reach;
        return *always;
    }
    const double a = (b - reach - m) / u, c = (b + reach - m) / u;
    *lo = std::min(a, c);
    *hi = std::max(a, c);
    return true;
}

// The least t from `start` at which the title's box, centred at m + t u, meets no label box.
double ClearDistance(const Pixel& m, const Pixel& u, const ScreenBox& title, const std::vector<ScreenBox>& labels,
                     double gap, double start) {
    struct Span {
        double lo, hi;
    };
    std::vector<Span> spans;
    for (const ScreenBox& b : labels) {
        double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
        bool xAll = false, yAll = false;
        if (!Meets(m.x, u.x, b.centre.x, title.halfW + b.halfW + gap, &xlo, &xhi, &xAll)) continue;
        if (!Meets(m.y, u.y, b.centre.y, title.halfH + b.halfH + gap, &ylo, &yhi, &yAll)) continue;
        if (xAll && yAll) continue;  // in the way at every distance: nothing to step past
        const double lo = xAll ? ylo : yAll ? xlo : std::max(xlo, ylo);
        const double hi = xAll ? yhi : yAll ? xhi : std::min(xhi, yhi);
        if (lo < hi) spans.push_back({lo, hi});
    }
    double t = start;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Span& s : spans) {
            if (s.lo < t && t < s.hi) t = s.hi, moved = true;
        }
    }
    return t;
}

// The displacement in the object's coordinates, across the line of sight, that moves the
// anchor's image by `shift` pixels; false when the view gives no such displacement.
bool ObjectShift(const std::string& path, const gfx::Vec3& anchor, double step, const Pixel& shift, gfx::Vec3* d) {
    Pixel p0, pk[3];
    if (!Project(path, anchor, &p0)) return false;
    const gfx::Vec3 axes[3] = {{step, 0, 0}, {0, step, 0}, {0, 0, step}};
    for (int k = 0; k < 3; ++k) {
        const gfx::Vec3 q{anchor.x + axes[k].x, anchor.y + axes[k].y, anchor.z + axes[k].z};
        if (!Project(path, q, &pk[k])) return false;
        pk[k] = (pk[k] - p0);
        pk[k].x /= step, pk[k].y /= step;
    }
    // The least displacement d with J d = shift: d = J' (J J')^-1 shift.
    double a = 0, b = 0, c = 0;
    for (const Pixel& j : pk) a += j.x * j.x, b += j.x * j.y, c += j.y * j.y;
    const double det = a * c - b * b;
    if (!(std::fabs(det) > 1e-12)) return false;
    const double sx = (c * shift.x - b * shift.y) / det, sy = (a * shift.y - b * shift.x) / det;
    d->x = pk[0].x * sx + pk[0].y * sy;
    d->y = pk[1].x * sx + pk[1].y * sy;
    d->z = pk[2].x * sx + pk[2].y * sy;
    return std::isfinite(d->x) && std::isfinite(d->y) && std::isfinite(d->z);
}

// One copy of an axis title: its segment, the segment of the labels shown with it and the
// box edge they stand beside.
struct TitleCopy {
    std::string title, labels;
    gfx::Vec3 e0, e1;
};

// The copies of a floor axis's title ("Back", "Front") and of a vertical axis's ("Y1" to "Y4",
// at the box's vertical edges in that order).
std::vector<TitleCopy> CopiesOf(const render::ScaleAxisRec& a, const Box3d& b) {
    const std::string title = gfx::FullPathOf(a.ttlsid) + "/", labels = gfx::FullPathOf(a.labsid) + "/";
    std::vector<TitleCopy> copies;
    auto add = [&](const char* name, const gfx::Vec3& e0, const gfx::Vec3& e1) {
        copies.push_back({title + name, a.labsid != 0 ? labels + name : std::string(), e0, e1});
    };
    if (a.axpos3d == 1) {
        add("Back", {b.x0, b.y0, b.z1}, {b.x1, b.y0, b.z1});
        add("Front", {b.x0, b.y0, b.z0}, {b.x1, b.y0, b.z0});
    } else if (a.axpos3d == 3) {
        add("Back", {b.x0, b.y0, b.z1}, {b.x0, b.y0, b.z0});
        add("Front", {b.x1, b.y0, b.z1}, {b.x1, b.y0, b.z0});
    } else if (a.axpos3d == 2) {
        add("Y1", {b.x0, b.y0, b.z1}, {b.x0, b.y1, b.z1});
        add("Y2", {b.x0, b.y0, b.z0}, {b.x0, b.y1, b.z0});
        add("Y3", {b.x1, b.y0, b.z0}, {b.x1, b.y1, b.z0});
        add("Y4", {b.x1, b.y0, b.z1}, {b.x1, b.y1, b.z1});
    }
    return copies;
}

void PlaceCopy(const TitleCopy& copy, const Box3d& b) {
    const std::string& titlePath = copy.title;
    if (!gfx::SegmentExists(titlePath)) return;
    const std::vector<gfx::Key> texts = Contents(titlePath, "text");
    ScreenBox title;
    if (texts.empty() || !TextBoxAt(gfx::KeyOfSegment(titlePath), titlePath, texts[0], &title)) return;
    gfx::Point at;
    std::string content;
    gfx::ShowText(texts[0], &at, &content);

    Pixel p0, p1, centre;
    if (!Project(titlePath, copy.e0, &p0) || !Project(titlePath, copy.e1, &p1) ||
        !Project(titlePath, b.centre(), &centre))
        return;
    const Pixel mid{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, along = p1 - p0;
    const double length = std::hypot(along.x, along.y);
    // Out from the box across the axis; straight down for an axis that points at the viewer.
    Pixel u{0, 1};
    if (length >= 1) u = {-along.y / length, along.x / length};
    const Pixel out = mid - centre;
    if (u.x * out.x + u.y * out.y < 0) u = {-u.x, -u.y};

    std::vector<ScreenBox> labels;
    if (!copy.labels.empty() && gfx::SegmentExists(copy.labels)) CollectBoxes(gfx::KeyOfSegment(copy.labels), &labels);

    // The gap follows the height of the title's line, which a title turned along a steep axis
    // shows across its box.
    const double gap = kGapShare * 2 * std::min(title.halfW, title.halfH);
    const double clearOfEdge = title.halfW * std::fabs(u.x) + title.halfH * std::fabs(u.y) + gap;
    const double t = ClearDistance(mid, u, title, labels, gap, clearOfEdge);
    const Pixel shift{mid.x + t * u.x - title.centre.x, mid.y + t * u.y - title.centre.y};
    // A title already in its place stays put (the same view gives the same segments).
    if (std::hypot(shift.x, shift.y) < kStill) return;
    gfx::Vec3 d;
    if (!ObjectShift(titlePath, {at.x, at.y, at.z}, std::max(b.x1 - b.x0, 1.0) / 10, shift, &d)) return;
    gfx::EditPosition(texts[0], at.x + d.x, at.y + d.y, at.z + d.z);
    // The title's selection handles go with it.
    const std::string handles = titlePath + "/markers";
    if (!gfx::SegmentExists(handles)) return;
    for (gfx::Key marker : Contents(handles, "marker")) {
        gfx::Point m;
        if (gfx::ShowMarker(marker, &m)) gfx::EditPosition(marker, m.x + d.x, m.y + d.y, m.z + d.z);
    }
}

// The anchor of the first text of the title copy at `path`; false without one.
bool TitleAnchor(const std::string& path, gfx::Point* at) {
    if (!gfx::SegmentExists(path)) return false;
    const std::vector<gfx::Key> texts = Contents(path, "text");
    std::string content;
    return !texts.empty() && gfx::ShowText(texts[0], at, &content);
}

}  // namespace

void Plot3dPlaceFloorTitles(int32_t titleKey, int32_t labelsKey, int32_t along, const render::PlotLayoutRec& layout) {
    if (titleKey == 0 || gfx::FullPathOf(titleKey).empty()) return;
    const Box3d b = BoxOf(layout);
    const std::string title = gfx::FullPathOf(titleKey) + "/";
    const std::string labels = labelsKey != 0 ? gfx::FullPathOf(labelsKey) + "/" : std::string();
    for (const char* name : {"Back", "Front"}) {
        gfx::Point at;
        if (!TitleAnchor(title + name, &at)) continue;
        // The floor edge the copy stands beside: along the axis, at the copy's own side (the
        // back copy at the back face or the left one, the front copy at the front or the right),
        // whatever the title's moves across the line of sight have made of its anchor.
        const bool back = name[0] == 'B';
        TitleCopy copy{title + name, labels.empty() ? std::string() : labels + name, {}, {}};
        if (along == 0) {
            const double z = back ? b.z1 : b.z0;
            copy.e0 = {b.x0, b.y0, z};
            copy.e1 = {b.x1, b.y0, z};
        } else {
            const double x = back ? b.x0 : b.x1;
            copy.e0 = {x, b.y0, b.z0};
            copy.e1 = {x, b.y0, b.z1};
        }
        PlaceCopy(copy, b);
    }
}

void Plot3dPlaceScaleAxisTitle(const render::ScaleAxisRec& a, const render::PlotLayoutRec& layout) {
    if (a.ttlsid == 0 || gfx::FullPathOf(a.ttlsid).empty()) return;
    const Box3d b = BoxOf(layout);
    for (const TitleCopy& copy : CopiesOf(a, b)) PlaceCopy(copy, b);
}

void Plot3dPlaceAxisTitles(const render::ChartContextRec& c) {
    if (!c.layout || !c.axes3d) return;
    for (int k = 0; k < 3; ++k) Plot3dPlaceScaleAxisTitle(c.axes3d[k], *c.layout);
}

}  // namespace charts::plot3d
