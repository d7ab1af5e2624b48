// The save area of the populations and legend entries across a rebuild of the table.
#include "charts/category/style_preservation_internal.h"

#include <cstring>
#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "util/memory.h"

namespace charts::category {

using render::LineSpecRec;
using render::StyleItemRec;

namespace {

// Holds deep copies of population records and legend texts in one process-wide area while the
// table they came from is rebuilt. PopStylesSave empties the area and fills it; PopStylesRestore
// copies the records back by index, hands the texts over and empties it again. There is room for
// one save, and nothing in it tells which chart it belongs to, so the caller has to pair the two
// calls.
constexpr int32_t kNothingSaved = 9;
constexpr int32_t kSaveNoMemory = 6;

// One saved record with side items of its own.
struct SavedPopulation {
    // After PointAtOwn the pointers in this record lead to the members below, so a saved
    // population must stay at its address; a plain copy would still point into the old one.
    PopulationRec record;
    StyleItemRec styles[8];
    LineSpecRec lineSettings;
    int32_t cells[5];
};
// Has to follow every change to the struct: 8 styles, one line spec and 5 cells beside the record.
constexpr int64_t kSavedPopulationBytes = kPopulationRecBytes + 8 * kStyleItemBytes + kLineSpecBytes + 5 * kCellBytes;

struct SaveArea {
    int32_t populationCount = 0;
    SavedPopulation** populations = nullptr;
    int32_t entryCount = 0;
    LegendEntryRec** entries = nullptr;
};
SaveArea g_save;

void PointAtOwn(SavedPopulation& s) {
    PopulationRec& r = s.record;
    StyleItemRec** styles[8] = {&r.lnatpt, &r.lnmapt, &r.lnaapt, &r.bratpt, &r.brsapt, &r.brtapt, &r.plnatpt, &r.pmkatpt};
    for (int k = 0; k < 8; ++k) *styles[k] = &s.styles[k];
    r.lnsppt = &s.lineSettings;
    int32_t** cells[5] = {&r.dispt, &r.brsgpt, &r.brsspt, &r.brtspt, &r.brsgp2};
    for (int k = 0; k < 5; ++k) *cells[k] = &s.cells[k];
}

template <class T>
void CopyBehind(const T* from, T* to) {
    // Copies the content, not the pointer, so each record keeps its own storage; if either side is
    // null, nothing happens.
    if (from && to) *to = *from;
}

void ReleasePopulations() {
    for (int32_t i = 0; g_save.populations && i < g_save.populationCount; ++i) PopBlockFree(g_save.populations[i]);
    PopFreeCell(g_save.populations);
    // A count of zero is how PopStylesRestore knows that nothing is saved.
    g_save.populationCount = 0;
}

void ReleaseEntries() {
    for (int32_t i = 0; g_save.entries && i < g_save.entryCount; ++i) {
        LegendEntryRec* e = g_save.entries[i];
        if (!e) continue;
        // The entry holds the only pointers to its texts, so they go first.
        util::MemFree(e->line1);
        util::MemFree(e->line2);
        PopBlockFree(e);
    }
    PopFreeCell(g_save.entries);
    g_save.entryCount = 0;
}

bool CopyLine(const char* line, char** out) {
    // A null or empty line counts as copied and leaves the target alone, so false means only that
    // the copy failed.
    if (!line || line[0] == '\0') return true;
    *out = PopCopyText(line);
    return *out != nullptr;
}

}  // namespace

// Goes field by field because assigning the whole record would replace the target's pointers and
// leave two records sharing one set of styles.
void PopRecordCopy(const PopulationRec& f, PopulationRec& t) {
    t.linsid = f.linsid;
    t.lglsid = f.lglsid;
    t.mrktyp = f.mrktyp;
    t.mrksize = f.mrksize;
    t.qlnmrkon = f.qlnmrkon;
    t.qarmrkon = f.qarmrkon;
    t.mrksid = f.mrksid;
    t.lgmsid = f.lgmsid;
    t.aresid = f.aresid;
    t.dtype = f.dtype;
    t.index = f.index;
    t.sclnum = f.sclnum;
    t.lgasid = f.lgasid;
    t.org_id = f.org_id;
    t.plinsid = f.plinsid;
    t.plglsid = f.plglsid;
    t.pmksid = f.pmksid;
    t.plgmsid = f.plgmsid;
    t.pmrktyp = f.pmrktyp;
    t.pmrksize = f.pmrksize;
    t.qplnmrkon = f.qplnmrkon;
    t.org_id2 = f.org_id2;
    t.org_id3 = f.org_id3;
    t.org_id4 = f.org_id4;
    t.org_id5 = f.org_id5;
    CopyBehind(f.lnatpt, t.lnatpt);
    CopyBehind(f.lnmapt, t.lnmapt);
    CopyBehind(f.lnaapt, t.lnaapt);
    CopyBehind(f.bratpt, t.bratpt);
    CopyBehind(f.brsapt, t.brsapt);
    CopyBehind(f.brtapt, t.brtapt);
    CopyBehind(f.plnatpt, t.plnatpt);
    CopyBehind(f.pmkatpt, t.pmkatpt);
    CopyBehind(f.lnsppt, t.lnsppt);
    CopyBehind(f.dispt, t.dispt);
    CopyBehind(f.brsgpt, t.brsgpt);
    CopyBehind(f.brsspt, t.brsspt);
    CopyBehind(f.brtspt, t.brtspt);
    CopyBehind(f.brsgp2, t.brsgp2);
}

int32_t PopStylesSave(const PopulationRec* table, int32_t n, LegendEntryRec* const* entries, int32_t m) {
    PopStylesDiscard();
    if (!table || n <= 0) return kNothingSaved;
    g_save.populations = PopAllocArray<SavedPopulation*>(n, kCellBytes);
    if (!g_save.populations) return kSaveNoMemory;
    // Set before the slots are filled so that a failure halfway can release the ones already made;
    // this relies on new slots starting out null.
    g_save.populationCount = n;
    for (int32_t i = 0; i < n; ++i) {
        SavedPopulation* s = PopAllocArray<SavedPopulation>(1, kSavedPopulationBytes);
        if (!s) {
            ReleasePopulations();
            return kSaveNoMemory;
        }
        // Must come before PopRecordCopy, which skips contents whose target pointer is null.
        PointAtOwn(*s);
        g_save.populations[i] = s;
    }
    for (int32_t i = 0; i < n; ++i) PopRecordCopy(table[i], g_save.populations[i]->record);

    if (!entries || m <= 0) return kNothingSaved;
    g_save.entries = PopAllocArray<LegendEntryRec*>(m, kCellBytes);
    if (!g_save.entries) return kSaveNoMemory;
    g_save.entryCount = m;
    for (int32_t i = 0; i < m; ++i) {
        LegendEntryRec* e = PopAllocArray<LegendEntryRec>(1, 2 * kCellBytes);
        // Stored before the check so that ReleaseEntries also finds an entry with only one line
        // copied.
        g_save.entries[i] = e;
        const LegendEntryRec* from = entries[i];
        // A null source entry still takes a slot, without texts, so the indexes keep matching. On
        // failure the saved populations stay.
        if (!e || (from && (!CopyLine(from->line1, &e->line1) || !CopyLine(from->line2, &e->line2)))) {
            ReleaseEntries();
            return kSaveNoMemory;
        }
    }
    return 0;
}

int32_t PopStylesRestore(PopulationRec* table, int32_t tableCount, LegendEntryRec** entries, int32_t entryCount) {
    if (g_save.populationCount <= 0) {
        ReleaseEntries();
        return kNothingSaved;
    }
    // The smaller count decides: with 5 saved and 3 in the new table, the first 3 are restored and
    // the other 2 dropped; with 3 saved and 5 in the table, the last 2 keep their own settings.
    for (int32_t i = 0; table && i < g_save.populationCount && i < tableCount; ++i)
        PopRecordCopy(g_save.populations[i]->record, table[i]);
    ReleasePopulations();
    if (g_save.entryCount <= 0) return kNothingSaved;
    for (int32_t i = 0; entries && i < g_save.entryCount && i < entryCount; ++i) {
        LegendEntryRec* to = entries[i];
        LegendEntryRec* from = g_save.entries[i];
        if (!to) continue;
        // The new entry's texts are freed before their pointers are overwritten. A line saved as
        // null therefore clears the new one.
        util::MemFree(to->line1);
        util::MemFree(to->line2);
        to->line1 = from->line1;
        to->line2 = from->line2;
        // The texts now belong to the new entry; without this ReleaseEntries would free them while
        // in use.
        from->line1 = from->line2 = nullptr;
    }
    ReleaseEntries();
    return 0;
}

void PopStylesDiscard() {
    ReleasePopulations();
    ReleaseEntries();
}

int32_t PopStylesSavedCount() { return g_save.populationCount; }
int32_t PopStylesSavedEntryCount() { return g_save.entryCount; }

}  // namespace charts::category
