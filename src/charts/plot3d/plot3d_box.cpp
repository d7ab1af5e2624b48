// The 3-D box, its data mapping and view transform.
#include "charts/plot3d/plot3d_box.h"

namespace charts::plot3d {

namespace {

// Values outside lo..hi are not clamped: over 10..20 onto 0..200, 15 gives 100 and 25 gives 300,
// beyond the edge.
double MapLinear(double v, double lo, double hi, double start, double end) {
    if (hi == lo) return start;
    return start + (v - lo) * (end - start) / (hi - lo);
}

}  // namespace

Box3d BoxOf(const render::PlotLayoutRec& l) {
    Box3d b;
    b.x0 = l.plotX0, b.x1 = l.plotX1, b.y0 = l.plotY0, b.y1 = l.plotY1;
    b.z1 = l.plot3dLow, b.z0 = l.plot3dHigh;
    return b;
}

gfx::Vec3 Plot3dDataToBox(const render::PlotLayoutRec& l, double x, double y, double z) {
    const Box3d b = BoxOf(l);
    return {MapLinear(x, l.dataX0, l.dataX1, b.x0, b.x1), MapLinear(y, l.dataY0, l.dataY1, b.y0, b.y1),
            MapLinear(z, l.data3dLow, l.data3dHigh, b.z1, b.z0)};
}

gfx::Matrix4 RotationOf(const float* rotation) {
    gfx::Matrix4 m = gfx::IdentityMatrix();
    // Without a rotation the identity remains, and the view matrix then leaves the box where it
    // is.
    if (!rotation) return m;
    for (int i = 0; i < 16; ++i) m[static_cast<size_t>(i)] = rotation[i];
    return m;
}

gfx::Matrix4 Plot3dViewMatrix(const render::PlotLayoutRec& l, const float* rotation) {
    const Box3d b = BoxOf(l);
    const gfx::Matrix4 toOrigin = gfx::TranslationMatrix(-b.cx(), -b.cy(), -b.cz());
    const gfx::Matrix4 back = gfx::TranslationMatrix(b.cx(), b.cy(), b.cz());
    // With row vectors the left factor acts first: centre to origin, rotate, move back. Another
    // order would turn the box about a different point.
    return gfx::ComputeMatrixProduct(gfx::ComputeMatrixProduct(toOrigin, RotationOf(rotation)), back);
}

// Callers share one static value through the reference; it starts at 0 and keeps what was last
// written.
int32_t& Plot3dBuilderStatus() {
    static int32_t status = 0;
    return status;
}

}  // namespace charts::plot3d
