// The drawing interface that the segment tree renders through. Each output
// (PNG image, SVG metafile, PDF printer pages) is one Canvas implementation;
// the tree walker knows nothing of the back-end.
//
// Coordinates are device units (pixels for images, points for SVG/PDF), with
// y growing downwards; the walker has already applied windows, cameras and
// modelling matrices. Text is UTF-8 (the walker converts the engine's
// single-byte text before it draws).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

struct Rgb {
    double r = 0, g = 0, b = 0;  // each 0..1
};

struct DevicePoint {
    double x = 0, y = 0;
};

struct DeviceRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Line patterns as the segment attributes name them.
enum class LinePattern { Solid, Dashed, Dotted, DashDot, DashDotDot, LongDash, Invisible };

// Face (fill) patterns: solid, hollow, or hatches in the ink colour anchored to
// the device origin: Horizontal "==", Vertical "||", Slant45 "//" (rising to
// the right), Slant135 "\" (one backslash, falling to the right), Cross "##",
// Diamond "<><>", Dots "::", Checker "[][]".
enum class FacePattern { Solid, Hollow, Horizontal, Vertical, Slant45, Slant135, Cross, Diamond, Dots, Checker };

struct StrokeStyle {
    Rgb color;
    double width = 1;  // device units
    LinePattern pattern = LinePattern::Solid;
};

struct FillStyle {
    Rgb color;                 // the pattern's ink
    FacePattern pattern = FacePattern::Solid;
    bool hasBackground = false;  // hatches drawn over a solid background colour
    Rgb background;
};

struct FontSpec {
    // A face name or a comma-separated list of them, the first installed one
    // winning: "sans serif" (and unknown faces) give DejaVu Sans, "serif"
    // DejaVu Serif, "typewriter" and "mono" DejaVu Sans Mono.
    std::string family = "sans serif";
    double size = 12;                   // device units (em height)
    bool bold = false;
    bool italic = false;
};

// A marker symbol as parts in unit coordinates (-1..1 about the centre, y
// down). Each part is stroked with the marker's stroke; a filled part is also
// filled with the stroke colour. A part of one point is a dot as wide as the
// stroke.
struct MarkerPart {
    std::vector<DevicePoint> points;
    bool closed = true;
    bool filled = false;
};

struct MarkerShape {
    std::vector<MarkerPart> parts;
};

struct TextExtent {
    double width = 0;    // advance width of the string
    double ascent = 0;   // font ascent above the baseline
    double descent = 0;  // font descent below the baseline (positive)
    // The box the glyphs' ink covers, from the baseline start (y down).
    double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Required primitives.
    virtual void FillPolygon(const std::vector<DevicePoint>& points, const FillStyle& fill) = 0;
    virtual void StrokePolyline(const std::vector<DevicePoint>& points, const StrokeStyle& stroke, bool closed) = 0;
    // Draws text with its baseline start at `origin`, rotated by `angleDegrees`
    // counter-clockwise about the origin. Bytes that are not UTF-8 are drawn
    // as U+FFFD. MeasureText answers what MeasureTextExtent answers.
    virtual void DrawText(std::string_view utf8, DevicePoint origin, double angleDegrees, const FontSpec& font,
                          const Rgb& color) = 0;
    virtual TextExtent MeasureText(std::string_view utf8, const FontSpec& font) = 0;
    virtual void PushClip(const DeviceRect& rect) = 0;
    virtual void PopClip() = 0;

    // Geometry anti-aliasing (on by default). Text is always smoothed.
    virtual void SetAntialias(bool /*on*/) {}

    // Batch call: many equal markers, each `shape` scaled so that its unit
    // square (-1..1) spans `sizeDevice`, centred on a point of `centres`.
    // The default draws each one through FillPolygon and StrokePolyline;
    // back-ends override it with a prepared stamp. Non-finite centres are
    // skipped.
    virtual void DrawMarkerStamps(const std::vector<DevicePoint>& centres, double sizeDevice, const MarkerShape& shape,
                                  const StrokeStyle& stroke);

    // Starts a new page (printer only; others ignore it).
    virtual void NewPage() {}
};

// Output surfaces. Each answers null when the file cannot be made or the size
// is not positive and finite (images: at most 32767 pixels a side). A file is
// written beside its name and put in place only when Finish() finds it whole.
// An image starts opaque white and writes its PNG when Finish() is called.
// Banded output (a printer drawing a page strip by strip) draws the page once
// per band inside PushClip(band) ... PopClip().
class Surface {
public:
    virtual ~Surface() = default;
    virtual Canvas& canvas() = 0;
    // Finishes the output (writes the PNG, closes the SVG/PDF). Answers false
    // when the file could not be written; a second call answers the first
    // one's result. Drawing after Finish() does nothing; a surface dropped
    // unfinished finishes itself.
    virtual bool Finish() = 0;
    // Ends the output without writing it: no file is made, an earlier file of
    // that name stays, and Finish() then answers false.
    virtual void Discard() = 0;
    virtual double width() const = 0;   // device units
    virtual double height() const = 0;
    virtual double dpi() const = 0;  // device units per inch (72 for SVG and PDF)
};

std::unique_ptr<Surface> CreatePngSurface(const std::string& path, int widthPixels, int heightPixels, double dpi);
std::unique_ptr<Surface> CreateSvgSurface(const std::string& path, double widthPoints, double heightPoints);
std::unique_ptr<Surface> CreatePdfSurface(const std::string& path, double widthPoints, double heightPoints);

// Measures text with the same font set-up that every canvas draws with, for
// queries made when no output is bound.
TextExtent MeasureTextExtent(std::string_view utf8, const FontSpec& font);

}  // namespace gfx
