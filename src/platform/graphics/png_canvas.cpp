// The image canvas and its marker stamps.
#include "platform/graphics/png_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gfx {

namespace {

constexpr int kMaxStampPixels = 2048;  // larger markers are drawn as paths

uint8_t Channel(double value) {
    return std::isfinite(value) ? static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)) : 0;
}

// A coverage mask of one marker, its centre at the middle of pixel (half, half).
class Stamp {
public:
    Stamp(const MarkerShape& shape, double size, const StrokeStyle& stroke, double unitsPerPoint, bool antialias) {
        double reach = 0;
        for (const MarkerPart& part : shape.parts) {
            for (const DevicePoint& p : part.points) {
                if (std::isfinite(p.x) && std::isfinite(p.y)) reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
            }
        }
        double width = UsableLineWidth(stroke, unitsPerPoint, true);
        half_ = static_cast<int>(std::ceil(reach * size / 2 + width / 2)) + 1;
        if (2 * half_ + 1 > kMaxStampPixels) return;
        side_ = 2 * half_ + 1;
        mask_ = cairo_image_surface_create(CAIRO_FORMAT_A8, side_, side_);
        {
            CairoCanvas painter(mask_, unitsPerPoint, true);
            painter.SetAntialias(antialias);
            StrokeStyle white = stroke;
            white.color = {1, 1, 1};
            painter.CairoCanvas::DrawMarkerStamps({{half_ + 0.5, half_ + 0.5}}, size, shape, white);
        }
        cairo_surface_flush(mask_);
    }
    ~Stamp() {
        if (mask_) cairo_surface_destroy(mask_);
    }
    Stamp(const Stamp&) = delete;
    Stamp& operator=(const Stamp&) = delete;

    bool usable() const { return mask_ && cairo_surface_status(mask_) == CAIRO_STATUS_SUCCESS; }
    int half() const { return half_; }
    int side() const { return side_; }
    const uint8_t* row(int y) const {
        return cairo_image_surface_get_data(mask_) + static_cast<size_t>(y) * cairo_image_surface_get_stride(mask_);
    }

private:
    cairo_surface_t* mask_ = nullptr;
    int half_ = 0;
    int side_ = 0;
};

struct PixelBox {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

// Composes `color` through the mask with its top-left pixel at (left, top).
void Compose(const Stamp& stamp, int left, int top, const PixelBox& clip, uint8_t* pixels, int stride,
             const uint8_t color[3]) {
    int sx0 = std::max(0, clip.x0 - left);
    int sy0 = std::max(0, clip.y0 - top);
    int sx1 = std::min(stamp.side(), clip.x1 - left);
    int sy1 = std::min(stamp.side(), clip.y1 - top);
    for (int sy = sy0; sy < sy1; ++sy) {
        const uint8_t* coverage = stamp.row(sy);
        uint8_t* out = pixels + static_cast<size_t>(top + sy) * stride + static_cast<size_t>(left) * 4;
        for (int sx = sx0; sx < sx1; ++sx) {
            unsigned a = coverage[sx];
            if (a == 0) continue;
            uint8_t* px = out + static_cast<size_t>(sx) * 4;  // B, G, R, unused
            for (int c = 0; c < 3; ++c) {
                px[c] = static_cast<uint8_t>((color[2 - c] * a + px[c] * (255 - a) + 127) / 255);
            }
        }
    }
}

}  // namespace

PngCanvas::PngCanvas(cairo_surface_t* image, double dpi) : CairoCanvas(image, dpi / 72.0, true), image_(image) {}

void PngCanvas::DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                                 const StrokeStyle& stroke) {
    if (!std::isfinite(sizeDevice) || sizeDevice <= 0 || stroke.pattern == LinePattern::Invisible) return;
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) return;
    double size = std::max(2.0, 2 * std::round(sizeDevice / 2));
    Stamp stamp(shape, size, stroke, unitsPerPoint(), antialias());
    if (!stamp.usable()) {
        CairoCanvas::DrawMarkerStamps(centres, sizeDevice, shape, stroke);
        return;
    }
    DeviceRect clip = clipRect();
    int width = cairo_image_surface_get_width(image_);
    int height = cairo_image_surface_get_height(image_);
    PixelBox box{std::max(0, static_cast<int>(std::ceil(clip.left))), std::max(0, static_cast<int>(std::ceil(clip.top))),
                 std::min(width, static_cast<int>(std::floor(clip.right))),
                 std::min(height, static_cast<int>(std::floor(clip.bottom)))};
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
    const uint8_t color[3] = {Channel(stroke.color.r), Channel(stroke.color.g), Channel(stroke.color.b)};
    cairo_surface_flush(image_);
    uint8_t* pixels = cairo_image_surface_get_data(image_);
    if (!pixels) return;  // finished
    int stride = cairo_image_surface_get_stride(image_);
    for (const DevicePoint& centre : centres) {
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
        if (centre.x < -kMaxStampPixels || centre.y < -kMaxStampPixels || centre.x > width + kMaxStampPixels ||
            centre.y > height + kMaxStampPixels) {
            continue;
        }
        int left = static_cast<int>(std::floor(centre.x)) - stamp.half();
        int top = static_cast<int>(std::floor(centre.y)) - stamp.half();
        Compose(stamp, left, top, box, pixels, stride, color);
    }
    cairo_surface_mark_dirty(image_);
}

}  // namespace gfx
