// Drawing a scene onto a canvas: window backgrounds and frames, lines,
// polygons, markers (batched into stamps) and texts.
#include "platform/graphics/scene_render_internal.h"

#include "platform/graphics/legible_color_internal.h"
#include "platform/graphics/marker_symbols_internal.h"
#include "platform/graphics/recent_answers_internal.h"
#include "platform/graphics/text_layout_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gfx::detail {
namespace {

// The marker centres handed to the canvas at a time.
constexpr size_t kMarkerBatch = 4096;

// The outlines of a marker's filled parts, without its dots.
MarkerShape OutlineOf(const MarkerShape& shape) {
    MarkerShape outline;
    for (const MarkerPart& part : shape.parts) {
        if (part.points.size() < 2) continue;
        MarkerPart edge = part;
        edge.filled = false;
        edge.closed = part.closed || part.filled;
        outline.parts.push_back(edge);
    }
    return outline;
}

bool Visible(const EffectiveState& s, DrawClass c) { return s.visible[static_cast<int>(c)]; }

// The thickness of a face as drawn: its area over its longest edge (the narrow side of a
// rectangle or parallelogram), 0 for a degenerate one.
double FaceThickness(const std::vector<DevicePoint>& points) {
    double twiceArea = 0, longest = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const DevicePoint& a = points[i];
        const DevicePoint& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
        longest = std::max(longest, std::hypot(b.x - a.x, b.y - a.y));
    }
    return longest > 0 ? std::fabs(twiceArea) / 2 / longest : 0;
}

// A solid face thinner than this (3 pixels on an image, 1 point on SVG and PDF) would be all
// edge: its edge is drawn in its own fill colour, so that the fill shows.
bool TooThinForAnEdge(const DeviceInfo& device, const std::vector<DevicePoint>& points) {
    return FaceThickness(points) < (device.image ? 3.0 : 1.0);
}

class Renderer {
public:
    Renderer(const Scene& scene, Canvas& canvas) : scene_(scene), canvas_(canvas) {}

    void DrawScope(const SceneScope& scope) {
        DrawWindowBackground(scope);
        // Geometry on a window's boundary belongs to the window: a one-pixel line along an edge
        // covers the pixels on both sides of it, so the clip takes in one more pixel all around.
        const double slack = scene_.device().PixelUnit();
        const DeviceRect& r = scope.rect;
        const DeviceRect clip{std::min(r.left, r.right) - slack, std::min(r.top, r.bottom) - slack,
                              std::max(r.left, r.right) + slack, std::max(r.top, r.bottom) + slack};
        canvas_.PushClip(clip);
        const auto& entries = scope.entries;
        for (size_t i = 0; i < entries.size();) {
            const SceneEntry& e = entries[i];
            if (e.window != nullptr) {
                DrawScope(*e.window);
                ++i;
            } else if (e.geometry->kind == GeometryKind::Marker) {
                // A marker is a point: one whose centre lies in the window is drawn whole, out
                // of the window's clip (the windows around it still clip it); the others not.
                canvas_.PopClip();
                i = DrawMarkerRun(entries, i, clip);
                canvas_.PushClip(clip);
            } else {
                for (int32_t item = e.first(); item < e.end(); ++item) DrawItem(*e.state, *e.geometry, item);
                ++i;
            }
        }
        canvas_.PopClip();
        if (scope.subWindow && scope.state->windowFrame && Visible(*scope.state, DrawClass::Windows)) {
            const DeviceRect& r = scope.rect;
            StrokeStyle frame;
            frame.color = ColorOf(*scope.state, ColorTarget::WindowContrast);
            frame.width = scene_.device().PixelUnit();
            canvas_.StrokePolyline({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}},
                                   frame, true);
        }
    }

private:
    // The pattern a line- or face-pattern attribute names (solid when unset), the shape a
    // marker-symbol attribute names and its outline. The texts of a tree stay put while it is
    // drawn, and the shapes for good, so the answers for the last few serve the items that share
    // them; a pattern also serves the items whose segments set the same text (each bar its own).
    static bool SamePlace(const std::string* a, const std::string* b) { return a == b; }
    static bool SameText(const std::string* a, const std::string* b) {
        return a == b || (a != nullptr && b != nullptr && *a == *b);
    }
    LinePattern PatternOf(const std::string* text) {
        return patterns_.Get(text, SameText, [](const std::string* t) {
            LinePattern p = LinePattern::Solid;
            if (t != nullptr) LinePatternOf(std::string_view(t->data(), t->size()), &p);
            return p;
        });
    }
    FacePattern FacePatternFor(const std::string* text) {
        return facePatterns_.Get(text, SameText, [](const std::string* t) {
            FacePattern p = FillStyle{}.pattern;
            if (t != nullptr) FacePatternOf(*t, &p);
            return p;
        });
    }
    const MarkerShape& ShapeOf(const std::string* symbol) {
        return *shapes_.Get(symbol, SamePlace, [](const std::string* t) {
            return &MarkerShapeOf(t == nullptr ? std::string_view("(*)") : std::string_view(*t));
        });
    }

    const MarkerShape& OutlineFor(const MarkerShape& shape) {
        return outlines_.Get(&shape, [](const MarkerShape* a, const MarkerShape* b) { return a == b; },
                             [](const MarkerShape* s) { return OutlineOf(*s); });
    }

    void DrawWindowBackground(const SceneScope& scope) {
        const EffectiveState& s = *scope.state;
        if (!Visible(s, DrawClass::Windows)) return;
        std::string pattern = s.windowPattern == nullptr ? "solid" : *s.windowPattern;
        if (EqualsNoCase(pattern, "clear")) return;
        FillStyle fill;
        fill.color = ColorOf(s, ColorTarget::Windows);
        if (!FacePatternOf(pattern, &fill.pattern)) fill.pattern = FacePattern::Solid;
        if (fill.pattern != FacePattern::Solid) {
            fill.hasBackground = true;
            fill.background = ColorOf(s, ColorTarget::WindowContrast);
        }
        const DeviceRect& r = scope.rect;
        canvas_.FillPolygon({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}, fill);
    }

    void DrawItem(const EffectiveState& s, const Geometry& g, int32_t item) {
        const Point* points = g.ItemPoints(item);
        const size_t count = g.PointsPerItem();
        switch (g.kind) {
            case GeometryKind::Line:
            case GeometryKind::Polyline: {
                if (!Visible(s, DrawClass::Lines) || !ProjectToDevice(s, points, count, &points_)) return;
                const StrokeStyle stroke = LineStrokeOf(s);
                if (stroke.pattern != LinePattern::Invisible) canvas_.StrokePolyline(points_, stroke, false);
                return;
            }
            case GeometryKind::Polygon: {
                if (!ProjectToDevice(s, points, count, &points_)) return;
                bool filledSolid = false;
                Rgb faceColor;
                if (Visible(s, DrawClass::Faces)) {
                    FillStyle fill;
                    fill.color = ColorOf(s, ColorTarget::Faces);
                    fill.pattern = FacePatternFor(s.facePattern);
                    if (fill.pattern != FacePattern::Solid && HasColor(s, ColorTarget::FaceContrast)) {
                        fill.hasBackground = true;
                        fill.background = ColorOf(s, ColorTarget::FaceContrast);
                    }
                    if (fill.pattern != FacePattern::Hollow) canvas_.FillPolygon(points_, fill);
                    filledSolid = fill.pattern == FacePattern::Solid;
                    faceColor = fill.color;
                }
                if (Visible(s, DrawClass::Edges)) {
                    StrokeStyle stroke{ColorOf(s, ColorTarget::Edges), scene_.device().WeightOf(s.edgeWeight),
                                       PatternOf(s.edgePattern)};
                    if (filledSolid && TooThinForAnEdge(scene_.device(), points_)) stroke.color = faceColor;
                    if (stroke.pattern != LinePattern::Invisible) canvas_.StrokePolyline(points_, stroke, true);
                }
                return;
            }
            case GeometryKind::Text: {
                if (!Visible(s, DrawClass::Text)) return;
                const Point& p = *points;
                TextLayout layout;
                auto measure = [this](std::string_view t, const FontSpec& f) { return canvas_.MeasureText(t, f); };
                if (!LayoutText(s, scene_.device(), {p.x, p.y, p.z}, g.text, measure, &layout)) return;
                Rgb color = ColorOf(s, ColorTarget::Text);
                for (const TextRun& run : layout.runs) canvas_.DrawText(run.utf8, run.origin, run.angle, layout.font, color);
                return;
            }
            case GeometryKind::Marker:
                return;  // drawn in runs
        }
    }

    // Draws the markers of consecutive entries that share a state whose centres lie in the
    // window's rect; answers the index after them. Markers without an outline go to the canvas in
    // batches, one after another as one call would draw them, so that a run of a million markers
    // holds no million centres; an outlined run is drawn whole, its outlines over all its markers.
    size_t DrawMarkerRun(const std::vector<SceneEntry>& entries, size_t first, const DeviceRect& window) {
        const EffectiveState& s = *entries[first].state;
        const MarkerLook look = MarkerLookOf(s);
        const size_t batch = look.outlined || !look.shown ? SIZE_MAX : kMarkerBatch;
        size_t end = first;
        centres_.clear();
        while (end < entries.size() && entries[end].geometry != nullptr &&
               entries[end].geometry->kind == GeometryKind::Marker && entries[end].state == &s) {
            const SceneEntry& e = entries[end];
            for (int32_t item = e.first(); item < e.end(); ++item) {
                const Point& p = *e.geometry->ItemPoints(item);
                ProjectedPoint d = Project(s, {p.x, p.y, p.z});
                if (!(d.x >= window.left && d.x <= window.right && d.y >= window.top && d.y <= window.bottom)) continue;
                centres_.push_back({d.x, d.y});
                if (centres_.size() < batch) continue;
                canvas_.DrawMarkerStamps(centres_, look.size, *look.shape, look.stroke);
                centres_.clear();
            }
            ++end;
        }
        if (!look.shown) return end;
        canvas_.DrawMarkerStamps(centres_, look.size, *look.shape, look.stroke);
        if (look.outlined) canvas_.DrawMarkerStamps(centres_, look.size, OutlineFor(*look.shape), look.outline);
        return end;
    }

    // How the lines and the markers of a state are drawn, worked out once for the items of the
    // last few states (the states of a scene stay put while it is drawn).
    struct MarkerLook {
        bool shown = false;  // visible, and of a size above 0
        double size = 0;
        StrokeStyle stroke;
        const MarkerShape* shape = nullptr;
        bool outlined = false;  // faint: an outline of a legible shade goes round it
        StrokeStyle outline;
    };
    static bool SameState(const EffectiveState* a, const EffectiveState* b) { return a == b; }

    StrokeStyle LineStrokeOf(const EffectiveState& state) {
        return lineStrokes_.Get(&state, SameState, [this](const EffectiveState* s) {
            Rgb color = ColorOf(*s, ColorTarget::Lines);
            if (scene_.device().legibleLines) color = LegibleShade(color, ColorOf(*s, ColorTarget::Windows));
            return StrokeStyle{color, scene_.device().WeightOf(s->lineWeight), PatternOf(s->linePattern)};
        });
    }

    MarkerLook MarkerLookOf(const EffectiveState& state) {
        return markerLooks_.Get(&state, SameState, [this](const EffectiveState* s) {
            MarkerLook look;
            look.size = s->markerSize * 0.03 * (s->window.bottom - s->window.top);
            look.shown = Visible(*s, DrawClass::Markers) && !(look.size <= 0);
            if (!look.shown) return look;
            look.size *= scene_.device().markerScale;
            const Rgb color = ColorOf(*s, ColorTarget::Markers), background = ColorOf(*s, ColorTarget::Windows);
            look.stroke = {color, scene_.device().WeightOf(1), LinePattern::Solid};
            look.shape = &ShapeOf(s->markerSymbol);
            // A faint marker keeps its colour inside an outline of a legible shade of its hue.
            look.outlined = scene_.device().legibleLines && TooFaint(color, background);
            if (look.outlined) look.outline = {LegibleShade(color, background), look.stroke.width, LinePattern::Solid};
            return look;
        });
    }

    const Scene& scene_;
    Canvas& canvas_;
    std::vector<DevicePoint> points_;
    std::vector<DevicePoint> centres_;
    RecentAnswers<const std::string*, LinePattern> patterns_;
    RecentAnswers<const std::string*, FacePattern> facePatterns_;
    RecentAnswers<const std::string*, const MarkerShape*> shapes_;
    RecentAnswers<const MarkerShape*, MarkerShape, 4> outlines_;  // of the shapes MarkerShapeOf keeps
    RecentAnswers<const EffectiveState*, StrokeStyle> lineStrokes_;
    RecentAnswers<const EffectiveState*, MarkerLook> markerLooks_;
};

}  // namespace

void RenderScene(const Scene& scene, Canvas& canvas, const DeviceRect* band) {
    Renderer renderer(scene, canvas);
    if (band != nullptr) canvas.PushClip(*band);
    renderer.DrawScope(scene.root());
    if (band != nullptr) canvas.PopClip();
}

}  // namespace gfx::detail
