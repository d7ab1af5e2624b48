// The label columns of a crowded pie: every label kept inside the plot and apart from its
// neighbours, by smaller texts down to a little above the legible floor and, where that is not
// enough, by leaving out small slices' names.
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/pie_builder_internal.h"
#include "charts/pie/pie_geometry_internal.h"
#include "charts/pie/pie_label_box_internal.h"
#include "charts/pie/pie_layout_internal.h"
#include "render/legible_size.h"

namespace charts::pie {

namespace {

// The labels shrink to this share of their legible floor at the least.
constexpr double kPackedNamesOverFloor = 1.4;
// The pie keeps at least this share of the plot's height as its diameter.
constexpr double kLeastDiameterShare = 0.5;
constexpr float kRowSlack = 0.5f;  // layout units of rounding a fit may take

bool RightColumn(int32_t angle) { return angle <= 180; }

float RowHeight(const PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t code) {
    render::TextStyleRec styles[3];
    PieCopyLabelStyles(b, styles);
    return PieLabelRowHeight(l, o, code, b, styles);
}

// The height a label would take beside its slice: the middle of the slice's arc.
float NaturalHeight(const PieTypeBlockRec& b, int32_t i, double r) {
    float x0 = 0, y0 = 0;
    PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
    return static_cast<float>(y0 + r * std::cos(PieAngleAt(b, i) * kRadiansPerDegree));
}

// The drawing positions of one column that keep their labels, from the top down.
std::vector<int32_t> ColumnOf(const PieTypeBlockRec& b, bool right, const std::vector<float>& natural) {
    std::vector<int32_t> column;
    for (int32_t i = 0; i < b.geometry.label_count; ++i)
        if (RightColumn(PieAngleAt(b, i)) == right && !PieLabelLeftOut(b, i)) column.push_back(i);
    std::stable_sort(column.begin(), column.end(), [&](int32_t p, int32_t q) { return natural[p] > natural[q]; });
    return column;
}

// Stacks the column's labels (from the top down) in rows of height F inside the plot, each as
// near the height of its slice as the rows allow: the heights that stay nearest their slices in
// the least-squares sense. Taking row k down by k rows turns "each row below the one above"
// into "no row higher than the one above", which pooling neighbours that break it solves.
void StackColumn(PieTypeBlockRec& b, const std::vector<int32_t>& column, const std::vector<float>& natural, float F,
                 const PlotLayoutRec& l) {
    const int32_t n = static_cast<int32_t>(column.size());
    if (n == 0) return;
    struct Pool {
        double sum;
        int32_t count;
        double Mean() const { return sum / count; }
    };
    std::vector<Pool> pools;
    for (int32_t k = 0; k < n; ++k) {
        pools.push_back({natural[column[k]] + static_cast<double>(k) * F, 1});
        while (pools.size() > 1 && pools[pools.size() - 2].Mean() < pools.back().Mean()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    // Every row inside the plot: the first ends at its top, the last stands on its bottom.
    const double highest = l.plotY1 - F, lowest = l.plotY0 + static_cast<double>(n - 1) * F;
    float* y = b.geometry.label_y;
    int32_t k = 0;
    for (const Pool& p : pools) {
        const double z = std::max(lowest, std::min(p.Mean(), highest));
        for (int32_t i = 0; i < p.count; ++i, ++k) y[column[k]] = static_cast<float>(z - static_cast<double>(k) * F);
    }
}

// The least size of a label group's texts: a share above the legible floor (measured at the
// style's own size), as a column packed with names reads poorly at the floor itself.
int32_t FloorOf(const render::TextStyleRec& style, const PlotLayoutRec& l, const ChartOptionsRec& o) {
    render::TextStyleRec own = style;
    own.fittedSize = 0;
    return static_cast<int32_t>(std::ceil(render::LegibleFloorSize(own, o, l) * kPackedNamesOverFloor));
}

// Lowers the fitted sizes of the shown groups by one point, to their least sizes (of group A and
// group C); false when both are there.
bool ShrinkTexts(PieTypeBlockRec& b, int32_t code, const int32_t (&floors)[2]) {
    bool lowered = false;
    for (int32_t g : {kGroupA, kGroupC}) {
        if (!PieCodeHasGroup(code, g)) continue;
        render::TextStyleRec& s = g == kGroupA ? b.label_a_style : b.label_c_style;
        const int32_t size = s.fittedSize > 0 ? s.fittedSize : s.textSize;
        const int32_t least = floors[g == kGroupA ? 0 : 1];
        if (size - 1 < std::max(least, 1)) continue;
        s.fittedSize = size - 1;
        lowered = true;
    }
    return lowered;
}

// Leaves out the name of the smallest slice of a column until the column holds `rows` labels.
bool LeaveOutSmallest(PieTypeBlockRec& b, std::vector<int32_t>& column, int32_t rows) {
    bool any = false;
    while (static_cast<int32_t>(column.size()) > std::max(rows, 0)) {
        auto smallest = std::min_element(column.begin(), column.end(),
                                         [&](int32_t p, int32_t q) { return PieShareAt(b, p) < PieShareAt(b, q); });
        b.geometry.label_y[*smallest] = kPieLabelLeftOut;
        column.erase(smallest);
        any = true;
    }
    return any;
}

}  // namespace

bool PieLabelLeftOut(const PieTypeBlockRec& b, int32_t i) {
    return b.geometry.label_y && i >= 0 && i < b.geometry.label_count && b.geometry.label_y[i] == kPieLabelLeftOut;
}

bool PieColumnsFit(const PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t code) {
    if (!b.geometry.label_y) return true;
    const float F = RowHeight(b, l, o, code);
    for (bool right : {true, false}) {
        std::vector<float> heights;
        for (int32_t i = 0; i < b.geometry.label_count; ++i)
            if (RightColumn(PieAngleAt(b, i)) == right && !PieLabelLeftOut(b, i)) heights.push_back(b.geometry.label_y[i]);
        std::sort(heights.begin(), heights.end());
        for (size_t k = 0; k < heights.size(); ++k) {
            if (heights[k] < l.plotY0 - kRowSlack || heights[k] + F > l.plotY1 + kRowSlack) return false;
            if (k > 0 && heights[k] - heights[k - 1] < F - kRowSlack) return false;
        }
    }
    return true;
}

void PieFitCrowdedColumns(PieTypeBlockRec& b, const PlotLayoutRec& l, const ChartOptionsRec& o, int32_t code,
                          double roomRadius, float centreY) {
    render::PieGeometryRec& g = b.geometry;
    const float available = l.plotY1 - l.plotY0;
    if (!g.label_y || !(available > 0)) return;
    // The pie takes back the room the columns' stacking gave away, up to half the plot's height.
    const double r = std::min(roomRadius, std::max(b.radius * (1 - b.label_shrink), available * kLeastDiameterShare / 2));
    b.radius = r;
    b.label_shrink = 0;
    g.centre_y = centreY;
    int32_t arcError = 0;
    PieComputeArcEnds(b, r, &arcError);
    std::vector<float> natural(static_cast<size_t>(g.label_count));
    for (int32_t i = 0; i < g.label_count; ++i) {
        natural[i] = NaturalHeight(b, i, r);
        g.label_y[i] = natural[i];
    }
    std::vector<int32_t> right = ColumnOf(b, true, natural), left = ColumnOf(b, false, natural);
    float F = RowHeight(b, l, o, code);
    auto rows = [&] { return F > 0 ? static_cast<int32_t>(std::floor((available + kRowSlack) / F)) : 0; };
    const auto crowded = [&] {
        return static_cast<int32_t>(std::max(right.size(), left.size())) > rows();
    };
    const int32_t floors[2] = {FloorOf(b.label_a_style, l, o), FloorOf(b.label_c_style, l, o)};
    while (crowded() && ShrinkTexts(b, code, floors)) F = RowHeight(b, l, o, code);
    const bool leftOut = LeaveOutSmallest(b, right, rows()) | LeaveOutSmallest(b, left, rows());
    if (leftOut) PieSetWarning(kPieWarningLabelsTooTall);
    StackColumn(b, right, natural, F, l);
    StackColumn(b, left, natural, F, l);
}

}  // namespace charts::pie
