// Geometry in the open segment.
#include "platform/graphics/geometry.h"

#include "platform/graphics/segment_store.h"

namespace gfx {

using namespace detail;

namespace {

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

Key InsertFloats(GeometryKind kind, int32_t count, const float* points) {
    if (count < 1 || points == nullptr) return Insert(kind, 0, nullptr, {});
    std::vector<Point> copy(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) copy[i] = {points[i * 3], points[i * 3 + 1], points[i * 3 + 2]};
    return Insert(kind, count, copy.data(), {});
}

Geometry* FindGeometry(Key key) {
    Entity* e = FindEntity(key);
    if (e == nullptr || e->type != Entity::Type::Geometry) return nullptr;
    return e->geometry;
}

}  // namespace

Key InsertLine(double x1, double y1, double z1, double x2, double y2, double z2) {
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
    return Insert(GeometryKind::Polyline, static_cast<int32_t>(points.size()), points.data(), {});
}

Key InsertPolygon(const std::vector<Point>& points) {
    return Insert(GeometryKind::Polygon, static_cast<int32_t>(points.size()), points.data(), {});
}

Key InsertMarker(double x, double y, double z) {
    Point p{float(x), float(y), float(z)};
    return Insert(GeometryKind::Marker, 1, &p, {});
}

Key InsertText(double x, double y, double z, std::string_view text) {
    Point p{float(x), float(y), float(z)};
    return Insert(GeometryKind::Text, 1, &p, text);
}

bool ShowGeometryKind(Key key, GeometryKind* kind) {
    Geometry* g = FindGeometry(key);
    if (g == nullptr) return false;
    *kind = g->kind;
    return true;
}

bool ShowGeometryPoints(Key key, std::vector<Point>* points) {
    points->clear();
    Geometry* g = FindGeometry(key);
    if (g == nullptr) {
        Fail("no geometry has the key " + std::to_string(key));
        return false;
    }
    points->assign(g->points.begin(), g->points.end());
    return true;
}

bool ShowMarker(Key key, Point* position) {
    Geometry* g = FindGeometry(key);
    if (g == nullptr || g->kind != GeometryKind::Marker) {
        Fail("no marker has the key " + std::to_string(key));
        return false;
    }
    *position = g->points.front();
    return true;
}

bool ShowText(Key key, Point* position, std::string* text) {
    Geometry* g = FindGeometry(key);
    if (g == nullptr || g->kind != GeometryKind::Text) {
        Fail("no text has the key " + std::to_string(key));
        return false;
    }
    *position = g->points.front();
    *text = g->text;
    return true;
}

void EditPosition(Key key, double x, double y, double z) {
    Geometry* g = FindGeometry(key);
    if (g == nullptr || (g->kind != GeometryKind::Marker && g->kind != GeometryKind::Text)) {
        Fail("no marker or text has the key " + std::to_string(key));
        return;
    }
    g->points.front() = Point{float(x), float(y), float(z)};
}

}  // namespace gfx
