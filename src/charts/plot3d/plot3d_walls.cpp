// The walls and axis placements of the 3-D box for a view.
#include "charts/plot3d/plot3d_walls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_box.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"

namespace charts::plot3d {

namespace {

using gfx::Vec3;
using render::PlotLayoutRec;
using render::ScaleAxisRec;

// Places the axes of a 3-D box for a rotation by switching the visibility and text alignment of
// their graphics segments. Plot3dViewChooseWalls drives it: it hides the placements, asks
// Plot3dViewQuadrants for the corners p and q, then shows one placement per axis through
// Plot3dViewFloorWall and Plot3dViewVerticalEdge. These choices rest on projected points and the
// sign of polygon normals taken from coordinates cut to 16 bits. No state is kept here: the
// outcome lives in the segments themselves. The spin functions switch to another set of parts,
// whose handles are hidden and restored by renaming.
constexpr std::string_view kEverythingOff = "everything=off";
constexpr std::string_view kTextOn = "text=on";
constexpr std::string_view kLinesOn = "lines=on";
constexpr std::string_view kAllOn = "text=on,lines=on,polygons=on";
// Edge "Yk" stands on floor corner k - 1, so the names count from 1 while this table and the
// corners count from 0.
constexpr const char* kEdges[4] = {"Y1", "Y2", "Y3", "Y4"};
// The axpos3d value of the z axis; Plot3dViewFloorWall lays out any other value as the x axis.
constexpr int32_t kPositionZ = 3;

// The remainder of a negative number is negative in C++, hence the second step: -1 gives -1 + 4 =
// 3.
int32_t Mod4(int32_t i) { return ((i % 4) + 4) % 4; }

// The path of a part's sub-segment ("" the part itself); "" when the part or sub-segment is missing.
std::string PartPath(int32_t key, std::string_view sub) {
    if (key == 0) return {};
    std::string path = gfx::FullPathOf(key);
    if (path.empty() || sub.empty()) return path;
    path += "/";
    path += sub;
    return gfx::SegmentExists(path) ? path : std::string();
}

// A part or sub-segment that does not exist yields an empty path and is passed over, so callers
// may name placements that a drawing never made.
void Visibility(int32_t key, std::string_view sub, std::string_view options) {
    const std::string path = PartPath(key, sub);
    if (!path.empty()) gfx::SetVisibilityOf(path, options);
}

void Alignment(int32_t key, std::string_view sub, int32_t code) {
    const std::string path = PartPath(key, sub);
    if (path.empty()) return;
    gfx::SegmentScope open(path);
    gfx::SetTextAlignment(Plot3dAlignmentOfCode(code));
}

// Edge k itself is left as it is. As k counts from 1, passing 0 matches no edge and sets all four.
void OtherEdges(int32_t key, int32_t k, std::string_view options) {
    for (int32_t e = 1; e <= 4; ++e) {
        if (e != k) Visibility(key, kEdges[e - 1], options);
    }
}

// Switches the spin part and its handles together: hiding renames the handles away, showing gives
// them their name back.
void Spin(int32_t key, std::string_view options, bool hide) {
    if (key == 0) return;
    Visibility(key, "", options);
    if (hide) {
        Plot3dHideHandles(key);
    } else {
        Plot3dRestoreHandles(key);
    }
}

// With z set to 0 the points lie in the screen plane, so a polygon through them has a normal
// straight toward or away from the viewer, and its sign tells the turning direction.
Vec3 Projected(const gfx::Matrix4& v, const Vec3& p) {
    Vec3 t = gfx::TransformPoint(v, p);
    t.z = 0;
    return t;
}

// For points in the screen plane the result is 1 when they run counter-clockwise, -1 when
// clockwise and 0 when they are collinear after truncation.
double NormalZ(std::initializer_list<Vec3> points) {
    std::vector<float> xyz;
    for (const Vec3& p : points) {
        xyz.push_back(static_cast<float>(p.x));
        xyz.push_back(static_cast<float>(p.y));
        xyz.push_back(static_cast<float>(p.z));
    }
    return Plot3dPolygonNormal(static_cast<int32_t>(points.size()), xyz.data(), "right").z;
}

// A projected point on the line of the edge a-b, or so near it that only the rounding of the
// coordinates to 16 bits could put it on one side: the views that see a floor corner exactly on
// an edge (the floor seen edge-on, or along its diagonal) decide alike at every layout size.
constexpr double kOnEdgeShare = 1e-3;
bool NearEdgeLine(const Vec3& p, const Vec3& a, const Vec3& b) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double length2 = ex * ex + ey * ey;
    // The cross product is the edge length times the distance of p from the line, so comparing it
    // with the squared length makes the limit a share of the length. For the edge (0, 0) to (1000,
    // 0) and p = (500, 0.5) it is 500, within 0.001 x 1000000 = 1000, so p counts as on the line.
    // The line has no ends here: points beyond a or b can match too.
    const double cross = ex * (p.y - a.y) - ey * (p.x - a.x);
    return length2 > 0 && std::abs(cross) <= kOnEdgeShare * length2;
}

bool TitleCentred(const ScaleAxisRec* axis) { return axis && axis->ttlstyle.justification == 1; }

// Both floor corners at the edge of a wall, and the same corners raised.
void WallQuad(const PlotLayoutRec& l, int32_t a, int32_t b, Vec3 (&quad)[4]) {
    // The corners go round the outline, bottom a to b and then top b to a; another order would
    // make the sides cross and spoil the inside test.
    quad[0] = Plot3dFloorCorner(l, a);
    quad[1] = Plot3dFloorCorner(l, b);
    quad[2] = Plot3dFloorCorner(l, b, true);
    quad[3] = Plot3dFloorCorner(l, a, true);
}

// Tests corner i against the faces that do not touch it: the two walls that meet at corner i + 2,
// and the top. The walls beside the corner have it as a vertex and could never hold it strictly
// inside. The test is made in the projection only; depth is not compared.
bool CornerHidden(const PlotLayoutRec& l, int32_t i, const float* r) {
    const Vec3 corner = Plot3dFloorCorner(l, i);
    Vec3 quad[4];
    WallQuad(l, Mod4(i + 1), Mod4(i + 2), quad);
    if (Plot3dPointInProjectedQuad(l, corner, quad, r)) return true;
    WallQuad(l, Mod4(i + 2), Mod4(i + 3), quad);
    if (Plot3dPointInProjectedQuad(l, corner, quad, r)) return true;
    Vec3 top[4];
    for (int32_t j = 0; j < 4; ++j) top[j] = Plot3dFloorCorner(l, j, true);
    return Plot3dPointInProjectedQuad(l, corner, top, r) != 0;
}

// The title path of an axis that is not centred: its direction on the screen, turned so that
// it never runs from upper right to lower left.
void TitlePath(ScaleAxisRec* axis, const Vec3& unit, const gfx::Matrix4& rotation) {
    // Centred titles get an alignment from the placement functions instead of a path.
    if (!axis || axis->ttlsid == 0 || TitleCentred(axis)) return;
    const std::string path = PartPath(axis->ttlsid, "");
    if (path.empty()) return;
    Vec3 d = gfx::TransformVector(rotation, unit);
    // The reversed direction is taken when y exceeds x. The y axis without rotation has d = (0,
    // 1), and as 1 > 0 its title runs along (0, -1), downward.
    if (d.y > d.x) d = gfx::TransformVector(rotation, {-unit.x, -unit.y, -unit.z});
    gfx::SegmentScope open(path);
    gfx::SetTextPath(d.x, d.y, 0);
    gfx::SetTextFont("rotation=follow path");  // the letters turn with the title
}

int16_t Truncated16(float v) {
    // NaN is the one value unequal to itself; it becomes 0 because converting it to an integer is
    // undefined.
    if (!(v == v)) return 0;
    const double t = std::trunc(static_cast<double>(v));
    // The clamp must come before the cast, since a value outside the 16-bit range has no defined
    // conversion from floating point. So 40000 gives 32767 and -3.9, truncated above, gives -3.
    return static_cast<int16_t>(std::clamp(t, -32767.0, 32767.0));
}

}  // namespace

std::string_view Plot3dAlignmentOfCode(int32_t code) {
    switch (code) {
    case 0: return ">^";
    case 2: return ">v";
    case 3: return "<v";
    default: return "<^";
    }
}

// Any handedness other than "left" counts as right. Truncation can merge close points: (0.2, 0, 0)
// and (0.9, 0, 0) both become the origin, and a triangle with them has no normal.
gfx::Vec3 Plot3dPolygonNormal(int32_t count, const float* points, std::string_view handedness) {
    if (count < 3 || !points) return {};
    std::vector<float> truncated(static_cast<size_t>(count) * 3);
    for (size_t i = 0; i < truncated.size(); ++i) truncated[i] = Truncated16(points[i]);
    return gfx::ComputePolygonNormal(count, truncated.data(), handedness != "left");
}

// The index wraps, so callers may pass sums such as q + 3; 5 means corner 1. Corners i and i + 1
// share a floor edge, while i and i + 2 lie on a diagonal.
gfx::Vec3 Plot3dFloorCorner(const PlotLayoutRec& l, int32_t index, bool raised) {
    const Box3d b = BoxOf(l);
    const double y = raised ? b.y1 : b.y0;
    switch (Mod4(index)) {
    case 0: return {b.x0, y, b.z1};
    case 1: return {b.x0, y, b.z0};
    case 2: return {b.x1, y, b.z0};
    default: return {b.x1, y, b.z1};
    }
}

// The point is inside when it lies on the same side of all four edges, which holds only for convex
// outlines; the projected rectangles used here are convex. For the square (0, 0), (10, 0), (10,
// 10), (0, 10) the turning direction is 1. The point (5, 5) gives 1 at each edge, while (15, 5)
// gives -1 at the edge x = 10 and is outside.
int32_t Plot3dPointInProjectedQuad(const PlotLayoutRec& l, const Vec3& point, const Vec3 (&quad)[4],
                                   const float* rotation) {
    const gfx::Matrix4 v = Plot3dViewMatrix(l, rotation);
    const Vec3 p = Projected(v, point);
    Vec3 q[4];
    for (int j = 0; j < 4; ++j) q[j] = Projected(v, quad[j]);
    const double a = NormalZ({q[0], q[1], q[2]});
    if (a == 0) return 0;
    for (int j = 0; j < 4; ++j) {
        if (NearEdgeLine(p, q[j], q[(j + 1) % 4])) return 0;
        const double b = NormalZ({q[j], q[(j + 1) % 4], p, q[j]});
        // The normals are unit vectors along z, so a and b are 1 or -1 up to rounding and the
        // tolerance only absorbs that rounding.
        if (b == 0 || b - a > 1e-6 || a - b > 1e-6) return 0;
    }
    return 1;
}

// Two ways lead to p and q. If a floor corner falls inside another face, p is the corner diagonal
// to it and q the left one of the two side corners. Otherwise q is the leftmost corner and p is
// one of its neighbours.
Plot3dQuadrantsRec Plot3dViewQuadrants(const PlotLayoutRec& l, const float* rotation) {
    const gfx::Matrix4 v = Plot3dViewMatrix(l, rotation);
    Vec3 t[4];
    for (int32_t j = 0; j < 4; ++j) t[j] = gfx::TransformPoint(v, Plot3dFloorCorner(l, j));
    // Corners this near on the screen or in depth are level: the first (or the later) one is
    // taken as for an exact tie, at every layout size.
    const Box3d b = BoxOf(l);
    const double tie = kOnEdgeShare * std::hypot(b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0);
    Plot3dQuadrantsRec r;
    bool found = false;
    for (int32_t i = 0; i < 4 && !found; ++i) {
        if (!CornerHidden(l, i, rotation)) continue;
        found = true;
        r.p = Mod4(i + 2);
        // With corner 1 hidden, p is 3 and the side corners are 2 and 0. If corner 2 is to the
        // right of corner 0, or level with it, q is 0.
        r.q = t[Mod4(i + 1)].x >= t[Mod4(i + 3)].x - tie ? Mod4(i + 3) : Mod4(i + 1);
    }
    if (!found) {
        r.q = 0;
        for (int32_t j = 1; j < 4; ++j) {
            // A corner must be further left by more than the tie to replace the current one, so
            // among level corners the lowest index stays.
            if (t[j].x < t[r.q].x - tie) r.q = j;
        }
        r.p = Mod4(r.q + 1);
        // This quad is the upright section through corner q and its diagonal partner. When corner
        // q + 1 is seen inside it, p moves to the other neighbour, q + 3.
        const Vec3 diagonal[4] = {Plot3dFloorCorner(l, r.q), Plot3dFloorCorner(l, r.q, true),
                                  Plot3dFloorCorner(l, r.q + 2, true), Plot3dFloorCorner(l, r.q + 2)};
        if (Plot3dPointInProjectedQuad(l, Plot3dFloorCorner(l, r.q + 1), diagonal, rotation)) {
            r.p = Mod4(r.q + 3);
        } else if (Plot3dPointInProjectedQuad(l, Plot3dFloorCorner(l, r.q + 3), diagonal, rotation)) {
            r.p = Mod4(r.q + 1);
        }
    }
    // Larger z is nearer to the viewer; at a tie p + 2 is taken.
    r.n = t[r.p].z > t[Mod4(r.p + 2)].z + tie ? r.p : Mod4(r.p + 2);
    return r;
}

// Finds the side of the edge on which the box centre lies (s) and the quadrant of the edge's
// sideways normal (e), and picks the code from both. Swapping a and b flips s and e together and
// gives the same code, except for an edge level or upright on the screen, where a zero component
// counts as not positive.
int32_t Plot3dLabelAlignment(const PlotLayoutRec& l, const Vec3& a, const Vec3& b, const float* rotation) {
    const Box3d box = BoxOf(l);
    const gfx::Matrix4 v = Plot3dViewMatrix(l, rotation);
    const Vec3 pa = gfx::TransformPoint(v, a), pb = gfx::TransformPoint(v, b);
    // The projected edge is drawn out along z into a strip, so that its normal lies in the screen
    // plane at right angles to the edge. With z1 above z0, an edge running right has the normal
    // (0, -1); with the centre above it, s is 1 and the code is 3.
    const float quad[12] = {float(pa.x), float(pa.y), float(box.z0), float(pb.x), float(pb.y), float(box.z0),
                            float(pb.x), float(pb.y), float(box.z1), float(pa.x), float(pa.y), float(box.z1)};
    const Vec3 e = Plot3dPolygonNormal(4, quad, "right");
    // The centre is used untransformed because V turns the box about it and leaves it in place.
    const double s = NormalZ({{pa.x, pa.y, 0}, {pb.x, pb.y, 0}, {box.cx(), box.cy(), 0}});
    if (s == 0) return 1;
    const bool ex = e.x > 0, ey = e.y > 0;
    if (s > 0) return ex ? (ey ? 0 : 2) : (ey ? 1 : 3);
    return ex ? (ey ? 3 : 1) : (ey ? 2 : 0);
}

void Plot3dViewFloorWall(ScaleAxisRec* axis, const PlotLayoutRec& l, const float* rotation, bool centred,
                         std::string_view variant) {
    if (!axis) return;
    const Box3d b = BoxOf(l);
    const bool front = variant == "Front";
    const std::string_view hidden = front ? "Back" : "Front";
    Vec3 start, end;
    // "Front" stands at x1 for the z axis and at z0 for the x axis, "Back" at x0 and z1.
    if (axis->axpos3d == kPositionZ) {
        const double xv = front ? b.x1 : b.x0;
        start = {xv, b.y0, b.z1}, end = {xv, b.y0, b.z0};
    } else {
        const double zv = front ? b.z0 : b.z1;
        start = {b.x0, b.y0, zv}, end = {b.x1, b.y0, zv};
    }
    const int32_t code = Plot3dLabelAlignment(l, start, end, rotation);
    Visibility(axis->labsid, variant, kTextOn);
    Alignment(axis->labsid, variant, code);
    Visibility(axis->labsid, hidden, kEverythingOff);
    // Only centred titles are aligned here; TitlePath handles the others.
    if (centred) Alignment(axis->ttlsid, variant, code);
    Visibility(axis->ttlsid, variant, kTextOn);
    Visibility(axis->ttlsid, hidden, kEverythingOff);
    Visibility(axis->ttlsid, "Spin", kEverythingOff);
    Visibility(axis->key3d1, variant, kAllOn);
    Visibility(axis->key3d1, hidden, kEverythingOff);
    Spin(axis->key3d2, kEverythingOff, true);
    for (int32_t key : {axis->ticksid, axis->minticksid}) {
        Visibility(key, variant, kAllOn);
        Visibility(key, hidden, kEverythingOff);
    }
    // The floor grids have no front or back form, so they are shown whole.
    Visibility(axis->gridsid, "", kAllOn);
    Visibility(axis->mingridsid, "", kAllOn);
}

void Plot3dViewVerticalEdge(ScaleAxisRec* axis, const PlotLayoutRec& l, const float* rotation, bool centred,
                            int32_t p, int32_t k) {
    if (!axis || k < 1 || k > 4) return;
    const Box3d b = BoxOf(l);
    const Vec3 foot = Plot3dFloorCorner(l, k - 1);
    const int32_t code = Plot3dLabelAlignment(l, foot, {foot.x, b.y1, foot.z}, rotation);
    const char* edge = kEdges[k - 1];
    Visibility(axis->labsid, edge, kTextOn);
    Alignment(axis->labsid, edge, code);
    OtherEdges(axis->labsid, k, kEverythingOff);
    Visibility(axis->ttlsid, edge, kTextOn);
    if (centred) Alignment(axis->ttlsid, edge, code);
    OtherEdges(axis->ttlsid, k, kEverythingOff);
    Visibility(axis->ttlsid, "Spin", kEverythingOff);

    // The axis line: both side edges of the view, and the farthest edge with the cube type 1.
    const int32_t opposite = Mod4(k + 1) + 1;
    Visibility(axis->key3d1, "", kLinesOn);
    for (int32_t e = 1; e <= 4; ++e) {
        if (e != k && e != opposite) Visibility(axis->key3d1, kEdges[e - 1], kEverythingOff);
    }
    if (k == 2) Visibility(axis->key3d1, kEdges[1], kEverythingOff);
    Visibility(axis->key3d1, edge, kLinesOn);
    Visibility(axis->key3d1, kEdges[opposite - 1], kLinesOn);
    // This edge was switched off in the loop above, so it has to be switched on after it. With p =
    // 3 and k = 1 the loop hides Y2 and Y4, and this line brings back Y2, on corner 1.
    if (axis->qaxline2 == 1) Visibility(axis->key3d1, kEdges[Mod4(p + 2)], kLinesOn);

    Spin(axis->key3d2, kEverythingOff, true);
    for (int32_t key : {axis->ticksid, axis->minticksid}) {
        Visibility(key, edge, kAllOn);
        OtherEdges(key, k, kEverythingOff);
    }
    // The grids on the two walls that meet at the farthest corner p + 2.
    static constexpr int32_t kGridWalls[4][2] = {{3, 2}, {3, 4}, {1, 4}, {1, 2}};
    for (int32_t key : {axis->gridsid, axis->mingridsid}) {
        // With k = 0 all four grids go off before the two chosen ones come on, so no wall of an
        // earlier view remains.
        OtherEdges(key, 0, kEverythingOff);
        for (int32_t wall : kGridWalls[Mod4(p)]) Visibility(key, kEdges[wall - 1], kLinesOn);
    }
}

void Plot3dViewChooseWalls(const PlotLayoutRec& l, ScaleAxisRec* x, ScaleAxisRec* y, ScaleAxisRec* z,
                           const float* rotation) {
    // Every placement hidden first: what shows then depends on the rotation alone, not on the
    // settings an earlier view or rotation left behind.
    Plot3dViewHideAxisParts(x, y, z);
    const Plot3dQuadrantsRec r = Plot3dViewQuadrants(l, rotation);
    // Row p puts both floor axes on the edges that meet at corner p. For p = 3 the x axis takes
    // "Back" (z1) and the z axis "Front" (x1), which meet at corner 3.
    static constexpr const char* kFloor[4][2] = {{"Back", "Back"}, {"Front", "Back"}, {"Front", "Front"},
                                                 {"Back", "Front"}};
    Plot3dViewFloorWall(x, l, rotation, TitleCentred(x), kFloor[r.p][0]);
    Plot3dViewFloorWall(z, l, rotation, TitleCentred(z), kFloor[r.p][1]);
    // q counts corners from 0 and the edge number counts from 1, hence q + 1.
    Plot3dViewVerticalEdge(y, l, rotation, TitleCentred(y), r.p, r.q + 1);
    const gfx::Matrix4 m = RotationOf(rotation);
    TitlePath(x, {1, 0, 0}, m);
    TitlePath(y, {0, 1, 0}, m);
    TitlePath(z, {0, 0, 1}, m);
}

void Plot3dViewHideFloorAxis(ScaleAxisRec* axis) {
    if (!axis) return;
    for (const char* variant : {"Front", "Back"}) Visibility(axis->key3d1, variant, kEverythingOff);
    Spin(axis->key3d2, kEverythingOff, true);
    for (const char* sub : {"Front", "Back", "Spin"}) Visibility(axis->ttlsid, sub, kEverythingOff);
    for (int32_t key : {axis->labsid, axis->ticksid, axis->minticksid}) {
        for (const char* variant : {"Front", "Back"}) Visibility(key, variant, kEverythingOff);
    }
    Visibility(axis->gridsid, "", kEverythingOff);
    Visibility(axis->mingridsid, "", kEverythingOff);
}

void Plot3dViewHideVerticalAxis(ScaleAxisRec* axis) {
    if (!axis) return;
    // The segment itself is switched off besides its edges, because Plot3dViewVerticalEdge turns
    // lines on at that level too.
    Visibility(axis->key3d1, "", kEverythingOff);
    OtherEdges(axis->key3d1, 0, kEverythingOff);
    Spin(axis->key3d2, kEverythingOff, true);
    for (int32_t key : {axis->labsid, axis->ticksid, axis->minticksid, axis->gridsid, axis->mingridsid}) {
        OtherEdges(key, 0, kEverythingOff);
    }
    OtherEdges(axis->ttlsid, 0, kEverythingOff);
    Visibility(axis->ttlsid, "Spin", kEverythingOff);
}

void Plot3dViewHideAxisParts(ScaleAxisRec* x, ScaleAxisRec* y, ScaleAxisRec* z) {
    Plot3dViewHideFloorAxis(x);
    Plot3dViewHideVerticalAxis(y);
    Plot3dViewHideFloorAxis(z);
}

// Labels, ticks and grids are not touched here and keep the visibility they had.
void Plot3dViewShowSpinParts(ScaleAxisRec* x, ScaleAxisRec* y, ScaleAxisRec* z) {
    for (ScaleAxisRec* floor : {x, z}) {
        if (!floor) continue;
        for (const char* variant : {"Front", "Back"}) {
            Visibility(floor->key3d1, variant, kEverythingOff);
            Visibility(floor->ttlsid, variant, kEverythingOff);
        }
        Spin(floor->key3d2, kLinesOn, false);
        Visibility(floor->ttlsid, "Spin", kTextOn);
    }
    if (!y) return;
    OtherEdges(y->key3d1, 0, kEverythingOff);
    Spin(y->key3d2, kLinesOn, false);
    OtherEdges(y->ttlsid, 0, kEverythingOff);
    Visibility(y->ttlsid, "Spin", kTextOn);
}

void Plot3dViewShowSpinAxes(ScaleAxisRec* x, ScaleAxisRec* y, ScaleAxisRec* z) {
    for (ScaleAxisRec* axis : {x, y, z}) {
        if (axis) Spin(axis->key3d2, kLinesOn, false);
    }
}

namespace {

// The keys of every sub-segment named `name` at any depth below the segment.
std::vector<gfx::Key> NamedBelow(const std::string& path, std::string_view name) {
    std::vector<gfx::Key> keys;
    // The keys are gathered and the search closed before a caller renames anything, so the
    // renaming cannot disturb the matching.
    gfx::BeginSegmentSearch(path + "/.../" + std::string(name));
    std::string found;
    while (gfx::FindSegmentMatch(&found)) keys.push_back(gfx::KeyOfSegment(found));
    gfx::EndSegmentSearch();
    return keys;
}

}  // namespace

void Plot3dHideHandles(int32_t key) {
    const std::string path = PartPath(key, "");
    if (path.empty()) return;
    for (gfx::Key handles : NamedBelow(path, "markers")) {
        gfx::RenameSegmentInPlace(handles, "mark");
        // The path is asked for again because the old one ended in the former name; the key still
        // finds the segment. A second call finds no "markers" left to rename.
        const std::string renamed = gfx::FullPathOf(handles);
        if (!renamed.empty()) gfx::SetVisibilityOf(renamed, "markers=off");
    }
}

void Plot3dRestoreHandles(int32_t key) {
    const std::string path = PartPath(key, "");
    if (path.empty()) return;
    for (gfx::Key handles : NamedBelow(path, "mark")) gfx::RenameSegmentInPlace(handles, "markers");
}

}  // namespace charts::plot3d
