// The drawing interface's shared behaviour: markers drawn one by one.
#include "platform/graphics/canvas_internal.h"

#include <cmath>

namespace gfx {

// Draws markers one at a time through FillPolygon and StrokePolyline, for canvases without a
// prepared stamp of their own. Each part is scaled and moved to its centre, filled if asked, then
// stroked. The stroke's pattern is made solid, so that a dashed line still gets whole symbols,
// while an invisible one gets none.
void Canvas::DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                              const StrokeStyle& stroke) {
    if (!std::isfinite(sizeDevice) || sizeDevice <= 0 || stroke.pattern == LinePattern::Invisible) return;
    // The unit square is two units across: at size 10 the scale is 5, and a point at x = 1 falls 5
    // to the right of the centre.
    double scale = sizeDevice / 2;
    StrokeStyle solid = stroke;
    solid.pattern = LinePattern::Solid;
    FillStyle fill;
    fill.color = stroke.color;
    std::vector<DevicePoint> placed;
    for (const DevicePoint& centre : centres) {
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
        for (const MarkerPart& part : shape.parts) {
            placed.clear();
            for (const DevicePoint& p : part.points) placed.push_back({centre.x + p.x * scale, centre.y + p.y * scale});
            if (placed.size() == 1) {
                // A dot: a small square as wide as the stroke.
                double half = (std::isfinite(stroke.width) && stroke.width > 0 ? stroke.width : 1) / 2;
                DevicePoint c = placed[0];
                FillPolygon({{c.x - half, c.y - half}, {c.x + half, c.y - half}, {c.x + half, c.y + half},
                             {c.x - half, c.y + half}},
                            fill);
                continue;
            }
            if (part.filled) FillPolygon(placed, fill);
            StrokePolyline(placed, solid, part.closed);
        }
    }
}

}  // namespace gfx
