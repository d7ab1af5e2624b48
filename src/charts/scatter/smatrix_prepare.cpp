// The scatterplot matrix's prepare pass of its axes: recompute states spread to what depends on
// them, ranges that no longer hold are replaced from the data, tick labels are rebuilt, hidden
// titles stay hidden and a manual value outside the new range is switched off.
#include <initializer_list>

#include "charts/scatter/smatrix_builder_internal.h"
#include "render/axis_scaling.h"
#include "render/chart_type.h"
#include "render/component_passes.h"
#include "render/scale_axis_prepare.h"
#include "render/scale_tick_labels.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

constexpr int32_t kRecompute = render::kStateRecompute;
constexpr int32_t kToDraw = render::kStateToDraw;
constexpr int32_t kScaleOutsideData = 8240;

void Lower(std::initializer_list<int32_t*> states) {
    for (int32_t* s : states)
        if (*s == kRecompute) *s = kToDraw;
}

// The four tick and grid states all to draw when one of them is, or when `force`.
void TicksAndGridsTogether(render::ScaleAxisFields& a, bool force) {
    bool any = force;
    for (int32_t s : {a.gridstate, a.tickstate, a.mingridstate, a.mintickstate}) any = any || s == kToDraw;
    if (any) render::PartStatesToDraw4(&a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate);
}

// A range that does not hold is replaced from the data: a logarithmic one by the default range
// snapped to digit steps, a linear one that is empty by the nice range of the data. A scale that
// leaves data outside only warns.
void CheckRange(render::ScaleAxisFields& a, double dataMin, double dataMax) {
    a.typestate = kToDraw;
    int32_t changed = 0;
    if (a.scaletype == 2) {
        if (!render::ScaleLogRangeIsValid(a.smin, a.smax)) {
            render::ScaleLogDefaultRange(&a.smin, &a.smax, &changed, dataMin, dataMax);
            render::ScaleLogSnapRange(&a.smin, &a.smax, &changed);
        }
    } else {
        if (!render::ScaleDoubleLess(a.smin, a.smax)) {
            int32_t decimals = 0;
            render::ScaleNiceRange(dataMin, dataMax, &a.smin, &a.smax, &a.sinc, &decimals);
            a.sminor = a.sinc;
        }
        render::ScaleFixIncrement(1, &a.smin, &a.smax, &a.sinc, &a.sminor, &changed);
    }
    if (a.smin > dataMin || a.smax < dataMax) util::ChartReportError(kScaleOutsideData);
}

template <class Build>
void PrepareAxis(render::ScaleAxisFields& a, double dataMin, double dataMax, int32_t* errorCell, Build build) {
    const bool titleShown = a.ttllen > 0;
    if (a.rangestate == kRecompute)
        a.typestate = a.gridstate = a.tickstate = a.mingridstate = a.mintickstate = kRecompute;
    if (a.typestate == kRecompute) a.labstate = a.refstate = kRecompute;
    if (a.tickvalstate == kRecompute || a.labvalstate == kRecompute) a.labstate = kRecompute;
    Lower({&a.rangestate});
    if (a.typestate == kRecompute || a.typestate == kToDraw) CheckRange(a, dataMin, dataMax);
    Lower({&a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate});
    TicksAndGridsTogether(a, a.typestate == kToDraw);
    if (a.labstate == kRecompute || a.labcontent == kRecompute) build(errorCell);
    Lower({&a.labstate, &a.labcontent, &a.tickvalstate, &a.labvalstate});
    if (!titleShown) a.ttllen = -1;
    if (a.refstate == kRecompute) {
        a.refstate = kToDraw;
        if (a.manualvalue < a.smin || a.manualvalue > a.smax) a.refflag = 0;
    }
}

}  // namespace

int32_t SmatrixPrepareAxes(ChartContextRec& c, int32_t* errorCell) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    render::PassPrepare(c, errorCell);  // the options and the text block
    for (int32_t i = 0; i < t.xCount && *errorCell == 0; ++i) {
        render::ScaleAxisRec& a = *t.xAxes[i];
        PrepareAxis(a, a.datamin, a.datamax, errorCell,
                    [&](int32_t* error) { render::ScaleBuildTicks(&a, render::ChartType::ScatterMatrix, error); });
    }
    for (int32_t j = 0; j < t.yCount && *errorCell == 0; ++j) {
        render::HorizAxisRec& a = *t.yAxes[j];
        PrepareAxis(a, a.hextra[0], a.hextra[1], errorCell,
                    [&](int32_t* error) { render::HorizAxisBuildTicks(&a, render::ChartType::ScatterMatrix, error); });
    }
    return *errorCell;
}

}  // namespace charts::scatter
