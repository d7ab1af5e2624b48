// Painting of the window classes into their driver segments.
#include "controls/window_painter.h"

#include <cmath>
#include <map>

#include "platform/graphics/graphics.h"

namespace controls {

namespace {

// Turns rectangles, lines, characters and bitmaps into graphics segments below one driver segment
// per window. A PaintContext covers one round of drawing: its constructor clears or keeps the old
// picture and opens the window's segment through Begin, the drawing methods add nameless segments
// under it, and the destructor closes it and updates the driver. The open_ flag ties these steps
// together: only Begin sets it, and while it is false the drawing methods and the destructor do
// nothing. The system colours form a separate table, which the drawing methods do not read.
const std::map<int16_t, uint32_t> kFixedColors = {
    {COLOR_WINDOW, 0x00FFFFFF},    {COLOR_WINDOWFRAME, 0x00000000}, {COLOR_WINDOWTEXT, 0x00000000},
    {COLOR_BTNFACE, 0x00C0C0C0},   {COLOR_BTNSHADOW, 0x00808080},   {COLOR_GRAYTEXT, 0x00808080},
    {COLOR_BTNTEXT, 0x00000000},
};

// The live table is a copy made on the first call. kFixedColors itself never changes, so
// ResetSysColors can copy it back at any time.
std::map<int16_t, uint32_t>& SysColors() {
    static std::map<int16_t, uint32_t> colors = kFixedColors;
    return colors;
}

// The lowest byte is red, so 0x000000FF gives (1, 0, 0), and a channel of 0xC0 becomes 192 / 255,
// about 0.753. Bits 24 to 31 are ignored.
gfx::Rgb ToRgb(uint32_t c) {
    return {static_cast<double>(c & 0xFF) / 255.0, static_cast<double>((c >> 8) & 0xFF) / 255.0,
            static_cast<double>((c >> 16) & 0xFF) / 255.0};
}

const char* HatchPattern(int16_t hatch) {
    switch (hatch) {
        case 0: return "==";
        case 1: return "||";
        case 2: return "\\";   // forward diagonal: falling to the right
        case 3: return "//";   // backward diagonal: rising to the right
        case 4: return "##";
        default: return "<><>";
    }
}

// Sets the face attributes of the segment that is open, so it has to run inside the primitive's
// own SegmentScope. Pattern ignores brush.hatch and uses one fixed pattern.
void SetBrush(const Brush& brush) {
    switch (brush.kind) {
        case Brush::Kind::Hollow: gfx::SetVisibility("faces=off"); return;
        case Brush::Kind::Solid: gfx::SetColorByValue("faces", ToRgb(brush.color)); return;
        case Brush::Kind::Hatch:
        case Brush::Kind::Pattern:
            gfx::SetFacePattern(brush.kind == Brush::Kind::Hatch ? HatchPattern(brush.hatch) : "[][]");
            gfx::SetColorByValue("faces", ToRgb(brush.color));
            gfx::SetColorByValue("face contrast", ToRgb(brush.background));
            return;
    }
}

// InsideFrame is drawn just like Solid here, because Inset already keeps the stroke of both styles
// inside the rectangle.
void SetPen(const Pen& pen) {
    if (pen.style == Pen::Style::None || pen.width <= 0) {
        gfx::SetVisibility("edges=off");
        return;
    }
    gfx::SetColorByValue("edges", ToRgb(pen.color));
    gfx::SetEdgeWeight(pen.width);
}

// The stroke of a pen runs through the centre of its width inside the rectangle.
double Inset(const Pen& pen) { return pen.style == Pen::Style::None ? 0 : std::max(1, pen.width) / 2.0; }

}  // namespace

uint32_t GetSysColor(int16_t index) {
    // A lookup with find leaves the table as it is, where operator[] would insert the unknown
    // number. The result 0 is also black, so a caller cannot tell an unknown number from a black
    // entry.
    auto it = SysColors().find(index);
    return it == SysColors().end() ? 0 : it->second;
}

// The mask keeps the three colour bytes. A number that is not in the table yet is added and stays
// until ResetSysColors.
void SetSysColor(int16_t index, uint32_t color) { SysColors()[index] = color & 0x00FFFFFF; }
void ResetSysColors() { SysColors() = kFixedColors; }

std::string WindowPicturePath(toolkit::WindowId window) { return "/driver/controls/w" + std::to_string(window); }

void ForgetWindowPicture(toolkit::WindowId window) {
    const std::string path = WindowPicturePath(window);
    if (gfx::SegmentExists(path)) gfx::DeleteSegment(path);
}

PaintContext::PaintContext(toolkit::WindowId window, bool paint) : window_(window) {
    // For a window that does not exist open_ stays false, so the object can still be used and
    // destroyed without drawing.
    if (!toolkit::WindowExists(window)) return;
    const std::string path = WindowPicturePath(window);
    // A drawing over a picture that is gone (the graphics were reset) asks for a whole paint.
    if (!paint && !gfx::SegmentExists(path)) toolkit::InvalidateWindow(window);
    // A whole paint drops the earlier primitives, which would otherwise pile up under the new
    // ones. This and the test above must come before Begin, which opens the segment and so brings
    // it into being.
    if (paint && gfx::SegmentExists(path)) gfx::FlushContents(path, "segments, geometry");
    Begin();
}

void PaintContext::Begin() {
    const toolkit::WinRect r = toolkit::GetClientRect(window_);
    height_ = r.Height();
    gfx::OpenSegment(WindowPicturePath(window_));
    open_ = true;
    gfx::SetDriverOptions("use window ID = " + std::to_string(toolkit::NativeHandle(window_)));
    // The primitives of this class all lie at z = 0, so the order of insertion and not depth has
    // to decide what covers what.
    gfx::SetHeuristics("no hidden surfaces");
    // An empty client area still gets a volume one unit wide and high, since a volume without
    // extent cannot be projected.
    gfx::SetCameraByVolume("stretched", 0, std::max(1, r.Width()), 0, std::max(1, r.Height()));
    // Pixel coordinates with y down, as the window's own drawing has them.
    gfx::SetModellingMatrix(gfx::ComputeMatrixProduct(gfx::ScaleMatrix(1, -1, 1), gfx::TranslationMatrix(0, height_, 0)));
}

// The segment is closed before the update, so the driver draws a finished picture.
PaintContext::~PaintContext() {
    if (!open_) return;
    gfx::CloseSegment();
    gfx::UpdateDriver(WindowPicturePath(window_));
}

// Only narrows to float. The modelling matrix set in Begin does the flip: in a client area 200
// high, y = 10 ends at 190.
float PaintContext::Y(double y) const { return static_cast<float>(y); }

void PaintContext::Rectangle(const toolkit::WinRect& rect, const Pen& pen, const Brush& brush) {
    if (!open_ || rect.IsEmpty()) return;
    // With a solid pen 3 wide d is 1.5, so a rectangle from 0 to 10 gets its outline at 1.5 and
    // 8.5 and the stroke ends exactly at 0 and 10.
    const double d = Inset(pen);
    const float l = static_cast<float>(rect.left + d), r = static_cast<float>(rect.right - d);
    const float t = Y(rect.top + d), b = Y(rect.bottom - d);
    gfx::SegmentScope scope("");
    SetPen(pen);
    SetBrush(brush);
    gfx::InsertPolygon({{l, t, 0}, {r, t, 0}, {r, b, 0}, {l, b, 0}});
}

void PaintContext::RoundRect(const toolkit::WinRect& rect, int32_t ellipseWidth, int32_t ellipseHeight, const Pen& pen,
                             const Brush& brush) {
    if (!open_ || rect.IsEmpty()) return;
    const double d = Inset(pen);
    const double l = rect.left + d, r = rect.right - d, t = rect.top + d, b = rect.bottom - d;
    // The radii are capped at half the inset size so that neighbouring corners cannot overlap: an
    // ellipse width of 16 on an inset width of 10 gives rx = 5, not 8.
    const double rx = std::min(ellipseWidth / 2.0, (r - l) / 2), ry = std::min(ellipseHeight / 2.0, (b - t) / 2);
    // Each corner a quarter ellipse, clockwise from the top right.
    const double cx[4] = {r - rx, r - rx, l + rx, l + rx}, cy[4] = {t + ry, b - ry, b - ry, t + ry};
    const double start[4] = {-90, 0, 90, 180};
    std::vector<gfx::Point> points;
    for (int c = 0; c < 4; ++c) {
        // Five points at steps of 22.5 degrees make a corner, 20 in all. As y runs down, -90
        // degrees is the top: the first corner goes from its top point to its right end at 0
        // degrees.
        for (int k = 0; k <= 4; ++k) {
            const double a = (start[c] + 22.5 * k) * M_PI / 180;
            points.push_back({static_cast<float>(cx[c] + rx * std::cos(a)), Y(cy[c] + ry * std::sin(a)), 0});
        }
    }
    gfx::SegmentScope scope("");
    SetPen(pen);
    SetBrush(brush);
    gfx::InsertPolygon(points);
}

void PaintContext::Polyline(const std::vector<std::pair<int32_t, int32_t>>& points, const Pen& pen) {
    if (!open_ || points.size() < 2 || pen.style == Pen::Style::None) return;
    // Odd widths on pixel centres.
    const double o = pen.width % 2 == 1 ? 0.5 : 0;
    std::vector<gfx::Point> line;
    for (const auto& [x, y] : points) line.push_back({static_cast<float>(x + o), Y(y + o), 0});
    gfx::SegmentScope scope("");
    gfx::SetColorByValue("lines", ToRgb(pen.color));
    gfx::SetLineWeight(std::max(1, pen.width));
    gfx::InsertPolyline(line);
}

void PaintContext::Text(int32_t x, int32_t y, char c, uint32_t color) {
    if (!open_) return;
    gfx::SegmentScope scope("");
    gfx::SetColorByValue("text", ToRgb(color));
    gfx::SetTextFont("name=sans serif, size = 11 px");
    gfx::SetTextAlignment("<v");
    gfx::InsertText(x, Y(y), 0, std::string(1, c));
}

void PaintContext::FocusRect(const toolkit::WinRect& rect) {
    if (!open_ || rect.IsEmpty()) return;
    const float l = static_cast<float>(rect.left + 0.5), r = static_cast<float>(rect.right - 0.5);
    const float t = Y(rect.top + 0.5), b = Y(rect.bottom - 0.5);
    gfx::SegmentScope scope("");
    gfx::SetColorByValue("lines", ToRgb(kBlack));
    gfx::SetLinePattern("....");
    // The first point is repeated at the end because a polyline does not close itself.
    gfx::InsertPolyline({{l, t, 0}, {r, t, 0}, {r, b, 0}, {l, b, 0}, {l, t, 0}});
}

void PaintContext::Bitmap(const toolkit::MonoBitmap& bitmap, const toolkit::WinRect& area, uint32_t color, bool stretch) {
    if (!open_ || bitmap.width <= 0 || bitmap.height <= 0 || area.IsEmpty()) return;
    // Black(x, y) is asked for every position below, so the pixel count has to match the
    // dimensions.
    if (bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height) return;
    double x0 = area.left, y0 = area.top, sx = 1, sy = 1;
    if (stretch) {
        sx = static_cast<double>(area.Width()) / bitmap.width;
        sy = static_cast<double>(area.Height()) / bitmap.height;
    } else {
        // The integer division keeps the bitmap on whole pixels: 16 pixels in an area 21 wide
        // start at offset 2. A bitmap larger than the area gets a negative offset and sticks out
        // on both sides.
        x0 += (area.Width() - bitmap.width) / 2;
        y0 += (area.Height() - bitmap.height) / 2;
    }
    gfx::SegmentScope scope("");
    // Outlines would widen each run beyond its own pixels.
    gfx::SetVisibility("edges=off");
    gfx::SetColorByValue("faces", ToRgb(color));
    // Each run of black pixels in a row is one rectangle.
    for (int32_t y = 0; y < bitmap.height; ++y) {
        for (int32_t x = 0; x < bitmap.width;) {
            if (!bitmap.Black(x, y)) {
                ++x;
                continue;
            }
            // With black pixels at 1, 2 and 4, the runs are 1 to 3 and 4 to 5, the end being
            // exclusive. Continuing at end means no pixel is drawn twice.
            int32_t end = x;
            while (end < bitmap.width && bitmap.Black(end, y)) ++end;
            const float l = static_cast<float>(x0 + x * sx), r = static_cast<float>(x0 + end * sx);
            const float t = Y(y0 + y * sy), b = Y(y0 + (y + 1) * sy);
            gfx::InsertPolygon({{l, t, 0}, {r, t, 0}, {r, b, 0}, {l, b, 0}});
            x = end;
        }
    }
}

// build runs at once, while the nameless segment is open, so its attributes stay with its own
// geometry.
void PaintContext::Custom(const std::function<void()>& build) {
    if (!open_) return;
    gfx::SegmentScope scope("");
    build();
}

}  // namespace controls
