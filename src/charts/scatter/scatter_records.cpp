// The scatter engine's records.
#include "charts/scatter/scatter_records_internal.h"

#include <initializer_list>
#include <cstring>

#include "render/geometry_points.h"
#include "render/segment_parts.h"
#include "util/block_limit.h"
#include "util/memory.h"
#include "util/settings.h"

namespace charts::scatter {

namespace {

// The text style both text parts of the type block start with.
constexpr render::TextStyleRec kTextDefaults =
    render::MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 8, 100, 3, -1, 175});

// 1 in monochrome (option 131 off), else 16: the groups that share a line pattern or a symbol.
int32_t CycleLength() { return util::OptionFlag131Off() ? 1 : 16; }

// Releases the block in the cell and allocates one of count x size (old widths) bytes; false when
// it would pass the block limit or the pool refuses it.
template <typename T>
bool Renew(T** cell, int64_t count, int32_t oldSize) {
    // The old array is released first, so its contents are lost even when the new allocation
    // fails. Clearing the cell right after keeps a failed call from leaving a pointer to freed
    // memory.
    util::MemFree(*cell);
    *cell = nullptr;
    // The limit is judged by the old record width, not by sizeof(T): at 116 bytes, 560 subgroup
    // records make 64960 and pass the 65000-byte limit, 561 make 65076 and do not.
    if (count <= 0 || !util::FitsInBlock(count, oldSize)) return false;
    const size_t bytes = static_cast<size_t>(count) * sizeof(T);
    *cell = static_cast<T*>(util::MemAlloc(bytes));
    if (*cell) std::memset(static_cast<void*>(*cell), 0, bytes);
    return *cell != nullptr;
}

}  // namespace

// Pointers are overwritten with null, not freed, so a block that still owns arrays must go through
// ScatterFreeSubgroups first or they leak.
void ScatterOptionsDefaults(ScatterTypeBlockRec& b, ChartExtraRec* extra) {
    b.groupCount = b.recordCount = 0;
    b.optionsState = 1;
    b.fitWhole = b.fitGroups = b.groupsMerged = b.meanWhole = b.meanGroups = 0;
    b.groupsState = 1;
    b.curveResolution = 0;
    b.pointsState = 1;
    b.markerStyles = nullptr;
    ScatterSunflowerDefaults(b);
    // The grid size is cleared here and not in ScatterSunflowerDefaults, so the later call of that
    // function in ScatterSetupBlock leaves a chosen grid alone.
    b.caseCount = b.categoryCount = b.variableCount = b.sunflowerGrid = 0;
    b.xDataMax = b.yDataMax = b.xDataMin = b.yDataMin = 0;
    b.groupsSplit = 0;
    b.legendState = 1;
    b.annotationTextState = 1;
    b.annotationTextStyle = render::TextStyleRec{};
    b.legendKey = 0;
    b.fitResults = nullptr;
    b.fitKinds = nullptr;
    b.showRSquare = 0;
    b.labelsState = 1;
    b.labelTextState = 1;
    b.labelTextStyle = render::TextStyleRec{};
    b.labelsKey = 0;
    b.nameVariable = b.showLabels = 0;
    b.fitsState = 1;
    b.lineStyles = nullptr;
    b.fitOptions = nullptr;
    b.bandsOn = b.fitLineOn = 0;
    b.linesState = 1;
    b.meanState = 1;
    b.showSpikes = 0;
    b.groups = nullptr;
    b.weightState = 1;
    b.weightMode = 1;
    if (!extra) return;
    ChartExtraRec& e = *extra;
    e = ChartExtraRec{};
    // Negative ids mean that no variable is set; the axis titles test for >= 0 before they ask for
    // a name. The assignments must follow the reset above, which would wipe them.
    e.xVariable = e.yVariable = e.zVariable = e.zSpare = -2;
    e.controlVariable = e.currentGroup = e.nameVariableId = e.groupsWalked = -2;
    e.xScaleType = e.yScaleType = e.zScaleType = 1;
}

void ScatterAllocSubgroups(const int32_t* recordCount, int32_t* failed, ScatterTypeBlockRec& block,
                           ChartHeaderRec& header) {
    *failed = 0;
    // Freeing comes before the count is tested, so a count of 0 or less leaves an empty block and
    // no failure. ScatterFreeSubgroups does not touch recordCount, which matters because
    // ScatterSetupBlock passes the address of that very field.
    ScatterFreeSubgroups(block);
    if (*recordCount <= 0) return;
    ScatterAllocSubgroupArrays(recordCount, failed, block, header);
    if (*failed == 0) ScatterLinkSubgroupStyles(recordCount, block);
}

void ScatterAllocSubgroupArrays(const int32_t* recordCount, int32_t* failed, ScatterTypeBlockRec& b,
                                ChartHeaderRec& header) {
    const int64_t n = *recordCount;
    // The chain stops at the first refusal. Arrays obtained before it stay in the block and are
    // released by the next ScatterFreeSubgroups. The fit options are one record for the whole
    // block, the others one per subgroup.
    const bool ok = Renew(&b.groups, n, kSubgroupRecBytes) && Renew(&b.fitOptions, 1, kFitOptionsBytes) &&
                    Renew(&b.lineStyles, n, kStyleItemBytes) && Renew(&b.markerStyles, n, kStyleItemBytes) &&
                    Renew(&b.fitResults, n, kFitResultBytes) && Renew(&b.fitKinds, n, kFitKindBytes);
    if (ok) return;
    *failed = 1;
    header.errorCode = kScatterErrorNoMemory;
}

void ScatterLinkSubgroupStyles(const int32_t* recordCount, ScatterTypeBlockRec& b) {
    if (!b.groups || !b.lineStyles || !b.markerStyles) return;
    for (int32_t i = 0; i < *recordCount; ++i) {
        ScatterSubgroupRec& g = b.groups[i];
        g.markerStyle = &b.markerStyles[i];
        // Four parts share one style item, so a change made through one pointer shows in all of
        // them. The pointers lead into the block's arrays and must be linked again after each new
        // allocation.
        g.lineStyle = g.fitStyle = g.meanStyle = g.extraStyle = &b.lineStyles[i];
    }
}

void ScatterFreeSubgroups(ScatterTypeBlockRec& b) {
    util::MemFree(b.groups);
    util::MemFree(b.fitOptions);
    util::MemFree(b.lineStyles);
    util::MemFree(b.markerStyles);
    util::MemFree(b.fitResults);
    util::MemFree(b.fitKinds);
    b.groups = nullptr;
    b.fitOptions = nullptr;
    b.lineStyles = b.markerStyles = nullptr;
    b.fitResults = nullptr;
    b.fitKinds = nullptr;
}

void ScatterReleaseSegments(ScatterTypeBlockRec& b) {
    render::SegDeleteByKey(&b.legendKey);
    render::SegDeleteByKey(&b.labelsKey);
    // The keys live in the records, so this has to run before ScatterFreeSubgroups; afterwards the
    // segments could no longer be found.
    if (!b.groups) return;
    for (int32_t i = 0; i < b.recordCount; ++i) {
        ScatterSubgroupRec& g = b.groups[i];
        for (int32_t* key : {&g.markersKey, &g.lineKey, &g.fitKey, &g.bandsKey, &g.meanKey, &g.spikesKey, &g.extraKey,
                             &g.legendMarkerKey, &g.legendLineKey})
            render::SegDeleteByKey(key);
    }
}

void ScatterSubgroupDefaults(ScatterTypeBlockRec& b) {
    if (!ScatterRecordsPresent(b)) return;
    for (int32_t i = 0; i < b.recordCount; ++i) {
        ScatterSubgroupRec& g = b.groups[i];
        // ScatterSetupBlock hands out the symbols before it calls this function, so the symbol has
        // to survive the reset.
        const int32_t symbol = g.markerSymbol;
        // The reset also clears the segment keys and style pointers: existing segments must be
        // released beforehand, and the pointers are set again below.
        g = ScatterSubgroupRec{};
        g.markerSymbol = symbol;
        g.lineState = 1;
        g.lineStyle = g.fitStyle = g.meanStyle = g.extraStyle = &b.lineStyles[i];
        g.markerStyle = &b.markerStyles[i];
        g.interpolation = kNoLine;
        g.stepMode = 2;
        g.markerState = 1;
        g.markersShown = 1;
        g.markerSize = kDefaultMarkerSize;
        g.fitState = 1;
        // The legend points at the same items as the group itself, so both must be copied after
        // the links above are restored.
        g.legendLineStyle = g.fitStyle;
        g.legendMarkerStyle = g.markerStyle;
    }
}

void ScatterSunflowerDefaults(ScatterTypeBlockRec& b) {
    b.sunflowerMode = 0;
    b.petalPlacement = 1;
    b.petalsScaled = 0;
    b.petalThreshold = 20;
    // Any mode but 0 keeps ScatterBinSunflowers from working out pointsPerPetal, so the 1 set
    // below stays in force.
    b.petalMode = 10;
    b.pointsPerPetal = 1.0f;
}

void ScatterLabelGroupDefaults(ScatterTypeBlockRec& b) {
    b.annotationTextStyle = kTextDefaults;
    b.labelTextStyle = kTextDefaults;
}

void ScatterCycleSubgroupStyles(int32_t count, StyleItemRec* styles, int32_t splitFlag) {
    if (!styles) return;
    const int32_t d = CycleLength();
    const int32_t first = splitFlag == 0 && d == 1 ? 1 : 0;
    for (int32_t i = first; i < count; ++i) {
        const int32_t k = i - first;
        StyleItemRec& s = styles[i];
        // In colour k = 0 gives 1 and k = 14 gives 15, while k = 15 wraps to 0 and is raised to 1
        // below.
        s.color = d == 1 ? 1 : (k + 1) % 16;
        if (s.color == 0) s.color = 1;  // index 0 is the background
        s.linePattern = (k / d) % 4;
        s.fillPattern = 0;
        s.fillColor = 0;
        // Patterns change after each d groups and weights after four patterns. In colour, k = 70
        // gives 70 / 16 = 4, so pattern 0 and weight 2; in monochrome, k = 5 gives pattern 1 and
        // weight 2.
        s.weight = ((k / d) / 4) % 4 + 1;
    }
}

void ScatterCycleSubgroupMarkers(const ChartOptionsRec* /*options*/, const int32_t* recordCount, int32_t* failed,
                                 ScatterTypeBlockRec& b, LegendRec* /*legend*/) {
    *failed = 0;
    if (!b.groups) return;
    const int32_t d = CycleLength();
    const int32_t first = b.groupsSplit != 0 ? 0 : 1;
    // In colour and pair mode, records 1 to 16 get symbol 0 and record 17 gets symbol 1; after the
    // last symbol the cycle starts over.
    for (int32_t i = first; i < *recordCount; ++i) b.groups[i].markerSymbol = ((i - first) / d) % render::kMarkerSymbolCount;
}

}  // namespace charts::scatter
