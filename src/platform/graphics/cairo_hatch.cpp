// Hatch fills drawn as lines, dots or squares clipped to the face.
#include "platform/graphics/cairo_hatch_internal.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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
    // Even on the pixel grid, so that dots and checks of half the spacing land on pixels.
    return pixelGrid ? std::max(4.0, 2 * std::round(spacing / 2)) : spacing;
}

namespace {

double InkWidth(double unitsPerPoint, bool pixelGrid) {
    double ink = kInkPoints * unitsPerPoint;
    return pixelGrid ? std::max(1.0, std::round(ink)) : ink;
}

// Adds the hatch of `pattern` over `box` to the path; answers true when the
// path is to be filled (dots, checks) rather than stroked (lines).
bool AddHatch(cairo_t* cr, FacePattern pattern, const Box& box, double spacing, double ink, bool pixelGrid) {
    // Lines of odd pixel width sit on pixel centres.
    double offset = pixelGrid && static_cast<long>(ink) % 2 == 1 ? 0.5 : 0;
    const double diagonal = std::sqrt(0.5);
    double slantSpacing = spacing * diagonal;
    switch (pattern) {
        case FacePattern::Horizontal:
            AddLines(cr, box, 0, 1, spacing, offset);
            return false;
        case FacePattern::Vertical:
            AddLines(cr, box, 1, 0, spacing, offset);
            return false;
        case FacePattern::Slant45:  // rising to the right: x + y constant
            AddLines(cr, box, diagonal, diagonal, slantSpacing, 0);
            return false;
        case FacePattern::Slant135:  // falling to the right: x - y constant
            AddLines(cr, box, diagonal, -diagonal, slantSpacing, 0);
            return false;
        case FacePattern::Cross:
            AddLines(cr, box, 0, 1, spacing, offset);
            AddLines(cr, box, 1, 0, spacing, offset);
            return false;
        case FacePattern::Diamond:
            AddLines(cr, box, diagonal, diagonal, slantSpacing, 0);
            AddLines(cr, box, diagonal, -diagonal, slantSpacing, 0);
            return false;
        case FacePattern::Dots:
            AddSquares(cr, box, spacing / 2, ink, false);
            return true;
        case FacePattern::Checker:
            AddSquares(cr, box, spacing / 2, spacing / 2, true);
            return true;
        case FacePattern::Solid:
        case FacePattern::Hollow:
            return true;
    }
    return true;
}

void PaintHatch(cairo_t* cr, FacePattern pattern, const Box& box, double spacing, double ink, bool pixelGrid) {
    cairo_set_line_width(cr, ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    if (AddHatch(cr, pattern, box, spacing, ink, pixelGrid)) {
        cairo_fill(cr);
    } else {
        cairo_stroke(cr);
    }
}

// One period of a hatch as a repeating pattern, for images: filling a face
// with it costs far less than stroking its lines through a clip. Kept per
// thread for the last few patterns and colours used.
class TileCache {
public:
    ~TileCache() { Clear(); }

    cairo_pattern_t* Get(FacePattern pattern, const Rgb& color, double spacing, double ink) {
        auto key = std::make_tuple(static_cast<int>(pattern), color.r, color.g, color.b, spacing, ink);
        auto found = tiles_.find(key);
        if (found != tiles_.end()) return found->second;
        if (tiles_.size() >= kMaxTiles) Clear();
        int side = static_cast<int>(spacing);
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
        cairo_t* cr = cairo_create(tile);
        cairo_set_source_rgb(cr, color.r, color.g, color.b);
        PaintHatch(cr, pattern, {-spacing, -spacing, 2 * spacing, 2 * spacing}, spacing, ink, true);
        cairo_destroy(cr);
        cairo_pattern_t* made = cairo_pattern_create_for_surface(tile);
        cairo_surface_destroy(tile);
        cairo_pattern_set_extend(made, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(made, CAIRO_FILTER_NEAREST);
        tiles_.emplace(key, made);
        return made;
    }

private:
    static constexpr size_t kMaxTiles = 64;
    void Clear() {
        for (auto& entry : tiles_) cairo_pattern_destroy(entry.second);
        tiles_.clear();
    }
    std::map<std::tuple<int, double, double, double, double, double>, cairo_pattern_t*> tiles_;
};

}  // namespace

void FillHatched(cairo_t* cr, FacePattern pattern, const Rgb& color, double unitsPerPoint, bool pixelGrid) {
    switch (pattern) {
        case FacePattern::Solid:
            cairo_set_source_rgb(cr, color.r, color.g, color.b);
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
    double spacing = HatchSpacing(unitsPerPoint, pixelGrid);
    double ink = InkWidth(unitsPerPoint, pixelGrid);
    if (pixelGrid) {
        static thread_local TileCache tiles;
        cairo_set_source(cr, tiles.Get(pattern, color, spacing, ink));
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_clip(cr);
    Box box;
    cairo_clip_extents(cr, &box.x0, &box.y0, &box.x1, &box.y1);
    if (box.x1 > box.x0 && box.y1 > box.y0) {
        cairo_set_source_rgb(cr, color.r, color.g, color.b);
        PaintHatch(cr, pattern, box, spacing, ink, false);
    }
    cairo_restore(cr);
}

}  // namespace gfx
