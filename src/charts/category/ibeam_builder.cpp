// The I-beams of one population.
#include "charts/category/ibeam_builder_internal.h"

#include <cmath>
#include <vector>

#include "charts/category/bar_geometry_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/ibeam_engine_internal.h"
#include "charts/category/line_builder_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/work_arrays_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

// Draws the I-beams of one population and the markers or line of its third values. PopIBeamsStep
// has the matrix data compacted into the body's arrays and passes them to PopBuildIBeams, which
// turns slot numbers into horizontal positions, draws each pair through PopDrawIBeam and sends the
// third values to the label column and then to a marker or to PopBuildLine. The third positions
// and the gap list are working data that change on the way, so they can't be reused as slot
// numbers afterwards.
constexpr int32_t kThinAbove = 10;

bool AnyIBeamPartToDraw(const render::CategoryTypeBlockRec& b) {
    // One marked part is enough: the beams are then drawn for the whole population, not part by
    // part.
    for (int32_t s : {b.bodyState1, b.bodyState2, b.bodyState3, b.bodyState4, b.bodyState5, b.bodyState6,
                      b.barEffectState, b.spacingState, b.plotPartState2, b.plotPartState3, b.plotPartState4,
                      b.plotPartState5})
        if (s == render::kStateToDraw) return true;
    return false;
}

// The matrix index of every category slot, in the category cursor's order.
std::vector<int32_t> CategoryIndices(int32_t n) {
    // The max keeps a negative count from turning into a huge unsigned size. PopPrepareIBeamData
    // walks the same cursor from its reset, so slot i here is the category that it stored as
    // position i.
    std::vector<int32_t> out(static_cast<size_t>(std::max(n, 0)), -1);
    model::DmResetCategoryCursor();
    for (int32_t& category : out) category = model::DmNextCategory();
    return out;
}

// The label-column entry of a third value: the case count of the population's first variable
// at the category, under the slot whose left edge is x.
void ColumnEntry(LabelColumnCells* column, int32_t variable, int32_t category, double x, const DataWindow& w,
                 const render::PlotLayoutRec& layout) {
    if (!column || column->on == 0 || !column->text || !column->positions) return;
    // Entries beyond the capacity are dropped, which keeps the text and position arrays within
    // their bounds.
    if (column->count >= column->capacity) return;
    double count = 0;
    if (category >= 0 && model::DmGetSeriesCategoryValue(category, variable, &count) == model::kStatusDone)
        PopFormatValueLabel(count, column->text, column->count, column->capacity);
    // The position is stored and the counter moves on even when no count was found, so the next
    // entry does not take this one's place.
    PopMapToPlotX(column->positions, column->count, x, w.x0, w.x1, layout);
    ++column->count;
}

}  // namespace

void PopDrawIBeam(render::ChartContextRec& c, int32_t p, double y1, double y2, double x, int32_t handles) {
    render::PopulationRec& pop = c.typeBlock->category.popTable[p];
    if (!pop.brtspt) return;
    // A key of 0 means that the population has no beam segment yet; later beams reopen the same
    // segment and add to it.
    if (*pop.brtspt == 0) render::SegCreateChild(pop.brtspt);
    const bool turned = c.header->orientation != 0;
    auto point = [turned](double a, double b) {
        return turned ? render::GeoPoint{static_cast<float>(b), static_cast<float>(-a), 0}
                      : render::GeoPoint{static_cast<float>(a), static_cast<float>(b), 0};
    };
    // With x = 2, y1 = 3 and y2 = 8 the end ticks run from 2 to 3 at heights 3 and 8, and the
    // shaft stands at 2.5. A beam is thus one unit wide, the unit that the spacing in
    // PopBuildIBeams is based on.
    const render::GeoPoint lines[3][2] = {{point(x, y1), point(x + 1, y1)},
                                          {point(x + 0.5, y1), point(x + 0.5, y2)},
                                          {point(x, y2), point(x + 1, y2)}};
    gfx::OpenSegmentByKey(*pop.brtspt);
    render::StyleApply(*pop.brtapt);
    for (const auto& line : lines) {
        if (handles)
            render::GeoInsertPolyline(2, line, kOrderIBeam);
        else
            render::GeoInsertPolylinePlain(2, line, kOrderIBeam);
    }
    gfx::CloseSegment();
}

void PopDrawIBeamMarkers(render::ChartContextRec& c, int32_t p, const float* x, const float* values, int32_t count) {
    const render::CategoryTypeBlockRec& b = c.typeBlock->category;
    if (b.plotPartState3 != render::kStateToDraw && b.plotPartState5 != render::kStateToDraw) return;
    render::PopulationRec& pop = c.typeBlock->category.popTable[p];
    // The old markers go before the symbol is checked, so a population whose marker type is out of
    // range ends up without markers.
    render::SegDeleteByKey(&pop.mrksid);
    if (pop.mrktyp < 0 || pop.mrktyp >= render::kMarkerSymbolCount) return;
    PopDrawMarkers(count, x, values, &pop.mrksid, *pop.lnmapt, pop.mrktyp, pop.mrksize, *c.layout,
                   c.header->orientation, kOrderMarkers, &c.header->errorCode);
}

void PopIBeamsStep(render::ChartContextRec& c, int32_t p, BodyArrays& a, float* extra, BarBuildInputs& in) {
    render::CategoryTypeBlockRec& b = c.typeBlock->category;
    // The data step can write one entry per category, hence the size check; extra carries no size
    // and must have room for categoryCount floats as well.
    if (p < 0 || p >= PopAllocated(b) || !extra || !in.work || a.size < b.categoryCount) return;
    // The pair and third counters have to start at 0, because PopPrepareIBeamData just adds to
    // them.
    int32_t pairs = 0, thirds = 0, gapFloats = 0;
    float* gaps = nullptr;
    PopPrepareIBeamData(b, p, a.positions, extra, a.values, a.second, a.third, &pairs, &thirds, &gapFloats, &gaps,
                        PopScaleTypeOf(b, *c.scaleAxis, *c.horizAxis, p));
    PopBuildIBeams(c, p, a.positions, extra, in.column, a.values, a.second, a.third, pairs, thirds, *in.work,
                   gapFloats, gaps);
    // The gap array is made in the data step but owned here, and it can be freed only after
    // PopBuildIBeams has used it.
    PopFreeCell(gaps);
}

void PopBuildIBeams(render::ChartContextRec& c, int32_t p, const float* pairPositions, float* thirdPositions,
                    LabelColumnCells* column, const float* first, const float* second, const float* third,
                    int32_t pairCount, int32_t thirdCount, DrawPassWorkRec& work, int32_t gapFloats, float* gaps) {
    render::CategoryTypeBlockRec& b = c.typeBlock->category;
    if (p < 0 || p >= PopAllocated(b) || (pairCount <= 0 && thirdCount <= 0)) return;
    render::PopulationRec& pop = b.popTable[p];
    const int32_t orientation = c.header->orientation;
    DataWindow w{};
    double width = 0, margin = 0, base = 0;
    PopDataBounds(p, b, *c.scaleAxis, *c.horizAxis, *c.layout, orientation, &w, &width, &margin, &base);
    // A group width of 2 with an inter-group space of 50 percent gives a distance of 3 between
    // categories.
    const double group = width * (1 + b.interGroupSpace / 100.0);
    if (!AnyIBeamPartToDraw(b)) return;
    const render::ScaleAxisFields& axis = PopAxisOf(b, *c.scaleAxis, *c.horizAxis, p);
    const bool log = axis.scaletype == 2;
    const double barStep = 1 + b.interBarSpace / 100.0;
    // Outside mode 1 the population's index shifts it within its group: with a bar step of 1.2,
    // index 1 and a group distance of 3, position 2 has its left edge at 1.2 + 6 = 7.2. In mode 1
    // the index plays no part.
    auto left = [&](double position) {
        return b.barMode == 1 ? position * barStep : pop.index * barStep + position * group;
    };

    if (pairCount > 0) {
        int16_t* flags = nullptr;
        const int32_t flagged =
            PopFlagVisibleCategories(pairCount, &flags, first, second, pairPositions, axis.smin, axis.smax, b.barEffect, 0);
        if (flagged > kThinAbove) PopThinLabels(flagged, flags, pairCount + 1);
        // Reversal changes the order of insertion, not the data: four pairs are drawn as 3, 2, 1,
        // 0, each with its own position and flag.
        const bool reverse = b.barEffect != 1 && b.barDepth < 0;
        for (int32_t step = 0; step < pairCount; ++step) {
            const int32_t i = reverse ? pairCount - 1 - step : step;
            double y1 = first[i], y2 = second[i];
            if (log) {
                // The logarithm has no value here. The data step already leaves such pairs out,
                // but this method can also be called with other arrays.
                if (y1 <= 0 || y2 <= 0) continue;
                y1 = std::log10(y1);
                y2 = std::log10(y2);
            }
            PopDrawIBeam(c, p, y1, y2, left(pairPositions[i]), flags && flags[i] == 1);
        }
        PopFreeCell(flags);
    }

    const std::vector<int32_t> categories = CategoryIndices(b.categoryCount);
    for (int32_t j = 0; j < thirdCount; ++j) {
        // The slot number must be read before the position is overwritten with the slot's centre
        // two lines below; a left edge of 7.2 becomes 7.7.
        const int32_t slot = static_cast<int32_t>(thirdPositions[j]);
        const double x = left(thirdPositions[j]);
        thirdPositions[j] = static_cast<float>(x + 0.5);
        // A position outside the table gives -1, which makes ColumnEntry skip the count lookup.
        const int32_t category = slot >= 0 && slot < static_cast<int32_t>(categories.size()) ? categories[slot] : -1;
        ColumnEntry(column, pop.org_id, category, x, w, *c.layout);
    }
    // PopBuildLine returns without drawing when the chart has fewer than two categories, so a lone
    // third value goes straight to the markers.
    if (thirdCount == 1) {
        // The marker routine is given the value as it is to be plotted, so the logarithm is taken
        // here; PopBuildLine makes its own logarithmic copy and gets the raw values.
        const float value = log ? (third[0] > 0 ? std::log10(third[0]) : 0.0f) : third[0];
        PopDrawIBeamMarkers(c, p, thirdPositions, &value, 1);
    } else if (thirdCount > 1) {
        PopBuildLine(c, p, thirdPositions, third, thirdCount, work, gapFloats, gaps);
    }
    PopTransformBarSegments(pop, *c.layout);
}

}  // namespace charts::category
