// The body of the category draw pass.
#include "charts/category/category_body_internal.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "charts/category/area_builder_internal.h"
#include "charts/category/bar_builder_internal.h"
#include "charts/category/boxplot_engine_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_bounds_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/drop_lines_internal.h"
#include "charts/category/ibeam_builder_internal.h"
#include "charts/category/line_builder_internal.h"
#include "charts/category/paired_lines_band_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/projected_line_internal.h"
#include "charts/category/range_bars_builder_internal.h"
#include "charts/category/series_data_internal.h"
#include "charts/category/state_resolvers_internal.h"
#include "charts/category/type_block_defaults_internal.h"
#include "charts/category/work_arrays_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/category_axis_draw.h"
#include "render/chart_errors.h"
#include "render/chart_frame.h"
#include "render/component_passes.h"
#include "render/data_labels.h"
#include "render/label_column.h"
#include "render/legend.h"
#include "render/scale_axis_draw.h"
#include "render/segment_parts.h"

namespace charts::category {

namespace {

using render::CategoryTypeBlockRec;
using render::ChartContextRec;

// Draws the plot of a category chart in one pass. PopDrawBody allocates the work arrays into a
// BodyWork guard, prepares bars, stacks and areas as the population counts ask, then walks the
// populations in display order and hands each to the builder of its display type. Parts of the
// whole plot follow: drop lines, value labels, origin line, label column, axis and legend. State
// fields in the type block decide what is redrawn, and the header's error code is the shared error
// channel. A helper that returns false has already released the work, so its caller just returns.
constexpr int32_t kMaxColumnEntries = 2500;

// Matches the to-draw state exactly. Other tests in the body compare with kStateDrawn instead and
// so also act on any state that is neither, which means the two tests cannot be swapped freely.
bool ToDraw(int32_t state) { return state == render::kStateToDraw; }
// The boxplot and the I-beam charts: their bodies draw ranges.
bool DrawsRanges(render::ChartType kind) {
    const render::RangeLayout r = render::TraitsOf(kind).ranges;
    return r == render::RangeLayout::Boxes || r == render::RangeLayout::IBeams;
}

// Narrower than DrawsRanges: I-beams take value labels and column entries like plain bars, while a
// boxplot takes no value labels and counts its column entries in its own way.
bool IBeams(render::ChartType kind) { return render::TraitsOf(kind).ranges == render::RangeLayout::IBeams; }

// Everything one body call takes; released on every way out.
class BodyWork {
public:
    // Keeps references, so the context and the work record must outlive the guard. Part of what is
    // released lives in the work record, not in this object.
    BodyWork(ChartContextRec& c, DrawPassWorkRec& work) : c_(c), work_(work) {}
    // Release may already have run through Fail or at the end of the body, so it has to be
    // harmless when repeated: a freed cell must be left empty.
    ~BodyWork() { Release(); }
    // A copy would free the same arrays a second time.
    BodyWork(const BodyWork&) = delete;
    BodyWork& operator=(const BodyWork&) = delete;

    BodyArrays arrays;
    ValueLabelCells labels;
    LabelColumnCells column;
    // Null positions mean that no first line is waiting; DrawPopulation tells the first line of a
    // pair from the second by this.
    PairHoldRec pair{0, nullptr, nullptr, -1};
    float* runningSums = nullptr;  // the areas' stacked tops
    float* gaps = nullptr;         // the gap list of the population being drawn

    // Also called as soon as the populations are drawn, so the arrays are given back before the
    // plot-wide parts. A pair still waiting for its second line is released here too.
    void ReleaseArrays() {
        PopFreeWorkArrays(&arrays.positions, &arrays.values, &arrays.second, &arrays.third, &arrays.fourth);
        PopFreeWorkArrays(&arrays.range[0], &arrays.range[1], &arrays.range[2], &arrays.range[3], &arrays.range[4]);
        PopFreeCell(arrays.outliers);
        PopFreeCell(arrays.extremes);
        PopPairRelease(pair);
        PopFreeCell(gaps);
    }
    // The text is freed through the work record because labels.text only points at the same array.
    // Resetting the struct afterwards drops that second pointer together with the count and the
    // capacity.
    void ReleaseLabels() {
        PopFreeCell(work_.labelText);
        PopFreeCell(labels.centre);
        PopFreeCell(labels.anchor);
        PopFreeCell(labels.width);
        PopFreeCell(labels.height);
        labels = ValueLabelCells{};
    }
    // Here too column.text is an alias of work_.columnText, so it is cleared by the reset and not
    // freed by itself.
    void ReleaseColumn() {
        PopFreeCell(work_.columnText);
        PopFreeCell(column.positions);
        column = LabelColumnCells{};
    }
    void ReleaseStacks() {
        PopFreeCell(work_.stackTop);
        PopFreeCell(work_.stackTotal);
    }
    void ReleaseAreas() {
        PopFreeCell(work_.areaWork1);
        PopFreeCell(work_.areaWork2);
        PopFreeCell(work_.areaTotal);
        PopFreeCell(work_.areaFlags);
        PopFreeCell(runningSums);
    }
    void Release() {
        ReleaseArrays();
        ReleaseLabels();
        ReleaseColumn();
        ReleaseStacks();
        ReleaseAreas();
    }
    // Ends the body with the error (an earlier one is kept).
    void Fail(int32_t error) {
        PopSetError(&c_.header->errorCode, error);
        Release();
    }

private:
    ChartContextRec& c_;
    DrawPassWorkRec& work_;
};

// Decides both the set-up before the walk and the plot parts after it, so what PrepareBarParts
// allocates is also used and released by DrawBarPlotParts.
bool HasBarKinds(const DtypeCountsRec& n) { return n.bars > 0 || n.stackedBars > 0 || n.rangeKinds > 0; }

// The number of value labels the bars of the chart can have.
int32_t ValueLabelCount(const CategoryTypeBlockRec& b, const DtypeCountsRec& n, render::ChartType kind) {
    // The factors are widened first so that the products cannot overflow 32 bits. With a cluster
    // size of 3 and 4 clusters, plain bars give 12 labels and range kinds 24. The tests run in
    // order, so plain bars decide the count when stacked bars are present as well.
    const int64_t size = b.barClusterSize, clusters = b.barClusterCount, stack = b.barStackSize;
    int64_t count = 0;
    if (n.bars > 0 || IBeams(kind))
        count = size * clusters;
    else if (n.stackedBars > 0)
        count = stack * size;
    else if (n.rangeKinds > 0)
        count = 2 * size * clusters;
    // A negative product becomes 0, and one such as 70000 * 70000 = 4900000000 becomes INT32_MAX
    // instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

// The number of entries the label column can have.
int32_t ColumnEntryCount(const CategoryTypeBlockRec& b, const DtypeCountsRec& n, render::ChartType kind) {
    // Stacked bars need one entry for each stack, not for each piece: with 4 stacks of 3 pieces
    // this gives 4 where ValueLabelCount gives 12. Other range kinds match no test and get 0, so
    // no column arrays are allocated for them.
    const int64_t size = b.barClusterSize, clusters = b.barClusterCount;
    int64_t count = 0;
    if (kind == render::ChartType::Boxplot)
        count = std::max<int64_t>(static_cast<int64_t>(model::DmOutlierCount()) + model::DmExtremeCount(),
                                  size * clusters);
    else if (n.bars > 0 || IBeams(kind))
        count = size * clusters;
    else if (n.stackedBars > 0)
        count = size;
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
}

// The 1-based position of the projection start category in the category order (-1: the last
// category); -1 when the category is not there.
int32_t ProjectionStartPosition(const CategoryTypeBlockRec& b) {
    int32_t index = b.projectionStart;
    if (index == -1) {
        model::DmResetCategoryCursor();
        // The walk runs to the end of the cursor and keeps the last index it returned; without any
        // category the index stays -1.
        for (int32_t k = model::DmNextCategory(); k >= 0; k = model::DmNextCategory()) index = k;
    }
    // The ordinal counts from 0 and the result from 1, so ordinal 4 gives 5. That keeps 0 free for
    // the body, which passes it when no population is projected.
    const int32_t ordinal = render::CategoryOrdinalOf(index);
    return ordinal < 0 ? -1 : ordinal + 1;
}

// Leaves an empty segment in place of the old one. The key goes by address because creating the
// child stores the new key in the same field.
void RenewSegment(int32_t* key) {
    render::SegDeleteByKey(key);
    render::SegCreateChild(key);
}

// The bar parts' set-up of step 4: segments, value labels and the label column. False when the
// body has ended.
bool PrepareBarParts(ChartContextRec& c, DrawPassWorkRec& work, BodyWork& w) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    const render::ChartType kind = c.header->chartType;
    // The states are propagated first because the tests below read them to decide which segments
    // to reset.
    PopPropagateBodyStates(b, *c.categoryAxis, *c.scaleAxis, *c.horizAxis, *c.legend, *c.header, *c.options);
    // A boxplot whose outliers or extremes were switched draws its boxes and markers anew, so that
    // hidden markers leave the picture.
    const bool boxMarks = kind == render::ChartType::Boxplot && (ToDraw(b.outliersState) || ToDraw(b.extremesState));
    if (ToDraw(b.bodyState1) || ToDraw(b.bodyState5) || ToDraw(b.bodyState6) || ToDraw(b.barEffectState) || boxMarks) {
        PopResetBarSegments(b);
        // The keys of the first table entry are used, so the table must hold at least one
        // population.
        if (kind == render::ChartType::Boxplot && PopAllocated(b) > 0) {
            RenewSegment(&b.popTable[0].pmksid);
            RenewSegment(&b.popTable[0].mrksid);
            RenewSegment(&b.bodyKey1);
        }
    }
    if (kind != render::ChartType::Boxplot) {
        // The count is passed by address and read again as the capacity, so the capacity follows
        // whatever the allocation leaves in it.
        int32_t n = ValueLabelCount(b, work.counts, kind);
        if (PopAllocLabelArrays(&n, &work.labelText, &w.labels.centre, &w.labels.anchor, &w.labels.width,
                                &w.labels.height) != 0) {
            w.Fail(kErrorNoMemory);
            return false;
        }
        if (work.labelText) {
            w.labels.capacity = n;
            w.labels.text = work.labelText;
        } else if (b.valuesInBars1 != 0) {
            // No text array and no error means there is nothing to label. Clearing both flags
            // sends DrawBarPlotParts into the branch that deletes the old label segments.
            b.valuesInBars1 = b.valuesInBars2 = 0;
        }
    }
    w.column.on = ToDraw(b.bodyState4) && b.labelColumnFlag != 0 && c.header->orientation == 0;
    // The old column is deleted before it is known whether a new one follows, so switching the
    // column off also removes it from the picture.
    if (ToDraw(b.bodyState4) && b.labelColumnKey != 0) render::SegDeleteByKey(&b.labelColumnKey);
    const int32_t m = ColumnEntryCount(b, work.counts, kind);
    // Too many entries cost the chart its column but not the drawing: 60 * 50 = 3000 is above
    // 2500, so a notice is set and the body goes on.
    if (w.column.on && m > kMaxColumnEntries) {
        w.column.on = 0;
        c.header->noticeCode = kWarnLabelColumn;
    }
    // With no entries the column stays on but has no text, which is why DrawBarPlotParts tests the
    // text pointer as well.
    if (w.column.on && m > 0) {
        work.columnText = PopAllocArray<char>(static_cast<int64_t>(m) * kLabelWidth + 1, 1);
        w.column.positions = PopAllocArray<float>(m, kCellBytes);
        if (!work.columnText || !w.column.positions) {
            w.Fail(kErrorNoMemory);
            return false;
        }
        // Entries are fixed cells of kLabelWidth characters, so one that is never filled in reads
        // as blanks. The fill stops before the one extra character allocated at the end.
        std::fill(work.columnText, work.columnText + static_cast<size_t>(m) * kLabelWidth, ' ');
        w.column.text = work.columnText;
        w.column.capacity = m;
    }
    return true;
}

// Stack tops (and totals when scaled to percent) of the stacked bars. False when the body has
// ended.
bool PrepareStacks(ChartContextRec& c, DrawPassWorkRec& work, BodyWork& w) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    // At least one element is asked for, so a null pointer can be read as a failed allocation and
    // not as an empty chart.
    const int32_t n = std::max(b.barClusterSize, 1);
    work.stackTop = PopAllocArray<float>(n, kCellBytes);
    if (work.stackTop && b.scaleToPercent != 0) {
        work.stackTotal = PopAllocArray<float>(n, kCellBytes);
        if (work.stackTotal) {
            model::DmResetCategoryCursor();
            std::vector<int32_t> categories;
            // The categories are listed first, so the walk of the shared cursor is finished before
            // the first total is computed.
            for (int32_t i = 0; i < n; ++i) categories.push_back(model::DmNextCategory());
            for (int32_t i = 0; i < n; ++i)
                work.stackTotal[i] = static_cast<float>(
                    PopCategoryTotal(categories[i], kDtypeStacked, 0, b, &c.header->noticeCode));
        }
    }
    // One test covers both arrays. A null stackTotal is an error only when the bars are scaled to
    // percent; otherwise it is the normal case.
    if (!work.stackTop || (b.scaleToPercent != 0 && !work.stackTotal)) {
        w.Fail(kErrorNoMemory);
        return false;
    }
    return true;
}

// Draws one population by its display type; false when the body has ended.
bool DrawPopulation(ChartContextRec& c, DrawPassWorkRec& work, BodyWork& w, int32_t p, int32_t s,
                    BarBuildInputs& inputs) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    render::PopulationRec& pop = b.popTable[p];
    const int32_t scaleType = PopScaleTypeOf(b, *c.scaleAxis, *c.horizAxis, p);
    BodyArrays& a = w.arrays;
    int32_t points = 0, fromStart = 0, gapCount = 0;
    // Loads one population into the shared arrays and overwrites the previous one, so a builder
    // must be done with them before the next call. The old gap list is freed first because the
    // call stores a new one in the same cell.
    auto seriesData = [&](int32_t start) {
        PopFreeCell(w.gaps);
        PopPrepareSeriesData(b, work, pop.org_id, a.positions, a.values, a.second, 0, 0, &points, &fromStart, start,
                             pop.dtype, &gapCount, &w.gaps, scaleType);
    };
    switch (pop.dtype) {
        case kDtypeLine:
            seriesData(0);
            // A population without points is passed over without an error.
            if (points > 0) PopBuildLine(c, p, a.positions, a.values, points, work, gapCount, w.gaps);
            break;
        case kDtypeDataOnly: seriesData(0); break;
        case kDtypeArea:
            seriesData(0);
            // The running sums carry over from one area to the next, so the display order of the
            // populations is also their stacking order.
            PopBuildArea(c, p, a.positions, a.values, a.second, w.runningSums, work);
            render::SegDeleteByKey(&pop.linsid);
            break;
        case kDtypePair: {
            seriesData(0);
            if (points > 0) PopBuildLine(c, p, a.positions, a.values, points, work, gapCount, w.gaps);
            // Pairs form in display order: the first line is held, the second draws the band and
            // clears the hold, so four such populations give two bands. A fifth stays held until
            // ReleaseArrays. PopPairHold answers 0 on failure, unlike the label and range
            // allocators, where 0 is success.
            if (w.pair.positions == nullptr) {
                if (PopPairHold(w.pair, points, a.positions, a.values, p) == 0) PopSetError(&c.header->errorCode, 11);
                break;
            }
            // This hold is local and not covered by the guard, so it is released below whether or
            // not the band was drawn.
            PairHoldRec second{0, nullptr, nullptr, -1};
            if (PopPairHold(second, points, a.positions, a.values, p) == 0) {
                PopSetError(&c.header->errorCode, 11);
            } else {
                PopDrawPairBand(c, w.pair, second, work);
            }
            PopPairRelease(second);
            PopPairRelease(w.pair);
            break;
        }
        case kDtypeProjected:
            // The start position goes to both the data step and the builder, which must agree on
            // where the projected part begins.
            seriesData(s);
            PopBuildProjectedLine(c, p, points, fromStart, s, a.positions, a.values, work, gapCount, w.gaps);
            break;
        case kDtypeBars:
            seriesData(0);
            PopBuildBars(c, p, a.positions, a.values, a.second, inputs);
            break;
        case kDtypeStacked:
            seriesData(0);
            PopBuildStackedBars(c, p, a.positions, a.values, a.second, inputs);
            break;
        case kDtypeRangeBars:
            PopRangeBarsStep(c, p, a, inputs);
            break;
        case kDtypeBoxes: {
            // The range arrays exist only when the chart type itself draws ranges; a box
            // population in another chart type is skipped.
            if (!a.range[4]) break;
            const BoxStatistics stats{{a.range[0], a.range[1], a.range[2], a.range[3], a.range[4]}};
            int32_t count = 0;
            PopPrepareBoxData(b, p, a.positions, stats, &count);
            PopBuildBoxes(c, p, a.positions, stats, inputs);
            break;
        }
        case kDtypeIBeam10:
        case kDtypeIBeam11: {
            float* extra = PopAllocArray<float>(a.size, kCellBytes);
            if (!extra) {
                w.Fail(6);
                return false;
            }
            PopIBeamsStep(c, p, a, extra, inputs);
            // Freed before the error test below, because the guard does not know this array and
            // would not release it.
            PopFreeCell(extra);
            break;
        }
        default: break;
    }
    // The builders report through the header, so this one test after the switch catches an error
    // from any of them and stops the walk.
    if (c.header->errorCode != 0) {
        w.Release();
        return false;
    }
    PopFreeCell(w.gaps);
    return true;
}

// Value labels, origin line and label column: the parts of the bar kinds drawn after the
// populations (step 15). False when the body has ended.
bool DrawBarPlotParts(ChartContextRec& c, DrawPassWorkRec& work, BodyWork& w) {
    CategoryTypeBlockRec& b = c.typeBlock->category;
    const render::ChartType kind = c.header->chartType;
    DataWindow window{};
    double offset = 0, margin = 0, base = 0;
    // The base found here serves both the label fitting and the origin line, so the bounds are
    // computed before either state is looked at.
    PopDataBounds(-1, b, *c.scaleAxis, *c.horizAxis, *c.layout, c.header->orientation, &window, &offset, &margin,
                  &base);
    if (ToDraw(b.bodyState2) || ToDraw(b.bodyState3)) {
        if (b.valuesInBars1 != 0 || b.valuesInBars2 != 0) {
            if (kind != render::ChartType::Boxplot && work.labelText) {
                // The count may have run past what the arrays hold: 30 labels with a capacity of
                // 24 are cut to 24, so the fitting stays within the arrays.
                const int32_t count = std::min(w.labels.count, w.labels.capacity);
                const int32_t uniform = 0;
                render::DataLabelsFit(c, &count, work.labelText, w.labels.centre, w.labels.anchor, w.labels.width,
                                      w.labels.height, b.barLabelTextStyle, b.bodyStyle, &b.bodyKey1, &b.bodyKey2,
                                      &b.valuesInBars1, &b.valuesInBars2, &uniform, base);
                if (c.header->errorCode != 0) {
                    w.Release();
                    return false;
                }
            }
        } else {
            // In a boxplot bodyKey1 is the segment PrepareBarParts renews along with the boxes and
            // markers, so it must survive here. In other charts it belongs to the value labels.
            if (kind != render::ChartType::Boxplot) render::SegDeleteByKey(&b.bodyKey1);
            render::SegDeleteByKey(&b.bodyKey2);
        }
        b.bodyState2 = b.bodyState3 = render::kStateDrawn;
    }
    w.ReleaseLabels();
    if (ToDraw(b.originState))
        PopDrawOriginLine(b, *c.layout, *c.scaleAxis, window.x0, window.x1, window.y0, window.y1, &base,
                          c.header->orientation);
    // PrepareBarParts has already deleted the old column segment, so a new child is created,
    // filled while open and closed again.
    if (w.column.on && work.columnText) {
        render::SegCreateChild(&b.labelColumnKey);
        gfx::OpenSegmentByKey(b.labelColumnKey);
        render::LabelColumnDraw(c.typeBlock->category, *c.layout, *c.options, work.columnText, w.column.positions,
                                w.column.count, kOrderLabelColumn);
        gfx::CloseSegment();
    }
    w.ReleaseColumn();
    b.bodyState4 = render::kStateDrawn;
    w.ReleaseStacks();
    // The states are marked drawn only at this point. The body still reads barEffectState after
    // the walk, and a body that ends early with an error leaves them as they were, so the parts
    // are still due.
    for (int32_t* state : {&b.bodyState1, &b.bodyState5, &b.bodyState6, &b.barEffectState, &b.bodyState,
                           &b.percentState, &b.barEffectFollowState, &b.barDepthState})
        *state = render::kStateDrawn;
    return true;
}

}  // namespace


// Walks the categories once for each area population to set its flag, and once more for the totals
// when they are wanted.
void PopPrepareAreas(float*, float*, float*, float*, float*, CategoryTypeBlockRec& b, DrawPassWorkRec& work,
                     const render::ScaleAxisRec&, const render::HorizAxisRec&, int32_t* errorCell) {
    const int32_t allocated = PopAllocated(b);
    // The flags are indexed by place in the population table, not by display order, so the array
    // covers the allocated entries and not just those in use.
    work.areaFlags = PopAllocArray<int32_t>(std::max(allocated, 1), kCellBytes);
    if (!work.areaFlags) {
        PopSetError(errorCell, 6);
        return;
    }
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    bool anyMissing = false;
    int64_t negatives = 0, read = 0;
    const int32_t n = PopInUse(b);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t p = PopOrderAt(b, i);
        if (p < 0 || b.popTable[p].dtype != kDtypeArea) continue;
        // The cursor is shared, so it goes back to the first category for each population.
        model::DmResetCategoryCursor();
        for (int32_t k = 0; k < b.categoryCount; ++k) {
            const int32_t category = model::DmNextCategory();
            // If the cursor runs out before categoryCount is reached, the remaining places count
            // as missing.
            const double v = category < 0 ? missing : PopGetValue(b.popTable[p].org_id, category);
            ++read;
            // Missing is tested before the sign, so a missing value never counts as a negative
            // one.
            if (v == missing) {
                work.areaFlags[p] = 1;
                anyMissing = true;
            } else if (v < 0) {
                work.areaFlags[p] = 1;
                ++negatives;
            }
        }
    }
    // Reported after the loops, so a chart with many missing values gives one message.
    if (anyMissing) render::ChartReportError(8089, 0, 0);
    // Warns only when negatives are mixed with something else. With 12 values read, 12 negatives
    // give no message, while 11 negatives and one missing value do.
    if (negatives > 0 && negatives < read) render::ChartReportError(8087, 0, 0);
    if (b.percentFlag2 == 0) return;
    const int32_t categories = std::max(b.categoryCount, 1);
    work.areaTotal = PopAllocArray<float>(categories, kCellBytes);
    if (!work.areaTotal) {
        // A failure here leaves neither array behind.
        PopFreeCell(work.areaFlags);
        PopSetError(errorCell, 6);
        return;
    }
    model::DmResetCategoryCursor();
    std::vector<int32_t> order;
    for (int32_t k = 0; k < b.categoryCount; ++k) order.push_back(model::DmNextCategory());
    // Notices from the totals stay in this local cell; PrepareStacks passes the header's notice
    // cell instead.
    int32_t warning = 0;
    for (int32_t k = 0; k < b.categoryCount; ++k)
        work.areaTotal[k] = static_cast<float>(PopCategoryTotal(order[k], kDtypeArea, 0, b, &warning));
}

void PopDrawBody(ChartContextRec& c, DrawPassWorkRec& work) {
    render::ChartHeaderRec& header = *c.header;
    // Returns before anything is touched, so the states and the old segments stay as they are.
    if (header.errorCode != 0) return;
    CategoryTypeBlockRec& b = c.typeBlock->category;
    const render::ChartType kind = header.chartType;
    // Cleared before the guard exists, because Release frees these cells even on an exit that
    // comes before their allocation.
    work.stackTop = work.stackTotal = work.areaWork1 = work.areaWork2 = nullptr;
    work.columnText = nullptr;
    BodyWork w(c, work);
    const DtypeCountsRec& counts = work.counts;
    const int32_t categories = std::max(b.categoryCount, 0);
    // Projected populations need one more place than there are categories: 12 categories give a
    // size of 13.
    const int32_t size = categories + (counts.projected > 0 ? 1 : 0);
    w.arrays.size = size;

    if (DrawsRanges(kind) &&
        PopAllocRangeArrays(std::max(categories, 1), w.arrays.range, &w.arrays.outliers, &w.arrays.extremes) != 0)
        return w.Fail(kErrorNoMemory);
    float** five[] = {&w.arrays.positions, &w.arrays.values, &w.arrays.second, &w.arrays.third, &w.arrays.fourth};
    for (float** cell : five) {
        *cell = PopAllocArray<float>(std::max(size, 1), kCellBytes);  // a chart without categories too
        if (!*cell) return w.Fail(kErrorNoMemory);
    }
    // The builders write labels and column entries through these pointers into the guard's cells,
    // where DrawBarPlotParts finds them after the walk.
    BarBuildInputs inputs;
    inputs.size = size;
    inputs.labels = &w.labels;
    inputs.column = &w.column;
    inputs.work = &work;
    const bool barKinds = HasBarKinds(counts);
    if (barKinds) {
        PopBoxDepthOrders(&inputs.orders.median, &inputs.orders.box, &inputs.orders.face);
        if (!PrepareBarParts(c, work, w)) return;
    }
    PopPropagatePlotStates(b, *c.categoryAxis, *c.scaleAxis, *c.horizAxis, *c.legend, header.layoutState,
                           header.chartState);
    if (counts.stackedBars > 0 && !PrepareStacks(c, work, w)) return;
    if (counts.areas > 0) {
        work.areaWork1 = PopAllocArray<float>(std::max(categories, 1), kCellBytes);
        work.areaWork2 = PopAllocArray<float>(std::max(categories, 1), kCellBytes);
        w.runningSums = PopAllocArray<float>(std::max(categories, 1), kCellBytes);
        if (!work.areaWork1 || !work.areaWork2 || !w.runningSums) return w.Fail(kErrorNoMemory);
        PopPrepareAreas(w.arrays.positions, w.arrays.values, w.runningSums, w.arrays.second, w.arrays.fourth, b, work,
                        *c.scaleAxis, *c.horizAxis, &header.errorCode);
        // The error is already in the header, so a release is enough and Fail is not needed.
        if (header.errorCode != 0) return w.Release();
    }
    const int32_t start = counts.projected > 0 ? ProjectionStartPosition(b) : 0;
    if (b.plotPartState7 != render::kStateDrawn) render::SegDeleteByKey(&b.projectionLineKey);
    if (ToDraw(b.plotPartState2) || ToDraw(b.plotPartState4)) {
        // Runs over the allocated entries, so populations no longer in the display order lose
        // their segments too. A boxplot keeps pmksid, since PrepareBarParts has just renewed the
        // first one.
        for (int32_t i = 0; i < PopAllocated(b); ++i) {
            render::SegDeleteByKey(&b.popTable[i].plinsid);
            if (kind != render::ChartType::Boxplot) render::SegDeleteByKey(&b.popTable[i].pmksid);
        }
    }

    model::DmResetRowColumnLayerCursors();
    const int32_t inUse = PopInUse(b);
    for (int32_t i = 0; i < inUse; ++i) {
        // A negative order entry stands for no population and is skipped.
        const int32_t entry = PopOrderAt(b, i);
        if (entry < 0) continue;
        int32_t p = entry;
        PopOrderIdentity(entry, b.popTable, inUse, &p);
        if (!DrawPopulation(c, work, w, p, start, inputs)) return;
    }

    // Must come after the walk and before DrawBarPlotParts, which marks barEffectState drawn. The
    // old matrix is taken off before the layout's data transform is set.
    if (ToDraw(b.barEffectState) && b.barEffect == 3 && b.bodyKey4 != 0) {
        gfx::OpenSegmentByKey(b.bodyKey4);
        gfx::UnsetModellingMatrix();
        render::LayoutSetDataTransform(*c.layout);
        gfx::CloseSegment();
    }
    w.ReleaseArrays();
    if (b.dropLineState != render::kStateDrawn) {
        PopDrawDropLines(b, *c.scaleAxis, *c.horizAxis, *c.layout, header.orientation, &header.errorCode);
        if (header.errorCode != 0) return w.Release();
    }
    if (barKinds && !DrawBarPlotParts(c, work, w)) return;
    if (counts.lines > 0 || counts.dataOnly > 0 || counts.pairs > 0 || b.projectionOn != 0) TypeBlockMarkPartsDrawn(b);
    if (counts.areas > 0) {
        w.ReleaseAreas();
        TypeBlockMarkPartsDrawn(b);
    }
    // The remaining memory is given back before the components, axis and legend are drawn; none of
    // them uses the body's arrays.
    w.Release();
    render::PassDraw(c);
    // Without a derived axis its old segments are released, so switching the axis off clears it
    // from the picture.
    if (render::IsCategoryLineType(kind) && b.derivedAxisFlag != 0)
        render::ScaleAxisDrawForLineBar(c.axes3d[1], header, *c.layout, *c.options, c.typeBlock);
    else
        render::ScaleAxisReleaseSegments(c.axes3d[1]);
    render::LegendDrawCategory(*c.legend, *c.layout, b, *c.options);
}

}  // namespace charts::category
