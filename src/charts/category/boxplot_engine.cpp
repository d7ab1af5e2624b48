// The boxes of a boxplot.
#include "charts/category/boxplot_engine_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/category/bar3d_faces_internal.h"
#include "charts/category/bar_geometry_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/series_data_internal.h"
#include "charts/category/work_arrays_internal.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/geometry_inserts.h"
#include "render/scatter_mapping.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"

namespace charts::category {

namespace {

using render::CategoryTypeBlockRec;
using render::PopulationRec;

// Turns five statistics per category into boxes, whiskers and medians, and adds outliers, extremes
// and category counts from the data matrix. PopPrepareBoxData fills the arrays, marking a category
// without a box by a negative position and a missing whisker end or median by NaN; PopBuildBoxes
// relies on both marks to skip parts. Boxes are inserted in data units and mapped by the transform
// set at the end, whereas markers are mapped to plot coordinates one by one. Segments are opened
// and closed in turn, so that one part is finished before the next begins.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// With more than this many flagged categories the flags are thinned; they decide which boxes get
// handles, not which boxes are drawn.
constexpr int32_t kThinAbove = 10;
constexpr double kLabelOffset = 100;  // layout units between an outlier and its label
constexpr int32_t kAlignLeftMiddle = 2;
constexpr int32_t kAlignCentreBelow = 4;

bool ToDraw(int32_t state) { return state == render::kStateToDraw; }

// One part waiting to be drawn is enough, since PopBuildBoxes then goes through all parts of the
// population and not just the changed one.
bool AnyBoxPartToDraw(const CategoryTypeBlockRec& b) {
    for (int32_t s : {b.bodyState1, b.bodyState2, b.bodyState3, b.bodyState5, b.bodyState6, b.barEffectState,
                      b.plotPartState3, b.plotPartState5, b.outliersState, b.extremesState})
        if (ToDraw(s)) return true;
    return false;
}

// Points (a, b), turned for the horizontal orientation, at z 0.
render::GeoPoint At(double a, double b, int32_t orientation) {
    // Position 2 with value 30 becomes x 30, y -2: values run along x, and positions go into
    // negative y.
    if (orientation != 0) return render::GeoPoint{static_cast<float>(b), static_cast<float>(-a), 0};
    return render::GeoPoint{static_cast<float>(a), static_cast<float>(b), 0};
}

void InsertLine(int32_t count, const render::GeoPoint* points, int32_t order, bool handles) {
    if (handles)
        render::GeoInsertPolyline(count, points, order);
    else
        render::GeoInsertPolylinePlain(count, points, order);
}

// A whisker from the box edge `edge` to its end, with the end tick across it.
void DrawWhisker(const int32_t* key, const render::StyleItemRec& style, double x, double edge, double end,
                 int32_t orientation, bool handles, bool faceHidden) {
    // A NaN end is the mark for a missing statistic. The edge needs no such test, because
    // categories without both box edges never reach this point.
    if (!key || *key == 0 || std::isnan(end)) return;
    // The box spans x to x + 1, so the stem stands in its middle and the tick covers 0.7 of its
    // width. For x 2, edge 10 and end 4 the stem runs from (2.5, 10) to (2.5, 4) and the tick from
    // (2.85, 4) to (2.15, 4).
    const render::GeoPoint p[4] = {At(x + 0.5, edge, orientation), At(x + 0.5, end, orientation),
                                   At(x + 0.85, end, orientation), At(x + 0.15, end, orientation)};
    gfx::OpenSegmentByKey(*key);
    render::StyleApply(style);
    if (faceHidden) {
        // Stem and tick go in as one connected line of four points, with handles whatever the flag
        // says; the other branch inserts two separate lines.
        render::GeoInsertPolyline(4, p, kOrderBox);
    } else {
        InsertLine(2, p, kOrderBox, handles);
        InsertLine(2, p + 2, kOrderBox, handles);
    }
    gfx::CloseSegment();
}

// The marker of one outlier or extreme and, when asked, its label.
struct RecordLook {
    int32_t symbol, size;
    int32_t* key;
    const render::StyleItemRec* style;
    bool shown;
};

// Draws nothing when the kind is switched off, has no segment, or its point is not kept by the
// mapping. The label follows only after the marker was drawn, so no label stands alone.
void DrawRecord(render::ChartContextRec& c, const RecordLook& look, double x, double value, const char* label,
                int32_t scaleType) {
    const CategoryTypeBlockRec& b = c.typeBlock->category;
    const render::PlotLayoutRec& layout = *c.layout;
    const int32_t orientation = c.header->orientation;
    if (!look.shown || !look.key || *look.key == 0) return;
    // The value comes straight from the matrix, so on a logarithmic axis its logarithm is taken
    // here: 1000 is placed at 3. A value at or below 0 has no logarithm and is left out.
    if (scaleType == 2) {
        if (value <= 0) return;
        value = std::log10(value);
    }
    // The half step puts the marker on the centre line of the box, in line with the whiskers.
    const render::GeoPoint point = At(x + 0.5, value, orientation);
    const int32_t one = 1, drop = 1;
    int32_t kept = 0;
    float px = 0, py = 0;
    render::ScatterMapPointsToPlot(&one, &point.x, &point.y, &px, &py, &layout.dataX0, &layout.dataX1,
                                   &layout.dataY0, &layout.dataY1, &layout.plotX0, &layout.plotX1, &layout.plotY0,
                                   &layout.plotY1, &drop, &kept);
    if (kept == 0) return;
    gfx::OpenSegmentByKey(*look.key);
    render::StyleApply(*look.style);
    PopInsertMarkers(&px, &py, 1, look.symbol, *look.style, look.size, kOrderOutliers);
    gfx::CloseSegment();
    // The marker segment is already closed here, so the label can go into its own segment, shared
    // by outliers and extremes. An empty label counts as none.
    if (b.valuesInBars1 == 0 || b.bodyKey1 == 0 || !label || !*label) return;
    // Works on a copy, so the style kept in the type block stays as it is.
    render::TextStyleRec style = b.barLabelTextStyle;
    gfx::OpenSegmentByKey(b.bodyKey1);
    render::TextApplyStyle(style, *c.options);
    // The label is moved off the marker across the value direction: along y when the values run
    // along x, otherwise along x.
    if (orientation != 0) {
        render::TextSetAlignment(kAlignCentreBelow);
        render::TextInsertTransformed(layout, px, py + kLabelOffset, 0, label, 0, kOrderOutlierLabels);
    } else {
        render::TextSetAlignment(kAlignLeftMiddle);
        render::TextInsertTransformed(layout, px + kLabelOffset, py, 0, label, 0, kOrderOutlierLabels);
    }
    gfx::CloseSegment();
}

// The outliers and extremes of population p at category position `category`.
void DrawRecords(render::ChartContextRec& c, int32_t p, int32_t category, double x, int32_t scaleType) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    PopulationRec& first = b.popTable[0];
    // Both looks come from the first population, so all boxes share one outlier marker and one
    // extreme marker; p only selects the records.
    const RecordLook outlier{first.pmrktyp, first.pmrksize, &first.pmksid, first.pmkatpt, b.outliersShown != 0};
    const RecordLook extreme{first.mrktyp, first.mrksize, &first.mrksid, first.lnmapt, b.extremesShown != 0};
    // The cursor belongs to the matrix and is shared, so each box starts again at the first record
    // and walks through all of them.
    model::DmResetValueCursor();
    for (;;) {
        int32_t recordCategory = 0, column = 0;
        int16_t kind = 0;
        double value = 0;
        // Cleared for every record, so that a record without a label cannot show the text of the
        // one before.
        char label[model::kLabelBufferSize] = {};
        const int16_t status = model::DmNextValueRecord(&recordCategory, &column, &kind, &value, label);
        // Reading on after status 5 would meet the same record again and never end.
        if (status == model::kEndOfOutliers || status == 5) break;  // a refused record keeps the cursor
        // Records are filed under the first of a population's five columns: population 2 owns
        // columns 10 to 14 and its records carry column 10.
        if (column != p * kBoxStatistics || recordCategory != category) continue;
        if (kind == kRecordOutlier) DrawRecord(c, outlier, x, value, label, scaleType);
        if (kind == kRecordExtreme) DrawRecord(c, extreme, x, value, label, scaleType);
    }
}

// The category count under the box: the count the matrix holds for the population's cell.
void CountEntry(render::ChartContextRec& c, int32_t p, int32_t category, double x, const DataWindow& w,
                LabelColumnCells* column) {
    // The capacity test keeps both arrays within bounds; once the column is full, further counts
    // are dropped without an error.
    if (!column || column->on == 0 || !column->text || !column->positions || column->count >= column->capacity)
        return;
    double count = -1;
    // An entry needs the return value 6 and a count of at least 0. The start value of -1 makes a
    // count that was never filled in fail the test.
    if (model::DmGetSeriesCategoryValue(category, p * kBoxStatistics, &count) != 6 || count < 0) return;
    PopFormatValueLabel(count, column->text, column->count, column->capacity);
    PopMapToPlotX(column->positions, column->count, x, w.x0, w.x1, *c.layout);
    // Moves on only after text and position were written at the same index, which keeps the two
    // arrays in step.
    ++column->count;
}

}  // namespace

void PopPrepareBoxData(const CategoryTypeBlockRec& block, int32_t p, float* positions, const BoxStatistics& stats,
                       int32_t* count) {
    // For a population outside the table nothing is written, neither the arrays nor the count.
    if (p < 0 || p >= PopAllocated(block)) return;
    const PopulationRec& pop = block.popTable[p];
    const int32_t vars[kBoxStatistics] = {pop.org_id, pop.org_id2, pop.org_id3, pop.org_id4, pop.org_id5};
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    for (int32_t i = 0; i < block.categoryCount; ++i) {
        bool present[kBoxStatistics];
        for (int32_t k = 0; k < kBoxStatistics; ++k) {
            // A negative variable number means that the statistic has no variable; it is treated
            // like a missing value in every category.
            const double v = vars[k] >= 0 ? PopGetValue(vars[k], i) : missing;
            present[k] = v != missing;
            stats.s[k][i] = present[k] ? static_cast<float>(v) : kNaN;
        }
        const bool box = present[2] && present[3];
        // The position is the category number itself, which PopBuildBoxes later casts back to find
        // the matching records and counts.
        positions[i] = box ? static_cast<float>(i) : kPositionFiller;
        // The edges of a skipped category become 0 instead of NaN, because the arrays are still
        // read as a whole when the visible categories are flagged.
        if (!box) stats.s[2][i] = stats.s[3][i] = 0;
        *count += kBoxStatistics;
    }
}

// The statistics pair up as s[2] to s[0] for the first whisker and s[3] to s[1] for the second.
// Null or zero keys leave the part out, and both whiskers share one segment, which is opened once
// for each.
void PopDrawBox(render::ChartContextRec& c, int32_t p, const float* x, const float* y, int32_t direction,
                const int32_t* boxKey, const int32_t* whiskerKey, const int32_t* medianKey, const float (&s)[5],
                double position, int32_t handles) {
    const CategoryTypeBlockRec& b = c.typeBlock->category;
    const PopulationRec& pop = b.popTable[p];
    const int32_t orientation = c.header->orientation;
    const bool faceHidden = PopFaceShown(x, y, direction, b.barEffect, orientation) == 0;
    if (boxKey && *boxKey != 0) {
        gfx::OpenSegmentByKey(*boxKey);
        if (!faceHidden) gfx::SetVisibility("faces=off");
        render::StyleApply(*pop.bratpt);
        render::GeoPoint corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = render::GeoPoint{x[i], y[i], 0};
        // The plain polygon is used only when neither handles nor a hidden face ask for the full
        // one.
        if (handles != 0 || faceHidden)
            render::GeoInsertPolygon(4, corners, kOrderBox);
        else
            render::GeoInsertPolygonPlain(4, corners, kOrderBox);
        gfx::CloseSegment();
    }
    DrawWhisker(whiskerKey, *pop.brtapt, position, s[2], s[0], orientation, handles != 0, faceHidden);
    if (medianKey && *medianKey != 0 && !std::isnan(s[4])) {
        // The median crosses the whole box, from its left edge at position to its right edge one
        // unit further.
        const render::GeoPoint m[2] = {At(position, s[4], orientation), At(position + 1, s[4], orientation)};
        gfx::OpenSegmentByKey(*medianKey);
        render::StyleApply(*pop.brsapt);
        InsertLine(2, m, kOrderMedian, handles != 0);
        gfx::CloseSegment();
    }
    DrawWhisker(whiskerKey, *pop.brtapt, position, s[3], s[1], orientation, handles != 0, faceHidden);
}

void PopBuildBoxes(render::ChartContextRec& c, int32_t p, const float* positions, const BoxStatistics& stats,
                   BarBuildInputs& in) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    if (p < 0 || p >= PopAllocated(b)) return;
    PopulationRec& pop = b.popTable[p];
    const int32_t orientation = c.header->orientation;
    DataWindow w{};
    double width = 0, margin = 0, base = 0;
    PopDataBounds(p, b, *c.scaleAxis, *c.horizAxis, *c.layout, orientation, &w, &width, &margin, &base);
    // Distance between the starts of neighbouring groups: a width of 3 with a group space of 50
    // percent gives 4.5.
    const double group = width * (1 + b.interGroupSpace / 100.0);
    // Leaves before the flags are allocated, so there is nothing to free on this path.
    if (!AnyBoxPartToDraw(b)) return;
    const int32_t direction = b.barDepthSide < 0 ? -1 : 1;
    // At least one category is tried, but never more than the arrays hold; a size of 0 gives no
    // passes at all.
    const int32_t count = std::min(std::max(b.barClusterCount, 1), in.size);
    // With a negative depth the boxes are drawn from last to first, except under bar effect 1. The
    // order decides which box is inserted later where their depth parts overlap.
    const bool reverse = b.barEffect != 1 && b.barDepth < 0;
    double dx = 0, dy = 0;
    PopBarDepthOffsets(*c.layout, w.x1, w.x0, w.y1, w.y0, b.barDepth, b.barDepthSide, &dx, &dy, orientation);
    const int32_t scaleType = PopScaleTypeOf(b, *c.scaleAxis, *c.horizAxis, p);
    int16_t* flags = nullptr;
    const int32_t flagged = PopFlagVisibleCategories(count, &flags, stats.s[2], stats.s[3], positions,
                                                     c.scaleAxis->smin, c.scaleAxis->smax, b.barEffect, dy);
    if (flagged > kThinAbove) PopThinLabels(flagged, flags, count);
    const double spacing = 1 + b.interBarSpace / 100.0;
    for (int32_t step = 0; step < count; ++step) {
        // The step counts the boxes drawn and k names the category: with four categories in
        // reverse, step 0 takes k 3.
        const int32_t k = reverse ? count - 1 - step : step;
        const double position = positions[k];
        // The negative filler set by PopPrepareBoxData marks a category without both box edges;
        // its outliers and count are skipped as well.
        if (position < 0) continue;
        // With spacing 1.2, position 2 lies at 2.4 in single mode. In the other modes population
        // index 1 with a group distance of 4.5 lies at 1.2 + 9 = 10.2.
        const double x = b.barMode == kBarModeSingle ? position * spacing : pop.index * spacing + position * group;
        const int32_t handles = flags && flags[k] == 1 ? 1 : 0;
        float s[kBoxStatistics];
        for (int32_t i = 0; i < kBoxStatistics; ++i) s[i] = stats.s[i][k];
        // Pulls in an extremely distant edge while leaving it well outside the window: with an
        // upper bound of 50, an edge of 60000 becomes 500. Only the local copy changes, not the
        // caller's arrays.
        if (s[2] > 1000 * w.y1 && s[2] > 0) s[2] = static_cast<float>(10 * w.y1);
        float cx[4], cy[4];
        PopBoxCorners(cx, cy, x, s[3], s[2]);
        if (orientation != 0) PopTurnHorizontal(cx, cy);
        PopDrawBox(c, p, cx, cy, direction, pop.brsgpt, pop.brtspt, pop.brsspt, s, x, handles);
        // Taken from the position and not from x, which already contains the spacing and no longer
        // equals the category number.
        const int32_t category = static_cast<int32_t>(position);
        DrawRecords(c, p, category, x, scaleType);
        CountEntry(c, p, category, x, w, in.column);
        if (b.barEffect == 2) {
            // The faces go into the fourth segment in copies of the median and whisker styles, so that
            // neither the median and whisker segments nor their styles change.
            render::StyleItemRec side = *pop.brsapt, top = *pop.brtapt;
            int32_t order = 0;
            // Must come before the top face, because it fills in the depth order that the top face
            // is drawn with.
            PopDrawSideFace(s[2], s[3], b.barDepth, cx, cy, *pop.bratpt, side, pop.brsgp2, dx, dy, &in.orders.face,
                            &in.orders.face, &order, b.barDepth, b.barDepthSide, orientation, handles, PopInUse(b),
                            step + 1, pop.index);
            PopDrawTopFace(s[2], s[3], b.barDepthSide, cx, cy, *pop.bratpt, top, pop.brsgp2, dx, dy, order,
                           orientation, handles);
        } else if (b.barEffect == 3) {
            PopDrawBarShadow(b, cx, cy, dx, dy, orientation, handles);
        }
    }
    // The flags were allocated for this call by PopFlagVisibleCategories and are released here
    // once the last box has used them.
    PopFreeCell(flags);
    // The boxes went in as data units, so without this step they would not line up with the plot
    // area.
    PopTransformBarSegments(pop, *c.layout);
}

}  // namespace charts::category
