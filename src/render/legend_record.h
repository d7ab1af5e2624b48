// The legend record: defaults, part states, release, clearing and freeing, the entry texts by
// their legend position, and the marker-type test of the legend samples.
#pragma once

#include <cstdint>

#include "render/chart_records.h"

namespace render {

// Compute-pass step of the legend: shown, the text styles' defaults, legend state 1, entries
// state 3, the title, third, fourth and fifth states 1.
void LegendRecSetDefaults(LegendRec& legend, ChartType chartType);
// The four text styles' defaults (entry style: rotation mode 2 for chart types 16 and 17); for
// chart type 11 the title text is released and its pointer cleared.
void LegendRecSetTextDefaults(LegendRec& legend, ChartType chartType);
// Every part state 3 becomes 1; then, when the legend, entries, third, fourth or fifth state is
// 1, the entries, title, third, fourth and fifth states all become 1.
void LegendRecResetStates(LegendRec& legend);
// Release-pass step: deletes the five segments (keys cleared); entries state 3, the others 1.
void LegendRecReleaseSegments(LegendRec& legend);
// Clears, without releasing, the texts, the two spare longs after them, the five keys, the entry
// table and the item map: for a record copied byte for byte.
void LegendRecClearKeys(LegendRec& legend);
// Releases the texts, every entry with its lines, the item map and the entry table; the
// pointers become null and the entry and item map counts 0.
void LegendRecFree(LegendRec& legend);

// Line kinds of an entry.
enum LegendLineKind : int32_t { kLegendLine1 = 0, kLegendLine2 = 1 };
// The entry slot of the legend item at position p; -1 when p is not below the shown-items count,
// lies outside the item map, or maps to no entry of the table.
int32_t LegendItemEntrySlot(const LegendRec& legend, int32_t position);
// A new engine-pool copy of line 1 (kind 0) or line 2 (kind 1) of the entry of the item at
// position p; null for a position without an entry, another kind, a null line, or a failed copy.
char* LabelTableCopyText(const LegendRec& legend, int32_t position, int32_t kind);
// Replaces that line of the entry with an engine-pool copy of the text (a null text leaves the
// line null); nothing for a position without an entry or another kind. A failed copy leaves the
// line null.
void LabelTableSetText(LegendRec& legend, int32_t position, int32_t kind, const char* text);

// 1 when the value selects one of the 28 marker symbols: below 28 (negative values too), else 0.
int32_t MarkerTypeIsValid(const int32_t* value);

}  // namespace render
