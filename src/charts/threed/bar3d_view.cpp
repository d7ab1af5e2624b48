// Faces, placements, top edges and title paths of the 3-D bars for a view.
#include "charts/threed/bar3d_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/threed/plot3d_axis_titles.h"
#include "charts/threed/plot3d_box.h"
#include "charts/threed/plot3d_label_thinning.h"
#include "charts/threed/plot3d_screen_boxes.h"
#include "charts/threed/plot3d_view.h"
#include "charts/threed/plot3d_walls.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/plot_layout.h"

namespace charts::threed {

namespace {

using gfx::Vec3;
using render::CategoryAxisRec;
using render::PlotLayoutRec;

constexpr std::string_view kEverythingOff = "everything=off";
constexpr std::string_view kTextOn = "text=on";
constexpr std::string_view kAllOn = "text=on,lines=on,polygons=on";
constexpr const char* kHighlightBox = "../HighlightBox";
constexpr int32_t kSeriesPosition = 1;
constexpr double kCameraDistance = 2.5;

// The path of a part's sub-segment ("" the part); "" when either is missing.
std::string SubPath(int32_t key, std::string_view sub) {
    if (key == 0) return {};
    std::string path = gfx::FullPathOf(key);
    if (path.empty() || sub.empty()) return path;
    path.append("/").append(sub);
    return gfx::SegmentExists(path) ? path : std::string();
}

void Show(int32_t key, std::string_view sub, std::string_view options) {
    const std::string path = SubPath(key, sub);
    if (!path.empty()) gfx::SetVisibilityOf(path, options);
}

void Align(int32_t key, std::string_view sub, int32_t code) {
    const std::string path = SubPath(key, sub);
    if (path.empty()) return;
    gfx::SegmentScope open(path);
    gfx::SetTextAlignment(Plot3dAlignmentOfCode(code));
}

void Placement(CategoryAxisRec& a, const PlotLayoutRec& l, const float* rotation, bool centred, bool front) {
    const Box3d b = BoxOf(l);
    Vec3 start, end;
    if (a.axpos == kSeriesPosition) {
        const double z = front ? b.z0 : b.z1;
        start = {b.x0, b.y0, z}, end = {b.x1, b.y0, z};
    } else {
        const double x = front ? b.x1 : b.x0;
        start = {x, b.y0, b.z1}, end = {x, b.y0, b.z0};
    }
    const int32_t code = Plot3dLabelAlignment(l, start, end, rotation);
    const std::string_view shown = front ? "Front" : "Back", hidden = front ? "Back" : "Front";
    Show(a.labsid, shown, kTextOn);
    Align(a.labsid, shown, code);
    Show(a.labsid, hidden, kEverythingOff);
    if (centred) Align(a.ttlsid, shown, code);
    Show(a.ttlsid, shown, kTextOn);
    Show(a.ttlsid, hidden, kEverythingOff);
    Show(a.ttlsid, "Spin", kEverythingOff);
    Show(a.ticksid, shown, kAllOn);
    Show(a.ticksid, hidden, kEverythingOff);
    Show(a.gridsid, "", kAllOn);
}

void TopEdges(CategoryAxisRec& a, bool front) {
    Show(a.boxedgekey, front ? "Front" : "Back", kAllOn);
    Show(a.boxedgekey, front ? "Back" : "Front", kEverythingOff);
}

// The title of an axis that is not centred runs along the axis's direction on the screen,
// turned so that it never runs from upper right to lower left.
void TitlePath(int32_t titleKey, bool centred, const Vec3& unit, const gfx::Matrix4& rotation) {
    if (titleKey == 0 || centred) return;
    const std::string path = SubPath(titleKey, "");
    if (path.empty()) return;
    Vec3 d = gfx::TransformVector(rotation, unit);
    if (d.y > d.x) d = gfx::TransformVector(rotation, {-unit.x, -unit.y, -unit.z});
    // An axis that points at the viewer has no direction on the screen: the path stays.
    if (std::abs(d.x) < 1e-9 && std::abs(d.y) < 1e-9) return;
    gfx::SegmentScope open(path);
    gfx::SetTextPath(d.x, d.y, 0);
    gfx::SetTextFont("rotation=follow path");
}

bool Centred(const render::TextStyleRec& style) { return style.justification == 1; }

void FacesVisibility(const render::Bar3dTypeBlockRec& b, std::string_view options) {
    for (int32_t i = 0; i < b.bottomTop.keyCount; ++i) {
        for (const render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides}) {
            if (!g->keys || i >= g->keyCount || g->keys[i] == 0) continue;
            gfx::SegmentScope open(g->keys[i]);
            gfx::SetVisibility(options);
        }
    }
}

// How the fit of the texts to the window moves the bars' camera: its field grown by `zoom`, its
// target moved by (x, y) across the line of sight.
constexpr int32_t kFitRounds = 3;
constexpr double kFitMargin = 0.01;  // of the window's shorter side
constexpr double kFilledShare = 0.92;
constexpr double kLeastZoom = 0.5;

struct CameraFit {
    double zoom = 1, x = 0, y = 0;
};

// The bars' camera: the box's bounding sphere on a share of the field, the box raised in it, so
// that the labels and titles below the floor stay inside the plot's window at every view.
void SetBarCamera(const PlotLayoutRec& l, const CameraFit& fit = {}) {
    const Box3d b = BoxOf(l);
    const double dx = b.x1 - b.x0, dy = b.y1 - b.y0, dz = b.z1 - b.z0;
    const double field = std::sqrt(dx * dx + dy * dy + dz * dz) / render::kBar3dSphereShare * fit.zoom;
    const double lift = render::kBar3dBoxLift * field;
    gfx::CameraSpec camera;
    camera.position = {b.cx() + fit.x, b.cy() - lift + fit.y, kCameraDistance * dx};
    camera.target = {b.cx() + fit.x, b.cy() - lift + fit.y, b.cz()};
    camera.up = {0, 1, 0};
    camera.width = camera.height = field;
    camera.projection = "orthographic";
    gfx::SetWindowFrame("off");
    gfx::SetCamera(camera);
}

// The floor axes' labels thinned as the view shows them, in axis order, and their titles moved
// clear of them.
void FitFloorTexts(const render::ChartContextRec& c) {
    std::string width, depth;
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9}) {
        if (!a || a->labsid == 0 || (a->axpos != 1 && a->axpos != 3)) continue;
        (a->axpos == 3 ? depth : width) = gfx::FullPathOf(a->labsid);
    }
    Plot3dThinLabelCopies(width, depth, "");
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9})
        if (a && (a->axpos == 1 || a->axpos == 3)) Plot3dPlaceFloorTitles(a->ttlsid, a->labsid, a->axpos == 3 ? 2 : 0, *c.layout);
}

// The pixels the texts of the axes and the box's corners cover in the plot's window; false when
// the view shows nothing of them.
bool CoveredPixels(const render::ChartContextRec& c, gfx::Key plot, double* left, double* top, double* right,
                   double* bottom) {
    std::vector<ScreenBox> boxes;
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9})
        if (a)
            for (int32_t key : {a->labsid, a->ttlsid})
                if (key != 0) CollectBoxes(key, &boxes);
    if (c.scaleAxis)
        for (int32_t key : {c.scaleAxis->labsid, c.scaleAxis->ttlsid})
            if (key != 0) CollectBoxes(key, &boxes);
    *left = *top = 1e300;
    *right = *bottom = -1e300;
    for (const ScreenBox& b : boxes) {
        *left = std::min(*left, b.centre.x - b.halfW), *right = std::max(*right, b.centre.x + b.halfW);
        *top = std::min(*top, b.centre.y - b.halfH), *bottom = std::max(*bottom, b.centre.y + b.halfH);
    }
    const Box3d b = BoxOf(*c.layout);
    const std::string path = gfx::FullPathOf(plot);
    for (double x : {b.x0, b.x1})
        for (double y : {b.y0, b.y1})
            for (double z : {b.z0, b.z1}) {
                Pixel p;
                if (!Project(path, {x, y, z}, &p)) continue;
                *left = std::min(*left, p.x), *right = std::max(*right, p.x);
                *top = std::min(*top, p.y), *bottom = std::max(*bottom, p.y);
            }
    return *left < *right && *top < *bottom;
}

// Where the texts leave the plot's window, or leave much of it empty, the camera's field grows or
// shrinks and its target moves so that they come inside, a margin from its edges, and fill it;
// false when they do already.
bool RefitCamera(const render::ChartContextRec& c, gfx::Key plot, CameraFit* fit) {
    const std::string path = gfx::FullPathOf(plot);
    gfx::Point corner;
    if (path.empty() || !gfx::ComputeCoordinates(path, "local window", {1, -1, 0}, "local pixels", &corner)) return false;
    const double w = corner.x, h = corner.y, margin = kFitMargin * std::min(w, h);
    double left = 0, top = 0, right = 0, bottom = 0;
    if (!(w > 0 && h > 0) || !CoveredPixels(c, plot, &left, &top, &right, &bottom)) return false;
    // The texts and the box fill the window closely enough when inside it and nearly as wide or
    // as high as it; otherwise the field shrinks (a box that stands small in a wide or tall
    // window grows) or grows, by at most half a field a round.
    const double zoom = std::max({kLeastZoom, (right - left + 2 * margin) / w, (bottom - top + 2 * margin) / h});
    const bool inside = left >= margin && top >= margin && right <= w - margin && bottom <= h - margin;
    if (inside && zoom >= kFilledShare) return false;
    // Pixels of one unit of the box across the line of sight (the field spans the window's
    // shorter side).
    const Box3d b = BoxOf(*c.layout);
    const double dx = b.x1 - b.x0, dy = b.y1 - b.y0, dz = b.z1 - b.z0;
    const double field = std::sqrt(dx * dx + dy * dy + dz * dz) / render::kBar3dSphereShare * fit->zoom;
    const double unit = std::min(w, h) / (field * zoom);
    fit->zoom *= zoom;
    // The covered pixels' centre, taken about the window's centre at the new zoom, to the centre.
    const double cx = w / 2 + ((left + right) / 2 - w / 2) / zoom, cy = h / 2 + ((top + bottom) / 2 - h / 2) / zoom;
    fit->x += (cx - w / 2) / unit;
    fit->y -= (cy - h / 2) / unit;
    return true;
}

}  // namespace

void Plot3dBarApplyView(const render::ChartContextRec& c, double, double, double, const float* rotation,
                        int32_t rotating) {
    if (!c.layout) return;
    if (c.typeBlock) FacesVisibility(c.typeBlock->bar3d, rotating != 0 ? "faces=off" : "faces=on");
    if (rotating != 0) {
        Plot3dBarHideAxes(c.categoryAxis8, c.scaleAxis, c.categoryAxis9);
        // The floor rectangle lies in the value axis line itself, beside its hidden edges: it stays.
        if (c.scaleAxis) Show(c.scaleAxis->key3d1, "", "lines=on");
        Plot3dViewHideTexts(c);
    } else {
        Plot3dBarChooseWalls(*c.layout, c.categoryAxis8, c.scaleAxis, c.categoryAxis9, rotation);
        Plot3dViewShowTexts(c);
    }
    Plot3dViewSetRotation(c, rotation);
    const gfx::Key plot = gfx::OpenSegmentKey();
    CameraFit fit;
    for (int32_t round = 0;; ++round) {
        SetBarCamera(*c.layout, fit);
        {
            gfx::SegmentScope box(kHighlightBox);
            SetBarCamera(*c.layout, fit);
            gfx::SetHandedness("right");
        }
        if (rotating != 0 || round == kFitRounds) break;
        FitFloorTexts(c);
        if (!RefitCamera(c, plot, &fit)) break;
    }
    gfx::FlushContents(kHighlightBox, "geometry");
}

void Plot3dBarChooseWalls(const PlotLayoutRec& l, CategoryAxisRec* series, render::ScaleAxisRec* value,
                          CategoryAxisRec* category, const float* rotation) {
    const Plot3dQuadrantsRec q = Plot3dViewQuadrants(l, rotation);
    // Placements by corner: series axis Back, Front, Front, Back; category axis Back, Back, Front, Front.
    constexpr bool kSeriesFront[4] = {false, true, true, false};
    constexpr bool kCategoryFront[4] = {false, false, true, true};
    if (series) {
        Placement(*series, l, rotation, Centred(series->ttlstyle), kSeriesFront[q.p]);
        TopEdges(*series, kSeriesFront[q.n]);
    }
    if (category) {
        Placement(*category, l, rotation, Centred(category->ttlstyle), kCategoryFront[q.p]);
        TopEdges(*category, kCategoryFront[q.n]);
    }
    if (value) Plot3dViewVerticalEdge(value, l, rotation, Centred(value->ttlstyle), q.n, q.q + 1);
    const gfx::Matrix4 m = RotationOf(rotation);
    if (series) TitlePath(series->ttlsid, Centred(series->ttlstyle), {1, 0, 0}, m);
    if (value) TitlePath(value->ttlsid, Centred(value->ttlstyle), {0, 1, 0}, m);
    if (category) TitlePath(category->ttlsid, Centred(category->ttlstyle), {0, 0, 1}, m);
}

void Plot3dBarCategoryAxisFront(CategoryAxisRec& a, const PlotLayoutRec& l, const float* r, bool centred) {
    Placement(a, l, r, centred, true);
}

void Plot3dBarCategoryAxisBack(CategoryAxisRec& a, const PlotLayoutRec& l, const float* r, bool centred) {
    Placement(a, l, r, centred, false);
}

void Plot3dBarTopEdgesFront(CategoryAxisRec& a) { TopEdges(a, true); }
void Plot3dBarTopEdgesBack(CategoryAxisRec& a) { TopEdges(a, false); }

void Plot3dBarHideAxes(CategoryAxisRec* series, render::ScaleAxisRec* value, CategoryAxisRec* category) {
    Plot3dBarHideCategoryAxis(series);
    Plot3dBarHideCategoryAxis(category);
    Plot3dViewHideVerticalAxis(value);
}

void Plot3dBarHideCategoryAxis(CategoryAxisRec* a) {
    if (!a) return;
    for (int32_t key : {a->boxedgekey, a->labsid, a->ticksid})
        for (const char* sub : {"Front", "Back"}) Show(key, sub, kEverythingOff);
    for (const char* sub : {"Front", "Back", "Spin"}) Show(a->ttlsid, sub, kEverythingOff);
    Show(a->gridsid, "", kEverythingOff);
}

}  // namespace charts::threed
