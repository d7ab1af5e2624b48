// Defaults and release of the histogram's records.
#include "charts/scatter/hist_records.h"

#include <cstdlib>

#include "charts/scatter/hist_intervals_internal.h"
#include "render/family_record_hooks.h"
#include "render/layout_hooks.h"
#include "render/ref_line_list.h"
#include "render/style_records.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Sets the starting values of the histogram's records, releases the memory they hold and registers
// the histogram's functions with the layout and record hooks. The full axis defaults start with
// the text styles, then set flags, styles and states field by field. The release functions clear
// pointers and counts along with the memory, so a record can be filled again afterwards.
constexpr render::StyleItemRec kLineStyle{1, 0, 0, 1, 1};
constexpr render::StyleItemRec kTickStyle{1, 0, 1, 1, 2};

// Takes the address of the pointer so that the record's own cell is cleared and no stale pointer
// remains in it.
void FreeCell(char** cell) {
    util::MemFree(*cell);
    *cell = nullptr;
}

}  // namespace

void HistTypeBlockDefaults(HistTypeBlockRec& b) {
    b.barLabelStyle = render::MakeTextStyle({1, 0, 1, 1, 0, 0, 0, 1, 0, 8, 10, 1, -1, 175, 2});
    b.statsStyle = render::MakeTextStyle({1, 0, 1, 1, 0, 0, 0, 1, 0, 8, 100, 1, -1, 175, 0});
}

void HistAxisBaseDefaults(HistAxisRec& a) {
    a.ttlstyle = render::MakeTextStyle({1, 0, 1, 1, 0, 0, 8, 1, 0, 10, 100, 3, -1, 175, 2});
    a.labstyle = render::MakeTextStyle({1, 0, 1, 1, 0, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
}

void HistAxisDefaults(HistAxisRec& a, int32_t fromFile) {
    HistAxisBaseDefaults(a);
    // Any flag other than 1 selects recomputing, not just 0.
    const int32_t recompute = fromFile == 1 ? render::kStateToDraw : render::kStateRecompute;
    a.ttlstate = render::kStateToDraw;
    a.rangestate = a.modestate = a.formatstate = recompute;
    a.intervalmode = kIntervalsAutomatic;
    a.qaxline = 1;
    a.axlstyle = kLineStyle;
    a.axlstate = render::kStateToDraw;
    a.qlabels = 1;
    a.labstate = render::kStateToDraw;
    a.decimals = 1;
    a.scalefactor = 1.0f;
    // Unlike the range, mode and format states, this one asks for recomputing even for a chart
    // read from a file.
    a.factorstate = render::kStateRecompute;
    a.laborient = 4;
    a.orientstate = render::kStateToDraw;
    a.thousandssep = 1;
    a.qgrid = 0;
    a.gridstyle = kLineStyle;
    a.gridstate = render::kStateToDraw;
    a.qticks = 1;
    a.tickstyle = kTickStyle;
    a.tickstate = render::kStateToDraw;
    a.refflag = -1;
    a.refstyle = kLineStyle;
    a.refstate = render::kStateToDraw;
    a.leadch = a.trailch = ' ';
    a.labstate2 = render::kStateToDraw;
    a.axislabstate = render::kStateRecompute;
    a.labelstep = 1;
    a.tickplacestate = render::kStateToDraw;
    a.tickplacement = 2;
}

void HistFreeArrays(HistTypeBlockRec& b) {
    util::MemFree(b.bounds);
    b.bounds = nullptr;
    b.boundsExtra = 0;
    util::MemFree(b.distinctValues);
    b.distinctValues = nullptr;
    // This array goes back through std::free, unlike the two above, so whoever fills it must
    // allocate it with the matching C function.
    std::free(b.sortedValues);
    b.sortedValues = nullptr;
    b.sortedCount = 0;
}

void HistFreeAxisItems(HistAxisRec& a) {
    FreeCell(&a.titletext);
    a.ttllen = 0;
    FreeCell(&a.labtext);
    FreeCell(&a.axislabtext);
    a.labcount = 0;
    render::RefLineItemList::Free(&a.refhead, &a.refcount);
}

void HistInstallHooks() {
    // The present hook set is fetched, changed and stored back. Storing a fresh set instead would
    // drop the hooks that other chart types have installed.
    render::LayoutHooks layout = render::GetLayoutHooks();
    layout.histPlaceIntervalsEvenly = HistPlaceIntervalsEvenly;
    layout.histPlaceIntervalsByMidpoints = HistPlaceIntervalsByMidpoints;
    render::SetLayoutHooks(layout);
    render::FamilyRecordHooks records = render::GetFamilyRecordHooks();
    records.histFreeAxisItems = HistFreeAxisItems;
    render::SetFamilyRecordHooks(records);
}

}  // namespace charts::scatter
