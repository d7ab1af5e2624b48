// The legend entries of a category chart: the entry table and the naming of an entry after the
// variables of its population.
#pragma once

#include <cstdint>

#include "render/chart_records.h"

namespace charts::category {

using render::LegendEntryRec;

// A table of n pointers, each to a new zeroed entry, into the cell: 0, or 9 when n is 0 or less,
// above the 65000-byte limit, or memory runs out (everything taken is released, the cell null).
int32_t LegendEntriesAlloc(LegendEntryRec*** cell, int32_t n);
// Frees both texts of the n entries, the entries and the table; the cell becomes null.
void LegendEntriesFree(LegendEntryRec*** cell, int32_t n);
// Names the entry after the variable: line 1 the name (empty without one), a name longer than
// 20 characters split over the two lines. Nothing for a null entry.
void LegendEntrySetName(int32_t variable, LegendEntryRec* entry);
// line1 the first 20 characters of the name, line2 the next ones up to 20; the rest is dropped.
void LegendEntrySplitName(LegendEntryRec* entry, const char* name);
// line1 the name of a, line2 the name of b, each cut to 20 characters; a missing name leaves its
// line empty (null).
void LegendEntrySetTwoNames(int32_t a, int32_t b, LegendEntryRec* entry);
// A new 21-byte text of the first 20 characters of text (fewer when shorter) into *out: 0, or 1
// when no memory is left (*out null).
int32_t StrCopy20(const char* text, char** out);

}  // namespace charts::category
