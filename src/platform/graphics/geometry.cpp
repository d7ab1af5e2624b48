// Geometry in the open segment.
#include "platform/graphics/geometry.h"

#include "platform/graphics/segment_store_internal.h"

namespace gfx {

using namespace detail;

namespace {

// Stores new geometry in the segment that OpenOrRoot gives, and reads or moves it later by key.
// The insertion calls end in Insert, which looks for a segment before it looks at the points and
// answers kNoKey when either is missing. Markers and lines go to AppendItem, which is told no
// count, while the other kinds get a Geometry of their own, whose points and text are copied first
// so that a failed copy leaves no empty geometry behind. The Show calls and EditPosition start
// from FindItem, which turns a key back into a geometry and an item index.
Key Insert(GeometryKind kind, int32_t count, const Point* points, std::string_view text) {
    Segment* s = OpenOrRoot();
    if (s == nullptr) {
        Fail("no segment is open for " + std::string(GeometryKindName(kind)));
        return kNoKey;
    }
    if (count < 1 || points == nullptr) {
        Fail("a " + std::string(GeometryKindName(kind)) + " needs points");
        return kNoKey;
    }
    Key key = kNoKey;
    if (kind == GeometryKind::Marker || kind == GeometryKind::Line) {
        Guarded([&] { key = AppendItem(s, kind, points); });
        return key;
    }
    Guarded([&] {
        std::vector<Point> copy(points, points + count);
        std::string copiedText = std::string(text);
        Geometry* g = AddGeometry(s, kind);
        g->points = std::move(copy);
        g->text = std::move(copiedText);
        key = g->key;
    });
    return key;
}

// Regroups x, y, z triples into Points: the float at index 3 becomes the x of the second point.
// Missing input is passed on as a count of 0, so that Insert chooses the error and the loop never
// reads through null.
Key InsertFloats(GeometryKind kind, int32_t count, const float* points) {
    if (count < 1 || points == nullptr) return Insert(kind, 0, nullptr, {});
    std::vector<Point> copy(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) copy[i] = {points[i * 3], points[i * 3 + 1], points[i * 3 + 2]};
    return Insert(kind, count, copy.data(), {});
}

// The geometry item of a key: its geometry (null for none) and the item there.
struct Item {
    Geometry* geometry = nullptr;
    int32_t index = 0;

    // Needs a non-null geometry. The offset counts whole items: index 3 with two points an item
    // starts at point 6. The pointer leads into the vector, so it must not be kept while points
    // are added.
    Point* points() const { return geometry->points.data() + static_cast<size_t>(index) * geometry->PointsPerItem(); }
};

Item FindItem(Key key) {
    std::optional<Entity> e = FindEntity(key);
    // Segments have keys too, so a key that is found may still be no geometry; callers test the
    // null pointer.
    if (!e || e->type != Entity::Type::Geometry) return {};
    return {e->geometry, e->item};
}

}  // namespace

Key InsertLine(double x1, double y1, double z1, double x2, double y2, double z2) {
    // A float holds 24 significant bits, so a coordinate of 16777217 is stored as 16777216.
    Point p[2] = {{float(x1), float(y1), float(z1)}, {float(x2), float(y2), float(z2)}};
    return Insert(GeometryKind::Line, 2, p, {});
}

Key InsertPolyline(int32_t count, const float* points) {
    return InsertFloats(GeometryKind::Polyline, count, points);
}

Key InsertPolygon(int32_t count, const float* points) {
    return InsertFloats(GeometryKind::Polygon, count, points);
}

Key InsertPolyline(const std::vector<Point>& points) {
    return InsertPolyline(static_cast<int32_t>(points.size()), points.data());
}

Key InsertPolygon(const std::vector<Point>& points) {
    return InsertPolygon(static_cast<int32_t>(points.size()), points.data());
}

Key InsertPolyline(int32_t count, const Point* points) { return Insert(GeometryKind::Polyline, count, points, {}); }

Key InsertPolygon(int32_t count, const Point* points) { return Insert(GeometryKind::Polygon, count, points, {}); }

Key InsertMarker(double x, double y, double z) {
    Point p{float(x), float(y), float(z)};
    return Insert(GeometryKind::Marker, 1, &p, {});
}

Key InsertText(double x, double y, double z, std::string_view text) {
    Point p{float(x), float(y), float(z)};
    return Insert(GeometryKind::Text, 1, &p, text);
}

bool ShowGeometryKind(Key key, GeometryKind* kind) {
    // Records no error, unlike the other reads, so a caller can probe a key of unknown type; *kind
    // is untouched on false.
    Item item = FindItem(key);
    if (item.geometry == nullptr) return false;
    *kind = item.geometry->kind;
    return true;
}

bool ShowGeometryPoints(Key key, std::vector<Point>* points) {
    // Emptied before the lookup, so a failure cannot leave the caller with earlier points.
    points->clear();
    Item item = FindItem(key);
    if (item.geometry == nullptr) {
        Fail("no geometry has the key " + std::to_string(key));
        return false;
    }
    points->assign(item.points(), item.points() + item.geometry->PointsPerItem());
    return true;
}

bool ShowMarker(Key key, Point* position) {
    Item item = FindItem(key);
    if (item.geometry == nullptr || item.geometry->kind != GeometryKind::Marker) {
        Fail("no marker has the key " + std::to_string(key));
        return false;
    }
    *position = *item.points();
    return true;
}

bool ShowText(Key key, Point* position, std::string* text) {
    Item item = FindItem(key);
    // A key of another kind fails like an unknown one, and both outputs then keep their former
    // values.
    if (item.geometry == nullptr || item.geometry->kind != GeometryKind::Text) {
        Fail("no text has the key " + std::to_string(key));
        return false;
    }
    *position = *item.points();
    *text = item.geometry->text;
    return true;
}

void EditPosition(Key key, double x, double y, double z) {
    Item item = FindItem(key);
    // One Point is overwritten in place, so the kinds made of several points are refused.
    if (item.geometry == nullptr ||
        (item.geometry->kind != GeometryKind::Marker && item.geometry->kind != GeometryKind::Text)) {
        Fail("no marker or text has the key " + std::to_string(key));
        return;
    }
    *item.points() = Point{float(x), float(y), float(z)};
}

}  // namespace gfx
