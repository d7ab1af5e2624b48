// Mean lines, spikes and case labels of a scatterplot.
#include <initializer_list>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/scatter/scatter_draw_steps_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/scatter_mapping.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

// Reported when the mean lies above or below the y window. The report does not stop the drawing:
// the line and the spikes still follow.
constexpr int32_t kMeanOutsideRange = 4;
constexpr double kLabelRaise = 140;  // plot units above the point
constexpr int32_t kLabelHandles = 11;
constexpr int32_t kLabelAlignment = 4;
constexpr int32_t kLogScale = 2;

// The bounds themselves count as inside. A NaN coordinate fails the comparisons, so such a point
// is outside.
bool InWindow(const AxisWindow& a, double x, double y) { return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1; }

void ApplyStyle(const StyleItemRec* style) {
    if (style) render::StyleApply(*style);
}

}  // namespace

// Takes two walks over the record's points: the first gets the weighted mean and counts the points
// in the window, the second draws a spike from each point in the window to that mean. The spikes
// need the finished mean, so the walks can't be merged. Both old segments go first, so a mean that
// was turned off disappears together with its spikes.
void ScatterDrawMeanLine(RecordDraw& d) {
    ScatterTypeBlockRec& b = d.block;
    ScatterSubgroupRec& g = d.record;
    // When this holds, the mean line is drawn but its spikes are not. Split groups must be merged
    // for it; otherwise there may be at most two records, which leaves one after record 0.
    const bool sunflowers = b.sunflowerMode != 0 && b.showLabels == 0 &&
                            (b.groupsSplit != 0 ? b.groupsMerged != 0 : b.recordCount <= 2);
    const AxisWindow& a = d.axes;
    render::SegDeleteByKey(&g.meanKey);
    render::SegDeleteByKey(&g.spikesKey);
    if (g.meanShown == 0) return;
    render::SegCreateChild(&g.meanKey);
    double sumW = 0, sumWY = 0, mean = 0;
    int32_t inside = 0;
    {
        gfx::SegmentScope open(g.meanKey);
        ApplyStyle(g.meanStyle);
        if (!ScatterBeginRecordWalk(d, false)) return;
        for (;;) {
            double x = 0, y = 0;
            int32_t end = 0;
            if (ScatterPointNext(&x, &y, &end, d.extra) != 0 || end != 0 || d.extra.abortDraw == 2) break;
            const double w = model::DataCaseWeight(b.weightMode);
            // Written as a negated test so that a NaN weight is skipped along with zero and
            // negative ones.
            if (!(w > 0)) continue;
            sumW += w;
            sumWY += w * y;
            // Points outside the window still pull the mean; only this count is limited to the
            // window. With y 2 at weight 1 and y 5 at weight 3 the mean is 17 / 4 = 4.25, even if
            // one of them is out of view.
            if (InWindow(a, x, y)) ++inside;
        }
        if (d.extra.abortDraw == 2 || !(sumW > 0)) return;
        mean = sumWY / sumW;
        if (mean < a.y0 || mean > a.y1) util::ChartReportError(kMeanOutsideRange);
        float px0 = 0, py0 = 0, px1 = 0, py1 = 0;
        render::ScatterDataToPlot(a.x0, mean, &px0, &py0, d.layout);
        render::ScatterDataToPlot(a.x1, mean, &px1, &py1, d.layout);
        render::GeoInsertLine(px0, py0, 0, px1, py1, 0, kLineDepth);
    }
    // A count of 0 must leave here, since the next line would divide by 0.
    if (g.spikesShown != 1 || sunflowers || inside <= 0) return;
    // Spaces the handles over the spikes. With 10 points inside, every is 10 / 3 = 3 and spikes 0,
    // 3, 6 and 9 get them; with 2 inside it is 2 / 2 = 1 and both do.
    const int32_t every = inside / std::min(inside, 3);
    render::SegCreateChild(&g.spikesKey);
    gfx::SegmentScope open(g.spikesKey);
    ApplyStyle(g.meanStyle);
    if (!ScatterBeginRecordWalk(d, false)) return;
    int32_t k = 0;
    for (;;) {
        double x = 0, y = 0;
        int32_t end = 0;
        if (ScatterPointNext(&x, &y, &end, d.extra) != 0 || end != 0 || d.extra.abortDraw == 2) break;
        if (!InWindow(a, x, y)) continue;
        float px = 0, py = 0, mx = 0, my = 0;
        render::ScatterDataToPlot(x, y, &px, &py, d.layout);
        render::ScatterDataToPlot(x, mean, &mx, &my, d.layout);
        render::GeoInsertLineOptHandles(px, py, 0, mx, my, 0, kLineDepth, k % every == 0 ? 1 : 0);
        ++k;
    }
}

void ScatterDrawPointLabels(ScatterTypeBlockRec& b, const AxisWindow& /*axes*/, PlotLayoutRec& l,
                            ChartExtraRec& e, ChartOptionsRec& options, ChartHeaderRec& header) {
    double missing = 0;
    // 6 is the answer taken as success, here and for the cases below. No segment is open yet, so
    // this exit has none to close.
    if (model::DmGetSystemMissing(&missing) != 6) {
        e.abortDraw = 2;
        header.errorCode = kScatterErrorData;
        return;
    }
    b.labelsKey = gfx::OpenSegment(" ");
    render::TextApplyStyle(b.labelTextStyle, options);
    render::TextSetAlignment(kLabelAlignment);
    int32_t inserted = 0;
    const bool split = b.groupsSplit != 0;
    // Split groups are walked in one pass as group 1. Otherwise the groups run from 1 to
    // recordCount - 1, so 4 records give groups 1, 2 and 3, and record 0 is left out.
    const int32_t last = split ? 1 : b.recordCount - 1;
    for (int32_t group = 1; group <= last; ++group) {
        int32_t whole = 0, failed = 0;
        ScatterPointIterBegin(&group, &whole, &failed, e, header);
        if (failed != 0) break;
        for (;;) {
            char label[model::kLabelBufferSize] = {};
            double x = 0, y = 0, unused = 0;
            const int16_t s = model::DmNextCaseWithLabel(label, e.xVariable, &x, e.yVariable, &y, -1, &unused);
            if (s == model::kEndOfCases) break;
            if (s != 6) {
                e.abortDraw = 2;
                header.errorCode = kScatterErrorData;
                // This segment was opened by a plain call and not by a scope object, so an early
                // return has to close it by hand.
                gfx::CloseSegment();
                return;
            }
            // Missing values are dropped before the log step, while they can still be compared
            // with the system-missing value.
            if (model::DmValueMissing(x, missing) || model::DmValueMissing(y, missing)) continue;
            if (e.xScaleType == kLogScale) {
                if (!(x > 0)) continue;
                x = std::log10(x);
            }
            if (e.yScaleType == kLogScale) {
                if (!(y > 0)) continue;
                y = std::log10(y);
            }
            float px = 0, py = 0;
            render::ScatterDataToPlot(x, y, &px, &py, l);
            py += static_cast<float>(kLabelRaise);
            // The test is on the raised position, not on the point. With plotY1 at 1000 a point at
            // 900 moves to 1040 and loses its label, though the point itself is in the plot.
            if (px < l.plotX0 || px > l.plotX1 || py < l.plotY0 || py > l.plotY1) continue;
            // The label without its trailing blanks.
            size_t n = std::strlen(label);
            while (n > 0 && label[n - 1] == ' ') label[--n] = '\0';
            render::TextInsertWithHandles(px, py, 0, label, 0, kPetalDepth, kLabelAlignment, l,
                                          inserted < kLabelHandles ? 1 : 0);
            // Counts labels placed, not cases read, so skipped cases don't use up the handles of
            // the first 11 labels.
            ++inserted;
        }
    }
    gfx::CloseSegment();
}

}  // namespace charts::scatter
