// Drop lines of the category charts.
#include "charts/category/drop_lines_internal.h"

#include <cmath>

#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/category_positions_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/population_table.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "util/distributions.h"

namespace charts::category {

namespace {

using render::CategoryTypeBlockRec;

// Joins, for each category, the values of the line series on the scale axis into one polyline.
// PopDrawDropLines removes the old segment, asks FirstLineOfTwo whether there are lines to join,
// takes the data bounds from the population found, and then walks the model's category and series
// cursors. TakesPart filters the series, so the work arrays hold the values of one category at a
// time. The cursors are shared model state and are reset before they are walked.
bool IsLine(int32_t dtype) { return dtype == kDtypeLine || dtype == kDtypeProjected; }

// The first line population of the table; -1 when there are fewer than two.
int32_t FirstLineOfTwo(const CategoryTypeBlockRec& b) {
    // With line populations at entries 1 and 3 the answer is 1; with a line at entry 1 alone it is
    // -1.
    const int32_t n = PopInUse(b);
    int32_t first = -1, lines = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (!IsLine(b.popTable[i].dtype)) continue;
        if (first < 0) first = i;
        ++lines;
    }
    return lines >= 2 ? first : -1;
}

// A series takes part when it is coded as a line and its population stands on the scale axis.
bool TakesPart(const CategoryTypeBlockRec& b, int32_t series) {
    if (model::DmGetVariableDisplayType(series) != kCodeLine) return false;
    int32_t p = -1;
    if (PopFindSeries(series, b.popTable, PopAllocated(b), &p) == 0) return false;
    return b.popTable[p].sclnum == 1;
}

}  // namespace

void PopDrawDropLines(CategoryTypeBlockRec& b, const render::ScaleAxisRec& scale, const render::HorizAxisRec& second,
                      render::PlotLayoutRec& layout, int32_t orientation, int32_t* errorCell) {
    // Deleting comes before the early returns, so that switching the drop lines off also takes the
    // old ones away.
    render::SegDeleteByKey(&b.dropLineKey);
    if (b.dropLinesShown == 0 || b.categoryCount <= 0 || PopInUse(b) <= 1) return;  // nothing to drop
    const int32_t line = FirstLineOfTwo(b);
    if (line < 0) return;
    const int32_t scaleType = scale.scaletype;
    DataWindow w{};
    double slot = 0, margin = 0, base = 0;
    PopDataBounds(line, b, scale, second, layout, orientation, &w, &slot, &margin, &base);
    const int32_t categories = b.categoryCount;
    const int32_t variables = model::DmVariableCountChecked();
    float* positions = PopAllocArray<float>(categories, kCellBytes);
    float* values = PopAllocArray<float>(variables, kCellBytes);
    render::GeoPoint* points = PopAllocArray<render::GeoPoint>(variables, 12);
    // The arrays are checked before a new segment is made, so a failure leaves no half-drawn one
    // behind.
    if (!positions || !values || !points) {
        PopSetError(errorCell, kErrorNoMemory);
        PopFreeCell(positions);
        PopFreeCell(values);
        PopFreeCell(points);
        return;
    }
    for (int32_t i = 0; i < categories; ++i) positions[i] = static_cast<float>(i);
    // PopBuildLine maps the positions of its lines in the same way when bars are present; without
    // this step the drop lines would miss the points they join.
    if (b.barClusterSize > 0 || b.barStackSize > 0) PopMapCategoryPositions(categories, w.x0, margin, slot, positions, b);
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    render::SegCreateChild(&b.dropLineKey);
    gfx::OpenSegmentByKey(b.dropLineKey);
    render::StyleApply(b.dropLineStyle);
    model::DmResetRowColumnLayerCursors();
    model::DmResetCategoryCursor();
    for (int32_t i = 0; i < categories; ++i) {
        const int32_t category = model::DmNextCategory();
        if (category < 0) break;
        int32_t found = 0;
        model::DmResetSeriesCursor();
        // The test on found keeps the writes within values and points, which have one place per
        // variable.
        for (int32_t series = model::DmNextSeries(); series >= 0 && found < variables; series = model::DmNextSeries()) {
            if (!TakesPart(b, series)) continue;
            const double v = PopGetValue(series, category);
            if (v == missing || (scaleType == 2 && v <= 0)) continue;
            // Just the category coordinate is set here; a turned chart has its categories along
            // negative y, so position 2 becomes (0, -2).
            points[found] = orientation != 0 ? render::GeoPoint{0, -positions[i], 0}
                                             : render::GeoPoint{positions[i], 0, 0};
            values[found++] = static_cast<float>(scaleType == 2 ? std::log10(v) : v);
        }
        if (found < 2) continue;
        // Sorting makes the polyline run one way: 7, 2, 5 becomes 2, 5, 7. The values can be
        // sorted apart from the points because the points of one category still share the same
        // coordinates.
        util::SortFloats(found, values);
        for (int32_t k = 0; k < found; ++k) (orientation != 0 ? points[k].x : points[k].y) = values[k];
        render::GeoInsertPolyline(found, points, kOrderDropLines);
    }
    gfx::CloseSegment();
    gfx::OpenSegmentByKey(b.dropLineKey);
    render::LayoutSetDataTransform(layout);
    gfx::CloseSegment();
    PopFreeCell(positions);
    PopFreeCell(values);
    PopFreeCell(points);
}

}  // namespace charts::category
