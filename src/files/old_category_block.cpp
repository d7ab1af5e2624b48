// Records 108 and 114 of versions 1 to 8, and the conversions after versions 1 to 4.
#include "files/old_category_block_internal.h"

#include <cstring>
#include <vector>

#include "charts/category/population_table.h"
#include "files/category_block_file_internal.h"
#include "files/chart_file_format.h"
#include "files/record_remap_internal.h"
#include "model/current_matrix.h"
#include "util/block_limit.h"

namespace files {

namespace {

using render::CategoryTypeBlockRec;
using render::PopulationRec;

// Reads the category block of old versions by moving record 108 into today's layout, taking it
// with today's code and then restoring the fields the old layout lacks. The populations follow:
// version 1 cuts them out of the same record, later versions read them through
// ChartFileReadCategoryItems with a reader suited to the version. Once all of them are in,
// versions 1 to 4 have their display order turned from ids into indexes, and the extra layer ids
// are filled from the current matrix. That last step moves the matrix's shared layer cursor, so
// the chart's matrix must be current by then.
constexpr size_t kOldBlockFixed = 301;    // versions 1 to 3
constexpr size_t kOldStoredCountAt = 224; // the second count cell in versions 1 to 3
constexpr size_t kInlinePopulation = 244; // version 1
constexpr size_t kPopulation2Fixed = 260; // versions 2 to 4
constexpr int32_t kBarModeStacked = 3;
constexpr int32_t kNoLayer = -1;

// Record 108 of versions 1 to 7 in today's layout.
bool RemapBlock(const Bytes& record, int32_t version, size_t oldFixed, Bytes* today) {
    // The pieces (old offset, new offset, length) cover the 301 old bytes without a gap. The count
    // cell at old 224 lies in the fourth piece and lands on 272. For version 1 oldFixed also spans
    // the inline populations, so that the pool is looked for behind them.
    if (version <= 3)
        return RemapRecord(record, oldFixed, kCategoryBlockFixed,
                           {{0, 0, 168}, {168, 176, 20}, {188, 236, 4}, {192, 240, 81}, {273, 325, 28}}, today);
    // Versions 4 to 7 are plain prefixes of today's layout.
    const size_t fixed = version <= 6 ? 361 : 365;
    return RemapRecord(record, fixed, kCategoryBlockFixed, {{0, 0, fixed}}, today);
}

// A population of version 1 (244 bytes) or of versions 2 to 4 (260) in today's layout.
void ReadOldPopulation(PopulationRec& p, const Bytes& record, bool inlineForm, int32_t* status) {
    Bytes today;
    // Both forms leave bytes 204 to 219 of today's layout without a source; the inline form also
    // lacks 40 to 55, which is why it is 16 bytes shorter.
    const bool fits = inlineForm
        ? RemapRecord(record, kInlinePopulation, kPopulationFixed, {{0, 0, 40}, {40, 56, 148}, {188, 220, 56}}, &today)
        : RemapRecord(record, kPopulation2Fixed, kPopulationFixed, {{0, 0, 56}, {56, 56, 148}, {204, 220, 56}}, &today);
    if (!fits) {
        *status = kFileTooLong;
        return;
    }
    ChartFileReadCategoryItem(p, today, status);
    // No old layout stores these ids, so whatever the reader put there is replaced by "none" until
    // ChartFileFillLayerIds runs.
    p.org_id2 = p.org_id3 = p.org_id4 = p.org_id5 = kNoLayer;
}

// Gives the reader of the 260-byte form the signature ChartFileReadCategoryItems calls.
void ReadPopulation2(PopulationRec& p, const Bytes& record, int32_t* status) { ReadOldPopulation(p, record, false, status); }

// The populations of a version-1 record, each framed as a record 114 of its own.
void ReadInlinePopulations(CategoryTypeBlockRec& block, const Bytes& record, int32_t stored, int32_t* status) {
    const int32_t n = charts::category::PopAllocated(block);
    // Populations beyond the allocated table are skipped. They lie inside the record, so there is
    // no stream to keep aligned.
    for (int32_t i = 0; i < stored && i < n && *status == kFileOk; ++i) {
        // Population 2, for example, starts at payload offset 301 + 2 x 244 = 789.
        const size_t at = kRecordFrameSize + kOldBlockFixed + kInlinePopulation * static_cast<size_t>(i);
        Bytes one(kRecordFrameSize + kInlinePopulation, 0);
        std::memcpy(one.data() + kRecordFrameSize, record.data() + at, kInlinePopulation);
        // A frame with length and tag is built because the population reader takes a whole record,
        // not a bare payload.
        StoreLong(one.data(), static_cast<int32_t>(one.size()));
        StoreLong(one.data() + 4, kTagPopulation);
        ReadOldPopulation(block.popTable[i], one, true, status);
    }
}

}  // namespace

void ChartFileReadCategoryBlockByVersion(CategoryTypeBlockRec& block, const Bytes& record, int32_t version,
                                         int32_t* status) {
    *status = kFileOk;
    if (version >= 8) return ChartFileReadCategoryBlock(block, record, status);
    size_t oldFixed = version <= 3 ? kOldBlockFixed : 0;
    if (version == 1) {
        // The populations lie between the fixed part and the (empty) pool: all inside the record.
        const RecordView head(record, kOldBlockFixed);
        // A record too short to hold the count gives -1 and so shares the error path of a negative
        // count.
        const int32_t n = head.FixedFits() ? head.Long(kOldStoredCountAt) : -1;
        if (n < 0 || !util::FitsInBlock(n, kInlinePopulation)) {
            *status = kFileTooLong;
            return;
        }
        oldFixed = kOldBlockFixed + kInlinePopulation * static_cast<size_t>(n);
    }
    Bytes today;
    if (!RemapBlock(record, version, oldFixed, &today)) {
        *status = kFileTooLong;
        return;
    }
    // Saved before the block is overwritten; the restores below draw on it.
    const CategoryTypeBlockRec kept = block;
    const int32_t stored = ChartFileTakeCategoryBlock(block, today, status);
    if (stored < 0) return;
    // The fields the old layouts lack keep what the block holds.
    block.stackedFlag = kept.stackedFlag;
    // The layouts up to version 6 end at 361, four bytes before version 7's.
    if (version <= 6) block.lineOption = kept.lineOption;
    if (version <= 3) {
        // Just the item of this style comes from the file; the rest of the style stays as the
        // block had it.
        render::TextStyleRec style = kept.labelColumnStyle;
        style.item = block.labelColumnStyle.item;
        block.labelColumnStyle = style;
        block.projectionOn = kept.projectionOn;
        block.derivedAxisFlag = kept.derivedAxisFlag;
        block.projectedLineOption = kept.projectedLineOption;
    }
    if (block.barMode == kBarModeStacked) block.stackedFlag = 1;
    if (version == 1)
        ReadInlinePopulations(block, record, stored, status);
    else if (version <= 4)
        ChartFileReadCategoryItems(block, stored, ReadPopulation2, status);
    else
        ChartFileReadCategoryItems(block, stored, ChartFileReadCategoryItem, status);
    // The conversion looks up org_ids across all populations, so it must wait until they have been
    // read without error.
    if (*status == kFileOk && version <= 4) ChartFileConvertDisplayOrder(block);
}

int32_t ChartFileConvertDisplayOrder(CategoryTypeBlockRec& block) {
    const int32_t n = charts::category::PopInUse(block);
    // New indexes are collected first and written after the last lookup, so a failed lookup leaves
    // each slot unchanged. With org_ids 7, 4, 9 and slots 9, 7, -1 the result is 2, 0, -1.
    std::vector<int32_t> order(static_cast<size_t>(n), -1);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t* slot = block.popTable[i].dispt;
        if (!slot) return 1;
        if (*slot == -1) continue;
        int32_t found = -1;
        for (int32_t j = 0; j < n && found < 0; ++j)
            if (block.popTable[j].org_id == *slot) found = j;
        if (found < 0) return 1;
        order[static_cast<size_t>(i)] = found;
    }
    for (int32_t i = 0; i < n; ++i) *block.popTable[i].dispt = order[static_cast<size_t>(i)];
    ChartFileFillLayerIds(block);
    return 0;
}

void ChartFileFillLayerIds(CategoryTypeBlockRec& block) {
    const int32_t perGroup = model::DmLayerCount();
    const int32_t n = charts::category::PopInUse(block);
    // The walk below needs to begin at the first layer, wherever an earlier user left the cursor.
    model::DmResetRowColumnLayerCursors();
    for (int32_t v = model::DmNextLayerB(); v != -1; v = model::DmNextLayerB()) {
        int32_t group[5] = {v, kNoLayer, kNoLayer, kNoLayer, kNoLayer};
        // Takes the rest of the group from the sequence. With three layers per group and the
        // sequence 5, 6, 7, 8, 9, 10, the population with org_id 5 gets 6, 7, -1, -1, and the next
        // group starts at 8.
        for (int32_t taken = 1; taken < perGroup; ++taken) {
            const int32_t w = model::DmNextLayerB();
            if (w == -1) break;
            // Layers past the fifth must still be consumed, or the next group would start in the
            // middle of this one.
            if (taken < 5) group[taken] = w;
        }
        for (int32_t i = 0; i < n; ++i) {
            PopulationRec& p = block.popTable[i];
            if (p.org_id != group[0]) continue;
            p.org_id2 = group[1];
            p.org_id3 = group[2];
            p.org_id4 = group[3];
            p.org_id5 = group[4];
            // The first population with the id takes the group; a later one with the same org_id
            // keeps its ids.
            break;
        }
    }
}

}  // namespace files
