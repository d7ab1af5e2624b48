// Types shared by the public calls of the segment layer: keys, points and the
// kinds of geometry.
#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {

// A segment, geometry or include key: never 0 (none) or -1.
using Key = int32_t;
constexpr Key kNoKey = 0;

// A point of three floats, as the geometry stores it.
struct Point {
    float x = 0, y = 0, z = 0;
};

enum class GeometryKind { Line, Polyline, Polygon, Marker, Text };

// "line", "polyline", "polygon", "marker", "text".
std::string_view GeometryKindName(GeometryKind kind);

// The depth of the flat charts' drawing orders: z = (26000 - order) x 10, so
// that a larger order lies nearer the viewer (a larger z lies further away).
inline float DepthForOrder(int32_t order) { return static_cast<float>((26000.0 - order) * 10.0); }

}  // namespace gfx
