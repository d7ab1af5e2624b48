// The legend record and its entry texts.
#include "render/legend_record.h"

#include <cstring>
#include <initializer_list>

#include "render/segment_parts.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

// Keeps the legend record: default styles and draw states, the segments and pool blocks it holds,
// and the path from a legend position to an entry's text. A position is looked up in the item map
// that the legend's drawing fills, which gives an entry slot, and reads and replacements of a line
// both go through that lookup. Until the map is built, every position therefore yields no entry.
// Deleting segments and freeing memory are separate steps, and a raw record needs its pointers
// cleared before either.
constexpr TextStyleRec kEntryStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
constexpr TextStyleRec kOtherStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 2, 1, 0, 10, 100, 3, -1, 175, 2});

void ResetState(int32_t& state) {
    if (state == kStateRecompute) state = kStateToDraw;
}

// An engine-pool copy of the text; null for a null text, a block above the limit or no memory.
char* CopyText(const char* text) {
    if (!text) return nullptr;
    const size_t n = std::strlen(text);
    // The limit is tested with the terminator counted in, as the block holds n + 1 bytes.
    if (!util::FitsInBlock(static_cast<int64_t>(n) + 1, 1)) return nullptr;
    char* copy = static_cast<char*>(util::MemAlloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// Gives the address of the pointer, not the text, so that a caller can replace the line in place.
char** LineCell(LegendEntryRec& entry, int32_t kind) {
    if (kind == kLegendLine1) return &entry.line1;
    if (kind == kLegendLine2) return &entry.line2;
    return nullptr;
}

LegendEntryRec* EntryAt(const LegendRec& legend, int32_t position) {
    const int32_t slot = LegendItemEntrySlot(legend, position);
    return slot < 0 ? nullptr : legend.entries[slot];
}

}  // namespace

void LegendRecSetDefaults(LegendRec& l, ChartType chartType) {
    l.shown = 1;
    LegendRecSetTextDefaults(l, chartType);
    l.legendState = kStateToDraw;
    l.entriesState = kStateRecompute;
    l.titleState = l.thirdState = l.fourthState = l.fifthState = kStateToDraw;
}

// The title pointer must be null or a pool block here, since a histogram legend frees it.
void LegendRecSetTextDefaults(LegendRec& l, ChartType chartType) {
    l.entryStyle = kEntryStyle;
    if (TraitsOf(chartType).rotatedLegend) l.entryStyle.rotationMode = 2;
    l.titleStyle = l.thirdStyle = l.fourthStyle = kOtherStyle;
    if (TraitsOf(chartType).legendParts == LegendParts::Histogram) {
        util::MemFree(l.titleText);
        l.titleText = nullptr;
    }
}

void LegendRecResetStates(LegendRec& l) {
    for (int32_t* s : {&l.legendState, &l.entriesState, &l.titleState, &l.thirdState, &l.fourthState, &l.fifthState})
        ResetState(*s);
    // One part to be drawn brings in the rest: an entriesState of kStateRecompute has just become
    // kStateToDraw, so the title and the other three are set as well.
    const bool any = l.legendState == kStateToDraw || l.entriesState == kStateToDraw || l.thirdState == kStateToDraw ||
                     l.fourthState == kStateToDraw || l.fifthState == kStateToDraw;
    if (!any) return;
    l.entriesState = l.titleState = l.thirdState = l.fourthState = l.fifthState = kStateToDraw;
}

void LegendRecReleaseSegments(LegendRec& l) {
    SegDeleteByKey(&l.entriesKey);
    SegDeleteByKey(&l.titleKey);
    SegDeleteByKey(&l.thirdKey);
    SegDeleteByKey(&l.fourthKey);
    SegDeleteByKey(&l.fifthKey);
    l.entriesState = kStateRecompute;
    l.titleState = l.thirdState = l.fourthState = l.fifthState = kStateToDraw;
}

// Forgets the blocks without freeing them, so a record that owns its blocks goes through
// LegendRecFree first. entryCount stays, which is harmless while entries is null.
void LegendRecClearKeys(LegendRec& l) {
    l.secondText = nullptr;
    l.titleText = nullptr;
    l.clearedSpare[0] = l.clearedSpare[1] = 0;
    l.entriesKey = l.titleKey = l.thirdKey = l.fourthKey = l.fifthKey = 0;
    l.entries = nullptr;
    l.itemMap = nullptr;
    l.itemMapCount = 0;
}

void LegendRecFree(LegendRec& l) {
    util::MemFree(l.secondText);
    util::MemFree(l.titleText);
    l.secondText = l.titleText = nullptr;
    // The lines go before their entry, and the entries before the table that points to them.
    for (int32_t i = 0; l.entries && i < l.entryCount; ++i) {
        LegendEntryRec* e = l.entries[i];
        if (!e) continue;
        util::MemFree(e->line1);
        util::MemFree(e->line2);
        util::MemFree(e);
    }
    util::MemFree(l.itemMap);
    util::MemFree(l.entries);
    l.itemMap = nullptr;
    l.entries = nullptr;
    l.itemMapCount = 0;
    l.entryCount = 0;
}

// With two line items, the map's cells 0 and 1 hold slots 0 and 1, so position 1 gives slot 1; a
// cell of -1 gives no entry.
int32_t LegendItemEntrySlot(const LegendRec& l, int32_t position) {
    if (position < 0 || position >= l.shownItems || position >= l.itemMapCount || !l.itemMap) return -1;
    const int32_t slot = l.itemMap[position];
    if (slot < 0 || slot >= l.entryCount || !l.entries || !l.entries[slot]) return -1;
    return slot;
}

// The caller owns the returned copy.
char* LabelTableCopyText(const LegendRec& l, int32_t position, int32_t kind) {
    LegendEntryRec* e = EntryAt(l, position);
    if (!e) return nullptr;
    char** cell = LineCell(*e, kind);
    return cell ? CopyText(*cell) : nullptr;
}

void LabelTableSetText(LegendRec& l, int32_t position, int32_t kind, const char* text) {
    LegendEntryRec* e = EntryAt(l, position);
    if (!e) return;
    char** cell = LineCell(*e, kind);
    if (!cell) return;
    // The old line is freed before the copy is made, so text must not point into it; a null text
    // or a failed copy leaves the line null.
    util::MemFree(*cell);
    *cell = CopyText(text);
}

int32_t MarkerTypeIsValid(const int32_t* value) { return value && *value < 28 ? 1 : 0; }

}  // namespace render
