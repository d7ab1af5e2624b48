// Chart options and frames.
#include "render/chart_frame.h"

#include <cstdlib>

#include "platform/graphics/attributes.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/segments.h"
#include "render/chart_fonts.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "util/settings.h"

namespace render {

namespace {

// Sets a chart's frame and view defaults, draws the outer frame of the window and the inner frame
// of the plot, and maps data coordinates into the plot rectangle. In the frame states, 1 asks for
// drawing and 2 marks it done. Drawing deletes the old segments before making new ones; releasing
// deletes them and sets both states back to 1.
constexpr StyleItemRec kFrameStyle{1, 0, 1, 0, 1};

void DrawOuterFrame(ChartOptionsRec& o, const PlotLayoutRec& l) {
    SegDeleteByKey(&o.outerFrameKey);
    if (o.outerFrameShown == 0) {
        // The look of the window only: its rectangle belongs to whoever placed it (the chart
        // window's fit of the page), as for a shown frame.
        gfx::UnsetWindowPattern();
        gfx::UnsetWindowFrame();
        gfx::UnsetColor();
        return;
    }
    SegCreateChild(&o.outerFrameKey);
    StyleApplyWindow(o.outerFrameStyle);  // on the child's owner: the open chart segment
    gfx::SegmentScope frame(o.outerFrameKey);
    StyleApply(o.outerFrameStyle);
    // Only the last decimal digit counts, whatever the sign. A pattern of 13 gives 3, so a window
    // 2000 units wide gets an inset of 0.005 * 2000 * 2 = 20; digits 0 and 1 keep the fixed 10.
    const int32_t u = std::abs(o.outerFrameStyle.linePattern % 10);
    float dx = 10, dy = 10;
    if (u >= 2) {
        dx = 0.005f * (l.winX1 - l.winX0) * static_cast<float>(u - 1);
        dy = 0.005f * (l.winY1 - l.winY0) * static_cast<float>(u - 1);
    }
    const GeoPoint outline[5] = {{l.winX0 + dx, l.winY0 + dy, 0}, {l.winX0 + dx, l.winY1 - dy, 0},
                                 {l.winX1 - dx, l.winY1 - dy, 0}, {l.winX1 - dx, l.winY0 + dy, 0},
                                 {l.winX0 + dx, l.winY0 + dy, 0}};
    GeoInsertPolylinePlain(5, outline, 100);
    GeoInsertHandles(1, 5, outline);
}

void DrawInnerFrame(ChartOptionsRec& o) {
    SegDeleteByKey(&o.innerFrameKey);
    SegDeleteByKey(&o.plotExtraKey);
    if (o.innerFrameShown == 0) {
        gfx::SegmentScope plot("plot");
        gfx::SetWindowPattern("clear");
        gfx::UnsetColor();
        return;
    }
    {
        // This scope ends before SegCreateChild, so the frame becomes a child of the open chart
        // segment and not of the plot.
        gfx::SegmentScope plot("plot");
        StyleApplyWindow(o.innerFrameStyle);
    }
    SegCreateChild(&o.innerFrameKey);
    gfx::SegmentScope frame(o.innerFrameKey);
    StyleApply(o.innerFrameStyle);
    gfx::SetCameraByVolume("stretched", -1, 1, -1, 1);
    const GeoPoint outline[5] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    GeoInsertPolylinePlain(5, outline, 200);
    GeoInsertHandles(1, 5, outline);
}

}  // namespace

void ChartOptionsSetDefaults(ChartOptionsRec& o) {
    o.optionsTag = 16;
    o.innerFrameShown = util::OptionGet137();
    o.outerFrameShown = util::OptionGet136();
    o.innerFrameStyle = kFrameStyle;
    o.outerFrameStyle = kFrameStyle;
    o.frameState = 3;
    o.innerFrameState = 1;
    o.outerFrameState = 1;
    o.viewAngleX = 15;
    o.viewAngleY = 135;
    o.viewAngleZ = 0;
    o.axisUpdateFlag = 0;
    // The angles must be set before this. The z angle does not enter the product, which fits its
    // default of 0.
    const gfx::Matrix4 m1 = gfx::ComputeRotationMatrix(0, o.viewAngleY, 0);
    const gfx::Matrix4 m2 = gfx::ComputeRotationMatrix(o.viewAngleX, 0, 0);
    const gfx::Matrix4 view = gfx::ComputeMatrixProduct(m1, m2);
    for (int i = 0; i < 16; ++i) o.viewMatrix[i] = view[i];
    if (o.fontTable.count == 0) FontTableFindOrAddDefault(&o.fontTable);
}

void ChartOptionsResetState(ChartOptionsRec& o) {
    if (o.frameState == 3) o.frameState = 1;
}

void LayoutDrawFrame(ChartOptionsRec& o, PlotLayoutRec& l, ChartHeaderRec& h) {
    // Must precede the drawing: a layout state of 1 forces the inner frame to be redrawn. The
    // outer one is redrawn on each call, whatever its state.
    if (h.layoutState == 1) o.innerFrameState = o.outerFrameState = 1;
    DrawOuterFrame(o, l);
    o.outerFrameState = 2;
    if (o.innerFrameState == 1) {
        DrawInnerFrame(o);
        o.innerFrameState = 2;
    }
    o.frameState = 2;
}

void ChartOptionsReleaseSegments(ChartOptionsRec& o) {
    SegDeleteByKey(&o.innerFrameKey);
    SegDeleteByKey(&o.plotExtraKey);
    o.innerFrameState = 1;
    SegDeleteByKey(&o.outerFrameKey);
    o.outerFrameState = 1;
}

void LayoutSetDataTransform(const PlotLayoutRec& l) {
    const double dw = static_cast<double>(l.dataX1) - l.dataX0, dh = static_cast<double>(l.dataY1) - l.dataY0;
    // An empty data range would divide by zero, so the transform stays as it was.
    if (dw == 0 || dh == 0) return;
    const double sx = (l.plotX1 - l.plotX0) / dw, sy = (l.plotY1 - l.plotY0) / dh;
    gfx::ScaleObject(sx, sy, 1);
    // The offset is in plot units, after scaling. Data 10 to 20 on plot -1 to 1 gives a scale of
    // 0.2 and an offset of -3, so 10 lands on -1 and 20 on 1.
    gfx::TranslateObject(l.plotX0 - l.dataX0 * sx, l.plotY0 - l.dataY0 * sy, 0);
}

}  // namespace render
