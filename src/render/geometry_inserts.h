// Geometry and texts inserted into the open segment at a drawing depth, with the invisible
// selection handles of the part, and the marker settings of a segment.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "render/chart_records.h"
#include "render/geometry_points.h"

namespace render {

// Depth: an order o other than kKeepDepth puts every point at z = (26000 - o) x 10; kKeepDepth
// keeps the points' own z.
constexpr int32_t kKeepDepth = -1;
void GeoInsertLine(double x1, double y1, double z1, double x2, double y2, double z2, int32_t order);
void GeoInsertLineOptHandles(double x1, double y1, double z1, double x2, double y2, double z2, int32_t order,
                             int32_t handles);
void GeoInsertPolyline(int32_t count, const GeoPoint* points, int32_t order);
void GeoInsertPolylinePlain(int32_t count, const GeoPoint* points, int32_t order);
void GeoInsertPolygon(int32_t count, const GeoPoint* points, int32_t order);
void GeoInsertPolygonPlain(int32_t count, const GeoPoint* points, int32_t order);
// One marker; with the flag, four handles around it.
void GeoInsertMarker(float x, float y, float z, int16_t handles);
// The hidden "[*]" handle markers of the mode in the sub-segment "markers".
void GeoInsertHandles(int32_t mode, int32_t count, const GeoPoint* points);

// Texts (engine single-byte text, NUL-terminated).
void TextInsertAngled(double x, double y, double z, const char* text, double angle, int32_t order);
void TextInsertTransformed(const PlotLayoutRec& layout, double x, double y, double z, const char* text,
                           double angle, int32_t order);
void TextInsertRotated(double x, double y, double z, const char* text, double angle, int32_t order);
void TextInsertWithHandles(double x, double y, double z, const char* text, double angle, int32_t order,
                           int32_t alignment, const PlotLayoutRec& layout, int32_t handles);
void TextInsertInSegment(double x, double y, double z, const char* text, double angle, int32_t order,
                         int32_t alignment);
// The corners of the w x h text box at (x, y) for the open segment's text alignment; false when
// the alignment is none of the nine.
bool TextBoxCorners(double x, double y, std::array<GeoPoint, 4>& corners, double w, double h);

// Markers on, the symbol, the colour by index and the size factor of the size code.
void StyleSetMarkers(int32_t symbol, int32_t sizeCode, int16_t color);
// The symbol of the index (0 outside 0..27) and the user option "omrksymbol=" with it.
void MarkerSymbolSet(int32_t symbol);

}  // namespace render
