// Fit lines with their bands, and the smooth curves of scatter subgroups.
#include <initializer_list>
#include <algorithm>
#include <vector>

#include "charts/scatter/scatter_draw_steps_internal.h"
#include "charts/scatter/scatter_fit_internal.h"
#include "charts/scatter/scatter_smooth_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/geometry_inserts.h"
#include "render/scatter_mapping.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "util/block_limit.h"
#include "util/hooks.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Turns a subgroup's points into the curves drawn over the plot. The fit path builds an even x
// grid, has ScatterPolyFit read the record walk and fill y and the band half-widths, then draws
// bands, the line and last the stored results. The smooth path first collects the points as
// floats, passes them to ScatterSmoothDispatch and draws the curve it returns. Both delete the
// record's old segments first and report through the header: noticeCode says why a curve is
// missing or incomplete, errorCode stops the drawing.
constexpr int32_t kGridPerResolution = 20;
constexpr int32_t kPointBytes = 12;
constexpr int32_t kMostPolyline = 2000;
constexpr int32_t kMostSmoothPoints = 7500;
constexpr int32_t kSmoothTooMany = 1016;
constexpr int32_t kSmoothTooFew = 1017;
constexpr int32_t kSmoothTooManyReport = 8097;

// The plot's edges count as inside; a NaN coordinate fails the comparisons and counts as outside.
bool InsidePlot(const PlotLayoutRec& l, float x, float y) {
    return x >= l.plotX0 && x <= l.plotX1 && y >= l.plotY0 && y <= l.plotY1;
}

// The runs of consecutive grid points inside the plot area as polylines of at least 3 points.
// Answers the number of polylines drawn, or -1 when the point buffer could not be had.
int32_t DrawInsideRuns(const double* x, const double* y, int32_t n, const PlotLayoutRec& l) {
    if (!util::FitsInBlock(n, kPointBytes)) return -1;
    std::vector<render::GeoPoint> run;
    run.reserve(static_cast<size_t>(n));
    int32_t drawn = 0;
    // Runs of one or two points are dropped without being counted, so a curve that barely touches
    // the plot can answer 0.
    auto flush = [&] {
        if (run.size() >= 3) {
            render::GeoInsertPolyline(static_cast<int32_t>(run.size()), run.data(), kLineDepth);
            ++drawn;
        }
        run.clear();
    };
    for (int32_t i = 0; i < n; ++i) {
        float px = 0, py = 0;
        render::ScatterDataToPlot(x[i], y[i], &px, &py, l);
        if (InsidePlot(l, px, py))
            run.push_back({px, py, 0});
        else
            flush();
    }
    // A run that reaches the end of the grid has met no outside point to close it.
    flush();
    return drawn;
}

// A straight fit line: from the first to the last grid point within both ranges, in two halves,
// in data units under the layout's data transform.
void DrawStraightFit(const double* x, const double* y, int32_t n, const AxisWindow& a, const PlotLayoutRec& l) {
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < n; ++i) {
        // The test is in data units against the axis ranges, so the line ends on a grid point, up
        // to one grid step short of where it would cross the edge.
        if (x[i] < a.x0 || x[i] > a.x1 || y[i] < a.y0 || y[i] > a.y1) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0 || last <= first) return;
    const double mx = (x[first] + x[last]) / 2, my = (y[first] + y[last]) / 2;
    render::GeoInsertLine(x[first], y[first], 0, mx, my, 0, kLineDepth);
    render::GeoInsertLine(mx, my, 0, x[last], y[last], 0, kLineDepth);
    // The end points were inserted unmapped, unlike those of DrawInsideRuns, so this line depends
    // on the data transform.
    render::LayoutSetDataTransform(l);
}

}  // namespace

int32_t ScatterDrawBandLine(const double* x, const double* fit, const double* half, int32_t n, int32_t side,
                            const PlotLayoutRec& layout, int32_t* errorCell) {
    std::vector<double> y(static_cast<size_t>(std::max(n, 0)));
    // Side 1 is the upper limit; any other value gives the lower one.
    for (int32_t i = 0; i < n; ++i) y[i] = side == 1 ? fit[i] + half[i] : fit[i] - half[i];
    const int32_t drawn = DrawInsideRuns(x, y.data(), n, layout);
    if (drawn < 0) {
        *errorCell = kChartErrorNoMemory;
        // A failed buffer also answers 0, so the caller has to look at the error cell as well as
        // the status.
        return 0;
    }
    return drawn == 0 ? kFitBandOutside : 0;
}

void ScatterStoreFitResults(const ScatterFitOutput& out, ScatterFitResultRec* results, int32_t* kinds, int32_t record,
                            int32_t degree, int32_t polyFit) {
    if (!results || !kinds) return;
    ScatterFitResultRec& r = results[record];
    r.degree = degree;
    std::copy(out.coef, out.coef + 4, r.coef);
    std::copy(out.stdErr, out.stdErr + 4, r.stdErr);
    r.residualStdErr = out.residualStdErr;
    r.rSquare = out.rSquare;
    r.significance = out.significance;
    // The kind is 1 only for degree 1 to 3 with polyFit 0 or 1; otherwise the numbers are stored
    // but the kind stays 0.
    kinds[record] = 0;
    if (degree >= 1 && degree <= 3 && (polyFit == 0 || polyFit == 1)) kinds[record] = 1;
}

void ScatterDrawFitLines(RecordDraw& d) {
    ScatterTypeBlockRec& b = d.block;
    ScatterSubgroupRec& g = d.record;
    // Deleted before the switch is tested, so that turning the fit line off also removes what was
    // drawn earlier.
    render::SegDeleteByKey(&g.fitKey);
    render::SegDeleteByKey(&g.bandsKey);
    if (b.fitLineOn == 0 || !b.fitOptions) return;
    ScatterFitOptionsRec& o = *b.fitOptions;
    const AxisWindow& a = d.axes;
    // Multiplied in 64 bits so that a large resolution cannot overflow before the size test.
    const int64_t n64 = static_cast<int64_t>(kGridPerResolution) * b.curveResolution;
    if (!util::FitsInBlock(n64, 8)) {
        d.header.errorCode = kChartErrorNoMemory;
        return;
    }
    const int32_t n = static_cast<int32_t>(std::max<int64_t>(n64, 0));
    std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n)), half(static_cast<size_t>(n));
    // The last point is set to x1 itself, which avoids rounding and, for n = 1, a division by
    // zero. The spacing must match the grid inside ScatterPolyFit, since y[i] is evaluated there
    // without seeing x.
    for (int32_t i = 0; i < n; ++i) x[i] = i == n - 1 ? a.x1 : i * (a.x1 - a.x0) / (n - 1) + a.x0;
    ScatterFitOutput out{};
    // Each fit reads the walk to its end, so the walk is begun anew every time. False means no
    // walk or an aborted draw; a fit that fails with a status still answers true, and callers must
    // test out.status.
    auto fit = [&](double* band) {
        if (!ScatterBeginRecordWalk(d, false)) return false;
        ScatterPolyFit(b, y.data(), band, n, o, a.x0, a.x1, out, d.extra);
        if (out.status != 0) d.header.noticeCode = out.status;
        return d.extra.abortDraw != 2;
    };
    // The index comes from the record's place in the array, so d.record must be an element of
    // b.groups, not a copy.
    const int32_t record = static_cast<int32_t>(&g - b.groups);
    // Without bands a single fit is enough. Two points of weight 1 and a straight line leave 2 - 2
    // = 0 degrees of freedom, so the status is 1008 and no line is drawn.
    if (o.bandsShown == 0) {
        if (!fit(nullptr) || out.status != 0) return;
    } else {
        render::SegCreateChild(&g.bandsKey);
        gfx::SegmentScope open(g.bandsKey);
        for (int32_t kind : {1, 2}) {
            if (!(o.bandsShown == kind || o.bandsShown == 3)) continue;
            // ScatterPolyFit reads the kind from the options; kind 2 adds 1 to the variance factor
            // and so gives the wider band. The curve in y is the same for both kinds, and the fit
            // line below reuses it.
            o.bandKind = kind;
            if (!fit(half.data())) return;
            if (out.status != 0) break;
            if (b.bandsOn == 0) continue;
            if (g.fitStyle) render::StyleApply(*g.fitStyle);
            for (int32_t side : {1, 2}) {
                const int32_t status = ScatterDrawBandLine(x.data(), y.data(), half.data(), n, side, d.layout,
                                                           &d.header.errorCode);
                // A band outside the plot only leaves a notice; out.status is untouched, so the
                // other limits and the fit line are still drawn.
                if (status != 0) d.header.noticeCode = status;
                if (d.header.errorCode != 0) return;
            }
        }
    }
    if (out.status != 0) return;
    render::SegCreateChild(&g.fitKey);
    {
        gfx::SegmentScope open(g.fitKey);
        if (g.fitStyle) render::StyleApply(*g.fitStyle);
        // Clamped as in ScatterPolyFit, so a stored degree of 0 is both fitted and drawn as a
        // straight line.
        if (std::clamp(o.degree, 1, 3) == 1)
            DrawStraightFit(x.data(), y.data(), n, a, d.layout);
        else if (DrawInsideRuns(x.data(), y.data(), n, d.layout) < 0)
            d.header.errorCode = kChartErrorNoMemory;
    }
    ScatterStoreFitResults(out, b.fitResults, b.fitKinds, record, std::clamp(o.degree, 1, 3), o.polyFit);
}

void ScatterDrawSmoothCurve(RecordDraw& d, int32_t kind) {
    ScatterTypeBlockRec& b = d.block;
    ScatterSubgroupRec& g = d.record;
    d.header.noticeCode = 0;
    // Kind 2 has its own segment and style and leaves the fit alone; the other kinds take the fit
    // line's place, so its bands go too.
    if (kind == 2) {
        render::SegDeleteByKey(&g.lineKey);
    } else {
        render::SegDeleteByKey(&g.bandsKey);
        render::SegDeleteByKey(&g.fitKey);
    }
    // The capacity, formed in 64 bits.
    int64_t capacity = b.caseCount;
    // A walk over the whole of unsplit groups can give each case once per group: 3000 cases in 3
    // groups make 9000, above 7500, and are refused before any point is read.
    if (d.walk.whole && b.groupsSplit == 0) capacity *= b.groupCount;
    if (capacity > kMostSmoothPoints) {
        util::ChartReportError(kSmoothTooManyReport);
        d.header.noticeCode = kSmoothTooMany;
        return;
    }
    const int32_t cap = static_cast<int32_t>(std::max<int64_t>(capacity, 0));
    std::vector<float> w, x, y;
    w.reserve(cap), x.reserve(cap), y.reserve(cap);
    if (!ScatterBeginRecordWalk(d, false)) return;
    while (static_cast<int32_t>(x.size()) < cap) {
        double px = 0, py = 0;
        int32_t end = 0;
        if (ScatterPointNext(&px, &py, &end, d.extra) != 0 || end != 0 || d.extra.abortDraw == 2) break;
        const double weight = model::DataCaseWeight(b.weightMode);
        // Written as a negation so that a NaN weight is skipped too; skipped points do not use up
        // the capacity.
        if (!(weight > 0)) continue;
        w.push_back(static_cast<float>(weight));
        x.push_back(static_cast<float>(px));
        y.push_back(static_cast<float>(py));
    }
    const int32_t kept = static_cast<int32_t>(x.size());
    // Counted after the weights are applied: kind 2 needs two points, kind 5 five, the others one.
    if (kept == 0 || (kind == 2 && kept < 2) || (kind == 5 && kept < 5)) {
        d.header.noticeCode = kSmoothTooFew;
        return;
    }
    float* cx = nullptr;
    float* cy = nullptr;
    int32_t count = 0, error = 0;
    ScatterSmoothDispatch(x.data(), y.data(), w.data(), kept, b.fitOptions, kind, b.curveResolution, &cx, &cy, &count,
                          &error, d.header);
    if (error != 0 || !cx || !cy) {
        // Whatever error the smoother set is reported as lack of memory, without a notice; if it
        // set none, its notice stays.
        if (d.header.errorCode != 0) {
            d.header.errorCode = kChartErrorNoMemory;
            d.header.noticeCode = 0;
        }
        // The curve buffers are this function's to release, on failure as well as after drawing,
        // since one may exist without the other.
        util::MemFree(cx);
        util::MemFree(cy);
        return;
    }
    int32_t* key = kind == 2 ? &g.lineKey : &g.fitKey;
    const StyleItemRec* style = kind == 2 ? g.lineStyle : g.fitStyle;
    render::SegCreateChild(key);
    {
        gfx::SegmentScope open(*key);
        if (style) render::StyleApply(*style);
        ScatterDrawCurvePoints(cx, cy, count, d.layout);
    }
    util::MemFree(cx);
    util::MemFree(cy);
}

void ScatterDrawCurvePoints(const float* x, const float* y, int32_t count, const PlotLayoutRec& l) {
    std::vector<render::GeoPoint> points(static_cast<size_t>(std::max(count, 0)));
    // Points outside the plot are kept here, unlike in DrawInsideRuns, so the curve is not broken
    // at the edges.
    for (int32_t i = 0; i < count; ++i) {
        float px = 0, py = 0;
        render::ScatterDataToPlot(x[i], y[i], &px, &py, l);
        points[i] = {px, py, 0};
    }
    // Pieces of at most 2000 points, each starting at the last point of the one before.
    int32_t start = 0, remaining = count;
    // With 4500 points the pieces are 0 to 1999, 1999 to 3998 and 3998 to 4499. With exactly 2000,
    // one point remains after the first piece and the loop ends.
    while (remaining >= 2) {
        const int32_t piece = std::min(remaining, kMostPolyline);
        render::GeoInsertPolyline(piece, points.data() + start, kLineDepth);
        start += kMostPolyline - 1;
        remaining -= kMostPolyline - 1;
    }
}

}  // namespace charts::scatter
