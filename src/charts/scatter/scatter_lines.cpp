// The lines through a scatter subgroup's points, and the interpolation-line step of a record.
#include "charts/scatter/scatter_lines_internal.h"

#include <initializer_list>
#include <algorithm>
#include <vector>

#include "charts/scatter/scatter_draw_steps_internal.h"
#include "charts/scatter/scatter_walk_internal.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/scatter_mapping.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

// Turns the points of one subgroup into lines: straight pieces, steps, or a smooth curve through
// the points. ScatterDrawInterpolationLine opens a fresh segment and positions the walk,
// ScatterInterpolateLine picks the form from the type number, and the form reads the whole walk
// into a vector before it draws. The walk state in ChartExtraRec is shared by these steps, so it
// has to be positioned before a form is called. Points stay in data coordinates until a single
// piece is mapped to the plot.
constexpr int32_t kMostInserted = 1000;

struct DataPoint {
    double x, y;
};

// Every point of the positioned walk, in data order, until its end or a failure.
std::vector<DataPoint> ReadWalk(ChartExtraRec& e) {
    std::vector<DataPoint> points;
    for (;;) {
        double x = 0, y = 0;
        int32_t end = 0;
        // An error, the end flag and an abort stop the read alike: the points gathered so far are
        // returned, and the caller cannot tell which it was. Testing before the push keeps the
        // values of the ending call out of the result.
        if (ScatterPointNext(&x, &y, &end, e) != 0 || end != 0 || e.abortDraw == 2) return points;
        points.push_back({x, y});
    }
}

// A line between two data points, mapped to the plot.
void Piece(const PlotLayoutRec& l, double x0, double y0, double x1, double y1, int32_t handles) {
    float px0 = 0, py0 = 0, px1 = 0, py1 = 0;
    render::ScatterDataToPlot(x0, y0, &px0, &py0, l);
    render::ScatterDataToPlot(x1, y1, &px1, &py1, l);
    render::GeoInsertLineOptHandles(px0, py0, 0, px1, py1, 0, kLineDepth, handles);
}

// The Newton forward-difference polynomial through the window's points, in x and y separately,
// against the point index s (0 at the window's first point).
class WindowPolynomial {
public:
    // Needs 2 to 6 points, since the factor table and the coefficient arrays hold six entries.
    WindowPolynomial(const DataPoint* p, int32_t count) : order_(count - 1) {
        // Entry m is 1/m, so after m rounds a difference has been divided by m!, and evaluation
        // needs no division.
        static constexpr double kFactor[] = {1.0, 1.0, 0.5, 1.0 / 3.0, 0.25, 0.2};
        std::vector<double> x(count), y(count);
        for (int32_t i = 0; i < count; ++i) x[i] = p[i].x, y[i] = p[i].y;
        dx_[0] = x[0], dy_[0] = y[0];
        for (int32_t m = 1; m <= order_; ++m) {
            // Works in place: i must rise, because x[i + 1] has to hold the previous round's
            // difference when x[i] is replaced. The values 0, 1, 4 become 1, 3 and then (3 - 1) *
            // 0.5 = 1, giving the coefficients 0, 1, 1.
            for (int32_t i = 0; i + m < count + 0 && i < count - m; ++i) {
                x[i] = (x[i + 1] - x[i]) * kFactor[m];
                y[i] = (y[i + 1] - y[i]) * kFactor[m];
            }
            dx_[m] = x[0], dy_[m] = y[0];
        }
    }
    // Nested evaluation from the highest coefficient down. With coefficients 0, 1, 1 and s = 1.5
    // the loop gives 1 + 0.5 * 1 = 1.5, and the result is 0 + 1.5 * 1.5 = 2.25.
    DataPoint At(double s) const {
        double vx = dx_[order_], vy = dy_[order_];
        for (int32_t m = order_ - 1; m >= 1; --m) {
            vx = dx_[m] + (s - m) * vx;
            vy = dy_[m] + (s - m) * vy;
        }
        return {dx_[0] + s * vx, dy_[0] + s * vy};
    }

private:
    int32_t order_;
    double dx_[6] = {}, dy_[6] = {};
};

// The curve forms: windows of order + 1 points; an interval is drawn in k + 1 pieces.
void CurveForm(int32_t order, int32_t k, const PlotLayoutRec& l, ChartExtraRec& e) {
    const std::vector<DataPoint> p = ReadWalk(e);
    const int32_t n = static_cast<int32_t>(p.size());
    if (n < 2) return;
    // The resolution comes from the chart: at most 1000 points inserted in an interval.
    k = std::clamp(k, 0, kMostInserted);
    const int32_t last = n - 1;
    // Interval t of the window starting at point w, from point w + t to w + t + 1.
    auto interval = [&](const WindowPolynomial& poly, int32_t w, int32_t t) {
        // Each interval starts at the stored data point, not at an evaluated one, so neighbouring
        // intervals drawn from different windows meet exactly.
        DataPoint from = p[w + t];
        for (int32_t j = 1; j <= k; ++j) {
            // With k = 3 the inserted points lie at t + 0.25, t + 0.5 and t + 0.75; with k = 0 the
            // interval is one straight piece.
            const DataPoint to = poly.At(t + static_cast<double>(j) / (k + 1));
            Piece(l, from.x, from.y, to.x, to.y, 0);
            from = to;
        }
        const int32_t endIndex = w + t + 1;
        const DataPoint& to = p[endIndex];
        // The closing piece runs to the data point itself. The handles argument is 1 only for the
        // pieces that end at the second and at the last point.
        Piece(l, from.x, from.y, to.x, to.y, endIndex == 1 || endIndex == last ? 1 : 0);
    };
    if (n == 2) {
        Piece(l, p[0].x, p[0].y, p[1].x, p[1].y, 1);
        return;
    }
    // Too few points to slide a window: one polynomial of lower order through all of them draws
    // every interval.
    if (n <= order + 1) {
        const WindowPolynomial poly(p.data(), n);
        for (int32_t t = 0; t < n - 1; ++t) interval(poly, 0, t);
        return;
    }
    // The interval in the middle of a window, with as many window points before it as after: 1 for
    // order 3, 2 for order 5.
    const int32_t mid = (order - 1) / 2;
    const int32_t lastWindow = n - order - 1;
    // Each window draws its middle interval; the first adds those before it and the last those
    // after it, so every interval is drawn once. For order 3 and six points, window 0 draws
    // intervals 0 and 1, window 1 draws 2, and window 2 draws 3 and 4.
    for (int32_t w = 0; w <= lastWindow; ++w) {
        const WindowPolynomial poly(p.data() + w, order + 1);
        if (w == 0)
            for (int32_t t = 0; t < mid; ++t) interval(poly, w, t);
        interval(poly, w, mid);
        if (w == lastWindow)
            for (int32_t t = mid + 1; t < order; ++t) interval(poly, w, t);
    }
}

}  // namespace

void ScatterStraightLine(const PlotLayoutRec& l, ChartExtraRec& e) {
    const std::vector<DataPoint> p = ReadWalk(e);
    for (size_t i = 1; i < p.size(); ++i) {
        float px0 = 0, py0 = 0, px1 = 0, py1 = 0;
        render::ScatterDataToPlot(p[i - 1].x, p[i - 1].y, &px0, &py0, l);
        render::ScatterDataToPlot(p[i].x, p[i].y, &px1, &py1, l);
        render::GeoInsertLine(px0, py0, 0, px1, py1, 0, kLineDepth);
    }
}

// Mode 1 keeps a point's y until the next x, mode 2 changes level halfway between two x values,
// and mode 3 takes the next y already at the current x. Without risers only the horizontal parts
// are drawn; another mode draws nothing.
void ScatterStepLine(int32_t mode, int32_t risers, const PlotLayoutRec& l, ChartExtraRec& e) {
    const std::vector<DataPoint> p = ReadWalk(e);
    const size_t n = p.size();
    if (n < 2) return;
    auto line = [&l](double x0, double y0, double x1, double y1) { Piece(l, x0, y0, x1, y1, 1); };
    if (mode == 1) {
        for (size_t i = 0; i + 1 < n; ++i) {
            line(p[i].x, p[i].y, p[i + 1].x, p[i].y);
            if (risers) line(p[i + 1].x, p[i].y, p[i + 1].x, p[i + 1].y);
        }
    } else if (mode == 2) {
        // Start of the current level; it moves to each midpoint. For (0, 1) and (4, 3), h is 2:
        // the level 1 runs from 0 to 2, the riser stands at 2, and the level 3 runs from 2 to 4.
        double sx = p[0].x;
        for (size_t i = 0; i + 1 < n; ++i) {
            const double h = (p[i + 1].x - p[i].x) * 0.5;
            line(sx, p[i].y, p[i].x + h, p[i].y);
            if (risers) line(p[i].x + h, p[i].y, p[i].x + h, p[i + 1].y);
            sx = p[i + 1].x - h;
        }
        line(sx, p[n - 1].y, p[n - 1].x, p[n - 1].y);
    } else if (mode == 3) {
        // A piece without length marks the first point, because the first level of this mode
        // already lies at the second point's y.
        line(p[0].x, p[0].y, p[0].x, p[0].y);
        for (size_t i = 0; i + 1 < n; ++i) {
            if (risers) line(p[i].x, p[i].y, p[i].x, p[i + 1].y);
            // The last level is left to the line after the loop, so it is not drawn twice.
            if (i + 2 < n) line(p[i].x, p[i + 1].y, p[i + 1].x, p[i + 1].y);
        }
        line(p[n - 2].x, p[n - 1].y, p[n - 1].x, p[n - 1].y);
    }
}

void ScatterCurveFitType3(int32_t k, const PlotLayoutRec& l, ChartExtraRec& e) { CurveForm(3, k, l, e); }
void ScatterCurveFitType4(int32_t k, const PlotLayoutRec& l, ChartExtraRec& e) { CurveForm(5, k, l, e); }

void ScatterInterpolateLine(ScatterTypeBlockRec& /*block*/, ScatterSubgroupRec& record, int32_t type, int32_t k,
                            const PlotLayoutRec& l, ChartExtraRec& e) {
    // The step forms by type: mode and risers.
    struct StepForm {
        int32_t type, mode, risers;
    };
    // Types 12, 7 and 13 are modes 1, 2 and 3 with risers; 10, 9 and 11 are the same modes
    // without.
    static constexpr StepForm kSteps[] = {{7, 2, 1}, {9, 2, 0}, {10, 1, 0}, {11, 3, 0}, {12, 1, 1}, {13, 3, 1}};
    switch (type) {
        case 3: ScatterCurveFitType3(k, l, e); return;
        case 4: ScatterCurveFitType4(k, l, e); return;
        case 6: ScatterStraightLine(l, e); return;
        default: break;
    }
    // A type found in neither place draws nothing. Only a match writes the step fields of the
    // record; the other types leave their earlier values.
    for (const StepForm& s : kSteps) {
        if (s.type != type) continue;
        record.stepMode = s.mode;
        record.stepRisers = s.risers;
        ScatterStepLine(s.mode, s.risers, l, e);
        return;
    }
}

void ScatterDrawInterpolationLine(RecordDraw& d) {
    ScatterSubgroupRec& g = d.record;
    if (g.lineState != render::kStateToDraw) return;
    // The old segment goes first, so a change to kNoLine also removes the line drawn before.
    render::SegDeleteByKey(&g.lineKey);
    if (g.interpolation != kNoLine) {
        render::SegCreateChild(&g.lineKey);
        gfx::SegmentScope open(g.lineKey);
        // The walk must be positioned here, since every form reads on from where it stands.
        if (ScatterBeginRecordWalk(d, false)) {
            if (g.lineStyle) render::StyleApply(*g.lineStyle);
            ScatterInterpolateLine(d.block, g, g.interpolation, d.block.curveResolution, d.layout,
                                   d.extra);
        }
    }
    // Set even when there was no line type or the walk did not begin, so the next call returns at
    // once until the state is reset to kStateToDraw.
    g.lineState = render::kStateDrawn;
}

}  // namespace charts::scatter
