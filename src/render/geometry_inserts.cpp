// Geometry and text inserts with their selection handles; marker settings.
#include "render/geometry_inserts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/text_primitives.h"

namespace render {

namespace {

// Pi is cut to five decimals, so the cosine of 90 degrees comes out near 1.3e-6 and not 0; compare
// results with a tolerance.
constexpr double kDegreesToRadians = 3.14159 / 180;

// The points at the depth of the drawing order: in place for the few corners of a face or a
// short line (most inserts), in a block of their own for longer runs.
class AtDepth {
public:
    AtDepth(int32_t count, const GeoPoint* points, int32_t order) {
        // Null points or a count of 0 or less leave the count at 0, which the callers test before
        // they insert anything.
        if (!points || count <= 0) return;
        const auto n = static_cast<size_t>(count);
        GeoPoint* out = inPlace_;
        // Up to 8 points use the fixed array; the ninth moves the run to the vector. Either way
        // the caller's points are copied and keep their own z.
        if (n > kInPlace) {
            longRun_.assign(points, points + n);
            out = longRun_.data();
        } else {
            std::copy(points, points + n, inPlace_);
        }
        for (size_t i = 0; i < n; ++i) out[i].z = DepthOfOrder(order, out[i].z);
        data_ = out;
        count_ = count;
    }
    // Copying is forbidden because data_ may point into the object's own array; a copied pointer
    // would still refer to the first object.
    AtDepth(const AtDepth&) = delete;
    AtDepth& operator=(const AtDepth&) = delete;

    const GeoPoint* data() const { return data_; }
    int32_t count() const { return count_; }

private:
    static constexpr size_t kInPlace = 8;
    GeoPoint inPlace_[kInPlace];
    std::vector<GeoPoint> longRun_;
    const GeoPoint* data_ = nullptr;
    int32_t count_ = 0;
};

void InsertPolyline(int32_t count, const GeoPoint* points, int32_t order, bool handles) {
    const AtDepth p(count, points, order);
    if (p.count() == 0) return;
    gfx::InsertPolyline(p.count(), p.data());
    // The handles get the points already moved to their depth, since GeoInsertHandles applies no
    // drawing order of its own. An order of -1 selects a separate handle mode, here and in the
    // polygon and line inserts.
    if (handles) GeoInsertHandles(order == -1 ? -3 : 2, count, p.data());
}

void InsertPolygon(int32_t count, const GeoPoint* points, int32_t order, bool handles) {
    const AtDepth p(count, points, order);
    if (p.count() == 0) return;
    gfx::InsertPolygon(p.count(), p.data());
    if (handles) GeoInsertHandles(order == -1 ? -2 : 1, count, p.data());
}

void InsertLine(double x1, double y1, double z1, double x2, double y2, double z2, int32_t order, bool handles) {
    const GeoPoint ends[2] = {{float(x1), float(y1), DepthOfOrder(order, float(z1))},
                              {float(x2), float(y2), DepthOfOrder(order, float(z2))}};
    gfx::InsertLine(ends[0].x, ends[0].y, ends[0].z, ends[1].x, ends[1].y, ends[1].z);
    if (handles) GeoInsertHandles(order == -1 ? -4 : 4, 2, ends);
}

bool IsEmpty(const char* text) { return !text || !*text; }

void Handles4(const std::array<GeoPoint, 4>& corners) { GeoInsertHandles(5, 4, corners.data()); }

// The box of a text that a modelling transform scales by kTurnedScale and turns by the angle,
// in the text's own coordinates: its extent in the open segment, upright, taken along the turned
// axes of a camera that may stretch x and y unequally, and placed by the alignment in effect.
struct TurnedBox {
    float x0 = 0, y0 = 0, w = 0, h = 0;
};
constexpr double kTurnedScale = 5000;

// The extent in pixels times the camera units per pixel gives the size, and dividing by 5000
// cancels the later scaling. At angle 0, with fx 0.1, 800 pixels and a camera 20000 wide, ux is
// 25, the text is 2000 units wide and w is 0.4. If a query fails the box stays zero, and its
// handles meet at the anchor.
TurnedBox TurnedBoxOf(const char* text, double angle) {
    TurnedBox box;
    double fx = 0, fy = 0, px = 0, py = 0, xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::string projection;
    if (IsEmpty(text) || !gfx::ComputeTextExtent(".", text, &fx, &fy)) return box;
    if (!TextWindowPixels(".", &px, &py)) return box;
    gfx::ShowNetCameraVolume(&projection, &xmin, &xmax, &ymin, &ymax);
    const double ux = (xmax - xmin) / px, uy = (ymax - ymin) / py;  // camera units of one pixel
    // Written as a negated comparison so that NaN is rejected along with zero and negative values;
    // k divides by uy and the height formula by k squared.
    if (!(ux > 0) || !(uy > 0)) return box;
    const double a = angle * kDegreesToRadians, c = std::cos(a), s = std::sin(a), k = ux / uy;
    // The root corrects for unequal stretching. At 90 degrees it equals k, so ux cancels and the
    // width is measured in uy, the units of the axis the text then runs along. With equal units it
    // is 1 at any angle.
    box.w = float(fx * px * ux / (kTurnedScale * std::sqrt(c * c + s * s * k * k)));
    box.h = float(fy * py * uy / (kTurnedScale * std::sqrt(s * s / (k * k) + c * c)));
    const std::string align = gfx::ShowNetTextAlignment();
    const bool left = align.find('<') != std::string::npos, right = align.find('>') != std::string::npos;
    const bool bottom = align.find('v') != std::string::npos, top = align.find('^') != std::string::npos;
    // The box is placed relative to the origin, where the text is inserted: '<' starts it there,
    // '>' ends it there, and anything else centres it. The vertical marks work the same way.
    box.x0 = left ? 0 : right ? -box.w : -box.w / 2;
    box.y0 = bottom ? 0 : top ? -box.h : -box.h / 2;
    return box;
}

// A text in its own transformed sub-segment: scaled by 5000, turned by the angle about z and moved
// to the anchor.
void InsertTransformedText(double x, double y, double z, const char* text, double angle, int32_t order,
                           bool handles) {
    const float depth = DepthOfOrder(order, float(z));
    // The box is measured before the sub-segment is opened, because its queries address the open
    // segment, which must still be the caller's with its font and alignment.
    const TurnedBox b = handles ? TurnedBoxOf(text, angle) : TurnedBox{};
    gfx::OpenSegment("");
    gfx::SetTextFont("transforms=on");
    gfx::InsertText(0, 0, 0, text ? text : "");
    if (handles && !IsEmpty(text) && order != 24000 && order != 23550) {
        const float zh = -20;  // the translation to the anchor adds the text's depth
        Handles4({GeoPoint{b.x0, b.y0, zh}, {b.x0 + b.w, b.y0, zh}, {b.x0 + b.w, b.y0 + b.h, zh},
                  {b.x0, b.y0 + b.h, zh}});
    }
    // The order matters: scaling and turning come first, about the origin where the text sits, and
    // the move comes last. Moved earlier, the anchor itself would be scaled by 5000 and swung
    // around the origin.
    gfx::ScaleObject(kTurnedScale, kTurnedScale, 1);
    gfx::RotateObject(0, 0, angle);
    gfx::TranslateObject(x, y, depth);
    gfx::CloseSegment();
}

}  // namespace

void GeoInsertLine(double x1, double y1, double z1, double x2, double y2, double z2, int32_t order) {
    InsertLine(x1, y1, z1, x2, y2, z2, order, true);
}

void GeoInsertLineOptHandles(double x1, double y1, double z1, double x2, double y2, double z2, int32_t order,
                             int32_t handles) {
    InsertLine(x1, y1, z1, x2, y2, z2, order, handles != 0);
}

void GeoInsertPolyline(int32_t count, const GeoPoint* points, int32_t order) {
    InsertPolyline(count, points, order, true);
}

void GeoInsertPolylinePlain(int32_t count, const GeoPoint* points, int32_t order) {
    InsertPolyline(count, points, order, false);
}

void GeoInsertPolygon(int32_t count, const GeoPoint* points, int32_t order) { InsertPolygon(count, points, order, true); }

void GeoInsertPolygonPlain(int32_t count, const GeoPoint* points, int32_t order) {
    InsertPolygon(count, points, order, false);
}

void GeoInsertMarker(float x, float y, float z, int16_t handles) {
    gfx::InsertMarker(x, y, z);
    if (!handles) return;
    const double s = gfx::ShowNetMarkerSize();
    std::string projection;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    gfx::ShowNetCameraVolume(&projection, &xmin, &xmax, &ymin, &ymax);
    // Half the side of the square of handles, taken from the marker size and the camera height. A
    // height of 10000 and a size of 0.5 give 10000 x 0.5 x 0.03 / 2 = 75, so the handles sit 75
    // units from the centre in x and y.
    const double d = (ymax - ymin) * s * 0.03 / 2;
    // The visible marker was inserted before this scope opens, so the hidden visibility and the
    // handle symbol set below apply to the four corner markers and not to it.
    gfx::SegmentScope markers("markers");
    gfx::SetColorByIndex("markers", 1);
    gfx::SetMarkerSize(s > 0.4 ? 1.0 : 0.5);
    gfx::SetMarkerSymbol("[*]");
    gfx::SetVisibility("markers=off");
    gfx::InsertMarker(x + d, y + d, z);
    gfx::InsertMarker(x - d, y + d, z);
    gfx::InsertMarker(x + d, y - d, z);
    gfx::InsertMarker(x - d, y - d, z);
}

// HandlePoints picks the positions for the mode. The z of its points is used as it comes, so
// callers must have applied the drawing order. The markers go into a sub-segment to keep their
// attributes off the caller's own markers.
void GeoInsertHandles(int32_t mode, int32_t count, const GeoPoint* points) {
    gfx::SegmentScope markers("markers");
    gfx::SetMarkerSymbol("[*]");
    gfx::SetMarkerSize(0.5);
    gfx::SetColor("markers=black");
    gfx::SetVisibility("markers=off");
    for (const GeoPoint& p : HandlePoints(mode, count, points)) gfx::InsertMarker(p.x, p.y, p.z);
}

void TextInsertAngled(double x, double y, double z, const char* text, double angle, int32_t order) {
    if (angle != 0) {
        InsertTransformedText(x, y, z, text, angle, order, false);
        return;
    }
    gfx::InsertText(x, y, DepthOfOrder(order, float(z)), text ? text : "");
}

void TextInsertTransformed(const PlotLayoutRec& layout, double x, double y, double z, const char* text,
                           double angle, int32_t order) {
    // An order of -1 takes the transformed path even at angle 0; only an upright text with another
    // order is inserted directly in the open segment.
    if (angle != 0 || order == -1) {
        InsertTransformedText(x, y, z, text, angle, order, true);
        return;
    }
    gfx::InsertText(x, y, DepthOfOrder(order, float(z)), text ? text : "");
    if (IsEmpty(text)) return;
    float w = 0, h = 0;
    TextExtentTight(text, 0, &w, nullptr, &h, layout);
    std::array<GeoPoint, 4> corners;
    if (TextBoxCorners(x, y, corners, w, h)) Handles4(corners);
}

void TextInsertRotated(double x, double y, double z, const char* text, double angle, int32_t order) {
    if (angle != 0 || order == -1) {
        InsertTransformedText(x, y, z, text, angle, order, true);
        return;
    }
    const float depth = DepthOfOrder(order, float(z));
    gfx::InsertText(x, y, depth, text ? text : "");
    if (IsEmpty(text)) return;
    float w = 0, h = 0;
    TextExtentSimple(text, 0, &w, nullptr, &h);
    // Angles other than 0 have returned above, so c is 1 and s is 0 here and the corners run from
    // (x, y) to (x + w, y + h).
    const double a = angle * kDegreesToRadians, c = std::cos(a), s = std::sin(a);
    // There is no translation to add the depth on this path, so the offset of -20 is applied to
    // the text's depth directly.
    const float zh = depth - 20;
    Handles4({GeoPoint{float(x), float(y), zh}, {float(x + w * c), float(y + w * s), zh},
              {float(x + w * c - h * s), float(y + w * s + h * c), zh}, {float(x - h * s), float(y + h * c), zh}});
}

void TextInsertWithHandles(double x, double y, double z, const char* text, double angle, int32_t order,
                           int32_t alignment, const PlotLayoutRec& layout, int32_t handles) {
    const float depth = DepthOfOrder(order, float(z));
    if (angle != 0 || order == -1) {
        int32_t rotates = 0;
        // The alignment is passed by address but is this call's own copy, so the caller's code
        // cannot change. The text itself is inserted without a transform.
        TextFontCapability(&alignment, angle, &rotates);
    }
    gfx::InsertText(x, y, depth, text ? text : "");
    if (IsEmpty(text) || !handles) return;
    float w = 0, h = 0;
    TextExtentTight(text, 0, &w, nullptr, &h, layout);
    std::array<GeoPoint, 4> corners;
    if (TextBoxCorners(x, y, corners, w, h)) Handles4(corners);
}

void TextInsertInSegment(double x, double y, double z, const char* text, double angle, int32_t order,
                         int32_t alignment) {
    const float depth = DepthOfOrder(order, float(z));
    if (angle == 0) {
        TextSetAlignment(alignment);
        gfx::InsertText(x, y, depth, text ? text : "");
        if (IsEmpty(text)) return;
        float w = 0, h = 0;
        TextExtentSimple(text, 0, &w, nullptr, &h);
        std::array<GeoPoint, 4> corners;
        if (!TextBoxCorners(x, y, corners, w, h)) return;
        for (GeoPoint& p : corners) p.z = depth;
        Handles4(corners);
        return;
    }
    gfx::SegmentScope rotated("");
    // The view refers to string literals and so stays valid until the corner computation at the
    // end. Codes 4, 5 and 6 have no case and keep the centred default.
    std::string_view align = "*";
    switch (alignment) {
    case 1: align = ">v"; break;
    case 2: align = ">*"; break;
    case 3: case 7: align = ">^"; break;
    case 8: align = "*^"; break;
    case 9: align = "<^"; break;
    default: break;
    }
    gfx::SetTextAlignment(align);
    // The angle selects a text path by exact comparison. At 45 the path is about (0.94, -0.34),
    // sloping down by 20 degrees; at 90 the text runs straight down; other angles leave the path
    // unset.
    if (angle == 45) gfx::SetTextPath(std::cos(20 * kDegreesToRadians), -std::sin(20 * kDegreesToRadians), 0);
    if (angle == 90) gfx::SetTextPath(0, -1, 0);
    gfx::InsertText(x, y, depth, text ? text : "");
    if (IsEmpty(text) || order == 24000 || order == 23550) return;
    // The handles follow the box of the text as it stands at its anchor along its path.
    float w = 0, h = 0;
    TextExtentSimple(text, 0, &w, nullptr, &h);
    std::array<GeoPoint, 4> corners;
    if (!TextBoxCornersFor(align, x, y, w, h, corners)) return;
    // The corners are put at the text's own depth before they are passed on, because the handles
    // keep the z they are given.
    for (GeoPoint& p : corners) p.z = depth;
    Handles4(corners);
}

bool TextBoxCorners(double x, double y, std::array<GeoPoint, 4>& corners, double w, double h) {
    return TextBoxCornersFor(gfx::ShowNetTextAlignment(), x, y, w, h, corners);
}

void StyleSetMarkers(int32_t symbol, int32_t sizeCode, int16_t color) {
    gfx::SetVisibility("markers=on");
    MarkerSymbolSet(symbol);
    gfx::SetColorByIndex("markers", color);
    gfx::SetMarkerSize(MarkerSizeFactor(sizeCode));
}

void MarkerSymbolSet(int32_t symbol) {
    const std::string_view text = MarkerSymbolText(symbol);
    gfx::SetMarkerSymbol(text);
    // The symbol's text is also stored as a user option of the open segment, so the option and the
    // marker symbol must be set together to stay in step.
    gfx::SetUserOptions("omrksymbol=" + std::string(text));
}

}  // namespace render
