// The label columns of a crowded pie: every label kept inside the plot and apart from its
// neighbours, by smaller texts and, where that is not enough, by leaving out small slices' names.
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/pie/pie_builder.h"
#include "charts/pie/pie_geometry.h"
#include "charts/pie/pie_label_box.h"
#include "charts/pie/pie_layout.h"

namespace charts::pie {

namespace {

// The label texts shrink to no less than this share of their sizes.
constexpr double kLeastTextShare = 2.0 / 3.0;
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

// Stacks the column's labels as near their slices as rows of height F allow, inside the plot.
void StackColumn(PieTypeBlockRec& b, const std::vector<int32_t>& column, const std::vector<float>& natural, float F,
                 const PlotLayoutRec& l) {
    const int32_t n = static_cast<int32_t>(column.size());
    if (n == 0) return;
    float* y = b.geometry.label_y;
    float above = l.plotY1;  // the first row ends at the plot's top
    for (int32_t k = 0; k < n; ++k) {
        y[column[k]] = std::min(natural[column[k]], above - F);
        above = y[column[k]];
    }
    float below = l.plotY0 - F;
    for (int32_t k = n - 1; k >= 0; --k) {
        y[column[k]] = std::max(y[column[k]], below + F);
        below = y[column[k]];
    }
}

// Lowers the fitted sizes of the shown groups by one point; false when both are at their least.
bool ShrinkTexts(PieTypeBlockRec& b, int32_t code) {
    bool lowered = false;
    for (int32_t g : {kGroupA, kGroupC}) {
        if (!PieCodeHasGroup(code, g)) continue;
        render::TextStyleRec& s = g == kGroupA ? b.label_a_style : b.label_c_style;
        const int32_t size = s.fittedSize > 0 ? s.fittedSize : s.textSize;
        const int32_t least = static_cast<int32_t>(std::ceil(s.textSize * kLeastTextShare));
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
    while (crowded() && ShrinkTexts(b, code)) F = RowHeight(b, l, o, code);
    const bool leftOut = LeaveOutSmallest(b, right, rows()) | LeaveOutSmallest(b, left, rows());
    if (leftOut) PieSetWarning(kPieWarningLabelsTooTall);
    StackColumn(b, right, natural, F, l);
    StackColumn(b, left, natural, F, l);
}

}  // namespace charts::pie
