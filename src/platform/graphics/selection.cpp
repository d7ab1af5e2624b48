// Selection at a window point.
#include "platform/graphics/selection.h"

#include "platform/graphics/scene_walk_internal.h"
#include "platform/graphics/text_layout_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gfx {

using namespace detail;

namespace {

// The result of the last ComputeSelection with a reading position. `current` equal to the size of
// `hits` means that nothing is left to show.
struct SelectionState {
    std::vector<SelectionHit> hits;
    size_t current = 0;
};

// One state serves the whole process and outlives each call, so a new selection replaces the one
// before. Nothing here locks it.
SelectionState& State() {
    static SelectionState state;
    return state;
}

// Projects p onto the line through a and b and clamps the foot to the edge. For a (0,0), b (10,0)
// and p (13,4), t is 1.3 and becomes 1, so the distance is measured to b and is 5.
double SegmentDistance(const DevicePoint& p, const DevicePoint& a, const DevicePoint& b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    double len2 = vx * vx + vy * vy;
    // Two equal ends have no direction; t = 0 measures to that point and avoids a division by
    // zero.
    double t = len2 == 0 ? 0 : ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2;
    t = std::clamp(t, 0.0, 1.0);
    double dx = a.x + t * vx - p.x, dy = a.y + t * vy - p.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Even-odd test: counts the edges that cross the horizontal ray to the right of p. In a square
// from (0,0) to (10,10), the point (5,5) crosses only the right edge, so it is inside.
bool Inside(const DevicePoint& p, const std::vector<DevicePoint>& poly) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // The pair of strict tests counts a corner at the height of p once for the edges passing
        // through it, and skips horizontal edges, so the division never meets a zero.
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
            in = !in;
        }
    }
    return in;
}

bool InRect(const DevicePoint& p, const DeviceRect& r) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Holds a reference to the scene, which must outlive it. `points_` is scratch space: Project fills
// it for one item and OutlineDistance reads it.
class Picker {
public:
    Picker(const Scene& scene, DevicePoint point, char action, double proximity, const Segment* start)
        : scene_(scene), point_(point), action_(action), proximity_(proximity), start_(start) {}

    // Answers the hits of one window, best first: exact hits from the last drawn to the first,
    // then near ones by distance. Entries and items are walked backwards because what is drawn
    // later lies on top.
    std::vector<SelectionHit> PickScope(const SceneScope& scope) {
        std::vector<SelectionHit> exact, near;
        for (auto it = scope.entries.rbegin(); it != scope.entries.rend(); ++it) {
            if (it->window != nullptr) {
                // A point outside a window cannot hit its contents, even those within the
                // proximity of its border.
                if (!InRect(point_, it->window->rect)) continue;
                std::vector<SelectionHit> inner = PickScope(*it->window);
                // The inner list is already in order and goes in as a block, at the place of the
                // window in the drawing order.
                exact.insert(exact.end(), inner.begin(), inner.end());
                continue;
            }
            for (int32_t item = it->end() - 1; item >= it->first(); --item) {
                SelectionHit hit;
                if (!HitItem(*it->state, *it->geometry, item, &hit)) continue;
                (hit.distance == 0 ? exact : near).push_back(hit);
            }
        }
        // The stable sort keeps the later drawn item first among equal distances.
        std::stable_sort(near.begin(), near.end(),
                         [](const SelectionHit& a, const SelectionHit& b) { return a.distance < b.distance; });
        exact.insert(exact.end(), near.begin(), near.end());
        // The window itself comes after all that was hit in it, so it is the first answer only
        // where nothing else was found. It has no geometry, so its segment key serves as the
        // element too.
        if (scope.subWindow && Allowed(*scope.state, DrawClass::Windows) && InStart(scope.state->segment)) {
            SelectionHit window;
            window.element = window.segment = scope.state->segment->key;
            exact.push_back(window);
        }
        return exact;
    }

private:
    bool InStart(const Segment* s) const { return start_ == nullptr || IsAncestorOrSelf(start_, s); }

    // "on" allows every action, "off" or no value none; other values list the allowed action
    // characters. "v!" allows "v" but not "^", and its "!" lets invisible items be picked too.
    bool Allowed(const EffectiveState& s, DrawClass c) const {
        const std::string* sel = s.selectable[static_cast<int>(c)];
        if (sel == nullptr || *sel == "off") return false;
        bool invisibleToo = sel->find('!') != std::string::npos;
        if (!s.visible[static_cast<int>(c)] && !invisibleToo) return false;
        return *sel == "on" || sel->find(action_) != std::string::npos;
    }

    bool Project(const EffectiveState& s, const Point* points, size_t count) {
        points_.clear();
        for (const Point* p = points; p != points + count; ++p) {
            ProjectedPoint d = detail::Project(s, {p->x, p->y, p->z});
            // One point without a finite place rejects the whole item, since its edges could not
            // be measured. A true answer also promises at least one point, on which
            // OutlineDistance depends.
            if (!std::isfinite(d.x) || !std::isfinite(d.y)) return false;
            points_.push_back({d.x, d.y});
        }
        return !points_.empty();
    }

    // Distance to the nearest edge of the projected points; fills the offsets.
    double OutlineDistance(bool closed, SelectionHit* hit) const {
        double best = std::numeric_limits<double>::infinity();
        size_t n = points_.size();
        if (n == 1) {
            hit->offset1 = 0;
            return std::hypot(points_[0].x - point_.x, points_[0].y - point_.y);
        }
        // A closed outline has one more edge, from the last point to the first: a triangle gives
        // 0-1, 1-2 and 2-0, the last with offsets 2 and 0.
        size_t edges = closed ? n : n - 1;
        for (size_t i = 0; i < edges; ++i) {
            size_t j = (i + 1) % n;
            double d = SegmentDistance(point_, points_[i], points_[j]);
            // The strict comparison keeps the first of equally near edges, as at a shared corner.
            if (d < best) {
                best = d;
                hit->offset1 = static_cast<int32_t>(i);
                hit->offset2 = static_cast<int32_t>(j);
            }
        }
        return best;
    }

    // Measures from the item's drawn extent, so the distance is 0 anywhere on it. The hit may be
    // partly filled when the answer is false, and the caller must then drop it.
    bool HitItem(const EffectiveState& s, const Geometry& g, int32_t item, SelectionHit* hit) {
        if (!InStart(g.owner) || !Project(s, g.ItemPoints(item), g.PointsPerItem())) return false;
        double unit = scene_.device().PixelUnit();
        double d = std::numeric_limits<double>::infinity();
        switch (g.kind) {
            case GeometryKind::Line:
            case GeometryKind::Polyline:
                if (!Allowed(s, DrawClass::Lines)) return false;
                // Half the line's width counts as part of the line: at weight 4 and unit 1, a
                // point 3 away from the middle has the distance 1.
                d = std::max(0.0, OutlineDistance(false, hit) - s.lineWeight * unit / 2);
                break;
            case GeometryKind::Polygon: {
                bool faces = Allowed(s, DrawClass::Faces);
                bool edges = Allowed(s, DrawClass::Edges);
                if (!faces && !edges) return false;
                // Computed even when the point turns out to be inside, because it also records the
                // nearest edge in the offsets.
                double outline = OutlineDistance(true, hit);
                if (faces && points_.size() >= 3 && Inside(point_, points_)) {
                    d = 0;
                } else {
                    // With only the edges selectable, a point deep inside is measured to the
                    // outline and so can miss.
                    d = std::max(0.0, outline - (edges ? s.edgeWeight * unit / 2 : 0));
                }
                break;
            }
            case GeometryKind::Marker: {
                if (!Allowed(s, DrawClass::Markers)) return false;
                // With a marker size of 1 and a window height of 1000, half is 15, so a point 20
                // from the centre has the distance 5.
                double half = s.markerSize * 0.03 * (s.window.bottom - s.window.top) / 2;
                d = std::max(0.0, std::hypot(points_[0].x - point_.x, points_[0].y - point_.y) - half);
                hit->offset1 = 0;
                break;
            }
            case GeometryKind::Text: {
                if (!Allowed(s, DrawClass::Text)) return false;
                TextLayout layout;
                const Point& p = *g.ItemPoints(item);
                if (!LayoutText(s, scene_.device(), {p.x, p.y, p.z}, g.text, &MeasureTextExtent, &layout)) {
                    return false;
                }
                // The anchor point is replaced by the corners of the laid-out text, which is what
                // the point is tested against.
                points_.assign(layout.quad.begin(), layout.quad.end());
                d = Inside(point_, points_) ? 0 : OutlineDistance(true, hit);
                // OutlineDistance has stored corner numbers of the quad, which are not points of
                // the text item, so they are cleared after it.
                hit->offset1 = hit->offset2 = -1;
                break;
            }
        }
        if (d > proximity_) return false;
        hit->element = g.KeyOf(item);
        hit->segment = g.owner->key;
        hit->distance = d;
        return true;
    }

    const Scene& scene_;
    DevicePoint point_;
    char action_;
    double proximity_;
    const Segment* start_;
    std::vector<DevicePoint> points_;
};

}  // namespace

void detail::ClearSelectionState() { State() = SelectionState{}; }

int32_t ComputeSelection(std::string_view driverPath, std::string_view startPath, std::string_view action, double x,
                         double y) {
    SelectionState& state = State();
    // Cleared before any check, so a call that fails answers 0 and leaves no hits of an earlier
    // selection.
    state = SelectionState{};
    Guarded([&] {
        Segment* driver = ResolvePath(driverPath, false);
        if (driver == nullptr) return;
        const Segment* start = Trim(startPath).empty() ? OpenOrRoot() : ResolvePath(startPath, false);
        if (start == nullptr) return;
        std::string a = Trim(action);
        if (a.size() != 1 || (a[0] != 'v' && a[0] != '^' && a[0] != '*')) {
            Fail("a selection action is \"v\", \"^\" or \"*\"");
            return;
        }
        if (!std::isfinite(x) || !std::isfinite(y)) {
            Fail("a selection point needs finite coordinates");
            return;
        }
        Scene scene(*driver, DeviceOf(driver));
        const SceneScope& root = scene.root();
        double proximityCm = 0.05;
        if (const StoredOption* o = InheritedOption(*root.state, &Attributes::driver, "selection proximity")) {
            char* end = nullptr;
            std::string v = o->value;
            // Text without a leading number and negative or infinite values keep the default; text
            // after the number is ignored.
            double parsed = std::strtod(v.c_str(), &end);
            if (end != v.c_str() && std::isfinite(parsed) && parsed >= 0) proximityCm = parsed;
        }
        const DeviceRect& r = root.rect;
        // Window coordinates run from -1 to 1 with y upwards, device ones downwards. In a
        // rectangle of 800 by 600 at the origin, (0.5, 1) becomes (600, 0).
        DevicePoint point{r.left + (x + 1) / 2 * (r.right - r.left), r.top + (1 - y) / 2 * (r.bottom - r.top)};
        if (!InRect(point, r)) return;
        // Centimetres become device units by way of inches: 0.05 cm at 96 dpi is about 1.9. A
        // start outside the driver's tree, such as the root above it, falls back to the whole
        // driver.
        Picker picker(scene, point, a[0], proximityCm / 2.54 * scene.device().dpi, IsAncestorOrSelf(driver, start) ? start : driver);
        // The hits carry keys and numbers, no pointers into the scene, so they stay usable after
        // the scene is gone.
        state.hits = picker.PickScope(root);
    });
    return static_cast<int32_t>(state.hits.size());
}

bool ShowSelection(Key* key, int32_t* offset1, int32_t* offset2) {
    const SelectionState& state = State();
    if (state.current >= state.hits.size()) {
        *key = kNoKey;
        *offset1 = *offset2 = -1;
        return false;
    }
    const SelectionHit& hit = state.hits[state.current];
    *key = hit.element;
    *offset1 = hit.offset1;
    *offset2 = hit.offset2;
    return true;
}

Key ShowSelectionSegment() {
    const SelectionState& state = State();
    return state.current >= state.hits.size() ? kNoKey : state.hits[state.current].segment;
}

// Steps on and tells whether a hit is there. With two hits the first call answers true and the
// second false; the position then rests at the end, where ShowSelection finds nothing.
bool FindNextSelection() {
    SelectionState& state = State();
    if (state.current >= state.hits.size()) return false;
    ++state.current;
    return state.current < state.hits.size();
}

// A copy of all hits, whatever the reading position, which it does not move.
std::vector<SelectionHit> ShowSelectionList() { return State().hits; }

}  // namespace gfx
