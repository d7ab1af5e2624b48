// The subgroups of a scatterplot in its legend, and the part states.
#include "charts/scatter/scatter_subgroups_internal.h"

#include <initializer_list>
#include <algorithm>
#include <cstring>

#include "model/current_matrix.h"
#include "render/data_pass.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Builds the legend's entry texts and its map from legend item to subgroup record, and keeps the
// state flags of the chart's parts in step. ScatterBuildSubgroups makes the map and, through
// ScatterSubgroupNames, the entries; ScatterLegendEntryMap needs both and refills the map with
// just the records to show. Record 0 stands for the total population, the subgroups follow from 1.
// ScatterPrepareStates turns recompute requests into restyling, and ScatterPropagateStates spreads
// to-draw flags to dependent parts. Texts and arrays hang on the legend record and are freed here
// before being replaced.
constexpr int32_t kLegendLine = 20;
constexpr int32_t kFarPointerBytes = 4;

void ToDraw(int32_t& state) {
    if (state == render::kStateRecompute) state = render::kStateToDraw;
}

// A NUL-terminated engine-pool copy of at most n characters of the text; null for none.
char* CopyCut(const char* text, int32_t n) {
    if (!text) return nullptr;
    const int32_t len = static_cast<int32_t>(std::min<size_t>(std::strlen(text), static_cast<size_t>(n)));
    return render::TextCopyPrefix(text, len);
}

// Relies on entryCount matching the table and leaves that count as it is, so each caller sets it
// to 0 afterwards. Empty slots are skipped, which lets a half-built table be freed too.
void FreeEntryTable(LegendRec& l) {
    for (int32_t i = 0; l.entries && i < l.entryCount; ++i) {
        if (!l.entries[i]) continue;
        util::MemFree(l.entries[i]->line1);
        util::MemFree(l.entries[i]->line2);
        util::MemFree(l.entries[i]);
    }
    util::MemFree(l.entries);
    l.entries = nullptr;
}

// A new item map of n entries 0, 1, 2, ...; false when it cannot be had.
bool NewItemMap(LegendRec& l, int32_t n) {
    // The old map goes before the size check, so a failure leaves a null map with count 0, which
    // ScatterLegendEntryMap tests for.
    util::MemFree(l.itemMap);
    l.itemMap = nullptr;
    l.itemMapCount = 0;
    if (n <= 0 || !util::FitsInBlock(n, 4)) return false;
    l.itemMap = static_cast<int32_t*>(util::MemAlloc(static_cast<size_t>(n) * sizeof(int32_t)));
    if (!l.itemMap) return false;
    for (int32_t i = 0; i < n; ++i) l.itemMap[i] = i;
    l.itemMapCount = n;
    return true;
}

}  // namespace

// Shown labels rule sunflowers out. Split groups need to be merged as well; without a split, at
// most 2 records may exist, so 3 records answer false.
bool ScatterSunflowersDrawn(const ScatterTypeBlockRec& b) {
    if (b.sunflowerMode == 0 || b.showLabels != 0) return false;
    return b.groupsSplit != 0 ? b.groupsMerged != 0 : b.recordCount <= 2;
}

void ScatterBuildSubgroups(ScatterTypeBlockRec& b, LegendRec& l, ChartHeaderRec& header) {
    int32_t count = b.recordCount;
    // Sunflower mode, or no more than the total and one subgroup, needs no entries: a count of 0
    // leads to the branch that empties the table.
    if (b.sunflowerMode != 0 || b.recordCount <= 2) count = 0;
    if (count > 2) {
        if (!NewItemMap(l, count)) return;
        const int32_t status = ScatterSubgroupNames(b, l, count);
        header.errorCode = status;
        l.shownItems = status == 0 ? count : 0;
    } else {
        FreeEntryTable(l);
        l.entryCount = 0;
        l.shownItems = 0;
    }
    util::MemFree(l.titleText);
    l.titleText = nullptr;
    l.titleLength = 0;
    if (b.groupsSplit == 0) return;
    // The title is the control variable's name, so only split groups have one; a negative index
    // means there is no such variable and the title stays empty.
    const int32_t control = model::DmGetControlVariable();
    char* name = control >= 0 ? model::DmGetVariableName(control) : nullptr;
    if (!name) return;
    l.titleText = static_cast<char*>(util::MemAlloc(kLegendLine + 1));
    if (!l.titleText) {
        util::MemFree(name);
        header.errorCode = kChartErrorNoMemory;
        return;
    }
    const size_t n = std::min<size_t>(std::strlen(name), kLegendLine);
    // Clearing all 21 bytes supplies the terminator, as the copy below takes at most 20 characters
    // and no NUL.
    std::memset(l.titleText, 0, kLegendLine + 1);
    std::memcpy(l.titleText, name, n);
    l.titleLength = static_cast<int32_t>(n);
    util::MemFree(name);
}

int32_t ScatterSubgroupNames(const ScatterTypeBlockRec& b, LegendRec& l, int32_t n) {
    FreeEntryTable(l);
    l.entryCount = 0;
    if (n <= 0 || !util::FitsInBlock(n, kFarPointerBytes)) return n <= 0 ? 0 : kChartErrorNoMemory;
    l.entries = static_cast<render::LegendEntryRec**>(util::MemAlloc(static_cast<size_t>(n) * sizeof(void*)));
    if (!l.entries) return kChartErrorNoMemory;
    // Slots start as null so that the cleanup after an early stop can tell filled ones from
    // unfilled ones.
    std::memset(static_cast<void*>(l.entries), 0, static_cast<size_t>(n) * sizeof(void*));
    l.entryCount = n;
    bool ok = true;
    model::DmResetRowColumnLayerCursors();
    for (int32_t i = 0; i < n && ok; ++i) {
        auto* e = static_cast<render::LegendEntryRec*>(util::MemAlloc(sizeof(render::LegendEntryRec)));
        if (!e) {
            ok = false;
            break;
        }
        // Both lines are cleared before the entry joins the table, because from then on
        // FreeEntryTable reads them if a later step fails.
        e->line1 = e->line2 = nullptr;
        l.entries[i] = e;
        // The total takes slot 0, so subgroup i takes control category i - 1: record 1 gets
        // category 0. Without a split, each further record takes the next column and row from the
        // cursors reset above, y name on the first line and x name on the second. Only a missing
        // total text fails the table; other missing names leave null lines.
        if (i == 0) {
            e->line1 = CopyCut(kTotalPopulation, kLegendLine);
            ok = e->line1 != nullptr;
        } else if (b.groupsSplit != 0) {
            // The label split at 20 characters into two lines.
            char* label = model::DmGetControlCategoryLabel(i - 1);
            if (label) render::LegendEntrySetText(&e->line1, &e->line2, label);
        } else {
            const int32_t y = model::DmNextColumn();
            const int32_t x = model::DmNextRow();
            char* yName = y >= 0 ? model::DmGetVariableName(y) : nullptr;
            char* xName = x >= 0 ? model::DmGetVariableName(x) : nullptr;
            e->line1 = CopyCut(yName, kLegendLine);
            e->line2 = CopyCut(xName, kLegendLine);
            util::MemFree(yName);
            util::MemFree(xName);
        }
    }
    if (ok) return 0;
    FreeEntryTable(l);
    l.entryCount = 0;
    return kChartErrorNoMemory;
}

void ScatterPrepareStates(ScatterTypeBlockRec& b, LegendRec& l, ChartHeaderRec& /*header*/,
                          ChartOptionsRec& options) {
    if (ScatterRecordsPresent(b)) {
        ScatterSubgroupRec& g0 = b.groups[0];
        // A frame recompute is passed on to the fits, markers and points first, so that the three
        // checks below pick it up in the same call.
        if (options.frameState == render::kStateRecompute) {
            g0.fitState = g0.markerState = render::kStateRecompute;
            b.pointsState = render::kStateRecompute;
        }
        if (g0.fitState == render::kStateRecompute) {
            b.fitsState = 1;
            ScatterCycleSubgroupStyles(b.recordCount, b.lineStyles, b.groupsSplit);
            g0.fitState = 1;
        }
        if (g0.markerState == render::kStateRecompute) {
            g0.markerState = 1;
            ScatterCycleSubgroupStyles(b.recordCount, b.markerStyles, b.groupsSplit);
        }
        if (b.pointsState == render::kStateRecompute) {
            b.pointsState = 1;
            int32_t failed = 0;
            ScatterCycleSubgroupMarkers(&options, &b.recordCount, &failed, b, &l);
        }
    }
    if (l.shown == 0) {
        l.shown = 1;
        l.legendState = render::kStateToDraw;
    }
    // Has to follow the checks above: lowering pointsState earlier would hide its recompute
    // request and the markers would not be cycled again.
    for (int32_t* s : {&b.fitsState, &b.groupsState, &b.linesState, &b.labelsState, &b.pointsState, &b.legendState,
                       &b.auxState, &b.meanState, &b.optionsState})
        ToDraw(*s);
}

void ScatterLegendEntryMap(ScatterTypeBlockRec& b, LegendRec& l) {
    bool sunflowers = b.sunflowerMode != 0;
    // After these two tests sunflowers can stay set for merged split groups, or for an unsplit
    // chart of at most 2 records, which shows no items anyway.
    if (b.groupsSplit != 0 && b.groupsMerged == 0) sunflowers = false;
    if (b.groupsSplit == 0 && b.recordCount > 2) sunflowers = false;
    l.shownItems = 0;
    if (sunflowers || b.recordCount <= 2 || !l.entries || !l.itemMap) return;
    auto show = [&l](int32_t count, int32_t firstRecord) {
        // The clamp keeps the writes inside the map allocated by NewItemMap.
        if (count > l.itemMapCount) count = l.itemMapCount;
        for (int32_t i = 0; i < count; ++i) l.itemMap[i] = firstRecord + i;
        l.shownItems = count;
    };
    // With 4 records, an unsplit chart shows items 1, 2, 3 and leaves out the total. Merged groups
    // show record 0 alone. Split groups show 0 to 3 when a fit or mean of the whole is on,
    // otherwise 1 to 3.
    if (b.groupsSplit == 0) {
        show(b.recordCount - 1, 1);
    } else if (b.groupsMerged != 0) {
        show(1, 0);
    } else if (b.fitWhole != 0 || b.meanWhole != 0) {
        show(b.recordCount, 0);
    } else {
        show(b.recordCount - 1, 1);
    }
}

void ScatterPropagateStates(ScatterTypeBlockRec& b, ScaleAxisRec& xAxis, HorizAxisRec& yAxis, LegendRec& l,
                            ChartHeaderRec& header, ChartExtraRec& extra) {
    const bool sunflowers = b.sunflowerMode != 0 && (b.groupsSplit == 0 || b.groupsMerged != 0) && b.showLabels == 0;
    const int32_t on = render::kStateToDraw;
    auto legendParts = [&l, on] { l.entriesState = l.titleState = l.thirdState = l.fourthState = on; };
    // The rules run once from top to bottom, so a flag must be raised before the test that reads
    // it. A weight change with a fit on, for example, raises optionsState here, which further down
    // raises legendState and then the four legend parts.
    if (b.weightState == on) {
        if (sunflowers) b.pointsState = on;
        if (b.showRSquare) b.legendState = on;
        if (b.fitWhole || b.fitGroups) b.optionsState = on;
        if (b.meanWhole || b.meanGroups) b.meanState = on;
    }
    if (header.chartState == on)
        b.legendState = b.fitsState = b.linesState = b.pointsState = b.labelsState = b.auxState = b.meanState = on;
    if (b.groupsState == on) b.legendState = b.linesState = on;
    // A changed range and a changed type mark the same four parts; the type also has to be copied
    // into the chart's extra record, separately for each axis.
    auto axis = [&](render::ScaleAxisFields& a, int32_t* scaleType) {
        if (a.rangestate == on) b.fitsState = b.linesState = b.pointsState = b.labelsState = on;
        if (a.typestate == on) {
            b.fitsState = b.linesState = b.pointsState = b.labelsState = on;
            *scaleType = a.scaletype;
        }
    };
    axis(xAxis, &extra.xScaleType);
    axis(yAxis, &extra.yScaleType);
    if (b.optionsState == on) {
        b.fitsState = b.legendState = b.auxState = on;
        legendParts();
    }
    if (l.entriesState == on) b.legendState = on;
    if (b.legendState == on) legendParts();
    // Stands before the record loop because the loop hands linesState on to every subgroup's
    // lineState.
    if (sunflowers && b.pointsState == on) b.meanState = b.linesState = on;
    if (!ScatterRecordsPresent(b)) return;
    for (int32_t i = 0; i < b.recordCount; ++i) {
        ScatterSubgroupRec& g = b.groups[i];
        // Tested before linesState is passed on below, so it reacts to a line state the subgroup
        // already had.
        if (g.lineState == on) l.entriesState = on;
        // Spikes need a shown mean to start from, the option switched on and no sunflowers; this
        // step can clear the flag but does not set it.
        if (g.meanShown == 0 || b.showSpikes == 0 || sunflowers) g.spikesShown = 0;
        if (b.linesState == on) g.lineState = on;
        g.legendLineStyle = g.fitStyle;
        g.legendMarkerStyle = g.markerStyle;
    }
}

}  // namespace charts::scatter
