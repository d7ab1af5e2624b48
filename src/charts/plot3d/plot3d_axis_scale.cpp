// Reset, labels, cascade and refresh of a 3-D axis's scale.
#include "charts/plot3d/plot3d_axis_scale.h"

#include <cmath>

#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "render/number_format.h"
#include "render/scale_axis_prepare.h"
#include "render/scale_tick_labels.h"
#include "util/label_array.h"
#include "util/memory.h"

namespace charts::plot3d {

namespace {

using render::kStateRecompute;
using render::kStateToDraw;
using render::ScaleAxisRec;

// Keeps the scale of a 3-D axis, its labels and its part states consistent. Reset empties the
// record, BuildLabels writes linear labels from the range, and Refresh first cascades the
// recompute marks and then works through them. The range is validated before the ticks are built,
// since the labels depend on it. States carry the control flow: a recompute mark requests work,
// and a draw mark passes the part on to the drawing.
constexpr int32_t kNoMemory = 9;
constexpr int32_t kRefreshFailed = 1900;

bool Marked(int32_t state) { return state == kStateRecompute; }

// Pointer, byte size and count are cleared together, because the drawing derives the number of
// usable labels from all three.
void DropLabels(ScaleAxisRec& a) {
    util::MemFree(a.labtext);
    a.labtext = nullptr;
    a.labbytes = 0;
    a.labcount = 0;
}

}  // namespace

void Plot3dAxisReset(ScaleAxisRec& a) {
    a.ttlstyle = {};
    a.labstyle = {};
    for (render::StyleItemRec* s : {&a.axlstyle, &a.gridstyle, &a.tickstyle, &a.mingridstyle, &a.mintickstyle,
                                    &a.refstyle}) {
        *s = {};
    }
    util::MemFree(a.ttltext);
    a.ttltext = nullptr;
    // Keys are only set to 0 here and no segment is deleted, so segments still in the picture can
    // no longer be reached through this record.
    a.ttlsid = a.ttllen = 0;
    DropLabels(a);
    a.labsid = 0;
    a.smin = a.smax = a.sinc = a.sminor = a.datamin = a.datamax = 0.0f;
    a.scaletype = 0;
    a.qaxline = a.qgrid = a.qticks = a.qmingrid = a.qminticks = a.refflag = 0;
    a.gridsid = a.ticksid = a.mingridsid = a.minticksid = 0;
    a.axlsid = a.labspare = a.refsid = 0;
    a.manualvalue = 0.0f;
    a.qlabels = 1;
    a.scalefactor = 1.0f;
    a.laborient = a.labfmt1 = 0;
    for (int32_t* s : {&a.ttlstate, &a.rangestate, &a.typestate, &a.axlstate, &a.labstate, &a.tickvalstate,
                       &a.labcontent, &a.labvalstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate,
                       &a.refstate}) {
        *s = kStateToDraw;
    }
}

void Plot3dAxisBuildLabels(ScaleAxisRec& a, render::ChartHeaderRec& header) {
    // The extra 1.5 counts both ends and rounds to the nearest step: 0 to 100 by 20 gives 6.5, so
    // 6 labels. A range of 0 to 95 gives 6.25, also 6, and the last label is 100. A freshly reset
    // axis gives 0 / 0, which fails the finite test.
    const double count = (double(a.smax) - double(a.smin)) / double(a.sinc) + 1.5;
    if (!std::isfinite(count) || count < 1 || count >= kMaxAxisLabels + 1) {
        DropLabels(a);
        header.errorCode = kNoMemory;
        return;
    }
    const auto n = static_cast<int32_t>(count);
    int32_t status = 0;
    util::LabelArrayAlloc(&a.labtext, &a.labbytes, n, render::kTickLabelWidth, &status);
    if (status != 0 || !a.labtext) {
        DropLabels(a);
        header.errorCode = kNoMemory;
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // Computed from the index rather than by repeated adding, so rounding errors do not build
        // up along the axis.
        double value = double(i) * double(a.sinc) + double(a.smin);
        int32_t next = 0, itemStatus = 0;
        // Field positions count from 1: with a width of 20, label 0 starts at 1 and label 3 at 61.
        render::NumberFormatField(&value, a.labtext, render::kTickLabelWidth * i + 1, render::kTickLabelWidth, &next,
                                  a.labfmt1, &a.leadch, &a.trailch, a.labfmt2, a.scalefactor, &itemStatus);
    }
    a.labcount = n;
}

// The type is tested first because it marks the range, which in turn marks labels and reference
// line in the same call. Only recompute marks spread; a draw mark does not.
void Plot3dAxisCascade(ScaleAxisRec& a) {
    if (Marked(a.typestate)) {
        a.rangestate = a.gridstate = a.tickstate = a.mingridstate = a.mintickstate = kStateRecompute;
    }
    if (Marked(a.rangestate)) a.labstate = a.refstate = kStateRecompute;
    if (Marked(a.tickvalstate)) a.labstate = kStateRecompute;
    if (Marked(a.labvalstate)) a.labstate = kStateRecompute;
}

void Plot3dAxisRefresh(ScaleAxisRec& a, int32_t* status) {
    int32_t ownCell = 0;
    if (!status) status = &ownCell;
    Plot3dAxisCascade(a);
    if (Marked(a.typestate)) a.typestate = kStateToDraw;
    if (Marked(a.rangestate)) {
        render::ScaleValidateAxis(render::ChartType::Scatter3d, &a.rangestate, &a.scaletype, &a.smax, &a.smin, &a.sinc,
                                  &a.sminor, a.datamin, a.datamax, a.qticks != 0 || a.qgrid != 0,
                                  a.qminticks != 0 || a.qmingrid != 0);
    }
    // One marked part is enough to hand all four states over together.
    if (Marked(a.tickstate) || Marked(a.gridstate) || Marked(a.mintickstate) || Marked(a.mingridstate)) {
        render::PartStatesToDraw4(&a.tickstate, &a.gridstate, &a.mintickstate, &a.mingridstate);
    }
    if (Marked(a.labstate)) render::ScaleBuildTicks(&a, render::ChartType::Scatter3d, status);
    if (Marked(a.tickvalstate)) a.tickvalstate = kStateToDraw;
    if (Marked(a.labvalstate)) a.labvalstate = kStateToDraw;
    if (Marked(a.refstate)) render::AxisLabelStatesToDraw(nullptr, &a, nullptr, nullptr);
    // When labstate is not marked, nothing here writes the cell, so a caller has to pass it in as
    // 0 or its old value is reported.
    if (*status != 0) render::ChartReportError(kRefreshFailed, 0, 2);
}

}  // namespace charts::plot3d
