// A Canvas that draws through a Cairo context: the drawing shared by the
// PNG, SVG and PDF outputs. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas.h"

#include <cairo.h>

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
    void PushClip(const DeviceRect& rect) override;
    void PopClip() override;
    void SetAntialias(bool on) override;
    // Vector outputs: every marker of the call in one path, filled and stroked once.
    void DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                          const StrokeStyle& stroke) override;

    cairo_t* context() const { return cr_; }
    bool antialias() const { return antialias_; }
    double unitsPerPoint() const { return unitsPerPoint_; }
    // The intersection of the pushed clips (the whole plane when none).
    DeviceRect clipRect() const;

private:
    void AddPath(const std::vector<DevicePoint>& points, bool closed, bool snapToCentres);
    void SetDash(const StrokeStyle& stroke, double width);

    cairo_t* cr_;
    double unitsPerPoint_;
    bool pixelGrid_;
    bool antialias_ = true;
    std::vector<DeviceRect> clips_;  // each entry: the intersection so far
};

// The line width in device units that a stroke draws with: at least a
// hairline, at most 1000, whole pixels on the pixel grid.
double UsableLineWidth(const StrokeStyle& stroke, double unitsPerPoint, bool pixelGrid);

// True when every coordinate is finite.
bool AllFinite(const std::vector<DevicePoint>& points);

}  // namespace gfx
