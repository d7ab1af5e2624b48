// Keeps the populations and legend entries of a chart across a rebuild of its population table:
// a process-wide save area filled just before the rebuild and emptied into the new table.
#pragma once

#include <cstdint>

#include "render/chart_records.h"
#include "render/type_block_records.h"

namespace charts::category {

using render::LegendEntryRec;
using render::PopulationRec;

// Saves n records of the table and m legend entries (a save still held is released first).
// 0; 9 when the table is null or n is 0 or less (nothing saved), or when the entry table is null
// or m is 0 or less (the records stay saved); 6 when memory runs out (the failed part is
// released).
int32_t PopStylesSave(const PopulationRec* table, int32_t n, LegendEntryRec* const* entries, int32_t m);
// Copies the saved records into the first of the `tableCount` records of the table and hands the
// saved texts over to the first of the `entryCount` entries, then empties the save area. 0, or 9
// when no records (or, after them, no legend entries) were saved.
int32_t PopStylesRestore(PopulationRec* table, int32_t tableCount, LegendEntryRec** entries, int32_t entryCount);
// Releases whatever the save area holds.
void PopStylesDiscard();
// Records and legend entries the save area holds.
int32_t PopStylesSavedCount();
int32_t PopStylesSavedEntryCount();

// Copies the fields and the contents behind the pointers of one record (the pointers stay).
void PopRecordCopy(const PopulationRec& from, PopulationRec& to);

}  // namespace charts::category
