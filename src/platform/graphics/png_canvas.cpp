// The image canvas: direct one-pixel lines and marker stamps.
#include "platform/graphics/png_canvas_internal.h"

#include "platform/graphics/png_thin_line_internal.h"
#include "platform/graphics/png_wide_line_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace gfx {

namespace {

constexpr int kMaxStampPixels = 2048;  // larger markers are drawn as paths
// A further distinct marker pushes out the stamp made first.
constexpr size_t kKeptStamps = 8;
constexpr int kNarrowFill = 8;  // pixels

// Coordinates are compared exactly, part by part and point by point, so the same outline listed in
// another order counts as a different shape.
bool SameShape(const MarkerShape& a, const MarkerShape& b) {
    if (a.parts.size() != b.parts.size()) return false;
    for (size_t i = 0; i < a.parts.size(); ++i) {
        const MarkerPart &p = a.parts[i], &q = b.parts[i];
        if (p.closed != q.closed || p.filled != q.filled || p.points.size() != q.points.size()) return false;
        for (size_t j = 0; j < p.points.size(); ++j) {
            if (p.points[j].x != q.points[j].x || p.points[j].y != q.points[j].y) return false;
        }
    }
    return true;
}

// The box of whole pixels that four placed points outline when they are the corners of a
// rectangle on pixel edges; false for any other shape.
bool PixelRectangle(const std::vector<DevicePoint>& p, PixelBox* box) {
    if (p.size() != 4) return false;
    for (const DevicePoint& q : p) {
        if (q.x != std::floor(q.x) || q.y != std::floor(q.y)) return false;
    }
    // The sides must alternate between level and upright, whichever comes first. For (2,3) (6,3)
    // (6,8) (2,8) the first is level, so sides 0 and 2 need equal y and sides 1 and 3 equal x.
    // Corners 0 and 2 are opposite, which gives the box 2, 3, 6, 8; its right and bottom edges are
    // exclusive, so it covers columns 2 to 5 and rows 3 to 7.
    const bool levelFirst = p[0].y == p[1].y;  // else the first edge is upright
    for (size_t i = 0; i < 4; ++i) {
        const DevicePoint &a = p[i], &b = p[(i + 1) % 4];
        const bool level = (i % 2 == 0) == levelFirst;
        if (level ? a.y != b.y : a.x != b.x) return false;
    }
    *box = {static_cast<int>(std::min(p[0].x, p[2].x)), static_cast<int>(std::min(p[0].y, p[2].y)),
            static_cast<int>(std::max(p[0].x, p[2].x)), static_cast<int>(std::max(p[0].y, p[2].y))};
    return true;
}

// A solid colour as Cairo sets it into an RGB24 pixel: each channel to 16 bits, rounded, and
// its high byte.
PixelInk SolidInkOf(const Rgb& color) {
    // A channel of 0.5 becomes 32767.5 + 0.5 = 32768, whose high byte is 128. Values outside 0 to
    // 1 are clamped, and one that is not finite counts as 0.
    auto channel = [](double v) {
        const double c = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
        return static_cast<uint8_t>(static_cast<uint16_t>(c * 65535.0 + 0.5) >> 8);
    };
    return {{channel(color.b), channel(color.g), channel(color.r)}};
}

}  // namespace

// The inked pixels of one marker, as offsets from its centre pixel.
class MarkerStamp {
public:
    MarkerStamp(const MarkerShape& shape, double size, const StrokeStyle& stroke, double unitsPerPoint, bool antialias)
        : shape_(shape), size_(size), width_(stroke.width), antialias_(antialias) {
        double reach = 0;
        for (const MarkerPart& part : shape.parts) {
            for (const DevicePoint& p : part.points) {
                if (std::isfinite(p.x) && std::isfinite(p.y)) reach = std::max({reach, std::fabs(p.x), std::fabs(p.y)});
            }
        }
        double width = UsableLineWidth(stroke, unitsPerPoint, true);
        // Shape coordinates are in halves of the marker size, and half the line's width lies
        // outside the outline. A reach of 1 at size 6 with a width of 1 gives 3 + 0.5 = 3.5, so
        // half_ is 4 + 1 = 5 and the side 11 pixels.
        double extent = reach * size / 2 + width / 2;
        // Written with the negation so that a NaN extent is turned away too. usable_ then stays
        // false, and DrawMarkerStamps draws the markers as paths.
        if (!(extent < kMaxStampPixels / 2)) return;
        half_ = static_cast<int>(std::ceil(extent)) + 1;
        int side = 2 * half_ + 1;
        // Drawn once, black on white, the way the canvas draws one marker.
        cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
        {
            // The constructor divides the dpi by 72, so this hands the painter the same units per
            // point. The inner block ends its life before the mask is read, and its destructor
            // returns any pixels it took.
            PngCanvas painter(mask, unitsPerPoint * 72);
            cairo_set_source_rgb(painter.context(), 1, 1, 1);
            cairo_paint(painter.context());
            painter.SetAntialias(antialias);
            StrokeStyle black = stroke;
            black.color = {0, 0, 0};
            // The base version is named explicitly: the override would ask StampFor for a stamp
            // and come back here without end. The added 0.5 puts the centre in the middle of pixel
            // half_, from which the offsets are counted.
            painter.Canvas::DrawMarkerStamps({{half_ + 0.5, half_ + 0.5}}, size, shape, black);
        }
        cairo_surface_flush(mask);
        usable_ = cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS;
        const uint8_t* data = cairo_image_surface_get_data(mask);
        int stride = cairo_image_surface_get_stride(mask);
        // A surface in error has no data to read, so usable_ is tested before the first row.
        for (int y = 0; usable_ && y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // The mask is grey, so one channel is enough: untouched white 255 gives coverage 0
                // and full black gives 255. Pixels without coverage are not kept, which leaves
                // Compose only the inked ones.
                auto coverage = static_cast<uint8_t>(255 - data[static_cast<size_t>(y) * stride + x * 4]);
                if (coverage != 0) pixels_.push_back({x - half_, y - half_, coverage});
            }
        }
        cairo_surface_destroy(mask);
    }

    bool usable() const { return usable_; }
    // Whether this stamp is the one for a marker of these (its colour aside).
    bool Fits(const MarkerShape& shape, double size, const StrokeStyle& stroke, bool antialias) const {
        // The size is the one already rounded by DrawMarkerStamps, so markers of nearly equal
        // sizes can share a stamp although the comparison is exact.
        return size == size_ && stroke.width == width_ && antialias == antialias_ && SameShape(shape, shape_);
    }

    // Composes the stamp with its centre on pixel (cx, cy).
    void Compose(const PixelTarget& target, const PixelBox& clip, int cx, int cy, PixelInk ink) {
        // The clip's right and bottom edges are exclusive, hence "<" there and ">=" at the left
        // and top. When the whole square fits, no pixel needs a test of its own.
        bool inside = cx - half_ >= clip.x0 && cx + half_ < clip.x1 && cy - half_ >= clip.y0 && cy + half_ < clip.y1;
        if (inside) {
            // A byte offset depends on the stride: dy = 1, dx = -2 in an image of stride 400 is
            // 400 - 8 = 392. The list is kept until a target with another stride comes along.
            if (target.stride != offsetsStride_) {
                offsets_.clear();
                for (const Pixel& p : pixels_)
                    offsets_.push_back({static_cast<ptrdiff_t>(p.dy) * target.stride + p.dx * 4, p.coverage});
                offsetsStride_ = target.stride;
            }
            uint8_t* centre = target.at(cx, cy);
            for (const Offset& o : offsets_) BlendPixel(centre + o.bytes, ink, o.coverage);
            return;
        }
        // At the edge of the clip each pixel is tested, so a marker is cut off there and nothing
        // is written outside the image area the clip allows.
        for (const Pixel& p : pixels_) {
            if (clip.contains(cx + p.dx, cy + p.dy)) BlendPixel(target.at(cx + p.dx, cy + p.dy), ink, p.coverage);
        }
    }

private:
    struct Pixel {
        int dx, dy;
        uint8_t coverage;
    };
    // The pixels as byte offsets from the centre in an image of the stride (worked out at the
    // first stamp in an image).
    struct Offset {
        ptrdiff_t bytes;
        uint8_t coverage;
    };
    std::vector<Offset> offsets_;
    int offsetsStride_ = -1;  // none yet
    MarkerShape shape_;
    double size_, width_;
    bool antialias_;
    std::vector<Pixel> pixels_;
    int half_ = 0;
    // Stays false when the marker is too large or its mask could not be made.
    bool usable_ = false;
};

PngCanvas::PngCanvas(cairo_surface_t* image, double dpi)
    : CairoCanvas(image, dpi / 72.0, true),
      image_(image),
      width_(cairo_image_surface_get_width(image)),
      height_(cairo_image_surface_get_height(image)) {}

// Cairo has to hear of directly written pixels while the image is still in this canvas's hands.
PngCanvas::~PngCanvas() { ReturnPixels(); }

MarkerStamp& PngCanvas::StampFor(const MarkerShape& shape, double size, const StrokeStyle& stroke) {
    // The reference returned holds until a later call drops that stamp; growth of the vector does
    // not move it, as each stamp is held by pointer.
    for (const auto& kept : stamps_) {
        if (kept->Fits(shape, size, stroke, antialias())) return *kept;
    }
    if (stamps_.size() == kKeptStamps) stamps_.erase(stamps_.begin());
    stamps_.push_back(std::make_unique<MarkerStamp>(shape, size, stroke, unitsPerPoint(), antialias()));
    return *stamps_.back();
}

PixelTarget PngCanvas::BeginPixels() {
    // The empty target has null pixels, which callers test before they write.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) return {};
    // Direct drawings in a row share one flush. The flush is needed before the first of them, so
    // that what Cairo still has pending reaches the memory before it is written directly.
    if (pixelsOut_) return pixels_;
    cairo_surface_flush(image_);
    pixels_ = {cairo_image_surface_get_data(image_), cairo_image_surface_get_stride(image_),
               cairo_image_surface_get_width(image_), cairo_image_surface_get_height(image_)};
    pixelsOut_ = pixels_.pixels != nullptr;
    return pixels_;
}

PixelInk PngCanvas::InkFor(const Rgb& color) {
    return inks_.Get(
        color, [](const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }, InkOf);
}

void PngCanvas::ReturnPixels() {
    if (!pixelsOut_) return;
    // Clearing the flag makes the next BeginPixels flush again, and marking the surface dirty
    // keeps Cairo from relying on what it knew of the old pixels.
    pixelsOut_ = false;
    cairo_surface_mark_dirty(image_);
}

PixelBox PngCanvas::ClipBox() {
    auto same = [](const DeviceRect& a, const DeviceRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    // The clip in whole pixels is worked out from the clip rectangle and the image size; two
    // rectangles count as the same only when all four edges are equal.
    return clipBoxes_.Get(clipRect(), same, [this](const DeviceRect& clip) { return PixelClip(clip, width_, height_); });
}

void PngCanvas::FillPolygon(const std::vector<DevicePoint>& points, const FillStyle& fill) {
    PixelBox box;
    // The direct fill is for solid rectangles on pixel edges, which have no partly covered pixels
    // to blend. Everything else goes to the general fill, with the points as they were given.
    if (fill.pattern != FacePattern::Solid || points.size() != 4 || !AllFinite(points)) {
        CairoCanvas::FillPolygon(points, fill);
        return;
    }
    PlacePoints(points, true, true, false, &placed_);
    if (!PixelRectangle(placed_, &box)) {
        CairoCanvas::FillPolygon(points, fill);
        return;
    }
    const PixelBox clip = ClipBox();
    // Cut to the clip before any address is formed; a box wholly outside comes out empty and is
    // dropped.
    box = {std::max(box.x0, clip.x0), std::max(box.y0, clip.y0), std::min(box.x1, clip.x1), std::min(box.y1, clip.y1)};
    if (box.empty()) return;
    PixelTarget target = BeginPixels();
    if (!target.pixels) return;
    const PixelInk ink = SolidInkOf(fill.color);
    // One pixel as a 32-bit word with red above green above blue: pure red has the ink bytes 0, 0,
    // 255 and gives 0xffff0000.
    const uint32_t word = 0xff000000u | uint32_t{ink.bgr[2]} << 16 | uint32_t{ink.bgr[1]} << 8 | ink.bgr[0];
    const int width = box.x1 - box.x0;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    uint8_t* first = target.at(box.x0, box.y0);
    // The top row is built pixel by pixel and serves as the source for the row copies of a wide
    // box.
    for (size_t offset = 0; offset < rowBytes; offset += 4) std::memcpy(first + offset, &word, 4);
    if (width <= kNarrowFill) {
        // A narrow box (a bar among hundreds) is stored pixel by pixel: a library copy a row
        // costs more than its few pixels.
        uint8_t* row = first;
        for (int y = box.y0 + 1; y < box.y1; ++y) {
            row += target.stride;
            if (width == 1) {  // the bars of a dense chart: one store a row
                std::memcpy(row, &word, 4);
                continue;
            }
            for (size_t offset = 0; offset < rowBytes; offset += 4) std::memcpy(row + offset, &word, 4);
        }
    } else {
        for (int y = box.y0 + 1; y < box.y1; ++y) std::memcpy(target.at(box.x0, y), first, rowBytes);
    }
}

void PngCanvas::StrokePolyline(const std::vector<DevicePoint>& points, const StrokeStyle& stroke, bool closed) {
    if (points.size() < 2 || stroke.pattern == LinePattern::Invisible || !AllFinite(points)) return;
    const double width = UsableLineWidth(stroke, unitsPerPoint(), true);
    // Placed as the general stroke places them: odd widths on pixel centres, even on their edges.
    PlacePoints(points, closed, true, static_cast<int>(width) % 2 == 1, &placed_);
    // Wide lines take the direct route only with antialiasing on, while one-pixel lines take it
    // either way. Other widths are left to the general stroke, which gets the original points and
    // not the placed ones.
    const bool wide = WidePlotterWidth(width) && antialias();
    if (width != 1 && !wide) {
        CairoCanvas::StrokePolyline(points, stroke, closed);
        return;
    }
    PixelTarget target = BeginPixels();
    if (!target.pixels) return;
    const std::vector<double> dashes = DashPattern(stroke, width, unitsPerPoint(), true);
    if (wide) {
        DrawWidePolyline(target, ClipBox(), placed_, closed, width, dashes, InkFor(stroke.color));
        return;
    }
    DrawThinPolyline(target, ClipBox(), placed_, closed, dashes, InkFor(stroke.color), antialias());
}

void PngCanvas::DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                                 const StrokeStyle& stroke) {
    if (!std::isfinite(sizeDevice) || sizeDevice <= 0 || stroke.pattern == LinePattern::Invisible) return;
    // Rounded to an even number of pixels, at least 2: 5.2 and 6.8 both become 6 and share a
    // stamp. The cap of 1e6 is far above what a stamp may measure.
    double size = std::max(2.0, 2 * std::round(std::min(sizeDevice, 1e6) / 2));
    MarkerStamp& stamp = StampFor(shape, size, stroke);
    if (!stamp.usable()) {
        // The path route is given the size as asked for, not the rounded one.
        CairoCanvas::DrawMarkerStamps(centres, sizeDevice, shape, stroke);
        return;
    }
    PixelBox clip = ClipBox();
    PixelTarget target = BeginPixels();
    if (!target.pixels || clip.empty()) return;
    const PixelInk ink = InkFor(stroke.color);
    for (const DevicePoint& centre : centres) {
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
        // A usable stamp reaches at most 1025 pixels from its centre, so a centre more than 2048
        // outside the clip cannot ink anything. Skipping it also keeps far-off coordinates away
        // from the conversion to int below.
        double reach = kMaxStampPixels;
        if (centre.x < clip.x0 - reach || centre.y < clip.y0 - reach || centre.x > clip.x1 + reach ||
            centre.y > clip.y1 + reach) {
            continue;
        }
        // The marker is centred on the pixel that holds the point: 12.7 goes to pixel 12 and -0.3
        // to pixel -1, where a plain cast would give 0.
        stamp.Compose(target, clip, static_cast<int>(std::floor(centre.x)), static_cast<int>(std::floor(centre.y)), ink);
    }
}

}  // namespace gfx
