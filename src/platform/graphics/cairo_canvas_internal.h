// A Canvas that draws through a Cairo context: the drawing shared by the
// PNG, SVG and PDF outputs. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <cairo.h>

#include <cmath>

#include <vector>

namespace gfx {

class CairoCanvas : public Canvas {
public:
    // Draws on `surface` (referenced while the canvas lives). `unitsPerPoint`
    // sizes the line patterns and hatches; `pixelGrid` snaps geometry to
    // whole pixels so that lines and edges come out crisp in images.
    CairoCanvas(cairo_surface_t* surface, double unitsPerPoint, bool pixelGrid);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void FillPolygon(const std::vector<DevicePoint>& points, const FillStyle& fill) override;
    void StrokePolyline(const std::vector<DevicePoint>& points, const StrokeStyle& stroke, bool closed) override;
    void DrawText(std::string_view utf8, DevicePoint origin, double angleDegrees, const FontSpec& font,
                  const Rgb& color) override;
    TextExtent MeasureText(std::string_view utf8, const FontSpec& font) override;
    // A pushed clip reaches the Cairo context at the next drawing through it:
    // pixels drawn directly (PngCanvas) and clips with nothing drawn inside
    // cost no Cairo state.
    void PushClip(const DeviceRect& rect) override;
    void PopClip() override;
    void SetAntialias(bool on) override;
    // Vector outputs: every marker of the call in one path, filled and
    // stroked once. (Painting one recorded marker at each centre makes
    // smaller SVG, but Cairo's SVG output leaks such recordings and its PDF
    // output slows down with many separate paints.)
    void DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                          const StrokeStyle& stroke) override;

    cairo_t* context() const { return cr_; }
    bool pixelGrid() const { return pixelGrid_; }
    bool antialias() const { return antialias_; }
    double unitsPerPoint() const { return unitsPerPoint_; }
    // The intersection of the pushed clips (the whole plane when none).
    DeviceRect clipRect() const;

protected:
    // Called before the canvas draws through the Cairo context.
    virtual void BeforeCairoDrawing() {}

private:
    void AddPath(const std::vector<DevicePoint>& points, bool closed, bool snapToCentres);
    // Gives the Cairo context the pushed clips it does not have yet.
    void ApplyClips();

    struct Clip {
        DeviceRect own;    // as pushed
        DeviceRect total;  // the intersection so far
    };

    cairo_t* cr_;
    double unitsPerPoint_;
    bool pixelGrid_;
    bool antialias_ = true;
    std::vector<Clip> clips_;
    size_t applied_ = 0;  // how many of the clips the context has
    DeviceRect pushedRect_{NAN, NAN, NAN, NAN};  // the last rectangle pushed
    DeviceRect pushedClip_;                      // and the clip it gave
};

// The line width in device units that a stroke draws with: at least a
// hairline, at most 1000, whole pixels on the pixel grid.
double UsableLineWidth(const StrokeStyle& stroke, double unitsPerPoint, bool pixelGrid);

// The on and off lengths of a line pattern for a line of `width` device units
// (empty for solid lines).
std::vector<double> DashPattern(const StrokeStyle& stroke, double width, double unitsPerPoint, bool pixelGrid);

// The points as they are drawn: clamped to the coordinate range and, on the
// pixel grid, with the coordinates of axis-aligned edges snapped (to pixel
// centres or to pixel edges), so that frames, axes and bars come out crisp
// while curves and slanted edges keep their exact positions.
std::vector<DevicePoint> PlacedPoints(const std::vector<DevicePoint>& points, bool closed, bool pixelGrid,
                                      bool snapToCentres);
// The same into `out` (its storage reused).
void PlacePoints(const std::vector<DevicePoint>& points, bool closed, bool pixelGrid, bool snapToCentres,
                 std::vector<DevicePoint>* out);

// True when every coordinate is finite.
bool AllFinite(const std::vector<DevicePoint>& points);

}  // namespace gfx
