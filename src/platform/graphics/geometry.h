// Geometry in the open segment: lines, polylines, polygons, markers and texts
// in points of three floats, each with a key of its own; and reading it back.
// Insertions into a failed open, or with no points, record an error and
// answer 0.
#pragma once

#include "platform/graphics/graphics_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace gfx {

Key InsertLine(double x1, double y1, double z1, double x2, double y2, double z2);
// `count` points of three floats (x, y, z).
Key InsertPolyline(int32_t count, const float* points);
Key InsertPolygon(int32_t count, const float* points);
Key InsertMarker(double x, double y, double z);
// A text in the engine's single-byte character set (Windows-1252), anchored
// at (x, y, z) by the text alignment in effect.
Key InsertText(double x, double y, double z, std::string_view text);

Key InsertPolyline(const std::vector<Point>& points);
Key InsertPolygon(const std::vector<Point>& points);
// `count` points (null or below 1: none).
Key InsertPolyline(int32_t count, const Point* points);
Key InsertPolygon(int32_t count, const Point* points);

// The kind of a geometry key; false for a key that is no geometry.
bool ShowGeometryKind(Key key, GeometryKind* kind);
// The points of a line, polyline or polygon, the position of a marker or text.
bool ShowGeometryPoints(Key key, std::vector<Point>* points);
bool ShowMarker(Key key, Point* position);
bool ShowText(Key key, Point* position, std::string* text);
// Moves a marker or text to a new position (keeping its key).
void EditPosition(Key key, double x, double y, double z);

}  // namespace gfx
