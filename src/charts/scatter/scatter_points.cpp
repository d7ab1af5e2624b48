// Markers and sunflowers of a scatter subgroup.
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
#include "util/block_limit.h"
#include "util/hooks.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Draws the points of one scatter record, either as a marker for each point or, binned into a
// square grid, as sunflowers whose petals show how much case weight a cell holds. Both ways start
// the point walk with ScatterBeginRecordWalk and then pull points with ScatterPointNext. Markers
// go straight from the walk into the segment, while sunflowers first fill a heap grid, turn its
// weight sums into petal counts and only then draw. The output of both hangs on the record's
// markersKey, and failures reach the caller through abortDraw or the header's errorCode.
constexpr int32_t kMarkerHandles = 10;
constexpr int32_t kFineGrid = 15;
constexpr int32_t kCoarseGrid = 8;
constexpr int32_t kMostGrid = 45;      // 45 x 45 cells of 32 bytes fit a block
constexpr int32_t kCellBytes = 32;
constexpr int32_t kMostPetals = 40;
constexpr double kPetalLength = 200;  // plot units
constexpr double kQuarterTurn = 1.570795;
constexpr double kFullTurn = 6.28318;
constexpr int32_t kFlowerHandles = 10;

// One cell of the sunflower grid; cell index = column x k + row.
struct SunflowerCellRec {
    int32_t petals;  // 0 empty; 1 a marker without petals; p >= 2 a flower of p - 1 petals
    float x0, x1, y0, y1;
    // Weighted coordinate sums; sumWX / sumW is the centre of gravity. Weight 1 at x = 2 and
    // weight 3 at x = 6 give 20 / 4 = 5.
    float sumWX, sumWY, sumW;
};

// The frame itself counts as inside, and a coordinate that is not a number fails the comparisons
// and counts as outside.
bool Inside(const PlotLayoutRec& l, float x, float y) {
    return x >= l.plotX0 && x <= l.plotX1 && y >= l.plotY0 && y <= l.plotY1;
}

}  // namespace

AxisWindow ScatterAxisWindow(const ScaleAxisRec& xAxis, const HorizAxisRec& yAxis, const ChartExtraRec& e) {
    AxisWindow w{xAxis.smin, xAxis.smax, yAxis.smin, yAxis.smax};
    // Scale type 2 is logarithmic, so limits of 1 and 1000 become 0 and 3. Each axis is converted
    // by itself, and the limits of such an axis must be above 0 for log10 to give a finite value.
    if (e.xScaleType == 2) {
        w.x0 = std::log10(w.x0);
        w.x1 = std::log10(w.x1);
    }
    if (e.yScaleType == 2) {
        w.y0 = std::log10(w.y0);
        w.y1 = std::log10(w.y1);
    }
    return w;
}

bool ScatterBeginRecordWalk(RecordDraw& d, bool abortOnFailure) {
    int32_t failed = 0;
    ScatterPointIterBegin(&d.walk.group, &d.walk.whole, &failed, d.extra, d.header);
    if (failed == 0) return true;
    util::ChartReportError(failed);
    // Value 2 is the one ScatterInsertMarkers tests, so a failed start also ends a marker loop on
    // the same extra record.
    if (abortOnFailure) d.extra.abortDraw = 2;
    return false;
}

// Markers of every point of the walk inside the plot area; the first ten carry handles.
void ScatterInsertMarkers(const PlotLayoutRec& l, ChartExtraRec& e, int32_t symbol, int32_t size,
                          const StyleItemRec& style) {
    render::StyleSetMarkers(symbol, size, static_cast<int16_t>(style.color));
    int32_t inserted = 0;
    const render::ScatterPlotMap map(l);
    for (;;) {
        double x = 0, y = 0;
        int32_t end = 0;
        // A failure ends the loop like the normal end does, and the markers inserted so far stay
        // in the segment.
        if (ScatterPointNext(&x, &y, &end, e) != 0 || end != 0 || e.abortDraw == 2) return;
        float px = 0, py = 0;
        map.Map(x, y, &px, &py);
        // Skipped points do not count, so the handles go to the first ten markers that are really
        // drawn.
        if (!Inside(l, px, py)) continue;
        render::GeoInsertMarker(px, py, 0, inserted < kMarkerHandles ? 1 : 0);
        ++inserted;
    }
}

void ScatterDrawMarkers(RecordDraw& d) {
    ScatterSubgroupRec& g = d.record;
    // The old segment goes before the walk starts, so a walk that fails leaves the record without
    // markers instead of with outdated ones.
    render::SegDeleteByKey(&g.markersKey);
    if (!ScatterBeginRecordWalk(d, true)) return;
    render::SegCreateChild(&g.markersKey);
    gfx::SegmentScope open(g.markersKey);
    const StyleItemRec style = g.markerStyle ? *g.markerStyle : StyleItemRec{1, 0, 0, 0, 1};
    ScatterInsertMarkers(d.layout, d.extra, g.markerSymbol, g.markerSize, style);
}

// Bins the walk's points into the k x k grid; answers 0, 1 for no grid, or the walk's failure.
int32_t ScatterBinSunflowers(RecordDraw& d, int32_t k, SunflowerCellRec** grid, double* width, double* height) {
    ScatterTypeBlockRec& b = d.block;
    *grid = nullptr;
    // Every return other than 0 leaves *grid null, so the caller has a grid to free only on 0.
    if (!ScatterBeginRecordWalk(d, true)) return 2;
    // The range test on k comes before the product is judged: 45 x 45 x 32 is 64800 bytes, while
    // 46 x 46 x 32 would be 67712.
    if (k < 1 || k > kMostGrid || !util::FitsInBlock(static_cast<int64_t>(k) * k, kCellBytes)) return 1;
    const size_t cells = static_cast<size_t>(k) * static_cast<size_t>(k);
    auto* g = static_cast<SunflowerCellRec*>(util::MemAlloc(cells * sizeof(SunflowerCellRec)));
    if (!g) return 1;
    const AxisWindow& a = d.axes;
    *width = (a.x1 - a.x0) / k;
    *height = (a.y1 - a.y0) / k;
    for (int32_t i = 0; i < k; ++i) {
        for (int32_t j = 0; j < k; ++j) {
            SunflowerCellRec& c = g[i * k + j];
            c = SunflowerCellRec{};
            c.x0 = static_cast<float>(a.x0 + i * *width);
            c.x1 = static_cast<float>(c.x0 + *width);
            c.y0 = static_cast<float>(a.y0 + j * *height);
            c.y1 = static_cast<float>(c.y0 + *height);
        }
    }
    // The cell of a coordinate: column or row, capped at k - 1; a range of no width is cell 0.
    auto cellOf = [k](double v, double lo, double size) {
        if (!(size > 0)) return 0;
        // With 15 cells over 0..30 the size is 2: 7 falls into cell 3, and the upper limit 30
        // gives 15 and is capped to 14. The comparisons come before the cast, so a huge quotient
        // never reaches the integer conversion.
        const double f = std::floor((v - lo) / size);
        return f >= k - 1 ? k - 1 : (f > 0 ? static_cast<int32_t>(f) : 0);
    };
    for (;;) {
        double x = 0, y = 0;
        int32_t end = 0;
        const int32_t failed = ScatterPointNext(&x, &y, &end, d.extra);
        if (failed != 0) {
            // The grid still belongs to this function until *grid is set, so each early return has
            // to release it.
            util::MemFree(g);
            return failed;
        }
        if (end != 0) break;
        if (d.header.errorCode != 0) {
            util::MemFree(g);
            return 1;
        }
        // The call names no case, so it must stay in the same turn as the ScatterPointNext that
        // delivered the point.
        const double w = model::DataCaseWeight(b.weightMode);
        if (w < 0) continue;
        // Points outside the axis window are dropped here; otherwise cellOf would press them into
        // the border cells and swell their flowers.
        if (x < a.x0 || x > a.x1 || y < a.y0 || y > a.y1) continue;
        SunflowerCellRec& c = g[cellOf(x, a.x0, *width) * k + cellOf(y, a.y0, *height)];
        c.sumW += static_cast<float>(w);
        c.sumWX += static_cast<float>(w * x);
        c.sumWY += static_cast<float>(w * y);
    }
    // Only mode 0 works out the points per petal from the data; in other modes the value already
    // in the block is used.
    if (b.petalMode == 0) {
        float most = 0, least = 0;
        bool any = false;
        for (size_t i = 0; i < cells; ++i) {
            // Empty cells must not count, or the smallest sum would be 0 in nearly every grid.
            if (!(g[i].sumW > 0)) continue;
            most = any ? std::max(most, g[i].sumW) : g[i].sumW;
            least = any ? std::min(least, g[i].sumW) : g[i].sumW;
            any = true;
        }
        // With a threshold of 20, a fullest cell of 42 and a sparsest of 3, a petal stands for 3
        // points: the fullest cell gets 14 petals and the sparsest a lone marker.
        if (any && most > b.petalThreshold) b.petalsScaled = 1;
        // Fractional case weights can make the smallest count round to 0: a petal stands for at
        // least one point.
        b.pointsPerPetal = b.petalsScaled == 1 ? std::max(1.0f, std::trunc(least + 0.5f)) : 1.0f;
    }
    // Also a points-per-petal set to 0 or less stands for one point.
    const double perPetal = b.pointsPerPetal >= 1.0f ? b.pointsPerPetal : 1.0;
    for (size_t i = 0; i < cells; ++i) {
        // The stored number is the rounded petal count plus one: r = 2.4 gives 3, a flower of 2
        // petals, and r = 1.5 also gives 3. The cap of 40 means at most 39 petals and is applied
        // before the cast.
        const double r = g[i].sumW / perPetal;
        if (!(r > 0)) g[i].petals = 0;
        else if (r < 1.5) g[i].petals = 1;
        else g[i].petals = static_cast<int32_t>(std::min(r + 1.5, static_cast<double>(kMostPetals)));
    }
    *grid = g;
    return 0;
}

// The flowers of a filled grid.
void ScatterDrawSunflowerPetals(const SunflowerCellRec* grid, int32_t k, const PlotLayoutRec& l, int32_t placement) {
    int32_t flowers = 0;
    for (int32_t i = 0; i < k * k; ++i) {
        const SunflowerCellRec& c = grid[i];
        if (c.petals <= 0) continue;
        double cx = (c.x0 + c.x1) / 2.0, cy = (c.y0 + c.y1) / 2.0;
        // Placement 1 keeps the middle of the cell; other values move the flower to the weighted
        // mean of its points.
        if (placement != 1 && c.sumW > 0) {
            cx = c.sumWX / c.sumW;
            cy = c.sumWY / c.sumW;
        }
        float px = 0, py = 0;
        render::ScatterDataToPlot(cx, cy, &px, &py, l);
        render::GeoInsertMarker(px, py, 0, flowers == 0 ? 1 : 0);
        if (c.petals <= 1) continue;
        const int32_t p = std::min(c.petals, kMostPetals);
        const int32_t n = p - 1;
        for (int32_t j = 0; j < n; ++j) {
            // The first petal points along the positive y direction and the n petals share the
            // full turn evenly.
            const double angle = kQuarterTurn + j * kFullTurn / n;
            const double ex = px + kPetalLength * std::cos(angle), ey = py + kPetalLength * std::sin(angle);
            // Handles go on the first petal and on one about opposite: p = 5 has 4 petals, and j =
            // 0 and j = 2 carry them. A single petal has p = 2, so only j = 0 applies.
            const int32_t handles = flowers < kFlowerHandles && (j == 0 || j == p / 2) ? 1 : 0;
            render::GeoInsertLineOptHandles(ex, ey, 0, px, py, 0, kPetalDepth, handles);
        }
        // Counted only after petals were drawn, so lone markers do not use up the ten flowers that
        // get handles.
        ++flowers;
    }
}

void ScatterDrawSunflowers(RecordDraw& d) {
    ScatterTypeBlockRec& b = d.block;
    ScatterSubgroupRec& g = d.record;
    int32_t k = b.sunflowerMode == 2 ? kCoarseGrid : kFineGrid;
    // A grid size set in the block wins over the mode; its range is checked in
    // ScatterBinSunflowers.
    if (b.sunflowerGrid != 0) k = b.sunflowerGrid;
    SunflowerCellRec* grid = nullptr;
    double width = 0, height = 0;
    const int32_t status = ScatterBinSunflowers(d, k, &grid, &width, &height);
    if (status != 0) {
        d.header.errorCode = status;
        return;
    }
    render::SegCreateChild(&g.markersKey);
    {
        // The inner block closes the segment before the grid is freed.
        gfx::SegmentScope open(g.markersKey);
        const StyleItemRec style = g.markerStyle ? *g.markerStyle : StyleItemRec{1, 0, 0, 0, 1};
        render::StyleApply(style);
        render::StyleSetMarkers(1, kDefaultMarkerSize, static_cast<int16_t>(style.color));
        ScatterDrawSunflowerPetals(grid, k, d.layout, b.petalPlacement);
    }
    util::MemFree(grid);
}

}  // namespace charts::scatter
