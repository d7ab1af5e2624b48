// The drawing pass of the 3-D scatterplot.
#include "charts/scatter/scatter3d_draw_internal.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "charts/scatter/scatter_legend_internal.h"
#include "charts/scatter/scatter_records_internal.h"
#include "charts/plot3d/plot3d_axis_draw.h"
#include "charts/scatter/scatter3d_clip_internal.h"
#include "charts/scatter/scatter3d_cursor_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/chart_text_items.h"
#include "render/geometry_inserts.h"
#include "render/plot_layout.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "render/title_block.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

using render::ChartContextRec;
using render::ScatterSubgroupRec;
using render::ScatterTypeBlockRec;

using render::kKeepDepth;
// Draws the chart in passes over its point groups: markers, spikes and case labels, then the
// titles, axes, legend and frame. Plot3dScatterDraw runs each of the first three only when its
// state asks for it, and gives a group one segment for markers and another for spikes. The passes
// share the cursor in the extra record, so each seeks its group before reading; points read for
// the markers are handed on to the spikes to save a second read. An error or abort ends the
// drawing before the parts are marked as drawn.
constexpr int16_t kRead = 6;
constexpr int16_t kFailedRead = 5;

ScatterTypeBlockRec& Block(ChartContextRec& c) { return c.typeBlock->scatter; }

bool Stop(const ChartContextRec& c) { return c.header->errorCode != 0 || c.extra->abortStatus == 2; }

bool IsLog(const render::ScaleAxisRec& a) { return a.scaletype == kScatter3dLogScale; }

// The axis range in drawing units (log10 on a logarithmic axis).
void DataRange(const render::ScaleAxisRec& a, double* lo, double* hi) {
    *lo = a.smin, *hi = a.smax;
    if (IsLog(a)) *lo = std::log10(*lo), *hi = std::log10(*hi);
}

struct DataBox {
    double lo[3], hi[3];
    // Both ends count as inside and there is no tolerance, unlike in Plot3dInBox; a NaN fails the
    // comparisons and so is outside.
    bool Holds(double x, double y, double z) const {
        const double v[3] = {x, y, z};
        for (int k = 0; k < 3; ++k)
            if (!(v[k] >= lo[k] && v[k] <= hi[k])) return false;
        return true;
    }
};

DataBox DataBoxOf(const ChartContextRec& c) {
    DataBox d{};
    for (int k = 0; k < 3; ++k) DataRange(c.axes3d[k], &d.lo[k], &d.hi[k]);
    return d;
}

// Opens the subgroup's part segment, made anew under the open segment.
void OpenPart(int32_t* key, const render::StyleItemRec* style) {
    // The segment stays open on return; the caller closes it.
    render::SegCreateChild(key);
    gfx::OpenSegmentByKey(*key);
    if (style) render::StyleApply(*style);
}

// A label without its blank filling.
void TrimBlanks(char* s) {
    size_t n = std::strlen(s);
    while (n > 0 && s[n - 1] == ' ') s[--n] = '\0';
}

}  // namespace

// Takes drawing units: on a logarithmic axis the value must already be its log10.
gfx::Vec3 Plot3dScatterToModel(const ChartContextRec& c, double x, double y, double z) {
    return plot3d::Plot3dDataToBox(*c.layout, x, y, z);
}

// Sets a half-open range: [0, 1) draws the merged record alone, otherwise [1, recordCount) draws
// the others, so three records give 1 and 2. It also sets spikesShown in each record, to 0 for
// those outside the range.
void Plot3dScatterGroupRange(ScatterTypeBlockRec& b, int32_t* first, int32_t* last) {
    if (b.groupsSplit != 0 && b.groupsMerged != 0) {
        *first = 0, *last = 1;
        for (int32_t i = 0; i < b.recordCount; ++i) b.groups[i].spikesShown = i == 0 ? b.showSpikes : 0;
    } else {
        *first = 1, *last = b.recordCount;
        for (int32_t i = 0; i < b.recordCount; ++i) b.groups[i].spikesShown = i == 0 ? 0 : b.showSpikes;
    }
}

void Plot3dScatterGroupMarkers(ChartContextRec& c, const render::StyleItemRec* style, int32_t symbol, int32_t size,
                               int32_t k, int32_t allGroups, Scatter3dGroupPoints* keep) {
    int32_t status = 0;
    Plot3dScatterSeekGroup(c, k, allGroups, &status);
    if (status != 0) util::ChartReportError(status);
    Plot3dScatterDrawMarkers(c, symbol, size, style, status == 0 ? keep : nullptr);
}

void Plot3dScatterDrawMarkers(ChartContextRec& c, int32_t symbol, int32_t size, const render::StyleItemRec* style,
                              Scatter3dGroupPoints* keep) {
    render::StyleSetMarkers(symbol, size, static_cast<int16_t>(style ? style->color : 1));
    const plot3d::Box3d box = plot3d::BoxOf(*c.layout);
    int32_t count = 0, end = 0;
    double x = 0, y = 0, z = 0;
    // The old set is dropped first, so one cut short by a failure stays incomplete and is not used
    // by the spikes.
    if (keep) *keep = Scatter3dGroupPoints{};
    for (;;) {
        if (Plot3dScatterNextPoint(c, &x, &y, &z, &end) != 0 || c.extra->abortStatus == 2) break;
        if (end != 0) {
            if (keep) keep->complete = true, keep->cursorAtEnd = *c.extra;
            break;
        }
        const gfx::Vec3 p = Plot3dScatterToModel(c, x, y, z);
        // Kept before the box test, since the spikes pass makes its own test on the data range.
        if (keep) keep->points.push_back({x, y, z, p});
        if (!Plot3dInBox(box, p)) continue;
        // Only markers drawn are counted; the first kScatter3dHandleLimit of them pass 1 as the
        // last argument, later ones 0.
        ++count;
        render::GeoInsertMarker(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z),
                                count <= kScatter3dHandleLimit ? 1 : 0);
    }
}

bool Plot3dScatterCentroid(int32_t xc, int32_t yc, int32_t zc, int32_t weightStatus, double* mx, double* my,
                           double* mz) {
    // The variable cursors are rewound too, so a caller takes its column numbers from them
    // beforehand.
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    double total = 0, sx = 0, sy = 0, sz = 0, x = 0, y = 0, z = 0;
    while (model::DmNextCaseTriple(xc, &x, yc, &y, zc, &z) == kRead) {
        if (model::DmValueMissing(x, missing) || model::DmValueMissing(y, missing) || model::DmValueMissing(z, missing))
            continue;
        const double w = model::DataCaseWeight(weightStatus);
        // A negative or NaN weight leaves the case out. Values 2 and 6 with weights 1 and 3 give
        // 20 / 4 = 5.
        if (!(w >= 0)) continue;
        total += w;
        sx += w * x, sy += w * y, sz += w * z;
    }
    if (total == 0) return false;
    *mx = sx / total, *my = sy / total, *mz = sz / total;
    return true;
}

void Plot3dScatterDrawSpikes(ChartContextRec& c, int32_t k, int32_t allGroups, const Scatter3dGroupPoints* kept) {
    ScatterTypeBlockRec& b = Block(c);
    const bool logs[3] = {IsLog(c.axes3d[0]), IsLog(c.axes3d[1]), IsLog(c.axes3d[2])};
    // 0 has no logarithm, so one logarithmic axis is enough to rule out the origin; the chart gets
    // a notice, not an error, and goes on without spikes.
    if (b.spikeMode == kSpikesOrigin && (logs[0] || logs[1] || logs[2])) {
        c.header->noticeCode = kScatter3dWarnOriginLog;
        return;
    }
    const DataBox d = DataBoxOf(c);
    double centre[3] = {0, 0, 0};
    if (b.spikeMode == kSpikesCentroid) {
        model::DmResetRowColumnLayerCursors();
        const int32_t xc = model::DmNextRow(), yc = model::DmNextColumn(), zc = model::DmNextLayer();
        // Without a usable weight there is no centroid to draw to.
        if (!Plot3dScatterCentroid(xc, yc, zc, b.weightMode, &centre[0], &centre[1], &centre[2])) return;
        for (int i = 0; i < 3; ++i) {
            if (!logs[i]) continue;
            if (!(centre[i] > 0)) {
                c.header->noticeCode = kScatter3dWarnCentroidLog;
                return;
            }
            // The mean is taken on raw values and its logarithm afterwards: 10 and 1000 with equal
            // weights give log10(505), about 2.70, not 2.
            centre[i] = std::log10(centre[i]);
        }
    }
    const plot3d::Box3d box = plot3d::BoxOf(*c.layout);
    int32_t count = 0;
    auto spike = [&](const Scatter3dPoint& q) {
        // Plot3dClipToBox needs a start inside the box, so a point off the axis ranges gets no
        // spike.
        if (!d.Holds(q.x, q.y, q.z)) return;
        double target[3] = {q.x, d.lo[1], q.z};
        if (b.spikeMode == kSpikesOrigin) target[0] = target[1] = target[2] = 0;
        if (b.spikeMode == kSpikesCentroid) target[0] = centre[0], target[1] = centre[1], target[2] = centre[2];
        const gfx::Vec3 p = q.model;
        // The origin or the centroid may lie off the axes, as 0 does on an axis from 5 to 10, so
        // the end is cut at the wall.
        const gfx::Vec3 t = Plot3dClipToBox(box, p, Plot3dScatterToModel(c, target[0], target[1], target[2]));
        ++count;
        if (count <= kScatter3dHandleLimit)
            render::GeoInsertLine(p.x, p.y, p.z, t.x, t.y, t.z, kKeepDepth);
        else
            render::GeoInsertLineOptHandles(p.x, p.y, p.z, t.x, t.y, t.z, kKeepDepth, 0);
    };
    if (kept && kept->complete) {
        for (const Scatter3dPoint& q : kept->points) spike(q);
        // Nothing was read here, so the record is set as a real read would have left it.
        Plot3dScatterCursorAtEnd(c, *kept);
        return;
    }
    int32_t status = 0;
    Plot3dScatterSeekGroup(c, k, allGroups, &status);
    int32_t end = 0;
    double x = 0, y = 0, z = 0;
    for (;;) {
        if (Plot3dScatterNextPoint(c, &x, &y, &z, &end) != 0 || end != 0 || c.extra->abortStatus == 2) break;
        spike({x, y, z, Plot3dScatterToModel(c, x, y, z)});
    }
}

void Plot3dScatterCaseLabels(ChartContextRec& c) {
    ScatterTypeBlockRec& b = Block(c);
    render::TextSetAlignment(kScatter3dLabelAlignment);
    const plot3d::Box3d box = plot3d::BoxOf(*c.layout);
    const bool logs[3] = {IsLog(c.axes3d[0]), IsLog(c.axes3d[1]), IsLog(c.axes3d[2])};
    int32_t count = 0;
    // With a control variable one pass covers all cases, since the labelled read below takes no
    // category. Otherwise record 0 is the merged group and has no triple of its own: three records
    // mean triples 1 and 2.
    const int32_t passes = c.extra->grouped != 0 ? 1 : b.recordCount - 1;
    for (int32_t k = 1; k <= passes && c.extra->abortStatus != 2; ++k) {
        int32_t status = 0;
        Plot3dScatterSeekGroup(c, k, 0, &status);
        if (status != 0) {
            util::ChartReportError(status);
            c.extra->abortStatus = 2;
            return;
        }
        const render::ChartExtraRec& e = *c.extra;
        for (;;) {
            char label[kScatter3dLabelLength + 1];
            std::memset(label, ' ', kScatter3dLabelLength);
            label[kScatter3dLabelLength] = '\0';
            double v[3] = {0, 0, 0};
            const int16_t s = model::DmNextCaseWithLabel(label, e.xColumn, &v[0], e.yColumn, &v[1], e.zColumn, &v[2]);
            if (s == model::kEndOfCases) break;
            if (s == kFailedRead || s != kRead) {
                util::ChartReportError(2);
                c.extra->abortStatus = 2;
                return;
            }
            // Guarantees a terminator inside the array, which strlen in TrimBlanks relies on.
            label[kScatter3dLabelLength] = '\0';
            bool skip = false;
            for (int i = 0; i < 3; ++i) {
                if (!logs[i]) continue;
                // Written as a negation so that a NaN is skipped too.
                if (!(v[i] > 0)) skip = true;
                else v[i] = std::log10(v[i]);
            }
            if (skip) continue;
            gfx::Vec3 p = Plot3dScatterToModel(c, v[0], v[1], v[2]);
            // The box test follows the lift, so a point just under the top wall can lose its
            // label.
            p.y += kScatter3dLabelLift;
            if (!Plot3dInBox(box, p)) continue;
            TrimBlanks(label);
            if (count < kScatter3dHandleLimit)
                render::TextInsertInSegment(p.x, p.y, p.z, label, 0, kKeepDepth, kScatter3dLabelAlignment);
            else
                render::TextInsertAngled(p.x, p.y, p.z, label, 0, kKeepDepth);
            ++count;
        }
    }
}

void Plot3dScatterDrawAxes(ChartContextRec& c) {
    for (int k = 0; k < 3; ++k) {
        const int32_t status = plot3d::Plot3dAxisDraw(c.axes3d[k]);
        if (status != 0) {
            c.header->errorCode = status;
            return;
        }
    }
}

void Plot3dScatterDrawTexts(ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    {
        // Lives to the end of this block, so the axes and the legend are drawn outside its scope.
        render::OuterTextScale outer(c);
        render::TextBlockDraw(*c.textBlock, h.chartType, h.layoutState, h.layoutFlag, *c.layout, *c.options);
    }
    if (h.errorCode != 0) return;
    h.chartState = render::kStateToDraw;
    Plot3dScatterDrawAxes(c);
    if (h.errorCode != 0) return;
    ScatterTypeBlockRec& b = Block(c);
    scatter::ScatterLegendDraw(b, nullptr, *c.layout, *c.legend, *c.options, h.chartType);
    if (h.errorCode != 0) return;
    render::AnnotationsDraw(c);
    if (h.errorCode != 0) return;
    render::LayoutDrawFrame(*c.options, *c.layout, h);
    if (h.errorCode != 0) return;
    h.chartState = render::kStateDrawn;
    c.options->innerFrameState = render::kStateDrawn;
    b.annotationTextState = render::kStateDrawn;
}

void Plot3dScatterDraw(ChartContextRec& c) {
    ScatterTypeBlockRec& b = Block(c);
    render::ChartExtraRec& e = *c.extra;
    e.abortStatus = 0;
    // The cursor skips and converts values by these copies, so they are set before any read.
    e.xScaleType = c.axes3d[0].scaletype;
    e.yScaleType = c.axes3d[1].scaletype;
    e.zScaleType = c.axes3d[2].scaletype;
    const DataBox d = DataBoxOf(c);
    float x0 = float(d.lo[0]), x1 = float(d.hi[0]), y0 = float(d.lo[1]), y1 = float(d.hi[1]);
    float z0 = float(d.lo[2]), z1 = float(d.hi[2]);
    render::LayoutSetFrameRectEx(&x0, &x1, &y0, &y1, &z0, &z1, *c.layout);
    if (!scatter::ScatterRecordsPresent(b)) return;
    int32_t first = 0, last = 0;
    Plot3dScatterGroupRange(b, &first, &last);
    const bool grouped = e.grouped != 0;
    // The spikes pass goes over the same points as the markers pass: the points read for the
    // markers are kept for it.
    const bool spikesToDraw = b.linesState == render::kStateToDraw && b.spikeMode != kSpikesNone;
    // Indexed by record number, so slot 0 stays empty when the range starts at 1. With either pass
    // not due the vector is empty and keptOf answers null.
    std::vector<Scatter3dGroupPoints> kept(spikesToDraw && b.pointsState == render::kStateToDraw ? last : 0);
    auto keptOf = [&kept](int32_t i) { return i < int32_t(kept.size()) ? &kept[size_t(i)] : nullptr; };
    if (b.pointsState == render::kStateToDraw) {
        // All records lose their segment, not just those in the range, so switching between merged
        // and separate groups leaves no old markers.
        for (int32_t i = 0; i < b.recordCount; ++i) render::SegDeleteByKey(&b.groups[i].markersKey);
        for (int32_t i = first; i < last; ++i) {
            ScatterSubgroupRec& g = b.groups[i];
            OpenPart(&g.markersKey, g.markerStyle);
            // Record 1 is category 0 with a control variable and triple 1 without. Record 0
            // becomes category -1, which the cursor reads as all categories, or else sets the
            // all-groups flag.
            Plot3dScatterGroupMarkers(c, g.markerStyle, g.markerSymbol, g.markerSize, grouped ? i - 1 : i, i == 0,
                                      keptOf(i));
            // Closed before the check, so an early return leaves no segment open.
            gfx::CloseSegment();
            if (Stop(c)) return;
        }
    }
    if (b.linesState == render::kStateToDraw) {
        // Deleted even when the spike mode is none, which is how spikes switched off disappear.
        for (int32_t i = 0; i < b.recordCount; ++i) render::SegDeleteByKey(&b.groups[i].spikesKey);
        for (int32_t i = first; b.spikeMode != kSpikesNone && i < last; ++i) {
            ScatterSubgroupRec& g = b.groups[i];
            OpenPart(&g.spikesKey, g.meanStyle);
            Plot3dScatterDrawSpikes(c, grouped ? i - 1 : i, i == 0, keptOf(i));
            gfx::CloseSegment();
            if (Scatter3dGroupPoints* done = keptOf(i)) *done = Scatter3dGroupPoints{};
            if (Stop(c)) return;
        }
    }
    if (b.labelsState == render::kStateToDraw) {
        render::SegDeleteByKey(&b.labelsKey);
        if (b.showLabels != 0) {
            render::SegCreateChild(&b.labelsKey);
            gfx::OpenSegmentByKey(b.labelsKey);
            render::TextApplyStyleDefaultFont(b.labelTextStyle);
            Plot3dScatterCaseLabels(c);
            gfx::CloseSegment();
            if (Stop(c)) return;
        }
    }
    Plot3dScatterDrawTexts(c);
    if (c.header->errorCode != 0) return;
    // An early return above skips this, so the parts that were due stay due for the next call.
    b.pointsState = b.labelsState = b.linesState = render::kStateDrawn;
    // 1 is not kScatter3dLogScale, so a later read through the cursor gives plain values until the
    // next drawing.
    e.xScaleType = e.yScaleType = e.zScaleType = 1;
}

}  // namespace charts::scatter
