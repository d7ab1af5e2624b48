// Faces, placements, top edges and title paths of the 3-D bars for a view.
#include "charts/category/bar3d_view_internal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_axis_titles.h"
#include "charts/plot3d/plot3d_box.h"
#include "charts/plot3d/plot3d_camera_fit.h"
#include "charts/plot3d/plot3d_label_thinning.h"
#include "charts/plot3d/plot3d_screen_boxes.h"
#include "charts/plot3d/plot3d_view.h"
#include "charts/plot3d/plot3d_walls.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/legible_size.h"
#include "render/plot_layout.h"
#include "render/text_primitives.h"

namespace charts::category {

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
    gfx::SetTextAlignment(plot3d::Plot3dAlignmentOfCode(code));
}

void Placement(CategoryAxisRec& a, const PlotLayoutRec& l, const float* rotation, bool centred, bool front) {
    const plot3d::Box3d b = plot3d::BoxOf(l);
    Vec3 start, end;
    if (a.axpos == kSeriesPosition) {
        const double z = front ? b.z0 : b.z1;
        start = {b.x0, b.y0, z}, end = {b.x1, b.y0, z};
    } else {
        const double x = front ? b.x1 : b.x0;
        start = {x, b.y0, b.z1}, end = {x, b.y0, b.z0};
    }
    const int32_t code = plot3d::Plot3dLabelAlignment(l, start, end, rotation);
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

// The camera's field: the box's bounding sphere on a share of it, at the fit's zoom.
double BarField(const PlotLayoutRec& l, const plot3d::CameraFit& fit) {
    const plot3d::Box3d b = plot3d::BoxOf(l);
    const double dx = b.x1 - b.x0, dy = b.y1 - b.y0, dz = b.z1 - b.z0;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / render::kBar3dSphereShare * fit.zoom;
}

// The bars' camera: the box's bounding sphere on a share of the field, the box raised in it, so
// that the labels and titles below the floor stay inside the plot's window at every view.
void SetBarCamera(const PlotLayoutRec& l, const plot3d::CameraFit& fit = {}) {
    const plot3d::Box3d b = plot3d::BoxOf(l);
    const double field = BarField(l, fit);
    const double lift = render::kBar3dBoxLift * field;
    gfx::CameraSpec camera;
    camera.position = {b.cx() + fit.x, b.cy() - lift + fit.y, kCameraDistance * (b.x1 - b.x0)};
    camera.target = {b.cx() + fit.x, b.cy() - lift + fit.y, b.cz()};
    camera.up = {0, 1, 0};
    camera.width = camera.height = field;
    camera.projection = "orthographic";
    gfx::SetWindowFrame("off");
    gfx::SetCamera(camera);
}

// A floor axis's labels drawn smaller, down to the legible floor, where the view crowds them at
// their own size and a smaller size lets every label stand clear; at their own size otherwise,
// to be thinned.
void ShrinkCrowdedFloorLabels(const CategoryAxisRec& a, const render::ChartContextRec& c) {
    if (!c.options || !c.layout) return;
    const std::string path = gfx::FullPathOf(a.labsid);
    const int along = a.axpos == 3 ? 2 : 0;
    const int32_t own = a.labstyle.fittedSize > 0 ? a.labstyle.fittedSize
                                                  : (a.labstyle.textSize > 0 ? a.labstyle.textSize : 16);
    auto setSize = [&](int32_t size) {
        render::TextStyleRec style = a.labstyle;
        style.fittedSize = size;
        gfx::SegmentScope open(a.labsid);
        render::TextApplyStyle(style, *c.options);
    };
    setSize(own);
    if (!plot3d::Plot3dFloorCopiesCrowded(path, along)) return;
    const int32_t floor = render::LegibleFloorSize(a.labstyle, *c.options, *c.layout);
    for (int32_t size = own - 1; size >= floor && size >= 1; --size) {
        setSize(size);
        if (!plot3d::Plot3dFloorCopiesCrowded(path, along)) return;
    }
    setSize(own);
}

// The floor axes' labels drawn smaller or thinned as the view shows them, in axis order, and
// their titles and the value axis's moved clear of them.
void FitFloorTexts(const render::ChartContextRec& c) {
    std::string width, depth;
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9}) {
        if (!a || a->labsid == 0 || (a->axpos != 1 && a->axpos != 3)) continue;
        (a->axpos == 3 ? depth : width) = gfx::FullPathOf(a->labsid);
        ShrinkCrowdedFloorLabels(*a, c);
    }
    plot3d::Plot3dThinLabelCopies(width, depth, "");
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9})
        if (a && (a->axpos == 1 || a->axpos == 3))
            plot3d::Plot3dPlaceFloorTitles(a->ttlsid, a->labsid, a->axpos == 3 ? 2 : 0, *c.layout);
    if (c.scaleAxis) plot3d::Plot3dPlaceScaleAxisTitle(*c.scaleAxis, *c.layout);
}

// The segments of the axes' labels and titles.
std::vector<gfx::Key> AxisTextSegments(const render::ChartContextRec& c) {
    std::vector<gfx::Key> keys;
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9})
        if (a) keys.insert(keys.end(), {a->labsid, a->ttlsid});
    if (c.scaleAxis) keys.insert(keys.end(), {c.scaleAxis->labsid, c.scaleAxis->ttlsid});
    return keys;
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
        plot3d::Plot3dViewHideTexts(c);
    } else {
        Plot3dBarChooseWalls(*c.layout, c.categoryAxis8, c.scaleAxis, c.categoryAxis9, rotation);
        plot3d::Plot3dViewShowTexts(c);
    }
    plot3d::Plot3dViewSetRotation(c, rotation);
    const gfx::Key plot = gfx::OpenSegmentKey();
    plot3d::CameraFit fit;
    for (int32_t round = 0;; ++round) {
        SetBarCamera(*c.layout, fit);
        {
            gfx::SegmentScope box(kHighlightBox);
            SetBarCamera(*c.layout, fit);
            gfx::SetHandedness("right");
        }
        if (rotating != 0) break;
        FitFloorTexts(c);  // at the camera the view ends with, too
        if (round == plot3d::kCameraFitRounds) break;
        const double field = BarField(*c.layout, fit);
        if (!plot3d::RefitCamera(gfx::FullPathOf(plot), AxisTextSegments(c), plot3d::BoxOf(*c.layout), false, field,
                                 field, &fit))
            break;
    }
    gfx::FlushContents(kHighlightBox, "geometry");
}

void Plot3dBarChooseWalls(const PlotLayoutRec& l, CategoryAxisRec* series, render::ScaleAxisRec* value,
                          CategoryAxisRec* category, const float* rotation) {
    const plot3d::Plot3dQuadrantsRec q = plot3d::Plot3dViewQuadrants(l, rotation);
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
    if (value) plot3d::Plot3dViewVerticalEdge(value, l, rotation, Centred(value->ttlstyle), q.n, q.q + 1);
    const gfx::Matrix4 m = plot3d::RotationOf(rotation);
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
    plot3d::Plot3dViewHideVerticalAxis(value);
}

void Plot3dBarHideCategoryAxis(CategoryAxisRec* a) {
    if (!a) return;
    for (int32_t key : {a->boxedgekey, a->labsid, a->ticksid})
        for (const char* sub : {"Front", "Back"}) Show(key, sub, kEverythingOff);
    for (const char* sub : {"Front", "Back", "Spin"}) Show(a->ttlsid, sub, kEverythingOff);
    Show(a->gridsid, "", kEverythingOff);
}

}  // namespace charts::category
