// The image canvas: the Cairo canvas on a pixel grid, with markers stamped
// from one pre-rendered coverage mask. Internal to platform/graphics.
#pragma once

#include "platform/graphics/cairo_canvas.h"

namespace gfx {

class PngCanvas : public CairoCanvas {
public:
    // Draws on `image`, a Cairo RGB24 image surface of `dpi` pixels an inch.
    PngCanvas(cairo_surface_t* image, double dpi);

    // Renders the shape once into a mask and composes it at each centre
    // (rounded to the pixel grid, sizes to whole even pixels), clipped to
    // the pushed clips.
    void DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                          const StrokeStyle& stroke) override;

private:
    cairo_surface_t* image_;
};

}  // namespace gfx
