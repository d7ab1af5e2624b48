// The population table: allocation, defaults, release, freeing and look-ups.
#include "charts/category/population_table.h"

#include <algorithm>
#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "util/settings.h"

namespace charts::category {

using render::LineSpecRec;
using render::StyleItemRec;

namespace {

// The fourteen side arrays of the table, held by the first record.
struct SideArrays {
    // All start as null, because AllocArrays can stop halfway and the set then goes to FreeArrays
    // with the later arrays still unset.
    LineSpecRec* lineSpecs = nullptr;
    StyleItemRec* lineStyles = nullptr;
    StyleItemRec* barStyles = nullptr;
    StyleItemRec* areaStyles = nullptr;
    StyleItemRec* markerStyles = nullptr;
    StyleItemRec* sideStyles = nullptr;
    StyleItemRec* topStyles = nullptr;
    int32_t* order = nullptr;
    int32_t* barKeys = nullptr;
    int32_t* sideKeys = nullptr;
    int32_t* topKeys = nullptr;
    int32_t* bar2Keys = nullptr;
    StyleItemRec* projLineStyles = nullptr;
    StyleItemRec* projMarkerStyles = nullptr;
};

// The values are matched by position, so their order must follow the members of SideArrays. Many
// neighbours have the same type, and a swap would compile without complaint. Only the first record
// may be passed: the others point into the middle of the arrays, and those addresses cannot be
// freed.
SideArrays ArraysOf(const PopulationRec& first) {
    return {first.lnsppt, first.lnatpt, first.bratpt, first.lnaapt, first.lnmapt, first.brsapt, first.brtapt,
            first.dispt,  first.brsgpt, first.brsspt, first.brtspt, first.brsgp2, first.plnatpt, first.pmkatpt};
}

void FreeArrays(SideArrays& a) {
    PopFreeCell(a.lineSpecs);
    PopFreeCell(a.lineStyles);
    PopFreeCell(a.barStyles);
    PopFreeCell(a.areaStyles);
    PopFreeCell(a.markerStyles);
    PopFreeCell(a.sideStyles);
    PopFreeCell(a.topStyles);
    PopFreeCell(a.order);
    PopFreeCell(a.barKeys);
    PopFreeCell(a.sideKeys);
    PopFreeCell(a.topKeys);
    PopFreeCell(a.bar2Keys);
    PopFreeCell(a.projLineStyles);
    PopFreeCell(a.projMarkerStyles);
}

// Allocates every side array in the table's order; false when one fails.
bool AllocArrays(int32_t n, SideArrays& a) {
    // Stores the new array in the cell and answers the pointer, so that a null serves as false in
    // the chain below.
    auto styles = [n](StyleItemRec*& cell) { return (cell = PopAllocArray<StyleItemRec>(n, kStyleItemBytes)); };
    auto cells = [n](int32_t*& cell) { return (cell = PopAllocArray<int32_t>(n, kCellBytes)); };
    // The chain stops at the first array that cannot be had and leaves the rest null. The arrays
    // already made stay with the caller, who must free them.
    return (a.lineSpecs = PopAllocArray<LineSpecRec>(n, kLineSpecBytes)) && styles(a.lineStyles) &&
           styles(a.barStyles) && styles(a.areaStyles) && styles(a.markerStyles) && styles(a.sideStyles) &&
           styles(a.topStyles) && cells(a.order) && cells(a.barKeys) && cells(a.sideKeys) && cells(a.topKeys) &&
           cells(a.bar2Keys) && styles(a.projLineStyles) && styles(a.projMarkerStyles);
}

// Gives record i the i-th element of each side array, so code that holds a record can reach its
// styles and keys without knowing the table.
void PointAt(PopulationRec& r, const SideArrays& a, int32_t i) {
    r.lnsppt = a.lineSpecs + i;
    r.lnatpt = a.lineStyles + i;
    r.bratpt = a.barStyles + i;
    r.lnaapt = a.areaStyles + i;
    r.lnmapt = a.markerStyles + i;
    r.brsapt = a.sideStyles + i;
    r.brtapt = a.topStyles + i;
    r.dispt = a.order + i;
    r.brsgpt = a.barKeys + i;
    r.brsspt = a.sideKeys + i;
    r.brtspt = a.topKeys + i;
    r.brsgp2 = a.bar2Keys + i;
    r.plnatpt = a.projLineStyles + i;
    r.pmkatpt = a.projMarkerStyles + i;
}

// Key 0 stands for no segment. Setting it to 0 after the deletion keeps a second release from
// deleting the same key again.
void DeleteKey(int32_t& key) {
    if (key != 0) gfx::DeleteByKey(key);
    key = 0;
}

void DeleteKeyCell(int32_t* cell) {
    if (cell) DeleteKey(*cell);
}

// Only a starting value: PopTableSetDefaults changes it for some records, for instance once the
// layers of a paired-line chart run out.
int32_t StartingDtype(render::ChartType kind) {
    using T = render::ChartType;
    switch (kind) {
        case T::Line:
            return kDtypeLine;
        case T::Area:
            return kDtypeArea;
        case T::PairedLines:
            return kDtypePair;
        case T::ProjectedLine:
            return kDtypeProjected;
        case T::StackedBars:
            return kDtypeStacked;
        case T::RangeBars:
            return kDtypeRangeBars;
        case T::Boxplot:
            return kDtypeBoxes;
        case T::Type24:
            return kDtypeIBeam10;
        case T::Type25:
            return kDtypeIBeam11;
        case T::Type2: case T::Type4: case T::Bars: case T::Type8:
        case T::Type10: case T::Histogram: case T::Pie: case T::Type13:
        case T::Scatterplot: case T::Type15: case T::Type16: case T::Type17:
        case T::Type18: case T::Type19: case T::Bars3d: case T::Type21:
        case T::ScatterMatrix: case T::Mixed: case T::Scatter3d:
            return kDtypeBars;
    }
    return kDtypeBars;
}

// The line, area, bar and mixed charts: one population a series.
bool SeriesKind(render::ChartType kind) { return render::IsCategoryLineType(kind); }

void ClearVariables(PopulationRec& r) { r.org_id = r.org_id2 = r.org_id3 = r.org_id4 = r.org_id5 = -1; }

// Lets a loop fill the five separate variable fields. k must lie between 0 and 4, as nothing
// checks it here.
int32_t* VariableSlot(PopulationRec& r, int32_t k) {
    int32_t* slots[kPopulationVariables] = {&r.org_id, &r.org_id2, &r.org_id3, &r.org_id4, &r.org_id5};
    return slots[k];
}

// Calls fn(record, i) for the first n records, at most the allocated ones.
template <class Fn>
void ForRecords(CategoryTypeBlockRec& block, int32_t n, Fn&& fn) {
    n = std::min(n, PopAllocated(block));
    for (int32_t i = 0; i < n; ++i) fn(block.popTable[i], i);
}

// At least 1 and at most the variables a population can hold: a matrix without layers gives 1, one
// with 7 layers gives 5.
int32_t LayersPerGroup() {
    int32_t n = model::DmLayerCount();
    return std::clamp(n, 1, kPopulationVariables);
}

}  // namespace

// The bound that the loops and index checks over the table rest on. It is 0 without a table,
// whatever count the block holds, and a count outside 0 to kMaxPopulations is brought into that
// range.
int32_t PopAllocated(const CategoryTypeBlockRec& block) {
    if (!block.popTable) return 0;
    return std::clamp(block.popAllocCount, 0, kMaxPopulations);
}

// Never more than the allocated records, so a popCount left over from a freed table gives 0.
int32_t PopInUse(const CategoryTypeBlockRec& block) {
    return std::clamp(block.popCount, 0, PopAllocated(block));
}

// The table index of the population shown at position i. A position outside the table, a missing
// cell or a stored index outside the table gives -1, which callers must test before indexing.
int32_t PopOrderAt(const CategoryTypeBlockRec& block, int32_t i) {
    int32_t n = PopAllocated(block);
    if (i < 0 || i >= n || !block.popTable[i].dispt) return -1;
    int32_t p = *block.popTable[i].dispt;
    return p >= 0 && p < n ? p : -1;
}

// Reads on from the current layer cursor, so callers reset the cursors before the first group. A
// group of 3 layers gives its three variables and then -1 twice. 0 means that no layer was left. A
// group cut short by the end of the layers still answers 1, with -1 in the places not filled.
int32_t PopNextLayerGroup(int32_t (&vars)[5]) {
    std::fill(std::begin(vars), std::end(vars), -1);
    int32_t first = model::DmNextLayerB();
    if (first == -1) return 0;
    vars[0] = first;
    int32_t perGroup = LayersPerGroup();
    for (int32_t k = 1; k < perGroup; ++k) {
        int32_t v = model::DmNextLayerB();
        if (v == -1) return 1;
        vars[k] = v;
    }
    // A population holds five variables: the further layers of a longer group are passed over,
    // so that the next group starts at its own first layer.
    for (int32_t k = perGroup; k < model::DmLayerCount(); ++k)
        if (model::DmNextLayerB() == -1) break;
    return 1;
}

// A table that the block still holds is not freed here, only forgotten, so callers free it first.
// On success popAllocCount is left for the caller to set.
void PopTableAlloc(int32_t n, int32_t* error, CategoryTypeBlockRec& block) {
    *error = 0;
    block.popTable = nullptr;
    auto* table = PopAllocArray<PopulationRec>(n, kPopulationRecBytes);
    SideArrays arrays;
    // Every array made so far is given back, and the block keeps its null table.
    if (!table || !AllocArrays(n, arrays)) {
        FreeArrays(arrays);
        PopBlockFree(table);
        *error = kErrorNoMemory;
        return;
    }
    // Only the first record is pointed at the arrays, which is enough for PopTableFree to find
    // them. PopTableSetDefaults points the others.
    PointAt(table[0], arrays, 0);
    block.popTable = table;
}

void PopTableFree(CategoryTypeBlockRec* block) {
    if (!block) return;
    if (block->popTable) {
        // The addresses of the side arrays are held in the table itself, so they must be read
        // before the table is freed.
        SideArrays arrays = ArraysOf(block->popTable[0]);
        FreeArrays(arrays);
        PopBlockFree(block->popTable);
        block->popTable = nullptr;
    }
    // popCount is left alone. PopInUse still answers 0, since it is bounded by the allocated
    // count.
    block->popAllocCount = 0;
}

// Frees the old table before making the new one. With n at 0 or below the block ends up without a
// table and without an error, and after a failed allocation likewise but with the error set.
void PopTableRebuild(CategoryTypeBlockRec& block, int32_t n, render::ChartType chartKind, int32_t* error) {
    *error = 0;
    if (block.popAllocCount != 0 || block.popTable) PopTableFree(&block);
    if (n <= 0) return;
    PopTableAlloc(n, error, block);
    if (*error != 0) return;
    // Has to be set before the defaults: they cap n at PopAllocated, which would still be 0, and
    // the records would stay unfilled.
    block.popAllocCount = n;
    PopTableSetDefaults(block, chartKind, n);
}

// Walks the records and the data cursors side by side, so record i gets the settings of the i-th
// variable or layer group read. The bar mode can be settled only after the loop, when the bars
// have been counted.
void PopTableSetDefaults(CategoryTypeBlockRec& block, render::ChartType chartKind, int32_t n) {
    n = std::min(n, PopAllocated(block));
    if (n <= 0) return;
    block.barMode = kBarModeSingle;
    block.stackedFlag = 0;
    int32_t dtype = StartingDtype(chartKind);
    if (chartKind == render::ChartType::StackedBars) {
        block.barMode = kBarModeStacked;
        block.stackedFlag = 1;
    }
    // The cursors belong to the matrix and are shared, so without the reset the records would
    // start wherever an earlier reader stopped.
    model::DmResetRowColumnLayerCursors();
    int32_t lines = 0, areas = 0, bars = 0, pairs = 0;
    SideArrays arrays = ArraysOf(block.popTable[0]);
    for (int32_t i = 0; i < n; ++i) {
        PopulationRec& r = block.popTable[i];
        PointAt(r, arrays, i);
        arrays.order[i] = i;
        r.index = i;
        ClearVariables(r);
        int32_t v = -1;
        if (SeriesKind(chartKind)) {
            v = model::DmNextSeries();
        } else if (chartKind == render::ChartType::PairedLines) {
            // Layers come first. When they run out, dtype turns to line and stays so for the rest
            // of the loop, since it is declared outside it.
            v = model::DmNextLayerB();
            if (v == -1) {
                v = model::DmNextSeries();
                dtype = kDtypeLine;
            } else if (model::DmLayerCount() > 0) {
                // Starts the pair index anew with each group: with 2 layers to a group, the
                // records get index 0, 1, 0, 1.
                pairs %= model::DmLayerCount();
            }
        } else if (chartKind == render::ChartType::Boxplot) {
            int32_t vars[kPopulationVariables];
            if (PopNextLayerGroup(vars)) {
                for (int32_t k = 0; k < kPopulationVariables; ++k) *VariableSlot(r, k) = vars[k];
                v = vars[0];
            } else {
                v = model::DmNextSeries();
                dtype = kDtypeLine;
            }
        } else {
            dtype = kDtypeBars;
        }
        int32_t type = dtype;
        if (chartKind == render::ChartType::Mixed) {
            // In a mixed chart the index counts within a kind: the codes line, bar, line, area
            // give 0, 0, 1, 0. A record with no variable or another code becomes a bar, keeps its
            // table place as index and is not counted in bars.
            int16_t code = v >= 0 ? model::DmGetVariableDisplayType(v) : -1;
            if (code == kCodeLine) {
                type = kDtypeLine;
                r.index = lines++;
            } else if (code == kCodeArea) {
                type = kDtypeArea;
                r.index = areas++;
            } else if (code == kCodeBar) {
                r.index = bars++;
                type = block.barMode == kBarModeStacked ? kDtypeStacked : kDtypeBars;
            } else {
                type = kDtypeBars;
            }
        }
        r.dtype = type;
        if (type == kDtypePair) r.index = pairs++;
        // A record without a variable goes on the first scale.
        r.sclnum = v >= 0 && model::DmGetVariableAxisFlag(v) == kAxisCodeSecond ? 2 : 1;
    }
    // Bars are counted only in the mixed branch above. Where none were counted, the number of
    // series stands in.
    if (bars == 0 && block.barMode != kBarModeStacked) bars = model::DmSeriesCount();
    using T = render::ChartType;
    // A single bar keeps the single mode. A bar chart of 3 series has bars at 3 from the line
    // above and is set side by side.
    if ((chartKind == T::Bars || chartKind == T::Mixed) && bars > 1) block.barMode = kBarModeSideBySide;
    // For these kinds the number of cells decides instead of the number of series.
    const bool layered =
        chartKind == T::RangeBars || chartKind == T::Boxplot || chartKind == T::Type24 || chartKind == T::Type25;
    if (layered && model::DmCellCount() > 1) block.barMode = kBarModeSideBySide;
}

// Goes over the allocated records, not just those in use, so that keys of populations no longer
// shown are deleted too.
void PopReleaseSegments(CategoryTypeBlockRec& block) {
    int32_t n = PopAllocated(block);
    for (int32_t i = 0; i < n; ++i) {
        PopulationRec& r = block.popTable[i];
        // The addresses are listed, not the values, so that DeleteKey can set each field to 0.
        for (int32_t* key : {&r.linsid, &r.mrksid, &r.aresid, &r.lglsid, &r.lgasid, &r.lgmsid, &r.plinsid,
                             &r.plglsid, &r.pmksid, &r.plgmsid})
            DeleteKey(*key);
        // The bar keys lie in the side arrays, so they are reached through the record's cells,
        // which may be null.
        for (int32_t* cell : {r.brsgpt, r.brsspt, r.brtspt, r.brsgp2}) DeleteKeyCell(cell);
    }
    for (int32_t* key : {&block.projectionLineKey, &block.dropLineKey, &block.plotKey1, &block.plotKey2,
                         &block.bodyKey1, &block.bodyKey2, &block.labelColumnKey, &block.bodyKey4})
        DeleteKey(*key);
    // With their segments gone, the parts must be marked as still to be drawn, or a later draw
    // could take them for finished.
    for (int32_t* state : {&block.plotPartState2, &block.plotPartState3, &block.plotPartState4,
                           &block.plotPartState5, &block.plotPartState6, &block.plotPartState7, &block.bodyState1,
                           &block.bodyState2, &block.bodyState3, &block.bodyState4, &block.bodyState5,
                           &block.bodyState6, &block.originState, &block.barEffectState})
        *state = render::kStateToDraw;
}

void PopSetDefaultMarkers(CategoryTypeBlockRec& block, int32_t, int32_t n) {
    // The number of populations that share a marker before the next one is taken. At 1,
    // populations 0, 1 and 2 get markers 0, 1 and 2, and population 28 starts again at 0. At 16,
    // populations 0 to 15 share marker 0 and population 16 gets marker 1.
    int32_t d = util::OptionFlag131Off() ? 1 : 16;
    ForRecords(block, n, [d](PopulationRec& r, int32_t i) {
        r.mrksize = r.pmrksize = 100;
        r.qlnmrkon = r.qarmrkon = r.qplnmrkon = 0;
        r.mrktyp = r.pmrktyp = (i / d) % 28;
    });
}

void PopSetBoxplotDefaults(CategoryTypeBlockRec& block, int32_t optionsLong, int32_t n) {
    // Must run first: it sets the sizes and turns every marker off, and the lines below then
    // replace the types and turn two of them on.
    PopSetDefaultMarkers(block, optionsLong, n);
    ForRecords(block, n, [](PopulationRec& r, int32_t) {
        r.mrktyp = 9;
        r.pmrktyp = 1;
        r.qlnmrkon = r.qplnmrkon = 1;
    });
}

void PopSetIBeamDefaults(CategoryTypeBlockRec& block, int32_t optionsLong, int32_t n) {
    // Sizes and marker types come from here and are kept. Only the line marker switch and the
    // interpolation are changed afterwards, so the order matters.
    PopSetDefaultMarkers(block, optionsLong, n);
    ForRecords(block, n, [](PopulationRec& r, int32_t) {
        r.qlnmrkon = 1;
        if (r.lnsppt) r.lnsppt->interpolation = 8;
    });
}

// Compares the first variable alone, so a population of several variables is found by its first
// one. The first match wins. count must not pass the records in the table, as it is not checked
// here.
int32_t PopFindSeries(int32_t series, const PopulationRec* table, int32_t count, int32_t* out) {
    *out = -1;
    if (!table) return 0;
    for (int32_t i = 0; i < count; ++i) {
        if (table[i].org_id == series) {
            *out = i;
            return 1;
        }
    }
    return 0;
}

// All five places must agree, the unused ones included: a population of 3 and 4 does not match a
// request for 3 alone, where the second place is -1.
int32_t PopVariablesEqual(const PopulationRec& r, const int32_t (&vars)[5]) {
    return r.org_id == vars[0] && r.org_id2 == vars[1] && r.org_id3 == vars[2] && r.org_id4 == vars[3] &&
           r.org_id5 == vars[4];
}

// Searches all allocated records and answers the first match, so populations beyond popCount can
// be found as well.
int32_t PopFindByVariables(const CategoryTypeBlockRec& block, const int32_t (&vars)[5]) {
    int32_t n = PopAllocated(block);
    for (int32_t i = 0; i < n; ++i)
        if (PopVariablesEqual(block.popTable[i], vars)) return i;
    return -1;
}

// Two indexes meet here: p is the population's place in the table, k its display position. For a
// population found in record 4 and k = 1, record 4 gets index 1, while the order cell of record 1
// gets 4, which is what PopOrderAt reads for position 1. An unknown population or a k outside the
// table changes nothing.
void PopSetDtype(CategoryTypeBlockRec& block, int32_t dtype, const int32_t (&vars)[5], int32_t k) {
    int32_t p = PopFindByVariables(block, vars);
    if (p < 0 || k < 0 || k >= PopAllocated(block)) return;
    PopulationRec& r = block.popTable[p];
    r.dtype = dtype;
    r.index = k;
    if (block.popTable[k].dispt) *block.popTable[k].dispt = p;
}

void PopAssignSeries(CategoryTypeBlockRec& block, int32_t dtype, int32_t series, int32_t k) {
    const int32_t vars[kPopulationVariables] = {series, -1, -1, -1, -1};
    PopSetDtype(block, dtype, vars, k);
}

// One position runs through both loops: 2 layer groups take 0 and 1, and 3 series after them take
// 2, 3 and 4. The position moves on even when PopSetDtype finds no population, and the order cell
// there keeps its old value.
void PopAssignLayerPopulations(CategoryTypeBlockRec& block, int32_t dtype) {
    model::DmResetRowColumnLayerCursors();
    int32_t n = PopAllocated(block);
    int32_t k = 0;
    int32_t vars[kPopulationVariables];
    while (k < n && PopNextLayerGroup(vars)) PopSetDtype(block, dtype, vars, k++);
    // The series go on from the position the layers reached and are plain lines, whatever dtype
    // was asked for.
    for (int32_t s = model::DmNextSeries(); s != -1 && k < n; s = model::DmNextSeries())
        PopAssignSeries(block, kDtypeLine, s, k++);
}

// Hands the number back unchanged. PopCountByDtype passes an entry that PopOrderAt has already
// turned into a table index, so no second look-up is needed.
int32_t PopOrderIdentity(int32_t position, const PopulationRec*, int32_t, int32_t* out) {
    *out = position;
    return 1;
}

}  // namespace charts::category
