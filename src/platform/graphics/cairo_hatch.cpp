// Hatch fills drawn as lines, dots or squares clipped to the face.
#include "platform/graphics/cairo_hatch.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

constexpr double kSpacingPoints = 4.5;  // between hatch lines
constexpr double kInkPoints = 0.75;     // hatch line width, dot size
constexpr double kMaxLines = 100000;     // a guard against absurd boxes
constexpr double kMaxSquares = 4000000;

struct Box {
    double x0, y0, x1, y1;
};

// Lines x cos + y sin = k * spacing + offset across the box, for a direction
// given by its normal (nx, ny) with |n| = 1.
void AddLines(cairo_t* cr, const Box& box, double nx, double ny, double spacing, double offset) {
    double corners[4] = {box.x0 * nx + box.y0 * ny, box.x1 * nx + box.y0 * ny, box.x0 * nx + box.y1 * ny,
                         box.x1 * nx + box.y1 * ny};
    double low = *std::min_element(corners, corners + 4);
    double high = *std::max_element(corners, corners + 4);
    double reach = (box.x1 - box.x0) + (box.y1 - box.y0) + spacing;
    if ((high - low) / spacing > kMaxLines) return;
    for (double k = std::floor((low - offset) / spacing); k * spacing + offset <= high; k += 1) {
        double d = k * spacing + offset;
        double px = nx * d;
        double py = ny * d;
        double cx = (box.x0 + box.x1) / 2;
        double cy = (box.y0 + box.y1) / 2;
        // Foot of the centre on the line, then along the line both ways.
        double t = (cx - px) * -ny + (cy - py) * nx;
        double fx = px + -ny * t;
        double fy = py + nx * t;
        cairo_move_to(cr, fx + ny * reach, fy - nx * reach);
        cairo_line_to(cr, fx - ny * reach, fy + nx * reach);
    }
}

// Squares of side `side` on a grid of `step`, every other one when `checker`.
void AddSquares(cairo_t* cr, const Box& box, double step, double side, bool checker) {
    if ((box.x1 - box.x0) / step * ((box.y1 - box.y0) / step) > kMaxSquares) return;
    long i0 = static_cast<long>(std::floor(box.x0 / step));
    long i1 = static_cast<long>(std::ceil(box.x1 / step));
    long j0 = static_cast<long>(std::floor(box.y0 / step));
    long j1 = static_cast<long>(std::ceil(box.y1 / step));
    for (long j = j0; j <= j1; ++j) {
        for (long i = i0; i <= i1; ++i) {
            if (checker && ((i + j) & 1) != 0) continue;
            cairo_rectangle(cr, i * step, j * step, side, side);
        }
    }
}

}  // namespace

double HatchSpacing(double unitsPerPoint, bool pixelGrid) {
    double spacing = kSpacingPoints * unitsPerPoint;
    return pixelGrid ? std::max(3.0, std::round(spacing)) : spacing;
}

void FillHatched(cairo_t* cr, FacePattern pattern, double unitsPerPoint, bool pixelGrid) {
    switch (pattern) {
        case FacePattern::Solid:
            cairo_fill(cr);
            return;
        case FacePattern::Hollow:
            cairo_new_path(cr);
            return;
        case FacePattern::Horizontal:
        case FacePattern::Vertical:
        case FacePattern::Slant45:
        case FacePattern::Slant135:
        case FacePattern::Cross:
        case FacePattern::Diamond:
        case FacePattern::Dots:
        case FacePattern::Checker:
            break;
    }
    cairo_save(cr);
    cairo_clip(cr);
    Box box;
    cairo_clip_extents(cr, &box.x0, &box.y0, &box.x1, &box.y1);
    if (box.x1 <= box.x0 || box.y1 <= box.y0) {
        cairo_restore(cr);
        return;
    }
    double spacing = HatchSpacing(unitsPerPoint, pixelGrid);
    double ink = kInkPoints * unitsPerPoint;
    if (pixelGrid) ink = std::max(1.0, std::round(ink));
    // Lines of odd pixel width sit on pixel centres.
    double offset = pixelGrid && static_cast<long>(ink) % 2 == 1 ? 0.5 : 0;
    const double diagonal = std::sqrt(0.5);
    double slantSpacing = spacing * diagonal;
    cairo_set_line_width(cr, ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    switch (pattern) {
        case FacePattern::Horizontal:
            AddLines(cr, box, 0, 1, spacing, offset);
            break;
        case FacePattern::Vertical:
            AddLines(cr, box, 1, 0, spacing, offset);
            break;
        case FacePattern::Slant45:  // rising to the right: x + y constant
            AddLines(cr, box, diagonal, diagonal, slantSpacing, 0);
            break;
        case FacePattern::Slant135:  // falling to the right: x - y constant
            AddLines(cr, box, diagonal, -diagonal, slantSpacing, 0);
            break;
        case FacePattern::Cross:
            AddLines(cr, box, 0, 1, spacing, offset);
            AddLines(cr, box, 1, 0, spacing, offset);
            break;
        case FacePattern::Diamond:
            AddLines(cr, box, diagonal, diagonal, slantSpacing, 0);
            AddLines(cr, box, diagonal, -diagonal, slantSpacing, 0);
            break;
        case FacePattern::Dots:
            AddSquares(cr, box, spacing, ink * 1.5, false);
            break;
        case FacePattern::Checker:
            AddSquares(cr, box, spacing / 2, spacing / 2, true);
            break;
        case FacePattern::Solid:
        case FacePattern::Hollow:
            break;
    }
    if (pattern == FacePattern::Dots || pattern == FacePattern::Checker) {
        cairo_fill(cr);
    } else {
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace gfx
