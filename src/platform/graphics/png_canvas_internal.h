// The image canvas: the Cairo canvas on a pixel grid, with one-pixel lines
// drawn straight into the pixels and markers stamped from one pre-rendered
// coverage mask. Internal to platform/graphics.
#pragma once

#include "platform/graphics/cairo_canvas_internal.h"
#include "platform/graphics/png_pixels_internal.h"
#include "platform/graphics/recent_answers_internal.h"

#include <memory>
#include <vector>

namespace gfx {

class MarkerStamp;

class PngCanvas : public CairoCanvas {
public:
    // Draws on `image`, a Cairo RGB24 image surface of `dpi` pixels an inch.
    PngCanvas(cairo_surface_t* image, double dpi);
    ~PngCanvas() override;

    // Solid faces that are rectangles of whole pixels (bars, frames, window
    // backgrounds) are set straight into the pixels, as Cairo would fill them.
    void FillPolygon(const std::vector<DevicePoint>& points, const FillStyle& fill) override;
    // Lines one pixel wide skip Cairo's general stroker.
    void StrokePolyline(const std::vector<DevicePoint>& points, const StrokeStyle& stroke, bool closed) override;

    // Renders the shape once into a mask and composes it at each centre
    // (rounded to the pixel grid, sizes to whole even pixels), clipped to
    // the pushed clips.
    void DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                          const StrokeStyle& stroke) override;

    // Tells Cairo about the pixels drawn directly since it last drew; called
    // before anything but this canvas reads or draws the image (and by the
    // canvas itself before Cairo draws).
    void ReturnPixels();

protected:
    void BeforeCairoDrawing() override { ReturnPixels(); }

private:
    // The pixels for direct drawing, after Cairo's pending work (none once
    // the image is finished or the context has failed). They stay out, for
    // the direct drawing that follows, until ReturnPixels().
    PixelTarget BeginPixels();
    // The pushed clips as a box of pixels of the image (kept for the last few clips).
    PixelBox ClipBox();
    // The stamp of a marker, kept for the markers that follow: the last few
    // kinds drawn are made once.
    MarkerStamp& StampFor(const MarkerShape& shape, double size, const StrokeStyle& stroke);

    // The ink of a colour (kept for the last few colours).
    PixelInk InkFor(const Rgb& color);

    cairo_surface_t* image_;
    bool pixelsOut_ = false;
    PixelTarget pixels_;  // while they are out
    detail::RecentAnswers<Rgb, PixelInk> inks_;
    int width_, height_;
    detail::RecentAnswers<DeviceRect, PixelBox, 4> clipBoxes_;
    std::vector<std::unique_ptr<MarkerStamp>> stamps_;
    std::vector<DevicePoint> placed_;  // a line's points on the pixel grid
};

}  // namespace gfx
