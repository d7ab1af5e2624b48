// The Cairo canvas shared by the PNG, SVG and PDF outputs.
#include "platform/graphics/cairo_canvas_internal.h"

#include "platform/graphics/cairo_hatch_internal.h"
#include "platform/graphics/font_text_internal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfx {

namespace {

// Turns polygons, polylines, text and markers into Cairo paths and paints them, on the pixel grid
// for images or at exact positions for vector output. Geometry is checked for finite numbers,
// clamped, snapped where edges are axis-aligned, and then filled or stroked. Clips are kept on a
// stack of their own and reach the Cairo context just before something is drawn. The context is
// shared by all drawing and keeps its dash, width and fill rule between calls, so a method sets
// what it depends on or restores what it changed.
constexpr double kHairlinePoints = 0.75;  // the thinnest line: one pixel at 96 dpi
constexpr double kMaxLineWidth = 1000;
constexpr double kMaxCoordinate = 1e6;  // well inside Cairo's fixed-point range

// Infinity becomes 0 as well, not 1, because the finite test comes before the clamp.
double Clamp01(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

// NaN passes through unchanged, so callers test for finite values first.
double ClampCoordinate(double value) { return std::clamp(value, -kMaxCoordinate, kMaxCoordinate); }

void SetColor(cairo_t* cr, const Rgb& color) {
    cairo_set_source_rgb(cr, Clamp01(color.r), Clamp01(color.g), Clamp01(color.b));
}

// The tolerance lets edges that differ only by rounding noise still count as axis-aligned.
bool SameCoordinate(double a, double b) { return std::fabs(a - b) < 1e-9; }

// Snaps `value` to the pixel grid: to pixel centres (for lines of odd width)
// or to pixel edges.
double Snap(double value, bool toCentres) { return toCentres ? std::floor(value) + 0.5 : std::round(value); }

// Accepts corners in either order: left 10 and right 2 come out as 2 and 10. One non-finite side
// discards the whole rectangle.
DeviceRect NormalRect(const DeviceRect& rect) {
    if (!std::isfinite(rect.left) || !std::isfinite(rect.right) || !std::isfinite(rect.top) ||
        !std::isfinite(rect.bottom)) {
        return {};
    }
    return {ClampCoordinate(std::min(rect.left, rect.right)), ClampCoordinate(std::min(rect.top, rect.bottom)),
            ClampCoordinate(std::max(rect.left, rect.right)), ClampCoordinate(std::max(rect.top, rect.bottom))};
}

DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
    DeviceRect out{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
    // Disjoint inputs give an empty rectangle, never a negative size: 0..10 with 20..30 yields
    // left 20, right 10, and right is raised to 20.
    if (out.right < out.left) out.right = out.left;
    if (out.bottom < out.top) out.bottom = out.top;
    return out;
}

}  // namespace

// An empty list passes, so callers check the number of points separately.
bool AllFinite(const std::vector<DevicePoint>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const DevicePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// cairo_create takes its own reference to the surface. The even-odd rule set here leaves holes
// where a polygon overlaps itself, and FillPolygon counts on it staying in force.
CairoCanvas::CairoCanvas(cairo_surface_t* surface, double unitsPerPoint, bool pixelGrid)
    : cr_(cairo_create(surface)), unitsPerPoint_(unitsPerPoint), pixelGrid_(pixelGrid) {
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
}

CairoCanvas::~CairoCanvas() { cairo_destroy(cr_); }

std::vector<DevicePoint> PlacedPoints(const std::vector<DevicePoint>& points, bool closed, bool pixelGrid,
                                      bool snapToCentres) {
    std::vector<DevicePoint> placed;
    PlacePoints(points, closed, pixelGrid, snapToCentres, &placed);
    return placed;
}

// `out` must not be the same vector as `points`: neighbours are read from the input after earlier
// results have been written.
void PlacePoints(const std::vector<DevicePoint>& points, bool closed, bool pixelGrid, bool snapToCentres,
                 std::vector<DevicePoint>* out) {
    std::vector<DevicePoint>& placed = *out;
    placed.resize(points.size());
    size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        double x = ClampCoordinate(points[i].x);
        double y = ClampCoordinate(points[i].y);
        if (pixelGrid) {
            // The ends of an open path have one neighbour. A closed path wraps round, so point 0
            // of a four-point frame also looks at point 3.
            bool hasPrev = i > 0 || closed;
            bool hasNext = i + 1 < count || closed;
            const DevicePoint& prev = points[i == 0 ? count - 1 : i - 1];
            const DevicePoint& next = points[i + 1 == count ? 0 : i + 1];
            // Alignment is judged on the original coordinates, before clamping or snapping. A
            // corner between a vertical and a horizontal edge snaps in both directions; a point
            // between two slanted edges in neither.
            bool vertical = (hasPrev && SameCoordinate(prev.x, points[i].x)) ||
                            (hasNext && SameCoordinate(next.x, points[i].x));
            bool horizontal = (hasPrev && SameCoordinate(prev.y, points[i].y)) ||
                              (hasNext && SameCoordinate(next.y, points[i].y));
            if (vertical) x = Snap(x, snapToCentres);
            if (horizontal) y = Snap(y, snapToCentres);
        }
        placed[i] = {x, y};
    }
}

// Appends to the current path without clearing it, so callers start with cairo_new_path.
void CairoCanvas::AddPath(const std::vector<DevicePoint>& points, bool closed, bool snapToCentres) {
    std::vector<DevicePoint> placed = PlacedPoints(points, closed, pixelGrid_, snapToCentres);
    for (size_t i = 0; i < placed.size(); ++i) {
        if (i == 0) {
            cairo_move_to(cr_, placed[i].x, placed[i].y);
        } else {
            cairo_line_to(cr_, placed[i].x, placed[i].y);
        }
    }
    if (closed) cairo_close_path(cr_);
}

void CairoCanvas::FillPolygon(const std::vector<DevicePoint>& points, const FillStyle& fill) {
    if (points.size() < 3 || fill.pattern == FacePattern::Hollow || !AllFinite(points)) return;
    // Has to come before the path is built, since applying a clip clears the current path.
    ApplyClips();
    cairo_new_path(cr_);
    // Hatches leave gaps that show the background; a solid fill would cover it. cairo_fill
    // consumes the path, which is why the polygon is added a second time below.
    if (fill.pattern != FacePattern::Solid && fill.hasBackground) {
        AddPath(points, true, false);
        SetColor(cr_, fill.background);
        cairo_fill(cr_);
    }
    AddPath(points, true, false);
    // The clamped colour is also safe as a key for the hatch tile cache, where a NaN would break
    // the map's ordering.
    FillHatched(cr_, fill.pattern, {Clamp01(fill.color.r), Clamp01(fill.color.g), Clamp01(fill.color.b)},
                unitsPerPoint_, pixelGrid_);
}

// A zero, negative or non-finite width falls back to the hairline. On the pixel grid 0.3 becomes 1
// and 2.6 becomes 3; off it, a thin positive width is kept as given.
double UsableLineWidth(const StrokeStyle& stroke, double unitsPerPoint, bool pixelGrid) {
    double hairline = kHairlinePoints * unitsPerPoint;
    double width = std::isfinite(stroke.width) && stroke.width > 0 ? std::min(stroke.width, kMaxLineWidth) : hairline;
    if (pixelGrid) width = std::max(1.0, std::round(width));
    return width;
}

std::vector<double> DashPattern(const StrokeStyle& stroke, double width, double unitsPerPoint, bool pixelGrid) {
    if (stroke.pattern == LinePattern::Solid || stroke.pattern == LinePattern::Invisible) return {};
    // Patterns scale with the line but not below the hairline, so very thin lines keep visible
    // dashes. With a width of 2 and one unit per point, DashDot gives 12, 6, 2, 6.
    double unit = std::max(width, kHairlinePoints * unitsPerPoint);
    if (pixelGrid) unit = std::max(1.0, std::round(unit));
    double dash = 6 * unit;
    double gap = 3 * unit;
    double dot = unit;
    switch (stroke.pattern) {
        case LinePattern::Solid:
        case LinePattern::Invisible:
            return {};
        case LinePattern::Dashed:
            return {dash, 4 * unit};
        case LinePattern::Dotted:
            return {dot, 2 * unit};
        case LinePattern::DashDot:
            return {dash, gap, dot, gap};
        case LinePattern::DashDotDot:
            return {dash, gap, dot, gap, dot, gap};
        case LinePattern::LongDash:
            return {12 * unit, 4 * unit};
    }
    return {};
}

void CairoCanvas::StrokePolyline(const std::vector<DevicePoint>& points, const StrokeStyle& stroke, bool closed) {
    if (points.size() < 2 || stroke.pattern == LinePattern::Invisible || !AllFinite(points)) return;
    double width = UsableLineWidth(stroke, unitsPerPoint_, pixelGrid_);
    // A line one pixel wide centred at 3.5 covers exactly the pixel from 3 to 4; centred at 4 it
    // would straddle two. Even widths therefore go to pixel edges. The width is already whole
    // here, so the cast loses nothing.
    bool oddPixels = pixelGrid_ && static_cast<long>(width) % 2 == 1;
    ApplyClips();
    cairo_new_path(cr_);
    AddPath(points, closed, oddPixels);
    SetColor(cr_, stroke.color);
    cairo_set_line_width(cr_, width);
    std::vector<double> dashes = DashPattern(stroke, width, unitsPerPoint_, pixelGrid_);
    // An empty pattern turns dashing off, which clears dashes left by an earlier stroke.
    cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(cr_);
}

void CairoCanvas::DrawText(std::string_view utf8, DevicePoint origin, double angleDegrees, const FontSpec& font,
                           const Rgb& color) {
    if (utf8.empty() || !std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(angleDegrees)) return;
    ApplyClips();
    // The translation and rotation below make `origin` the point (0, 0) of the text's own axes;
    // the matching restore keeps them from affecting later drawing.
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_translate(cr_, ClampCoordinate(origin.x), ClampCoordinate(origin.y));
    // Counter-clockwise on a page whose y grows downwards.
    cairo_rotate(cr_, -std::fmod(angleDegrees, 360.0) * std::numbers::pi / 180.0);
    SetColor(cr_, color);
    ShowTextAtOrigin(cr_, utf8, font);
    cairo_restore(cr_);
}

// Leaves the context alone, so pending clips stay pending.
TextExtent CairoCanvas::MeasureText(std::string_view utf8, const FontSpec& font) {
    return MeasureTextExtent(utf8, font);
}

// The members start as NaN, which equals nothing, so the first push always computes its clip.
// Repeated pushes of the same rectangle reuse the result but still add a stack entry, because each
// needs its own pop.
void CairoCanvas::PushClip(const DeviceRect& rect) {
    // The renderer pushes one window's clip again and again, around each marker it draws.
    if (!(rect.left == pushedRect_.left && rect.top == pushedRect_.top && rect.right == pushedRect_.right &&
          rect.bottom == pushedRect_.bottom)) {
        pushedRect_ = rect;
        pushedClip_ = NormalRect(rect);
        // Whole-pixel clip edges avoid partly covered pixels along the border.
        if (pixelGrid_) {
            const DeviceRect& c = pushedClip_;
            pushedClip_ = {std::round(c.left), std::round(c.top), std::round(c.right), std::round(c.bottom)};
        }
    }
    const DeviceRect& clip = pushedClip_;
    clips_.push_back({clip, clips_.empty() ? clip : Intersect(clips_.back().total, clip)});
}

void CairoCanvas::PopClip() {
    if (clips_.empty()) return;
    // Only a clip the context already has carries a cairo_save to undo. After push A, draw, push
    // B, pop, `applied_` is 1 and the stack holds 2, so B is dropped without a restore.
    if (applied_ == clips_.size()) {
        cairo_restore(cr_);
        --applied_;
    }
    clips_.pop_back();
}

void CairoCanvas::ApplyClips() {
    BeforeCairoDrawing();
    // Applies the missing clips from the outermost inwards, one cairo_save each, so that PopClip
    // can undo them singly. The clip's own rectangle is enough, as cairo_clip intersects with the
    // clip already in force.
    for (; applied_ < clips_.size(); ++applied_) {
        const DeviceRect& clip = clips_[applied_].own;
        cairo_save(cr_);
        cairo_new_path(cr_);
        cairo_rectangle(cr_, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
        cairo_clip(cr_);
    }
}

// Includes clips that have not reached the context yet.
DeviceRect CairoCanvas::clipRect() const {
    if (!clips_.empty()) return clips_.back().total;
    return {-kMaxCoordinate, -kMaxCoordinate, kMaxCoordinate, kMaxCoordinate};
}

void CairoCanvas::SetAntialias(bool on) {
    antialias_ = on;
    cairo_set_antialias(cr_, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CairoCanvas::DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice,
                                   const MarkerShape& shape, const StrokeStyle& stroke) {
    if (!std::isfinite(sizeDevice) || sizeDevice <= 0 || stroke.pattern == LinePattern::Invisible) return;
    // Shape coordinates are in half-sizes: with a size of 10, a point at x = 1 lands 5 units right
    // of the centre.
    double scale = std::min(sizeDevice, kMaxCoordinate) / 2;
    double width = UsableLineWidth(stroke, unitsPerPoint_, pixelGrid_);
    ApplyClips();
    SetColor(cr_, stroke.color);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_set_line_width(cr_, width);
    for (int pass = 0; pass < 2; ++pass) {  // the filled parts and dots, then the outlines
        bool filling = pass == 0;
        cairo_new_path(cr_);
        for (const DevicePoint& centre : centres) {
            // A bad centre drops that marker alone; the others are still drawn.
            if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
            double cx = ClampCoordinate(centre.x);
            double cy = ClampCoordinate(centre.y);
            for (const MarkerPart& part : shape.parts) {
                if (part.points.empty() || !AllFinite(part.points)) continue;
                // A single point is drawn as a square with the line width as its side, centred on
                // the point: width 2 at 10 spans 9 to 11. It belongs to the filling pass only, or
                // it would be outlined too.
                if (part.points.size() == 1) {
                    if (!filling) continue;
                    const DevicePoint& p = part.points[0];
                    cairo_rectangle(cr_, cx + p.x * scale - width / 2, cy + p.y * scale - width / 2, width, width);
                    continue;
                }
                if (filling && (!part.filled || part.points.size() < 3)) continue;
                for (size_t i = 0; i < part.points.size(); ++i) {
                    double x = cx + part.points[i].x * scale;
                    double y = cy + part.points[i].y * scale;
                    if (i == 0) {
                        cairo_move_to(cr_, x, y);
                    } else {
                        cairo_line_to(cr_, x, y);
                    }
                }
                if (part.closed || filling) cairo_close_path(cr_);
            }
        }
        if (filling) {
            // All markers share one path, so under even-odd two overlapping copies would cancel
            // where they meet. Copies run in the same direction, so the winding rule keeps the
            // overlap filled. The even-odd rule is put back for later polygons.
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
            cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        } else {
            cairo_stroke(cr_);
        }
    }
}

}  // namespace gfx
