// Depth, handle points, marker sizes and text box corners.
#include "render/geometry_points.h"

namespace render {

namespace {

GeoPoint AtZ(const GeoPoint& p, float z) { return GeoPoint{p.x, p.y, z}; }

// The middle index of a polyline: count / 2, plus one for an odd count.
int32_t MiddleIndex(int32_t count) { return count / 2 + (count % 2); }

void EverySth(std::vector<GeoPoint>& out, int32_t count, const GeoPoint* p) {
    // The step is count / 10 rounded up, so at most ten points get a handle: 25 points give step 3
    // and the indexes 0, 3, up to 24. With 12 points the step is 2 and the last index, 11, is
    // passed over.
    const int32_t s = count <= 10 ? 1 : (count + 9) / 10;
    for (int32_t k = 0; k < count; k += s) out.push_back(AtZ(p[k], 0));
}

}  // namespace

// Only -1 keeps z; other negative orders still go through the depth formula.
float DepthOfOrder(int32_t order, float z) { return order == -1 ? z : gfx::DepthForOrder(order); }

std::vector<GeoPoint> HandlePoints(int32_t mode, int32_t count, const GeoPoint* p) {
    std::vector<GeoPoint> out;
    if (!p || count <= 0) return out;
    const int32_t last = count - 1;
    // The negative modes copy points with their own z. Modes 1 to 4 flatten them to z 0, and mode
    // 5 puts all four at the z of the first point.
    switch (mode) {
    case -4:
        if (count >= 2) out = {p[0], p[1]};
        break;
    case -3:
        // Three points are the least for which the middle index stays inside the list: 3 gives
        // index 2, which is also the last, so both handles coincide there; 5 gives index 3.
        if (count >= 3) out = {p[1], p[MiddleIndex(count)], p[last]};
        break;
    case -2:
        out.assign(p, p + count);
        break;
    case 1:
        EverySth(out, count, p);
        break;
    case 2:
        if (count == 2) out = {AtZ(p[0], 0), AtZ(p[1], 0)};
        if (count >= 3) out = {AtZ(p[1], 0), AtZ(p[MiddleIndex(count)], 0), AtZ(p[last], 0)};
        break;
    case 3:
        // The third handle need not be a point of the list: with p[1] at (10, 20) and the last
        // point at (50, 80) it lies at (50, 20).
        if (count >= 3) out = {AtZ(p[1], 0), AtZ(p[1], 0), GeoPoint{p[last].x, p[1].y, 0}};
        break;
    case 4:
        if (count >= 2) out = {AtZ(p[0], 0), AtZ(p[1], 0)};
        break;
    case 5:
        if (count >= 4) out = {p[0], AtZ(p[1], p[0].z), AtZ(p[2], p[0].z), AtZ(p[3], p[0].z)};
        break;
    default:
        break;
    }
    return out;
}

float MarkerSizeFactor(int32_t sizeCode) {
    switch (sizeCode) {
    case 100: return 0.4f;
    case 150: return 0.75f;
    case 200: return 0.95f;
    default: return 0.25f;
    }
}

bool TextBoxCornersFor(std::string_view a, double x, double y, double w, double h, std::array<GeoPoint, 4>& c) {
    constexpr double g = 100;
    // Both spellings of an alignment must lead to the same branch, so each test compares the whole
    // text with either one.
    auto is = [a](std::string_view one, std::string_view other) { return a == one || a == other; };
    auto set = [&c](double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
        c = {GeoPoint{float(x0), float(y0), 0}, GeoPoint{float(x1), float(y1), 0}, GeoPoint{float(x2), float(y2), 0},
             GeoPoint{float(x3), float(y3), 0}};
    };
    if (is("<^", "^<")) {
        // With x 1000, y 2000, w 400 and h 200 the box runs from 900 to 1300 across and from 2100
        // down to 1900.
        const double x0 = x - g, y0 = y + g;
        set(x0, y0, x0 + w, y0, x0 + w, y0 - h, x0, y0 - h);
    } else if (is(">^", "^>")) {
        const double x0 = x + g, y0 = y + g;
        set(x0, y0, x0 - w, y0, x0 - w, y0 - h, x0, y0 - h);
    } else if (is("*^", "^*")) {
        const double y0 = y + g;
        set(x - w / 2, y0, x - w / 2, y0 - h, x + w / 2, y0, x + w / 2, y0 - h);
    } else if (is(">*", "*>")) {
        const double x0 = x + g;
        set(x0, y - h / 2, x0 - w - 2 * g, y - h / 2, x0 - w - 2 * g, y + h / 2, x0, y + h / 2);
    } else if (is("<*", "*<")) {
        // The sideways alignments widen the box by the gap at both ends: x 1000 and w 400 give 900
        // to 1500.
        const double x0 = x - g;
        set(x0, y - h / 2, x0 + w + 2 * g, y - h / 2, x0 + w + 2 * g, y + h / 2, x0, y + h / 2);
    } else if (is("<v", "v<")) {
        const double x0 = x - g, y0 = y - g;
        set(x0, y0, x0 + w, y0, x0 + w, y0 + h, x0, y0 + h);
    } else if (is(">v", "v>")) {
        const double x0 = x + g, y0 = y - g;
        set(x0, y0, x0 - w, y0, x0 - w, y0 + h, x0, y0 + h);
    } else if (is("*v", "v*")) {
        const double x0 = x - w / 2;
        set(x0, y, x0 + w, y, x0 + w, y + h, x0, y + h);
    } else if (is("**", "*")) {
        set(x - w / 2, y - h / 2, x + w / 2, y - h / 2, x + w / 2, y + h / 2, x - w / 2, y + h / 2);
    } else {
        // No branch has called set here, so the caller's corners keep their old values.
        return false;
    }
    return true;
}

}  // namespace render
