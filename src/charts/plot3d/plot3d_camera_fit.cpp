// Fitting a 3-D chart's camera to the pixels its box and texts cover.
#include "charts/plot3d/plot3d_camera_fit.h"

#include <algorithm>
#include <cmath>

#include "charts/plot3d/plot3d_screen_boxes.h"
#include "platform/graphics/view_queries.h"

namespace charts::plot3d {

namespace {

constexpr double kFitMargin = 0.01;  // of the window's shorter side
constexpr double kFilledShare = 0.92;
constexpr double kLeastZoom = 0.5;  // the field shrinks by half at the most in a round

}  // namespace

bool CoveredPixels(const std::string& path, const std::vector<gfx::Key>& texts, const Box3d& b, bool shownOnly,
                   double* left, double* top, double* right, double* bottom) {
    std::vector<ScreenBox> boxes;
    for (gfx::Key key : texts)
        if (key != 0) CollectBoxes(key, &boxes, shownOnly);
    *left = *top = 1e300;
    *right = *bottom = -1e300;
    for (const ScreenBox& s : boxes) {
        *left = std::min(*left, s.centre.x - s.halfW), *right = std::max(*right, s.centre.x + s.halfW);
        *top = std::min(*top, s.centre.y - s.halfH), *bottom = std::max(*bottom, s.centre.y + s.halfH);
    }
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

bool RefitCamera(const std::string& path, const std::vector<gfx::Key>& texts, const Box3d& box, bool shownOnly,
                 double fieldWidth, double fieldHeight, CameraFit* fit) {
    gfx::Point corner;
    if (path.empty() || !gfx::ComputeCoordinates(path, "local window", {1, -1, 0}, "local pixels", &corner)) return false;
    const double w = corner.x, h = corner.y, margin = kFitMargin * std::min(w, h);
    double left = 0, top = 0, right = 0, bottom = 0;
    if (!(w > 0 && h > 0) || !(fieldWidth > 0 && fieldHeight > 0) ||
        !CoveredPixels(path, texts, box, shownOnly, &left, &top, &right, &bottom))
        return false;
    // What the view shows fills the window closely enough when it stands inside, nearly as wide
    // or as high as the window; otherwise the field shrinks (a box that stands small in a wide or
    // tall window grows) or grows.
    const double zoom = std::max({kLeastZoom, (right - left + 2 * margin) / w, (bottom - top + 2 * margin) / h});
    const bool inside = left >= margin && top >= margin && right <= w - margin && bottom <= h - margin;
    if (inside && zoom >= kFilledShare) return false;
    // Pixels of one unit across the line of sight at the new zoom.
    const double unit = std::min(w / fieldWidth, h / fieldHeight) / zoom;
    // The covered pixels' centre, taken about the window's centre at the new zoom, to the centre.
    const double cx = w / 2 + ((left + right) / 2 - w / 2) / zoom, cy = h / 2 + ((top + bottom) / 2 - h / 2) / zoom;
    // Rounded (a thousandth of the zoom, whole units of the box), so that a view fitted again
    // from the texts as the last fit placed them lands where it landed.
    fit->zoom = std::round(fit->zoom * zoom * 1000) / 1000;
    fit->x = std::round(fit->x + (cx - w / 2) / unit);
    fit->y = std::round(fit->y - (cy - h / 2) / unit);
    return true;
}

}  // namespace charts::plot3d
